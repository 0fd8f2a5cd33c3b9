#include "document/selection/ChooserTree.h"

#include "platform/ui/CImageList.h"
#include "platform/ui/CWaitCursor.h"
#include "platform/ui/WinSystem.h"
#include "res/resource.h"

namespace
{
void ExpandBelow(CTreeCtrl& tree, HTREEITEM item, UINT code)
{
    for (HTREEITEM child = tree.GetChildItem(item); child; child = tree.GetNextSiblingItem(child)) {
        ExpandBelow(tree, child, code);
        tree.Expand(child, code);
    }
}
} // namespace

void ChooserTree::Prepare(CTreeCtrl& tree, CImageList& images, bool single)
{
    tree.ModifyStyle(single ? TVS_CHECKBOXES : 0, TVS_LINESATROOT | TVS_HASBUTTONS | (single ? 0 : TVS_CHECKBOXES));
    images.Create(GetSystemMetrics(SM_CXICON) / 2, GetSystemMetrics(SM_CYICON) / 2, ILC_MASK, 20, 0);
    images.AddBitmapStrip(IDB_JOB_TREE_IMAGES, 35, RGB(255, 255, 255));
    tree.SetImageList(&images, TVSIL_NORMAL);
    tree.SetIndent(3);
}

void ChooserTree::ExpandAll(CTreeCtrl& tree, bool expand)
{
    CWaitCursor wait;
    tree.SetRedraw(FALSE);
    ExpandBelow(tree, TVI_ROOT, expand ? TVE_EXPAND : TVE_COLLAPSE);
    tree.SetRedraw(TRUE);
}
