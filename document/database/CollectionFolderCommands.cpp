// The job tree's commands on a collection folder: new folders, new collections, rename, delete,
// and show, hide or highlight everything below the folder.
#include "document/database/CollectionFolder.h"

#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWinApp.h"

namespace
{
// The characters no folder name holds.
constexpr const char* kFolderNameForbidden = "\\/:*?\"<>|";
} // namespace

int CollectionFolder::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup jobTreePopup("Folder");
    if (!screenPos || !jobTreePopup.Get())
        return 0;
    return jobTreePopup.Track(*screenPos, tree);
}

CString CollectionFolder::ProposeNewFolderName() const
{
    // The counter runs one above the position because it is unsigned: a test for i >= 0 would
    // never fail.
    for (unsigned long i = GetSize(); i > 0; --i)
        if (const auto* folder = dynamic_cast<const CollectionFolder*>(GetAt(i - 1)))
            return folder->GetName();
    if (!GetParentFolder())
        return BKWLang.Get("Folder");
    // With the English texts, a folder "Parts" without sub-folders offers "Parts SubFolder", and
    // that folder in turn offers "Parts SubFolder_A".
    if (m_strName.Find(BKWLang.Get("SubFolder")) == -1)
        return m_strName + BKWLang.Get(" SubFolder");
    return m_strName + BKWLang.Get("_A");
}

CString CollectionFolder::MakeUniqueSubFolderName(const CString& name) const
{
    CString unique = name;
    // Stripping comes before the comparison, so "A/B" is tested as "AB", the form that will be
    // stored.
    StringHelper::RemoveCharacters(unique, kFolderNameForbidden);
    auto taken = [this](const CString& candidate) {
        for (unsigned long i = 0; i < GetSize(); ++i) {
            const auto* folder = dynamic_cast<const CollectionFolder*>(GetAt(i));
            if (folder && StringHelper::NameCompare(folder->GetName(), candidate))
                return true;
        }
        return false;
    };
    // Every advanced name is tested again, as it may be taken too. Only direct sub-folders count,
    // so the same name may exist elsewhere in the tree.
    while (taken(unique))
        StringHelper::IncrementAlpha(unique);
    return unique;
}

namespace
{
// Asks for a new folder's name and files the folder in the target; false when nothing was made.
bool AddFolderTo(CollectionFolder& target, const char* question)
{
    // The proposal is offered already unique, as every entered name is made.
    CString name = target.MakeUniqueSubFolderName(target.ProposeNewFolderName());
    if (!AskUser(BKWLang.Get(question), name))
        return false;
    if (StringHelper::IsBlank(name)) {
        AfxMessageBox(BKWLang.Get("Blank names not allowed."), MB_OK);
        return false;
    }
    // The operator may have edited the proposal, so the name is made unique once more.
    target.AddItem(new CollectionFolder(target.MakeUniqueSubFolderName(name)));
    // The expanded state is recorded before the tree is updated and applied after it, when the new
    // folder can have its node.
    target.SetExpanded(true);
    if (CTDoc* doc = target.GetDocument())
        doc->UpdateTree();
    target.ApplyExpandedState();
    return true;
}
} // namespace

void CollectionFolder::AddNew()
{
    CollectionFolder* parent = GetParentFolder();
    // The new folder becomes a sibling of this one; the root has no parent and takes it in itself.
    AddFolderTo(parent ? *parent : *this, "New Folder Name");
}

void CollectionFolder::AssociatePoints(int)
{
    AddFolderTo(*this, "New Sub-Folder Name");
}

bool CollectionFolder::AddNewCollection()
{
    CTDoc* doc = GetDocument();
    if (!doc || !doc->NewCollection())
        return false;
    CollectionArray& database = doc->GetDatabase();
    // The new collection is taken to be the last one in the database, so nothing may be added or
    // removed between NewCollection and this line.
    AddCollectionRef(database.GetAt(database.GetUpperBound())->GetRef());
    return true;
}

void CollectionFolder::ClearAssociations()
{
    if (!AddNewCollection())
        return;
    SetExpanded(true);
    // GetDocument needs no null test here, because AddNewCollection returns true only when there
    // is a document.
    GetDocument()->UpdateTree();
    ApplyExpandedState();
}

void CollectionFolder::Rename()
{
    CString name = m_strName;
    if (!AskUser(BKWLang.Get("Folder name"), name))
        return;
    // A name that counts as unchanged skips the uniqueness step, which would otherwise find this
    // folder itself among the parent's sub-folders and advance its name.
    if (!StringHelper::NameCompare(name, m_strName)) {
        if (StringHelper::IsBlank(name)) {
            AfxMessageBox(BKWLang.Get("Blank names not allowed."), MB_OK);
            return;
        }
        CollectionFolder* parent = GetParentFolder();
        if (parent) {
            name = parent->MakeUniqueSubFolderName(name);
        } else {
            // The root has no siblings to clash with, so only the forbidden characters are taken
            // out.
            StringHelper::RemoveCharacters(name, kFolderNameForbidden);
        }
        m_strName = name;
        OnRenamed();
        return;
    }
    UpdateTreeLabel();
}

