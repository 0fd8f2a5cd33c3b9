#include "controls/CVXMultiSelTree.h"

#include "controls/CVXTree.h"
#include "controls/JobTreeOrder.h"
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionFolder.h"
#include "document/DatabaseBranchItem.h"
#include "document/DatabaseItem.h"
#include "document/JobWindowObserver.h"
#include "document/tree/JobTreePopup.h"
#include "objects/Container.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WinSystem.h"
#include "res/resource.h"
#include "view/CTView.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CVXMultiSelTree, CMultiSelTreeCtrl)

namespace {
constexpr const char* kMultipleSelectionPopup = "40_MultipleSelection";
// Member choices 0 to 9 of the sub-popups of checks and datums with several members.
constexpr int kMemberChoices = 10;
// Commands of the items' popups that this tree leaves alone.
constexpr UINT kMultiTreeNotHandled[] = {ID_HIDE_ALL_SUBROUTINES, ID_SHOW_FIELD_OF_VIEW, ID_MAKE_SURFACE, ID_SUBDIVIDE_GROUP};

CPoint MessagePosition()
{
    const DWORD pos = GetMessagePos();
    return CPoint(GET_X_LPARAM(LPARAM(pos)), GET_Y_LPARAM(LPARAM(pos)));
}
} // namespace

CVXMultiSelTree::CVXMultiSelTree() : m_imageList(std::make_unique<CImageList>())
{
    MapReflectNotifyEx(TVN_SELCHANGED, &CVXMultiSelTree::OnSelChanged);
    MapReflectNotify(NM_RCLICK, &CVXMultiSelTree::OnRightClick);
    MapReflectNotify(NM_DBLCLK, &CVXMultiSelTree::OnDoubleClick);
    MapReflectNotifyEx(TVN_ITEMEXPANDING, &CVXMultiSelTree::OnItemExpanding);
    MapReflectNotify(NM_CUSTOMDRAW, &CVXMultiSelTree::OnCustomDraw);
    for (UINT id : CVXTree::GetItemCommandIds()) {
        if (std::find(std::begin(kMultiTreeNotHandled), std::end(kMultiTreeNotHandled), id) != std::end(kMultiTreeNotHandled))
            continue;
        if (id == ID_HIGHLIGHT || id == ID_DELETE) {
            MapCommand(id, [this, id] { OnEachSelected(id); });
            continue;
        }
        MapCommand(id, [this, id] {
            if (m_currentItem)
                CVXTree::RunItemCommand(id, *m_currentItem);
        });
    }
    // The item commands with a member choice, the point lists, the order, the re-picks.
    for (int choice = 0; choice < kMemberChoices; ++choice) {
        MapCommand(ID_ASSOCIATE_POINTS_MEMBER_FIRST + UINT(choice), [this, choice] {
            if (m_currentItem)
                m_currentItem->AssociatePoints(choice);
        });
        MapCommand(ID_ASSOCIATE_CLOUDS_MEMBER_FIRST + UINT(choice), [this, choice] {
            if (m_currentItem)
                m_currentItem->AssociateClouds(choice);
        });
        MapCommand(ID_TRAP_MEASUREMENTS_MEMBER_FIRST + UINT(choice), [this, choice] {
            if (m_currentItem)
                m_currentItem->TrapMeasurements(true, choice);
        });
    }
    MapCommand(ID_EDIT_POINT_LIST, [this] {
        if (auto* group = DYNAMIC_DOWNCAST(Container, m_currentItem))
            group->EditPointList();
    });
    MapCommand(ID_VIEW_POINT_LIST, [this] {
        if (auto* group = DYNAMIC_DOWNCAST(Container, m_currentItem))
            group->ShowPointList(0);
    });
    for (const auto& [id, code] : {std::pair{ID_MOVE_UP, 0}, {ID_MOVE_DOWN, 1}, {ID_MOVE_TOP, 2}, {ID_MOVE_BOTTOM, 3}})
        MapCommand(id, [this, code = code] {
            if (!m_currentItem)
                return;
            ChangeOrderInJobTree(*this, *m_currentItem, code);
        });
    for (UINT id : {ID_REPICK_FIRST, ID_REPICK_SECOND, ID_REPICK_OBJECTS})
        MapCommand(id, [this, id] {
            if (!m_currentItem)
                return;
            int commandId = int(id);
            m_currentItem->HandleCommand(commandId);
        });
    // The tree options.
    MapCommand(ID_HIDE_EMPTY_CATEGORIES, [this] {
        if (CTDoc* document = GetCurrentDoc()) {
            document->SetHideEmptyCategories(!document->GetHideEmptyCategories());
            Rebuild();
        }
    });
    MapCommand(ID_NEW_FOLDER, [] {
        if (CTDoc* document = GetCurrentDoc()) {
            document->GetRootFolder().AddNew();
            document->UpdateTree();
        }
    });
}

