/*
 * Shows a prompt with a message and a browser page while the caller's plan waits for OK or Cancel,
 * and supplies the setup and layout helpers that DMPMeasSingleDiag uses too. SetUpPlanPrompt runs
 * once from OnInitDialog; LayOutPlanPrompt runs on each size change and relies on the browser
 * having been attached by the setup.
 */
#include "plans/editor/DMPPointAtDiag.h"

#include "document/CTDoc.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/editor/PlanPromptStyle.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

namespace
{
// The outer size of the compact window in pixels, caption included.
constexpr int kCompactWidth = 300;
constexpr int kCompactHeight = 80;
const char* const kPointAtPlacement = "MPPointAt";

const platform::DialogRegistration pointAtDialog([] {
    return platform::DialogTemplate(DMPPointAtDiag::IDD, "", CRect(0, 0, 260, 160))
        .WithStyle(WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME)
        .Static(int(IDC_MP_PROMPT_MESSAGE), "", 0, CRect(7, 7, 253, 20))
        .Static(int(IDC_MP_POINT_AT_PAGE), "", 0, CRect(7, 24, 253, 134))
        .DefButton(IDOK, "OK", 0, CRect(70, 140, 125, 154))
        .Button(IDCANCEL, "Cancel", 0, CRect(135, 140, 190, 154));
});
} // namespace

void SetUpPlanPrompt(CDialog& prompt, WebBrowserControl& browser, int pageControl, const CString& message,
                     BOOL showPage, const CString& pagePath, BOOL compact)
{
    BKWLang.Translate(&prompt);
    if (compact) {
        prompt.ModifyStyle(WS_THICKFRAME, 0);
        prompt.SetWindowPos(nullptr, 0, 0, kCompactWidth, kCompactHeight, SWP_NOMOVE | SWP_NOZORDER);
    }
    const CTDoc* document = GetCurrentDoc();
    if (document && IsQolaMode(*document))
        DropCaptionAndFrame(prompt);
    browser.SubclassDlgItem(UINT(pageControl), &prompt);
    // The browser is navigated even when no page is wanted, then with an empty address. It must be
    // attached to its control first.
    browser.Invoke(WebBrowserControl::kNavigate, {showPage ? pagePath : CString()});
    prompt.SetDlgItemText(int(IDC_MP_PROMPT_MESSAGE), message);
}

void LayOutPlanPrompt(CDialog& prompt, WebBrowserControl& browser, int cx, int cy, std::initializer_list<int> buttons)
{
    // A size message can arrive before SetUpPlanPrompt has attached the browser, for instance from
    // its own compact resize; there is nothing to lay out then.
    if (!browser.GetSafeHwnd())
        return;
    CRect page;
    browser.GetWindowRect(&page);
    prompt.ScreenToClient(&page);
    // The page keeps its top left corner and ends 8 pixels from the right edge and 32 above the
    // bottom. With a client area of 400 by 300 and the page at (10, 40), it becomes 382 by 228 and
    // ends at 268, while the buttons start at 276.
    browser.SetWindowPos(nullptr, 0, 0, cx - page.left - 8, cy - page.top - 32, SWP_NOMOVE | SWP_NOZORDER);
    for (int id : buttons) {
        CWnd* button = prompt.GetDlgItem(id);
        if (!button)
            continue;
        CRect rect;
        button->GetWindowRect(&rect);
        // Child windows are placed in the parent's client coordinates, but GetWindowRect gives
        // screen ones.
        prompt.ScreenToClient(&rect);
        button->SetWindowPos(nullptr, rect.left, cy - 24, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
}

BOOL DMPPointAtDiag::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetUpPlanPrompt(*this, m_browser, int(IDC_MP_POINT_AT_PAGE), m_message, m_prompt, m_pagePath, m_compact);
    ModifyStyleEx(0, WS_EX_TOPMOST);
    return TRUE;
}

void DMPPointAtDiag::OnSize(UINT type, int cx, int cy)
{
    CDialog::OnSize(type, cx, cy);
    LayOutPlanPrompt(*this, m_browser, cx, cy, {IDOK, IDCANCEL});
}

void DMPPointAtDiag::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show && !m_compact)
        PersistentWnd::RestoreWndRect("windows", kPointAtPlacement, this, 15);
}

void DMPPointAtDiag::OnDestroy()
{
    if (!m_compact)
        PersistentWnd::SaveWndRect("windows", kPointAtPlacement, this, 15);
    CDialog::OnDestroy();
}
