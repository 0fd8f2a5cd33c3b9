/*
 * Binds two check boxes to the dialog's own copy of the axis options; start-up and the
 * default-settings buttons come from the shared base class.
 */
#include "reports/DReportOptionsAxis.h"

#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration reportOptionsAxisDialog([] {
    return WithDefaultSettingsButtons(
        platform::DialogTemplate(DReportOptionsAxis::IDD, "Report Options for an Axis", CRect(0, 0, 200, 110))
            .Check(IDC_RO_AXIS_NORMAL, "Show normal vector")
            .Check(IDC_RO_AXIS_PROJECTED_ANGLES, "Show projected angles on working frame"));
});
} // namespace

DReportOptionsAxis::DReportOptionsAxis(const ReportOptionsAxis& options, CWnd* parent)
    : DReportOptionsDialog(IDD, options, "Current settings applied to all Axis report options.", parent)
{
}

// Also runs when a default-settings button saves the controls. A switch left out here would be
// passed on with its old value, whatever its box shows.
void DReportOptionsAxis::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_RO_AXIS_NORMAL, m_options.m_bShowNormal);
    DDX_Check(dx, IDC_RO_AXIS_PROJECTED_ANGLES, m_options.m_bShowProjectedAngles);
}
