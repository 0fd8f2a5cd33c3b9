#pragma once
// The program-wide report settings, kept in the settings section "Reports": logo, byline, the row
// limit of report tables, what quick reports carry and where they go, the user summary files.
#include "platform/core/CObject.h"
#include "platform/core/CString.h"

#include <memory>

class UserSummaryReportOptions;

class ReportOptions : public CObject
{
    DECLARE_SERIAL(ReportOptions)
public:
    ReportOptions();
    ~ReportOptions() override;
    ReportOptions(const ReportOptions&) = delete;
    ReportOptions& operator=(const ReportOptions&) = delete;

    void Serialize(CArchive& ar) override;
    void ReadFromRegistry();
    void WriteToRegistry() const;

    // The application's instance; null when the running program keeps none.
    static ReportOptions* Get();

    CString GetLogoFilename() const { return m_logoFilename; }
    const CString& GetCompanyByline() const { return m_companyByline; }
    int GetMaxTableRows() const { return m_maxTableRows; }

    CString m_logoFilename;
    CString m_companyByline;
    int m_maxTableRows = 1000;
    int m_includeViewImage = 1;
    int m_includeObjectNotes = 0;
    std::unique_ptr<UserSummaryReportOptions> m_userSummary;
    // The output kind of quick reports: 1 report document, 2 document item, 6 embedded workbook.
    int m_outputMethod = 1;
};