// Works from the front, and each round either shortens the list or returns, so the loop ends. What
// was removed before a refusal stays removed.
bool CollectionFolder::EmptyFolder()
{
    CTDoc* doc = GetDocument();
    while (GetSize() > 0) {
        FolderItemObject* first = GetAt(0UL);
        if (auto* folder = dynamic_cast<CollectionFolder*>(first)) {
            if (!folder->EmptyFolder())
                return false;
            // The document is told while the folder still exists; after DeleteAt the pointer would
            // be dangling.
            if (doc)
                doc->OnItemDeleting(folder);
            DeleteAt(0UL);
            continue;
        }
        auto* entry = dynamic_cast<CollectionRefFolderItem*>(first);
        // The reference is copied, because RemoveCollection can delete the entry through the
        // removal notice while the value is still in use.
        const CollectionRef collection = entry ? entry->GetCollectionRef() : CollectionRef();
        if (entry && doc && doc->GetDatabase().IsValidCollection(collection)) {
            // The job's removal notice deletes the entry from the folders.
            const unsigned long before = GetSize();
            if (!doc->GetDatabase().RemoveCollection(collection))
                return false;
            // With 3 items before and 2 after, the notice has already taken the entry out, and
            // another deletion would hit the next item. Only an unchanged size means that the
            // entry is still at the front.
            if (GetSize() == before)
                DeleteAt(0UL);
            continue;
        }
        DeleteAt(0UL); // an entry of a collection the job no longer has
    }
    return true;
}

bool CollectionFolder::RemoveFolder(const CString& name)
{
    CollectionFolder* doomed = nullptr;
    for (unsigned long i = 0; i < GetSize() && !doomed; ++i) {
        auto* folder = dynamic_cast<CollectionFolder*>(GetAt(i));
        if (folder && StringHelper::NameCompare(folder->GetName(), name))
            doomed = folder;
    }
    if (!doomed || !doomed->EmptyFolder())
        return false;
    // The position is looked up again by pointer, since emptying the folder sends removal notices
    // that can delete entries from this list and shift it.
    for (unsigned long i = 0; i < GetSize(); ++i)
        if (GetAt(i) == doomed) {
            if (CTDoc* doc = GetDocument())
                doc->OnItemDeleting(doomed);
            DeleteAt(i);
            return true;
        }
    return false;
}

void CollectionFolder::Delete()
{
    CollectionFolder* parent = GetParentFolder();
    if (!parent || !CheckRight(SecurityRight::DeleteCollections))
        return; // the root folder is never deleted; deleting a folder deletes collections
    if (AfxMessageBox(BKWLang.Get("This will remove ALL Sub-Folders and the Collections contained therein.\n"
                                  "Are you sure that you want to delete this folder?"),
                      MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    CTDoc* doc = GetDocument();
    // Document and name are copied into locals because this object may be destroyed during
    // RemoveFolder. The name is enough to identify the folder, as new and renamed folders get a
    // name unique among their siblings.
    const CString name = m_strName;
    // This folder is deleted on success: nothing of it is used afterwards.
    if (!parent->RemoveFolder(name))
        AfxMessageBox(BKWLang.Get("Failed to remove entire folder.\nOne possible reason may be that the folder "
                                  "contains the only available Collection."),
                      MB_OK | MB_ICONERROR);
    // Also done after a failure, since some collections may already have left the job.
    if (doc)
        doc->UpdateTree();
}

void CollectionFolder::WalkShown(int code, BYTE flag)
{
    CTDoc* doc = GetDocument();
    FolderReferenceItemCallbackData data;
    data.code = code;
    data.flag = flag;
    // Without a document the handler finds no collection and nothing changes. The repaint follows
    // once for the whole walk, not for each collection.
    WalkReferenceItems(data, doc);
    if (doc)
        doc->RepaintTreeAndUpdateView();
}

void CollectionFolder::ShowAll()
{
    WalkShown(FolderReferenceItemCallbackData::ShowHide, 1);
}

void CollectionFolder::HideAll()
{
    WalkShown(FolderReferenceItemCallbackData::ShowHide, 0);
}

void CollectionFolder::ToggleHighlight()
{
    // The command only switches highlighting on.
    WalkShown(FolderReferenceItemCallbackData::Highlight, 1);
}
