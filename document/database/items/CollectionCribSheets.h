#pragma once
// A collection's crib sheets.
#include "document/database/CollectionItemList.h"
#include "document/database/CribSheetIndex.h"
#include "instruments/CribSheet.h"

class CollectionCribSheets : public CollectionItemList<CollectionCribSheets, CribSheet, CribSheetIndex>
{
    DECLARE_SERIAL(CollectionCribSheets)
    friend CollectionItemList;
public:
    CString MakeUniqueName(const CString& name) const { return MakeUniqueNameAppendingStar(name); }
    // Deletes the item and renumbers the rest; sends no broadcast.
    void DeleteAt(const CribSheetIndex& index);

protected:
    void Attach(CribSheet& item, const CribSheetIndex& index)
    {
        item.SetOwnerList(this);
        item.SetIndex(index);
    }
    CString GetItemName(const CribSheet& item) const { return item.GetName(); }
};
