/*
 * Shows eight check boxes and exchanges them with a plain int array through a table of control
 * ids, so position in the table decides which switch a box sets. The caller's array is loaded at
 * start-up and written back on OK; unlike the dialogs with default-settings buttons, this one
 * changes nothing beyond its own array.
 */
#include "reports/DReportOptionsHoleCheck.h"

#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// The check boxes in the order of the switches.
constexpr UINT kSwitchIds[ReportOptionsHoleCheck::SwitchCount] = {
    IDC_RO_HOLE_DIAMETER, IDC_RO_HOLE_RADIUS,    IDC_RO_HOLE_X,     IDC_RO_HOLE_Y,
    IDC_RO_HOLE_Z,        IDC_RO_HOLE_MAGNITUDE, IDC_RO_HOLE_ANGLE, IDC_RO_HOLE_STATISTICS,
};

const platform::DialogRegistration reportOptionsHoleCheckDialog([] {
    return platform::DialogTemplate(DReportOptionsHoleCheck::IDD, "Hole Check Report Options", CRect(0, 0, 160, 150))
        .Check(IDC_RO_HOLE_DIAMETER, "Diameter")
        .Check(IDC_RO_HOLE_RADIUS, "Radius")
        .Check(IDC_RO_HOLE_X, "X")
        .Check(IDC_RO_HOLE_Y, "Y")
        .Check(IDC_RO_HOLE_Z, "Z")
        .Check(IDC_RO_HOLE_MAGNITUDE, "Magnitude")
        .Check(IDC_RO_HOLE_ANGLE, "Angle")
        .Check(IDC_RO_HOLE_STATISTICS, "Statistics")
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});
} // namespace

BOOL DReportOptionsHoleCheck::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    return TRUE;
}

void DReportOptionsHoleCheck::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // With i = 3 the Y box is paired with m_show[3]. A new switch needs its id at the matching
    // place in kSwitchIds: a missing entry would compile as id 0.
    for (int i = 0; i < ReportOptionsHoleCheck::SwitchCount; ++i)
        DDX_Check(dx, int(kSwitchIds[i]), m_show[i]);
}
