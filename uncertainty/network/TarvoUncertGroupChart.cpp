/*
 * Builds and opens one control chart for a single component of a group's residuals. Title,
 * subtitle and notes come from the group, and each residual becomes an item holding one value.
 * Without a document or an active collection the chart gets a null owner but is still added to the
 * group's charts and shown.
 */
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionCharts.h"
#include "reports/charts/WiggleData.h"
#include "uncertainty/network/TarvoUncertGroup.h"

void TarvoUncertGroup::MakeControlChart(int component)
{
    WiggleOptIndivXMovingR options;
    options.title.Format("%s", GetTitle().GetString());
    options.subtitle.Format("%s (%s)", componentNames.GetAt(component).GetString(),
                            componentUnits.GetAt(component).GetString());
    options.notes.Add("");
    options.notes.Append(labels);

    auto* chart = new Wiggle;
    chart->SetOptions(options);
    const CTDoc* doc = GetCurrentDoc();
    Collection* active = doc ? doc->GetDatabase().GetActiveCollection() : nullptr;
    chart->SetOwner(active ? &active->GetCharts() : nullptr);
    charts.Add(chart);

    for (unsigned long i = 0; i < residuals.GetSize(); ++i) {
        const VectorNamedColGrpTgt& residual = *residuals.GetAt(i);
        auto* item = new WiggleDataItem;
        item->label = residual.m_target;
        item->values.Create(1);
        // Component 0 plots x, 1 plots y, and any other value plots z.
        item->values[0] = component == 0 ? residual.x : component == 1 ? residual.y : residual.z;
        chart->GetData().Add(item);
    }
    chart->OpenChartWindow();
}
