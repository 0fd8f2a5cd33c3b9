#include "relationships/DGroupToGroupProperties.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration groupToGroupPropertiesDialog(
    platform::DialogTemplate(DGroupToGroupProperties::IDD, "Group to Group Relationship", CRect(0, 0, 220, 70))
        .Group("Automatic Vector Group Creation")
        .Check(IDC_GTG_AUTO_VECTORS, "Update a vector group with relationship")
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel"));
} // namespace

DGroupToGroupProperties::DGroupToGroupProperties(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DGroupToGroupProperties::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DGroupToGroupProperties::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_GTG_AUTO_VECTORS, m_autoVectors);
}
