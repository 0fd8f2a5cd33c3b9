#pragma once
// "Report Options" of a point group: components, offsets, uncertainty, measurements, notes, sorting
// and the coordinate system, whose choice renames the three component boxes.
#include "reports/DReportOptionsDialog.h"
#include "reports/ReportOptionsXYZUncert.h"

class DReportOptionsXYZUncert : public DReportOptionsDialog<ReportOptionsXYZUncert>
{
public:
    static constexpr UINT IDD = IDD_REPORT_OPTIONS_XYZ_UNCERT;

    explicit DReportOptionsXYZUncert(const ReportOptionsXYZUncert& options, CWnd* parent = nullptr);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    // X/Y/Z, R/Theta/Z or R/Theta/Phi for the chosen system.
    void NameComponents();

    int m_nSystemChoice = 0; // radio index: the coordinate system less one
};
