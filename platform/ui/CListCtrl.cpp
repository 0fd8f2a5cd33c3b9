/*
 * Models a report list as columns plus rows of texts, state bits, an image and a data value, and
 * works out rectangles, hits, searches and sorting from them. SetItemState and the operator's
 * clicks change state through ChangeState, which asks the parent first and tells it afterwards. A
 * parent's handler may add or delete rows while it is being notified, so indexes are checked again
 * after a notice before a row is touched. The operator methods turn clicks and edits into these
 * changes and send the matching notice. Changed passes content changes on to the host.
 */
#include "platform/ui/CListCtrl.h"

#include "platform/ui/CEdit.h"
#include "platform/ui/UiHost.h"

#include <algorithm>
#include <cstring>
#include <numeric>

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

namespace {
// Used when InsertColumn gets a negative width.
constexpr int DefaultColumnWidth = 100;
// The state image number sits in the state bits from bit 12 up, so checked is 0x2000 and unchecked
// 0x1000. Zero there means that the row has no check box image yet.
constexpr UINT CheckedImage = INDEXTOSTATEIMAGEMASK(2);
constexpr UINT UncheckedImage = INDEXTOSTATEIMAGEMASK(1);

// The position handed out by GetFirstSelectedItemPosition: the row index plus one.
POSITION ToPosition(int item) { return reinterpret_cast<POSITION>(std::uintptr_t(item + 1)); }
// Adding one keeps row 0 apart from the null position that ends an iteration; null converts back
// to -1.
int FromPosition(POSITION position) { return int(reinterpret_cast<std::uintptr_t>(position)) - 1; }
} // namespace

// The header keeps no count of its own but asks the list it was built with, so the two cannot
// disagree.
int CHeaderCtrl::GetItemCount() const { return m_list.GetColumnCount(); }

CListCtrl::CListCtrl() : m_header(*this) {}
CListCtrl::~CListCtrl() = default;

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CWnd::Create("SysListView32", "", style, rect, parent, id);
}

void CListCtrl::Changed()
{
    // Nothing is reported before the window exists or while redraw is off; the model itself
    // changes all the same.
    if (m_hWnd && IsRedrawEnabled())
        platform::UiHost::Get().OnWindowChanged(*this, platform::WindowChange::Content);
}

int CListCtrl::InsertColumn(int column, LPCTSTR heading, int format, int width, int subItem)
{
    // An index out of range is moved to the nearest end, so the returned index can differ from the
    // one asked for.
    column = std::clamp(column, 0, GetColumnCount());
    m_columns.insert(m_columns.begin() + column,
                     Column{heading ? heading : "", width < 0 ? DefaultColumnWidth : width, format,
                            subItem < 0 ? column : subItem});
    // A row may hold fewer texts than there are columns, and a missing one reads as empty.
    // Inserting column 1 turns the texts a, b into a, empty, b; inserting column 3 leaves that row
    // alone. Column 0 does not shift the texts either.
    for (Row& row : m_rows)
        if (column > 0 && std::size_t(column) <= row.texts.size())
            row.texts.insert(row.texts.begin() + column, CString());
    Changed();
    return column;
}

int CListCtrl::InsertColumn(int column, const LVCOLUMN* info)
{
    if (!info)
        return -1;
    // Fields whose mask bit is absent turn into the defaults of the other overload: -1 as width
    // gives DefaultColumnWidth, and -1 as sub-item gives the column's own index.
    return InsertColumn(column, (info->mask & LVCF_TEXT) ? info->pszText : "",
                        (info->mask & LVCF_FMT) ? info->fmt : LVCFMT_LEFT, (info->mask & LVCF_WIDTH) ? info->cx : -1,
                        (info->mask & LVCF_SUBITEM) ? info->iSubItem : -1);
}

BOOL CListCtrl::DeleteColumn(int column)
{
    if (column < 0 || column >= GetColumnCount())
        return FALSE;
    m_columns.erase(m_columns.begin() + column);
    // The texts to the right move left with their columns; a row too short to reach the deleted
    // column has nothing to drop.
    for (Row& row : m_rows)
        if (std::size_t(column) < row.texts.size())
            row.texts.erase(row.texts.begin() + column);
    Changed();
    return TRUE;
}

int CListCtrl::GetColumnWidth(int column) const
{
    return column >= 0 && column < GetColumnCount() ? m_columns[std::size_t(column)].width : 0;
}

