// The job tree's commands on a collection folder: new folders and collections, rename, delete with
// everything in it, and showing, hiding and highlighting the collections below it.
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionFolder.h"
#include "document/ProgramRights.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWinApp.h"

namespace
{
// Stripped from a name rather than refused: "A/B" becomes "AB".
constexpr const char* kForbiddenCharacters = "\\/:*?\"<>|";
} // namespace

int CollectionFolder::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup("Folder");
    if (!screenPos || !popup.Get())
        return 0;
    return popup.Track(*screenPos, tree);
}

// Strips first and compares afterwards, so the name that is tested is the one that will be stored.
CString CollectionFolder::MakeUniqueSubFolderName(const CString& name) const
{
    CString unique = name;
    StringHelper::RemoveCharacters(unique, kForbiddenCharacters);
    // NameCompare answers true for equal names. Only sub-folders count here; a collection entry in
    // this folder does not block a name.
    auto taken = [this](const CString& candidate) {
        for (unsigned long i = 0; i < GetSize(); ++i) {
            const auto* folder = DYNAMIC_DOWNCAST(CollectionFolder, GetAt(i));
            if (folder && StringHelper::NameCompare(folder->GetName(), candidate))
                return true;
        }
        return false;
    };
    // The advanced name may be taken as well, so it is tested again until a free one turns up.
    while (taken(unique))
        StringHelper::IncrementAlpha(unique);
    return unique;
}

// With sub-folders present, the last one's name is the starting point. That sub-folder normally
// holds the name already, so MakeUniqueSubFolderName advances it and the series continues.
CString CollectionFolder::ProposeNewFolderName() const
{
    CString proposal;
    const CollectionFolder* last = nullptr;
    for (unsigned long i = 0; i < GetSize(); ++i)
        if (const auto* folder = DYNAMIC_DOWNCAST(CollectionFolder, GetAt(i)))
            last = folder;
    if (last) {
        proposal = last->GetName();
    } else if (GetParentFolder()) {
        proposal = m_strName;
        // In untranslated text, a folder "Part" without sub-folders offers "Part SubFolder". That
        // folder in turn already contains the marker and offers "Part SubFolder_A", so the word is
        // not repeated at each level.
        const CString marker = BKWLang.Get("SubFolder");
        proposal += proposal.Find(marker) < 0 ? BKWLang.Get(" SubFolder") : BKWLang.Get("_A");
    } else {
        // Reached only by a folder without parent and without sub-folders.
        proposal = BKWLang.Get("Folder");
    }
    return MakeUniqueSubFolderName(proposal);
}

void CollectionFolder::AddSubFolderAfterAsking(CollectionFolder& target, const char* question)
{
    CString name = target.ProposeNewFolderName();
    if (!AskUser(BKWLang.Get(question), name))
        return;
    StringHelper::RemoveCharacters(name, kForbiddenCharacters);
    if (StringHelper::IsBlank(name)) {
        BKWLang.ShowMessage("Blank names not allowed.");
        return;
    }
    auto* folder = new CollectionFolder(target.MakeUniqueSubFolderName(name));
    target.AddItem(folder);
    // The expanded flag is set before the tree is updated, and ApplyExpandedState follows the
    // update so that it works on a tree that includes the new folder.
    target.SetExpanded(true);
    if (CTDoc* document = GetDocument())
        document->UpdateTree();
    target.ApplyExpandedState();
}

void CollectionFolder::AddNew()
{
    CollectionFolder* parent = GetParentFolder();
    AddSubFolderAfterAsking(parent ? *parent : *this, "New Folder Name");
}

// For a folder this inherited command slot means New Sub-Folder; the argument is ignored.
void CollectionFolder::AssociatePoints(int)
{
    AddSubFolderAfterAsking(*this, "New Sub-Folder Name");
}

// For a folder this inherited command slot means New Collection. If NewCollection reports failure,
// the folder stays as it was.
void CollectionFolder::ClearAssociations()
{
    CTDoc* document = GetDocument();
    if (!document || !document->NewCollection())
        return;
    CollectionArray& database = document->GetDatabase();
    // Relies on NewCollection placing the new collection last in the database.
    AddCollectionRef(database.GetAt(database.GetUpperBound())->GetRef());
    SetExpanded(true);
    document->UpdateTree();
    ApplyExpandedState();
}

