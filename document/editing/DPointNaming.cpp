#include "document/editing/DPointNaming.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration pointNamingDialog([] {
    return platform::DialogTemplate(DPointNaming::IDD, "Point Naming", CRect(0, 0, 210, 120))
        .Static(DPointNaming::kLabel, "")
        .Group("Group to Contain new points")
        .Combo(DPointNaming::kGroup, CBS_DROPDOWN)
        .EndGroup()
        .Static(-1, "Add Prefix:")
        .Edit(DPointNaming::kPrefix)
        .Static(-1, "Add Suffix:")
        .Edit(DPointNaming::kSuffix)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DPointNaming::DPointNaming(const CStringArray& groups, CWnd* parent) : CDialog(IDD, parent), m_groups(groups) {}

BOOL DPointNaming::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    auto& box = *static_cast<CComboBox*>(GetDlgItem(kGroup));
    for (INT_PTR i = 0; i < m_groups.GetSize(); ++i)
        box.AddString(m_groups[i]);
    UpdateData(FALSE);
    return TRUE;
}

void DPointNaming::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kLabel, m_strLabel);
    DDX_CBString(dx, kGroup, m_strGroup);
    DDX_Text(dx, kPrefix, m_strPrefix);
    DDX_Text(dx, kSuffix, m_strSuffix);
}

void DPointNaming::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    if (m_strGroup.IsEmpty()) {
        AfxMessageBox(BKWLang.Get("Blank group names are not allowed!"));
        return;
    }
    CDialog::OnOK();
}
