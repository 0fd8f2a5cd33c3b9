/*
 * Lays out a small dialog whose one check box travels through m_autoVectors, while the report
 * options button works on the relationship itself. A caller sets m_autoVectors before opening the
 * dialog and applies it after OK.
 */
#include "relationships/DRelGroupToGroupProp.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"
#include "relationships/GroupToGroupRel.h"

namespace
{
const platform::DialogRegistration groupToGroupPropertiesDialog([] {
    return platform::DialogTemplate(DRelGroupToGroupProp::IDD, "Group to Group Relationship", CRect(0, 0, 220, 90))
        .Group("Automatic Vector Group Creation")
        .Check(IDC_GTG_UPDATE_VECTOR_GROUP, "Update a vector group with relationship")
        .EndGroup()
        .Button(IDC_GTG_REPORT_OPTIONS, "Report Options")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DRelGroupToGroupProp::DRelGroupToGroupProp(GroupToGroupRel& relationship, CWnd* parent) : CDialog(IDD, parent)
{
    // The lambda keeps a reference, so the relationship must outlive the dialog.
    MapCommand(IDC_GTG_REPORT_OPTIONS, [&relationship] { relationship.ShowReportOptions(); });
}

BOOL DRelGroupToGroupProp::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DRelGroupToGroupProp::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // One call serves both directions: it fills the box on opening and writes the member on
    // saving, so Cancel leaves m_autoVectors unchanged.
    DDX_Check(dx, IDC_GTG_UPDATE_VECTOR_GROUP, m_autoVectors);
}
