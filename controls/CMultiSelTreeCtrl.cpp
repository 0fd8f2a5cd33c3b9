/*
 * Builds multiple selection on a tree with one caret by writing the nodes' selected state bits
 * directly and walking the visible nodes from the root. While a mouse or Shift selection is in
 * progress m_selectionComplete is FALSE, which holds back the notices that caret moves cause; one
 * TVN_SELCHANGED is then sent by hand for the finished selection. m_anchor is the fixed end of
 * Shift ranges. m_clickedItem and m_selectPending carry a press over to the release or to the
 * start of a drag.
 */
#include "controls/CMultiSelTreeCtrl.h"

#include "platform/ui/WinMessages.h"
#include "platform/ui/WinSystem.h"

#include <cstdlib>

IMPLEMENT_DYNAMIC(CMultiSelTreeCtrl, CTreeCtrl)

namespace {
bool ShiftHeld() { return GetKeyState(VK_SHIFT) < 0; }
} // namespace

CMultiSelTreeCtrl::CMultiSelTreeCtrl()
{
    MapReflectNotifyEx(TVN_ITEMEXPANDING, &CMultiSelTreeCtrl::OnItemExpandingReflect);
    MapReflectNotifyEx(TVN_SELCHANGED, &CMultiSelTreeCtrl::OnSelChangedReflect);
    MapReflectNotifyEx(NM_SETFOCUS, &CMultiSelTreeCtrl::OnFocusReflect);
    MapReflectNotifyEx(NM_KILLFOCUS, &CMultiSelTreeCtrl::OnFocusReflect);
}

// Each call walks the visible nodes, so its cost grows with the open part of the tree, and a
// selected node under a collapsed parent is not counted.
UINT CMultiSelTreeCtrl::GetSelectedCount() const
{
    UINT count = 0;
    for (HTREEITEM item = GetFirstSelectedItem(); item; item = GetNextSelectedItem(item))
        ++count;
    return count;
}

HTREEITEM CMultiSelTreeCtrl::GetFirstSelectedItem() const
{
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item))
        if (GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED)
            return item;
    return nullptr;
}

HTREEITEM CMultiSelTreeCtrl::GetNextSelectedItem(HTREEITEM item) const
{
    for (item = GetNextVisibleItem(item); item; item = GetNextVisibleItem(item))
        if (GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED)
            return item;
    return nullptr;
}

void CMultiSelTreeCtrl::SetSelected(HTREEITEM item, bool selected)
{
    SetItemState(item, selected ? TVIS_SELECTED : 0, TVIS_SELECTED);
}

// Only the state bits change: the caret stays where it is, and GetSelectedItem still returns it
// afterwards.
void CMultiSelTreeCtrl::ClearSelection()
{
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item))
        if (GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED)
            SetSelected(item, false);
}

// One pass finds which end is displayed first, a second gives each visible node the bit it should
// have. With A, B, C and D visible, a call from D to B takes B as first and D as last: B, C and D
// end selected, A is cleared, and B is the caret.
bool CMultiSelTreeCtrl::SelectItems(HTREEITEM from, HTREEITEM to)
{
    HTREEITEM first = nullptr;
    for (HTREEITEM item = GetRootItem(); item && !first; item = GetNextVisibleItem(item))
        if (item == from || item == to)
            first = item;
    if (!first)
        return false;
    const HTREEITEM last = first == from ? to : from;
    // The caret moves before the bits are written, because the native selection change also
    // rewrites the bits of the old and the new caret; the pass below then corrects them.
    SelectItem(to);
    bool inside = false;
    for (HTREEITEM item = GetRootItem(); item; item = GetNextVisibleItem(item)) {
        const bool starts = item == first;
        if (starts)
            inside = true;
        const bool selected = (GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED) != 0;
        if (selected != inside)
            SetSelected(item, inside);
        if (item == last || (starts && first == last))
            inside = false;
    }
    return true;
}

// The result is a snapshot that does not follow later changes. For a null node the control is not
// asked and the handle stays null.
TVITEM CMultiSelTreeCtrl::Describe(HTREEITEM item) const
{
    TVITEM described;
    described.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM;
    described.hItem = item;
    described.stateMask = 0xFFFFFFFF;
    if (item)
        GetItem(&described);
    return described;
}

