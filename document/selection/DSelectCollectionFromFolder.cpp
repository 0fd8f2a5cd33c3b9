#include "document/selection/DSelectCollectionFromFolder.h"

#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionFolder.h"
#include "document/CollectionRefFolderItem.h"
#include "document/selection/ChooserTree.h"
#include "document/selection/JobTreeImages.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/WinSystem.h"

namespace
{
const platform::DialogRegistration selectCollectionDialog(
    platform::DialogTemplate(DSelectCollectionFromFolder::IDD, "Select Collection", CRect(0, 0, 272, 319))
        .Group("Tree")
        .Button(IDC_SELECT_OBJECTS_EXPAND, "Expand")
        .Button(IDC_SELECT_OBJECTS_COLLAPSE, "Collapse")
        .EndGroup()
        .Tree(IDC_SELECT_OBJECTS_TREE, TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS,
              CRect(7, 40, 265, 290))
        .DefButton(IDOK, "OK")
        .Button(IDCANCEL, "Cancel"));

FolderItemObject* NodeItem(const CTreeCtrl& tree, HTREEITEM node)
{
    return reinterpret_cast<FolderItemObject*>(tree.GetItemData(node));
}
} // namespace

DSelectCollectionFromFolder::DSelectCollectionFromFolder(CollectionArray* database, CollectionFolder* root,
                                                         BKWObArray<CollectionRef>* result, CWnd* parent)
    : CDialog(IDD, parent), m_tree(std::make_unique<SelectionTreeCtrl>()), m_root(root), m_database(database),
      m_result(result)
{
    MapCommand(IDC_SELECT_OBJECTS_EXPAND, [this] { ChooserTree::ExpandAll(*m_tree, true); });
    MapCommand(IDC_SELECT_OBJECTS_COLLAPSE, [this] { ChooserTree::ExpandAll(*m_tree, false); });
    MapNotify(NM_DBLCLK, IDC_SELECT_OBJECTS_TREE, &DSelectCollectionFromFolder::OnDoubleClick);
    MapNotify(TVN_ITEMEXPANDED, IDC_SELECT_OBJECTS_TREE, &DSelectCollectionFromFolder::OnItemExpanded);
}

DSelectCollectionFromFolder::~DSelectCollectionFromFolder() = default;

void DSelectCollectionFromFolder::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_SELECT_OBJECTS_TREE, *m_tree);
}

BOOL DSelectCollectionFromFolder::OnInitDialog()
{
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    ChooserTree::Prepare(*m_tree, m_images, m_single);
    CWaitCursor wait;
    m_tree->SetRedraw(FALSE);
    if (m_root)
        FillFolder(*m_root, TVI_ROOT);
    m_tree->SetRedraw(TRUE);
    return TRUE;
}

void DSelectCollectionFromFolder::FillFolder(CollectionFolder& folder, HTREEITEM parent)
{
    HTREEITEM node = parent;
    if (folder.GetParentFolder()) {
        const int image = folder.IsExpanded() ? JobTreeImages::FolderOpen : JobTreeImages::FolderClosed;
        node = m_tree->InsertItem(folder.GetName(), image, image, parent, TVI_LAST);
        m_tree->SetItemData(node, DWORD_PTR(static_cast<FolderItemObject*>(&folder)));
        if (!m_single)
            m_tree->SetItemState(node, 0, TVIS_STATEIMAGEMASK); // a folder is not ticked
    }
    for (unsigned long i = 0; i < folder.GetSize(); ++i) {
        FolderItemObject* entry = folder.GetAt(i);
        if (auto* sub = dynamic_cast<CollectionFolder*>(entry)) {
            FillFolder(*sub, node);
        } else if (auto* item = dynamic_cast<CollectionRefFolderItem*>(entry)) {
            Collection* collection = m_database->GetCollection(item->GetCollectionRef());
            if (!collection)
                continue;
            const int image = JobTreeImages::Collection;
            HTREEITEM leaf = m_tree->InsertItem(collection->GetName(), image, image, node, TVI_LAST);
            m_tree->SetItemData(leaf, DWORD_PTR(entry));
            if (IsPreselected(item->GetCollectionRef())) {
                if (m_single)
                    m_tree->SelectItem(leaf);
                else
                    m_tree->SetCheck(leaf, TRUE);
            }
        }
    }
    if (node != parent)
        m_tree->Expand(node, TVE_EXPAND);
}

bool DSelectCollectionFromFolder::IsPreselected(const CollectionRef& collection) const
{
    for (unsigned long i = 0; i < m_result->GetSize(); ++i)
        if (*m_result->GetAt(i) == collection)
            return true;
    return false;
}

void DSelectCollectionFromFolder::OnOK()
{
    m_result->DeleteAll();
    if (m_single) {
        HTREEITEM selected = m_tree->GetSelectedItem();
        auto* entry = selected ? dynamic_cast<CollectionRefFolderItem*>(NodeItem(*m_tree, selected)) : nullptr;
        if (!entry)
            return; // a folder or nothing: the dialog stays open
        m_result->Add(entry->GetCollectionRef());
    } else {
        CollectChecked(TVI_ROOT);
    }
    EndDialog(IDOK);
}

void DSelectCollectionFromFolder::CollectChecked(HTREEITEM parent)
{
    for (HTREEITEM child = m_tree->GetChildItem(parent); child; child = m_tree->GetNextSiblingItem(child)) {
        CollectChecked(child);
        auto* entry = dynamic_cast<CollectionRefFolderItem*>(NodeItem(*m_tree, child));
        if (entry && m_tree->GetCheck(child))
            m_result->Add(entry->GetCollectionRef());
    }
}

void DSelectCollectionFromFolder::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_single) {
        *result = 1;
        OnOK();
    }
}

void DSelectCollectionFromFolder::OnItemExpanded(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<const NMTREEVIEW*>(header);
    HTREEITEM node = change->itemNew.hItem;
    if (!dynamic_cast<CollectionFolder*>(NodeItem(*m_tree, node)))
        return;
    const int image = change->action == TVE_EXPAND ? JobTreeImages::FolderOpen : JobTreeImages::FolderClosed;
    m_tree->SetItemImage(node, image, image);
}

void DSelectCollectionFromFolder::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", "DSelectCollectionFromFolder", this, 9);
}

void DSelectCollectionFromFolder::OnDestroy()
{
    PersistentWnd::SaveWndRect("windows", "DSelectCollectionFromFolder", this, 9);
    CDialog::OnDestroy();
}
