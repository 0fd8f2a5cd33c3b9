#pragma once
// A collection's pictures.
#include "document/database/CollectionItemList.h"
#include "document/database/PictureIndex.h"
#include "objects/PictureItem.h"

class PictureRef;

class CollectionPictures : public CollectionItemList<CollectionPictures, PictureItem, PictureIndex>
{
    DECLARE_SERIAL(CollectionPictures)
    friend CollectionItemList;
public:
    CString MakeUniqueName(const CString& name) const { return MakeUniqueNameIncrementing(name); }

    // A picture was removed: every picture takes its position as its index again; the reference is not examined.
    void OnPictureRemoved(const PictureRef&) { RelinkItems(); }

protected:
    void Attach(PictureItem& item, const PictureIndex& index)
    {
        item.SetOwnerList(this);
        item.SetIndex(index);
    }
    CString GetItemName(const PictureItem& item) const { return item.GetName(); }
};
