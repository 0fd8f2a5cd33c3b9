#pragma once
// A list view control: columns, rows of texts with an image, state bits (selected, focused, the
// check box state image) and a data value. Every change of a row's state, by the program or the
// operator, tells the parent LVN_ITEMCHANGING (which may refuse it) and LVN_ITEMCHANGED, as the
// original control does. Rows lie one under the other (RowHeight) below the header (HeaderHeight).
#include "platform/core/Position.h"
#include "platform/ui/CWnd.h"

#include <memory>

class CEdit;
class CImageList;

constexpr DWORD LVS_ICON = 0x0000;
constexpr DWORD LVS_REPORT = 0x0001;
constexpr DWORD LVS_SMALLICON = 0x0002;
constexpr DWORD LVS_LIST = 0x0003;
constexpr DWORD LVS_TYPEMASK = 0x0003;
constexpr DWORD LVS_SINGLESEL = 0x0004;
constexpr DWORD LVS_SHOWSELALWAYS = 0x0008;
constexpr DWORD LVS_SORTASCENDING = 0x0010;
constexpr DWORD LVS_SORTDESCENDING = 0x0020;
constexpr DWORD LVS_SHAREIMAGELISTS = 0x0040;
constexpr DWORD LVS_NOLABELWRAP = 0x0080;
constexpr DWORD LVS_AUTOARRANGE = 0x0100;
constexpr DWORD LVS_EDITLABELS = 0x0200;
constexpr DWORD LVS_ALIGNLEFT = 0x0800;
constexpr DWORD LVS_OWNERDATA = 0x1000;
constexpr DWORD LVS_NOSCROLL = 0x2000;
constexpr DWORD LVS_NOCOLUMNHEADER = 0x4000;
constexpr DWORD LVS_NOSORTHEADER = 0x8000;

constexpr DWORD LVS_EX_GRIDLINES = 0x00000001;
constexpr DWORD LVS_EX_SUBITEMIMAGES = 0x00000002;
constexpr DWORD LVS_EX_CHECKBOXES = 0x00000004;
constexpr DWORD LVS_EX_TRACKSELECT = 0x00000008;
constexpr DWORD LVS_EX_HEADERDRAGDROP = 0x00000010;
constexpr DWORD LVS_EX_FULLROWSELECT = 0x00000020;
constexpr DWORD LVS_EX_ONECLICKACTIVATE = 0x00000040;
constexpr DWORD LVS_EX_FLATSB = 0x00000100;
constexpr DWORD LVS_EX_INFOTIP = 0x00000400;
constexpr DWORD LVS_EX_LABELTIP = 0x00004000;
constexpr DWORD LVS_EX_DOUBLEBUFFER = 0x00010000;

constexpr UINT LVIS_FOCUSED = 0x0001;
constexpr UINT LVIS_SELECTED = 0x0002;
constexpr UINT LVIS_CUT = 0x0004;
constexpr UINT LVIS_DROPHILITED = 0x0008;
constexpr UINT LVIS_OVERLAYMASK = 0x0F00;
constexpr UINT LVIS_STATEIMAGEMASK = 0xF000;
constexpr UINT INDEXTOSTATEIMAGEMASK(UINT i) { return i << 12; }

constexpr UINT LVIF_TEXT = 0x0001;
constexpr UINT LVIF_IMAGE = 0x0002;
constexpr UINT LVIF_PARAM = 0x0004;
constexpr UINT LVIF_STATE = 0x0008;
constexpr UINT LVIF_INDENT = 0x0010;

constexpr int LVNI_ALL = 0x0000;
constexpr int LVNI_FOCUSED = 0x0001;
constexpr int LVNI_SELECTED = 0x0002;
constexpr int LVNI_ABOVE = 0x0100;
constexpr int LVNI_BELOW = 0x0200;

constexpr int LVCFMT_LEFT = 0x0000;
constexpr int LVCFMT_RIGHT = 0x0001;
constexpr int LVCFMT_CENTER = 0x0002;

constexpr UINT LVCF_FMT = 0x0001;
constexpr UINT LVCF_WIDTH = 0x0002;
constexpr UINT LVCF_TEXT = 0x0004;
constexpr UINT LVCF_SUBITEM = 0x0008;

