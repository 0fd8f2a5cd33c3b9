#pragma once
// A collection's charts.
#include "document/database/ChartIndex.h"
#include "document/database/CollectionItemList.h"
#include "reports/Wiggle.h"

class WiggleOpt;

class CollectionCharts : public CollectionItemList<CollectionCharts, Wiggle, ChartIndex>
{
    DECLARE_SERIAL(CollectionCharts)
    friend CollectionItemList;
public:
    CString MakeUniqueName(const CString& name) const { return MakeUniqueNameAppendingStar(name); }
    // Closes the chart's window, deletes the chart and renumbers the rest; sends no broadcast.
    void DeleteAt(const ChartIndex& index);
    // Appends a chart with a default option set of the type (0 individual X / moving range,
    // 1 bullseye, 2 run); false for another type. The name stays empty.
    bool CreateChart(int type, ChartIndex& index);
    // Appends a chart with a clone of the options, which stay the caller's; false without options.
    bool CreateChartWithOptions(WiggleOpt* options, ChartIndex& index);
    // "Chart Type": false on Cancel, type unchanged.
    static bool ChooseChartType(int& type);
    // "Select Chart" over this list: false on Cancel, index unchanged.
    bool PickChart(ChartIndex& index) const;

protected:
    void Attach(Wiggle& item, const ChartIndex& index)
    {
        item.SetOwner(this);
        item.SetIndex(index);
    }
    CString GetItemName(const Wiggle& item) const { return item.GetName(); }
};