void CMultiSelTreeCtrl::SendSelChanged(HTREEITEM item, UINT action, const TVITEM* oldItem)
{
    NMTREEVIEW notify;
    notify.hdr.code = TVN_SELCHANGED;
    notify.action = action;
    notify.itemNew = Describe(item);
    if (oldItem)
        notify.itemOld = *oldItem;
    NotifyParent(notify.hdr);
}

// Shift is tested first, so Shift with Ctrl selects a range. A Shift click keeps an existing
// anchor, so that repeated Shift clicks pivot about the same node; a Ctrl click sets the anchor
// only when there is none; a plain click moves it to the clicked node.
void CMultiSelTreeCtrl::SelectMultiple(HTREEITEM item, UINT flags, CPoint point)
{
    // Taken before anything moves, so that the notice at the end can report the old caret with its
    // former state.
    const TVITEM oldItem = Describe(GetSelectedItem());
    bool toggled = false;
    m_selectionComplete = FALSE;
    if (flags & MK_SHIFT) {
        if (!m_anchor)
            m_anchor = GetSelectedItem();
        SelectItems(m_anchor, item);
    } else if (flags & MK_CONTROL) {
        toggled = true;
        const HTREEITEM caret = GetSelectedItem();
        // Both states are read before the caret moves, since SelectItem changes them.
        const bool itemSelected = (GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED) != 0;
        const bool caretSelected = caret && (GetItemState(caret, TVIS_SELECTED) & TVIS_SELECTED) != 0;
        NMTREEVIEW changing;
        changing.hdr.code = TVN_SELCHANGING;
        changing.action = TVC_BYMOUSE;
        changing.itemNew = Describe(item);
        changing.ptDrag = point;
        NotifyParent(changing.hdr);
        if (caretSelected)
            SetSelected(caret, true);
        if (!itemSelected) {
            SelectItem(item);
            SetSelected(item, true);
        } else {
            SetSelected(item, false);
        }
        // SelectItem takes the bit from the old caret, so it is given back: with A selected as
        // caret, a Ctrl click on B leaves A and B selected. When the caret itself is toggled off,
        // it must not be turned on again here.
        if (caretSelected && caret != item)
            SetSelected(caret, true);
        if (!m_anchor)
            m_anchor = item;
    } else {
        ClearSelection();
        SelectItem(item);
        SetSelected(item, true);
        m_anchor = item;
    }
    // Raised before the notice goes out, or OnSelChangedReflect would count it among the interim
    // ones and a handler asking IsSelectionComplete would get false.
    m_selectionComplete = TRUE;
    SendSelChanged(m_clickedItem, TVC_UNKNOWN, toggled ? nullptr : &oldItem);
}

void CMultiSelTreeCtrl::OnLButtonDown(UINT flags, CPoint point)
{
    UINT where = 0;
    HTREEITEM item = HitTest(point, &where);
    // In a tree with editable labels, a plain press on the caret's label reduces the selection to
    // that node at once and sets up neither a pending selection nor a drag.
    if ((GetStyle() & TVS_EDITLABELS) && !(flags & (MK_SHIFT | MK_CONTROL)) && item && item == GetSelectedItem() &&
        (where & TVHT_ONITEMLABEL)) {
        ClearSelection();
        SelectItem(item);
        SetSelected(item, true);
        return;
    }
    // Presses on the expand button, the indent or the empty space are left to the base class.
    if (!item || !(where & TVHT_ONITEM)) {
        CTreeCtrl::OnLButtonDown(flags, point);
        return;
    }
    // The base class does not see a press on a node, so the focus has to be taken here.
    SetFocus();
    m_clickedItem = item;
    // An unselected node is selected at once. For a selected one the decision waits: OnLButtonUp
    // carries it out, unless OnMouseMove has started a drag first.
    if (!(GetItemState(item, TVIS_SELECTED) & TVIS_SELECTED)) {
        SelectMultiple(item, flags, point);
        m_selectPending = FALSE;
    } else {
        m_selectPending = TRUE;
    }
    m_clickX = point.x;
    m_clickY = point.y;
}

