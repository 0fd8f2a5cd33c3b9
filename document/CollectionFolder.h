#pragma once
// A named folder of the job's collection tree; it owns its items (sub-folders and collection
// entries, in display order). The document's root folder is the top level of the job tree; after
// loading and synchronising, every collection has exactly one entry somewhere below it.
#include "document/CollectionRefFolderItem.h"
#include "olmarek/BKWObArray.h"

class Collection;
class CTDoc;

class CollectionFolder : public FolderItemObject, public BKWObArray<FolderItemObject>
{
    DECLARE_SERIAL(CollectionFolder)
public:
    CollectionFolder() = default;
    explicit CollectionFolder(const CString& name) : m_strName(name) {}
    CollectionFolder(const CollectionFolder&) = delete;
    CollectionFolder& operator=(const CollectionFolder&) = delete;
    ~CollectionFolder() override = default;

    // The item's version byte, the folder's version byte 0, name, expanded flag, then the items
    // with their class identity.
    void Serialize(CArchive& ar) override;

    // The folder's document, else the current document.
    CTDoc* GetDocument() const;
    void SetDocument(CTDoc* document) { m_pDocument = document; }
    const CString& GetName() const { return m_strName; }
    void SetName(const CString& name) { m_strName = name; }

    // Appends an entry for the collection, with this folder as its parent.
    bool AddCollectionRef(const CollectionRef& collection);
    // Takes ownership; the item gets this folder as parent.
    bool AddItem(FolderItemObject* item);
    // Depth first: this folder's entries in order, then each sub-folder in order.
    bool FindCollectionEntry(const CollectionRef& collection, CollectionRefFolderItem*& entry);
    // Depth first: this folder itself, then each sub-folder in order (names as the job compares them).
    bool FindFolderByName(const CString& name, CollectionFolder*& folder);
    // Deletes the first entry of the collection, searched as FindCollectionEntry does.
    bool RemoveCollectionRef(const CollectionRef& collection);
    // Called on the root: moves the collection's entry to the end of the first folder of that name
    // (depth first, the root itself first); false when either is missing or the entry lies there already.
    bool MoveCollectionToFolder(const CollectionRef& collection, const CString& folderName);
    // Swaps the collection's entry with its previous (0) or next (1) neighbour in its folder.
    bool MoveCollectionInList(const CollectionRef& collection, int direction);
    // "Move Up" (0) and "Move Down" (1) of the folder within its parent's list.
    void ChangeOrder(int code) override;
    // Names this folder "ROOT" and appends an empty sub-folder "Default Folder".
    void InitRoot();
    // Sets every item's parent, recursively (after loading).
    bool RestoreParents();
    // Deletes entries of missing collections and second entries of a collection, then appends to
    // this folder an entry for every collection of the document that has none, in collection
    // order. True when nothing had to be appended.
    bool Synchronize();
    bool Synchronize(unsigned long collectionCount);

    // Job tree: the root folder has no node of its own, its items are the top-level nodes.
    int InsertIntoTree(HTREEITEM parent) override;
    // Inserts or refreshes the nodes of the collections and sub-folders at the top level.
    bool RefreshTree(bool refreshReports);
    void SetExpanded(bool expanded) override;
    void UpdateTreeLabel() override;

    // The folder's tree commands (popup "Folder"): New Folder beside this folder (in the root when
    // this is the root), New Sub-Folder in it, New Collection filed in it, Rename, Delete with every
    // collection below it, and Show All, Hide All and Highlight of every collection below it.
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    void AddNew() override;
    void AssociatePoints(int choice) override;
    void ClearAssociations() override;
    void Rename() override;
    void Delete() override;
    void ShowAll() override;
    void HideAll() override;
    void ToggleHighlight() override;
    // The name offered for a new sub-folder of this folder, already unique in it.
    CString ProposeNewFolderName() const;
    // The name without \ / : * ? " < > |, advanced alphabetically while a sub-folder of this folder has it.
    CString MakeUniqueSubFolderName(const CString& name) const;
    // Removes the first folder of that name (depth first, this folder itself first) with every
    // collection and sub-folder in it, then the folder itself; false when the job refused to remove
    // a collection (what was removed before stays removed) or when no such folder is below the root.
    bool RemoveFolder(const CString& name);

    // Deletes the removed collection's entry, then moves the later entries' indices down by one.
    void OnCollectionRemoved(const CollectionRef& removed) override;
    // Converts every entry of the tree with the merge's collection table.
    void ApplyMerge(MergeHelper& tables) override;
    // Job merge: takes over the other folder's items in order (a sub-folder gets a name unique
    // among this folder's sub-folders); the other folder is left empty.
    bool AbsorbFolder(CollectionFolder& other);

private:
    // Visits the entries of the tree in walk order; a visitor answering false has the entry deleted.
    // The folder holding the collection's first entry (search order of FindCollectionEntry) and
    // the entry's position in it.
    bool FindEntryPlace(const CollectionRef& collection, CollectionFolder*& owner, unsigned long& index);
    // Visits the entries of the tree in walk order; a visitor answering false has the entry deleted.
    template <class Visit> void WalkEntries(Visit&& visit);
    // Every existing collection with an entry below this folder, in walk order.
    void ForEachCollectionBelow(void (*act)(Collection&));
    // Asks for a name and files a new sub-folder of that name in the target folder.
    void AddSubFolderAfterAsking(CollectionFolder& target, const char* question);
    // Removes every collection and sub-folder of this folder; false when a removal was refused.
    bool EmptyFolder();

    CString m_strName;
    CTDoc* m_pDocument = nullptr; // not owned; null means the current document
};
