/*
 * Moves a chart from its owning collection to another, refusing one without an owner or already in
 * the target.
 */
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionCharts.h"

bool CollectionArray::MoveChart(Wiggle& chart, const CollectionRef& target)
{
    CollectionCharts* source = chart.GetOwner();
    Collection* destination = GetCollection(target);
    if (!source || &destination->GetCharts() == source)
        return false;
    // Removal comes first, while the chart still carries its index in the source.
    source->RemoveChart(chart.GetIndex());
    destination->GetCharts().Add(&chart);
    chart.RemoveFromTree();
    return true;
}
