/*
 * Implements a tree control in memory: nodes live in a map keyed by handle, and parent and child
 * links give their order. Public methods take a handle, resolve it with Find, change the node and
 * call Changed so that the host redraws. Selection and expansion run through ChangeSelection and
 * ExpandNode, which ask the parent window first and report afterwards. The methods ending in
 * ByOperator imitate mouse and keyboard input, so they set the message position and send the
 * notifications a user's action would. Since a notification handler can delete items, handles are
 * looked up again after many of these calls.
 */
#include "platform/ui/CTreeCtrl.h"

#include "platform/ui/CEdit.h"
#include "platform/ui/UiHost.h"
#include "platform/ui/WinSystem.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

namespace {
// Handles are unique across all trees and never reused.
std::uintptr_t g_lastItem = 0;
// State image 2, stored in bits 12 to 15 of the item state: 2 << 12 is 0x2000. The unchecked image
// 1 is 0x1000, and 0 in these bits means no state image.
constexpr UINT CheckedImage = 2u << 12;
constexpr UINT UncheckedImage = 1u << 12;
constexpr int IconWidth = 16;
// Labels are not measured with a font; each character counts as this many pixels in GetItemRect,
// and HitTest relies on the same figure.
constexpr int CharWidth = 7;
constexpr UINT PartLabel = 0;
constexpr UINT PartStateIcon = 1;
} // namespace

// One item. The map m_nodes owns it; the pointers in parent, children and m_roots do not, so a
// node must be unlinked from its siblings before its map entry is erased.
struct CTreeCtrl::Node {
    HTREEITEM handle;
    CString text;
    int image = 0;
    int selectedImage = 0;
    // TVIS_ flags together with the state image number in bits 12 to 15.
    UINT state = 0;
    LPARAM data = 0;
    // The announced child count: 0 or 1 as set, I_CHILDRENCALLBACK, or -2 when not set.
    int announcedChildren = -2;
    // Null for a root item, whose siblings are then m_roots.
    Node* parent = nullptr;
    // In display order; inserting and sorting change this order directly.
    std::vector<Node*> children;
};

CTreeCtrl::CTreeCtrl() = default;
// Defined here, where Node is a complete type, because destroying the owned nodes needs its
// definition.
CTreeCtrl::~CTreeCtrl() = default;

BOOL CTreeCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("SysTreeView32", "", style, rect, parent, id);
}

void CTreeCtrl::Changed()
{
    // Nothing is sent while redraw is switched off, so a caller can fill a large tree without a
    // host update for each item.
    if (m_hWnd && IsRedrawEnabled())
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Content);
}

CTreeCtrl::Node* CTreeCtrl::Find(HTREEITEM item) const
{
    if (!item)
        return nullptr;
    // As handles are not reused, one kept after its item was deleted finds nothing instead of some
    // newer item.
    auto it = m_nodes.find(item);
    return it == m_nodes.end() ? nullptr : it->second.get();
}

// A null parent stands for the invisible root, so callers treat root items and nested items alike.
std::vector<CTreeCtrl::Node*>& CTreeCtrl::SiblingsOf(Node* parent) { return parent ? parent->children : m_roots; }

const std::vector<CTreeCtrl::Node*>& CTreeCtrl::SiblingsOf(const Node* parent) const
{
    return parent ? parent->children : m_roots;
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCT insert)
{
    if (!insert)
        return nullptr;
    const TVITEM& item = insert->item;
    HTREEITEM inserted = InsertItem(item.mask, item.pszText, item.iImage, item.iSelectedImage, item.state,
                                    item.stateMask, item.lParam, insert->hParent, insert->hInsertAfter);
    // The long InsertItem has no parameter for the child count, so it is stored afterwards. Find
    // yields null when the insertion failed.
    if (Node* node = Find(inserted); node && (item.mask & TVIF_CHILDREN))
        node->announcedChildren = item.cChildren;
    return inserted;
}

