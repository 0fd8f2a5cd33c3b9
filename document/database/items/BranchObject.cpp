#include "document/database/items/BranchObject.h"

#include "document/CTDoc.h"
#include "document/database/BlobRef.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/MoveToCollection.h"
#include "document/editing/DObjectReplaceConfirm.h"
#include "olmarek/StringHelper.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/ui/CWaitCursor.h"

IMPLEMENT_DYNAMIC(BranchObject, DatabaseBranchItem)

DatabaseBranchItem::ItemWalk BranchObject::Walk()
{
    return [this](const ItemAction& action) {
        if (!m_itemClass)
            return;
        CollectionBlobs& objects = m_collection->GetBlobs();
        for (unsigned long i = 0; i < objects.GetSize(); ++i) {
            Blob* object = objects.BKWObArray<Blob>::GetAt(i);
            if (object->IsKindOf(m_itemClass))
                action(*object);
        }
    };
}

bool BranchObject::IsCategoryEmpty() const
{
    return !m_itemClass || !m_collection->GetBlobs().HasObjectOfClass(m_itemClass);
}

int BranchObject::InsertIntoTree(HTREEITEM parent)
{
    return InsertFolder(parent, IsCategoryEmpty(), Walk(),
                        [](DatabaseItem& object, HTREEITEM node) { object.InsertIntoTree(node); });
}

void BranchObject::RemoveItemsFromTree()
{
    RemoveFolderFromTree(Walk());
}

int BranchObject::ShowContextMenu(POINT* screenPos, CWnd* tree)
{
    return ShowFolderPopup(3, false, screenPos, tree);
}

void BranchObject::GetChildItems(BKWObArray<DatabaseItem>& out)
{
    AppendItems(Walk(), out);
}

void BranchObject::ShowAll()
{
    if (!m_itemClass)
        return;
    m_collection->GetBlobs().SetVisibleByClass(m_itemClass, true);
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTreeAndUpdateView();
}

void BranchObject::HideAll()
{
    if (!m_itemClass)
        return;
    m_collection->GetBlobs().SetVisibleByClass(m_itemClass, false);
    if (CTDoc* doc = GetCurrentDoc())
        doc->RepaintTreeAndUpdateView();
}

bool BranchObject::Replace(const CString& find, const CString& replacement, bool& confirm)
{
    if (!m_itemClass)
        return false;
    CWaitCursor wait;
    bool changed = false;
    CollectionBlobs& objects = m_collection->GetBlobs();
    for (unsigned long i = 0; i < objects.GetSize(); ++i) {
        Blob* object = objects.BKWObArray<Blob>::GetAt(i);
        if (!object->IsKindOf(m_itemClass))
            continue;
        CString proposed = object->GetName();
        if (proposed.Replace(find, replacement) == 0)
            continue;
        CString newName = proposed;
        if (confirm) {
            DObjectReplaceConfirm dialog;
            dialog.m_bKeepConfirming = 1;
            dialog.m_strOldName = object->GetName();
            dialog.m_strNewName = proposed;
            DlgFontCode::PreModalWithFont(&dialog, DObjectReplaceConfirm::IDD);
            const INT_PTR result = dialog.DoModal();
            confirm = dialog.m_bKeepConfirming != 0;
            if (result != IDOK) {
                if (dialog.m_bAbort)
                    break;
                continue;
            }
            if (!StringHelper::NameCompare(dialog.m_strNewName, proposed))
                newName = dialog.m_strNewName;
        }
        object->SetName(newName);
        object->UpdateTreeLabel();
        changed = true;
    }
    return changed;
}

void BranchObject::MoveToCollection()
{
    BKWObArray<BlobRef> objects;
    m_collection->GetBlobs().CollectRefsOfClass(objects, m_itemClass);
    MoveToPickedCollection(
        GetCurrentDoc(), [&](CollectionArray& database, const CollectionRef& to) { return database.MoveBlobs(objects, to); },
        nullptr, true);
}

void BranchObject::Delete()
{
    CTDoc* doc = GetCurrentDoc();
    if (!doc || !m_itemClass)
        return;
    doc->DeleteObjectsByType(m_collection->GetRef(), m_itemClass);
    doc->UpdateTreeAndView();
}