void CMultiSelTreeCtrl::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_selectPending) {
        // The key flags are those of the release: with Ctrl the node is toggled off, without a key
        // the selection shrinks to it.
        SelectMultiple(m_clickedItem, flags, point);
        m_selectPending = FALSE;
    }
    // Cleared only now, because SelectMultiple names m_clickedItem in its notice.
    m_clickedItem = nullptr;
    CTreeCtrl::OnLButtonUp(flags, point);
}

void CMultiSelTreeCtrl::OnMouseMove(UINT flags, CPoint point)
{
    // The distance must exceed the system's drag size on either axis. If SM_CXDRAG is 4 and the
    // press was at x = 100, a move to 104 still counts as a click and 105 starts a drag.
    if (m_clickedItem && (std::abs(point.x - m_clickX) > GetSystemMetrics(SM_CXDRAG) ||
                          std::abs(point.y - m_clickY) > GetSystemMetrics(SM_CYDRAG))) {
        // The release that follows a drag must not reduce the selection.
        m_selectPending = FALSE;
        if (GetParent() && !(GetStyle() & TVS_DISABLEDRAGDROP)) {
            NMTREEVIEW drag;
            drag.hdr.code = TVN_BEGINDRAG;
            drag.itemNew = Describe(m_clickedItem);
            drag.ptDrag = point;
            NotifyParent(drag.hdr);
        }
        // Without a clicked item later moves fail the test above, so a press gives one drag notice
        // at most.
        m_clickedItem = nullptr;
    }
    CTreeCtrl::OnMouseMove(flags, point);
}

void CMultiSelTreeCtrl::NotifyKeyDown(UINT key)
{
    NMTVKEYDOWN down;
    down.hdr.code = TVN_KEYDOWN;
    down.wVKey = WORD(key);
    NotifyParent(down.hdr);
}

void CMultiSelTreeCtrl::MoveCaretByKey(UINT key, bool notifyParent)
{
    // The native control tells its parent of the key, then moves the caret.
    if (notifyParent)
        NotifyKeyDown(key);
    HTREEITEM caret = GetSelectedItem();
    HTREEITEM target = nullptr;
    // A page is one node less than fits, which keeps one row in view as overlap: with 10 visible
    // rows the caret moves 9 nodes. The lower bound of 1 keeps the keys working in a very low
    // window.
    const int page = std::max(1, int(GetVisibleCount()) - 1);
    switch (key) {
    case VK_UP:
        target = caret ? GetPrevVisibleItem(caret) : GetRootItem();
        break;
    case VK_DOWN:
        target = caret ? GetNextVisibleItem(caret) : GetRootItem();
        break;
    case VK_PRIOR:
        target = caret ? caret : GetRootItem();
        for (int i = 0; i < page && target && GetPrevVisibleItem(target); ++i)
            target = GetPrevVisibleItem(target);
        break;
    case VK_NEXT:
        target = caret ? caret : GetRootItem();
        for (int i = 0; i < page && target && GetNextVisibleItem(target); ++i)
            target = GetNextVisibleItem(target);
        break;
    case VK_HOME:
        target = GetRootItem();
        break;
    case VK_END:
        target = GetLastVisibleItem();
        break;
    default:
        return;
    }
    // Up on the first node or Down on the last gives no target, and the caret stays.
    if (target)
        SelectItem(target);
}

