/*
 * Keeps the nodes' selection, the current item and the rest of the program in step. A selection
 * notice first passes the base class's filter, then the node's state spreads over its subtree, and
 * only when at most one visible node is left selected does an item become current and get
 * announced. The commands for several items draw on GetSelectedItems instead. m_currentItem does
 * not own its item, so ReleaseItem has to be called before an item goes away.
 */
#include "controls/CVXMultiSelTree.h"

#include "controls/CVXTree.h"
#include "document/CTDoc.h"
#include "document/JobWindowObserver.h"
#include "document/database/CollectionArray.h"
#include "document/database/DatabaseItem.h"
#include "document/tree/JobTreePopup.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WinSystem.h"
#include "res/resource.h"
#include "view/CTView.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CVXMultiSelTree, CMultiSelTreeCtrl)

namespace {
constexpr int kMultipleSelectionPopup = 40; // "40_MultipleSelection"
// Commands of the items' popups that this tree leaves alone.
constexpr UINT kMultiTreeNotHandled[] = {ID_HIDE_ALL_SUBROUTINES, ID_SHOW_FIELD_OF_VIEW, ID_MAKE_SURFACE, ID_SUBDIVIDE_GROUP};

CPoint MessagePosition()
{
    // The position packs two signed 16-bit values; the signed macros keep coordinates negative on
    // a monitor left of or above the primary one.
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
    MapJobTreeCommands({std::begin(kMultiTreeNotHandled), std::end(kMultiTreeNotHandled)});
    for (UINT id : RePickCommands)
        MapCommandEx(id, &CVXMultiSelTree::OnRePick);
    for (UINT id : ChangeOrderCommands)
        MapCommandEx(id, &CVXMultiSelTree::OnChangeOrder);
    // These two act on every selected item.
    for (UINT id : {ID_HIGHLIGHT, ID_DELETE})
        MapCommand(id, [this, id] { OnEachSelected(id); });
}

CVXMultiSelTree::~CVXMultiSelTree()
{
    // The window goes while this object is still whole: from a base destructor the call to
    // OnDestroy would no longer reach this class, and UnregisterJobWindow would not run.
    if (m_hWnd)
        DestroyWindow();
}

bool CVXMultiSelTree::Create(CWnd* parent)
{
    m_parent = parent;
    return CreateTreeWindow(parent, *m_imageList);
}

void CVXMultiSelTree::ReleaseItem(DatabaseItem* item)
{
    if (m_currentItem == item)
        m_currentItem = nullptr;
}

void CVXMultiSelTree::OnDestroy()
{
    UnregisterJobWindow();
    CMultiSelTreeCtrl::OnDestroy();
}

// The nodes are collected first, then each one with a selected ancestor is dropped. With group G,
// its children A and B, and a separate node H all selected, the result is G and H, so a command
// does not reach A and B a second time.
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
        // Nodes without an item are left out. Only the last entry is compared, so an item shown by
        // two nodes is merged only when they follow each other in the result.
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
    // A hit on the indent, the expand button or the space beside the label does not count.
    return node && (where & TVHT_ONITEM) ? node : nullptr;
}

DatabaseItem* CVXMultiSelTree::HitTestItem() const
{
    HTREEITEM node = HitTestNode();
    return node ? reinterpret_cast<DatabaseItem*>(GetItemData(node)) : nullptr;
}

// The node's own bit is left to the caller. Children in collapsed branches are set too, which the
// base class's walks over visible nodes would miss.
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
    // The menu code chooses the current item itself, so a caret move it makes must not spread or
    // be announced.
    if (m_contextMenuOpen)
        return FALSE;
    HTREEITEM node = HitTestNode();
    if (!node || !GetItemData(node))
        return FALSE;
    // With G and its children A and B selected, a Ctrl click that drops B also takes the bit from
    // G. A is then the one selected node and becomes the current item.
    const bool selected = (GetItemState(node, TVIS_SELECTED) & TVIS_SELECTED) != 0;
    SetSubtreeSelection(node, selected);
    // A selected node stands for its whole subtree.
    if (!selected)
        for (HTREEITEM up = GetParentItem(node); up; up = GetParentItem(up))
            if (GetItemState(up, TVIS_SELECTED) & TVIS_SELECTED)
                SetItemState(up, 0, TVIS_SELECTED);
    // The count covers visible nodes only: a collapsed node whose five children were just selected
    // counts as one and goes on, while the same node expanded counts as six and stops here.
    if (GetSelectedCount() > 1)
        return FALSE;
    std::vector<DatabaseItem*> items;
    GetSelectedItems(items);
    if (items.empty())
        return FALSE;
    // Set before the announcements, so that whoever asks the tree during them gets the new item.
    DatabaseItem* item = m_currentItem = items.front();
    if (CTDoc* document = GetCurrentDoc())
        document->GetDatabase().NotifyItemSelected(item);
    item->OnTreeSelect();
    bool shown = false;
    JobWindowObserver::NotifyAll([item, &shown](JobWindowObserver& window) {
        if (!shown && window.IsQuickReportBarShown())
            shown = window.ShowQuickReport(*item, true, true);
    });
    // After a report was shown the tree takes the focus back, so the keys keep coming to it.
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
    // Every way out of this method must lower the flag again, or OnSelChanged would go on ignoring
    // the user's selections.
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
    // A point off the nodes leaves the current item as it was, and that item's menu is shown.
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
    // One item's command may delete others, whose nodes go with them: each step takes the next
    // item still selected that has not had its turn.
    std::vector<DatabaseItem*> done;
    // The list is read anew in each round. If A, B and C are selected and deleting A takes B
    // along, the second round finds C and the third ends the loop. Entries in done are only
    // compared, not followed, because their items may be gone.
    for (;;) {
        std::vector<DatabaseItem*> items;
        GetSelectedItems(items);
        auto next = std::find_if(items.begin(), items.end(), [&done](DatabaseItem* item) {
            return std::find(done.begin(), done.end(), item) == done.end();
        });
        if (next == items.end())
            return;
        done.push_back(*next);
        RunItemCommand(id, **next);
    }
}

void CVXMultiSelTree::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 1; // a double click never expands or collapses the node
    // Assigned even on a miss, so a double click on empty space leaves no current item.
    m_currentItem = HitTestItem();
    if (!m_currentItem || !GetCurrentView())
        return;
    SelectItem(nullptr);
    CVXTree::ActOnDoubleClick(*m_currentItem);
}

BOOL CVXMultiSelTree::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    *result = 0; // the change is always allowed
    const auto* notify = reinterpret_cast<NMTREEVIEW*>(header);
    auto* item = reinterpret_cast<DatabaseItem*>(notify->itemNew.lParam);
    // When the notice carries no item, the node itself is asked for it.
    if (!item)
        item = reinterpret_cast<DatabaseItem*>(GetItemData(notify->itemNew.hItem));
    if (!item)
        return FALSE;
    // Any action other than a plain TVE_EXPAND is recorded as a collapse.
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
