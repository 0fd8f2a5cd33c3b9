#pragma once
// A collection's embedded documents.
#include "document/database/CollectionItemList.h"
#include "document/database/VXDocIndex.h"
#include "document/files/VXDoc.h"

class CollectionVXDocs : public CollectionItemList<CollectionVXDocs, VXDoc, VXDocIndex>
{
    DECLARE_SERIAL(CollectionVXDocs)
    friend CollectionItemList;
public:
    CString MakeUniqueName(const CString& name) const { return MakeUniqueNameAppendingStar(name); }
    // Deletes the item and renumbers the rest; sends no broadcast.
    void DeleteAt(const VXDocIndex& index);
    // Finds the document item of the name, or adds a new one of that name; always true.
    bool FindOrCreate(const CString& name, VXDocIndex& found)
    {
        if (FindByName(name, found))
            return true;
        auto* document = new VXDoc;
        document->SetName(name);
        found = Add(document);
        return true;
    }

protected:
    void Attach(VXDoc& item, const VXDocIndex& index)
    {
        item.SetOwnerList(this);
        item.SetIndex(index);
    }
    CString GetItemName(const VXDoc& item) const { return item.GetName(); }
};