BOOL CListCtrl::SetColumnWidth(int column, int width)
{
    if (column < 0 || column >= GetColumnCount())
        return FALSE;
    if (width < 0) {
        // Fit to the longest text (with the heading for AUTOSIZE_USEHEADER), at 7 pixels a character.
        std::size_t longest = width == LVSCW_AUTOSIZE_USEHEADER ? m_columns[std::size_t(column)].text.GetLength() : 0;
        for (const Row& row : m_rows)
            if (std::size_t(column) < row.texts.size())
                longest = std::max(longest, std::size_t(row.texts[std::size_t(column)].GetLength()));
        // A longest text of 10 characters gives 10 * 7 + 12 = 82 pixels, and a column without
        // texts still gets 12.
        width = int(longest) * 7 + 12;
    }
    m_columns[std::size_t(column)].width = width;
    Changed();
    return TRUE;
}

BOOL CListCtrl::GetColumn(int column, LVCOLUMN* info) const
{
    if (!info || column < 0 || column >= GetColumnCount())
        return FALSE;
    const Column& c = m_columns[std::size_t(column)];
    if (info->mask & LVCF_FMT)
        info->fmt = c.format;
    if (info->mask & LVCF_WIDTH)
        info->cx = c.width;
    if (info->mask & LVCF_SUBITEM)
        info->iSubItem = c.subItem;
    if ((info->mask & LVCF_TEXT) && info->pszText && info->cchTextMax > 0) {
        std::strncpy(info->pszText, c.text, std::size_t(info->cchTextMax - 1));
        // strncpy writes no terminator when the heading fills the space, so the last place is set
        // by hand.
        info->pszText[info->cchTextMax - 1] = '\0';
    }
    return TRUE;
}

BOOL CListCtrl::SetColumn(int column, const LVCOLUMN* info)
{
    if (!info || column < 0 || column >= GetColumnCount())
        return FALSE;
    Column& c = m_columns[std::size_t(column)];
    if (info->mask & LVCF_FMT)
        c.format = info->fmt;
    if (info->mask & LVCF_WIDTH)
        c.width = info->cx;
    if (info->mask & LVCF_SUBITEM)
        c.subItem = info->iSubItem;
    if (info->mask & LVCF_TEXT)
        c.text = info->pszText;
    Changed();
    return TRUE;
}

CString CListCtrl::GetColumnText(int column) const
{
    return column >= 0 && column < GetColumnCount() ? m_columns[std::size_t(column)].text : CString();
}

int CListCtrl::InsertItem(int item, LPCTSTR text) { return InsertItem(LVIF_TEXT, item, text, 0, 0, 0, 0); }

int CListCtrl::InsertItem(int item, LPCTSTR text, int image)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, item, text, 0, 0, image, 0);
}

int CListCtrl::InsertItem(const LVITEM* info)
{
    if (!info)
        return -1;
    return InsertItem(info->mask, info->iItem, info->pszText, info->state, info->stateMask, info->iImage,
                      info->lParam);
}

int CListCtrl::InsertItem(UINT mask, int item, LPCTSTR text, UINT state, UINT stateMask, int image, LPARAM lParam)
{
    if (item < 0)
        return -1;
    Row row;
    // A new row gets its first text even when that is empty, because the sorted insert below and
    // FindItem read texts[0] without checking the size.
    row.texts.push_back((mask & LVIF_TEXT) && text ? CString(text) : CString());
    if (mask & LVIF_IMAGE)
        row.image = image;
    if (mask & LVIF_PARAM)
        row.data = lParam;
    if (mask & LVIF_STATE)
        row.state = state & stateMask;
    // With check boxes on, a row that brings no state image starts unchecked, so that GetCheck and
    // the toggle have an image to work from.
    if ((m_extendedStyle & LVS_EX_CHECKBOXES) && !(row.state & LVIS_STATEIMAGEMASK))
        row.state |= UncheckedImage;
    // An index past the end appends. In a sorted list the index is replaced altogether by the
    // position found next.
    item = std::min(item, GetItemCount());
    if (GetStyle() & (LVS_SORTASCENDING | LVS_SORTDESCENDING)) {
        const bool descending = GetStyle() & LVS_SORTDESCENDING;
        // Finds the first row that the new text sorts before, so equal texts keep their order of
        // insertion: b put into a, b, c in ascending order lands at 2. Case is ignored.
        item = int(std::find_if(m_rows.begin(), m_rows.end(),
                                [&](const Row& r) {
                                    const int order = row.texts[0].CompareNoCase(r.texts[0]);
                                    return descending ? order > 0 : order < 0;
                                }) -
                   m_rows.begin());
    }
    m_rows.insert(m_rows.begin() + item, std::move(row));
    // The mark names a row by index and has to follow it when a row goes in at or above it.
    if (m_selectionMark >= item)
        ++m_selectionMark;
    Changed();
    return item;
}

