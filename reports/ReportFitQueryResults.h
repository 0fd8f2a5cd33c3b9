#pragma once
// A report instruction that brings the job's fit and query results into a report, one table each.
#include "platform/core/CObject.h"

class GReportTable;
template <class T> class BKWObArray;

class ReportFitQueryResults : public CObject
{
    DECLARE_SERIAL(ReportFitQueryResults)
public:
    ReportFitQueryResults() = default;
    ReportFitQueryResults(const ReportFitQueryResults&) = default;

    // One 32-bit zero, no version byte.
    void Serialize(CArchive& ar) override;
    // Appends a table for every fit and query result of the current job; always true.
    bool GetTables(BKWObArray<GReportTable>& out) const;
};
