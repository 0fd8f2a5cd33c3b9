#include "plans/editor/DMPUserDecisionPullDown.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/editor/QuestionFit.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration userDecisionPullDownDialog(
    platform::DialogTemplate(DMPUserDecisionPullDown::IDD, "Ask User", CRect(0, 0, 260, 140))
        .Static(IDC_DECISION_PULLDOWN_QUESTION, "", 0, CRect(7, 7, 253, 80))
        .Combo(IDC_DECISION_PULLDOWN_ANSWERS, CBS_DROPDOWNLIST, {}, CRect(7, 86, 253, 150))
        .DefButton(IDOK, "OK", 0, CRect(70, 116, 125, 130))
        .Button(IDCANCEL, "Cancel", 0, CRect(135, 116, 190, 130)));
} // namespace

DMPUserDecisionPullDown::DMPUserDecisionPullDown(const MPWrapper* plan, const COLORREF* color, const LOGFONT* font,
                                                 CWnd* parent)
    : CDialog(IDD, parent), m_plan(plan)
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

BOOL DMPUserDecisionPullDown::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (auto* answers = static_cast<CComboBox*>(GetDlgItem(int(IDC_DECISION_PULLDOWN_ANSWERS)))) {
        for (unsigned long i = 0; i < m_answers.m_items.GetSize(); ++i)
            answers->AddString(m_answers.m_items[i].m_element.GetCurrentText(m_plan));
    }
    m_chosen = -1;
    if (m_fontGiven && m_font.CreateFontIndirect(&m_logFont)) {
        if (CWnd* question = GetDlgItem(IDC_DECISION_PULLDOWN_QUESTION))
            question->SetFont(&m_font, TRUE);
        FitToText();
    }
    UpdateData(FALSE);
    return TRUE;
}

// The drop-down and OK move under the grown question; Cancel keeps its place beside OK.
void DMPUserDecisionPullDown::FitToText()
{
    CWnd* question = GetDlgItem(IDC_DECISION_PULLDOWN_QUESTION);
    CWnd* answers = GetDlgItem(IDC_DECISION_PULLDOWN_ANSWERS);
    CWnd* ok = GetDlgItem(IDOK);
    CWnd* cancel = GetDlgItem(IDCANCEL);
    if (!question || !answers || !ok || !cancel)
        return;
    CRect okBefore, cancelBefore;
    ok->GetWindowRect(&okBefore);
    cancel->GetWindowRect(&cancelBefore);
    questionfit::FitToText(*this, *question, m_font, m_question, {{answers, ok}, questionfit::Clearance::RoomUnder});
    CRect okAfter;
    ok->GetWindowRect(&okAfter);
    CRect cancelAt = cancelBefore;
    ScreenToClient(&cancelAt);
    cancel->SetWindowPos(nullptr, cancelAt.left + okAfter.left - okBefore.left, cancelAt.top + okAfter.top - okBefore.top,
                         0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

CBrush* DMPUserDecisionPullDown::OnCtlColor(CDC* dc, CWnd* control, UINT kind)
{
    CBrush* brush = CDialog::OnCtlColor(dc, control, kind);
    if (m_fontGiven && m_colorGiven && control && control->GetDlgCtrlID() == int(IDC_DECISION_PULLDOWN_QUESTION))
        dc->SetTextColor(m_color);
    return brush;
}

void DMPUserDecisionPullDown::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_DECISION_PULLDOWN_QUESTION, m_question);
    DDX_CBIndex(dx, IDC_DECISION_PULLDOWN_ANSWERS, m_chosen);
    if (!dx->m_bSaveAndValidate)
        return;
    const auto chosen = static_cast<unsigned long>(m_chosen);
    m_jumpStep = m_chosen >= 0 && m_answers.m_items.IsValidIndex(chosen) ? int(m_answers.m_items[chosen].m_jumpStep) : -1;
}

void DMPUserDecisionPullDown::OnOK()
{
    if (!UpdateData(TRUE) || m_chosen < 0)
        return;
    EndDialog(IDOK);
}

void DMPUserDecisionPullDown::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DMPUserDecisionPullDown", this, 9);
}

void DMPUserDecisionPullDown::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DMPUserDecisionPullDown", this, 15);
    CDialog::OnDestroy();
}
