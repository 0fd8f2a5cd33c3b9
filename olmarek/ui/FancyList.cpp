#include "olmarek/ui/FancyList.h"

#include "platform/core/Arrays.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CFont.h"
#include "platform/ui/UiHost.h"

#include <algorithm>

namespace {

constexpr UINT StateImageMask = 0xF000;
constexpr UINT CheckedImage = 2u << 12;

CString CsvCell(const CString& text)
{
    if (text.FindOneOf(",\"\r\n") < 0)
        return text;
    CString quoted = text;
    quoted.Replace("\"", "\"\"");
    return "\"" + quoted + "\"";
}

CString HtmlCell(const CString& text)
{
    CString escaped = text;
    escaped.Replace("&", "&amp;");
    escaped.Replace("<", "&lt;");
    escaped.Replace(">", "&gt;");
    return escaped;
}

} // namespace

FancyList::FancyList()
{
    MapReflectNotifyEx(LVN_ITEMCHANGED, &FancyList::OnItemChanged);
    MapReflectNotify(LVN_ENDLABELEDIT, &FancyList::OnEndLabelEdit);
    MapReflectNotifyEx(NM_RCLICK, &FancyList::OnRightClick);
    MapReflectNotifyEx(LVN_COLUMNCLICK, &FancyList::OnColumnClick);
}

int FancyList::GetItemCustomDrawSpecs(int, int, COLORREF& text, COLORREF& background, CFont*&)
{
    text = GetTextColor();
    background = GetTextBkColor();
    return 1;
}

bool FancyList::GetCellLook(int row, int column, CellLook& look)
{
    CFont* font = nullptr;
    look.italic = look.bold = false;
    if (row < 0 || row >= GetItemCount() ||
        !GetItemCustomDrawSpecs(int(GetItemData(row)), column, look.text, look.background, font))
        return false;
    LOGFONT description{};
    if (font && font->GetLogFont(&description)) {
        look.italic = description.lfItalic != 0;
        look.bold = description.lfWeight >= FW_SEMIBOLD;
    }
    return true;
}

int FancyList::GetToolTip(int, int, CString&) { return 0; }

CString FancyList::GetToolTipText(int row, int column)
{
    if (!AreToolTipsEnabled() || row < 0 || row >= GetItemCount())
        return CString();
    CString tip;
    if (GetToolTip(int(GetItemData(row)), column, tip))
        return tip;
    return CListCtrl::GetToolTipText(row, column);
}

int FancyList::SortCompareOperator(int column, int item1, int item2, BOOL descending)
{
    const CString a = CellText(item1, column);
    const CString b = CellText(item2, column);
    double x = 0, y = 0;
    int order;
    if (platform::ParseStrictDouble(a, x) && platform::ParseStrictDouble(b, y))
        order = x < y ? -1 : x > y ? 1 : 0;
    else
        order = a.CompareNoCase(b);
    return descending ? -order : order;
}

CString FancyList::CellText(int item, int column) const
{
    if (column == m_sortColumn && !m_sortTexts.empty()) {
        auto it = m_sortTexts.find(DWORD_PTR(item));
        return it == m_sortTexts.end() ? CString() : it->second;
    }
    return GetItemText(GetItemFromRow(DWORD_PTR(item)), column);
}

void FancyList::OnCheckChange(int, BOOL) {}
void FancyList::OnLabelEdited(int, const CString&) {}
void FancyList::OnRClick(CPoint, int, int) {}

BOOL FancyList::OnItemChanged(NMHDR* header, LRESULT*)
{
    const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    const UINT oldImage = change->uOldState & StateImageMask;
    const UINT newImage = change->uNewState & StateImageMask;
    // A row's check box changed (not the first state image a new row gets).
    if ((change->uChanged & LVIF_STATE) && oldImage && newImage && oldImage != newImage)
        OnCheckChange(int(change->lParam), newImage == CheckedImage);
    return TRUE;
}

void FancyList::OnEndLabelEdit(NMHDR* header, LRESULT* result)
{
    const auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    if (info->item.pszText)
        OnLabelEdited(int(info->item.lParam), info->item.pszText);
    *result = FALSE;
}

BOOL FancyList::OnRightClick(NMHDR* header, LRESULT*)
{
    const auto* click = reinterpret_cast<NMITEMACTIVATE*>(header);
    CPoint point = click->ptAction;
    ClientToScreen(&point);
    const int item = click->iItem >= 0 ? int(GetItemData(click->iItem)) : -1;
    OnRClick(point, item, click->iSubItem);
    return FALSE;
}

