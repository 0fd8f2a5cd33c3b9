// Collection: the job tree's commands on a collection.
#include "document/database/Collection.h"

#include "document/CTDoc.h"
#include "document/ProgramRights.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionFolder.h"
#include "document/selection/DSelectFolders.h"
#include "document/transform/TransformCollectionHelper.h"
#include "document/tree/JobTreePopup.h"
#include "objects/DCollectionProperties.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/core/Arrays.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CWinApp.h"
#include "res/resource.h"

namespace
{
constexpr int CollectionPopup = 12;
} // namespace

// Gives 0 when there is no screen position or no menu, otherwise whatever Track returns for the
// operator's choice.
int Collection::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    JobTreePopup popup(CollectionPopup);
    if (!screenPos || !popup.Get())
        return 0;
    return popup.Track(*screenPos, tree);
}

void Collection::AddNew()
{
    CTDoc* doc = m_owner ? m_owner->GetDocument() : nullptr;
    if (!doc)
        return;
    // The new collection is filed in the root folder, wherever this collection's own entry lies.
    doc->GetRootFolder().AddNewCollection();
    doc->UpdateTree();
}

void Collection::Move()
{
    CTDoc* doc = m_owner ? m_owner->GetDocument() : nullptr;
    if (!doc)
        return;
    CStringArray folders;
    DSelectFolders dialog(&doc->GetRootFolder(), &folders);
    dialog.SetSingleChoice(true);
    DlgFontCode::PreModalWithFont(&dialog, DSelectFolders::IDD);
    // OK with nothing selected counts as a cancel; the size test also guards the access to
    // folders[0] below.
    if (dialog.DoModal() != IDOK || folders.GetSize() == 0)
        return;
    // The target travels as a name, and the root resolves it to the first match, depth first. The
    // tree is updated even when the move was refused.
    doc->GetRootFolder().MoveCollectionToFolder(GetRef(), folders[0]);
    doc->UpdateTree();
}

// The code is the direction that SwapFolderNeighbours expects: 0 for up, 1 for down. Other values
// change nothing.
void Collection::ChangeOrder(int code)
{
    CTDoc* doc = m_owner ? m_owner->GetDocument() : nullptr;
    if (doc)
        doc->GetRootFolder().MoveCollectionInList(GetRef(), code);
}

void Collection::MoveToCollection()
{
    m_pTransformHelper->ShowDialog();
}

void Collection::ShowProperties()
{
    DCollectionProperties dialog(this);
    DlgFontCode::PreModalWithFont(&dialog, DCollectionProperties::IDD);
    dialog.DoModal();
}

void Collection::Delete()
{
    // The right is checked before the question, so an operator without it is never asked.
    if (!m_owner || !CheckRight(SecurityRight::DeleteCollections))
        return;
    if (AfxMessageBox(BKWLang.Get("Remove Collection?"), MB_YESNO) != IDYES)
        return;
    // Removal deletes this collection: nothing of it is used afterwards.
    CTDoc* doc = m_owner->GetDocument();
    // This is the last use of a member. On success the object is gone, which is why the document
    // was fetched into a local before.
    if (!m_owner->RemoveCollection(GetRef()))
        BKWLang.ShowMessage("Unable to remove collection.");
    if (doc)
        doc->UpdateTreeAndView();
}

void Collection::Rename()
{
    if (!m_owner)
        return;
    CString name = m_name;
    if (!AskUser(BKWLang.Get("Collection name"), name))
        return;
    // NameCompare is true for names that count as equal. The checks are skipped then, because the
    // search for a name in use would otherwise meet this very collection and refuse it.
    if (!StringHelper::NameCompare(name, m_name)) {
        if (StringHelper::IsBlank(name)) {
            BKWLang.ShowMessage("Blank names not allowed.");
            return;
        }
        CollectionRef other;
        if (m_owner->FindCollection(name, other)) {
            BKWLang.ShowMessage("Collection name already in use!");
            return;
        }
    }
    m_owner->RenameCollection(GetRef(), name);
    UpdateTreeLabel();
    if (CTDoc* doc = m_owner->GetDocument()) {
        doc->UpdateView();
        doc->RefreshMainFrameCaption(false);
    }
}

void Collection::Copy()
{
    if (!m_owner)
        return;
    CollectionArray* database = m_owner;
    // The copy is taken to be the last collection of the database, which is why the upper bound is
    // read after this call and not before.
    database->DuplicateCollection(GetRef());
    CTDoc* doc = database->GetDocument();
    if (!doc)
        return;
    // The copy's entry goes to the end of the root folder, not next to the original's entry.
    doc->GetRootFolder().AddCollectionRef(database->GetAt(database->GetUpperBound())->GetRef());
    doc->UpdateTreeAndView();
}
