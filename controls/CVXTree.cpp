/*
 * Connects a single-selection tree to the job's items: each node's data is read as a DatabaseItem
 * pointer, and the tree's notices become calls on that item. Clicks and right clicks go through
 * SelectItemAtCursor, which sets m_currentItem for the announcements, the menu and a later drag.
 * The static helpers for the options popup and for drawing take the tree as an argument, so other
 * tree classes can use them. m_currentItem does not own its item, and ReleaseItem must clear it
 * before the item goes away.
 */
#include "controls/CVXTree.h"

#include "app/CMainFrame.h"
#include "document/CTDoc.h"
#include "document/JobWindowObserver.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionFolder.h"
#include "document/database/CollectionRef.h"
#include "document/database/DatabaseBranchItem.h"
#include "document/database/DatabaseItem.h"
#include "document/tree/JobTreePopup.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWObHolder.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/CImageList.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/CustomDraw.h"
#include "platform/ui/WinSystem.h"
#include "reports/ReportDragDropMgr.h"
#include "res/resource.h"
#include "view/CTView.h"

IMPLEMENT_DYNAMIC(CVXTree, CTreeCtrl)

namespace {
constexpr int TreeOptionsPopup = 11;
constexpr COLORREF HiddenColor = RGB(160, 160, 160);
constexpr COLORREF HighlightColor = RGB(0, 0, 200);

CPoint LastMessagePos()
{
    const DWORD pos = GetMessagePos();
    return CPoint(GET_X_LPARAM(LPARAM(pos)), GET_Y_LPARAM(LPARAM(pos)));
}

// The job model finds the tree in use through the windows' own finder.
const bool g_finderRegistered = (VXTreeBase::RegisterFinder(&CVXTree::GetActiveTree), true);
} // namespace

// The result is null while there is no main frame, so callers have to test it.
VXTreeBase* CVXTree::GetActiveTree()
{
    CMainFrame* frame = GetMainFrame();
    return frame ? &frame->GetTreeBar().GetActiveTree() : nullptr;
}

CVXTree::CVXTree()
    : m_dragManager(std::make_unique<ReportDragDropMgr>()), m_imageList(std::make_unique<CImageList>())
{
    // DragCurrentItem hands over its reference in this same format.
    m_dragManager->AddFormat(DragFormat);
    MapReflectNotify(NM_CLICK, &CVXTree::OnClick);
    MapReflectNotify(NM_RCLICK, &CVXTree::OnRightClick);
    MapReflectNotify(NM_DBLCLK, &CVXTree::OnDoubleClick);
    MapReflectNotify(TVN_ITEMEXPANDING, &CVXTree::OnItemExpanding);
    MapReflectNotify(TVN_ITEMEXPANDED, &CVXTree::OnItemExpanded);
    MapReflectNotify(NM_CUSTOMDRAW, &CVXTree::OnCustomDraw);
    MapJobTreeCommands();
    for (UINT id : RePickCommands)
        MapCommandEx(id, &CVXTree::OnRePick);
    for (UINT id : ChangeOrderCommands)
        MapCommandEx(id, &CVXTree::OnChangeOrder);
}

CVXTree::~CVXTree()
{
    // Destroyed here and not in a base destructor, because OnDestroy must still reach this class
    // to unregister the job window.
    if (m_hWnd)
        DestroyWindow();
}

bool CVXTree::Create(CWnd* parent)
{
    m_parent = parent;
    return CreateTreeWindow(parent, *m_imageList);
}

void CVXTree::ReleaseItem(DatabaseItem* item)
{
    if (m_currentItem == item)
        m_currentItem = nullptr;
}

void CVXTree::OnDestroy()
{
    UnregisterJobWindow();
    CTreeCtrl::OnDestroy();
}

bool CVXTree::SelectItemAtCursor()
{
    // Cleared first, so a miss leaves no current item behind and OpenContextMenu falls back to the
    // tree options.
    m_currentItem = nullptr;
    CPoint point = LastMessagePos();
    ScreenToClient(&point);
    // No hit flags are asked for, so a point beside the label of a node's row counts as well.
    HTREEITEM node = HitTest(point);
    if (!node)
        return false;
    SelectItem(node);
    m_currentItem = reinterpret_cast<DatabaseItem*>(GetItemData(node));
    // A node without an item stays selected, yet the caller is told that there is nothing to act
    // on.
    return m_currentItem != nullptr;
}

// A left press on a node: the job hears of the selection, then the item.
void CVXTree::OnClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // Lowered before the hit test, so a click beside the nodes cannot leave an earlier drag
    // waiting.
    m_dragPending = false;
    if (!SelectItemAtCursor())
        return;
    m_dragPending = true;
    // A local copy, since the calls below may lead to ReleaseItem, which nulls m_currentItem.
    DatabaseItem* item = m_currentItem;
    if (CTDoc* document = GetCurrentDoc())
        document->GetDatabase().NotifyItemSelected(item);
    item->OnTreeSelect();
    // While the report bar shows, the selected page shows the item.
    bool shown = false;
    // The windows are asked in turn until one shows the item; a window that returns false leaves
    // it to the next.
    JobWindowObserver::NotifyAll([item, &shown](JobWindowObserver& window) {
        if (!shown && window.IsQuickReportBarShown())
            shown = window.ShowQuickReport(*item, true, true);
    });
}