BOOL FancyList::OnColumnClick(NMHDR* header, LRESULT*)
{
    const int column = reinterpret_cast<NMLISTVIEW*>(header)->iSubItem;
    SetSortParameters(column, column == m_sortColumn ? !m_sortDescending : 0);
    return FALSE;
}

int FancyList::GetItemFromRow(DWORD_PTR item) const
{
    for (int row = 0; row < GetItemCount(); ++row)
        if (GetItemData(row) == item)
            return row;
    return -1;
}

void FancyList::GetSelectedRows(CDWordArray& items) const
{
    items.RemoveAll();
    for (int row = GetNextItem(-1, LVNI_SELECTED); row >= 0; row = GetNextItem(row, LVNI_SELECTED))
        items.Add(DWORD(GetItemData(row)));
}

int FancyList::GetSingleSelection() const
{
    if (GetSelectedCount() != 1)
        return -1;
    return int(GetItemData(GetNextItem(-1, LVNI_SELECTED)));
}

BOOL FancyList::GetSelectedRowCol(CPoint point, int& row, int& column) const
{
    LVHITTESTINFO hit;
    hit.pt = point;
    row = SubItemHitTest(&hit);
    column = hit.iSubItem;
    return row >= 0;
}

void FancyList::SetSortParameters(int column, int descending)
{
    m_sortColumn = column;
    m_sortDescending = descending;
    Sort();
}

void FancyList::Sort()
{
    if (m_sortColumn < 0)
        return;
    for (int row = 0; row < GetItemCount(); ++row)
        m_sortTexts[GetItemData(row)] = GetItemText(row, m_sortColumn);
    SortItems(
        [](LPARAM a, LPARAM b, LPARAM self) {
            auto* list = reinterpret_cast<FancyList*>(self);
            return list->SortCompareOperator(list->m_sortColumn, int(a), int(b), list->m_sortDescending);
        },
        DWORD_PTR(this));
    m_sortTexts.clear();
}

void FancyList::SetColors(COLORREF background, COLORREF text)
{
    SetBkColor(background);
    SetTextBkColor(background);
    SetTextColor(text);
}

void FancyList::RowsAsLines(CStringArray& lines, int format, bool selectedOnly) const
{
    lines.RemoveAll();
    const int columns = std::max(GetColumnCount(), 1);
    std::vector<int> rows;
    for (int row = 0; row < GetItemCount(); ++row)
        if (!selectedOnly || GetItemState(row, LVIS_SELECTED))
            rows.push_back(row);
    auto cell = [&](int row, int column) { return row < 0 ? GetColumnText(column) : GetItemText(row, column); };
    std::vector<int> widths(std::size_t(columns), 0);
    if (format == 2)
        for (int column = 0; column < columns; ++column) {
            widths[std::size_t(column)] = cell(-1, column).GetLength();
            for (int row : rows)
                widths[std::size_t(column)] = std::max(widths[std::size_t(column)], cell(row, column).GetLength());
        }
    std::vector<int> all{-1};
    all.insert(all.end(), rows.begin(), rows.end());
    for (int row : all) {
        CString line = format == 3 ? "<tr>" : "";
        for (int column = 0; column < columns; ++column) {
            const CString text = cell(row, column);
            switch (format) {
            case 1:
                line += (column ? "," : "") + CsvCell(text);
                break;
            case 2:
                line += text + CString(' ', widths[std::size_t(column)] - text.GetLength() + (column + 1 < columns ? 2 : 0));
                break;
            case 3:
                line += (row < 0 ? "<th>" : "<td>") + HtmlCell(text) + (row < 0 ? "</th>" : "</td>");
                break;
            default:
                line += (column ? "\t" : "") + text;
                break;
            }
        }
        if (format == 2)
            line.TrimRight();
        if (format == 3)
            line += "</tr>";
        lines.Add(line);
    }
}

void FancyList::GetAsStringArray(CStringArray& lines, int format) const { RowsAsLines(lines, format, false); }

void FancyList::CopySelectionsToClipboard() const
{
    CStringArray lines;
    RowsAsLines(lines, 0, GetSelectedCount() > 0);
    CString text;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        text += lines[i] + "\r\n";
    platform::UiHost::Get().SetClipboardText(text);
}
