#pragma once
// A named folder of the job's collection tree; it owns its items (sub-folders and collection
// entries, in display order). The document's root folder is the top level of the job tree; after
// loading and synchronising, every collection has exactly one entry somewhere below it.
#include "document/database/CollectionRefFolderItem.h"
#include "olmarek/BKWObArray.h"

#include <vector>

class Collection;
class CTDoc;

// The notice a walk over the folder tree hands to every collection entry: what the walk is for and
// what its handler needs.
struct FolderReferenceItemCallbackData
{
    enum Code : int {
        ShowHide = 100,    // Show All (flag 1), Hide All (flag 0)
        Highlight = 101,   // Highlight (flag 1)
        Merge = 102,       // the merge's conversion of the entry's reference
        Removal = 103,     // the entry's reference adjusted for the removed collection
        Synchronize = 104, // marks of the collections met; an entry not marked off is deleted
    };
    int code = 0;
    BYTE flag = 0;
    MergeHelper* tables = nullptr;
    int removedIndex = -1;
    std::vector<bool>* marks = nullptr; // per collection index: still missing
};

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
    // The document's new-collection dialog; on OK the new last collection of the job is filed here.
    // False when cancelled.
    bool AddNewCollection();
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
    // ---- Tree commands of the folder's popup (CollectionFolderCommands.cpp) ----
    // The popup "Folder" of the tree menu, unchanged.
    int ShowContextMenu(POINT* screenPos, CWnd* tree) override;
    // "New Folder": a new folder in this folder's parent (in this folder when it is the root).
    void AddNew() override;
    // "New Sub-Folder": a new folder in this folder.
    void AssociatePoints(int choice) override;
    // "New Collection": a new collection of the job, filed in this folder.
    void ClearAssociations() override;
    // Asks for the name; an entered name is made unique among the parent's sub-folders.
    void Rename() override;
    // After the operator agrees, the folder's collections leave the job and the folder with its
    // sub-folders goes. The root folder stays.
    void Delete() override;
    // Every collection of the folder and its sub-folders shown, hidden, or highlighted.
    void ShowAll() override;
    void HideAll() override;
    void ToggleHighlight() override;
    // The name offered for a new folder inside this one: the last sub-folder's name; else this
    // folder's name followed by " SubFolder" (or "_A" when it holds "SubFolder"); the root without
    // sub-folders offers "Folder".
    CString ProposeNewFolderName() const;
    // The name without the characters no folder name holds, advanced until no sub-folder of this
    // folder has it.
    CString MakeUniqueSubFolderName(const CString& name) const;
    // Removes the sub-folder of that name: every collection below it leaves the job, then the folder
    // is deleted. False, with what was removed so far gone, when there is no such sub-folder or the
    // job refused to remove a collection (the job keeps its last collection).
    bool RemoveFolder(const CString& name);

    // The item's position in its parent folder's list; false for the root.
    bool GetIndexInParent(const FolderItemObject* item, int& index) const;
    // Called on the root, for a Collection or a folder of this tree: its entry's position, or the
    // folder's, in the list of the folder holding it. False for anything else and for the root.
    bool GetListPosition(const DatabaseItem* item, int& index);
    // Called on the root: the tree node of the folder holding the collection's entry or the folder;
    // the tree's root marker when that is the root. False when there is no such node.
    bool GetParentNode(const DatabaseItem* item, HTREEITEM& node);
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

    // Deletes the removed collection's entry, then moves the later entries' indices down by one.
    void OnCollectionRemoved(const CollectionRef& removed) override;
    // Converts every entry of the tree with the merge's collection table.
    void ApplyMerge(MergeHelper& tables) override;
    // Replaces this folder's items by a copy of the other folder's structure: a sub-folder of the same
    // name for each sub-folder (recursively) and an entry of the same collection for each entry;
    // expanded states are not copied.
    void CopyFrom(const CollectionFolder& other);
    // Job merge: takes over the other folder's items in order (a sub-folder gets a name unique
    // among this folder's sub-folders); the other folder is left empty.
    bool AbsorbFolder(CollectionFolder& other);

private:
    // Takes out every item, removing the collections from the job; false when one was refused.
    bool EmptyFolder();
    // Hands every collection entry below this folder, in list order with each sub-folder walked at
    // its place, to the handler of the notice's code; only a synchronisation deletes an entry its
    // handler refused, and goes on at the same position. The collections are the document's.
    void WalkReferenceItems(FolderReferenceItemCallbackData& data, CTDoc* document);
    static bool HandleReferenceItem(CollectionRefFolderItem& entry, FolderReferenceItemCallbackData& data,
                                    CTDoc* document);
    // Show All, Hide All and Highlight: the walk from this folder, then the job's repaint.
    void WalkShown(int code, BYTE flag);
    // The folder holding the collection or folder item and the item's position in it.
    bool FindItemPlace(const DatabaseItem* item, CollectionFolder*& owner, unsigned long& index);
    // The folder holding the collection's first entry (search order of FindCollectionEntry) and
    // the entry's position in it.
    bool FindEntryPlace(const CollectionRef& collection, CollectionFolder*& owner, unsigned long& index);

    CString m_strName;
    CTDoc* m_pDocument = nullptr; // not owned; null means the current document
};
