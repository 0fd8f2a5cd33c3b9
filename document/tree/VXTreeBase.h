#pragma once
// The job tree as the rest of the program sees it: the tree control in which items keep their
// nodes, refresh requests, and the current item that the tree's commands act on. The job tree in
// use is the windows' CVXTree::GetActiveTree; the job model, which sees no windows, reaches it
// through GetJobTree, which asks the finder the windows register.
#include <vector>

class CTreeCtrl;
class CWnd;
class DatabaseItem;

class VXTreeBase
{
public:
    virtual ~VXTreeBase();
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

    // The job tree in use; null when there is none (or no finder is registered).
    static VXTreeBase* GetJobTree();
    using Finder = VXTreeBase* (*)();
    static void RegisterFinder(Finder finder);
};
