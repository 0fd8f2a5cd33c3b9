/*
 * Lets the user pick a CAD file and imports it into the document through an APEXWrapper, showing
 * failures in a message box. The command handler first tries the toolkit with a short-lived
 * wrapper, and the import then initializes another of its own.
 */
#include "cad/pdf3d/APEXWrapper.h"
#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/ProcessWaitingMessages.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/CWinApp.h"

int CTDoc::ImportCADViaAPEX(const CString& path)
{
    APEXWrapper wrapper;
    CString error;
    if (!wrapper.Initialize(error)) {
        if (!error.IsEmpty())
            AfxMessageBox(error, MB_OK);
        return 0;
    }
    const APEXWrapper::CADImportSettings settings;
    if (wrapper.ImportCADFile(path, settings, error))
        return 1;
    // A failed import is always reported: text that is blank after trimming becomes "unknown
    // error", whereas a failed Initialize with an empty error returns silently.
    error.Trim();
    if (error.IsEmpty())
        error = "unknown error";
    CString message;
    message.Format("CAD import via APEX failed.\n\n%s", error.GetString());
    AfxMessageBox(message, MB_OK);
    return 0;
}

void CTDoc::OnImportCADViaAPEX()
{
    // The toolkit must be there before a file is asked for.
    {
        CWaitCursor wait;
        APEXWrapper check;
        CString error;
        if (!check.Initialize(error)) {
            if (!error.IsEmpty())
                AfxMessageBox(error, MB_OK);
            return;
        }
    }
    CFileDialog dialog(TRUE, nullptr, nullptr, OFN_ENABLESIZING, nullptr);
    if (dialog.DoModal() != IDOK)
        return;
    ProcessWaitingMessages();
    ImportCADViaAPEX(dialog.GetPathName());
}
