/*
 * Marks a run of the direct print command as direct and, when the command line names a printer,
 * prepares the run's dialog for it without showing the dialog.
 */
#include "platform/print/DirectPrint.h"

#include "platform/doc/FrameworkCommands.h"
#include "platform/print/CPrintInfo.h"
#include "platform/print/PrintFile.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/CWinApp.h"

namespace platform {

bool PrepareDirectPrint(CPrintInfo& info)
{
    if (CCmdTarget::GetCurrentCommand() != commands::FilePrintDirect)
        return true;
    const CWinApp* app = AfxGetApp();
    if (app && app->m_pCmdInfo && app->m_pCmdInfo->m_nShellCommand == CCommandLineInfo::FilePrintTo) {
        const CString& name = app->m_pCmdInfo->m_strPrinterName;
        CPrinterNames printer;
        CPrintDialog& dialog = *info.m_pPD;
        bool answered = true;
        if (FindPrinter(name, printer, &answered))
            dialog.SetPrinter(printer);
        // Without a match the dialog still holds the application's printer, so the run ends here;
        // going on would send the pages to a printer the command line did not name.
        if (printer.IsEmpty() || !dialog.CreatePrinterDC()) {
            CString reason;
            if (!answered)
                reason.Format("The print service does not answer: the job was not printed on \"%s\".",
                              name.GetString());
            else
                reason.Format("There is no printer \"%s\".", name.GetString());
            ReportPrintFailure(reason);
            return false;
        }
    }
    info.m_bDirect = true;
    return true;
}

} // namespace platform
