#pragma once
// "Report Options for an Axis" of lines, planes, circles and cylinders.
#include "reports/DReportOptionsDialog.h"
#include "reports/ReportOptionsAxis.h"

class DReportOptionsAxis : public DReportOptionsDialog<ReportOptionsAxis>
{
public:
    static constexpr UINT IDD = IDD_REPORT_OPTIONS_AXIS;

    explicit DReportOptionsAxis(const ReportOptionsAxis& options, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
