#pragma once
// The job tree as the rest of the program sees it: the tree control in which items keep their
// nodes, refresh requests, and the current item that the tree's commands act on. As a job window
// it carries out the documents' tree refreshes and forgets released items.
#include "document/JobWindowObserver.h"

#include <vector>

class CTreeCtrl;
class CWnd;
class DatabaseItem;

class VXTreeBase : public JobWindowObserver
{
public:
    // The registered job tree; null when there is none.
    static VXTreeBase* GetJobTree();

    virtual bool Create(CWnd* parent) = 0;
    // Re-synchronises all nodes with the job.
    virtual void Rebuild() = 0;
    virtual CTreeCtrl* GetTreeCtrl() = 0;
    virtual void RefreshFolders() = 0;
    // True: repaint only; false: re-synchronise with the job.
    virtual void Refresh(bool repaintOnly) = 0;
    virtual void Repaint() = 0;
    virtual void ClearCurrentItem() = 0;
    // Forgets the item when it is the current one.
    virtual void ReleaseItem(DatabaseItem* item) = 0;
    virtual void SetCurrentItem(DatabaseItem* item) = 0;
    virtual DatabaseItem* GetCurrentItem() = 0;
    // The items of the selected nodes, in display order: here the one selected node's.
    virtual void CollectSelectedItems(std::vector<DatabaseItem*>& items);

    void OnTreeRefresh(bool repaintOnly) override { Refresh(repaintOnly); }
    void OnItemReleased(DatabaseItem* item) override { ReleaseItem(item); }
};