CVXMultiSelTree::~CVXMultiSelTree()
{
    if (m_hWnd)
        DestroyWindow();
}

bool CVXMultiSelTree::Create(CWnd* parent)
{
    m_parent = parent;
    if (!CVXTree::CreateJobTreeWindow(*this, parent, *m_imageList))
        return false;
    RegisterJobWindow();
    return true;
}

void CVXMultiSelTree::OnDestroy()
{
    UnregisterJobWindow();
    CMultiSelTreeCtrl::OnDestroy();
}

void CVXMultiSelTree::Rebuild() { CVXTree::RebuildFromJob(*this); }

void CVXMultiSelTree::Refresh(bool repaintOnly) { CVXTree::RefreshFromJob(*this, repaintOnly); }

void CVXMultiSelTree::RefreshFolders() { CVXTree::RefreshJobFolders(*this); }

void CVXMultiSelTree::Repaint() { Invalidate(TRUE); }

void CVXMultiSelTree::ReleaseItem(DatabaseItem* item)
{
    if (m_currentItem == item)
        m_currentItem = nullptr;
}

bool CVXMultiSelTree::GetSelectedItems(std::vector<DatabaseItem*>& items) const
{
    std::vector<HTREEITEM> nodes;
    for (HTREEITEM node = GetFirstSelectedItem(); node; node = GetNextSelectedItem(node))
        nodes.push_back(node);
    for (HTREEITEM node : nodes) {
        bool covered = false;
        for (HTREEITEM up = GetParentItem(node); up && !covered; up = GetParentItem(up))
            covered = std::find(nodes.begin(), nodes.end(), up) != nodes.end();
        if (covered)
            continue;
        auto* item = reinterpret_cast<DatabaseItem*>(GetItemData(node));
        if (item && (items.empty() || items.back() != item))
            items.push_back(item);
    }
    return true;
}

HTREEITEM CVXMultiSelTree::HitTestNode() const
{
    CPoint point = MessagePosition();
    ScreenToClient(&point);
    UINT where = 0;
    HTREEITEM node = HitTest(point, &where);
    return node && (where & TVHT_ONITEM) ? node : nullptr;
}

DatabaseItem* CVXMultiSelTree::HitTestItem() const
{
    HTREEITEM node = HitTestNode();
    return node ? reinterpret_cast<DatabaseItem*>(GetItemData(node)) : nullptr;
}

void CVXMultiSelTree::SetSubtreeSelection(HTREEITEM item, bool selected)
{
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child)) {
        SetItemState(child, selected ? TVIS_SELECTED : 0, TVIS_SELECTED);
        SetSubtreeSelection(child, selected);
    }
}

