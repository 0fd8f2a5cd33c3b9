#pragma once
// The job tree with multiple selection, used in place of the standard tree when the developer option
// MULTISELTREE is given: the same nodes and the same tree operations, but several nodes can be
// selected. Selecting a node selects its whole subtree; "Highlight" and "Delete" act on every selected
// item, the other commands on the current item. No drag and drop of items.
#include "controls/CMultiSelTreeCtrl.h"
#include "controls/JobTreeWindow.h"

#include <memory>
#include <vector>

class CImageList;
class DatabaseItem;

class CVXMultiSelTree : public CMultiSelTreeCtrl, public JobTreeWindow {
    DECLARE_DYNAMIC(CVXMultiSelTree)
public:
    CVXMultiSelTree();
    ~CVXMultiSelTree() override;

    bool Create(CWnd* parent) override;
    CTreeCtrl* GetTreeCtrl() override { return this; }
    void ClearCurrentItem() override { m_currentItem = nullptr; }
    void ReleaseItem(DatabaseItem* item) override;
    void SetCurrentItem(DatabaseItem* item) override { m_currentItem = item; }
    DatabaseItem* GetCurrentItem() override { return m_currentItem; }

    // A right press at the screen point: "Delete All" for several selected nodes, else the node's
    // popup, or the tree options without a current item.
    virtual void OpenContextMenu(CPoint screen);
    void OnContextMenu(CWnd* wnd, CPoint screen) override;
    // The items the multi-item commands act on: the selected nodes without those inside another
    // selected node's subtree, in display order. The list refers to the items only.
    bool GetSelectedItems(std::vector<DatabaseItem*>& items) const;
    void CollectSelectedItems(std::vector<DatabaseItem*>& items) override { GetSelectedItems(items); }
    // The item of the node under the last message position, or null.
    DatabaseItem* HitTestItem() const;
    void SetSubtreeSelection(HTREEITEM item, bool selected);
    // Every key-down goes to the 3-D view as well.
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnDestroy() override;

private:
    BOOL OnSelChanged(NMHDR* header, LRESULT* result);
    void OnRightClick(NMHDR* header, LRESULT* result);
    void OnDoubleClick(NMHDR* header, LRESULT* result);
    BOOL OnItemExpanding(NMHDR* header, LRESULT* result);
    void OnCustomDraw(NMHDR* header, LRESULT* result);
    void OnEachSelected(UINT id);
    HTREEITEM HitTestNode() const;
    BOOL OnRePick(UINT id) { return RePickForCurrent(id); }
    BOOL OnChangeOrder(UINT id) { return ChangeOrderForCurrent(id); }

    DatabaseItem* m_currentItem = nullptr;
    std::unique_ptr<CImageList> m_imageList;
    CWnd* m_parent = nullptr;
    bool m_contextMenuOpen = false;
};
