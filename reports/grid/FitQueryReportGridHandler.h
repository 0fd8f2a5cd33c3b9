#pragma once
// Fills a report grid with the job's fit and query results, one framed block per item under its blue
// title row, and deletes items through the grid's context menu.
#include "fitting/FitReportItem.h"
#include "olmarek/BKWObArray.h"
#include "reports/grid/BasicReportGridHandler.h"

class FitQueryReportGridHandler : public BasicReportGridHandler
{
    DECLARE_DYNAMIC(FitQueryReportGridHandler)
public:
    explicit FitQueryReportGridHandler(BKWObArray<FitReportItem>* items);

    void FillGrid(CGridControl* grid) override;
    // A right click on an item's rows: its delete commands, each confirmed; the grid is filled again after
    // a deletion.
    bool OnContextMenu(ROWCOL row, ROWCOL col, CPoint& point, CGridControl* grid) override;

private:
    BKWObArray<FitReportItem>* m_items;
    CGridControl* m_grid = nullptr;
};
