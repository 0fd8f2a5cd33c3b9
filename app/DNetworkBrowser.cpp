#include "app/DNetworkBrowser.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/CAppLauncher.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxTypes.h"

namespace
{
const platform::DialogRegistration networkBrowserDialog([] {
    return platform::DialogTemplate(DNetworkBrowser::IDD, "VX Network Browser", CRect(0, 0, 260, 220))
        .Tree(IDC_NETWORK_BROWSER_TREE)
        .Button(IDC_NETWORK_BROWSER_REFRESH, "Refresh")
        .Button(IDC_NETWORK_BROWSER_ORBILON, "Orbilon")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DNetworkBrowser::DNetworkBrowser(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_NETWORK_BROWSER_REFRESH, &DNetworkBrowser::OnRefresh);
    MapCommand(IDC_NETWORK_BROWSER_ORBILON, &DNetworkBrowser::OnOrbilon);
}

BOOL DNetworkBrowser::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_tree.Initialize(VXBrowseTree::kAnyCategory, VXBrowseTree::kAnyCode);
    return TRUE;
}

void DNetworkBrowser::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_NETWORK_BROWSER_TREE, m_tree);
}

void DNetworkBrowser::OnRefresh()
{
    m_tree.RefreshAll();
}

void DNetworkBrowser::OnOrbilon()
{
    CAppLauncher launcher;
    if (!launcher.Launch("Orbilon.exe", "", "", SW_SHOWNORMAL, 1, 0))
        AfxMessageBox("\"Orbilon.exe\" not found.", MB_ICONWARNING | MB_OK);
}
