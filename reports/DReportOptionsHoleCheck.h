#pragma once
// "Hole Check Report Options": the eight switches of a hole check's summary table.
#include "platform/ui/CDialog.h"
#include "reports/ReportOptionsHoleCheck.h"
#include "res/resource.h"

class DReportOptionsHoleCheck : public CDialog
{
public:
    static constexpr UINT IDD = IDD_REPORT_OPTIONS_HOLE_CHECK;

    explicit DReportOptionsHoleCheck(const ReportOptionsHoleCheck& options, CWnd* parent = nullptr);
    // The edited copy; after OK it holds the dialog's values.
    const ReportOptionsHoleCheck& GetOptions() const { return m_options; }

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    ReportOptionsHoleCheck m_options;
};
