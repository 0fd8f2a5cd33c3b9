/*
 * Edits the settings of a point coordinate report and keeps the captions of the three component
 * boxes in step with the chosen coordinate system. The data exchange turns the stored system into
 * a radio index and back. A click on one of the system buttons runs that exchange first, so
 * NameComponents works from the index just picked.
 */
#include "reports/DReportOptionsXYZUncert.h"

#include "platform/ui/CDataExchange.h"
#include "platform/ui/DialogTemplate.h"

namespace
{
const platform::DialogRegistration reportOptionsXYZUncertDialog([] {
    return WithDefaultSettingsButtons(
        platform::DialogTemplate(DReportOptionsXYZUncert::IDD, "Report Options", CRect(0, 0, 240, 220))
            .Check(IDC_RO_XYZ_COMPONENT_1, "X")
            .Check(IDC_RO_XYZ_COMPONENT_2, "Y")
            .Check(IDC_RO_XYZ_COMPONENT_3, "Z")
            .Check(IDC_RO_XYZ_OFFSETS, "Offsets")
            .Check(IDC_RO_XYZ_UNCERTAINTY, "Uncertainty")
            .Check(IDC_RO_XYZ_MEASUREMENTS, "Show Measurements")
            .Check(IDC_RO_XYZ_MEASUREMENT_DETAILS, "Show Meas Details")
            .Check(IDC_RO_XYZ_POINTING_ERROR, "Show RMS Ang. Pointing Error and Worst Apex Angle")
            .Check(IDC_RO_XYZ_NOTES, "Notes")
            .Check(IDC_RO_XYZ_SORT_BY_NAME, "Sort by Point Names")
            .Group("Coordinate System")
            .Radio(IDC_RO_XYZ_CARTESIAN, "Cartesian (X/Y/Z)")
            .Radio(IDC_RO_XYZ_CYLINDRICAL, "Cylindric (R/T/Z)")
            .Radio(IDC_RO_XYZ_POLAR, "Polar (R/T/P)")
            .EndGroup());
});

// The range test counts on the known systems lying without gaps between cartesian and polar.
bool IsKnownSystem(int system)
{
    return system >= ReportOptionsXYZUncert::cartesian && system <= ReportOptionsXYZUncert::polar;
}
} // namespace

DReportOptionsXYZUncert::DReportOptionsXYZUncert(const ReportOptionsXYZUncert& options, CWnd* parent)
    : DReportOptionsDialog(IDD, options, "Current report settings applied to all point groups.", parent)
{
    // UpdateData must succeed before the captions change, because NameComponents reads
    // m_nSystemChoice and not the buttons themselves.
    for (UINT id : {IDC_RO_XYZ_CARTESIAN, IDC_RO_XYZ_CYLINDRICAL, IDC_RO_XYZ_POLAR})
        MapCommand(id, [this] {
            if (UpdateData(TRUE))
                NameComponents();
        });
}

BOOL DReportOptionsXYZUncert::OnInitDialog()
{
    // The base call comes first: the captions need existing controls.
    DReportOptionsDialog::OnInitDialog();
    NameComponents();
    return TRUE;
}

void DReportOptionsXYZUncert::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    // On loading, the stored system becomes a zero-based index: with cartesian at 1, a stored 2
    // gives index 1, the second button. A value outside the known range selects Cartesian.
    if (!dx->m_bSaveAndValidate)
        m_nSystemChoice = IsKnownSystem(m_options.m_nCoordinateSystem)
                              ? m_options.m_nCoordinateSystem - ReportOptionsXYZUncert::cartesian
                              : 0;
    DDX_Check(dx, IDC_RO_XYZ_COMPONENT_1, m_options.m_bComponent1);
    DDX_Check(dx, IDC_RO_XYZ_COMPONENT_2, m_options.m_bComponent2);
    DDX_Check(dx, IDC_RO_XYZ_COMPONENT_3, m_options.m_bComponent3);
    DDX_Check(dx, IDC_RO_XYZ_OFFSETS, m_options.m_bOffsets);
    DDX_Check(dx, IDC_RO_XYZ_UNCERTAINTY, m_options.m_bUncertainty);
    DDX_Check(dx, IDC_RO_XYZ_MEASUREMENTS, m_options.m_bMeasurements);
    DDX_Check(dx, IDC_RO_XYZ_MEASUREMENT_DETAILS, m_options.m_bMeasurementDetails);
    DDX_Check(dx, IDC_RO_XYZ_POINTING_ERROR, m_options.m_bPointingError);
    DDX_Check(dx, IDC_RO_XYZ_NOTES, m_options.m_bNotes);
    DDX_Check(dx, IDC_RO_XYZ_SORT_BY_NAME, m_options.m_bSortByName);
    DDX_Radio(dx, IDC_RO_XYZ_CARTESIAN, m_nSystemChoice);
    // DDX_Radio yields -1 when no button is set; the stored system is then left as it was.
    if (dx->m_bSaveAndValidate && m_nSystemChoice >= 0)
        m_options.m_nCoordinateSystem = ReportOptionsXYZUncert::cartesian + m_nSystemChoice;
}

void DReportOptionsXYZUncert::NameComponents()
{
    const int system = m_nSystemChoice + ReportOptionsXYZUncert::cartesian;
    // Both other systems share R and Theta, so one flag settles the first two boxes; the third
    // needs the exact system.
    const bool radial = system != ReportOptionsXYZUncert::cartesian;
    SetDlgItemText(IDC_RO_XYZ_COMPONENT_1, BKWLang.Get(radial ? "R" : "X"));
    SetDlgItemText(IDC_RO_XYZ_COMPONENT_2, BKWLang.Get(radial ? "Theta" : "Y"));
    SetDlgItemText(IDC_RO_XYZ_COMPONENT_3, BKWLang.Get(system == ReportOptionsXYZUncert::polar ? "Phi" : "Z"));
}
