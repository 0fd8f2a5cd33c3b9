/*
 * Holds a report table as a flat array of cells, each knowing its row, column and span, and turns
 * cells into text or HTML. The add methods append to the array, and nothing here sorts it. Lookups
 * go through a binary search by row, so cells must be added in ascending row and column order
 * unless m_unordered is set. Formatting a cell also tests its tolerance, which decides the red
 * highlight in the HTML.
 */
#include "reports/GReportTable.h"

#include "olmarek/MathHelpers.h"
#include "platform/core/Arrays.h"
#include "reports/outputs/html/HtmlText.h"

IMPLEMENT_DYNAMIC(GReportTableCell, CObject)
IMPLEMENT_DYNAMIC(GReportObject, CObject)
IMPLEMENT_DYNAMIC(GReportTable, GReportObject)

bool GReportTableCell::GetBackgroundColor(COLORREF& color) const
{
    // The colour is written even if none was set, so callers must go by the return value.
    color = m_backgroundColor;
    return m_hasBackgroundColor;
}

bool GReportTableCell::GetTextColor(COLORREF& color) const
{
    color = m_textColor;
    return m_hasTextColor;
}

// A forced highlight wins over everything else. Otherwise only numbers are tested, against the
// limits switched on, and a value on a limit passes: with -0.1 to 0.1, 0.1 is within and 0.11 is
// out.
bool GReportTableCell::IsOutOfTolerance() const
{
    if (m_forceHighlight)
        return true;
    if (m_valueKind != Number || !m_tolerance.IsSet())
        return false;
    return (m_tolerance.m_bHighOn && m_doubleValue > m_tolerance.m_dHigh) ||
           (m_tolerance.m_bLowOn && m_doubleValue < m_tolerance.m_dLow);
}

CString GReportTableCell::FormatText(int& span, bool& outOfTolerance) const
{
    span = m_columnSpan;
    outOfTolerance = IsOutOfTolerance();
    CString text;
    switch (m_valueKind) {
    case Text:
        text = m_text;
        break;
    case Number:
        // A cell without a table uses six decimals. An integer or empty cell ignores the setting.
        text.Format("%.*f", m_owner ? m_owner->decimals : 6, AdjustDoubleForRounding(m_doubleValue));
        break;
    case Integer:
        text.Format("%d", m_intValue);
        break;
    default:
        break;
    }
    return text;
}

void GReportTableCell::AppendHtml(CStringArray& lines) const
{
    int span;
    bool highlighted;
    CString text = FormatText(span, highlighted);
    CString open;
    // The colspan attribute is written just for spans above 1, so a span of 0 or less comes out as
    // a plain cell.
    if (highlighted && span > 1)
        open.Format("<td colspan=\"%d\" bgcolor=FF0000>", span);
    else if (highlighted)
        open = "<td bgcolor=FF0000>";
    else if (span > 1)
        open.Format("<td colspan=\"%d\">", span);
    else
        open = "<td>";
    lines.Add(open);
    // Values other than 0, 1 and 2 give no paragraph. The closing text below depends on the same
    // pointer, so that tags stay paired.
    const char* paragraph = m_alignment == 0 ? "left" : m_alignment == 2 ? "right" : m_alignment == 1 ? "center" : nullptr;
    if (paragraph) {
        CString tag;
        tag.Format("<p align=\"%s\">", paragraph);
        lines.Add(tag);
    }
    CString cell;
    // The text is escaped at this last step, so that characters such as "<" in a name do not
    // become markup.
    cell.Format(paragraph ? "%s</p></td>\n" : "%s</td>\n", html::Escape(text).GetString());
    lines.Add(cell);
    lines.Add("\n");
}

// Copies everything except m_owner. A copied number is therefore printed with the decimals of the
// table its new cell belongs to. A field added to the cell must be added here too, or AppendTable
// loses it.
void GReportTableCell::CopyFrom(const GReportTableCell& other)
{
    m_row = other.m_row;
    m_column = other.m_column;
    m_columnSpan = other.m_columnSpan;
    m_alignment = other.m_alignment;
    m_valueKind = other.m_valueKind;
    m_text = other.m_text;
    m_intValue = other.m_intValue;
    m_doubleValue = other.m_doubleValue;
    m_tolerance = other.m_tolerance;
    m_forceHighlight = other.m_forceHighlight;
    m_borders = other.m_borders;
    m_hasBackgroundColor = other.m_hasBackgroundColor;
    m_backgroundColor = other.m_backgroundColor;
    m_hasTextColor = other.m_hasTextColor;
    m_textColor = other.m_textColor;
}

