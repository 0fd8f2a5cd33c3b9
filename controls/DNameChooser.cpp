#include "controls/DNameChooser.h"

#include "platform/ui/CListBox.h"
#include "platform/ui/DialogTemplate.h"

namespace
{

platform::DialogTemplate ChooserTemplate(UINT idd, const char* title)
{
    return platform::DialogTemplate(idd, title, CRect(0, 0, 220, 200))
        .List(IDC_NAME_CHOOSER_LIST)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
}

const platform::DialogRegistration planChooser([] {
    return ChooserTemplate(IDD_EMBEDDED_MP_CHOOSER, "Select Embedded MP");
});
const platform::DialogRegistration fileChooser([] {
    return ChooserTemplate(IDD_EMBEDDED_FILE_CHOOSER, "Select Embedded File");
});

} // namespace

DNameChooser::DNameChooser(UINT idd, const CStringArray& names, CWnd* parent) : CDialog(idd, parent)
{
    m_names.Copy(names);
}

BOOL DNameChooser::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_NAME_CHOOSER_LIST)))) {
        list->ResetContent();
        for (INT_PTR i = 0; i < m_names.GetSize(); ++i)
            list->AddString(m_names[i]);
    }
    return TRUE;
}

void DNameChooser::OnOK()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(int(IDC_NAME_CHOOSER_LIST)));
    const int selected = list ? list->GetCurSel() : -1;
    if (selected < 0 || selected >= int(m_names.GetSize())) {
        EndDialog(IDCANCEL); // OK with nothing chosen changes nothing
        return;
    }
    m_chosen = m_names[selected];
    CDialog::OnOK();
}
