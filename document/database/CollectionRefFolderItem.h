#pragma once
// The entry of one collection in a collection folder.
#include "document/database/CollectionRef.h"
#include "document/database/FolderItemObject.h"

class CollectionRefFolderItem : public FolderItemObject
{
    DECLARE_SERIAL(CollectionRefFolderItem)
public:
    CollectionRefFolderItem() = default;
    explicit CollectionRefFolderItem(const CollectionRef& collection) : m_collection(collection) {}
    ~CollectionRefFolderItem() override = default;

    // The item's version byte, its own version byte 0, then the reference.
    void Serialize(CArchive& ar) override;
    // Converts the reference with the merge's collection table.
    void ApplyMerge(MergeHelper& tables) override;

    const CollectionRef& GetCollectionRef() const { return m_collection; }
    CollectionRef& GetCollectionRef() { return m_collection; }

private:
    CollectionRef m_collection;
};
