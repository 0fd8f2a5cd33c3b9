/*
 * Lays out the comparison report's options and binds each control to a field of the dialog's own
 * options copy. The shared base class adds the start-up translation and the handlers of the
 * default-settings buttons. Those handlers save the controls through the exchange here before they
 * use the copy, so it can change before OK is pressed.
 */
#include "reports/DReportOptionsABDelta.h"

#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
// The chained calls work on a temporary template, and the lambda returns by value, so the layout
// is copied out before that temporary ends.
const platform::DialogRegistration reportOptionsABDeltaDialog([] {
    return WithDefaultSettingsButtons(
        platform::DialogTemplate(DReportOptionsABDelta::IDD, "Report Options", CRect(0, 0, 220, 190))
            .Check(IDC_ABD_POINT_A, "Point A")
            .Check(IDC_ABD_POINT_B, "Point B")
            .Check(IDC_ABD_DELTA, "Delta")
            .Check(IDC_ABD_MAGNITUDE, "Mag")
            .Check(IDC_ABD_X, "X")
            .Check(IDC_ABD_Y, "Y")
            .Check(IDC_ABD_Z, "Z")
            .Check(IDC_ABD_SORT_BY_NAME, "Sort by Point Names")
            .Group("Format")
            .Radio(IDC_ABD_SINGLE_LINE, "Single Line, Name, XYZ, XYZ, Delta")
            .Radio(IDC_ABD_MULTI_LINE_HORIZONTAL, "Multi-Line: XYZ Horizontal")
            .Radio(IDC_ABD_MULTI_LINE_VERTICAL, "Multi-Line: XYZ Vertical")
            .Radio(IDC_ABD_NO_FORMAT, "None")
            .EndGroup()
            .Group("Tolerance Fields")
            .Check(IDC_ABD_TOLERANCE_FIELDS, "Show")
            .EndGroup()
            .Check(IDC_ABD_SUMMARY_TABLE, "Include Summary Table"));
});
} // namespace

// The base keeps only the pointer to this message and translates the text when it is shown, so it
// must outlive the dialog, as a string literal does.
DReportOptionsABDelta::DReportOptionsABDelta(const ReportOptionsABDelta& options, CWnd* parent)
    : DReportOptionsDialog(IDD, options,
                           "Current report settings applied to all Vector Containers and Group to Group relationships.",
                           parent)
{
}

void DReportOptionsABDelta::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Check(dx, IDC_ABD_POINT_A, m_options.m_bPointA);
    DDX_Check(dx, IDC_ABD_POINT_B, m_options.m_bPointB);
    DDX_Check(dx, IDC_ABD_DELTA, m_options.m_bDelta);
    DDX_Check(dx, IDC_ABD_MAGNITUDE, m_options.m_bMagnitude);
    DDX_Check(dx, IDC_ABD_X, m_options.m_bX);
    DDX_Check(dx, IDC_ABD_Y, m_options.m_bY);
    DDX_Check(dx, IDC_ABD_Z, m_options.m_bZ);
    DDX_Check(dx, IDC_ABD_SORT_BY_NAME, m_options.m_bSortByName);
    // Names just the first button of the group; m_nFormat is the zero-based position within it.
    // "Multi-Line: XYZ Vertical" is third and gives 2, "None" gives 3. Reordering the radio
    // buttons in the layout would change the meaning of stored values.
    DDX_Radio(dx, IDC_ABD_SINGLE_LINE, m_options.m_nFormat);
    DDX_Check(dx, IDC_ABD_TOLERANCE_FIELDS, m_options.m_bToleranceFields);
    DDX_Check(dx, IDC_ABD_SUMMARY_TABLE, m_options.m_bSummaryTable);
}
