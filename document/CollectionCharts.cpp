/*
 * Closes a chart's window before deleting the chart from its collection.
 */
#include "document/CollectionCharts.h"

IMPLEMENT_SERIAL(CollectionCharts, CObject, 0)

void CollectionCharts::DeleteAt(const ChartIndex& index)
{
    GetAt(index)->CloseWindow();
    DeleteAndRelink(index);
}
