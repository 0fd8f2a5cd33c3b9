#include "plans/editor/DMPUserDecisionPullDown.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "plans/editor/QuestionFit.h"
#include "plans/MPWrapper.h"
#include "platform/gdi/CDC.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration userDecisionPullDownDialog([] {
    return platform::DialogTemplate(DMPUserDecisionPullDown::IDD, "Ask User", CRect(0, 0, 260, 140))
        .Static(IDC_DECISION_PULLDOWN_QUESTION, "", 0, CRect(7, 7, 253, 80))
        .Combo(IDC_DECISION_PULLDOWN_ANSWERS, CBS_DROPDOWN, {}, CRect(7, 86, 253, 150))
        .DefButton(IDOK, "OK", 0, CRect(102, 116, 157, 130));
});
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
    m_question.Empty();
    for (INT_PTR i = 0; m_questionLines && i < m_questionLines->GetSize(); ++i)
        m_question += (*m_questionLines)[i] + "\n";
    const unsigned long count = m_decisions ? m_decisions->m_items.GetSize() : 0;
    if (auto* answers = static_cast<CComboBox*>(GetDlgItem(int(IDC_DECISION_PULLDOWN_ANSWERS)))) {
        for (unsigned long i = 0; i < count; ++i)
            answers->AddString(EntryText(m_decisions->m_items[i].m_element));
    }
    m_chosen = count > 0 ? 0 : -1;
    if (m_fontGiven && m_font.CreateFontIndirect(&m_logFont)) {
        if (CWnd* question = GetDlgItem(IDC_DECISION_PULLDOWN_QUESTION))
            question->SetFont(&m_font, TRUE);
        FitToText();
    }
    UpdateData(FALSE);
    return TRUE;
}

// A reference shows the referenced argument's current text, and nothing when the plan has no such
// argument; any other answer shows its own text.
CString DMPUserDecisionPullDown::EntryText(const ListElement& element) const
{
    if (element.m_referenceFlag &&
        (!m_plan || !m_plan->IsValidArgumentReference(element.m_referenceStep, element.m_referenceArgument)))
        return CString();
    return element.GetCurrentText(m_plan);
}

// The drop-down and OK move under the grown question.
void DMPUserDecisionPullDown::FitToText()
{
    CWnd* question = GetDlgItem(IDC_DECISION_PULLDOWN_QUESTION);
    CWnd* answers = GetDlgItem(IDC_DECISION_PULLDOWN_ANSWERS);
    CWnd* ok = GetDlgItem(IDOK);
    if (!question || !answers || !ok)
        return;
    questionfit::FitToText(*this, *question, m_font, m_question, {{answers, ok}, questionfit::Clearance::RoomUnder});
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
    if (m_chosen >= 0 && m_decisions && m_decisions->m_items.IsValidIndex(chosen))
        m_jumpStep = int(m_decisions->m_items[chosen].m_jumpStep);
}

void DMPUserDecisionPullDown::OnOK()
{
    if (!UpdateData(TRUE) || m_chosen < 0 || !m_decisions ||
        !m_decisions->m_items.IsValidIndex(static_cast<unsigned long>(m_chosen)))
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
