#include "document/editing/DAutoCorrespondGroups.h"

#include "document/TextExchange.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration autoCorrespondGroupsDialog([] {
    return platform::DialogTemplate(DAutoCorrespondGroups::IDD, "Autocorrespond Points", CRect(0, 0, 230, 120))
        .Static(-1, "This function will auto-correspond the two point groups that were selected.  Then it will "
                    "create a new group with copies of the \"matched\" points from the second group.")
        .Static(-1, "Auto-correspond \"same-point\" tolerance")
        .Edit(IDC_AUTO_CORRESPOND_TOLERANCE)
        .Static(-1, "Group to contain matched points")
        .Edit(IDC_AUTO_CORRESPOND_GROUP)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DAutoCorrespondGroups::DAutoCorrespondGroups(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DAutoCorrespondGroups::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DAutoCorrespondGroups::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_TextDouble(dx, IDC_AUTO_CORRESPOND_TOLERANCE, m_tolerance);
    DDX_TextString(dx, IDC_AUTO_CORRESPOND_GROUP, m_groupName);
}
