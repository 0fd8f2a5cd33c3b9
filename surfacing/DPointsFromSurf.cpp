#include "surfacing/DPointsFromSurf.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration pointsFromSurfDialog([] {
    return platform::DialogTemplate(DPointsFromSurf::IDD, "Points From Surface", CRect(0, 0, 200, 120))
        .Static(-1, "Group Name")
        .Edit(DPointsFromSurf::kGroupName)
        .Radio(DPointsFromSurf::kOneGroup, "Place all points in one group", WS_GROUP)
        .Radio(DPointsFromSurf::kGroupPerRow, "Place each row in a different group")
        .Static(-1, "Point Name Prefix")
        .Edit(DPointsFromSurf::kPointPrefix)
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DPointsFromSurf::DPointsFromSurf(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DPointsFromSurf::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DPointsFromSurf::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kGroupName, m_groupName);
    DDX_Radio(dx, kOneGroup, m_grouping);
    DDX_Text(dx, kPointPrefix, m_pointPrefix);
}
