/*
 * Keeps the job's collections in a tree of nested folders whose entries refer to collections by
 * index, and keeps those entries in step with the collection database. Lookups run depth first and
 * report the owning folder with a position, which the remove and reorder operations then use. Bulk
 * changes share one walk that hands a notice to the collection entries, and a handler that acts on
 * the notice's code. Parent pointers are not written to the archive here, so a loaded tree needs
 * RestoreParents before folders can be moved or entries refiled.
 */
#include "document/database/CollectionFolder.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionRefFolderItem.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/archive/CArchive.h"

#include <vector>

IMPLEMENT_SERIAL(CollectionFolder, FolderItemObject, 0)

void CollectionFolder::Serialize(CArchive& ar)
{
    FolderItemObject::Serialize(ar);
    if (ar.IsStoring()) {
        // The BYTE cast fixes the width at one byte, matching the BYTE read below; a plain 0 would
        // be written as an int and shift everything after it.
        ar << BYTE(0) << m_strName;
    } else {
        BYTE version;
        ar >> version >> m_strName;
    }
    // These two calls serve both directions, so their order is part of the file format.
    SerializeExpanded(ar);
    SerializeObArray(ar);
}

CTDoc* CollectionFolder::GetDocument() const
{
    // Folders made by InitRoot or by the new-folder commands get no document of their own and rely
    // on the fallback; CopyFrom passes its document on.
    return m_pDocument ? m_pDocument : GetCurrentDoc();
}

bool CollectionFolder::AddCollectionRef(const CollectionRef& collection)
{
    return AddItem(new CollectionRefFolderItem(collection));
}

bool CollectionFolder::AddItem(FolderItemObject* item)
{
    // The parent pointer and the list must agree, since MoveCollectionToFolder and
    // GetIndexInParent look an item up through its parent. Adding an item with a bare Add would
    // break that.
    item->SetParentFolder(this);
    Add(item);
    return true;
}

void CollectionFolder::CopyFrom(const CollectionFolder& other)
{
    // The old items go first, so the other folder must not be this one or lie below it.
    DeleteAll();
    for (unsigned long i = 0; i < other.GetSize(); ++i) {
        const FolderItemObject* item = other.GetAt(i);
        if (const auto* folder = dynamic_cast<const CollectionFolder*>(item)) {
            auto* copy = new CollectionFolder(folder->GetName());
            // The document is set before the recursive call, because the nested CopyFrom hands its
            // own folder's document to the next level.
            copy->SetDocument(m_pDocument);
            AddItem(copy);
            copy->CopyFrom(*folder);
        } else if (const auto* entry = dynamic_cast<const CollectionRefFolderItem*>(item)) {
            AddItem(new CollectionRefFolderItem(entry->GetCollectionRef()));
        }
    }
}

bool CollectionFolder::AbsorbFolder(CollectionFolder& other)
{
    for (unsigned long i = 0; i < other.GetSize(); ++i) {
        FolderItemObject* item = other.GetAt(i);
        // The name is checked against the list as it has grown so far, so it also avoids
        // sub-folders taken over in earlier rounds.
        if (auto* folder = dynamic_cast<CollectionFolder*>(item))
            folder->SetName(MakeUniqueSubFolderName(folder->GetName()));
        AddItem(item);
    }
    // RemoveAll only lets go of the pointers, which this folder owns by now; deleting the items
    // here would leave dangling pointers in this list.
    other.RemoveAll();
    return true;
}

// Two passes make a direct entry win over a nested one: with a sub-folder holding the collection
// at 0 and a direct entry at 1, the result is this folder and index 1. The index counts all items,
// folders included. Both outputs stay untouched when nothing is found.
bool CollectionFolder::FindEntryPlace(const CollectionRef& collection, CollectionFolder*& owner, unsigned long& index)
{
    for (unsigned long i = 0; i < GetSize(); ++i) {
        auto* entry = DYNAMIC_DOWNCAST(CollectionRefFolderItem, GetAt(i));
        if (entry && entry->GetCollectionRef() == collection) {
            owner = this;
            index = i;
            return true;
        }
    }
    for (unsigned long i = 0; i < GetSize(); ++i) {
        auto* folder = DYNAMIC_DOWNCAST(CollectionFolder, GetAt(i));
        if (folder && folder->FindEntryPlace(collection, owner, index))
            return true;
    }
    return false;
}