HTREEITEM CTreeCtrl::InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                                LPARAM lParam, HTREEITEM parent, HTREEITEM insertAfter)
{
    Node* parentNode = nullptr;
    // Null and TVI_ROOT both insert at the root. A handle that names no item fails before anything
    // is created.
    if (parent && parent != TVI_ROOT) {
        parentNode = Find(parent);
        if (!parentNode)
            return nullptr;
    }
    auto node = std::make_unique<Node>();
    node->handle = reinterpret_cast<HTREEITEM>(++g_lastItem);
    if (mask & TVIF_TEXT)
        node->text = text ? text : "";
    if (mask & TVIF_IMAGE)
        node->image = image;
    if (mask & TVIF_SELECTEDIMAGE)
        node->selectedImage = selectedImage;
    if (mask & TVIF_PARAM)
        node->data = lParam;
    // Selection and expansion cannot be set at insertion: they belong to ChangeSelection and
    // ExpandNode, which keep m_caret and the notifications in step with these bits.
    if (mask & TVIF_STATE)
        node->state = state & stateMask & ~(TVIS_SELECTED | TVIS_EXPANDED | TVIS_EXPANDEDONCE);
    // With check boxes, an item given no state image starts unchecked, so its state matches what
    // GetCheck and SetCheck work with.
    if ((GetStyle() & TVS_CHECKBOXES) && !(node->state & TVIS_STATEIMAGEMASK))
        node->state |= UncheckedImage;
    node->parent = parentNode;

    std::vector<Node*>& siblings = SiblingsOf(parentNode);
    // The default place is the end. It also serves TVI_LAST, null, and an insertAfter handle that
    // is not among these siblings.
    auto at = siblings.end();
    if (insertAfter == TVI_FIRST) {
        at = siblings.begin();
    } else if (insertAfter == TVI_SORT) {
        // Goes before the first sibling with a greater text, ignoring case, so equal texts keep
        // their order of insertion. "Bee" among "ant", "bee", "cat" lands between "bee" and "cat".
        // This assumes the siblings are already sorted.
        at = std::find_if(siblings.begin(), siblings.end(),
                          [&](const Node* n) { return node->text.CompareNoCase(n->text) < 0; });
    } else if (insertAfter && insertAfter != TVI_LAST) {
        auto after = std::find_if(siblings.begin(), siblings.end(), [&](const Node* n) { return n->handle == insertAfter; });
        if (after != siblings.end())
            at = after + 1;
    }
    // The raw pointer is taken first because moving the node into the map empties the unique_ptr.
    Node* raw = node.get();
    siblings.insert(at, raw);
    m_nodes.emplace(raw->handle, std::move(node));
    Changed();
    return raw->handle;
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, HTREEITEM parent, HTREEITEM insertAfter)
{
    return InsertItem(TVIF_TEXT, text, 0, 0, 0, 0, 0, parent, insertAfter);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent, HTREEITEM insertAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, text, image, selectedImage, 0, 0, 0, parent,
                      insertAfter);
}

// Removes a node with its whole subtree, children first, so TVN_DELETEITEM for an item arrives
// after those of its descendants. It sends no selection notifications; DeleteItem moves the
// selection beforehand.
void CTreeCtrl::DeleteNode(Node* node)
{
    // Iterates over a copy, since each recursive call erases the child from node->children.
    for (Node* child : std::vector<Node*>(node->children))
        DeleteNode(child);
    // Sent while the node is still in the map, so the parent can read the item and release what
    // its data value refers to.
    SendTreeNotify(TVN_DELETEITEM, TVC_UNKNOWN, node, nullptr);
    std::erase(SiblingsOf(node->parent), node);
    // Remembered handles are cleared before the node goes, so the getters do not hand out a
    // deleted item.
    if (m_dropHilite == node->handle)
        m_dropHilite = nullptr;
    if (m_firstVisible == node->handle)
        m_firstVisible = nullptr;
    if (m_editing == node->handle)
        m_editing = nullptr;
    if (m_caret == node->handle)
        m_caret = nullptr;
    // Destroys the node; nothing may use the pointer after this.
    m_nodes.erase(node->handle);
}

BOOL CTreeCtrl::DeleteItem(HTREEITEM item)
{
    // Null counts as the root here, so passing an empty handle clears the entire tree.
    if (item == TVI_ROOT || !item)
        return DeleteAllItems();
    Node* node = Find(item);
    if (!node)
        return FALSE;
    // When the selection is deleted with it, the selection moves to a neighbour that stays.
    bool selectionGoes = false;
    // Walks up from the selected item; meeting the node on the way means the selection lies in the
    // subtree to be deleted.
    for (Node* n = Find(m_caret); n; n = n->parent)
        selectionGoes = selectionGoes || n == node;
    if (selectionGoes) {
        const std::vector<Node*>& siblings = SiblingsOf(node->parent);
        auto it = std::find(siblings.begin(), siblings.end(), node);
        // Takes the next sibling, else the previous one, else the parent. With A, B, C, deleting B
        // selects C and deleting C selects B; an only child gives way to its parent, and a lone
        // root leaves no selection.
        Node* next = it + 1 < siblings.end() ? *(it + 1) : (it > siblings.begin() ? *(it - 1) : node->parent);
        // If the parent refuses the change, the deletion still goes ahead and DeleteNode clears
        // m_caret.
        ChangeSelection(next, TVC_UNKNOWN);
        // A handler of the selection notifications may have deleted the item already; the job is
        // then done.
        if (!Find(item))
            return TRUE;
        node = Find(item);
    }
    DeleteNode(node);
    Changed();
    return TRUE;
}

BOOL CTreeCtrl::DeleteAllItems()
{
    // Cleared first, so handlers of TVN_DELETEITEM see no selected item while the tree is being
    // emptied.
    m_caret = nullptr;
    for (Node* root : std::vector<Node*>(m_roots))
        if (Find(root->handle))
            DeleteNode(root);
    m_nodes.clear();
    m_roots.clear();
    m_caret = m_dropHilite = m_firstVisible = m_editing = nullptr;
    Changed();
    return TRUE;
}

