/*
 * Creates the job tree control and keeps its nodes in step with the current document.
 * CreateTreeWindow has to succeed before the other methods have a control to work on. Rebuild and
 * Refresh go through the root folder, RefreshFolders goes through the branches of each collection,
 * and Repaint touches no nodes. Without a current document the nodes stay as they are.
 */
#include "controls/JobTreeWindow.h"

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionFolder.h"
#include "document/database/DatabaseBranchItem.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/StockFont.h"
#include "platform/ui/WinSystem.h"
#include "res/resource.h"

JobTreeWindow::~JobTreeWindow() = default;

bool JobTreeWindow::CreateTreeWindow(CWnd* parent, CImageList& images)
{
    CTreeCtrl& tree = *GetTreeCtrl();
    const DWORD style = WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP | TVS_HASBUTTONS |
                        TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | TVS_TRACKSELECT | TVS_INFOTIP;
    // On failure the image list is still untouched and the window is not registered.
    if (!tree.Create(style, CRect(0, 0, 0, 0), parent, UINT(-1)))
        return false;
    tree.SetFont(StockGuiFont());
    // Half the system icon size: 32 pixels give images 16 wide.
    const int width = GetSystemMetrics(SM_CXICON) / 2;
    const int height = GetSystemMetrics(SM_CYICON) / 2;
    images.Create(width, height, ILC_MASK, 20, 0);
    images.AddBitmapStrip(IDB_JOB_TREE_IMAGES, ImageCount, RGB(255, 255, 255));
    // The control does not take ownership, so the caller's image list must outlive it.
    tree.SetImageList(&images, TVSIL_NORMAL);
    tree.SetIndent(3);
    RegisterJobWindow();
    return true;
}

void JobTreeWindow::Rebuild()
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CTreeCtrl& tree = *GetTreeCtrl();
    // Drawing stays off while nodes change, which avoids flicker; each path from here must turn it
    // on again.
    tree.SetRedraw(FALSE);
    document->GetRootFolder().RefreshTree(false);
    tree.SetRedraw(TRUE);
}

void JobTreeWindow::Refresh(bool repaintOnly)
{
    CTreeCtrl& tree = *GetTreeCtrl();
    if (repaintOnly) {
        tree.Invalidate(TRUE);
        return;
    }
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    tree.SetRedraw(FALSE);
    document->GetRootFolder().RefreshTree(true);
    tree.Invalidate(FALSE);
    tree.SetRedraw(TRUE);
}

void JobTreeWindow::RefreshFolders()
{
    // This only marks the area; painting waits for a later message, after the loops below.
    GetTreeCtrl()->Invalidate(TRUE);
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return;
    CollectionArray& collections = document->GetDatabase();
    for (unsigned long c = 0; c < collections.GetSize(); ++c) {
        BKWObArray<DatabaseBranchItem>& branches = collections.GetAt(c)->GetBranches();
        for (unsigned long b = 0; b < branches.GetSize(); ++b)
            branches.GetAt(b)->RefreshTreeChildren();
    }
}

void JobTreeWindow::Repaint() { GetTreeCtrl()->Invalidate(TRUE); }

