// The collection folders in the job tree: the root folder's entries are the top-level nodes; a
// sub-folder is a node holding its entries.
#include "document/database/CollectionFolder.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "platform/ui/CTreeCtrl.h"
#include "relationships/RelationshipWrapper.h"

namespace {
constexpr int OpenFolderImage = 32;
constexpr int ClosedFolderImage = 5;

// The collection of an entry, when it still exists in the folder's job.
Collection* CollectionOf(const CollectionFolder& folder, FolderItemObject* entry)
{
    auto* collectionEntry = dynamic_cast<CollectionRefFolderItem*>(entry);
    CTDoc* document = folder.GetDocument();
    if (!collectionEntry || !document)
        return nullptr;
    const CollectionArray& database = document->GetDatabase();
    const CollectionRef& reference = collectionEntry->GetCollectionRef();
    return database.IsValidCollection(reference) ? database.GetCollection(reference) : nullptr;
}
} // namespace

int CollectionFolder::InsertIntoTree(HTREEITEM parent)
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (!tree)
        return 0;
    if (!m_treeItem) {
        if (!GetParentFolder() && parent == TVI_ROOT) {
            m_treeItem = TVI_ROOT;
        } else {
            const int image = m_expanded ? OpenFolderImage : ClosedFolderImage;
            m_treeItem = InsertTreeItem(parent, TVI_LAST, m_strName, image, this, false);
        }
    }
    for (unsigned long i = 0; i < GetSize(); ++i) {
        FolderItemObject* entry = GetAt(i);
        if (Collection* collection = CollectionOf(*this, entry)) {
            collection->InsertIntoTree(m_treeItem);
        } else if (auto* folder = dynamic_cast<CollectionFolder*>(entry)) {
            folder->InsertIntoTree(m_treeItem);
            folder->ApplyExpandedState();
        }
    }
    return int(GetSize());
}

bool CollectionFolder::RefreshTree(bool refreshReports)
{
    for (unsigned long i = 0; i < GetSize(); ++i) {
        FolderItemObject* entry = GetAt(i);
        if (Collection* collection = CollectionOf(*this, entry)) {
            collection->InsertIntoTree(TVI_ROOT);
            if (refreshReports)
                collection->GetRelationships().RefreshReportWindows();
        } else if (auto* folder = dynamic_cast<CollectionFolder*>(entry)) {
            folder->InsertIntoTree(TVI_ROOT);
            folder->ApplyExpandedState();
        }
    }
    return true;
}

void CollectionFolder::SetExpanded(bool expanded)
{
    m_expanded = expanded;
    CTreeCtrl* tree = GetTreeCtrl();
    if (tree && m_treeItem && m_treeItem != TVI_ROOT) {
        const int image = expanded ? OpenFolderImage : ClosedFolderImage;
        tree->SetItemImage(m_treeItem, image, image);
    }
}

void CollectionFolder::UpdateTreeLabel()
{
    CTreeCtrl* tree = GetTreeCtrl();
    if (tree && m_treeItem && m_treeItem != TVI_ROOT)
        tree->SetItemText(m_treeItem, m_strName);
}

bool CollectionFolder::FindItemPlace(const DatabaseItem* item, CollectionFolder*& owner, unsigned long& index)
{
    if (const auto* collection = dynamic_cast<const Collection*>(item))
        return FindEntryPlace(collection->GetRef(), owner, index);
    // A folder by its own place: sub-folders of different folders may share a name.
    const auto* folder = dynamic_cast<const CollectionFolder*>(item);
    int place = 0;
    if (!folder || !GetIndexInParent(folder, place))
        return false;
    owner = folder->GetParentFolder();
    index = static_cast<unsigned long>(place);
    return true;
}

bool CollectionFolder::GetListPosition(const DatabaseItem* item, int& index)
{
    CollectionFolder* owner = nullptr;
    unsigned long place = 0;
    if (!FindItemPlace(item, owner, place))
        return false;
    index = int(place);
    return true;
}

bool CollectionFolder::GetParentNode(const DatabaseItem* item, HTREEITEM& node)
{
    CollectionFolder* owner = nullptr;
    unsigned long place = 0;
    if (!FindItemPlace(item, owner, place))
        return false;
    node = owner->GetParentFolder() ? owner->GetTreeItem() : TVI_ROOT;
    return node != nullptr;
}
