#pragma once
// "User Summary Report Options": the left and the right summary file of a report.
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DUserSummaryReportOpts : public CDialog
{
public:
    static constexpr UINT IDD = IDD_USER_SUMMARY_REPORT_OPTS;

    explicit DUserSummaryReportOpts(CWnd* parent = nullptr);

    CString m_strLeft;
    CString m_strRight;

protected:
    void DoDataExchange(CDataExchange* dx) override;
};
