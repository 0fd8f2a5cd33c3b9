#pragma once
// An entry of a collection folder: a sub-folder or a collection's entry. Its parent folder is not
// stored; it is set again after loading.
#include "document/database/DatabaseItem.h"

class CollectionFolder;
class MergeHelper;

class FolderItemObject : public DatabaseItem
{
    DECLARE_SERIAL(FolderItemObject)
public:
    FolderItemObject() = default;
    ~FolderItemObject() override = default;

    // Its version byte only.
    void Serialize(CArchive& ar) override;

    // A collection was removed from the object database.
    virtual void OnCollectionRemoved(const CollectionRef& removed);
    // A job merge renumbers the incoming job's collections.
    virtual void ApplyMerge(MergeHelper& tables);
    virtual void SetParentFolder(CollectionFolder* parent) { m_pParentFolder = parent; }
    virtual CollectionFolder* GetParentFolder() const { return m_pParentFolder; }

private:
    CollectionFolder* m_pParentFolder = nullptr; // not owned; null for the root
};
