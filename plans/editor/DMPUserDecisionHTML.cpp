#include "plans/editor/DMPUserDecisionHTML.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/editor/PlanPromptStyle.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

namespace
{
constexpr UINT htmlDecisionButtons[3] = {IDC_DECISION_BUTTON1, IDC_DECISION_BUTTON2, IDC_DECISION_BUTTON3};
const char* const kHtmlDecisionPlacement = "UserDecisionHTML";

// The buttons sit side by side under the page and stay hidden until the caller's numbers show them.
const platform::DialogRegistration userDecisionHtmlDialog([] {
    return platform::DialogTemplate(DMPUserDecisionHTML::IDD, "Decision", CRect(0, 0, 320, 240))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .Static(IDC_DECISION_HTML_PAGE, "", 0, CRect(7, 7, 313, 210))
        .Button(IDC_DECISION_BUTTON1, "Button1", 0, CRect(30, 218, 110, 232))
        .Button(IDC_DECISION_BUTTON2, "Button2", 0, CRect(120, 218, 200, 232))
        .Button(IDC_DECISION_BUTTON3, "Button3", 0, CRect(210, 218, 290, 232));
});
} // namespace

BOOL DMPUserDecisionHTML::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    for (int k = 0; k < 3; ++k) {
        CWnd* button = GetDlgItem(int(htmlDecisionButtons[k]));
        if (!button)
            continue;
        button->ShowWindow(m_jump[k] >= 0 ? SW_SHOW : SW_HIDE);
        if (m_jump[k] >= 0)
            button->SetWindowText(m_buttonText[k]);
    }
    m_browser.SubclassDlgItem(IDC_DECISION_HTML_PAGE, this);
    m_browser.Invoke(WebBrowserControl::kNavigate, {m_page});
    const CTDoc* document = GetCurrentDoc();
    if (document && IsQolaMode(*document)) {
        DropCaptionAndFrame(*this);
        ModifyStyleEx(0, WS_EX_TOPMOST);
    }
    return TRUE;
}

BOOL DMPUserDecisionHTML::OnCommand(WPARAM wParam, LPARAM lParam)
{
    for (int k = 0; k < 3; ++k) {
        if (LOWORD(wParam) == htmlDecisionButtons[k] && HIWORD(wParam) == BN_CLICKED) {
            m_result = k + 1;
            OnOK();
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void DMPUserDecisionHTML::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    if (!m_browser.GetSafeHwnd())
        return;
    CRect page;
    m_browser.GetWindowRect(&page);
    ScreenToClient(&page);
    m_browser.SetWindowPos(nullptr, 0, 0, cx - page.left - 8, cy - page.top - 40, SWP_NOMOVE | SWP_NOZORDER);
    for (UINT id : htmlDecisionButtons) {
        CWnd* button = GetDlgItem(int(id));
        if (!button)
            continue;
        CRect rect;
        button->GetWindowRect(&rect);
        ScreenToClient(&rect);
        button->SetWindowPos(nullptr, rect.left, cy - 32, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

void DMPUserDecisionHTML::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kHtmlDecisionPlacement, this, 15);
}

void DMPUserDecisionHTML::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kHtmlDecisionPlacement, this, 15);
    CDialog::OnDestroy();
}
