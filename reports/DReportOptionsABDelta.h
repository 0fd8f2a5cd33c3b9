#pragma once
// "Report Options" of a point comparison (vector groups): which columns, the layout, sorting, the
// tolerance fields and the summary table, with buttons that make them the default or apply them
// to every item. Edits its own copy of the options.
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
    // "Make Default": the dialog's values become the defaults of new items. "Apply to All": they go
    // into every item of the job that has these options, and the operator is told so.
    void OnMakeDefault();
    void OnApplyToAll();

private:
    ReportOptionsABDelta m_options;
};
