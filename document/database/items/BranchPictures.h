#pragma once
// The "Pictures" folder of a collection: its pictures.
#include "document/database/items/BranchItemList.h"

class CollectionPictures;
class PictureItem;

class BranchPictures : public BranchItemList<BranchPictures, PictureItem>
{
    friend BranchItemList;

public:
    BranchPictures(Collection* collection, CollectionPictures* pictures);

    // "Import File": a new picture from an image file the operator chooses, named after the file.
    // A file that cannot be read as a picture is ignored.
    void AddNew() override;
    // "Capture Current View": a new picture "Photo" holding the 3-D view. A failed capture leaves
    // the empty picture in the list.
    void AddWatchWindow() override;

protected:
    BKWObArray<PictureItem>& Items() const;
    CString GetDeleteQuestion(int count) const;
    // Each picture in turn through the object database, so that references to it are mended.
    void DeleteItems();
    static constexpr int kPopup = 38;
    static constexpr bool kPopupNeedsDocument = true;

    // The list the folder shows.
    CollectionPictures* m_pictures;
};
