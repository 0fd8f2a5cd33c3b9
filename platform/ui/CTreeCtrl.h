#pragma once
// A tree view control: items (HTREEITEM handles, never reused) with text, images, state bits
// (selected, expanded, bold, the check box state image), a data value, and children, which an
// item may announce before they exist (cChildren 1, or I_CHILDRENCALLBACK: the parent is asked by
// TVN_GETDISPINFO). Notifications follow the original control: the operator's expanding always
// sends TVN_ITEMEXPANDING (which may refuse it) and TVN_ITEMEXPANDED, the program's Expand only the
// first time an item expands; every change of the selection sends TVN_SELCHANGING and
// TVN_SELCHANGED. Rows of the expanded items lie one under the other (RowHeight), indented by level.
#include "platform/ui/CWnd.h"

#include <memory>
#include <unordered_map>

class CEdit;
class CImageList;

inline const HTREEITEM TVI_ROOT = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0x10000) + 1);
inline const HTREEITEM TVI_FIRST = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFF) + 1);
inline const HTREEITEM TVI_LAST = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFE) + 1);
inline const HTREEITEM TVI_SORT = reinterpret_cast<HTREEITEM>(~std::uintptr_t(0xFFFD) + 1);

constexpr DWORD TVS_HASBUTTONS = 0x0001;
constexpr DWORD TVS_HASLINES = 0x0002;
constexpr DWORD TVS_LINESATROOT = 0x0004;
constexpr DWORD TVS_EDITLABELS = 0x0008;
constexpr DWORD TVS_DISABLEDRAGDROP = 0x0010;
constexpr DWORD TVS_SHOWSELALWAYS = 0x0020;
constexpr DWORD TVS_NOTOOLTIPS = 0x0080;
constexpr DWORD TVS_CHECKBOXES = 0x0100;
constexpr DWORD TVS_TRACKSELECT = 0x0200;
constexpr DWORD TVS_SINGLEEXPAND = 0x0400;
constexpr DWORD TVS_INFOTIP = 0x0800;
constexpr DWORD TVS_FULLROWSELECT = 0x1000;

constexpr UINT TVIF_TEXT = 0x0001;
constexpr UINT TVIF_IMAGE = 0x0002;
constexpr UINT TVIF_PARAM = 0x0004;
constexpr UINT TVIF_STATE = 0x0008;
constexpr UINT TVIF_HANDLE = 0x0010;
constexpr UINT TVIF_SELECTEDIMAGE = 0x0020;
constexpr UINT TVIF_CHILDREN = 0x0040;

constexpr UINT TVIS_SELECTED = 0x0002;
constexpr UINT TVIS_CUT = 0x0004;
constexpr UINT TVIS_DROPHILITED = 0x0008;
constexpr UINT TVIS_BOLD = 0x0010;
constexpr UINT TVIS_EXPANDED = 0x0020;
constexpr UINT TVIS_EXPANDEDONCE = 0x0040;
constexpr UINT TVIS_OVERLAYMASK = 0x0F00;
constexpr UINT TVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT TVIS_USERMASK = 0xF000;

constexpr UINT TVE_COLLAPSE = 0x0001;
constexpr UINT TVE_EXPAND = 0x0002;
constexpr UINT TVE_TOGGLE = 0x0003;
constexpr UINT TVE_COLLAPSERESET = 0x8000;

constexpr UINT TVGN_ROOT = 0x0000;
constexpr UINT TVGN_NEXT = 0x0001;
constexpr UINT TVGN_PREVIOUS = 0x0002;
constexpr UINT TVGN_PARENT = 0x0003;
constexpr UINT TVGN_CHILD = 0x0004;
constexpr UINT TVGN_FIRSTVISIBLE = 0x0005;
constexpr UINT TVGN_NEXTVISIBLE = 0x0006;
constexpr UINT TVGN_PREVIOUSVISIBLE = 0x0007;
constexpr UINT TVGN_DROPHILITE = 0x0008;
constexpr UINT TVGN_CARET = 0x0009;
constexpr UINT TVGN_LASTVISIBLE = 0x000A;

