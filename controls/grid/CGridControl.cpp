/*
 * Wraps the CGXGridWnd grid in calls that work on single cells, rows, columns or the whole grid.
 * The setters become style or value changes on cell ranges, and the getters read a cell's value as
 * text and convert it. Row 0 and column 0 are the headers, so ranges that start at 1 spare them.
 * Mouse events are passed both to the base class and to the owner, if one is set, and a double
 * click can sort the rows first. Exports go to a GridControlExporter made for the one call.
 */
#include "controls/grid/CGridControl.h"

#include "controls/grid/GridControlExporter.h"
#include "controls/grid/CGridImageCtrlUserAttribute.h"
#include "controls/grid/GridCellControls.h"
#include "platform/grid/GridDialog.h"
#include "olmarek/CDibSection.h"
#include "olmarek/MathHelpers.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/WinMessages.h"

#include <cstdio>
#include <cstdlib>

namespace
{
constexpr COLORREF kWhite = RGB(255, 255, 255);
}

void CGridControl::SetCellText(ROWCOL row, ROWCOL col, const CString& text)
{
    // Cells outside the grid are ignored. The text type also decides how a double click sorts:
    // OnLButtonDblClkRowCol reads it from the first sorted row.
    if (InGrid(row, col))
        StyleCell(row, col, CGXStyle().SetValue(text).SetValueType(CGXStyle::ValueText));
}

void CGridControl::SetCoveredCellText(ROWCOL row, ROWCOL firstCol, ROWCOL lastCol, const CString& text)
{
    SetCoveredCellsRowCol(row, firstCol, row, lastCol);
    // The first cell of a covered run is the one that shows across it, so the text is stored
    // there.
    if (InGrid(row, firstCol) && InGrid(row, lastCol))
        StoreValueRowCol(row, firstCol, text);
}

void CGridControl::SetCellDouble(ROWCOL row, ROWCOL col, double value, int places)
{
    if (!InGrid(row, col))
        return;
    // The number and its format are stored apart: the places belong to the style. The number type
    // makes a double click sort the column numerically.
    SetValueRange(CGXRange(row, col), AdjustDoubleForRounding(value));
    StyleCell(row, col,
              CGXStyle().SetValueType(CGXStyle::ValueNumber).SetFormat(CGXStyle::FormatFixed).SetPlaces(places));
}

void CGridControl::SetCellInt(ROWCOL row, ROWCOL col, int value)
{
    if (InGrid(row, col))
        SetValueRange(CGXRange(row, col), long(value));
}

bool CGridControl::GetCellText(ROWCOL row, ROWCOL col, CString& text) const
{
    if (!InGrid(row, col))
        return false;
    text = GetValueRowCol(row, col);
    return true;
}

bool CGridControl::GetCellInt(ROWCOL row, ROWCOL col, int& value) const
{
    if (!InGrid(row, col))
        return false;
    // Text without a leading number gives 0 and the result is still true; "12.7" gives 12.
    value = std::atoi(GetValueRowCol(row, col).GetString());
    return true;
}

bool CGridControl::GetCellDouble(ROWCOL row, ROWCOL col, double& value) const
{
    if (!InGrid(row, col))
        return false;
    // An empty or non-numeric cell leaves the value as the caller set it, with a result of true,
    // so the caller should initialise it.
    std::sscanf(GetValueRowCol(row, col).GetString(), "%lf", &value);
    return true;
}

void CGridControl::SetCellBackgroundColor(ROWCOL row, ROWCOL col, COLORREF color)
{
    StyleCell(row, col, CGXStyle().SetInterior(color));
}

void CGridControl::SetCellTextColor(ROWCOL row, ROWCOL col, COLORREF color)
{
    StyleCell(row, col, CGXStyle().SetTextColor(color));
}

void CGridControl::HighlightColumn(ROWCOL col, COLORREF color)
{
    // The other columns are set to white, which replaces an interior set on them by an earlier
    // call. A column outside the grid, or 0, therefore just removes the highlight.
    for (ROWCOL i = 1; i <= GetColCount(); ++i)
        SetStyleRange(CGXRange().SetCols(i, i), CGXStyle().SetInterior(i == col ? color : kWhite));
}

void CGridControl::HighlightRow(ROWCOL row, COLORREF color)
{
    // Unlike HighlightColumn, a row beyond the last changes nothing, and an existing highlight
    // stays. The loop starts at 0, so the header row turns white too.
    if (row > GetRowCount())
        return;
    for (ROWCOL i = 0; i <= GetRowCount(); ++i)
        SetStyleRange(CGXRange().SetRows(i, i), CGXStyle().SetInterior(i == row ? color : kWhite));
}