void CTreeCtrl::FillItem(const Node* node, TVITEM& item) const
{
    if (item.mask & TVIF_TEXT && item.pszText && item.cchTextMax > 0) {
        // One place is kept for the terminator, so long text is cut: a buffer of 4 receives "Val"
        // and a null for "Valve".
        const int n = std::min(item.cchTextMax - 1, node->text.GetLength());
        std::copy_n(node->text.GetString(), n, item.pszText);
        item.pszText[n] = '\0';
    }
    if (item.mask & TVIF_IMAGE)
        item.iImage = node->image;
    if (item.mask & TVIF_SELECTEDIMAGE)
        item.iSelectedImage = node->selectedImage;
    // An empty stateMask asks for the whole state.
    if (item.mask & TVIF_STATE)
        item.state = node->state & (item.stateMask ? item.stateMask : ~0u);
    if (item.mask & TVIF_PARAM)
        item.lParam = node->data;
    // With no count announced, the real children decide and the result is 0 or 1. An announced
    // value is passed on as it is, including I_CHILDRENCALLBACK.
    if (item.mask & TVIF_CHILDREN)
        item.cChildren = node->announcedChildren == -2 ? int(!node->children.empty()) : node->announcedChildren;
}

BOOL CTreeCtrl::GetItem(TVITEM* item) const
{
    const Node* node = item ? Find(item->hItem) : nullptr;
    if (!node)
        return FALSE;
    FillItem(node, *item);
    return TRUE;
}

BOOL CTreeCtrl::SetItem(TVITEM* item)
{
    if (!item)
        return FALSE;
    // Nonzero means the item exists, so the Find below cannot return null.
    if (!SetItem(item->hItem, item->mask, item->pszText, item->iImage, item->iSelectedImage, item->state,
                 item->stateMask, item->lParam))
        return FALSE;
    if (item->mask & TVIF_CHILDREN)
        Find(item->hItem)->announcedChildren = item->cChildren;
    return TRUE;
}

BOOL CTreeCtrl::SetItem(HTREEITEM item, UINT mask, LPCTSTR text, int image, int selectedImage, UINT state,
                        UINT stateMask, LPARAM lParam)
{
    Node* node = Find(item);
    if (!node)
        return FALSE;
    if (mask & TVIF_TEXT)
        node->text = text ? text : "";
    if (mask & TVIF_IMAGE)
        node->image = image;
    if (mask & TVIF_SELECTEDIMAGE)
        node->selectedImage = selectedImage;
    if (mask & TVIF_PARAM)
        node->data = lParam;
    // Replaces just the bits in stateMask. Checking an expanded item turns 0x1020 into 0x2020: the
    // image bits change and TVIS_EXPANDED (0x20) stays.
    if (mask & TVIF_STATE)
        node->state = (node->state & ~stateMask) | (state & stateMask);
    Changed();
    return TRUE;
}

CString CTreeCtrl::GetItemText(HTREEITEM item) const
{
    const Node* node = Find(item);
    return node ? node->text : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM item, LPCTSTR text) { return SetItem(item, TVIF_TEXT, text, 0, 0, 0, 0, 0); }

BOOL CTreeCtrl::GetItemImage(HTREEITEM item, int& image, int& selectedImage) const
{
    const Node* node = Find(item);
    if (!node)
        return FALSE;
    image = node->image;
    selectedImage = node->selectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM item, int image, int selectedImage)
{
    return SetItem(item, TVIF_IMAGE | TVIF_SELECTEDIMAGE, nullptr, image, selectedImage, 0, 0, 0);
}

UINT CTreeCtrl::GetItemState(HTREEITEM item, UINT mask) const
{
    const Node* node = Find(item);
    // An unknown item also gives 0, so the result alone does not show whether the item exists.
    return node ? node->state & mask : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM item, UINT state, UINT mask)
{
    return SetItem(item, TVIF_STATE, nullptr, 0, 0, state, mask, 0);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM item) const
{
    const Node* node = Find(item);
    return node ? DWORD_PTR(node->data) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM item, DWORD_PTR data)
{
    return SetItem(item, TVIF_PARAM, nullptr, 0, 0, 0, 0, LPARAM(data));
}

BOOL CTreeCtrl::ItemHasChildren(HTREEITEM item) const
{
    const Node* node = Find(item);
    if (!node)
        return FALSE;
    // Real children win over any announced count, even an announced 0.
    if (!node->children.empty())
        return TRUE;
    // An announced 1 counts without any child present, which lets an item be expanded and filled
    // on demand. The unset value -2 and 0 both give FALSE.
    if (node->announcedChildren != I_CHILDRENCALLBACK)
        return node->announcedChildren > 0;
    // The parent tells whether the item has children.
    NMTVDISPINFO info;
    info.hdr.code = TVN_GETDISPINFO;
    info.item.mask = TVIF_CHILDREN;
    info.item.hItem = node->handle;
    info.item.lParam = node->data;
    // NotifyParent is not const, hence the cast. The answer comes back in info.item.cChildren.
    const_cast<CTreeCtrl*>(this)->NotifyParent(info.hdr);
    return info.item.cChildren > 0;
}