void CMultiSelTreeCtrl::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    const bool shift = ShiftHeld();
    if (ch == VK_PRIOR || ch == VK_NEXT) {
        if (!shift) {
            // The caret move deselects only the old caret, so the other nodes of a multiple
            // selection are cleared first.
            if (GetSelectedCount() > 1)
                ClearSelection();
            MoveCaretByKey(ch);
            // A move without Shift takes the anchor along, so the next Shift range starts at the
            // new caret.
            m_anchor = GetSelectedItem();
            return;
        }
        m_selectionComplete = FALSE;
        MoveCaretByKey(ch, false); // Shift+Page keys are not reported to the parent
        SelectItems(m_anchor, GetSelectedItem());
        m_selectionComplete = TRUE;
        SendSelChanged(GetSelectedItem(), TVC_UNKNOWN);
        return;
    }
    if (ch == VK_UP || ch == VK_DOWN) {
        const HTREEITEM caret = GetSelectedItem();
        const HTREEITEM neighbour =
            caret ? (ch == VK_UP ? GetPrevVisibleItem(caret) : GetNextVisibleItem(caret)) : nullptr;
        if (!shift) {
            if (GetSelectedCount() > 1)
                ClearSelection();
            if (neighbour)
                MoveCaretByKey(ch);
            m_anchor = GetSelectedItem();
            return;
        }
        if (neighbour) {
            m_selectionComplete = FALSE;
            const bool wasUnselected = !(GetItemState(neighbour, TVIS_SELECTED) & TVIS_SELECTED);
            const bool caretSelected = (GetItemState(caret, TVIS_SELECTED) & TVIS_SELECTED) != 0;
            SelectItem(neighbour);
            // A shrinking range needs no rebuild, since SelectItem has already taken the bit from
            // the old caret. With anchor B and B to D selected, Shift+Up moves the caret from D to
            // C and leaves B and C.
            if (wasUnselected || !caretSelected)
                SelectItems(m_anchor, neighbour);
            m_selectionComplete = TRUE;
            SendSelChanged(neighbour, TVC_UNKNOWN);
        }
        // The parent hears of a Shift+arrow key even when there is no neighbour to move to.
        NotifyKeyDown(ch);
        return;
    }
    MoveCaretByKey(ch);
    CTreeCtrl::OnKeyDown(ch, repeatCount, flags);
}

void CMultiSelTreeCtrl::ClickByOperator(HTREEITEM item, UINT keys)
{
    if (!IsItem(item) || !IsWindowEnabled())
        return;
    platform::HeldKeys held(keys);
    // The node is scrolled into view before its label is measured, because the press below is
    // hit-tested at the label's centre.
    EnsureVisible(item);
    CRect label;
    GetItemRect(item, &label, TRUE);
    const CPoint point = label.CenterPoint();
    CPoint screen = point;
    ClientToScreen(&screen);
    // Handlers that find the node through GetMessagePos must get this click's point, in screen
    // coordinates.
    platform::SetMessagePos(screen);
    // The keys the host holds down count as well as the ones given.
    UINT flags = keys;
    if (GetKeyState(VK_SHIFT) < 0)
        flags |= MK_SHIFT;
    if (GetKeyState(VK_CONTROL) < 0)
        flags |= MK_CONTROL;
    OnLButtonDown(flags, point);
    OnLButtonUp(flags, point);
    NMHDR click;
    click.code = NM_CLICK;
    NotifyParent(click);
}

void CMultiSelTreeCtrl::KeyDownByOperator(UINT key)
{
    OnKeyDown(key, 1, 0);
}

BOOL CMultiSelTreeCtrl::OnItemExpandingReflect(NMHDR* header, LRESULT* result)
{
    const auto* notify = reinterpret_cast<NMTREEVIEW*>(header);
    *result = FALSE;
    // This notice comes before the nodes are hidden. Once hidden, they would be out of reach of
    // ClearSelection, which walks visible nodes only, and would come back selected at the next
    // expansion.
    if (notify->action == TVE_COLLAPSE) {
        // No hidden node stays selected: the whole subtree, collapsed parts included.
        std::vector<HTREEITEM> pending;
        for (HTREEITEM child = GetChildItem(notify->itemNew.hItem); child; child = GetNextSiblingItem(child))
            pending.push_back(child);
        while (!pending.empty()) {
            HTREEITEM node = pending.back();
            pending.pop_back();
            SetSelected(node, false);
            for (HTREEITEM child = GetChildItem(node); child; child = GetNextSiblingItem(child))
                pending.push_back(child);
        }
    }
    return FALSE;
}

BOOL CMultiSelTreeCtrl::OnSelChangedReflect(NMHDR*, LRESULT* result)
{
    *result = 0;
    // TRUE marks the notice as handled, so the parent does not hear of the intermediate steps.
    return m_selectionComplete ? FALSE : TRUE;
}

BOOL CMultiSelTreeCtrl::OnFocusReflect(NMHDR*, LRESULT* result)
{
    // Selected nodes look different with and without the focus, so the whole control is redrawn
    // and not the caret node alone.
    Invalidate(TRUE);
    *result = 0;
    return FALSE;
}
