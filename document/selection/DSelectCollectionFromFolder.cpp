/*
 * Lets the operator choose collections in a folder tree and returns their references through the
 * caller's array. Filling the tree stores an entry pointer in each node, and the later steps cast
 * it back to tell folders from collections. In single mode the selected node is the answer,
 * otherwise the ticked ones are. The database and the array are held by pointer and must outlive
 * the dialog.
 */
#include "document/selection/DSelectCollectionFromFolder.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionFolder.h"
#include "document/database/CollectionRefFolderItem.h"
#include "document/selection/JobTreeImages.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinSystem.h"

namespace
{
const platform::DialogRegistration selectCollectionDialog([] {
    return platform::DialogTemplate(DSelectCollectionFromFolder::IDD, "Select Collection", CRect(0, 0, 272, 319))
        .Group("Tree")
        .Button(IDC_FOLDER_CHOOSER_EXPAND, "Expand")
        .Button(IDC_FOLDER_CHOOSER_COLLAPSE, "Collapse")
        .EndGroup()
        .Tree(IDC_FOLDER_CHOOSER_TREE, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
              CRect(7, 40, 265, 290))
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel");
});

// The item data must have been stored as a FolderItemObject pointer, because this cast makes no
// address adjustment.
FolderItemObject* NodeItem(const CTreeCtrl& tree, HTREEITEM node)
{
    return reinterpret_cast<FolderItemObject*>(tree.GetItemData(node));
}
} // namespace

DSelectCollectionFromFolder::DSelectCollectionFromFolder(CollectionArray* database, CollectionFolder* root,
                                                         BKWObArray<CollectionRef>* result, CWnd* parent)
    : FolderTreeDialog(IDD, root, "DSelectCollectionFromFolder", parent), m_database(database), m_result(result)
{
}

bool DSelectCollectionFromFolder::IsFolderNode(HTREEITEM node) const
{
    return dynamic_cast<CollectionFolder*>(NodeItem(*m_tree, node)) != nullptr;
}

void DSelectCollectionFromFolder::FillFolder(CollectionFolder& folder, HTREEITEM parent)
{
    HTREEITEM node = parent;
    // The root folder has no parent and gets no node, so its entries go directly under the given
    // parent.
    if (folder.GetParentFolder()) {
        const int image = folder.IsExpanded() ? JobTreeImages::FolderOpen : JobTreeImages::FolderClosed;
        node = m_tree->InsertItem(folder.GetName(), image, image, parent, TVI_LAST);
        // Converted to the base class first, since NodeItem reads it back as that type and the two
        // addresses may differ under multiple inheritance.
        m_tree->SetItemData(node, DWORD_PTR(static_cast<FolderItemObject*>(&folder)));
        // State image 0 means no image, which removes the check box from this node.
        if (!m_single)
            m_tree->SetItemState(node, 0, TVIS_STATEIMAGEMASK); // a folder is not ticked
    }
    for (unsigned long i = 0; i < folder.GetSize(); ++i) {
        FolderItemObject* entry = folder.GetAt(i);
        if (auto* sub = dynamic_cast<CollectionFolder*>(entry)) {
            FillFolder(*sub, node);
        } else if (auto* item = dynamic_cast<CollectionRefFolderItem*>(entry)) {
            Collection* collection = m_database->GetCollection(item->GetCollectionRef());
            // A reference that finds no collection gets no node, so it cannot be chosen.
            if (!collection)
                continue;
            const int image = JobTreeImages::Collection;
            HTREEITEM leaf = m_tree->InsertItem(collection->GetName(), image, image, node, TVI_LAST);
            // The folder entry is stored rather than the collection, because OnOK needs the
            // reference it holds.
            m_tree->SetItemData(leaf, DWORD_PTR(entry));
        }
    }
    // Done after the loop, when the children exist; without a node of its own the root has nothing
    // to expand.
    if (node != parent)
        m_tree->Expand(node, TVE_EXPAND);
}

void DSelectCollectionFromFolder::OnOK()
{
    // Cleared before the choice is checked, so a refused OK leaves the array empty and a second
    // try does not add to old results.
    m_result->DeleteAll();
    if (m_single) {
        HTREEITEM selected = m_tree->GetSelectedItem();
        auto* entry = selected ? dynamic_cast<CollectionRefFolderItem*>(NodeItem(*m_tree, selected)) : nullptr;
        if (!entry)
            return; // a folder or nothing: the dialog stays open
        m_result->Add(entry->GetCollectionRef());
    } else {
        // Nothing ticked is accepted: the dialog ends with IDOK and an empty array, which the
        // caller must expect.
        CollectChecked(TVI_ROOT);
    }
    EndDialog(IDOK);
}

// Walks the whole subtree, so ticked collections are found at any depth and are added in the order
// the tree shows them.
void DSelectCollectionFromFolder::CollectChecked(HTREEITEM parent)
{
    for (HTREEITEM child = m_tree->GetChildItem(parent); child; child = m_tree->GetNextSiblingItem(child)) {
        CollectChecked(child);
        auto* entry = dynamic_cast<CollectionRefFolderItem*>(NodeItem(*m_tree, child));
        // Folders fail the cast and are left out whatever their check state.
        if (entry && m_tree->GetCheck(child))
            m_result->Add(entry->GetCollectionRef());
    }
}
