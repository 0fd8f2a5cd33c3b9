#include "plans/editor/DMPPointAtDiag.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
constexpr int kCompactWidth = 300;
constexpr int kCompactHeight = 80;

const platform::DialogRegistration pointAtDialog(platform::DialogTemplate(DMPPointAtDiag::IDD, "Point At Target",
                                                                          CRect(0, 0, 260, 160))
                                                     .Static(int(IDC_MP_PROMPT_MESSAGE), "")
                                                     .Static(int(IDC_MP_POINT_AT_PAGE), "")
                                                     .DefButton(IDOK, "OK")
                                                     .Button(IDCANCEL, "Cancel"));
} // namespace

void SetUpPlanPrompt(CDialog& prompt, const CString& message, BOOL showPage, const CString& pagePath, BOOL compact,
                     int pageControl)
{
    CString caption;
    prompt.GetWindowText(caption);
    prompt.SetWindowText(BKWLang.Get(caption));
    for (int button : {IDOK, IDCANCEL}) {
        if (CWnd* control = prompt.GetDlgItem(button)) {
            CString text;
            control->GetWindowText(text);
            control->SetWindowText(BKWLang.Get(text));
        }
    }
    if (compact) {
        prompt.ModifyStyle(WS_THICKFRAME, 0);
        prompt.SetWindowPos(nullptr, 0, 0, kCompactWidth, kCompactHeight, SWP_NOMOVE | SWP_NOZORDER);
    }
    // The page is named where the operator reads it.
    if (CWnd* page = prompt.GetDlgItem(pageControl)) {
        page->SetWindowText(showPage ? pagePath : CString());
        page->ShowWindow(showPage ? SW_SHOW : SW_HIDE);
    }
    prompt.SetDlgItemText(int(IDC_MP_PROMPT_MESSAGE), message);
    prompt.ModifyStyleEx(0, WS_EX_TOPMOST);
}

BOOL DMPPointAtDiag::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetUpPlanPrompt(*this, m_message, m_prompt, m_pagePath, m_compact, int(IDC_MP_POINT_AT_PAGE));
    return TRUE;
}
