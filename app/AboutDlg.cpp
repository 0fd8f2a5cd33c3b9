#include "app/AboutDlg.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/process/ShellOpen.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration aboutDialog(
    platform::DialogTemplate(AboutDlg::IDD, "About The Veltrane", CRect(0, 0, 235, 150))
        .Static(-1, "Veltrane")
        .Static(-1, "Copyright (C) 2000-2026 Brackwater")
        .Button(IDC_ABOUT_WEBSITE, AboutDlg::WebAddress)
        .Group("Warning!")
        .Static(-1, "This computer program is protected by copyright law and international treaties. "
                    "Unauthorized reproduction or distribution of this program, or any portion of it, "
                    "may result in severe civil and criminal penalties.")
        .EndGroup()
        .DefButton(IDOK, "OK"));
} // namespace

AboutDlg::AboutDlg(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_ABOUT_WEBSITE, &AboutDlg::OnWebSite);
}

BOOL AboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

// The desktop's opener shows the address in the operator's browser.
void AboutDlg::OnWebSite()
{
    if (!platform::ShellOpen(WebAddress))
        AfxMessageBox(CString("No web browser could be started for ") + WebAddress + ".");
}
