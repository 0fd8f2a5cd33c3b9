/*
 * Asks the operator for a print run's output file and reports a failed run in a message box.
 */
#include "platform/print/PrintFile.h"

#include "platform/print/PrintStatusTemplate.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/CWinApp.h"

namespace platform {

bool ChoosePrintFile(CWnd* owner, CString& path, CString* title)
{
    CFileDialog dialog(FALSE, kPrintFileExtension, kPrintFileName, OFN_OVERWRITEPROMPT | OFN_HIDEREADONLY,
                       kPrintFileFilter, owner);
    dialog.m_ofn.lpstrTitle = kPrintFileCaption;
    if (dialog.DoModal() != IDOK)
        return false;
    // Written only after OK, so a cancelled prompt leaves the caller's path and title as they
    // were.
    path = dialog.GetPathName();
    if (title)
        *title = dialog.GetFileTitle();
    return true;
}

void ReportPrintFailure(const CString& reason)
{
    CString message;
    message.Format("%s\n%s", kPrintFailed, reason.GetString());
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
}
} // namespace platform
