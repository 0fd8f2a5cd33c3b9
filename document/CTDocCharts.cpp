// CTDoc: the charts folder's new control chart.
#include "document/CTDoc.h"

#include "document/Collection.h"
#include "document/CollectionCharts.h"
#include "reports/charts/WiggleData.h"
#include "reports/charts/WiggleOpt.h"

void CTDoc::NewChart(Collection& collection)
{
    int type = 0;
    if (!CollectionCharts::ChooseChartType(type))
        return;
    CollectionCharts& charts = collection.GetCharts();
    CString name;
    // With three charts present the proposal is "Chart 4". A count can repeat a name already in
    // use, so the result still goes through MakeUniqueName.
    name.Format("Chart %d", int(charts.GetSize()) + 1);
    name = charts.MakeUniqueName(name);
    ChartIndex index;
    if (!charts.CreateChart(type, index))
        return;
    Wiggle& chart = *charts.GetAt(index);
    chart.SetName(name);
    // The values per item come from the chart's own options, so the chart must be created first.
    chart.GetData().MakeRandom(22, chart.GetOptions().GetValuesPerItem());
    chart.OpenChartWindow();
    UpdateTree();
}