// Compares the whole state image field, so an image other than number 2 counts as unchecked.
BOOL CTreeCtrl::GetCheck(HTREEITEM item) const { return GetItemState(item, TVIS_STATEIMAGEMASK) == CheckedImage; }

BOOL CTreeCtrl::SetCheck(HTREEITEM item, BOOL check)
{
    return SetItemState(item, check ? CheckedImage : UncheckedImage, TVIS_STATEIMAGEMASK);
}

HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM item, UINT code) const
{
    switch (code) {
    case TVGN_ROOT:
        return GetRootItem();
    case TVGN_NEXT:
        return GetNextSiblingItem(item);
    case TVGN_PREVIOUS:
        return GetPrevSiblingItem(item);
    case TVGN_PARENT:
        return GetParentItem(item);
    case TVGN_CHILD:
        return GetChildItem(item);
    case TVGN_FIRSTVISIBLE:
        return GetFirstVisibleItem();
    case TVGN_NEXTVISIBLE:
        return GetNextVisibleItem(item);
    case TVGN_PREVIOUSVISIBLE:
        return GetPrevVisibleItem(item);
    case TVGN_DROPHILITE:
        return m_dropHilite;
    case TVGN_CARET:
        return m_caret;
    case TVGN_LASTVISIBLE:
        return GetLastVisibleItem();
    default:
        return nullptr;
    }
}

HTREEITEM CTreeCtrl::GetRootItem() const { return m_roots.empty() ? nullptr : m_roots.front()->handle; }

HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM item) const
{
    // Null and TVI_ROOT ask for the first root item, so a walk over the tree can start without a
    // special case.
    if (item == TVI_ROOT || !item)
        return GetRootItem();
    const Node* node = Find(item);
    return node && !node->children.empty() ? node->children.front()->handle : nullptr;
}

HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM item) const
{
    const Node* node = Find(item);
    if (!node)
        return nullptr;
    const std::vector<Node*>& siblings = SiblingsOf(node->parent);
    auto it = std::find(siblings.begin(), siblings.end(), node);
    return it + 1 < siblings.end() ? (*(it + 1))->handle : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM item) const
{
    const Node* node = Find(item);
    if (!node)
        return nullptr;
    const std::vector<Node*>& siblings = SiblingsOf(node->parent);
    auto it = std::find(siblings.begin(), siblings.end(), node);
    return it > siblings.begin() ? (*(it - 1))->handle : nullptr;
}

HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM item) const
{
    const Node* node = Find(item);
    return node && node->parent ? node->parent->handle : nullptr;
}

// Adds the nodes in the order of the rows, each expanded node followed directly by its children. A
// collapsed node hides its whole subtree, even where descendants are still marked expanded.
void CTreeCtrl::CollectVisible(const std::vector<Node*>& level, std::vector<Node*>& out) const
{
    for (Node* node : level) {
        out.push_back(node);
        if (node->state & TVIS_EXPANDED)
            CollectVisible(node->children, out);
    }
}

// Visible here means that no ancestor is collapsed; rows scrolled out of the window are included.
// The last visible item is therefore the last row of the expanded tree, not the last one on
// screen.
std::vector<CTreeCtrl::Node*> CTreeCtrl::VisibleNodes() const
{
    std::vector<Node*> visible;
    CollectVisible(m_roots, visible);
    return visible;
}

HTREEITEM CTreeCtrl::GetFirstVisibleItem() const
{
    // Falls back to the first root when the tree has not been scrolled or DeleteNode has cleared
    // the handle.
    if (const Node* first = Find(m_firstVisible))
        return first->handle;
    return GetRootItem();
}

HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM item) const
{
    const std::vector<Node*> visible = VisibleNodes();
    auto it = std::find_if(visible.begin(), visible.end(), [&](const Node* n) { return n->handle == item; });
    return it != visible.end() && it + 1 < visible.end() ? (*(it + 1))->handle : nullptr;
}

HTREEITEM CTreeCtrl::GetPrevVisibleItem(HTREEITEM item) const
{
    const std::vector<Node*> visible = VisibleNodes();
    auto it = std::find_if(visible.begin(), visible.end(), [&](const Node* n) { return n->handle == item; });
    return it != visible.end() && it > visible.begin() ? (*(it - 1))->handle : nullptr;
}

HTREEITEM CTreeCtrl::GetLastVisibleItem() const
{
    const std::vector<Node*> visible = VisibleNodes();
    return visible.empty() ? nullptr : visible.back()->handle;
}

UINT CTreeCtrl::GetVisibleCount() const
{
    CRect client;
    GetClientRect(&client);
    // Whole rows only: the division drops a row that is cut off at the bottom.
    return UINT(std::max(0, client.Height() / RowHeight));
}

