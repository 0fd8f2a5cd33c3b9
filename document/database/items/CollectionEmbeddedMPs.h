#pragma once
// A collection's embedded measurement plans.
#include "document/database/items/CollectionEmbeddedFiles.h"

class CollectionEmbeddedMPs : public CollectionEmbeddedFiles
{
    DECLARE_SERIAL(CollectionEmbeddedMPs)
public:
    // The embedded-file list's record, then a second version byte 0.
    void Serialize(CArchive& ar) override;
    EmbeddedFile* CreateItem() const override;
    // Marks every plan of the list that loads as a subroutine body; true when one was marked.
    bool MarkSubroutines();
    // Marks the item when it is a plan that loads as a subroutine body; true when it did.
    static bool MarkIfSubroutine(EmbeddedFile& item);
};
