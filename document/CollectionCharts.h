#pragma once
// A collection's charts.
#include "document/ChartIndex.h"
#include "document/CollectionItemList.h"
#include "reports/Wiggle.h"

class CollectionCharts : public CollectionItemList<Wiggle, ChartIndex>
{
    DECLARE_SERIAL(CollectionCharts)
public:
    CString MakeUniqueName(const CString& name) const { return MakeUniqueNameAppendingStar(name); }
    // Deletes the item and renumbers the rest; sends no broadcast.
    void DeleteAt(const ChartIndex& index);

protected:
    void Attach(Wiggle& item, const ChartIndex& index) override
    {
        item.SetOwner(this);
        item.SetIndex(index);
    }
    CString GetItemName(const Wiggle& item) const override { return item.GetName(); }
};
