#pragma once
// A collection's crib sheets.
#include "document/database/CollectionItemList.h"
#include "document/database/CribSheetIndex.h"
#include "instruments/CribSheet.h"

class CollectionCribSheets : public CollectionItemList<CribSheet, CribSheetIndex>
{
    DECLARE_SERIAL(CollectionCribSheets)
public:
    CString MakeUniqueName(const CString& name) const { return MakeUniqueNameAppendingStar(name); }
    // Deletes the item and renumbers the rest; sends no broadcast.
    void DeleteAt(const CribSheetIndex& index);

protected:
    void Attach(CribSheet& item, const CribSheetIndex& index) override
    {
        item.SetOwnerList(this);
        item.SetIndex(index);
    }
    CString GetItemName(const CribSheet& item) const override { return item.GetName(); }
};
