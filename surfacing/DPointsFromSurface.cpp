#include "surfacing/DPointsFromSurface.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
using GridDialog = DPointsFromSurface;

const platform::DialogRegistration pointsFromSurfaceDialog([] {
    return platform::DialogTemplate(GridDialog::IDD, "Make Points From Surface", CRect(0, 0, 200, 140))
        .Group("Resulting GroupName(s)")
        .Edit(GridDialog::kGroupName)
        .Static(-1, "  + \"Surface Name\" + index")
        .EndGroup()
        .Group("Divisions on Base Surface")
        .Static(-1, "U")
        .Edit(GridDialog::kUDivisions)
        .Static(-1, "V")
        .Edit(GridDialog::kVDivisions)
        .EndGroup()
        .Check(GridDialog::kSeparateGroups, "Make each line a separate group")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

DPointsFromSurface::DPointsFromSurface(CWnd* parent) : CDialog(IDD, parent) {}

BOOL DPointsFromSurface::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DPointsFromSurface::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Text(dx, kGroupName, m_groupName);
    DDX_Text(dx, kUDivisions, m_u);
    DDV_MinMaxInt(dx, m_u, 1, 100);
    DDX_Text(dx, kVDivisions, m_v);
    DDV_MinMaxInt(dx, m_v, 1, 100);
    DDX_Check(dx, kSeparateGroups, m_separateGroups);
}