BOOL CListCtrl::DeleteItem(int item)
{
    if (!IsValid(item))
        return FALSE;
    // The parent is told while the row still exists, so that it can release what the data value
    // refers to. Its handler may delete rows itself, hence the second check.
    SendItemNotify(LVN_DELETEITEM, item, 0);
    if (!IsValid(item))
        return FALSE;
    m_rows.erase(m_rows.begin() + item);
    if (m_selectionMark == item)
        m_selectionMark = -1;
    else if (m_selectionMark > item)
        --m_selectionMark;
    Changed();
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    NMLISTVIEW all;
    all.hdr.code = LVN_DELETEALLITEMS;
    all.iItem = -1;
    // A nonzero answer to LVN_DELETEALLITEMS spares the parent the LVN_DELETEITEM notices for the
    // single rows; the rows are deleted either way.
    const bool quiet = NotifyParent(all.hdr) != 0;
    if (!quiet)
        for (int i = 0; i < GetItemCount(); ++i)
            SendItemNotify(LVN_DELETEITEM, i, 0);
    m_rows.clear();
    m_topIndex = 0;
    m_selectionMark = -1;
    Changed();
    return TRUE;
}

BOOL CListCtrl::SetItemText(int item, int subItem, LPCTSTR text)
{
    // Sub-item 0 is accepted even in a list without columns, since it is the item's own text.
    if (!IsValid(item) || subItem < 0 || (subItem > 0 && subItem >= GetColumnCount()))
        return FALSE;
    std::vector<CString>& texts = m_rows[std::size_t(item)].texts;
    // Texts are stored up to the last one set; setting sub-item 3 of a row with one text grows it
    // to four, the ones between staying empty.
    if (std::size_t(subItem) >= texts.size())
        texts.resize(std::size_t(subItem) + 1);
    texts[std::size_t(subItem)] = text ? text : "";
    Changed();
    return TRUE;
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    if (!IsValid(item) || subItem < 0)
        return CString();
    const std::vector<CString>& texts = m_rows[std::size_t(item)].texts;
    return std::size_t(subItem) < texts.size() ? texts[std::size_t(subItem)] : CString();
}

int CListCtrl::GetItemText(int item, int subItem, LPTSTR buffer, int maxLength) const
{
    if (!buffer || maxLength <= 0)
        return 0;
    const CString text = GetItemText(item, subItem);
    // One place is kept for the terminator, which the result does not count: Monday in a buffer of
    // 5 becomes Mond and returns 4.
    const int n = std::min(maxLength - 1, text.GetLength());
    std::memcpy(buffer, text.GetString(), std::size_t(n));
    buffer[n] = '\0';
    return n;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    if (!IsValid(item))
        return FALSE;
    m_rows[std::size_t(item)].data = LPARAM(data);
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int item) const { return IsValid(item) ? DWORD_PTR(m_rows[std::size_t(item)].data) : 0; }

LRESULT CListCtrl::SendItemNotify(UINT code, int item, int subItem)
{
    NMLISTVIEW notify;
    notify.hdr.code = code;
    notify.iItem = item;
    notify.iSubItem = subItem;
    // Notices about no particular row, with an index such as -1, carry 0 as data.
    notify.lParam = IsValid(item) ? m_rows[std::size_t(item)].data : 0;
    return NotifyParent(notify.hdr);
}

