#include "app/remote/DSniff.h"

#include "app/CTApp.h"
#include "app/remote/ListenForSniffer.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/net/GetMyIP.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxTypes.h"

int DSniff::s_bManualEntry = 0;
CString DSniff::s_strManualComputer;
UINT DSniff::s_nManualPort = 800;

namespace
{
// The browse tree lists announced remote-monitor servers (kind 2, codes 800 to 899).
constexpr int kMonitorCategory = 2;
constexpr UINT kMonitorCode = 800;

const platform::DialogRegistration sniffDialog([] {
    return platform::DialogTemplate(DSniff::IDD, "Remote Monitor Options", CRect(0, 0, 250, 240))
        .Group("Locate the remote VX job you wish to monitor")
        .Tree(IDC_SNIFF_TREE)
        .Check(IDC_SNIFF_ONLY_VALID, "Show only valid entries")
        .EndGroup()
        .Group("Wide Area Network Override")
        .Check(IDC_SNIFF_MANUAL_ENTRY, "Use manual entry of IP (or compter) and port")
        .Static(-1, "Computer:")
        .Edit(IDC_SNIFF_MANUAL_COMPUTER)
        .Static(-1, "Port:")
        .Edit(IDC_SNIFF_MANUAL_PORT)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DSniff::DSniff(CWnd* parent) : CDialog(IDD, parent)
{
    MapCommand(IDC_SNIFF_ONLY_VALID, &DSniff::OnShowOnlyValid);
    MapNotify(NM_DBLCLK, IDC_SNIFF_TREE, &DSniff::OnTreeDoubleClick);
}

BOOL DSniff::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_tree.Initialize(kMonitorCategory, kMonitorCode, m_strComputer, m_strJobName);
    return TRUE;
}

void DSniff::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SNIFF_TREE, m_tree);
    DDX_Check(dx, IDC_SNIFF_ONLY_VALID, m_bShowOnlyValid);
    DDX_Check(dx, IDC_SNIFF_MANUAL_ENTRY, s_bManualEntry);
    DDX_Text(dx, IDC_SNIFF_MANUAL_COMPUTER, s_strManualComputer);
    DDX_Text(dx, IDC_SNIFF_MANUAL_PORT, s_nManualPort);
    // A port beyond the 16 bits of a port number would reach another port; 0 reaches none.
    if (s_bManualEntry)
        DDV_MinMaxUInt(dx, s_nManualPort, 1, 65535);
}

void DSniff::OnShowOnlyValid()
{
    UpdateData(TRUE);
    if (m_bShowOnlyValid)
        m_tree.RefreshFiltered();
    else
        m_tree.RefreshAll();
}

void DSniff::OnTreeDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    OnOK();
}

void DSniff::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    CString computer = m_strComputer, jobName = m_strJobName;
    UINT port = m_nPort;
    if (s_bManualEntry) {
        computer = s_strManualComputer;
        port = s_nManualPort;
    } else if (!m_tree.GetResult(computer, port, jobName)) {
        AfxMessageBox(BKWLang.Get("Please select a valid VX job to monitor."), MB_OK);
        return;
    }
    const CString myAddress = GetMyIP();
    CString serverAddress;
    UINT serverPort = 0;
    const ListenForSniffer* server = GetTheApp() ? GetTheApp()->GetRemoteMonitor() : nullptr;
    if (server && server->GetSockName(serverAddress, serverPort) && computer.CompareNoCase(myAddress) == 0 &&
        port == serverPort) {
        AfxMessageBox(BKWLang.Get("Sorry, you cannot remote monitor yourself!\nPlease select another VX job."), MB_OK);
        return;
    }
    m_strComputer = computer;
    m_strJobName = jobName;
    m_nPort = port;
    CDialog::OnOK();
}
