#pragma once
// The standard job tree: the operator's view of the whole job. Each job item inserts, labels and
// removes its own node (the node's data is the item); the tree routes the operator's clicks, double
// clicks, drags and context-menu commands to the item behind the node and keeps the current item
// that the commands act on. The main frame holds it and the multi-selection tree; GetActiveTree is
// the one in use, which every other part of the program reaches the tree through.
#include "controls/JobTreeWindow.h"
#include "platform/ui/CTreeCtrl.h"

#include <memory>
#include <vector>

class CImageList;
class ReportDragDropMgr;

class CVXTree : public CTreeCtrl, public JobTreeWindow {
    DECLARE_DYNAMIC(CVXTree)
public:
    // The drag format of a node's reference.
    static constexpr const char* DragFormat = "DatabaseItemRef";

    CVXTree();
    ~CVXTree() override;

    // The main frame's job tree in use: the multi-selection tree while the developer option
    // MULTISELTREE is given (asked at every call), else the standard tree; null without a main frame.
    static VXTreeBase* GetActiveTree();

    bool Create(CWnd* parent) override;
    CTreeCtrl* GetTreeCtrl() override { return this; }
    void ClearCurrentItem() override { m_currentItem = nullptr; }
    void ReleaseItem(DatabaseItem* item) override;
    void SetCurrentItem(DatabaseItem* item) override { m_currentItem = item; }
    DatabaseItem* GetCurrentItem() override { return m_currentItem; }

    // A right press at the screen point: the node's popup, or the tree options on empty space.
    virtual void OpenContextMenu(CPoint screen);
    // The tree options popup at the screen point, owned by the tree window.
    static void ShowTreeOptionsPopup(CPoint screen, CWnd* tree);
    // A double click on the item's node: its own action, or the item offered as the current pick.
    static void ActOnDoubleClick(DatabaseItem& item);
    // How every job tree draws a node: the item's colours, grey while hidden, bold while highlighted.
    static void DrawNode(CTreeCtrl& tree, NMHDR* header, LRESULT* result);
    // A context-menu request that no node handled (empty space, the menu key) opens the same menus.
    void OnContextMenu(CWnd* wnd, CPoint screen) override;
    // Key-downs typed without Ctrl go to the 3-D view as well.
    BOOL PreTranslateMessage(MSG* msg) override;
    // The first move with the left button held after a press on a node drags the current item.
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnDestroy() override;

protected:
    // Clears the current item, then makes the node at the last message position the caret and its
    // item current; false when no node or no item is there.
    bool SelectItemAtCursor();
    void ShowTreeOptionsMenu(CPoint screen);
    // A double click offers the item to the interactive selection's current step.
    static void OfferItemAsPick(DatabaseItem* item);

private:
    void OnClick(NMHDR* header, LRESULT* result);
    void OnRightClick(NMHDR* header, LRESULT* result);
    void OnDoubleClick(NMHDR* header, LRESULT* result);
    void OnItemExpanding(NMHDR* header, LRESULT* result);
    void OnItemExpanded(NMHDR* header, LRESULT* result);
    // The current item dragged out as a reference to it.
    void DragCurrentItem();
    void OnCustomDraw(NMHDR* header, LRESULT* result);
    BOOL OnRePick(UINT id) { return RePickForCurrent(id); }
    BOOL OnChangeOrder(UINT id) { return ChangeOrderForCurrent(id); }

protected:
    DatabaseItem* m_currentItem = nullptr;
    std::unique_ptr<ReportDragDropMgr> m_dragManager;
    std::unique_ptr<CImageList> m_imageList;
    CWnd* m_parent = nullptr;

private:
    // A press on a node waits for the move that drags it; one drag a press.
    bool m_dragPending = false;
};
