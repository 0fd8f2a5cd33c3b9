#pragma once
// "Reporting": the page of the user-options sheet with the program's report settings. The
// user-options command fills its values before the sheet opens and takes them back after OK; the
// page itself never touches the report options.
#include "platform/ui/CPropertyPage.h"
#include "res/resource.h"

class DReportOptions : public CPropertyPage
{
public:
    static constexpr UINT IDD = IDD_REPORT_OPTIONS;

    DReportOptions();

    CString m_strLogoFilename;
    CString m_strCompanyByline;
    int m_nMaxTableRows = 1000;
    CString m_strLeftSummaryFile;
    CString m_strRightSummaryFile;
    int m_bIncludeViewImage = 0;
    int m_bIncludeObjectNotes = 0;
    // The quick report's output kind: 1 report, 2 document, 6 workbook.
    int m_nOutputMethod = 1;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;

private:
    void OnSelectLogo();
    void OnEditSummaryFiles();
    void OnClearSummaryFiles();
    void OnOutputType();
};
