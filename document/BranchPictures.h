#pragma once
// The "Pictures" folder of a collection: its pictures.
#include "document/BranchItemList.h"

class CollectionPictures;
class PictureItem;

class BranchPictures : public BranchItemList<PictureItem>
{
public:
    BranchPictures(Collection* collection, CollectionPictures* pictures);

protected:
    CString GetDeleteQuestion(int count) const override;
    // Each picture in turn through the object database, so that references to it are mended.
    void DeleteItems() override;
    int GetPopupIndex() const override { return 38; }
    bool PopupNeedsDocument() const override { return true; }
};
