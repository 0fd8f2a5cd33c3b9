#pragma once
// The plainest report sheet: each element's tables one after another, its notes when the report
// options ask for them, and the pictures the report holds, one blank row between elements. No
// header or summary blocks; the columns are not widened for pictures. The quick report pages fill
// their grids with it, without a progress window.
#include "reports/grid/GenericReportGridHandler.h"

class SimpleTableReportGridHandler : public GenericReportGridHandler
{
    DECLARE_DYNAMIC(SimpleTableReportGridHandler)
public:
    explicit SimpleTableReportGridHandler(VXReport* report);

    void FillGrid(CGridControl* grid) override;
};
