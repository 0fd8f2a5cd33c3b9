#pragma once
// "Enter User Note": a summary and details, and where the note goes (the job log, the fit/query
// report); the destinations are remembered for the program's run.
#include "olmarek/ui/MultiLineEdit.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CDialog.h"
#include "res/resource.h"

class DAddLogEntry : public CDialog
{
public:
    static constexpr UINT IDD = IDD_ADD_LOG_ENTRY;

    explicit DAddLogEntry(CWnd* parent = nullptr);

    CString m_strSummary;
    CStringArray m_details;

    static int s_bToLogFile;
    static int s_bToFitReport;
    static int s_bToReportPage;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Refuses an empty summary and a note that goes nowhere; the dialog stays open.
    void OnOK() override;

private:
    MultiLineEdit m_detailsEdit;
};