// The index must be valid on entry. Returns false when the parent refuses the change or the row
// has gone by the time it answers; a change that alters nothing succeeds without any notice.
bool CListCtrl::ChangeState(int item, UINT state, UINT mask)
{
    Row& row = m_rows[std::size_t(item)];
    const UINT oldState = row.state;
    // Bits outside the mask survive: a focused row given LVIS_SELECTED under the mask
    // LVIS_SELECTED ends up focused and selected.
    const UINT newState = (oldState & ~mask) | (state & mask);
    if (newState == oldState)
        return true;
    NMLISTVIEW notify;
    notify.hdr.code = LVN_ITEMCHANGING;
    notify.iItem = item;
    notify.uChanged = LVIF_STATE;
    notify.uOldState = oldState;
    notify.uNewState = newState;
    notify.lParam = row.data;
    // A nonzero answer to LVN_ITEMCHANGING is the parent's veto, and nothing has been stored yet.
    if (NotifyParent(notify.hdr))
        return false;
    if (!IsValid(item))
        return false;
    // The row is looked up anew, because the reference taken above may dangle if the handler
    // inserted or deleted rows.
    m_rows[std::size_t(item)].state = newState;
    if ((newState & LVIS_SELECTED) && !(oldState & LVIS_SELECTED))
        m_selectionMark = item;
    Changed();
    NMLISTVIEW changed = notify;
    // The second notice starts from a clean header, while its row, states and data are those of
    // the first.
    changed.hdr = NMHDR();
    changed.hdr.code = LVN_ITEMCHANGED;
    NotifyParent(changed.hdr);
    return true;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    if (item == -1) {
        bool all = true;
        // ChangeState stands before the && so that a refusal at one row does not stop the rest
        // from being tried. The result is true only if none refused.
        for (int i = 0; i < GetItemCount(); ++i)
            all = ChangeState(i, state, mask) && all;
        return all;
    }
    if (!IsValid(item))
        return FALSE;
    // A single-selection list keeps one selected row, one focused row in any list.
    if ((state & mask & LVIS_SELECTED) && (GetStyle() & LVS_SINGLESEL))
        for (int i = 0; i < GetItemCount(); ++i)
            if (i != item && IsValid(i) && (m_rows[std::size_t(i)].state & LVIS_SELECTED))
                ChangeState(i, 0, LVIS_SELECTED);
    // The old focus is cleared before the new one is set, so the parent hears of the loss first.
    // The same order holds for a single selection above.
    if (state & mask & LVIS_FOCUSED)
        for (int i = 0; i < GetItemCount(); ++i)
            if (i != item && IsValid(i) && (m_rows[std::size_t(i)].state & LVIS_FOCUSED))
                ChangeState(i, 0, LVIS_FOCUSED);
    // The notices sent for other rows may have shortened the list, so the index is tested once
    // more.
    return IsValid(item) && ChangeState(item, state, mask);
}

BOOL CListCtrl::SetItemState(int item, const LVITEM* info) { return info && SetItemState(item, info->state, info->stateMask); }

UINT CListCtrl::GetItemState(int item, UINT mask) const { return IsValid(item) ? m_rows[std::size_t(item)].state & mask : 0; }

BOOL CListCtrl::SetItem(const LVITEM* info)
{
    if (!info)
        return FALSE;
    return SetItem(info->iItem, info->iSubItem, info->mask, info->pszText, info->iImage, info->state, info->stateMask,
                   info->lParam);
}

BOOL CListCtrl::SetItem(int item, int subItem, UINT mask, LPCTSTR text, int image, UINT state, UINT stateMask,
                        LPARAM lParam)
{
    if (!IsValid(item))
        return FALSE;
    if ((mask & LVIF_TEXT) && !SetItemText(item, subItem, text))
        return FALSE;
    // Image, data and state belong to the whole row; for other sub-items only the text is used.
    if (subItem == 0) {
        Row& row = m_rows[std::size_t(item)];
        if (mask & LVIF_IMAGE)
            row.image = image;
        if (mask & LVIF_PARAM)
            row.data = lParam;
        // State takes the path with notices, so the parent can refuse it. The call then returns
        // FALSE although text, image and data are already stored.
        if (mask & LVIF_STATE)
            return SetItemState(item, state, stateMask);
    }
    Changed();
    return TRUE;
}

BOOL CListCtrl::GetItem(LVITEM* info) const
{
    if (!info || !IsValid(info->iItem))
        return FALSE;
    const Row& row = m_rows[std::size_t(info->iItem)];
    if (info->mask & LVIF_IMAGE)
        info->iImage = row.image;
    if (info->mask & LVIF_PARAM)
        info->lParam = row.data;
    if (info->mask & LVIF_STATE)
        info->state = row.state & info->stateMask;
    if (info->mask & LVIF_INDENT)
        info->iIndent = row.indent;
    if ((info->mask & LVIF_TEXT) && info->pszText)
        GetItemText(info->iItem, info->iSubItem, info->pszText, info->cchTextMax);
    return TRUE;
}

int CListCtrl::GetItemImage(int item) const { return IsValid(item) ? m_rows[std::size_t(item)].image : -1; }

