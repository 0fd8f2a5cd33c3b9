#pragma once
// "User Summary Report Options": the left and the right summary file of a report, shown only and
// changed through "Browse" and "Clear".
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DUserSummaryReportOpts : public CDialog
{
public:
    static constexpr UINT IDD = IDD_USER_SUMMARY_REPORT_OPTS;

    explicit DUserSummaryReportOpts(CWnd* parent = nullptr);

    // The open-file dialog for a summary text file; true, with the full path in path, when one
    // was chosen; otherwise path stays.
    virtual bool BrowseForFile(CString& path);

    CString m_strLeft;
    CString m_strRight;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void Browse(CString& path);
    void Clear(CString& path);
};
