#include "document/database/items/CollectionCharts.h"

#include "document/reports/DPickChart.h"
#include "olmarek/ui/DlgFontCode.h"
#include "reports/charts/DChartTyle.h"
#include "reports/charts/WiggleOpt.h"

#include <memory>

IMPLEMENT_SERIAL(CollectionCharts, CObject, 0)

void CollectionCharts::DeleteAt(const ChartIndex& index)
{
    GetAt(index)->CloseWindow();
    DeleteAndRelink(index);
}

bool CollectionCharts::CreateChart(int type, ChartIndex& index)
{
    std::unique_ptr<WiggleOpt> options;
    switch (type) {
    case 0: options = std::make_unique<WiggleOptIndivXMovingR>(); break;
    case 1: options = std::make_unique<WiggleOptBullseye>(); break;
    case 2: options = std::make_unique<WiggleOptRun>(); break;
    default: return false;
    }
    return CreateChartWithOptions(options.get(), index);
}

bool CollectionCharts::CreateChartWithOptions(WiggleOpt* options, ChartIndex& index)
{
    if (!options)
        return false;
    auto* chart = new Wiggle;
    chart->SetOptions(*options);
    index = Add(chart);
    return true;
}

bool CollectionCharts::ChooseChartType(int& type)
{
    DChartTyle dialog(type);
    DlgFontCode::PreModalWithFont(&dialog, DChartTyle::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    type = dialog.GetType();
    return true;
}

bool CollectionCharts::PickChart(ChartIndex& index) const
{
    DPickChart dialog(*this);
    DlgFontCode::PreModalWithFont(&dialog, DPickChart::IDD);
    if (dialog.DoModal() != IDOK)
        return false;
    index = dialog.m_chosen;
    return true;
}