void CGridControl::SetAllCellsBackgroundColor(COLORREF color)
{
    // Starts at row 1 and column 1, so the headers keep their colours.
    SetStyleRange(CGXRange(1, 1, GetRowCount(), GetColCount()), CGXStyle().SetInterior(color));
}

void CGridControl::SetCellBold(ROWCOL row, ROWCOL col)
{
    StyleCell(row, col, CGXStyle().SetBold(true));
    // Comes after the style change, so that the row is fitted with the new font in place.
    FitRow(row);
}

void CGridControl::SetCellItalic(ROWCOL row, ROWCOL col)
{
    StyleCell(row, col, CGXStyle().SetItalic(true));
    FitRow(row);
}

void CGridControl::SetCellFontSize(ROWCOL row, ROWCOL col, int points)
{
    StyleCell(row, col, CGXStyle().SetFontSize(points));
    FitRow(row);
}

void CGridControl::CenterCell(ROWCOL row, ROWCOL col)
{
    StyleCell(row, col, CGXStyle().SetHorizontalAlignment(CGXStyle::AlignCenter));
    FitRow(row);
}

void CGridControl::RightAlignCell(ROWCOL row, ROWCOL col)
{
    StyleCell(row, col, CGXStyle().SetHorizontalAlignment(CGXStyle::AlignRight));
    FitRow(row);
}

void CGridControl::LeftAlignCell(ROWCOL row, ROWCOL col)
{
    StyleCell(row, col, CGXStyle().SetHorizontalAlignment(CGXStyle::AlignLeft));
    FitRow(row);
}

void CGridControl::VCenterCell(ROWCOL row, ROWCOL col)
{
    StyleCell(row, col, CGXStyle().SetVerticalAlignment(CGXStyle::AlignVCenter));
    FitRow(row);
}

void CGridControl::SetCellWrap(ROWCOL row, ROWCOL col, bool wrap)
{
    StyleCell(row, col, CGXStyle().SetWrapText(wrap));
}

void CGridControl::SetCellReadOnly(ROWCOL row, ROWCOL col, bool readOnly)
{
    StyleCell(row, col, CGXStyle().SetReadOnly(readOnly));
}

void CGridControl::SetAllReadOnly(bool readOnly)
{
    // Starts at 0, so the headers are covered as well.
    SetStyleRange(CGXRange(0, 0, GetRowCount(), GetColCount()), CGXStyle().SetReadOnly(readOnly));
}

void CGridControl::SetEditCell(ROWCOL row, ROWCOL col, bool autoSize)
{
    // Enter is not taken as text and long text does not wrap, which keeps the cell to one line.
    StyleCell(row, col, CGXStyle().SetControl(kEditCell).SetAutoSize(autoSize).SetAllowEnter(false).SetWrapText(false));
}

void CGridControl::SetHotSpotCell(ROWCOL row, ROWCOL col, bool autoSize)
{
    StyleCell(row, col,
              CGXStyle().SetControl(kHotSpotCell).SetAutoSize(autoSize).SetAllowEnter(false).SetWrapText(false));
}

void CGridControl::SetComboCell(ROWCOL row, ROWCOL col, const CStringArray& texts, int selected)
{
    // Tested first, because no selection could be valid in an empty list; the cell stays as it
    // was.
    if (texts.GetSize() == 0)
        return;
    CString choices;
    // The choices are joined by line breaks: A, B and C become "A\nB\nC". A text with a line break
    // of its own would turn into two choices.
    for (INT_PTR i = 0; i < texts.GetSize(); ++i)
        choices += (i ? "\n" : "") + texts[i];
    // Thrown before the cell is touched, so a wrong selection leaves its old style and value.
    if (selected < 0 || selected >= texts.GetSize())
        throw CInvalidArgException("combo cell selection outside its list");
    StyleCell(row, col, CGXStyle().SetControl(kComboCell).SetChoiceList(choices).SetValue(texts[selected]));
}

void CGridControl::SetStaticCell(ROWCOL row, ROWCOL col)
{
    StyleCell(row, col, CGXStyle().SetControl(CGXStyle::ControlStatic));
}

void CGridControl::SetImageCell(ROWCOL row, ROWCOL col, const CDibSection& image, int margin)
{
    // The pixels are copied, so the caller may change or destroy the image afterwards.
    auto copy = std::make_shared<CGXImage>();
    copy->width = image.GetWidth();
    copy->height = image.GetHeight();
    copy->pixels.reserve(size_t(copy->width) * size_t(copy->height));
    for (int y = 0; y < copy->height; ++y) {
        for (int x = 0; x < copy->width; ++x) {
            const COLORREF c = image.GetPixel(x, y);
            // A COLORREF holds red in its lowest byte, while the copy wants alpha, red, green,
            // blue from the top down. RGB(255, 128, 0), which is 0x000080FF, becomes 0xFFFF8000,
            // fully opaque.
            copy->pixels.push_back(0xFF000000u | (uint32_t(GetRValue(c)) << 16) | (uint32_t(GetGValue(c)) << 8) |
                                   GetBValue(c));
        }
    }
    SetImageCell(row, col, std::move(copy), margin);
}