UINT CListCtrl::GetSelectedCount() const
{
    return UINT(std::count_if(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.state & LVIS_SELECTED; }));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    const int first = GetNextItem(-1, LVNI_SELECTED);
    return first < 0 ? nullptr : ToPosition(first);
}

int CListCtrl::GetNextSelectedItem(POSITION& position) const
{
    const int item = FromPosition(position);
    // Returns the current row and moves the position on. With rows 1 and 4 selected, the position
    // 2 returns 1 and becomes 5, which returns 4 and becomes null. Callers loop while the position
    // is not null.
    const int next = GetNextItem(item, LVNI_SELECTED);
    position = next < 0 ? nullptr : ToPosition(next);
    return item;
}

int CListCtrl::GetNextItem(int item, int flags) const
{
    // With neither flag given, wanted is 0 and the next row matches whatever its state; with both,
    // a row must be selected and focused.
    const UINT wanted = UINT(flags) & (LVIS_SELECTED | LVIS_FOCUSED);
    const int step = (flags & LVNI_ABOVE) ? -1 : 1;
    // The search begins beside the given row and leaves it out, so -1 starts a downward search at
    // row 0.
    for (int i = item + step; IsValid(i); i += step)
        if ((m_rows[std::size_t(i)].state & wanted) == wanted)
            return i;
    return -1;
}

int CListCtrl::SetSelectionMark(int item)
{
    const int old = m_selectionMark;
    m_selectionMark = item;
    return old;
}

BOOL CListCtrl::SetCheck(int item, BOOL check)
{
    // A check is a state change like any other: the parent can refuse it, and item -1 sets the
    // whole list.
    return SetItemState(item, check ? CheckedImage : UncheckedImage, LVIS_STATEIMAGEMASK);
}

BOOL CListCtrl::GetCheck(int item) const { return GetItemState(item, LVIS_STATEIMAGEMASK) == CheckedImage; }

DWORD CListCtrl::SetExtendedStyle(DWORD style)
{
    const DWORD old = m_extendedStyle;
    m_extendedStyle = style;
    // Runs only when check boxes are switched on, and spares rows that already have a state image,
    // so checks set earlier come back. The bits are written directly, without notices to the
    // parent.
    if ((style & LVS_EX_CHECKBOXES) && !(old & LVS_EX_CHECKBOXES))
        for (Row& row : m_rows)
            if (!(row.state & LVIS_STATEIMAGEMASK))
                row.state |= UncheckedImage;
    Changed();
    return old;
}

CImageList* CListCtrl::SetImageList(CImageList* list, int kind)
{
    if (kind < 0 || kind > 2)
        return nullptr;
    // The previous list is handed back and not deleted here; the control just swaps the pointers.
    CImageList* old = m_imageLists[kind];
    m_imageLists[kind] = list;
    Changed();
    return old;
}

CImageList* CListCtrl::GetImageList(int kind) const { return kind >= 0 && kind <= 2 ? m_imageLists[kind] : nullptr; }

BOOL CListCtrl::SetBkColor(COLORREF colour)
{
    m_bkColor = colour;
    Changed();
    return TRUE;
}

BOOL CListCtrl::SetTextColor(COLORREF colour)
{
    m_textColor = colour;
    Changed();
    return TRUE;
}

BOOL CListCtrl::SetTextBkColor(COLORREF colour)
{
    m_textBkColor = colour;
    Changed();
    return TRUE;
}

BOOL CListCtrl::EnableToolTips(BOOL enable)
{
    m_toolTips = enable != FALSE;
    Changed();
    return TRUE;
}

CString CListCtrl::GetToolTipText(int item, int subItem)
{
    return m_toolTips ? GetItemText(item, subItem) : CString();
}

bool CListCtrl::GetCellLook(int, int, CellLook&)
{
    return false;
}

BOOL CListCtrl::SortItems(PFNLVCOMPARE compare, DWORD_PTR data)
{
    if (!compare)
        return FALSE;
    // The callback receives the data values of the two rows, not their indexes. Rows it calls
    // equal keep their order.
    std::stable_sort(m_rows.begin(), m_rows.end(),
                     [&](const Row& a, const Row& b) { return compare(a.data, b.data, LPARAM(data)) < 0; });
    Changed();
    return TRUE;
}