// Sends a tree notification and returns the parent's answer. For TVN_SELCHANGING and
// TVN_ITEMEXPANDING the callers take a nonzero answer as a refusal.
LRESULT CTreeCtrl::SendTreeNotify(UINT code, UINT action, const Node* oldNode, const Node* newNode)
{
    NMTREEVIEW notify;
    notify.hdr.code = code;
    notify.action = action;
    auto fill = [this](const Node* node, TVITEM& item) {
        if (!node)
            return;
        // The mask must be set before FillItem, which fills only what it names. Text is left out,
        // so a handler that needs it asks for it by handle.
        item.mask = TVIF_HANDLE | TVIF_STATE | TVIF_PARAM | TVIF_IMAGE | TVIF_SELECTEDIMAGE | TVIF_CHILDREN;
        item.hItem = node->handle;
        FillItem(node, item);
    };
    fill(oldNode, notify.itemOld);
    fill(newNode, notify.itemNew);
    return NotifyParent(notify.hdr);
}

// Shared by the program's Expand (notify false) and the operator's actions (notify true). Returns
// TRUE when the item ends in the wanted state, including when it was there already.
BOOL CTreeCtrl::ExpandNode(Node* node, UINT code, bool notify, UINT action)
{
    const bool expanded = node->state & TVIS_EXPANDED;
    // The low two bits hold the action and higher bits are flags: TVE_COLLAPSE with
    // TVE_COLLAPSERESET is 0x8001, which leaves 1, TVE_COLLAPSE.
    UINT want = code & 0x3;
    if (want == TVE_TOGGLE)
        want = expanded ? TVE_COLLAPSE : TVE_EXPAND;
    if (want == TVE_EXPAND) {
        if (expanded)
            return TRUE;
        if (!ItemHasChildren(node->handle))
            return FALSE;
        // The first expansion is announced even when the program asks for it, so a parent that
        // adds children on demand gets its chance. TVIS_EXPANDEDONCE silences later ones.
        notify = notify || !(node->state & TVIS_EXPANDEDONCE);
        if (notify && SendTreeNotify(TVN_ITEMEXPANDING, TVE_EXPAND, nullptr, node))
            return FALSE;
        if (!Find(node->handle))
            return FALSE;
        node->state |= TVIS_EXPANDED | TVIS_EXPANDEDONCE;
        Changed();
        if (notify)
            SendTreeNotify(TVN_ITEMEXPANDED, TVE_EXPAND, nullptr, node);
        return TRUE;
    }
    if (want != TVE_COLLAPSE)
        return FALSE;
    if (expanded && notify && SendTreeNotify(TVN_ITEMEXPANDING, TVE_COLLAPSE, nullptr, node))
        return FALSE;
    if (!Find(node->handle))
        return FALSE;
    node->state &= ~TVIS_EXPANDED;
    // A selected descendant hidden by the collapse gives the selection to the collapsed item.
    for (Node* n = Find(m_caret); n; n = n->parent)
        if (n->parent == node) {
            ChangeSelection(node, action);
            break;
        }
    // Discards the children and forgets that the item was ever expanded, so the next expansion
    // notifies the parent again and it can refill the item.
    if (code & TVE_COLLAPSERESET) {
        for (Node* child : std::vector<Node*>(node->children))
            DeleteNode(child);
        node->state &= ~TVIS_EXPANDEDONCE;
    }
    Changed();
    if (expanded && notify)
        SendTreeNotify(TVN_ITEMEXPANDED, TVE_COLLAPSE, nullptr, node);
    return TRUE;
}

BOOL CTreeCtrl::Expand(HTREEITEM item, UINT code)
{
    Node* node = Find(item);
    return node ? ExpandNode(node, code, false, TVC_UNKNOWN) : FALSE;
}

// Moves the selection and returns false if the parent refused. A null node clears the selection.
// Selecting the current item again succeeds without any notification.
bool CTreeCtrl::ChangeSelection(Node* node, UINT action)
{
    Node* old = Find(m_caret);
    if (old == node)
        return true;
    if (SendTreeNotify(TVN_SELCHANGING, action, old, node))
        return false;
    if (node && !Find(node->handle))
        return false;
    // Looked up afresh, because the TVN_SELCHANGING handler may have deleted the old item or moved
    // the selection.
    if ((old = Find(m_caret)))
        old->state &= ~TVIS_SELECTED;
    m_caret = node ? node->handle : nullptr;
    if (node)
        node->state |= TVIS_SELECTED;
    Changed();
    // Sent after m_caret and the state bits are updated, so a handler that asks for the selection
    // gets the new item.
    SendTreeNotify(TVN_SELCHANGED, action, old, node);
    return true;
}