void CGridControl::SetImageCell(ROWCOL row, ROWCOL col, std::shared_ptr<const CGXImage> image, int margin)
{
    // One control serves all image cells, so it is registered only when the identifier doesn't
    // have one of this type yet. What differs from cell to cell, the picture and its margin,
    // travels in the cell's user attribute.
    if (!dynamic_cast<CGridImageCtrl*>(GetRegisteredControl(kImageCell)))
        RegisterControl(kImageCell, new CGridImageCtrl(this));
    auto* picture = new CGridImageCtrlUserAttribute;
    // A null image still makes an image cell, white and with its margin, but without a picture.
    if (image)
        picture->CopyImage(*image);
    picture->SetMargin(margin);
    CGXStyle style;
    style.SetControl(kImageCell).SetInterior(kWhite).SetUserAttributePtr(CGridImageCtrlUserAttribute::kAttribute, picture);
    StyleCell(row, col, style);
}

void CGridControl::SetPictureCell(ROWCOL row, ROWCOL col, int bitmap)
{
    CString value;
    // The picture is named in the cell's value, so bitmap 12 is stored as "#BMP(12)" and replaces
    // any text the cell had.
    value.Format("#BMP(%d)", bitmap);
    StyleCell(row, col,
              CGXStyle()
                  .SetControl(CGXStyle::ControlStatic)
                  .SetValue(value)
                  .SetHorizontalAlignment(CGXStyle::AlignCenter)
                  .SetVerticalAlignment(CGXStyle::AlignVCenter));
}

void CGridControl::SetIconCell(ROWCOL row, ROWCOL col, int icon)
{
    // Registered before the style below refers to it by its identifier.
    RegisterControl(kIconCell, new CGXIconControl(this));
    CString value;
    value.Format("#ICO(%d)", icon);
    StyleCell(row, col,
              CGXStyle()
                  .SetControl(kIconCell)
                  .SetValue(value)
                  .SetHorizontalAlignment(CGXStyle::AlignCenter)
                  .SetVerticalAlignment(CGXStyle::AlignVCenter));
}

void CGridControl::Border(const CGXRange& cells, CGXStyle::Border which, int width, COLORREF color)
{
    SetStyleRange(cells, CGXStyle().SetBorders(which, CGXPen{0, width, color}));
}

void CGridControl::SetTopBorder(ROWCOL row, ROWCOL firstCol, ROWCOL lastCol, int width, COLORREF color)
{
    Border(CGXRange(row, firstCol, row, lastCol), CGXStyle::BorderTop, width, color);
}

void CGridControl::SetBottomBorder(ROWCOL row, ROWCOL firstCol, ROWCOL lastCol, int width, COLORREF color)
{
    Border(CGXRange(row, firstCol, row, lastCol), CGXStyle::BorderBottom, width, color);
}

void CGridControl::SetLeftBorder(ROWCOL topRow, ROWCOL bottomRow, ROWCOL col, int width, COLORREF color)
{
    Border(CGXRange(topRow, col, bottomRow, col), CGXStyle::BorderLeft, width, color);
}

void CGridControl::SetRightBorder(ROWCOL topRow, ROWCOL bottomRow, ROWCOL col, int width, COLORREF color)
{
    // Stored as the left border of the next column, so the right edge of column 3 is the left edge
    // of column 4. The two are one setting, and a later SetLeftBorder on column 4 replaces it.
    Border(CGXRange(topRow, col + 1, bottomRow, col + 1), CGXStyle::BorderLeft, width, color);
}

void CGridControl::DrawBox(ROWCOL top, ROWCOL left, ROWCOL bottom, ROWCOL right, int width, COLORREF color)
{
    // DrawBox(2, 1, 4, 3) sets the top of row 2 and the bottom of row 4 over columns 1 to 3, then
    // the left of columns 1 and 4 over rows 2 to 4.
    SetTopBorder(top, left, right, width, color);
    SetBottomBorder(bottom, left, right, width, color);
    SetLeftBorder(top, bottom, left, width, color);
    SetRightBorder(top, bottom, right, width, color);
}

void CGridControl::ShowGridLines(bool show)
{
    // Screen and print lines are switched together. Setting the flags repaints nothing by itself,
    // hence the Invalidate.
    m_displayHorzLines = m_printHorzLines = m_displayVertLines = m_printVertLines = show;
    Invalidate();
}

