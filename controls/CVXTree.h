#pragma once
// The standard job tree: the operator's view of the whole job. Each job item inserts, labels and
// removes its own node (the node's data is the item); the tree routes the operator's clicks, double
// clicks, drags and context-menu commands to the item behind the node and keeps the current item
// that the commands act on. A created tree is the registered job tree until its window goes.
#include "document/VXTreeBase.h"
#include "platform/ui/CTreeCtrl.h"

#include <memory>
#include <vector>

class CImageList;
class Target;
class ReportDragDropMgr;

class CVXTree : public CTreeCtrl, public VXTreeBase {
    DECLARE_DYNAMIC(CVXTree)
public:
    // The drag format of a node's reference.
    static constexpr const char* DragFormat = "DatabaseItemRef";
    // The images of the tree's image strip.
    static constexpr int ImageCount = 35;

    CVXTree();
    ~CVXTree() override;

    bool Create(CWnd* parent) override;
    void Rebuild() override;
    CTreeCtrl* GetTreeCtrl() override { return this; }
    void RefreshFolders() override;
    void Refresh(bool repaintOnly) override;
    void Repaint() override;
    void ClearCurrentItem() override { m_currentItem = nullptr; }
    void ReleaseItem(DatabaseItem* item) override;
    void SetCurrentItem(DatabaseItem* item) override { m_currentItem = item; }
    DatabaseItem* GetCurrentItem() override { return m_currentItem; }

    // A right press at the screen point: the node's popup, or the tree options on empty space.
    virtual void OpenContextMenu(CPoint screen);
    // The tree options popup at the screen point, owned by the tree window.
    static void ShowTreeOptionsPopup(CPoint screen, CWnd* tree);
    // The commands of the items' popups that call one operation of an item, and that call.
    static std::vector<UINT> GetItemCommandIds();
    static void RunItemCommand(UINT id, DatabaseItem& item);
    // A double click on the item's node: its own action, or the item offered as the current pick.
    static void ActOnDoubleClick(CTreeCtrl& tree, DatabaseItem& item);
    // How every job tree draws a node: the item's colours, grey while hidden, bold while highlighted.
    static void DrawNode(CTreeCtrl& tree, NMHDR* header, LRESULT* result);
    // What every job tree does as its window: creates the window with the job tree's style and node
    // pictures, rebuilds or refreshes its nodes from the current job, and refreshes the folders' children.
    static bool CreateJobTreeWindow(CTreeCtrl& tree, CWnd* parent, CImageList& images);
    static void RebuildFromJob(CTreeCtrl& tree);
    static void RefreshFromJob(CTreeCtrl& tree, bool repaintOnly);
    static void RefreshJobFolders(CTreeCtrl& tree);
    // A context-menu request that no node handled (empty space, the menu key) opens the same menus.
    void OnContextMenu(CWnd* wnd, CPoint screen) override;
    // Key-downs typed without Ctrl go to the 3-D view as well.
    BOOL PreTranslateMessage(MSG* msg) override;
    void OnDestroy() override;

protected:
    // Clears the current item, then makes the node at the last message position the caret and its
    // item current; false when no node or no item is there.
    bool SelectItemAtCursor();
    void ShowTreeOptionsMenu(CPoint screen);
    // A double click offers the item to the interactive selection's current step.
    static void OfferItemAsPick(CTreeCtrl& tree, DatabaseItem* item);
    // A point whose node lies under its group's node, for the steps that pick points.
    static void OfferPointAsPick(CTreeCtrl& tree, Target& target, bool toggle);

private:
    void OnClick(NMHDR* header, LRESULT* result);
    void OnRightClick(NMHDR* header, LRESULT* result);
    void OnDoubleClick(NMHDR* header, LRESULT* result);
    void OnItemExpanding(NMHDR* header, LRESULT* result);
    void OnItemExpanded(NMHDR* header, LRESULT* result);
    void OnBeginDrag(NMHDR* header, LRESULT* result);
    void OnCustomDraw(NMHDR* header, LRESULT* result);

    // Context-menu commands (CVXTreeCommands.cpp).
    void MapTreeCommands();
    void OnItemCommand(UINT id);
    void OnChangeOrder(UINT id);
    void OnSort();
    void OnHideEmptyCategories();
    void OnHideAllSubroutines();
    void OnNewFolder();
    // "Replace..." on an object folder: the replace dialog, then the folder's replacement.
    void OnReplaceNames();
    BOOL OnRePick(UINT id);

    DatabaseItem* m_currentItem = nullptr;
    std::unique_ptr<ReportDragDropMgr> m_dragManager;
    std::unique_ptr<CImageList> m_imageList;
    CWnd* m_parent = nullptr;
};
