#include "olmarek/ui/SelectionTreeCtrl.h"

#include "platform/ui/WinSystem.h"

SelectionTreeCtrl::SelectionTreeCtrl() { MapReflectNotifyEx(NM_CLICK, &SelectionTreeCtrl::OnClick); }

void SelectionTreeCtrl::PreSubclassWindow() { ModifyStyle(0, TVS_CHECKBOXES); }

void SelectionTreeCtrl::SetTreeCheckBoxes(HTREEITEM item, BOOL check)
{
    if (!item)
        return;
    SetCheck(item, check);
    for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
        SetTreeCheckBoxes(child, check);
}

BOOL SelectionTreeCtrl::OnClick(NMHDR*, LRESULT*)
{
    // The click comes before the control changes the item's own check: the items below take the
    // state the item is about to get.
    CPoint point(GET_X_LPARAM(LPARAM(GetMessagePos())), GET_Y_LPARAM(LPARAM(GetMessagePos())));
    ScreenToClient(&point);
    UINT flags = 0;
    const HTREEITEM item = HitTest(point, &flags);
    if (item && (flags & TVHT_ONITEMSTATEICON)) {
        const BOOL check = !GetCheck(item);
        for (HTREEITEM child = GetChildItem(item); child; child = GetNextSiblingItem(child))
            SetTreeCheckBoxes(child, check);
    }
    return FALSE;
}
