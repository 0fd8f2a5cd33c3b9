#pragma once
// "Hole Check Report Options": the eight switches of a hole check's summary table.
#include "platform/ui/CDialog.h"
#include "reports/ReportOptionsHoleCheck.h"
#include "res/resource.h"

class DReportOptionsHoleCheck : public CDialog
{
public:
    static constexpr UINT IDD = IDD_REPORT_OPTIONS_HOLE_CHECK;

    explicit DReportOptionsHoleCheck(CWnd* parent = nullptr) : CDialog(IDD, parent) {}

    // The eight switches in the order of ReportOptionsHoleCheck's; the caller fills them before the
    // dialog runs and takes them after OK.
    int m_show[ReportOptionsHoleCheck::SwitchCount] = {};

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
};
