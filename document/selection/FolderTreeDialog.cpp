/*
 * Runs the common part of the folder tree dialogs, while derived classes decide what a folder's
 * nodes hold. The constructor creates the tree object and maps the commands, the data exchange
 * ties it to its control, and OnInitDialog then prepares and fills it through the virtual
 * FillFolder. Later notifications swap folder images or accept the dialog, and the window
 * placement is restored on showing and saved on destruction.
 */
#include "document/selection/FolderTreeDialog.h"

#include "document/selection/ChooserTree.h"
#include "document/selection/JobTreeImages.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/PersistentWnd.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWaitCursor.h"
#include "res/resource.h"

// placementKey is kept as a bare pointer and read as late as OnDestroy, so the text must outlive
// the dialog; a string literal does.
FolderTreeDialog::FolderTreeDialog(UINT templateId, CollectionFolder* root, const char* placementKey, CWnd* parent)
    : CDialog(templateId, parent), m_tree(std::make_unique<SelectionTreeCtrl>()), m_root(root),
      m_placementKey(placementKey)
{
    MapCommand(IDC_FOLDER_CHOOSER_EXPAND, [this] { ChooserTree::ExpandAll(*m_tree, true); });
    MapCommand(IDC_FOLDER_CHOOSER_COLLAPSE, [this] { ChooserTree::ExpandAll(*m_tree, false); });
    MapNotify(NM_DBLCLK, IDC_FOLDER_CHOOSER_TREE, &FolderTreeDialog::OnDoubleClick);
    MapNotify(TVN_ITEMEXPANDED, IDC_FOLDER_CHOOSER_TREE, &FolderTreeDialog::OnItemExpanded);
}

FolderTreeDialog::~FolderTreeDialog() = default;

void FolderTreeDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_FOLDER_CHOOSER_TREE, *m_tree);
}

BOOL FolderTreeDialog::OnInitDialog()
{
    // Must come first: the base runs the data exchange that attaches m_tree to its control, and
    // everything below needs that window.
    CDialog::OnInitDialog();
    BKWLang.Translate(this);
    // The choice mode is handed to the tree here, so SetSingleChoice has to be called before the
    // dialog opens.
    ChooserTree::Prepare(*m_tree, m_images, m_single);
    CWaitCursor wait;
    // Drawing is held back while nodes are added one by one and switched on again once the tree is
    // complete. A null root leaves the tree empty.
    m_tree->SetRedraw(FALSE);
    if (m_root)
        FillFolder(*m_root, TVI_ROOT);
    m_tree->SetRedraw(TRUE);
    return TRUE;
}

void FolderTreeDialog::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // A nonzero result keeps the tree from its default handling, which would expand or collapse
    // the node as the dialog closes. Otherwise 0 lets a double click do just that.
    if (AcceptsOnDoubleClick()) {
        *result = 1;
        OnOK();
    }
}

void FolderTreeDialog::OnItemExpanded(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<const NMTREEVIEW*>(header);
    HTREEITEM node = change->itemNew.hItem;
    if (!IsFolderNode(node))
        return;
    // An expanded folder gets image 32 and a collapsed one 5. The index is passed for both the
    // normal and the selected state, so selecting a folder does not change its picture.
    const int image = change->action == TVE_EXPAND ? JobTreeImages::FolderOpen : JobTreeImages::FolderClosed;
    m_tree->SetItemImage(node, image, image);
}

void FolderTreeDialog::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show)
        PersistentWnd::RestoreWndRect("windows", m_placementKey, this, 9);
}

void FolderTreeDialog::OnDestroy()
{
    // Saved before the base call, while the window still has its rectangle, with the same
    // arguments that OnShowWindow restores from.
    PersistentWnd::SaveWndRect("windows", m_placementKey, this, 9);
    CDialog::OnDestroy();
}