bool CollectionFolder::FindCollectionEntry(const CollectionRef& collection, CollectionRefFolderItem*& entry)
{
    CollectionFolder* owner;
    unsigned long index;
    if (!FindEntryPlace(collection, owner, index))
        return false;
    // FindEntryPlace reports only positions whose item passed the downcast, so a static cast is
    // enough.
    entry = static_cast<CollectionRefFolderItem*>(owner->GetAt(index));
    return true;
}

bool CollectionFolder::FindFolderByName(const CString& name, CollectionFolder*& folder)
{
    if (StringHelper::NameCompare(m_strName, name)) {
        folder = this;
        return true;
    }
    for (unsigned long i = 0; i < GetSize(); ++i) {
        auto* child = DYNAMIC_DOWNCAST(CollectionFolder, GetAt(i));
        if (child && child->FindFolderByName(name, folder))
            return true;
    }
    return false;
}

bool CollectionFolder::RemoveCollectionRef(const CollectionRef& collection)
{
    CollectionFolder* owner;
    unsigned long index;
    if (!FindEntryPlace(collection, owner, index))
        return false;
    // DeleteAt destroys the entry, so pointers to it obtained earlier are invalid afterwards.
    owner->DeleteAt(index);
    return true;
}

namespace
{
// Swaps the item at the index with its neighbour in the list: 0 the previous one, 1 the next one.
bool SwapFolderNeighbours(CollectionFolder& list, unsigned long index, int direction)
{
    if (list.GetSize() < 2 || (direction != 0 && direction != 1))
        return false;
    // The index is unsigned, so index - 1 at 0 would wrap to a huge position. At the other end,
    // index 2 in a list of 3 has no next item, as 2 + 1 >= 3, and is refused below.
    if (direction == 0 && index == 0)
        return false;
    if (direction == 1 && index + 1 >= list.GetSize())
        return false;
    list.Swap(index, direction == 0 ? index - 1 : index + 1);
    return true;
}
} // namespace

bool CollectionFolder::MoveCollectionToFolder(const CollectionRef& collection, const CString& folderName)
{
    CollectionFolder* target = nullptr;
    CollectionRefFolderItem* entry = nullptr;
    if (!FindFolderByName(folderName, target) || !FindCollectionEntry(collection, entry))
        return false;
    CollectionFolder* parent = entry->GetParentFolder();
    // An entry that already lies in the target keeps its place; it is not sent to the end of the
    // list.
    if (!parent || parent == target)
        return false;
    unsigned long index = 0;
    while (index < parent->GetSize() && parent->GetAt(index) != entry)
        ++index;
    if (index == parent->GetSize())
        return false;
    // RemoveAt hands the entry back without destroying it, since it is filed again below. All
    // refusals come before this line, so a failed move never leaves the entry outside the tree.
    parent->RemoveAt(index);
    CTDoc* doc = GetDocument();
    if (doc && doc->GetDatabase().IsValidCollection(collection))
        doc->GetDatabase().GetCollection(collection)->RemoveAllFromTree();
    entry->SetParentFolder(target);
    target->Add(entry);
    return true;
}

bool CollectionFolder::MoveCollectionInList(const CollectionRef& collection, int direction)
{
    CollectionFolder* owner = nullptr;
    unsigned long index = 0;
    return FindEntryPlace(collection, owner, index) && SwapFolderNeighbours(*owner, index, direction);
}

bool CollectionFolder::GetIndexInParent(const FolderItemObject* item, int& index) const
{
    // The item's own parent is searched, not this folder, so ChangeOrder can pass itself. The root
    // has no parent, and its order request ends here.
    const CollectionFolder* parent = item ? item->GetParentFolder() : nullptr;
    if (!parent)
        return false;
    for (unsigned long i = 0; i < parent->GetSize(); ++i)
        if (parent->GetAt(i) == item) {
            index = int(i);
            return true;
        }
    return false;
}

void CollectionFolder::ChangeOrder(int code)
{
    int index = 0;
    if (GetIndexInParent(this, index))
        SwapFolderNeighbours(*GetParentFolder(), static_cast<unsigned long>(index), code);
}

void CollectionFolder::InitRoot()
{
    m_strName = BKWLang.Get("ROOT");
    AddItem(new CollectionFolder(BKWLang.Get("Default Folder")));
}

// Has to run after loading, before anything asks an item for its parent. Null items are skipped.
bool CollectionFolder::RestoreParents()
{
    for (unsigned long i = 0; i < GetSize(); ++i) {
        FolderItemObject* item = GetAt(i);
        if (!item)
            continue;
        item->SetParentFolder(this);
        if (auto* folder = DYNAMIC_DOWNCAST(CollectionFolder, item))
            folder->RestoreParents();
    }
    return true;
}

