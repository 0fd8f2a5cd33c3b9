#include "olmarek/ui/SevereWarning.h"

#include "platform/ui/CWinApp.h"

int DoSevereWarningConfirmationDlg(const CString& warning)
{
    return AfxMessageBox(warning, MB_YESNO | MB_ICONWARNING) == IDYES ? 1 : 0;
}
