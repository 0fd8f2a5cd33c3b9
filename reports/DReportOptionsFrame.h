#pragma once
// "Frame Report Options": the fixed angles and, per axis, the unit vector and the projected angles;
// "None" and "All" clear or set the six axis switches at once.
#include "reports/DReportOptionsDialog.h"
#include "reports/ReportOptionsFrame.h"

class DReportOptionsFrame : public DReportOptionsDialog<ReportOptionsFrame>
{
public:
    static constexpr UINT IDD = IDD_REPORT_OPTIONS_FRAME;

    explicit DReportOptionsFrame(const ReportOptionsFrame& options, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* dx) override;

private:
    void SetAllAxisSwitches(BOOL on);
};
