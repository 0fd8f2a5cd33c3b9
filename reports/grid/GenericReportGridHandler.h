#pragma once
// Lays a report out on one printable grid sheet: header sections, user summaries, view images and
// the report tables of its items and fit and query results, each centred under a blue title row,
// framed, out-of-tolerance cells red and long tables cut after the report options' row limit.
#include "olmarek/BKWObArray.h"
#include "reports/GReportTable.h"
#include "reports/grid/BasicReportGridHandler.h"

#include <map>
#include <memory>

class BKWProgress;
class ReportItem;
class ReportView;
class UserSummaryReportOptions;
class VXReport;

class GenericReportGridHandler : public BasicReportGridHandler
{
    DECLARE_DYNAMIC(GenericReportGridHandler)
public:
    // Copies the report and collects its tables.
    explicit GenericReportGridHandler(const VXReport& report);
    ~GenericReportGridHandler() override;
    GenericReportGridHandler(const GenericReportGridHandler&) = delete;
    GenericReportGridHandler& operator=(const GenericReportGridHandler&) = delete;

    void FillGrid(CGridControl* grid) override;

    // The sections; row comes back as the last row used where it is an in/out argument.
    void AddReportImage(CGridControl* grid, ROWCOL& row, BKWProgress* progress, ReportView& view);
    void AddTable(CGridControl* grid, ROWCOL& row, const GReportTable& table, BKWProgress* progress);
    void AddNotes(CGridControl* grid, ROWCOL& row, const ReportItem& element, const CStringArray& lines);
    // A check's verdict in words across the sheet, kept on the page of what follows it.
    void AddVerdict(CGridControl* grid, const CString& verdict);
    void AddUserSummary(CGridControl* grid, ROWCOL row, const UserSummaryReportOptions& summary);

    // True when any tables were held.
    bool ClearTables();
    void CollectTables();

    CString GetReportName() const;
    CString GetOutputCollectionName() const;

protected:
    // The tables prepared for an element of the report (an empty list for other elements).
    const BKWObArray<GReportTable>& TablesOf(const CObject* element);

private:
    // The centred first column of a block of the width on the sheet.
    ROWCOL CentredStart(CGridControl* grid, ROWCOL width) const;
    long ProgressTotal() const { return long(columnCount) * long(totalRows) + 1; }

    int totalRows = 0;

protected:
    int columnCount = 0;

private:
    int imageMaxWidth = 700;
    int imageMaxHeight = 600;
    int tableStartColumn = -1;

protected:
    std::unique_ptr<VXReport> report;

private:
    std::map<const CObject*, std::unique_ptr<BKWObArray<GReportTable>>> tablesByElement;
};
