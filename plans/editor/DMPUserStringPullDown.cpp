#include "plans/editor/DMPUserStringPullDown.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration userStringPullDownDialog([] {
    return platform::DialogTemplate(DMPUserStringPullDown::IDD, "String Select", CRect(0, 0, 260, 140))
        .Static(IDC_STRING_PULLDOWN_QUESTION, "", 0, CRect(7, 7, 253, 80))
        .Combo(IDC_STRING_PULLDOWN_ANSWERS, CBS_DROPDOWN, {}, CRect(7, 86, 253, 150))
        .DefButton(IDOK, "OK", 0, CRect(70, 116, 125, 130))
        .Button(IDCANCEL, "Cancel", 0, CRect(135, 116, 190, 130));
});
} // namespace

BOOL DMPUserStringPullDown::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_question.Empty();
    for (INT_PTR i = 0; m_questionLines && i < m_questionLines->GetSize(); ++i)
        m_question += (*m_questionLines)[i] + "\n";
    const INT_PTR count = m_answers ? m_answers->GetSize() : 0;
    if (auto* answers = static_cast<CComboBox*>(GetDlgItem(int(IDC_STRING_PULLDOWN_ANSWERS)))) {
        for (INT_PTR i = 0; i < count; ++i)
            answers->AddString((*m_answers)[i]);
    }
    m_chosen = count > 0 ? 0 : -1;
    UpdateData(FALSE);
    return TRUE;
}

void DMPUserStringPullDown::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_STRING_PULLDOWN_QUESTION, m_question);
    DDX_CBIndex(dx, IDC_STRING_PULLDOWN_ANSWERS, m_chosen);
    const INT_PTR count = m_answers ? m_answers->GetSize() : 0;
    if (dx->m_bSaveAndValidate)
        m_answer = m_chosen >= 0 && m_chosen < count ? (*m_answers)[m_chosen] : CString();
}

void DMPUserStringPullDown::OnOK()
{
    if (!UpdateData(TRUE) || m_chosen < 0 || !m_answers || m_chosen >= m_answers->GetSize())
        return;
    EndDialog(IDOK);
}
