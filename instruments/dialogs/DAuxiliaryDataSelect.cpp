#include "instruments/dialogs/DAuxiliaryDataSelect.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration auxiliaryDataSelectDialog([] {
    return platform::DialogTemplate(DAuxiliaryDataSelect::IDD, "Auxiliary Data Select", CRect(0, 0, 160, 150))
        .Group("Select Auxiliary Data Item")
        .List(DAuxiliaryDataSelect::kItems, LBS_NOTIFY | LBS_SORT)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DAuxiliaryDataSelect::DAuxiliaryDataSelect(const CStringArray& names, CWnd* parent)
    : CDialog(IDD, parent), m_names(names)
{
}

BOOL DAuxiliaryDataSelect::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    auto& list = *static_cast<CListBox*>(GetDlgItem(kItems));
    // Each entry keeps the position of its name, whatever the sorted order shows.
    for (INT_PTR i = 0; i < m_names.GetSize(); ++i)
        list.SetItemData(list.AddString(m_names[i]), DWORD_PTR(i));
    return TRUE;
}

void DAuxiliaryDataSelect::OnOK()
{
    const auto& list = *static_cast<CListBox*>(GetDlgItem(kItems));
    m_selectedIndex = list.GetCurSel();
    if (m_selectedIndex >= 0)
        m_strSelected = m_names[INT_PTR(list.GetItemData(m_selectedIndex))];
    CDialog::OnOK();
}