BOOL CListCtrl::SortItemsEx(PFNLVCOMPARE compare, DWORD_PTR data)
{
    if (!compare)
        return FALSE;
    // Here the callback receives row indexes, so an index array is sorted while the rows stay put
    // and can still be read by those indexes. An order of 2, 0, 1 then moves row 2 to the front.
    std::vector<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return compare(LPARAM(a), LPARAM(b), LPARAM(data)) < 0; });
    std::vector<Row> sorted;
    sorted.reserve(m_rows.size());
    for (int i : order)
        sorted.push_back(std::move(m_rows[std::size_t(i)]));
    m_rows = std::move(sorted);
    Changed();
    return TRUE;
}

int CListCtrl::FindItem(LVFINDINFO* find, int start) const
{
    if (!find)
        return -1;
    // The start row itself is skipped, so -1 searches from the top and a previous result continues
    // behind it.
    for (int i = start + 1; i < GetItemCount(); ++i) {
        const Row& row = m_rows[std::size_t(i)];
        // LVFI_PARAM takes precedence over any text. Text is compared without case against the
        // first column, and with LVFI_PARTIAL as a prefix, so ab finds About.
        if (find->flags & LVFI_PARAM) {
            if (row.data == find->lParam)
                return i;
        } else if (find->psz) {
            const CString wanted = find->psz;
            const CString text = row.texts[0];
            if ((find->flags & LVFI_PARTIAL) ? text.Left(wanted.GetLength()).CompareNoCase(wanted) == 0
                                             : text.CompareNoCase(wanted) == 0)
                return i;
        }
    }
    return -1;
}

int CListCtrl::GetCountPerPage() const
{
    CRect client;
    GetClientRect(&client);
    const int header = (GetStyle() & LVS_NOCOLUMNHEADER) ? 0 : HeaderHeight;
    // Counts whole rows below the header; a client area smaller than the header gives 0.
    return std::max(0, (client.Height() - header) / RowHeight);
}

BOOL CListCtrl::EnsureVisible(int item, BOOL)
{
    if (!IsValid(item))
        return FALSE;
    // At least one row is assumed, so a window too small to show any still scrolls to the item.
    // With 10 rows a page and the top at 0, item 12 sets the top to 12 - 10 + 1 = 3.
    const int perPage = std::max(1, GetCountPerPage());
    if (item < m_topIndex)
        m_topIndex = item;
    else if (item >= m_topIndex + perPage)
        m_topIndex = item - perPage + 1;
    return TRUE;
}

BOOL CListCtrl::Scroll(CSize size)
{
    // The vertical distance is in pixels and only whole rows count, so a distance under one
    // RowHeight does not move the list. The top stays between 0 and the last row.
    m_topIndex = std::clamp(m_topIndex + size.cy / RowHeight, 0, std::max(0, GetItemCount() - 1));
    Changed();
    return TRUE;
}

BOOL CListCtrl::RedrawItems(int, int)
{
    Changed();
    return TRUE;
}

BOOL CListCtrl::Update(int)
{
    Changed();
    return TRUE;
}

BOOL CListCtrl::GetItemRect(int item, LPRECT rect, UINT) const
{
    if (!IsValid(item) || !rect)
        return FALSE;
    const int header = (GetStyle() & LVS_NOCOLUMNHEADER) ? 0 : HeaderHeight;
    int width = 0;
    for (const Column& c : m_columns)
        width += c.width;
    // Rows scrolled off the top get a place above the list area: with the top at 5, item 3 lies
    // two row heights above the first visible row.
    const int top = header + (item - m_topIndex) * RowHeight;
    *rect = CRect(0, top, std::max(width, 1), top + RowHeight);
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int item, int subItem, int, CRect& rect) const
{
    if (!GetItemRect(item, &rect, 0) || subItem < 0 || (subItem > 0 && subItem >= GetColumnCount()))
        return FALSE;
    int left = 0;
    for (int c = 0; c < subItem; ++c)
        left += m_columns[std::size_t(c)].width;
    rect.left = left;
    // Without columns, sub-item 0 takes the width that GetItemRect gave to the row.
    rect.right = left + (m_columns.empty() ? rect.Width() : m_columns[std::size_t(subItem)].width);
    return TRUE;
}

int CListCtrl::HitTest(CPoint point, UINT* flags) const
{
    LVHITTESTINFO info;
    info.pt = point;
    const int item = HitTest(&info);
    if (flags)
        *flags = info.flags;
    return item;
}

// A hit needs a column under the point as well, so a point to the right of the last column finds
// no item.
int CListCtrl::HitTest(LVHITTESTINFO* info) const { return SubItemHitTest(info); }