constexpr int LVSCW_AUTOSIZE = -1;
constexpr int LVSCW_AUTOSIZE_USEHEADER = -2;

constexpr int LVSIL_NORMAL = 0;
constexpr int LVSIL_SMALL = 1;
constexpr int LVSIL_STATE = 2;

constexpr UINT LVFI_PARAM = 0x0001;
constexpr UINT LVFI_STRING = 0x0002;
constexpr UINT LVFI_PARTIAL = 0x0008;

constexpr UINT LVHT_NOWHERE = 0x0001;
constexpr UINT LVHT_ONITEMICON = 0x0002;
constexpr UINT LVHT_ONITEMLABEL = 0x0004;
constexpr UINT LVHT_ONITEMSTATEICON = 0x0008;
constexpr UINT LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;

struct LVCOLUMN {
    UINT mask = 0;
    int fmt = LVCFMT_LEFT;
    int cx = 0;
    char* pszText = nullptr;
    int cchTextMax = 0;
    int iSubItem = 0;
    int iImage = 0;
    int iOrder = 0;
};
using LV_COLUMN = LVCOLUMN;

struct LVFINDINFO {
    UINT flags = 0;
    const char* psz = nullptr;
    LPARAM lParam = 0;
    POINT pt;
    UINT vkDirection = 0;
};

struct LVHITTESTINFO {
    POINT pt;
    UINT flags = 0;
    int iItem = -1;
    int iSubItem = 0;
};

using PFNLVCOMPARE = int (*)(LPARAM first, LPARAM second, LPARAM sortData);

class CListCtrl;

// The column header of a list view.
class CHeaderCtrl : public CWnd {
public:
    explicit CHeaderCtrl(const CListCtrl& list) : m_list(list) {}
    int GetItemCount() const;

private:
    const CListCtrl& m_list;
};

class CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    static constexpr int RowHeight = 16;
    static constexpr int HeaderHeight = 20;

    CListCtrl();
    ~CListCtrl() override;
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    // Columns.
    int InsertColumn(int column, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1);
    int InsertColumn(int column, const LVCOLUMN* column_);
    BOOL DeleteColumn(int column);
    int GetColumnCount() const { return int(m_columns.size()); }
    int GetColumnWidth(int column) const;
    BOOL SetColumnWidth(int column, int width);
    BOOL GetColumn(int column, LVCOLUMN* info) const;
    BOOL SetColumn(int column, const LVCOLUMN* info);
    CString GetColumnText(int column) const;
    CHeaderCtrl* GetHeaderCtrl() { return &m_header; }

    // Rows.
    int GetItemCount() const { return int(m_rows.size()); }
    void SetItemCount(int) {}
    int InsertItem(int item, LPCTSTR text);
    int InsertItem(int item, LPCTSTR text, int image);
    int InsertItem(const LVITEM* item);
    int InsertItem(UINT mask, int item, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM lParam);
    BOOL DeleteItem(int item);
    BOOL DeleteAllItems();
    BOOL SetItemText(int item, int subItem, LPCTSTR text);
    CString GetItemText(int item, int subItem) const;
    int GetItemText(int item, int subItem, LPTSTR buffer, int maxLength) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    BOOL SetItemState(int item, UINT state, UINT mask);
    BOOL SetItemState(int item, const LVITEM* info);
    UINT GetItemState(int item, UINT mask) const;
    BOOL SetItem(const LVITEM* info);
    BOOL SetItem(int item, int subItem, UINT mask, LPCTSTR text, int image, UINT state, UINT stateMask, LPARAM lParam);
    BOOL GetItem(LVITEM* info) const;
    int GetItemImage(int item) const;

    // Selection and check boxes.
    UINT GetSelectedCount() const;
    POSITION GetFirstSelectedItemPosition() const;
    int GetNextSelectedItem(POSITION& position) const;
    int GetNextItem(int item, int flags) const;
    int GetSelectionMark() const { return m_selectionMark; }
    int SetSelectionMark(int item);
    BOOL SetCheck(int item, BOOL check = TRUE);
    BOOL GetCheck(int item) const;

    // Styles, images, colours.
    DWORD SetExtendedStyle(DWORD style);
    DWORD GetExtendedStyle() const { return m_extendedStyle; }
    CImageList* SetImageList(CImageList* list, int kind);
    CImageList* GetImageList(int kind) const;
    BOOL SetBkColor(COLORREF colour);
    COLORREF GetBkColor() const { return m_bkColor; }
    BOOL SetTextColor(COLORREF colour);
    COLORREF GetTextColor() const { return m_textColor; }
    BOOL SetTextBkColor(COLORREF colour);
    COLORREF GetTextBkColor() const { return m_textBkColor; }
    // Tool tips: while they are on, the host shows a cell's whole text as the cell's tip.
    BOOL EnableToolTips(BOOL enable = TRUE);
    bool AreToolTipsEnabled() const { return m_toolTips; }
    // The cell's tip: its text while tool tips are on, else empty.
    virtual CString GetToolTipText(int item, int subItem);
    // How the host draws a cell when the list says so: colours, italic and bold text.
    struct CellLook {
        COLORREF text = 0;
        COLORREF background = 0;
        bool italic = false;
        bool bold = false;
    };
    // False (the base) keeps the host's own look of the cell at that row.
    virtual bool GetCellLook(int item, int subItem, CellLook& look);

    // Order, visibility, position.
    BOOL SortItems(PFNLVCOMPARE compare, DWORD_PTR data);
    // Compares row indices instead of data values.
    BOOL SortItemsEx(PFNLVCOMPARE compare, DWORD_PTR data);
    int FindItem(LVFINDINFO* find, int start = -1) const;
    BOOL EnsureVisible(int item, BOOL partialOK);
    int GetTopIndex() const { return m_topIndex; }
    int GetCountPerPage() const;
    BOOL Scroll(CSize size);
    BOOL RedrawItems(int first, int last);
    BOOL Update(int item);
    BOOL GetItemRect(int item, LPRECT rect, UINT code) const;
    BOOL GetSubItemRect(int item, int subItem, int area, CRect& rect) const;
    int HitTest(CPoint point, UINT* flags = nullptr) const;
    int HitTest(LVHITTESTINFO* info) const;
    int SubItemHitTest(LVHITTESTINFO* info) const;
    // Starts editing a label (LVN_BEGINLABELEDIT may refuse it) and returns the label's edit field;
    // the operator ends it with EndLabelEditByOperator.
    CEdit* EditLabel(int item);
    int GetEditingItem() const { return m_editingItem; }

    // The operator's actions. Clicks select (Ctrl toggles, Shift extends) and send NM_CLICK,
    // NM_DBLCLK or NM_RCLICK with the cell's centre.
    void ClickByOperator(int item, int subItem = 0, UINT keys = 0);
    void DoubleClickByOperator(int item, int subItem = 0);
    virtual void RightClickByOperator(int item, int subItem = 0);
    void ToggleCheckByOperator(int item);
    void ColumnClickByOperator(int column);
    void KeyDownByOperator(UINT key);
    void BeginDragByOperator(int item);
    // Ends an edit started by EditLabel (or starts one): cancel sends a null text.
    void EndLabelEditByOperator(int item, LPCTSTR text);

    void TakeOver(CWnd& placeholder) override;

protected:
    // Tells the parent NM_SETFOCUS, as the original control does.
    void OnSetFocus(CWnd* oldWnd) override;

private:
    struct Column {
        CString text;
        int width;
        int format;
        int subItem;
    };
    struct Row {
        std::vector<CString> texts;
        int image = 0;
        UINT state = 0;
        LPARAM data = 0;
        int indent = 0;
    };

    bool IsValid(int item) const { return item >= 0 && item < GetItemCount(); }
    bool ChangeState(int item, UINT state, UINT mask);
    void SelectOnly(int item);
    CPoint CellCentre(int item, int subItem) const;
    LRESULT SendItemNotify(UINT code, int item, int subItem);
    void Changed();

    std::vector<Column> m_columns;
    std::vector<Row> m_rows;
    DWORD m_extendedStyle = 0;
    CImageList* m_imageLists[3] = {};
    COLORREF m_bkColor = RGB(255, 255, 255);
    COLORREF m_textColor = RGB(0, 0, 0);
    COLORREF m_textBkColor = RGB(255, 255, 255);
    int m_topIndex = 0;
    int m_selectionMark = -1;
    int m_editingItem = -1;
    bool m_toolTips = false;
    std::unique_ptr<CEdit> m_labelEdit;
    CHeaderCtrl m_header;
};