void CVXTree::OnRightClick(NMHDR*, LRESULT* result)
{
    *result = 1; // the control's own right-button processing does not run
    OpenContextMenu(LastMessagePos());
}

void CVXTree::OpenContextMenu(CPoint screen)
{
    // The given point only places the menu; the node is found from the last message position.
    if (SelectItemAtCursor()) {
        POINT point = screen;
        m_currentItem->ShowContextMenu(&point, this);
        return;
    }
    ShowTreeOptionsMenu(screen);
}

void CVXTree::OnContextMenu(CWnd*, CPoint screen) { OpenContextMenu(screen); }

void CVXTree::ShowTreeOptionsMenu(CPoint screen) { ShowTreeOptionsPopup(screen, this); }

void CVXTree::ShowTreeOptionsPopup(CPoint screen, CWnd* tree)
{
    JobTreePopup popup(TreeOptionsPopup);
    if (!popup.Get())
        return;
    CTDoc* document = GetCurrentDoc();
    // Without a document the entry is shown unchecked.
    popup.Get()->CheckMenuItem(ID_HIDE_EMPTY_CATEGORIES, CheckFlags(document && document->GetHideEmptyCategories()));
    popup.Track(screen, tree);
}

void CVXTree::OnItemExpanding(NMHDR* header, LRESULT* result)
{
    *result = 0; // the change is always allowed
    const auto* notify = reinterpret_cast<NMTREEVIEW*>(header);
    auto* item = reinterpret_cast<DatabaseItem*>(notify->itemNew.lParam);
    // The item may be absent from the notice, in which case the node's stored data supplies it.
    if (!item)
        item = reinterpret_cast<DatabaseItem*>(GetItemData(notify->itemNew.hItem));
    if (!item)
        return;
    const bool expanding = notify->action == TVE_EXPAND;
    item->SetExpanded(expanding);
    // The children are filled in while the notice is still running, before the control opens the
    // node.
    if (expanding)
        item->PopulateTreeChildren();
}

void CVXTree::OnItemExpanded(NMHDR*, LRESULT* result) { *result = 0; }

// The waiting flag is read and cleared in one step, so one click starts one drag at most, and the
// base class still sees the move.
void CVXTree::OnMouseMove(UINT flags, CPoint point)
{
    // A move without the button ends the wait; the press's first move with it drags.
    if (std::exchange(m_dragPending, false) && (flags & MK_LBUTTON))
        DragCurrentItem();
    CTreeCtrl::OnMouseMove(flags, point);
}

// A drag of the current item carries a reference to it.
void CVXTree::DragCurrentItem()
{
    // ReleaseItem may have cleared the item between the click and this move.
    if (!m_currentItem)
        return;
    CollectionRef* reference = nullptr;
    // An item that gives no reference cannot be dragged, and the move then has no further effect
    // here.
    if (!m_currentItem->NewRef(reference) || !reference)
        return;
    BKWObHolder<CollectionRef> holder;
    holder.Set(reference);
    DWORD effect = DROPEFFECT_NONE;
    m_dragManager->PutReference(false, DragFormat, holder, &effect);
}

BOOL CVXTree::PreTranslateMessage(MSG* msg)
{
    // GetKeyState is negative while a key is down, so keys pressed together with Ctrl stay with
    // the tree and the others reach the view as well.
    if (msg->message == WM_KEYDOWN && GetKeyState(VK_CONTROL) >= 0)
        if (CTView* view = GetCurrentView(); view && view->m_hWnd)
            view->PostMessage(msg->message, msg->wParam, msg->lParam);
    return CTreeCtrl::PreTranslateMessage(msg);
}

void CVXTree::OnCustomDraw(NMHDR* header, LRESULT* result) { DrawNode(*this, header, result); }

// Nodes are drawn in their item's colour: grey while hidden, bold (and blue unless hidden) while
// highlighted. A selected node keeps the control's colours while the tree has the focus.
void CVXTree::DrawNode(CTreeCtrl& tree, NMHDR* header, LRESULT* result)
{
    auto* draw = reinterpret_cast<NMTVCUSTOMDRAW*>(header);
    if (!platform::ReachItemPostPaint(draw->nmcd, result))
        return;
    *result = CDRF_SKIPDEFAULT;
    const bool focused = CWnd::GetFocus() == &tree;
    // With the focus in the tree, a selected node or drop target returns before its paint data is
    // touched.
    if (focused && (draw->nmcd.uItemState & (CDIS_SELECTED | CDIS_DROPHILITED)))
        return;
    auto* item = reinterpret_cast<DatabaseItem*>(draw->nmcd.lItemlParam);
    if (!item || !draw->nmcd.paint)
        return;
    platform::ItemPaint& paint = *draw->nmcd.paint;
    const bool hidden = item->IsHidden();
    const bool highlighted = item->IsHighlighted();
    // Hidden is tested before highlighted: a node that is both gets RGB(160, 160, 160) at weight
    // 700, and one that is neither gets its item's own colour at 400.
    paint.textColor = hidden ? HiddenColor : highlighted ? HighlightColor : item->GetTreeTextColor();
    paint.fontWeight = highlighted ? 700 : 400;
    // A selected node gets here only while the tree lacks the focus, and the plain window colour
    // then makes it look like its neighbours.
    paint.backColor = GetSysColor(COLOR_WINDOW);
    // Set only once the colours and the weight are filled in; the early returns above leave it as
    // it was.
    paint.painted = true;
}
