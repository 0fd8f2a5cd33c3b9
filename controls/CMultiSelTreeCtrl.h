#pragma once
// A tree control with multiple selection in the manner of a file list: a click selects one node, a
// Ctrl click toggles one, Shift with a click or the arrow and page keys selects a range of visible
// nodes, and a press on a selected node keeps the selection (so that several nodes can be dragged)
// until the release. The extra selection is the nodes' selected state bit; the control drives the
// caret itself. It knows nothing of the job.
#include "platform/ui/CTreeCtrl.h"

class CMultiSelTreeCtrl : public CTreeCtrl {
    DECLARE_DYNAMIC(CMultiSelTreeCtrl)
public:
    CMultiSelTreeCtrl();

    // The selected visible nodes, in display order.
    UINT GetSelectedCount() const;
    HTREEITEM GetFirstSelectedItem() const;
    HTREEITEM GetNextSelectedItem(HTREEITEM item) const;
    void ClearSelection();
    // Selects the visible nodes from one to the other, both included, and makes the second the caret;
    // false, and nothing changed, when neither is visible.
    bool SelectItems(HTREEITEM from, HTREEITEM to);
    // A mouse selection of the node with the key flags (MK_SHIFT, MK_CONTROL).
    void SelectMultiple(HTREEITEM item, UINT flags, CPoint point);
    // False while a multiple selection is being changed.
    bool IsSelectionComplete() const { return m_selectionComplete != 0; }
    HTREEITEM GetAnchor() const { return m_anchor; }

    // The host's click on a node: a press and a release on its label with the held keys.
    void ClickByOperator(HTREEITEM item, UINT keys = 0) override;
    void KeyDownByOperator(UINT key) override;

    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;

protected:
    // Reflected notifications; the parent hears them as well unless a handler marks them handled.
    BOOL OnItemExpandingReflect(NMHDR* header, LRESULT* result);
    BOOL OnSelChangedReflect(NMHDR* header, LRESULT* result);
    BOOL OnFocusReflect(NMHDR* header, LRESULT* result);

    // The tree notification with the node (handle, state, data) as the new item.
    void SendSelChanged(HTREEITEM item, UINT action, const TVITEM* oldItem = nullptr);

private:
    TVITEM Describe(HTREEITEM item) const;
    // The native control's handling of a navigation key: the parent hears of the key unless told
    // not to, then the caret moves.
    void MoveCaretByKey(UINT key, bool notifyParent = true);
    void NotifyKeyDown(UINT key);
    void SetSelected(HTREEITEM item, bool selected);

    BOOL m_selectPending = FALSE;
    int m_clickX = 0, m_clickY = 0;
    HTREEITEM m_clickedItem = nullptr;
    HTREEITEM m_anchor = nullptr;
    BOOL m_selectionComplete = TRUE;
};