// The cell goes to the end of the array whatever its position, so keeping the order is up to the
// caller.
GReportTableCell* GReportTable::NewCell(UINT row, UINT column, int span)
{
    auto* cell = new GReportTableCell(this);
    cell->SetPosition(row, column);
    cell->SetColumnSpan(span);
    m_cells.Add(cell);
    return cell;
}

// Returns the cell's index in the array, which holds until DeleteColumn removes a cell before it.
int GReportTable::AddTextCell(UINT row, UINT column, const CString& text, int span)
{
    NewCell(row, column, span)->SetText(text);
    return int(m_cells.GetUpperBound());
}

GReportTableCell* GReportTable::AddColoredTextCell(UINT row, UINT column, const CString& text, COLORREF background,
                                                   int span)
{
    GReportTableCell* cell = NewCell(row, column, span);
    cell->SetText(text);
    cell->SetBackgroundColor(background);
    return cell;
}

int GReportTable::AddDoubleCell(UINT row, UINT column, double value, int span, bool forceHighlight)
{
    GReportTableCell* cell = NewCell(row, column, span);
    cell->SetDouble(value);
    cell->SetForceHighlight(forceHighlight);
    return int(m_cells.GetUpperBound());
}

int GReportTable::AddIntCell(UINT row, UINT column, int value, int span)
{
    NewCell(row, column, span)->SetInt(value);
    return int(m_cells.GetUpperBound());
}

// On a miss the cell is null and the index, if asked for, is -1.
bool GReportTable::FindCellIndex(UINT row, UINT column, GReportTableCell*& cell, int* index) const
{
    cell = nullptr;
    if (index)
        *index = -1;
    int count = int(m_cells.GetSize());
    int found = -1;
    // Without an order every cell may have to be looked at; of duplicates, the first one added
    // wins.
    if (m_unordered) {
        for (int i = 0; i < count && found < 0; ++i) {
            const GReportTableCell* c = m_cells.GetAt(unsigned(i));
            if (c->GetRow() == row && c->GetColumn() == column)
                found = i;
        }
    } else {
        // Finds some cell of the row, not necessarily its first. With rows 0, 0, 0, 1, 1, 1 and
        // row 1 wanted, middle is 2, then 4, where the search stops. For column 0 the walk below
        // then steps back to index 3. If the row is absent, low passes high and the walk is
        // skipped.
        int low = 0;
        int high = count - 1;
        int middle = -1;
        while (low <= high) {
            middle = (low + high) / 2;
            UINT middleRow = m_cells.GetAt(unsigned(middle))->GetRow();
            if (middleRow == row)
                break;
            if (row < middleRow)
                high = middle - 1;
            else
                low = middle + 1;
        }
        // From the cell met, one cell at a time toward the column, until the row ends.
        if (low <= high) {
            // One direction is enough because columns ascend within a row.
            int step = column < m_cells.GetAt(unsigned(middle))->GetColumn() ? -1 : 1;
            for (int i = middle; i >= 0 && i < count && m_cells.GetAt(unsigned(i))->GetRow() == row; i += step) {
                if (m_cells.GetAt(unsigned(i))->GetColumn() == column) {
                    found = i;
                    break;
                }
            }
        }
    }
    if (found < 0)
        return false;
    cell = m_cells.GetAt(unsigned(found));
    if (index)
        *index = found;
    return true;
}

bool GReportTable::GetCell(UINT row, UINT column, GReportTableCell*& cell) const
{
    // The local pointer keeps the caller's one unchanged on a miss, whereas FindCellIndex sets it
    // to null.
    GReportTableCell* found;
    if (!FindCell(row, column, found))
        return false;
    cell = found;
    return true;
}

bool GReportTable::GetOrAddCell(UINT row, UINT column, GReportTableCell*& cell)
{
    // A missing cell is appended, so in an ordered table its position must come after the cells
    // already there.
    if (!FindCell(row, column, cell))
        cell = NewCell(row, column, 1);
    return true;
}

bool GReportTable::SetCellAlignment(UINT row, UINT column, int alignment)
{
    GReportTableCell* cell;
    if (!FindCell(row, column, cell))
        return false;
    cell->SetAlignment(alignment);
    return true;
}

bool GReportTable::SetCellBorders(UINT row, UINT column, int borders)
{
    GReportTableCell* cell;
    // Borders can be put on an empty position: the cell is created if needed, while
    // SetCellAlignment fails there.
    GetOrAddCell(row, column, cell);
    cell->SetBorders(borders);
    return true;
}

void GReportTable::SetRowAlignment(UINT row, int alignment)
{
    GReportTableCell* cell;
    int index;
    // The row is entered at column 0 and followed while the row number stays the same. A row
    // without a cell in column 0 is left unchanged.
    if (!FindCellIndex(row, 0, cell, &index))
        return;
    for (unsigned long i = unsigned(index); i < m_cells.GetSize() && m_cells.GetAt(i)->GetRow() == row; ++i)
        m_cells.GetAt(i)->SetAlignment(alignment);
}

