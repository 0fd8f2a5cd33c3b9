/*
 * Shows a question with up to three buttons and turns the pressed one into a number from 1 to 3.
 * The constructor stores the look, the caller fills in the public members, and OnInitDialog
 * applies both before the window is used. OnCommand then sets m_result and closes the dialog.
 */
#include "plans/editor/DMPUserDecision.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/editor/QuestionFit.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// The position k ties things together: this button uses m_jump[k] and m_buttonText[k] and gives
// the result k + 1.
constexpr UINT decisionButtons[3] = {IDC_DECISION_BUTTON1, IDC_DECISION_BUTTON2, IDC_DECISION_BUTTON3};
const char* const kDecisionPlacement = "DMPUserDecision";

// The buttons are stacked under the question and stay hidden until the caller's numbers show them.
const platform::DialogRegistration userDecisionDialog([] {
    return platform::DialogTemplate(DMPUserDecision::IDD, "Decision", CRect(0, 0, 260, 150))
        .Static(IDC_DECISION_QUESTION, "", 0, CRect(7, 7, 253, 80))
        .Button(IDC_DECISION_BUTTON1, "Button1", 0, CRect(80, 86, 180, 100))
        .Button(IDC_DECISION_BUTTON2, "Button2", 0, CRect(80, 106, 180, 120))
        .Button(IDC_DECISION_BUTTON3, "Button3", 0, CRect(80, 126, 180, 140));
});

} // namespace

// Font and colour are copied, so the caller's pointers need not outlive this call. Separate flags
// record what was given, because 0 is itself a colour, black.
DMPUserDecision::DMPUserDecision(const COLORREF* color, const LOGFONT* font, CWnd* parent) : CDialog(IDD, parent)
{
    if (font) {
        m_fontGiven = true;
        m_logFont = *font;
    }
    if (color) {
        m_colorGiven = true;
        m_color = *color;
    }
}

BOOL DMPUserDecision::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    for (int k = 0; k < 3; ++k) {
        CWnd* button = GetDlgItem(int(decisionButtons[k]));
        if (!button)
            continue;
        // Zero counts as shown: the numbers 5, -1, 0 show the first and third buttons.
        button->ShowWindow(m_jump[k] >= 0 ? SW_SHOW : SW_HIDE);
        if (m_jump[k] >= 0)
            button->SetWindowText(m_buttonText[k]);
    }
    // If the font can't be created, the question keeps the dialog's font and the window its size.
    if (m_fontGiven && m_font.CreateFontIndirect(&m_logFont)) {
        if (CWnd* question = GetDlgItem(IDC_DECISION_QUESTION))
            question->SetFont(&m_font, TRUE);
        FitToText();
    }
    UpdateData(FALSE);
    return TRUE;
}

void DMPUserDecision::FitToText()
{
    CWnd* question = GetDlgItem(IDC_DECISION_QUESTION);
    questionfit::Below below;
    // Hidden buttons are collected too, so the fit works with all three or is not done at all.
    for (UINT id : decisionButtons)
        if (CWnd* button = GetDlgItem(int(id)))
            below.controls.push_back(button);
    if (!question || below.controls.size() != 3)
        return;
    questionfit::FitToText(*this, *question, m_font, m_question, below);
}

// Changes only the text colour and returns the inherited brush, so the background stays as it was.
CBrush* DMPUserDecision::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    CBrush* brush = CDialog::OnCtlColor(dc, control, kind);
    if (m_fontGiven && m_colorGiven && control && control->GetDlgCtrlID() == int(IDC_DECISION_QUESTION))
        dc->SetTextColor(m_color);
    return brush;
}

void DMPUserDecision::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_DECISION_QUESTION, m_question);
}

BOOL DMPUserDecision::OnCommand(WPARAM wParam, LPARAM lParam)
{
    for (int k = 0; k < 3; ++k) {
        if (LOWORD(wParam) == decisionButtons[k] && HIWORD(wParam) == BN_CLICKED) {
            // The result is set before OnOK closes the dialog, so it is there when DoModal
            // returns. A click on a button must not reach the inherited handler as well, hence the
            // return.
            m_result = k + 1;
            OnOK();
            return TRUE;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void DMPUserDecision::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", kDecisionPlacement, this, 9);
}

void DMPUserDecision::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", kDecisionPlacement, this, 15);
    CDialog::OnDestroy();
}