int CListCtrl::SubItemHitTest(LVHITTESTINFO* info) const
{
    info->iItem = -1;
    info->iSubItem = 0;
    info->flags = LVHT_NOWHERE;
    const int header = (GetStyle() & LVS_NOCOLUMNHEADER) ? 0 : HeaderHeight;
    // The header has to be ruled out before the division, which rounds towards zero: a point just
    // above the rows would otherwise count as the top row.
    if (info->pt.y < header)
        return -1;
    const int item = m_topIndex + (info->pt.y - header) / RowHeight;
    if (!IsValid(item))
        return -1;
    int left = 0;
    for (int c = 0; c < GetColumnCount(); ++c) {
        const int right = left + m_columns[std::size_t(c)].width;
        // The right edge belongs to the next column: with widths 100 and 50, x = 100 is column 1
        // and x = 150 hits nothing.
        if (info->pt.x >= left && info->pt.x < right) {
            info->iItem = item;
            info->iSubItem = c;
            info->flags = LVHT_ONITEMLABEL;
            return item;
        }
        left = right;
    }
    // A list without columns has no widths to test, so any x on a valid row hits it.
    if (m_columns.empty()) {
        info->iItem = item;
        info->flags = LVHT_ONITEMLABEL;
        return item;
    }
    return -1;
}

CEdit* CListCtrl::EditLabel(int item)
{
    if (!IsValid(item))
        return nullptr;
    NMLVDISPINFO begin;
    begin.hdr.code = LVN_BEGINLABELEDIT;
    begin.item.iItem = item;
    begin.item.mask = LVIF_TEXT | LVIF_PARAM;
    // The local copy keeps the text that pszText points to alive during the notice and for the
    // edit control below.
    const CString text = GetItemText(item, 0);
    begin.item.pszText = const_cast<char*>(text.GetString());
    begin.item.lParam = m_rows[std::size_t(item)].data;
    // A nonzero answer refuses the edit, and nothing has been recorded by then.
    if (NotifyParent(begin.hdr) || !IsValid(item))
        return nullptr;
    m_editingItem = item;
    // One edit control is made on first use and reused; the list owns it, so callers must not
    // delete the returned pointer.
    if (!m_labelEdit)
        m_labelEdit = std::make_unique<CEdit>();
    m_labelEdit->SetWindowText(text);
    return m_labelEdit.get();
}