constexpr UINT TVC_UNKNOWN = 0x0000;
constexpr UINT TVC_BYMOUSE = 0x0001;
constexpr UINT TVC_BYKEYBOARD = 0x0002;

constexpr int I_CHILDRENCALLBACK = -1;

constexpr int TVSIL_NORMAL = 0;
constexpr int TVSIL_STATE = 2;

constexpr UINT TVHT_NOWHERE = 0x0001;
constexpr UINT TVHT_ONITEMICON = 0x0002;
constexpr UINT TVHT_ONITEMLABEL = 0x0004;
constexpr UINT TVHT_ONITEMINDENT = 0x0008;
constexpr UINT TVHT_ONITEMBUTTON = 0x0010;
constexpr UINT TVHT_ONITEMRIGHT = 0x0020;
constexpr UINT TVHT_ONITEMSTATEICON = 0x0040;
constexpr UINT TVHT_ONITEM = TVHT_ONITEMICON | TVHT_ONITEMLABEL | TVHT_ONITEMSTATEICON;

struct TVINSERTSTRUCT {
    HTREEITEM hParent = nullptr;
    HTREEITEM hInsertAfter = nullptr;
    TVITEM item;
};
using LPTVINSERTSTRUCT = TVINSERTSTRUCT*;
using TV_INSERTSTRUCT = TVINSERTSTRUCT;

using PFNTVCOMPARE = int (*)(LPARAM first, LPARAM second, LPARAM sortData);

struct TVSORTCB {
    HTREEITEM hParent = nullptr;
    PFNTVCOMPARE lpfnCompare = nullptr;
    LPARAM lParam = 0;
};
using LPTVSORTCB = TVSORTCB*;

struct TVHITTESTINFO {
    POINT pt;
    UINT flags = 0;
    HTREEITEM hItem = nullptr;
};

class CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    static constexpr int RowHeight = 16;

    CTreeCtrl();
    ~CTreeCtrl() override;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Items.
    HTREEITEM InsertItem(LPTVINSERTSTRUCT insert);
    HTREEITEM InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                         LPARAM lParam, HTREEITEM parent, HTREEITEM insertAfter);
    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT, HTREEITEM insertAfter = TVI_LAST);
    HTREEITEM InsertItem(LPCTSTR text, int image, int selectedImage, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM insertAfter = TVI_LAST);
    // Deletes the item and its descendants (TVN_DELETEITEM for each); TVI_ROOT deletes all.
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const { return UINT(m_nodes.size()); }
    bool IsItem(HTREEITEM item) const { return Find(item) != nullptr; }

    BOOL GetItem(TVITEM* item) const;
    BOOL SetItem(TVITEM* item);
    BOOL SetItem(HTREEITEM item, UINT mask, LPCTSTR text, int image, int selectedImage, UINT state, UINT stateMask,
                 LPARAM lParam);
    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    BOOL GetItemImage(HTREEITEM item, int& image, int& selectedImage) const;
    BOOL SetItemImage(HTREEITEM item, int image, int selectedImage);
    UINT GetItemState(HTREEITEM item, UINT mask) const;
    BOOL SetItemState(HTREEITEM item, UINT state, UINT mask);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    BOOL ItemHasChildren(HTREEITEM item) const;
    BOOL GetCheck(HTREEITEM item) const;
    BOOL SetCheck(HTREEITEM item, BOOL check = TRUE);

    // Navigation.
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM item) const;
    HTREEITEM GetPrevVisibleItem(HTREEITEM item) const;
    HTREEITEM GetLastVisibleItem() const;
    HTREEITEM GetSelectedItem() const { return m_caret; }
    HTREEITEM GetDropHilightItem() const { return m_dropHilite; }
    UINT GetVisibleCount() const;

    // Expanding and selecting by the program.
    BOOL Expand(HTREEITEM item, UINT code);
    BOOL Select(HTREEITEM item, UINT code);
    BOOL SelectItem(HTREEITEM item) { return Select(item, TVGN_CARET); }
    BOOL SelectDropTarget(HTREEITEM item) { return Select(item, TVGN_DROPHILITE); }
    BOOL SelectSetFirstVisible(HTREEITEM item) { return Select(item, TVGN_FIRSTVISIBLE); }
    // Expands the item's ancestors and scrolls it into view.
    BOOL EnsureVisible(HTREEITEM item);
    BOOL SortChildren(HTREEITEM item);
    BOOL SortChildrenCB(LPTVSORTCB sort);

    // Looks and geometry.
    CImageList* SetImageList(CImageList* list, int kind);
    CImageList* GetImageList(int kind) const;
    UINT GetIndent() const { return m_indent; }
    void SetIndent(UINT indent) { m_indent = indent; }
    BOOL GetItemRect(HTREEITEM item, LPRECT rect, BOOL textOnly) const;
    HTREEITEM HitTest(CPoint point, UINT* flags = nullptr) const;
    HTREEITEM HitTest(TVHITTESTINFO* info) const;
    // Starts editing a label (TVN_BEGINLABELEDIT may refuse it); the operator ends it.
    CEdit* EditLabel(HTREEITEM item);
    CEdit* GetEditControl() const;

    // The operator's actions. A click on the label selects the item, then NM_CLICK; a click on the
    // check box sends NM_CLICK before the check changes, as the original control does. The
    // position of the click is the last message position (GetMessagePos).
    virtual void ClickByOperator(HTREEITEM item, UINT keys = 0);
    void ToggleCheckByOperator(HTREEITEM item);
    // A double click: NM_DBLCLK; when the parent does not handle it (returns 0), the item expands or
    // collapses.
    void DoubleClickByOperator(HTREEITEM item);
    void RightClickByOperator(HTREEITEM item);
    BOOL ExpandByOperator(HTREEITEM item, bool expand);
    virtual void KeyDownByOperator(UINT key);
    // The keypad's * (VK_MULTIPLY) expands the selected item and every item below it as the operator
    // expands them, items made while expanding included.
    void OnKeyDown(UINT ch, UINT repeatCount, UINT flags) override;
    void BeginDragByOperator(HTREEITEM item);
    void EndLabelEditByOperator(HTREEITEM item, LPCTSTR text);

private:
    struct Node;

    Node* Find(HTREEITEM item) const;
    std::vector<Node*>& SiblingsOf(Node* parent);
    const std::vector<Node*>& SiblingsOf(const Node* parent) const;
    void CollectVisible(const std::vector<Node*>& level, std::vector<Node*>& out) const;
    std::vector<Node*> VisibleNodes() const;
    int Level(const Node* node) const;
    BOOL ExpandNode(Node* node, UINT code, bool notify, UINT action);
    void ExpandSubtree(HTREEITEM item);
    bool ChangeSelection(Node* node, UINT action);
    void DeleteNode(Node* node);
    void FillItem(const Node* node, TVITEM& item) const;
    void SetMessagePosAt(const Node* node, UINT part) const;
    LRESULT SendTreeNotify(UINT code, UINT action, const Node* oldNode, const Node* newNode);
    void Changed();

    std::unordered_map<HTREEITEM, std::unique_ptr<Node>> m_nodes;
    std::vector<Node*> m_roots;
    HTREEITEM m_caret = nullptr;
    HTREEITEM m_dropHilite = nullptr;
    HTREEITEM m_firstVisible = nullptr;
    HTREEITEM m_editing = nullptr;
    CImageList* m_imageLists[3] = {};
    UINT m_indent = 19;
    std::unique_ptr<CEdit> m_labelEdit;
};