void CollectionFolder::WalkReferenceItems(FolderReferenceItemCallbackData& data, CTDoc* document)
{
    // The header has no increment, because a deletion moves the next item into the current
    // position. With A, B, C and B refused at 1, the list becomes A, C and the walk looks at 1
    // again to meet C.
    for (unsigned long i = 0; i < GetSize();) {
        FolderItemObject* item = GetAt(i);
        if (auto* entry = DYNAMIC_DOWNCAST(CollectionRefFolderItem, item)) {
            if (!HandleReferenceItem(*entry, data, document) && data.code == FolderReferenceItemCallbackData::Synchronize) {
                DeleteAt(i);
                continue;
            }
        } else if (auto* folder = DYNAMIC_DOWNCAST(CollectionFolder, item)) {
            folder->WalkReferenceItems(data, document);
        }
        ++i;
    }
}

bool CollectionFolder::HandleReferenceItem(CollectionRefFolderItem& entry, FolderReferenceItemCallbackData& data,
                                           CTDoc* document)
{
    // A modifiable reference into the entry, so the removal case below changes the index stored in
    // the tree itself.
    CollectionRef& reference = entry.GetCollectionRef();
    // Gives null without a document or for an index the database does not hold; show and highlight
    // then pass over the entry.
    auto existing = [&]() -> Collection* {
        if (!document || !document->GetDatabase().IsValidCollection(reference))
            return nullptr;
        return document->GetDatabase().GetCollection(reference);
    };
    switch (data.code) {
    case FolderReferenceItemCallbackData::ShowHide:
        if (Collection* collection = existing())
            collection->SetAllVisible(data.flag != 0);
        return true;
    case FolderReferenceItemCallbackData::Highlight:
        if (Collection* collection = existing())
            collection->SetAllHighlighted(data.flag != 0);
        return true;
    case FolderReferenceItemCallbackData::Merge:
        if (data.tables)
            entry.ApplyMerge(*data.tables);
        return true;
    case FolderReferenceItemCallbackData::Removal:
        reference.AdjustForRemovedCollection(CollectionRef(CollectionIndex(data.removedIndex)));
        return true;
    case FolderReferenceItemCallbackData::Synchronize: {
        if (!data.marks)
            return true;
        std::vector<bool>& missing = *data.marks;
        const int index = reference.GetCollectionIndex().GetIndex();
        // The range is tested before the mark is read. With 3 collections and entries 0, 2, 2, 5,
        // the first two clear their marks, the second 2 finds its mark cleared and 5 lies outside,
        // so both are refused. Collection 1 stays marked and gets a new entry in Synchronize.
        if (index < 0 || static_cast<std::size_t>(index) >= missing.size() || !missing[std::size_t(index)])
            return false; // a missing collection, or a second entry of one
        missing[std::size_t(index)] = false;
        return true;
    }
    default:
        return true;
    }
}

bool CollectionFolder::Synchronize()
{
    CTDoc* document = GetDocument();
    return Synchronize(document ? document->GetDatabase().GetSize() : 0);
}

// Call it on the root: a sub-folder sees only its own entries and would append collections filed
// elsewhere. A count of 0 lets no entry pass, so the walk deletes them all and leaves the folders.
bool CollectionFolder::Synchronize(unsigned long collectionCount)
{
    std::vector<bool> missing(collectionCount, true);
    FolderReferenceItemCallbackData data;
    data.code = FolderReferenceItemCallbackData::Synchronize;
    data.marks = &missing;
    WalkReferenceItems(data, GetDocument());
    bool complete = true;
    for (unsigned long index = 0; index < collectionCount; ++index) {
        if (missing[index]) {
            AddCollectionRef(CollectionRef(CollectionIndex(int(index))));
            complete = false;
        }
    }
    return complete;
}

void CollectionFolder::OnCollectionRemoved(const CollectionRef& removed)
{
    // The entry goes before the indices shift. Removing 2 from entries 1, 2, 3 deletes 2 and then
    // turns 3 into 2; shifting first could leave two entries with index 2 and the search might
    // delete the wrong one.
    RemoveCollectionRef(removed);
    FolderReferenceItemCallbackData data;
    data.code = FolderReferenceItemCallbackData::Removal;
    data.removedIndex = removed.GetCollectionIndex().GetIndex();
    WalkReferenceItems(data, GetDocument());
}

void CollectionFolder::ApplyMerge(MergeHelper& tables)
{
    FolderReferenceItemCallbackData data;
    data.code = FolderReferenceItemCallbackData::Merge;
    data.tables = &tables;
    WalkReferenceItems(data, GetDocument());
}
