#pragma once
// The entry of one collection in a collection folder.
#include "document/database/CollectionRef.h"
#include "document/database/FolderItemObject.h"

#include <memory>

class CollectionRefFolderItem : public FolderItemObject
{
    DECLARE_SERIAL(CollectionRefFolderItem)
public:
    // An empty reference, or a copy of the given one; the entry owns it.
    CollectionRefFolderItem() : m_pCollection(std::make_unique<CollectionRef>()) {}
    explicit CollectionRefFolderItem(const CollectionRef& collection)
        : m_pCollection(std::make_unique<CollectionRef>(collection))
    {
    }
    ~CollectionRefFolderItem() override = default;

    // The item's version byte, its own version byte 0, then the reference.
    void Serialize(CArchive& ar) override;
    // Converts the reference with the merge's collection table.
    void ApplyMerge(MergeHelper& tables) override;

    const CollectionRef& GetCollectionRef() const { return *m_pCollection; }
    CollectionRef& GetCollectionRef() { return *m_pCollection; }

private:
    std::unique_ptr<CollectionRef> m_pCollection;
};
