#include "cad/DSourceFilter.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration sourceFilterDialog([] {
    return platform::DialogTemplate(DSourceFilter::IDD, "Show Selected Sources", CRect(0, 0, 260, 180))
        .List(IDC_SOURCE_FILTER_LIST, LBS_NOTIFY | LBS_MULTIPLESEL)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DSourceFilter::DSourceFilter(const CStringArray& sources, CWnd* parent)
    : CDialog(IDD, parent), m_sources(sources)
{
}

BOOL DSourceFilter::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    m_list.SubclassDlgItem(IDC_SOURCE_FILTER_LIST, this);
    for (INT_PTR i = 0; i < m_sources.GetSize(); ++i)
        m_list.AddString(m_sources[i]);
    if (m_bDeleteMode) {
        SetDlgItemText(IDOK, BKWLang.Get("Delete"));
        SetWindowText(BKWLang.Get("Delete Objects by CAD Source"));
    } else {
        m_list.SetSel(-1, TRUE);
        for (INT_PTR i = 0; i < m_numbers.GetSize(); ++i)
            m_list.SetSel(m_numbers[i], FALSE);
    }
    return TRUE;
}

void DSourceFilter::OnOK()
{
    if (!m_bDeleteMode)
        m_numbers.RemoveAll();
    for (int line = 0; line < m_list.GetCount(); ++line)
        if ((m_list.GetSel(line) > 0) == m_bDeleteMode)
            m_numbers.Add(WORD(line));
    EndDialog(IDOK);
}
