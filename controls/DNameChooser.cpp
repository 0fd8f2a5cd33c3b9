#include "controls/DNameChooser.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinStyles.h"

namespace
{

platform::DialogTemplate ChooserTemplate(UINT idd, const char* title, DWORD listStyle)
{
    return platform::DialogTemplate(idd, title, CRect(0, 0, 220, 200))
        .List(IDC_NAME_CHOOSER_LIST, listStyle)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
}

const platform::DialogRegistration planChooser([] {
    return ChooserTemplate(IDD_EMBEDDED_MP_CHOOSER, "Select Embedded MP", LBS_NOTIFY); // one plan
});
const platform::DialogRegistration fileChooser([] {
    return ChooserTemplate(IDD_EMBEDDED_FILE_CHOOSER, "Select Embedded File", LBS_EXTENDEDSEL | LBS_NOTIFY);
});

} // namespace

DNameChooser::DNameChooser(UINT idd, const CStringArray& names, CWnd* parent) : CDialog(idd, parent)
{
    m_names.Copy(names);
}

BOOL DNameChooser::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    if (auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_NAME_CHOOSER_LIST)))) {
        list->ResetContent();
        for (INT_PTR i = 0; i < m_names.GetSize(); ++i)
            list->AddString(m_names[i]);
    }
    return TRUE;
}

void DNameChooser::OnOK()
{
    // The current entry, when there is one, is the choice; the caller refuses an empty one.
    m_chosen.Empty();
    auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_NAME_CHOOSER_LIST)));
    const int current = list ? list->GetCurSel() : -1;
    if (current >= 0 && current < int(m_names.GetSize()))
        m_chosen = m_names[current];
    CDialog::OnOK();
}
