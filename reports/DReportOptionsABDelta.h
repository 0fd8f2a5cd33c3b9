#pragma once
// "Report Options" of a point comparison (vector groups): which columns, the layout, sorting, the
// tolerance fields and the summary table. Edits its own copy of the options.
#include "platform/ui/CDialog.h"
#include "reports/ReportOptionsABDelta.h"
#include "res/resource.h"

class DReportOptionsABDelta : public CDialog
{
public:
    static constexpr UINT IDD = IDD_REPORT_OPTIONS_AB_DELTA;

    explicit DReportOptionsABDelta(const ReportOptionsABDelta& options, CWnd* parent = nullptr);
    // The edited copy; after OK it holds the dialog's values.
    const ReportOptionsABDelta& GetOptions() const { return m_options; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    ReportOptionsABDelta m_options;
};