void CListCtrl::SelectOnly(int item)
{
    // The other rows are deselected first. An invalid item therefore just clears the selection.
    for (int i = 0; i < GetItemCount(); ++i)
        if (i != item && IsValid(i) && (m_rows[std::size_t(i)].state & LVIS_SELECTED))
            ChangeState(i, 0, LVIS_SELECTED);
    if (IsValid(item))
        SetItemState(item, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

CPoint CListCtrl::CellCentre(int item, int subItem) const
{
    CRect cell;
    // A cell that does not exist gives the point (0, 0), which clicks on empty space report.
    if (!GetSubItemRect(item, subItem, 0, cell))
        return CPoint(0, 0);
    return cell.CenterPoint();
}

void CListCtrl::ClickByOperator(int item, int subItem, UINT keys)
{
    if (!IsWindowEnabled())
        return;
    if (IsValid(item)) {
        // Scrolling comes first, so the point reported with the click is worked out from the new
        // top row.
        EnsureVisible(item, FALSE);
        if ((keys & MK_CONTROL) && !(GetStyle() & LVS_SINGLESEL)) {
            const bool selected = m_rows[std::size_t(item)].state & LVIS_SELECTED;
            // Ctrl flips the selection of the one row and moves the focus to it in either case.
            SetItemState(item, (selected ? 0 : LVIS_SELECTED) | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        } else if ((keys & MK_SHIFT) && !(GetStyle() & LVS_SINGLESEL) && IsValid(m_selectionMark)) {
            // Selecting rows moves the mark, so it is saved here and put back after the loop. With
            // the mark at 2, a shift click on 5 selects 2 to 5, and one on 3 afterwards leaves 2
            // to 3.
            const int mark = m_selectionMark;
            for (int i = 0; i < GetItemCount(); ++i) {
                const bool inRange = i >= std::min(mark, item) && i <= std::max(mark, item);
                ChangeState(i, inRange ? LVIS_SELECTED : 0, LVIS_SELECTED);
            }
            SetItemState(item, LVIS_FOCUSED, LVIS_FOCUSED);
            m_selectionMark = mark;
        } else {
            SelectOnly(item);
        }
    }
    NMITEMACTIVATE click;
    click.hdr.code = NM_CLICK;
    // NM_CLICK is sent after the selection has changed. It carries -1 for empty space or for a row
    // that a handler deleted meanwhile.
    click.iItem = IsValid(item) ? item : -1;
    click.iSubItem = subItem;
    click.ptAction = CellCentre(item, subItem);
    click.uKeyFlags = keys;
    NotifyParent(click.hdr);
}

void CListCtrl::DoubleClickByOperator(int item, int subItem)
{
    // The first click of the pair runs in full, so the parent sees the selection change and
    // NM_CLICK before NM_DBLCLK.
    ClickByOperator(item, subItem);
    NMITEMACTIVATE click;
    click.hdr.code = NM_DBLCLK;
    click.iItem = IsValid(item) ? item : -1;
    click.iSubItem = subItem;
    click.ptAction = CellCentre(item, subItem);
    NotifyParent(click.hdr);
}

void CListCtrl::OnSetFocus(CWnd* oldWnd)
{
    CWnd::OnSetFocus(oldWnd);
    NMHDR header;
    header.code = NM_SETFOCUS;
    NotifyParent(header);
}

void CListCtrl::RightClickByOperator(int item, int subItem)
{
    if (!IsWindowEnabled())
        return;
    // A right click inside an existing selection keeps it, so that a menu opened by the parent can
    // act on several rows.
    if (IsValid(item) && !(m_rows[std::size_t(item)].state & LVIS_SELECTED))
        SelectOnly(item);
    NMITEMACTIVATE click;
    click.hdr.code = NM_RCLICK;
    click.iItem = IsValid(item) ? item : -1;
    click.iSubItem = subItem;
    click.ptAction = CellCentre(item, subItem);
    NotifyParent(click.hdr);
}

void CListCtrl::ToggleCheckByOperator(int item)
{
    if (IsWindowEnabled() && IsValid(item) && (m_extendedStyle & LVS_EX_CHECKBOXES))
        SetCheck(item, !GetCheck(item));
}

void CListCtrl::ColumnClickByOperator(int column)
{
    if (!IsWindowEnabled() || column < 0 || column >= GetColumnCount())
        return;
    NMLISTVIEW notify;
    notify.hdr.code = LVN_COLUMNCLICK;
    // The column travels in iSubItem, and -1 says that no row is meant.
    notify.iItem = -1;
    notify.iSubItem = column;
    NotifyParent(notify.hdr);
}

void CListCtrl::KeyDownByOperator(UINT key)
{
    NMLVKEYDOWN notify;
    notify.hdr.code = LVN_KEYDOWN;
    notify.wVKey = WORD(key);
    NotifyParent(notify.hdr);
}

void CListCtrl::BeginDragByOperator(int item)
{
    // Only the notice is sent; moving anything is left to the parent.
    if (IsValid(item))
        SendItemNotify(LVN_BEGINDRAG, item, 0);
}

void CListCtrl::EndLabelEditByOperator(int item, LPCTSTR text)
{
    // If no edit is open for this item, one is begun first, so the parent still gets
    // LVN_BEGINLABELEDIT and may refuse it.
    if (m_editingItem != item && !EditLabel(item))
        return;
    // Reset before the parent is told, so an edit that its handler starts is not forgotten
    // afterwards.
    m_editingItem = -1;
    if (!IsValid(item))
        return;
    NMLVDISPINFO end;
    end.hdr.code = LVN_ENDLABELEDIT;
    end.item.iItem = item;
    end.item.mask = LVIF_TEXT | LVIF_PARAM;
    CString edited = text ? text : "";
    // A null text means that the edit was cancelled; the parent sees that as a null pszText, and
    // the label stays as it was.
    end.item.pszText = text ? const_cast<char*>(edited.GetString()) : nullptr;
    end.item.lParam = m_rows[std::size_t(item)].data;
    // A nonzero answer accepts the text, the reverse of LVN_BEGINLABELEDIT, where it refuses.
    if (NotifyParent(end.hdr) && text && IsValid(item))
        SetItemText(item, 0, edited);
}

void CListCtrl::TakeOver(CWnd& placeholder)
{
    CWnd::TakeOver(placeholder);
    if (auto* list = dynamic_cast<CListCtrl*>(&placeholder)) {
        // Rows and columns are taken directly, so the parent receives no notices for them.
        m_columns = list->m_columns;
        m_rows = list->m_rows;
        m_extendedStyle = list->m_extendedStyle;
    }
}