BOOL CVXMultiSelTree::OnSelChanged(NMHDR* header, LRESULT* result)
{
    if (OnSelChangedReflect(header, result))
        return TRUE;
    if (m_contextMenuOpen)
        return FALSE;
    HTREEITEM node = HitTestNode();
    if (!node || !GetItemData(node))
        return FALSE;
    const bool selected = (GetItemState(node, TVIS_SELECTED) & TVIS_SELECTED) != 0;
    SetSubtreeSelection(node, selected);
    // A selected node stands for its whole subtree.
    if (!selected)
        for (HTREEITEM up = GetParentItem(node); up; up = GetParentItem(up))
            if (GetItemState(up, TVIS_SELECTED) & TVIS_SELECTED)
                SetItemState(up, 0, TVIS_SELECTED);
    if (GetSelectedCount() > 1)
        return FALSE;
    std::vector<DatabaseItem*> items;
    GetSelectedItems(items);
    if (items.empty())
        return FALSE;
    DatabaseItem* item = m_currentItem = items.front();
    if (CTDoc* document = GetCurrentDoc())
        document->GetDatabase().NotifyItemSelected(item);
    item->OnTreeSelect();
    bool shown = false;
    JobWindowObserver::NotifyAll([item, &shown](JobWindowObserver& window) {
        if (!shown && window.IsQuickReportBarShown())
            shown = window.ShowQuickReport(*item, true, true);
    });
    if (shown)
        SetFocus();
    return FALSE;
}

void CVXMultiSelTree::OnRightClick(NMHDR*, LRESULT* result)
{
    *result = 1; // the native right-button processing does not run
    OpenContextMenu(MessagePosition());
}

void CVXMultiSelTree::OnContextMenu(CWnd*, CPoint screen) { OpenContextMenu(screen); }

void CVXMultiSelTree::OpenContextMenu(CPoint screen)
{
    m_contextMenuOpen = true;
    SetFocus();
    if (GetSelectedCount() > 1) {
        JobTreePopup popup(kMultipleSelectionPopup);
        if (popup.Get())
            popup.Track(screen, this);
        m_contextMenuOpen = false;
        return;
    }
    CPoint point = screen;
    ScreenToClient(&point);
    if (HTREEITEM node = HitTest(point)) {
        if (GetSelectedItem() != node)
            SelectItem(node);
        m_currentItem = reinterpret_cast<DatabaseItem*>(GetItemData(node));
    }
    if (m_currentItem) {
        POINT at = screen;
        m_currentItem->ShowContextMenu(&at, this);
    } else {
        CVXTree::ShowTreeOptionsPopup(screen, this);
    }
    m_contextMenuOpen = false;
}

void CVXMultiSelTree::OnEachSelected(UINT id)
{
    std::vector<DatabaseItem*> items;
    GetSelectedItems(items);
    for (DatabaseItem* item : items)
        CVXTree::RunItemCommand(id, *item);
    // The list only referred to the items.
    items.clear();
}

void CVXMultiSelTree::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 1; // a double click never expands or collapses the node
    m_currentItem = HitTestItem();
    if (!m_currentItem || !GetCurrentView())
        return;
    SelectItem(nullptr);
    CVXTree::ActOnDoubleClick(*this, *m_currentItem);
}

BOOL CVXMultiSelTree::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    *result = 0; // the change is always allowed
    const auto* notify = reinterpret_cast<NMTREEVIEW*>(header);
    auto* item = reinterpret_cast<DatabaseItem*>(notify->itemNew.lParam);
    if (!item)
        item = reinterpret_cast<DatabaseItem*>(GetItemData(notify->itemNew.hItem));
    if (!item)
        return FALSE;
    const bool expanding = notify->action == TVE_EXPAND;
    item->SetExpanded(expanding);
    if (expanding)
        item->PopulateTreeChildren();
    return FALSE;
}

void CVXMultiSelTree::OnCustomDraw(NMHDR* header, LRESULT* result) { CVXTree::DrawNode(*this, header, result); }

BOOL CVXMultiSelTree::PreTranslateMessage(MSG* msg)
{
    if (msg->message == WM_KEYDOWN)
        if (CTView* view = GetCurrentView(); view && view->m_hWnd)
            view->PostMessage(msg->message, msg->wParam, msg->lParam);
    return CMultiSelTreeCtrl::PreTranslateMessage(msg);
}
