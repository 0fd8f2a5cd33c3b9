/*
 * Lays out the dialog that renames a point and moves its six names between members and controls.
 * The caller fills the members before the dialog opens; DoDataExchange shows them and later reads
 * the entries back. New names come back as typed, an empty one included, so judging them is up to
 * the code that opens the dialog.
 */
#include "document/editing/DRenamePoint.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// IDD ties this layout to the class, as the constructor passes the same id to CDialog. Labels with
// id -1 take no part in the exchange.
const platform::DialogRegistration renamePointDialog([] {
    return platform::DialogTemplate(DRenamePoint::IDD, "Rename Point", CRect(0, 0, 282, 174))
        .Group("Collection Name")
        .Static(-1, "Current")
        .Static(IDC_RENAME_CURRENT_COLLECTION, "")
        .Static(-1, "New")
        .Edit(IDC_RENAME_NEW_COLLECTION)
        .EndGroup()
        .Group("Group Name")
        .Static(-1, "Current")
        .Static(IDC_RENAME_CURRENT_GROUP, "")
        .Static(-1, "New")
        .Edit(IDC_RENAME_NEW_GROUP)
        .EndGroup()
        .Group("Point Name")
        .Static(-1, "Current")
        .Static(IDC_RENAME_CURRENT_POINT, "")
        .Static(-1, "New")
        .Edit(IDC_RENAME_NEW_POINT)
        .EndGroup()
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DRenamePoint::DRenamePoint(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DRenamePoint::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    UpdateData(FALSE); // a name that reads like a translated text is shown as it is
    return TRUE;
}

// The direction comes from dx, so this one list of pairs serves both showing the names and reading
// them.
void DRenamePoint::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_RENAME_CURRENT_GROUP, m_strCurrentGroup);
    DDX_Text(dx, IDC_RENAME_NEW_GROUP, m_strNewGroup);
    DDX_Text(dx, IDC_RENAME_CURRENT_POINT, m_strCurrentPoint);
    DDX_Text(dx, IDC_RENAME_NEW_POINT, m_strNewPoint);
    DDX_Text(dx, IDC_RENAME_CURRENT_COLLECTION, m_strCurrentCollection);
    DDX_Text(dx, IDC_RENAME_NEW_COLLECTION, m_strNewCollection);
}
