/*
 * Shows one help page in an embedded browser and passes the buttons on to it. OnInitDialog starts
 * a short timer instead of loading the page itself; OnTimer stops the timer and calls ShowPage,
 * which navigates to the path built by PagePath. OnSize keeps the browser fitted to the dialog.
 */
#include "surveylink/HTMLHelpDlg.h"

#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "surveylink/SurveylinkResources.h"

#include <algorithm>

namespace
{

const platform::DialogRegistration helpDialog([] {
    return platform::DialogTemplate(IDD_HTML_HELP, "Help Pages", CRect(0, 0, 290, 325))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .Button(IDC_HELP_BACK, "<< Back", 0, CRect(14, 10, 65, 31))
        .Button(IDC_HELP_STOP, "Stop", 0, CRect(72, 10, 123, 30))
        .Button(IDC_HELP_NEXT, "Next >>", WS_DISABLED, CRect(130, 10, 181, 31))
        .Button(IDC_HELP_PRINT, "Print", 0, CRect(219, 10, 269, 31))
        .Custom(IDC_HELP_BROWSER, "Shell.Explorer.2", WS_BORDER, CRect(7, 42, 283, 318));
});

constexpr UINT_PTR kShowPageTimer = 1025;
constexpr UINT kShowPageDelayMs = 50;
const char* const kHelpWindows = "windows";
const char* const kHelpPlacementKey = "vxlt_htmlHelpDlg";

} // namespace

HTMLHelpDlg::HTMLHelpDlg(const CString& title, const CString& page, CWnd* parent)
    : CDialog(IDD_HTML_HELP, parent), title(title), page(page)
{
    // Back has its own method because it also enables Next, which the template starts disabled.
    MapCommand(IDC_HELP_BACK, [this] { OnBack(); });
    MapCommand(IDC_HELP_STOP, [this] { m_browser.Stop(); });
    MapCommand(IDC_HELP_NEXT, [this] { m_browser.GoForward(); });
    MapCommand(IDC_HELP_PRINT, [this] { m_browser.ExecWB(WebBrowserControl::kPrintCommand, 0); });
}

void HTMLHelpDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_HELP_BROWSER, m_browser);
}

BOOL HTMLHelpDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetIcon(CWinApp::LoadIcon(IDR_MAINFRAME), FALSE);
    if (!title.IsEmpty())
        SetWindowText(title);
    // The page loads once the dialog is up.
    if (!page.IsEmpty())
        SetTimer(kShowPageTimer, kShowPageDelayMs);
    PersistentWnd::RestoreWndRect(kHelpWindows, kHelpPlacementKey, this, 15);
    return TRUE;
}

void HTMLHelpDlg::OnTimer(UINT_PTR id)
{
    // Other timers belong to the base class.
    if (id != kShowPageTimer) {
        CDialog::OnTimer(id);
        return;
    }
    // A window timer repeats until killed; left running, it would load the page anew every 50 ms
    // and undo the user's browsing.
    KillTimer(kShowPageTimer);
    ShowPage();
}

CString HTMLHelpDlg::PagePath() const
{
    // The program directory must end with a separator, as none is added. With "C:/VX/" the page
    // "GPS Networks\StartUp\Dirazi Diderire.htm" becomes "C:/VX/ButtonHelp/GPS
    // Networks/StartUp/Dirazi Diderire.htm".
    CString relative = page;
    relative.Replace('\\', '/');
    return programDirectory + "ButtonHelp/" + relative;
}

void HTMLHelpDlg::ShowPage()
{
    m_browser.Navigate(PagePath());
}

void HTMLHelpDlg::OnBack()
{
    m_browser.GoBack();
    if (CWnd* next = GetDlgItem(IDC_HELP_NEXT))
        next->EnableWindow(TRUE);
}

void HTMLHelpDlg::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // Size messages can arrive before the data exchange has bound the browser, when there is
    // nothing to move yet.
    if (!IsWindow(m_browser.m_hWnd))
        return;
    // The browser keeps its corner and fills the dialog but for a margin on the right and below.
    CRect rect;
    // The window rectangle comes in screen coordinates, while MoveWindow takes a child's position
    // in the parent's client area.
    m_browser.GetWindowRect(&rect);
    ScreenToClient(&rect);
    // With the corner at (10, 60), a client area of 500 by 400 gives 480 by 325. The lower bound
    // of 0 keeps a very small dialog from asking for a negative size.
    m_browser.MoveWindow(rect.left, rect.top, std::max(cx - 10 - rect.left, 0), std::max(cy - 15 - rect.top, 0));
}

void HTMLHelpDlg::OnDestroy()
{
    PersistentWnd::SaveWndRect(kHelpWindows, kHelpPlacementKey, this, 15);
    CDialog::OnDestroy();
}
