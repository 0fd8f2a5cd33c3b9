/*
 * Shows one fixed-angle switch and a pair of switches for each of three axes, all bound to the
 * dialog's own options copy. Two parallel id tables tie the axis boxes to the elements of m_axis,
 * so one loop serves both directions of the exchange. The None and All buttons change the copy and
 * reload the boxes; the base class handles the default-settings buttons.
 */
#include "reports/DReportOptionsFrame.h"

#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration reportOptionsFrameDialog([] {
    return WithDefaultSettingsButtons(
        platform::DialogTemplate(DReportOptionsFrame::IDD, "Frame Report Options", CRect(0, 0, 220, 190))
            .Check(IDC_RO_FRAME_FIXED_ANGLES, "Show Fixed Angle Orientation")
            .Group("X Axis")
            .Check(IDC_RO_FRAME_X_UNIT, "Show unit vector")
            .Check(IDC_RO_FRAME_X_PROJECTED, "Show projected angles")
            .EndGroup()
            .Group("Y Axis")
            .Check(IDC_RO_FRAME_Y_UNIT, "Show unit vector")
            .Check(IDC_RO_FRAME_Y_PROJECTED, "Show projected angles")
            .EndGroup()
            .Group("Z Axis")
            .Check(IDC_RO_FRAME_Z_UNIT, "Show unit vector")
            .Check(IDC_RO_FRAME_Z_PROJECTED, "Show projected angles")
            .EndGroup()
            .Button(IDC_RO_FRAME_NONE, "None")
            .Button(IDC_RO_FRAME_ALL, "All"));
});

// Both tables are indexed like m_options.m_axis: 0 is X, 1 is Y, 2 is Z. Changing the order in one
// place would attach boxes to the wrong axis.
constexpr UINT kUnitIds[3] = {IDC_RO_FRAME_X_UNIT, IDC_RO_FRAME_Y_UNIT, IDC_RO_FRAME_Z_UNIT};
constexpr UINT kProjectedIds[3] = {IDC_RO_FRAME_X_PROJECTED, IDC_RO_FRAME_Y_PROJECTED, IDC_RO_FRAME_Z_PROJECTED};
} // namespace

DReportOptionsFrame::DReportOptionsFrame(const ReportOptionsFrame& options, CWnd* parent)
    : DReportOptionsDialog(IDD, options, "Current report settings applied to all frames.", parent)
{
    MapCommand(IDC_RO_FRAME_NONE, [this] { SetAllAxisSwitches(FALSE); });
    MapCommand(IDC_RO_FRAME_ALL, [this] { SetAllAxisSwitches(TRUE); });
}

void DReportOptionsFrame::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_RO_FRAME_FIXED_ANGLES, m_options.m_bShowFixedAngles);
    // With i = 1 the Y unit-vector box goes to m_axis[1].m_bShowNormal and the Y projected-angles
    // box to m_axis[1].m_bShowProjectedAngles.
    for (int i = 0; i < 3; ++i) {
        DDX_Check(dx, int(kUnitIds[i]), m_options.m_axis[i].m_bShowNormal);
        DDX_Check(dx, int(kProjectedIds[i]), m_options.m_axis[i].m_bShowProjectedAngles);
    }
}

// The fixed-angle switch keeps what the operator set.
void DReportOptionsFrame::SetAllAxisSwitches(BOOL on)
{
    // Takes the boxes into m_options first; without it the reload below would reset a fixed-angle
    // box changed since the last save. If the save fails, nothing is changed.
    if (!UpdateData(TRUE))
        return;
    for (ReportOptionsAxis& axis : m_options.m_axis)
        axis.m_bShowNormal = axis.m_bShowProjectedAngles = on;
    UpdateData(FALSE);
}
