/*
 * Hosts a web browser control in a resizable dialog and loads the page named by m_page into it.
 * The page is read once, at initialisation, so the caller sets it before DoModal. On resizing, the
 * browser fills the client area down to a strip that holds the two buttons.
 */
#include "plans/editor/DMPHtmlInfo.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/editor/PlanPromptStyle.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

namespace
{
const char* const kHtmlInfoPlacement = "HTMLInfo";

const platform::DialogRegistration htmlInfoDialog([] {
    return platform::DialogTemplate(DMPHtmlInfo::IDD, "", CRect(0, 0, 320, 220))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .Static(IDC_HTML_INFO_PAGE, "", 0, CRect(7, 7, 313, 194))
        .DefButton(IDOK, "OK", 0, CRect(100, 200, 155, 214))
        .Button(IDCANCEL, "Cancel", 0, CRect(165, 200, 220, 214));
});
} // namespace

BOOL DMPHtmlInfo::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The browser must be bound to its placeholder control before it can be told to navigate.
    m_browser.SubclassDlgItem(IDC_HTML_INFO_PAGE, this);
    m_browser.Invoke(WebBrowserControl::kNavigate, {m_page});
    const CTDoc* document = GetCurrentDoc();
    if (document && IsQolaMode(*document))
        DropCaptionAndFrame(*this);
    return TRUE;
}

void DMPHtmlInfo::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    // A size message can arrive before OnInitDialog has bound the browser, and then there is
    // nothing to lay out.
    if (!m_browser.GetSafeHwnd())
        return;
    CRect page;
    m_browser.GetWindowRect(&page);
    ScreenToClient(&page);
    // The top left corner stays, with 8 left free at the right and 32 at the bottom. With the
    // corner at (10, 10), a 500 by 400 client gives a page of 482 by 358 that ends at 368, 8 above
    // the buttons at 376.
    m_browser.SetWindowPos(nullptr, 0, 0, cx - page.left - 8, cy - page.top - 32, SWP_NOMOVE | SWP_NOZORDER);
    for (int id : {IDOK, IDCANCEL}) {
        CWnd* button = GetDlgItem(id);
        if (!button)
            continue;
        CRect rect;
        button->GetWindowRect(&rect);
        ScreenToClient(&rect);
        button->SetWindowPos(nullptr, rect.left, cy - 24, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

void DMPHtmlInfo::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kHtmlInfoPlacement, this, 15);
}

void DMPHtmlInfo::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kHtmlInfoPlacement, this, 15);
    CDialog::OnDestroy();
}