void GReportTable::SetColumnAlignment(UINT column, int alignment)
{
    GReportTableCell* cell;
    // Runs from row 0 down to the first row without a cell starting in this column: with cells in
    // rows 0, 1 and 3, row 3 is not reached. SetColumnTolerance goes the same way.
    for (UINT row = 0; FindCell(row, column, cell); ++row)
        cell->SetAlignment(alignment);
}

void GReportTable::SetRowBorders(UINT row, int borders)
{
    GReportTableCell* cell;
    int index;
    const unsigned long count = m_cells.GetSize();
    if (FindCellIndex(row, 0, cell, &index)) {
        for (unsigned long i = unsigned(index); i < count && m_cells.GetAt(i)->GetRow() == row; ++i)
            m_cells.GetAt(i)->SetBorders(borders);
        return;
    }
    // Without a cell in column 0 there is no starting point, so the whole array is searched for
    // the row.
    for (unsigned long i = 0; i < count; ++i) {
        if (m_cells.GetAt(i)->GetRow() == row)
            m_cells.GetAt(i)->SetBorders(borders);
    }
}

void GReportTable::SetColumnTolerance(UINT column, const Tolerance& tolerance)
{
    GReportTableCell* cell;
    for (UINT row = 0; FindCell(row, column, cell); ++row)
        cell->SetTolerance(tolerance);
}

void GReportTable::SetColumnTolerance(UINT column, double value)
{
    // A symmetric band, so value should not be negative: 0.05 allows -0.05 to 0.05.
    SetColumnTolerance(column, -value, value);
}

void GReportTable::SetColumnTolerance(UINT column, double low, double high)
{
    Tolerance tolerance;
    tolerance.Set(low, high);
    SetColumnTolerance(column, tolerance);
}

int GReportTable::DeleteColumn(UINT column)
{
    for (unsigned long i = 0; i < m_cells.GetSize();) {
        GReportTableCell* cell = m_cells.GetAt(i);
        if (cell->GetColumn() == column) {
            // The next cell moves into index i, so i must not advance here. Cells further right
            // move one column left: after deleting column 2, column 3 becomes 2.
            m_cells.DeleteAt(i);
            continue;
        }
        if (cell->GetColumn() > column)
            cell->SetPosition(cell->GetRow(), cell->GetColumn() - 1);
        ++i;
    }
    return int(m_cells.GetSize());
}

int GReportTable::AppendTable(const GReportTable& other)
{
    UINT rows;
    UINT columns;
    // The height is taken before any cell is added. With three rows present, row 0 of the other
    // table lands in row 3, and columns stay as they are. The fixed count also lets a table be
    // appended to itself without running on.
    GetDimensions(rows, columns);
    const unsigned long count = other.m_cells.GetSize();
    for (unsigned long i = 0; i < count; ++i) {
        const GReportTableCell* source = other.m_cells.GetAt(i);
        auto* cell = new GReportTableCell(this);
        cell->CopyFrom(*source);
        cell->SetPosition(source->GetRow() + rows, source->GetColumn());
        m_cells.Add(cell);
    }
    return int(count);
}

int GReportTable::GetDimensions(UINT& rows, UINT& columns) const
{
    rows = 0;
    columns = 0;
    for (unsigned long i = 0; i < m_cells.GetSize(); ++i) {
        const GReportTableCell* cell = m_cells.GetAt(i);
        // A cell in row 2, column 1 with span 3 makes the table at least 3 rows by 4 columns.
        // Spans below 1 count as 1, and an empty table is 0 by 0.
        int span = cell->GetColumnSpan() < 1 ? 1 : cell->GetColumnSpan();
        if (cell->GetRow() + 1 > rows)
            rows = cell->GetRow() + 1;
        if (cell->GetColumn() + UINT(span) > columns)
            columns = cell->GetColumn() + UINT(span);
    }
    return int(m_cells.GetSize());
}

CString GReportTable::GetCellText(UINT row, UINT column, int& span, bool& outOfTolerance) const
{
    GReportTableCell* cell;
    // On a miss span and outOfTolerance are not written, so callers should set them beforehand.
    if (!FindCell(row, column, cell))
        return CString();
    return cell->FormatText(span, outOfTolerance);
}

void GReportTable::GetCellHtml(UINT row, UINT column, CStringArray& lines, int& span) const
{
    lines.RemoveAll();
    GReportTableCell* cell;
    // A miss shows as an empty line list, and span keeps the caller's value.
    if (!FindCell(row, column, cell))
        return;
    cell->AppendHtml(lines);
    span = cell->GetColumnSpan();
}