BOOL CTreeCtrl::Select(HTREEITEM item, UINT code)
{
    Node* node = Find(item);
    // A null item is valid and clears the selection, the drop highlight or the scroll position; a
    // handle that names no item fails.
    if (item && !node)
        return FALSE;
    switch (code) {
    case TVGN_CARET:
        if (node)
            EnsureVisible(item);
        // The handle is resolved again because EnsureVisible may expand ancestors, and a first
        // expansion notifies the parent, whose handler can change the tree.
        return ChangeSelection(Find(item), TVC_UNKNOWN);
    case TVGN_DROPHILITE:
        if (Node* old = Find(m_dropHilite))
            old->state &= ~TVIS_DROPHILITED;
        m_dropHilite = item;
        if (node)
            node->state |= TVIS_DROPHILITED;
        Changed();
        return TRUE;
    case TVGN_FIRSTVISIBLE:
        m_firstVisible = item;
        Changed();
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CTreeCtrl::EnsureVisible(HTREEITEM item)
{
    Node* node = Find(item);
    if (!node)
        return FALSE;
    std::vector<Node*> ancestors;
    for (Node* n = node->parent; n; n = n->parent)
        ancestors.push_back(n);
    // The list runs from the parent upwards, so it is walked backwards to expand from the root
    // down.
    for (auto it = ancestors.rbegin(); it != ancestors.rend(); ++it)
        if (Find((*it)->handle))
            ExpandNode(*it, TVE_EXPAND, false, TVC_UNKNOWN);
    // Scroll so that the item is among the rows shown.
    const std::vector<Node*> visible = VisibleNodes();
    // Gives the row number of an item, or visible.size() when it is under a collapsed ancestor.
    const auto index = [&](HTREEITEM h) {
        return int(std::find_if(visible.begin(), visible.end(), [h](const Node* n) { return n->handle == h; }) -
                   visible.begin());
    };
    const int row = index(item);
    const int first = std::min(index(GetFirstVisibleItem()), int(visible.size()));
    // At least one row, so the arithmetic below holds in a window lower than a row.
    const int count = std::max<int>(1, int(GetVisibleCount()));
    // Scrolls as little as possible: an item above becomes the first row, an item below becomes
    // the last. With 10 rows shown from row 0, row 14 makes row 5 the first, so rows 5 to 14 show.
    if (row < first)
        m_firstVisible = item;
    else if (row >= first + count && row < int(visible.size()))
        m_firstVisible = visible[std::size_t(row - count + 1)]->handle;
    return TRUE;
}

BOOL CTreeCtrl::SortChildren(HTREEITEM item)
{
    // Null and TVI_ROOT sort the root items. Just this one level is sorted; grandchildren keep
    // their order.
    Node* node = item == TVI_ROOT ? nullptr : Find(item);
    if (item && item != TVI_ROOT && !node)
        return FALSE;
    std::vector<Node*>& children = SiblingsOf(node);
    // A stable sort, so texts that differ only in case keep their relative order.
    std::stable_sort(children.begin(), children.end(),
                     [](const Node* a, const Node* b) { return a->text.CompareNoCase(b->text) < 0; });
    Changed();
    return TRUE;
}

BOOL CTreeCtrl::SortChildrenCB(LPTVSORTCB sort)
{
    if (!sort || !sort->lpfnCompare)
        return FALSE;
    Node* node = sort->hParent == TVI_ROOT ? nullptr : Find(sort->hParent);
    if (sort->hParent && sort->hParent != TVI_ROOT && !node)
        return FALSE;
    std::vector<Node*>& children = SiblingsOf(node);
    std::stable_sort(children.begin(), children.end(), [sort](const Node* a, const Node* b) {
        // The callback receives the two items' data values and the caller's lParam, not handles or
        // texts, so the data must be enough to order by.
        return sort->lpfnCompare(a->data, b->data, sort->lParam) < 0;
    });
    Changed();
    return TRUE;
}

CImageList* CTreeCtrl::SetImageList(CImageList* list, int kind)
{
    // The kind is used as an array index below, so other values must be turned away first.
    if (kind != TVSIL_NORMAL && kind != TVSIL_STATE)
        return nullptr;
    // The previous list is handed back and not deleted here.
    CImageList* old = m_imageLists[kind];
    m_imageLists[kind] = list;
    Changed();
    return old;
}

CImageList* CTreeCtrl::GetImageList(int kind) const
{
    return kind == TVSIL_NORMAL || kind == TVSIL_STATE ? m_imageLists[kind] : nullptr;
}

int CTreeCtrl::Level(const Node* node) const
{
    int level = 0;
    for (const Node* n = node->parent; n; n = n->parent)
        ++level;
    return level;
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const
{
    const Node* node = Find(item);
    if (!node || !rect)
        return FALSE;
    // An item under a collapsed ancestor has no row and therefore no rectangle.
    const std::vector<Node*> visible = VisibleNodes();
    const auto row = std::find(visible.begin(), visible.end(), node);
    if (row == visible.end())
        return FALSE;
    const auto first = std::find_if(visible.begin(), visible.end(),
                                    [this](const Node* n) { return n->handle == GetFirstVisibleItem(); });
    // Counted from the first row shown, so rows scrolled off above get a negative top.
    const int top = int((row - first)) * RowHeight;
    CRect client;
    GetClientRect(&client);
    if (!textOnly) {
        *rect = CRect(0, top, std::max(client.Width(), 1), top + RowHeight);
        return TRUE;
    }
    // Root items are level 0; TVS_LINESATROOT shifts each level by one more indent. At level 0
    // without those lines, check box and icon put the label at 16 + 16 = 32, and a text of 4
    // characters ends at 32 + 28 + 4 = 64.
    int left = (Level(node) + ((GetStyle() & TVS_LINESATROOT) ? 1 : 0)) * int(m_indent);
    if (GetStyle() & TVS_CHECKBOXES)
        left += IconWidth;
    if (m_imageLists[TVSIL_NORMAL])
        left += IconWidth;
    *rect = CRect(left, top, left + node->text.GetLength() * CharWidth + 4, top + RowHeight);
    return TRUE;
}

HTREEITEM CTreeCtrl::HitTest(CPoint point, UINT* flags) const
{
    TVHITTESTINFO info;
    info.pt = point;
    HTREEITEM item = HitTest(&info);
    if (flags)
        *flags = info.flags;
    return item;
}

// Finds the row by y, then the part by x. Each upper bound is exclusive, so a point on the border
// of two rows belongs to the lower one. Below the last row the result is null with TVHT_NOWHERE.
HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* info) const
{
    info->hItem = nullptr;
    info->flags = TVHT_NOWHERE;
    for (const Node* node : VisibleNodes()) {
        CRect row, label;
        if (!GetItemRect(node->handle, &row, FALSE) || info->pt.y < row.top || info->pt.y >= row.bottom)
            continue;
        GetItemRect(node->handle, &label, TRUE);
        info->hItem = node->handle;
        // Rebuilds from the label's left edge the columns GetItemRect added, so both must change
        // together. With the label at 32 to 64, x = 40 is the label, 20 the icon, 5 the check box
        // and 64 the space to the right.
        int left = label.left;
        if (m_imageLists[TVSIL_NORMAL])
            left -= IconWidth;
        const int stateLeft = (GetStyle() & TVS_CHECKBOXES) ? left - IconWidth : left;
        if (info->pt.x >= label.right)
            info->flags = TVHT_ONITEMRIGHT;
        else if (info->pt.x >= label.left)
            info->flags = TVHT_ONITEMLABEL;
        else if (info->pt.x >= left)
            info->flags = TVHT_ONITEMICON;
        else if (info->pt.x >= stateLeft)
            info->flags = TVHT_ONITEMSTATEICON;
        else
            info->flags = TVHT_ONITEMINDENT;
        return node->handle;
    }
    return nullptr;
}

CEdit* CTreeCtrl::EditLabel(HTREEITEM item)
{
    Node* node = Find(item);
    if (!node)
        return nullptr;
    NMTVDISPINFO begin;
    begin.hdr.code = TVN_BEGINLABELEDIT;
    begin.item.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_PARAM;
    begin.item.hItem = item;
    // A copy, so the pointer given to the parent stays good even if the handler changes or deletes
    // the item.
    const CString text = node->text;
    begin.item.pszText = const_cast<char*>(text.GetString());
    begin.item.lParam = node->data;
    // A nonzero answer refuses the edit.
    if (NotifyParent(begin.hdr) || !Find(item))
        return nullptr;
    m_editing = item;
    // The edit object is made once and reused for later labels; GetEditControl returns it only
    // while m_editing is set.
    if (!m_labelEdit)
        m_labelEdit = std::make_unique<CEdit>();
    m_labelEdit->SetWindowText(text);
    return m_labelEdit.get();
}

CEdit* CTreeCtrl::GetEditControl() const { return m_editing ? m_labelEdit.get() : nullptr; }

void CTreeCtrl::SetMessagePosAt(const Node* node, UINT part) const
{
    CRect label;
    // An item without a row leaves the message position as it was.
    if (!GetItemRect(node->handle, &label, TRUE))
        return;
    // Steps left from the label over the icon, if there is one, to the middle of the check box:
    // with the label at 32, 32 - 16 - 8 = 8.
    CPoint point = part == PartStateIcon
                       ? CPoint(label.left - (m_imageLists[TVSIL_NORMAL] ? IconWidth : 0) - IconWidth / 2,
                                label.top + RowHeight / 2)
                       : label.CenterPoint();
    ClientToScreen(&point);
    platform::SetMessagePos(point);
}

void CTreeCtrl::ClickByOperator(HTREEITEM item, UINT keys)
{
    Node* node = Find(item);
    if (!node || !IsWindowEnabled())
        return;
    platform::HeldKeys held(keys);
    // The item needs a row before its position can be computed, so this comes before
    // SetMessagePosAt.
    EnsureVisible(item);
    SetMessagePosAt(node, PartLabel);
    // The selection changes before NM_CLICK is sent, and a refused change ends the click without
    // it.
    if (!ChangeSelection(node, TVC_BYMOUSE))
        return;
    NMHDR click;
    click.code = NM_CLICK;
    NotifyParent(click);
}

void CTreeCtrl::ToggleCheckByOperator(HTREEITEM item)
{
    Node* node = Find(item);
    if (!node || !IsWindowEnabled() || !(GetStyle() & TVS_CHECKBOXES))
        return;
    EnsureVisible(item);
    SetMessagePosAt(node, PartStateIcon);
    NMHDR click;
    click.code = NM_CLICK;
    // The click is reported before the check mark changes, so a handler that calls GetCheck still
    // sees the old state.
    NotifyParent(click);
    if (Find(item))
        SetCheck(item, !GetCheck(item));
}

void CTreeCtrl::DoubleClickByOperator(HTREEITEM item)
{
    Node* node = Find(item);
    if (!node || !IsWindowEnabled())
        return;
    ClickByOperator(item);
    SetMessagePosAt(node, PartLabel);
    NMHDR click;
    click.code = NM_DBLCLK;
    // A nonzero answer suppresses the default action, which is to toggle the expansion.
    if (!NotifyParent(click) && Find(item))
        ExpandByOperator(item, !(Find(item)->state & TVIS_EXPANDED));
}

void CTreeCtrl::RightClickByOperator(HTREEITEM item)
{
    Node* node = Find(item);
    if (!node || !IsWindowEnabled())
        return;
    SetMessagePosAt(node, PartLabel);
    NMHDR click;
    click.code = NM_RCLICK;
    // A nonzero answer means the parent has dealt with the click; otherwise WM_CONTEXTMENU follows
    // with the screen position. The selection is not changed.
    if (!NotifyParent(click) && m_hWnd) {
        const DWORD pos = GetMessagePos();
        SendMessage(WM_CONTEXTMENU, WPARAM(m_hWnd), LPARAM(pos));
    }
}

BOOL CTreeCtrl::ExpandByOperator(HTREEITEM item, bool expand)
{
    Node* node = Find(item);
    if (!node || !IsWindowEnabled())
        return FALSE;
    return ExpandNode(node, expand ? TVE_EXPAND : TVE_COLLAPSE, true, TVC_BYMOUSE);
}

void CTreeCtrl::KeyDownByOperator(UINT key)
{
    NMTVKEYDOWN notify;
    notify.hdr.code = TVN_KEYDOWN;
    notify.wVKey = WORD(key);
    NotifyParent(notify.hdr);
}

void CTreeCtrl::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    // The multiply key expands the whole subtree of the selected item; the base class still gets
    // the key.
    if (ch == VK_MULTIPLY && Find(m_caret))
        ExpandSubtree(m_caret);
    CWnd::OnKeyDown(ch, repeatCount, flags);
}

// Depth first; an item's children are read once it has expanded, so those its expansion made are
// expanded as well.
void CTreeCtrl::ExpandSubtree(HTREEITEM item)
{
    // Holds handles and not node pointers, because expansion handlers may delete items that are
    // still waiting here.
    std::vector<HTREEITEM> pending{item};
    while (!pending.empty()) {
        const HTREEITEM next = pending.back();
        pending.pop_back();
        if (Node* node = Find(next))
            ExpandNode(node, TVE_EXPAND, true, TVC_BYKEYBOARD);
        // Children are pushed last to first, so the first child is taken from the stack next and
        // items expand in display order.
        if (const Node* node = Find(next))
            for (auto child = node->children.rbegin(); child != node->children.rend(); ++child)
                pending.push_back((*child)->handle);
    }
}

void CTreeCtrl::BeginDragByOperator(HTREEITEM item)
{
    if (Node* node = Find(item); node && !(GetStyle() & TVS_DISABLEDRAGDROP))
        SendTreeNotify(TVN_BEGINDRAG, TVC_UNKNOWN, nullptr, node);
}

void CTreeCtrl::EndLabelEditByOperator(HTREEITEM item, LPCTSTR text)
{
    // Starts the edit if this item is not being edited, so the parent sees TVN_BEGINLABELEDIT
    // first and can refuse.
    if (m_editing != item && !EditLabel(item))
        return;
    // Cleared before the notification, so GetEditControl already returns null in the handler.
    m_editing = nullptr;
    Node* node = Find(item);
    if (!node)
        return;
    NMTVDISPINFO end;
    end.hdr.code = TVN_ENDLABELEDIT;
    end.item.mask = TVIF_HANDLE | TVIF_TEXT | TVIF_PARAM;
    end.item.hItem = item;
    CString edited = text ? text : "";
    // Null text means the edit was cancelled: the parent is told with a null pszText and the label
    // stays.
    end.item.pszText = text ? const_cast<char*>(edited.GetString()) : nullptr;
    end.item.lParam = node->data;
    // Here a nonzero answer accepts the new text, the reverse of TVN_BEGINLABELEDIT.
    if (NotifyParent(end.hdr) && text && Find(item))
        SetItemText(item, edited);
}
