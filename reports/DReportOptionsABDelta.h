#pragma once
// "Report Options" of a point comparison (vector groups, group-to-group relationships): which
// columns, the layout, sorting, the tolerance fields and the summary table.
#include "reports/DReportOptionsDialog.h"
#include "reports/ReportOptionsABDelta.h"

class DReportOptionsABDelta : public DReportOptionsDialog<ReportOptionsABDelta>
{
public:
    static constexpr UINT IDD = IDD_REPORT_OPTIONS_AB_DELTA;

    explicit DReportOptionsABDelta(const ReportOptionsABDelta& options, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