void CollectionFolder::Rename()
{
    CString name = m_strName;
    if (!AskUser(BKWLang.Get("Folder name"), name))
        return;
    // An unchanged name skips the uniqueness step; otherwise the folder would find its own name
    // taken in the parent and be renamed.
    if (!StringHelper::NameCompare(name, m_strName)) {
        StringHelper::RemoveCharacters(name, kForbiddenCharacters);
        if (StringHelper::IsBlank(name)) {
            BKWLang.ShowMessage("Blank names not allowed.");
            return;
        }
        CollectionFolder* parent = GetParentFolder();
        m_strName = parent ? parent->MakeUniqueSubFolderName(name) : name;
    }
    UpdateTreeLabel();
}

bool CollectionFolder::EmptyFolder()
{
    CTDoc* document = GetDocument();
    // Works on index 0 each time because the list shrinks as items go. Each pass either removes an
    // item or returns false, so the loop ends.
    while (GetSize() != 0) {
        FolderItemObject* first = GetAt(0);
        if (auto* folder = DYNAMIC_DOWNCAST(CollectionFolder, first)) {
            // A sub-folder is emptied before it is deleted, so that the collections in it are
            // removed from the database and not just their entries.
            if (!folder->EmptyFolder())
                return false;
            DeleteAt(0);
            continue;
        }
        auto* entry = DYNAMIC_DOWNCAST(CollectionRefFolderItem, first);
        const CollectionRef collection = entry ? entry->GetCollectionRef() : CollectionRef();
        if (entry && document && document->GetDatabase().IsValidCollection(collection)) {
            // The count tells whether the entry is already gone. With entries A and B, removing
            // A's collection leaves only B at index 0; an unconditional DeleteAt(0) would then
            // delete B's entry too.
            const unsigned long before = GetSize();
            if (!document->GetDatabase().RemoveCollection(collection))
                return false;
            // The removal notice deletes the entry; one that outlived it goes here.
            if (GetSize() == before)
                DeleteAt(0);
        } else {
            DeleteAt(0); // an entry of a collection that no longer exists
        }
    }
    return true;
}

bool CollectionFolder::RemoveFolder(const CString& name)
{
    CollectionFolder* folder = nullptr;
    // A folder without parent is the root, which cannot be removed.
    if (!FindFolderByName(name, folder) || !folder->GetParentFolder())
        return false;
    if (!folder->EmptyFolder())
        return false;
    CollectionFolder* parent = folder->GetParentFolder();
    for (unsigned long i = 0; i < parent->GetSize(); ++i)
        if (parent->GetAt(i) == folder) {
            // The tree node goes first, because DeleteAt destroys the folder it belongs to.
            folder->RemoveFromTree();
            parent->DeleteAt(i);
            return true;
        }
    return false;
}

// RemoveFolder searches from this folder and tests it first, so passing the own name finds this
// very folder even if another one shares the name. The tree is updated after a failure too, since
// part of the content may be gone.
void CollectionFolder::Delete()
{
    if (!GetParentFolder() || !CheckRight(SecurityRight::DeleteCollections))
        return;
    if (AfxMessageBox(BKWLang.Get("This will remove ALL Sub-Folders and the Collections contained therein.\n"
                                  "Are you sure that you want to delete this folder?"),
                      MB_ICONWARNING | MB_YESNO) != IDYES)
        return;
    // Fetched beforehand, because GetDocument cannot be called on this folder once it is deleted.
    CTDoc* document = GetDocument();
    // Removal deletes this folder: nothing of it is used afterwards.
    if (!RemoveFolder(m_strName))
        AfxMessageBox(BKWLang.Get("Failed to remove entire folder.\n"
                                  "One possible reason may be that the folder contains the only available Collection."),
                      MB_ICONERROR | MB_OK);
    if (document)
        document->UpdateTree();
}

namespace
{
// ForEachCollectionBelow takes a plain function pointer, hence these small free functions.
void ShowCollection(Collection& collection)
{
    collection.SetAllVisible(true);
}
void HideCollection(Collection& collection)
{
    collection.SetAllVisible(false);
}
void HighlightCollection(Collection& collection)
{
    collection.SetAllHighlighted(true);
}
} // namespace

void CollectionFolder::ShowAll()
{
    // The repaint follows once after the whole walk, not per collection.
    ForEachCollectionBelow(ShowCollection);
    if (CTDoc* document = GetDocument())
        document->RepaintTreeAndUpdateView();
}

void CollectionFolder::HideAll()
{
    ForEachCollectionBelow(HideCollection);
    if (CTDoc* document = GetDocument())
        document->RepaintTreeAndUpdateView();
}

// Switches the highlight on for each collection below; a second call does not switch it off.
void CollectionFolder::ToggleHighlight()
{
    ForEachCollectionBelow(HighlightCollection);
    if (CTDoc* document = GetDocument())
        document->RepaintTreeAndUpdateView();
}
