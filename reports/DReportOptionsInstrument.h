#pragma once
// "Instrument Report Options": whether an instrument's report carries its measurement details.
#include "reports/DReportOptionsDialog.h"
#include "reports/ReportOptionsInstrument.h"

class DReportOptionsInstrument : public DReportOptionsDialog<ReportOptionsInstrument>
{
public:
    static constexpr UINT IDD = IDD_REPORT_OPTIONS_INSTRUMENT;

    explicit DReportOptionsInstrument(const ReportOptionsInstrument& options, CWnd* parent = nullptr);

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