ROWCOL CGridControl::AppendRows(ROWCOL count)
{
    const ROWCOL rows = GetRowCount();
    InsertRows(rows + 1, count);
    // The number of the last new row, not the first: 3 rows added to 5 are inserted at 6, and 8 is
    // returned.
    return rows + count;
}

void CGridControl::ClearGrid()
{
    // The clearing takes in the header row, which SetRowCount(0) would leave with its contents.
    // The columns remain.
    ClearCells(CGXRange(0, 0, GetRowCount(), GetColCount()));
    SetRowCount(0);
}

void CGridControl::SortByColumn(ROWCOL col)
{
    CGXSortInfo key;
    key.col = col;
    // Always starts at row 1 with the key's default type and order, whereas a double click starts
    // at m_nFirstSortRow and picks both itself.
    SortRows(CGXRange().SetRows(1, GetRowCount()), {key});
}

bool CGridControl::ExportText(const CString& path, const CGXRange& range, CString* error)
{
    return GridControlExporter(*this).WriteTextFile(path, range, error);
}

void CGridControl::WriteText(std::ostream& out, const CGXRange& range) const
{
    GridControlExporter(*this).WriteText(out, range);
}

bool CGridControl::ExportWorkbook(const CString& path, const CGXRange& range, CString* error)
{
    return GridControlExporter(*this).ExportWorkbook(path, range, error);
}

BOOL CGridControl::OnLButtonDblClkRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point)
{
    if (m_bSortOnDblClk) {
        // The first sorted row speaks for the whole column, and a cell without a value type counts
        // as text. Any type but text or number skips the sort and the owner's notification, and
        // goes straight to the base class.
        const int type = GetStyleRowCol(m_nFirstSortRow, col).valueType.value_or(CGXStyle::ValueText);
        if (type != CGXStyle::ValueText && type != CGXStyle::ValueNumber)
            return CGXGridWnd::OnLButtonDblClkRowCol(row, col, flags, point);
        CGXSortInfo key;
        key.col = col;
        key.sortType = type == CGXStyle::ValueText ? CGXSortInfo::Alphanumeric : CGXSortInfo::Numeric;
        ROWCOL lastCol;
        int lastOrder;
        // The first double click on a column sorts ascending, a second on the same column
        // descending, and a third ascending again.
        const bool again = GetLastSort(lastCol, lastOrder) && lastCol == col && lastOrder == CGXSortInfo::Ascending;
        key.sortOrder = again ? CGXSortInfo::Descending : CGXSortInfo::Ascending;
        SortRows(CGXRange().SetRows(m_nFirstSortRow, GetRowCount()), {key});
    }
    // Sent after the sort, so the row number is the place clicked, which may now hold another
    // row's data.
    if (m_bNotifyDblClk && m_pOwner)
        m_pOwner->OnGridCellDblClk(row, col);
    return CGXGridWnd::OnLButtonDblClkRowCol(row, col, flags, point);
}

BOOL CGridControl::OnRButtonClickedRowCol(ROWCOL row, ROWCOL col, UINT flags, CPoint point)
{
    if (m_pOwner)
        m_pOwner->OnGridRButtonClicked(row, col, point.x, point.y);
    return CGXGridWnd::OnRButtonClickedRowCol(row, col, flags, point);
}

BOOL CGridControl::Paste()
{
    // TRUE is returned even when pasting is not allowed, so the caller can't tell a refused paste
    // from a completed one.
    if (m_bAllowPaste)
        CGXGridWnd::Paste();
    return TRUE;
}

void CGridControl::OnLButtonUp(UINT flags, CPoint point)
{
    // The base class goes first, so the owner is told once the grid has finished with the release;
    // with the right button the owner is told first.
    CGXGridWnd::OnLButtonUp(flags, point);
    if (m_pOwner)
        m_pOwner->OnGridLButtonUp(0, flags);
}

void CGridControl::OnLButtonDblClk(UINT flags, CPoint point)
{
    // An owner that refuses keeps the double click from the base class altogether; without an
    // owner it passes.
    if (!m_pOwner || m_pOwner->CanGridDblClk())
        CGXGridWnd::OnLButtonDblClk(flags, point);
}

BOOL CGridControl::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    // One line a message, however many notches it carries; then the window's default processing.
    if (delta > 0)
        PostMessage(WM_VSCROLL, SB_LINEUP);
    else if (delta < 0)
        PostMessage(WM_VSCROLL, SB_LINEDOWN);
    // Calls CWnd and not CGXGridWnd, so the grid class's own wheel handling does not run on top of
    // the posted line scroll. The scroll itself happens after this handler has returned.
    return CWnd::OnMouseWheel(flags, delta, point);
}
