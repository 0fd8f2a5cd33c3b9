// CGridCtrl: construction, the row, column and cell storage, the per-cell accessors, the modified
// state and the notifications to the owner.
#include "controls/grid/CGridCtrl.h"

#include "objects/GEGData.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/StringHelper.h"
#include "platform/core/Exceptions.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinStyles.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <new>

// Stores the grid as one array of cell pointers per row beside vectors of row heights and column
// widths, and keeps these in step with the row and column counts. Cells come from CreateCell, and
// shrinking or deleting passes them to DestroyCell, which also drops their selection entry and
// ends an open edit. Most lookups go through GetCell, which checks the counts, so a count rises
// before new cells are addressed and falls after old ones are destroyed. Text, data and image
// setters report to SetModified, which keeps a bit per cell and a flag for the grid. Events leave
// as synchronous WM_NOTIFY messages to the owner.
IMPLEMENT_DYNCREATE(CGridCtrl, CWnd)

namespace
{
// Formats in two passes: the first measures, the second writes. With "%d" and 42 the length is 2,
// the buffer 3 and the result is cut back to 2 characters.
CString FormatV(const char* format, va_list args)
{
    // The measuring pass uses up the argument list it is given, so it works on a copy and leaves
    // args for the writing pass.
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // vsnprintf answers a negative length for a format or encoding error; the caller then gets an
    // empty string.
    if (length < 0)
        return CString();
    // The extra character takes the terminating zero that vsnprintf writes; the resize below drops
    // it again.
    std::string text(std::size_t(length) + 1, '\0');
    std::vsnprintf(text.data(), text.size(), format, args);
    text.resize(std::size_t(length));
    return CString(text);
}

// The framework's report of a memory failure.
void ReportMemoryFailure() { AfxMessageBox(CMemoryException().GetErrorMessage(), MB_OK | MB_ICONEXCLAMATION); }
} // namespace

// Order matters here. SetRowCount reads heights from the default cells and CreateCell needs
// m_pRtcDefault, so both are ready before the first row. Virtual calls made in a constructor stay
// in this class, so a CreateCell override in a derived grid is not used for the cells made here.
CGridCtrl::CGridCtrl(int rows, int cols, int fixedRows, int fixedCols)
    : m_crGridBkColour(GetSysColor(COLOR_BTNSHADOW)), m_crWindowText(GetSysColor(COLOR_WINDOWTEXT)),
      m_crWindowColour(GetSysColor(COLOR_WINDOW)), m_cr3DFace(GetSysColor(COLOR_BTNFACE)),
      m_crShadow(GetSysColor(COLOR_BTNSHADOW)), m_pRtcDefault(RUNTIME_CLASS(CGridCell)),
      m_nRowsPerWheelNotch(GetMouseScrollLines())
{
    MapUpdate(platform::commands::EditCopy, &CGridCtrl::OnUpdateEditCopy);
    MapUpdate(platform::commands::EditCut, &CGridCtrl::OnUpdateEditCut);
    MapUpdate(platform::commands::EditPaste, &CGridCtrl::OnUpdateEditPaste);
    MapUpdate(platform::commands::EditSelectAll, &CGridCtrl::OnUpdateEditSelectAll);
    RegisterWindowClass();
    SetupDefaultCells();
    SetRowCount(rows);
    SetColumnCount(cols);
    // The fixed counts come after the sizes and convert cells that already exist. A fixed count
    // larger than the size just set makes the grid grow.
    SetFixedRowCount(fixedRows);
    SetFixedColumnCount(fixedCols);
    m_SelectedCellMap.clear();
    m_PrevSelectedCellMap.clear();
    // The arguments are header 2, footer 2, left 4, right 4, top 1, bottom 1 and gap 1, the same
    // values the members start with.
    SetPrintMarginInfo(2, 2, 4, 4, 1, 1, 1);
}

CGridCtrl::~CGridCtrl()
{
    // From here until the cells are destroyed, the item data in column 0 may hold addresses of
    // destroyed records, so no step in between may follow them.
    ClearPointData();
    // Editors go before the cells, so DestroyCell finds no open editor in m_edits when
    // DeleteAllItems runs.
    for (auto& edit : m_edits)
        edit->Abandon();
    m_edits.clear();
    DeleteAllItems();
    if (m_hWnd)
        DestroyWindow();
}

bool CGridCtrl::RegisterWindowClass()
{
    // Windows are created by class name; the name needs no registration of its own here.
    return true;
}

int CGridCtrl::GetMouseScrollLines() { return 3; }

BOOL CGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style)
{
    if (!CWnd::Create(kWindowClass, "", style, rect, parent, id))
        return FALSE;
    try {
        // The counts may have been set before the window existed; every height and width goes back
        // to the default cell's size here, so sizes chosen before Create are lost.
        m_arRowHeights.assign(std::size_t(m_nRows), UINT(m_cellDefault.GetHeight()));
        m_arColWidths.assign(std::size_t(m_nCols), UINT(m_cellDefault.GetWidth()));
    } catch (const std::bad_alloc&) {
        ReportMemoryFailure();
        return FALSE;
    }
    ResetScrollBars();
    return TRUE;
}

void CGridCtrl::PreSubclassWindow()
{
    CWnd::PreSubclassWindow();
    // The flag is static and so shared by all grids. A nested call, made while the style change or
    // the scroll bar reset is running, returns after the base class call instead of starting the
    // work again.
    static bool initialising = false;
    if (initialising)
        return;
    initialising = true;
    if (m_hWnd)
        ModifyStyleEx(0, WS_EX_CLIENTEDGE);
    ResetScrollBars();
    initialising = false;
}

// Ties the four default cells to the grid and gives them their colours: the window colour for
// ordinary cells, the button face for the three fixed kinds.
void CGridCtrl::SetupDefaultCells()
{
    for (CGridDefaultCell* cell : {&m_cellDefault, &m_cellFixedColDef, &m_cellFixedRowDef, &m_cellFixedRowColDef}) {
        cell->SetGrid(this);
        cell->SetTextClr(m_crWindowText);
        cell->SetBackClr(cell == &m_cellDefault ? m_crWindowColour : m_cr3DFace);
    }
    // A coordinate of 0 marks the direction in which the cell is fixed and -1 the one in which it
    // is not. The ordinary default cell gets no coordinates.
    m_cellFixedRowDef.SetCoords(0, -1);
    m_cellFixedColDef.SetCoords(-1, 0);
    m_cellFixedRowColDef.SetCoords(0, 0);
}

// The corner is tested first because it is fixed both ways. The default cells are mutable members,
// so a caller can change the look of the grid through the returned pointer even when the grid is
// const.
CGridDefaultCell* CGridCtrl::GetDefaultCell(BOOL fixedRow, BOOL fixedCol) const
{
    if (fixedRow && fixedCol)
        return &m_cellFixedRowColDef;
    if (fixedRow)
        return &m_cellFixedRowDef;
    if (fixedCol)
        return &m_cellFixedColDef;
    return &m_cellDefault;
}

// Records are held by pointer, so an address stored as item data stays good when the vector grows.
void CGridCtrl::AddPointData(std::unique_ptr<GEGData> record) { m_pointData.push_back(std::move(record)); }

// Destroys every record but leaves the item data of the cells as it is; rows that remain need new
// data before anyone follows it.
void CGridCtrl::ClearPointData() { m_pointData.clear(); }

// ---- size and storage -------------------------------------------------------------------------

BOOL CGridCtrl::SetRowCount(int rows)
{
    if (rows == m_nRows)
        return TRUE;
    if (rows < 0)
        return FALSE;
    BOOL result = TRUE;
    // A row of -1 is enough to make the remembered top-left cell fail CCellID::IsValid, so a
    // position from before the size change no longer counts as a cell.
    m_idTopLeftCell.row = -1;
    if (rows < m_nFixedRows)
        m_nFixedRows = rows;
    // The focus leaves while its old row still exists; after the resize its index would lie
    // outside the grid.
    if (m_idCurrentCell.row >= rows)
        SetFocusCell(-1, -1);
    const int added = rows - m_nRows;
    if (added < 0) {
        // DestroyCell finds the cell through GetCell, which checks m_nRows, so the count is
        // lowered after this loop. Going from 5 rows to 3 destroys rows 3 and 4.
        for (int r = rows; r < m_nRows; ++r) {
            if (m_RowData[std::size_t(r)])
                for (int c = 0; c < m_nCols; ++c)
                    DestroyCell(r, c);
        }
        m_RowData.resize(std::size_t(rows));
        m_arRowHeights.resize(std::size_t(rows));
        m_nRows = rows;
    } else {
        try {
            const int start = m_nRows;
            m_arRowHeights.resize(std::size_t(rows), UINT(m_cellDefault.GetHeight()));
            m_RowData.resize(std::size_t(rows));
            for (int r = start; r < rows; ++r) {
                m_RowData[std::size_t(r)] = std::make_unique<GridRow>(std::size_t(m_nCols), nullptr);
                // The count follows row by row, so after an allocation failure it covers just the
                // rows that have an array. Growing from 3 to 6 and failing on the array of row 5
                // leaves 5 rows.
                m_nRows = r + 1;
                for (int c = 0; c < m_nCols; ++c)
                    (*m_RowData[std::size_t(r)])[std::size_t(c)] = CreateCell(r, c);
            }
        } catch (const std::bad_alloc&) {
            ReportMemoryFailure();
            result = FALSE;
        }
        // Cuts both vectors back to the rows really made. After a full success the sizes already
        // match and nothing changes.
        m_arRowHeights.resize(std::size_t(m_nRows));
        m_RowData.resize(std::size_t(m_nRows));
    }
    SetModified();
    ResetScrollBars();
    Refresh();
    return result;
}

// Works like SetRowCount, but each row's array has to be resized along with the single vector of
// widths.
BOOL CGridCtrl::SetColumnCount(int cols)
{
    if (cols == m_nCols)
        return TRUE;
    if (cols < 0)
        return FALSE;
    BOOL result = TRUE;
    m_idTopLeftCell.row = -1;
    if (cols < m_nFixedCols)
        m_nFixedCols = cols;
    if (m_idCurrentCell.col >= cols)
        SetFocusCell(-1, -1);
    if (cols < m_nCols) {
        for (int r = 0; r < m_nRows; ++r) {
            if (!m_RowData[std::size_t(r)])
                continue;
            // The slots are emptied through DestroyCell before the array shrinks; resizing alone
            // would lose the pointers without deleting the cells.
            for (int c = cols; c < m_nCols; ++c)
                DestroyCell(r, c);
            m_RowData[std::size_t(r)]->resize(std::size_t(cols));
        }
        m_arColWidths.resize(std::size_t(cols));
        m_nCols = cols;
    } else {
        try {
            const int start = m_nCols;
            // New columns take their width from the fixed-column default cell, while Create uses
            // the ordinary default cell.
            m_arColWidths.resize(std::size_t(cols), UINT(m_cellFixedColDef.GetWidth()));
            for (int r = 0; r < m_nRows; ++r)
                if (m_RowData[std::size_t(r)])
                    m_RowData[std::size_t(r)]->resize(std::size_t(cols), nullptr);
            // The count rises once every row array has its new empty slots, so a column number
            // below m_nCols has a slot in each row.
            m_nCols = cols;
            for (int r = 0; r < m_nRows; ++r)
                for (int c = start; c < cols; ++c)
                    if (m_RowData[std::size_t(r)])
                        (*m_RowData[std::size_t(r)])[std::size_t(c)] = CreateCell(r, c);
        } catch (const std::bad_alloc&) {
            ReportMemoryFailure();
            result = FALSE;
        }
    }
    SetModified();
    ResetScrollBars();
    Refresh();
    return result;
}

// Changes how many top rows are fixed by rewriting the state of the rows between the old and the
// new count. Other rows keep their state.
BOOL CGridCtrl::SetFixedRowCount(int fixedRows)
{
    if (fixedRows == m_nFixedRows)
        return TRUE;
    if (fixedRows < 0)
        return FALSE;
    ClearSelection();
    m_idTopLeftCell.row = -1;
    // Rows added here are created under the old fixed count and so start unfixed; the loop below
    // marks them.
    if (fixedRows > m_nRows && !SetRowCount(fixedRows))
        return FALSE;
    // A focus inside the new fixed rows is dropped. The test is also true when there is no focus,
    // where it asks for no cell again.
    if (m_idCurrentCell.row < fixedRows)
        SetFocusCell(-1, -1);
    // Both directions share this loop: going from 1 to 3 fixes rows 1 and 2, going from 3 to 1
    // frees the same two.
    for (int r = std::min(fixedRows, m_nFixedRows); r < std::max(fixedRows, m_nFixedRows) && r < m_nRows; ++r) {
        for (int c = 0; c < m_nCols; ++c) {
            CGridCellBase* cell = GetCell(r, c);
            if (!cell)
                continue;
            if (r < fixedRows) {
                SetItemState(r, c, cell->GetState() | GVIS_FIXED | GVIS_FIXEDROW);
                // Replaces any colours the cell had of its own, so a cell changing between fixed
                // and ordinary does not carry its former look along.
                cell->SetBackClr(CLR_DEFAULT);
                cell->SetTextClr(CLR_DEFAULT);
            } else if (c < m_nFixedCols) {
                // A freed row still crosses the fixed columns. With one fixed column, cell (1, 0)
                // loses GVIS_FIXEDROW but keeps GVIS_FIXED, while cell (1, 3) loses both and gets
                // its colours reset.
                SetItemState(r, c, cell->GetState() & ~GVIS_FIXEDROW);
            } else {
                SetItemState(r, c, cell->GetState() & ~(GVIS_FIXED | GVIS_FIXEDROW));
                cell->SetBackClr(CLR_DEFAULT);
                cell->SetTextClr(CLR_DEFAULT);
            }
        }
    }
    // Stored last, because the loop bounds need the old count.
    m_nFixedRows = fixedRows;
    Refresh();
    return TRUE;
}

// The column counterpart of SetFixedRowCount: it touches the columns between the old and new count
// in every row, and cells inside the fixed rows keep GVIS_FIXED when their column is freed.
BOOL CGridCtrl::SetFixedColumnCount(int fixedCols)
{
    if (fixedCols == m_nFixedCols)
        return TRUE;
    if (fixedCols < 0)
        return FALSE;
    ClearSelection();
    m_idTopLeftCell.row = -1;
    if (fixedCols > m_nCols && !SetColumnCount(fixedCols))
        return FALSE;
    if (m_idCurrentCell.col < fixedCols)
        SetFocusCell(-1, -1);
    for (int r = 0; r < m_nRows; ++r) {
        for (int c = std::min(fixedCols, m_nFixedCols); c < std::max(fixedCols, m_nFixedCols) && c < m_nCols; ++c) {
            CGridCellBase* cell = GetCell(r, c);
            if (!cell)
                continue;
            if (c < fixedCols) {
                SetItemState(r, c, cell->GetState() | GVIS_FIXED | GVIS_FIXEDCOL);
                cell->SetBackClr(CLR_DEFAULT);
                cell->SetTextClr(CLR_DEFAULT);
            } else if (r < m_nFixedRows) {
                SetItemState(r, c, cell->GetState() & ~GVIS_FIXEDCOL);
            } else {
                SetItemState(r, c, cell->GetState() & ~(GVIS_FIXED | GVIS_FIXEDCOL));
                cell->SetBackClr(CLR_DEFAULT);
                cell->SetTextClr(CLR_DEFAULT);
            }
        }
    }
    m_nFixedCols = fixedCols;
    Refresh();
    return TRUE;
}

// Adds a row in the point-table layout, with cell classes chosen by column and a fresh GEGData
// record. A negative row appends; otherwise the index must be at or below the fixed rows and name
// an existing row. The heading is measured for the height and is not written into a cell.
int CGridCtrl::InsertRow(const CString& heading, int row)
{
    if (row >= 0 && (row < m_nFixedRows || row >= m_nRows))
        return -1;
    m_idTopLeftCell.row = -1;
    ClearSelection();
    // Column 0 has to exist, since it carries the record's address and is used to measure the
    // heading.
    if (m_nCols < 1)
        SetColumnCount(1);
    if (row < 0)
        row = m_nRows;
    // The height and the row array go in together or not at all.
    bool heightInserted = false;
    try {
        auto rowData = std::make_unique<GridRow>(std::size_t(m_nCols), nullptr);
        m_arRowHeights.insert(m_arRowHeights.begin() + row, 0);
        heightInserted = true;
        m_RowData.insert(m_RowData.begin() + row, std::move(rowData));
    } catch (const std::bad_alloc&) {
        if (heightInserted)
            m_arRowHeights.erase(m_arRowHeights.begin() + row);
        ReportMemoryFailure();
        return 0;
    }
    // The count must rise before the loops below, because GetCell and the setters refuse the last
    // row while it is outside the count.
    ++m_nRows;
    // Rows below the new one learn their new numbers.
    for (int r = row + 1; r < m_nRows; ++r)
        for (int c = 0; c < m_nCols; ++c)
            if (CGridCellBase* cell = GetCell(r, c))
                cell->SetCoords(r, c);
    for (int c = 0; c < m_nCols; ++c) {
        (*m_RowData[std::size_t(row)])[std::size_t(c)] = CreateCell(row, c);
        // Columns 0 and 4 hold plain text, column 5 a read-only number and all others numbers with
        // the grid's decimal places. SetCellType replaces the cell just made by CreateCell.
        if (c == 0 || c == 4) {
            SetCellType(row, c, RUNTIME_CLASS(CGridCell));
            SetItemText(row, c, "");
        } else if (c == 5) {
            SetCellType(row, c, RUNTIME_CLASS(GridCellDWORD_PTR)); // its value starts as -1
            SetCellEditable(row, c, FALSE);
        } else {
            SetCellType(row, c, RUNTIME_CLASS(GridCellVC));
            if (auto* number = dynamic_cast<GridCellVC*>(GetCell(row, c)))
                number->SetDecimalPlaces(m_nDecimalPlaces);
        }
        // Runs once per row, on the last column, when the cell in column 0 is sure to have had its
        // turn. In a grid of one column that is column 0 itself.
        if (c == m_nCols - 1) {
            auto record = std::make_unique<GEGData>();
            GEGData* raw = record.get();
            m_pointData.push_back(std::move(record));
            // The cell stores a bare address and m_pointData owns the record. DeleteRow does not
            // remove the record, which lives until ClearPointData or the end of the grid.
            SetItemData(row, 0, LPARAM(raw));
        }
        // Takes the modified bit off this one cell. The grid's own flag, raised by the setters
        // above, stays up, as a call for a single cell cannot lower it.
        SetModified(FALSE, row, c);
    }
    if (!heading.IsEmpty())
        m_arRowHeights[std::size_t(row)] = UINT(GetTextExtent(row, 0, heading).cy);
    else
        m_arRowHeights[std::size_t(row)] = UINT(m_cellFixedRowDef.GetHeight());
    // The focus stays on the same cell when rows above it are added: with the focus in row 5, an
    // insert at row 3 moves it to row 6.
    if (m_idCurrentCell.row != -1 && m_idCurrentCell.row > row)
        ++m_idCurrentCell.row;
    ResetScrollBars();
    return row;
}

// Inserts a column of default cells, writes the heading into row 0 and sizes the column to it.
// Unlike InsertRow, it accepts an index equal to the count, which appends just as a negative one
// does.
int CGridCtrl::InsertColumn(const CString& heading, UINT format, int col)
{
    if (col >= 0 && (col < m_nFixedCols || col > m_nCols))
        return -1;
    ClearSelection();
    // The heading needs a row 0 to be written into.
    if (m_nRows < 1)
        SetRowCount(1);
    if (col < 0)
        col = m_nCols;
    // An absent row array refuses the column before anything changes.
    for (int r = 0; r < m_nRows; ++r)
        if (!m_RowData[std::size_t(r)])
            return -1;
    // The width and a slot in every row go in together or not at all.
    bool widthInserted = false;
    int rowsDone = 0;
    try {
        m_arColWidths.insert(m_arColWidths.begin() + col, 0);
        widthInserted = true;
        for (; rowsDone < m_nRows; ++rowsDone) {
            GridRow& rowData = *m_RowData[std::size_t(rowsDone)];
            rowData.insert(rowData.begin() + col, nullptr);
        }
    } catch (const std::bad_alloc&) {
        // Undoes the rows that already got their slot. If the insert fails in row 4, rows 0 to 3
        // are cut back and row 4 was not changed.
        for (int r = 0; r < rowsDone; ++r)
            m_RowData[std::size_t(r)]->erase(m_RowData[std::size_t(r)]->begin() + col);
        if (widthInserted)
            m_arColWidths.erase(m_arColWidths.begin() + col);
        ReportMemoryFailure();
        return 0;
    }
    ++m_nCols;
    for (int r = 0; r < m_nRows; ++r) {
        (*m_RowData[std::size_t(r)])[std::size_t(col)] = CreateCell(r, col);
        // Cells to the right moved by one slot and must learn their new column numbers.
        for (int c = col + 1; c < m_nCols; ++c)
            if (CGridCellBase* cell = GetCell(r, c))
                cell->SetCoords(r, c);
    }
    SetItemText(0, col, heading);
    for (int r = 0; r < m_nRows; ++r)
        SetItemFormat(r, col, format);
    // Measured with the cell in row 0, so it has to follow the creation of the cells.
    m_arColWidths[std::size_t(col)] = UINT(GetTextExtent(0, col, heading).cx);
    if (m_idCurrentCell.col != -1 && m_idCurrentCell.col > col)
        ++m_idCurrentCell.col;
    ResetScrollBars();
    SetModified();
    return col;
}

// Removes one row, fixed or not. The cells are destroyed while the row is still in place, because
// DestroyCell looks them up by number.
BOOL CGridCtrl::DeleteRow(int row)
{
    if (row < 0 || row >= m_nRows)
        return FALSE;
    ClearSelection();
    for (int c = 0; c < m_nCols; ++c)
        DestroyCell(row, c);
    m_RowData.erase(m_RowData.begin() + row);
    m_arRowHeights.erase(m_arRowHeights.begin() + row);
    --m_nRows;
    if (row < m_nFixedRows)
        --m_nFixedRows;
    // The rows below have moved up by one, so their cells get new coordinates.
    for (int r = row; r < m_nRows; ++r)
        for (int c = 0; c < m_nCols; ++c)
            if (CGridCellBase* cell = GetCell(r, c))
                cell->SetCoords(r, c);
    // A focus in the deleted row becomes no cell; one further down follows its cell, from row 5 to
    // row 4 when row 2 goes.
    if (row == m_idCurrentCell.row)
        m_idCurrentCell = CCellID(-1, -1);
    else if (row < m_idCurrentCell.row)
        --m_idCurrentCell.row;
    m_idTopLeftCell.row = -1;
    ResetScrollBars();
    SetModified();
    return TRUE;
}

BOOL CGridCtrl::DeleteColumn(int col)
{
    if (col < 0 || col >= m_nCols)
        return FALSE;
    ClearSelection();
    for (int r = 0; r < m_nRows; ++r) {
        if (!m_RowData[std::size_t(r)])
            return FALSE;
        DestroyCell(r, col);
        GridRow& rowData = *m_RowData[std::size_t(r)];
        rowData.erase(rowData.begin() + col);
        // Bounded by the array's new size, because m_nCols still holds the old count until all
        // rows are done.
        for (int c = col; c < int(rowData.size()); ++c)
            if (rowData[std::size_t(c)])
                rowData[std::size_t(c)]->SetCoords(r, c);
    }
    m_arColWidths.erase(m_arColWidths.begin() + col);
    --m_nCols;
    if (col < m_nFixedCols)
        --m_nFixedCols;
    if (col == m_idCurrentCell.col)
        m_idCurrentCell = CCellID(-1, -1);
    else if (col < m_idCurrentCell.col)
        --m_idCurrentCell.col;
    m_idTopLeftCell.row = -1;
    ResetScrollBars();
    SetModified();
    return TRUE;
}

// Goes from the bottom up, so the numbers still to be deleted stay valid and DeleteRow has no rows
// below to renumber.
BOOL CGridCtrl::DeleteNonFixedRows()
{
    ClearSelection();
    for (int r = m_nRows - 1; r >= m_nFixedRows; --r)
        DeleteRow(r);
    return TRUE;
}

// Empties the grid down to zero rows and columns, fixed ones included. The point records are left
// alone; ClearPointData removes those.
BOOL CGridCtrl::DeleteAllItems()
{
    ClearSelection();
    m_arColWidths.clear();
    m_arRowHeights.clear();
    for (int r = 0; r < m_nRows; ++r)
        if (m_RowData[std::size_t(r)])
            for (int c = 0; c < m_nCols; ++c)
                DestroyCell(r, c);
    m_RowData.clear();
    m_idCurrentCell = CCellID(-1, -1);
    // The counts drop to zero after the cells are gone, since DestroyCell could not find them
    // otherwise.
    m_nRows = m_nFixedRows = m_nCols = m_nFixedCols = 0;
    m_idTopLeftCell.row = -1;
    ResetScrollBars();
    SetModified();
    return TRUE;
}

// ---- cells --------------------------------------------------------------------------------------

CGridCellBase* CGridCtrl::GetCell(int row, int col) const
{
    // Besides the counts, the real array sizes are checked. A slot whose cell has not been created
    // yet also answers null, so callers have to test the result.
    if (!IsValid(row, col) || std::size_t(row) >= m_RowData.size() || !m_RowData[std::size_t(row)])
        return nullptr;
    const GridRow& rowData = *m_RowData[std::size_t(row)];
    return std::size_t(col) < rowData.size() ? rowData[std::size_t(col)] : nullptr;
}

// Puts a cell into its slot and hands it to the grid, which deletes it later. The cell held before
// is not deleted here; SetCellType takes care of that itself. Null empties the slot.
BOOL CGridCtrl::SetCell(int row, int col, CGridCellBase* cell)
{
    if (!IsValid(row, col) || std::size_t(row) >= m_RowData.size() || !m_RowData[std::size_t(row)])
        return FALSE;
    if (cell)
        cell->SetCoords(row, col);
    (*m_RowData[std::size_t(row)])[std::size_t(col)] = cell;
    return TRUE;
}

// Makes a cell of the current default class without storing it; the caller puts it into the slot.
// Answers null when the class is not a cell class or no object results.
CGridCellBase* CGridCtrl::CreateCell(int row, int col)
{
    if (!m_pRtcDefault || !m_pRtcDefault->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
        return nullptr;
    auto* cell = dynamic_cast<CGridCellBase*>(m_pRtcDefault->CreateObject());
    if (!cell)
        return nullptr;
    cell->SetGrid(this);
    cell->SetCoords(row, col);
    // The bits are set on the cell directly, because SetItemState would reach whatever is in the
    // slot at this moment and not the new cell. A corner cell gets both GVIS_FIXEDCOL and
    // GVIS_FIXEDROW.
    if (col < m_nFixedCols)
        cell->SetState(cell->GetState() | GVIS_FIXED | GVIS_FIXEDCOL);
    if (row < m_nFixedRows)
        cell->SetState(cell->GetState() | GVIS_FIXED | GVIS_FIXEDROW);
    cell->SetFormat(cell->GetDefaultCell()->GetFormat());
    return cell;
}

void CGridCtrl::DestroyCell(int row, int col)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return;
    // A state of 0 takes the cell out of the selected-cells map while it can still be found.
    // Without this the map would keep naming a deleted cell.
    SetItemState(row, col, 0);
    // An edit in progress in this cell is ended before the cell it belongs to is deleted.
    for (auto& edit : m_edits)
        if (edit && edit->GetRow() == row && edit->GetCol() == col && cell->IsEditing())
            cell->OnEndEdit();
    delete cell;
    (*m_RowData[std::size_t(row)])[std::size_t(col)] = nullptr;
}

// Swaps the cell for one of another class and carries the old contents over by assignment. The
// swap does not go through DestroyCell, so the map entry of a selected cell stays.
BOOL CGridCtrl::SetCellType(int row, int col, const CRuntimeClass* cellClass)
{
    if (!cellClass || !cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)) || !IsValid(row, col))
        return FALSE;
    auto* cell = dynamic_cast<CGridCellBase*>(cellClass->CreateObject());
    if (!cell)
        return FALSE;
    CGridCellBase* old = GetCell(row, col);
    if (old)
        *cell = *old;
    // The grid is set again after the assignment, so the new cell belongs to this grid whatever
    // was copied.
    cell->SetGrid(this);
    SetCell(row, col, cell);
    // Deleted last, when the slot already points to the new cell.
    delete old;
    return TRUE;
}

// Affects cells created from now on; existing ones keep their class.
BOOL CGridCtrl::SetDefaultCellType(const CRuntimeClass* cellClass)
{
    if (!cellClass || !cellClass->IsDerivedFrom(RUNTIME_CLASS(CGridCellBase)))
        return FALSE;
    m_pRtcDefault = cellClass;
    return TRUE;
}

// ---- accessors ----------------------------------------------------------------------------------

bool CGridCtrl::IsNameUsedElsewhere(const CString& text, int row, int col) const
{
    // Row 0 and the last row are left out: with five rows it compares rows 1, 2 and 3, and with
    // two or fewer it compares nothing.
    for (int r = 1; r <= m_nRows - 2; ++r)
        if (r != row && StringHelper::NameCompare(GetItemText(r, col), text))
            return true;
    return false;
}

// Writes the text and marks the cell modified. In column 0 the stored name may differ from the one
// passed in while the result is still TRUE, so a caller who needs the final name has to read it
// back.
BOOL CGridCtrl::SetItemText(int row, int col, const CString& text, BOOL unique)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    CString name = text;
    // Adds stars until no compared row has the name: if "P1" and "P1*" are taken, the cell gets
    // "P1**". Empty names may repeat.
    if (unique && col == 0 && !name.IsEmpty())
        while (IsNameUsedElsewhere(name, row, col))
            name += "*";
    cell->SetText(name);
    SetModified(TRUE, row, col);
    return TRUE;
}

CString CGridCtrl::GetItemText(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetText() : CString();
}

// Passes on to SetItemText with its default, so a formatted name in column 0 may gain stars too.
BOOL CGridCtrl::SetItemTextFmt(int row, int col, const char* format, ...)
{
    if (!GetCell(row, col))
        return FALSE;
    va_list args;
    va_start(args, format);
    const CString text = FormatV(format, args);
    va_end(args);
    return SetItemText(row, col, text);
}

BOOL CGridCtrl::SetItemTextFmtID(int row, int col, const char* format, ...)
{
    if (!GetCell(row, col))
        return FALSE;
    // The arguments were passed to suit the original format, so a translation must keep the same
    // placeholders in the same order and of the same types.
    const CString translated = BKWLang.Get(format);
    va_list args;
    va_start(args, format);
    const CString text = FormatV(translated.GetString(), args);
    va_end(args);
    return SetItemText(row, col, text);
}

// Stores a plain number. If it is an address, the grid neither owns nor deletes what it points to.
BOOL CGridCtrl::SetItemData(int row, int col, LPARAM data)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->SetData(data);
    SetModified(TRUE, row, col);
    return TRUE;
}

LPARAM CGridCtrl::GetItemData(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetData() : 0;
}

BOOL CGridCtrl::SetItemImage(int row, int col, int image)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->SetImage(image);
    SetModified(TRUE, row, col);
    return TRUE;
}

// Answers -1 without a cell, the same value GV_ITEM starts with.
int CGridCtrl::GetItemImage(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetImage() : -1;
}

// Replaces the whole state word and brings the selected-cells map into line with GVIS_SELECTED. To
// change one bit, callers pass the present state with that bit added or removed; a bare flag would
// wipe the fixed and read-only bits.
BOOL CGridCtrl::SetItemState(int row, int col, UINT state)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    const bool wasSelected = IsCellSelected(row, col);
    // The column fills the upper 32 bits and the row the lower ones, so row 3, column 2 gives 2 *
    // 4294967296 + 3 = 8589934595.
    const std::uint64_t key = SelectionKey(row, col);
    if (!wasSelected && (state & GVIS_SELECTED))
        m_SelectedCellMap[key] = CCellID(row, col);
    else if (wasSelected && !(state & GVIS_SELECTED))
        m_SelectedCellMap.erase(key);
    cell->SetState(state);
    return TRUE;
}

UINT CGridCtrl::GetItemState(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? UINT(cell->GetState()) : 0;
}

// Like the colour and font setters, this leaves the modified state alone.
BOOL CGridCtrl::SetItemFormat(int row, int col, UINT format)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->SetFormat(format);
    return TRUE;
}

UINT CGridCtrl::GetItemFormat(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? UINT(cell->GetFormat()) : 0;
}

BOOL CGridCtrl::SetItemBkColour(int row, int col, COLORREF colour)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->SetBackClr(colour);
    return TRUE;
}

// Without a cell the answer is 0, which is also the value of black; a caller who must tell them
// apart checks GetCell first.
COLORREF CGridCtrl::GetItemBkColour(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetBackClr() : 0;
}

BOOL CGridCtrl::SetItemFgColour(int row, int col, COLORREF colour)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->SetTextClr(colour);
    return TRUE;
}

COLORREF CGridCtrl::GetItemFgColour(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetTextClr() : 0;
}

BOOL CGridCtrl::SetItemFont(int row, int col, const LOGFONT* font)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    cell->SetFont(font);
    return TRUE;
}

// Without a cell it falls back to a default cell. A negative index is below any fixed count and so
// picks the fixed kind.
const LOGFONT* CGridCtrl::GetItemFont(int row, int col) const
{
    if (const CGridCellBase* cell = GetCell(row, col))
        return cell->GetFont();
    return GetDefaultCell(row < m_nFixedRows, col < m_nFixedCols)->GetFont();
}

// Applies the members chosen by the mask and leaves the rest of the cell as it was.
BOOL CGridCtrl::SetItem(const GV_ITEM& item)
{
    CGridCellBase* cell = GetCell(item.row, item.col);
    if (!cell)
        return FALSE;
    // Clears the cell's modified bit first; the text, data and image setters below raise it again,
    // while formats, colours, fonts and margins do not.
    SetModified(FALSE, item.row, item.col);
    if (item.mask & GVIF_TEXT)
        SetItemText(item.row, item.col, item.strText);
    if (item.mask & GVIF_PARAM)
        SetItemData(item.row, item.col, item.lParam);
    if (item.mask & GVIF_IMAGE)
        SetItemImage(item.row, item.col, item.iImage);
    // Goes through SetItemState to keep the selection map right. It overwrites the whole word, so
    // the modified bit raised by the steps above ends up as nState has it.
    if (item.mask & GVIF_STATE)
        SetItemState(item.row, item.col, item.nState);
    if (item.mask & GVIF_FORMAT)
        cell->SetFormat(item.nFormat);
    if (item.mask & GVIF_BKCLR)
        cell->SetBackClr(item.crBkClr);
    if (item.mask & GVIF_FGCLR)
        cell->SetTextClr(item.crFgClr);
    if (item.mask & GVIF_FONT)
        cell->SetFont(&item.lfFont);
    if (item.mask & GVIF_MARGIN)
        cell->SetMargin(item.nMargin);
    return TRUE;
}

// Reads row, column and mask from the item and fills in the chosen members; the others keep what
// the caller put there.
BOOL CGridCtrl::GetItem(GV_ITEM& item) const
{
    const CGridCellBase* cell = GetCell(item.row, item.col);
    if (!cell)
        return FALSE;
    if (item.mask & GVIF_TEXT)
        item.strText = cell->GetText();
    if (item.mask & GVIF_PARAM)
        item.lParam = cell->GetData();
    if (item.mask & GVIF_IMAGE)
        item.iImage = cell->GetImage();
    if (item.mask & GVIF_STATE)
        item.nState = cell->GetState();
    if (item.mask & GVIF_FORMAT)
        item.nFormat = cell->GetFormat();
    if (item.mask & GVIF_BKCLR)
        item.crBkClr = cell->GetBackClr();
    if (item.mask & GVIF_FGCLR)
        item.crFgClr = cell->GetTextClr();
    // A cell without a font leaves lfFont as the caller passed it.
    if ((item.mask & GVIF_FONT) && cell->GetFont())
        item.lfFont = *cell->GetFont();
    if (item.mask & GVIF_MARGIN)
        item.nMargin = cell->GetMargin();
    return TRUE;
}

BOOL CGridCtrl::IsItemEditing(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return cell && cell->IsEditing();
}

BOOL CGridCtrl::SetCellEditable(int row, int col, BOOL editable)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return FALSE;
    const DWORD state = cell->GetState();
    return SetItemState(row, col, editable ? state & ~GVIS_READONLY : state | GVIS_READONLY);
}

// The grid's own switch comes first: with m_bEditable off, no cell counts as editable, whatever
// its read-only bit says.
BOOL CGridCtrl::IsCellEditable(int row, int col) const
{
    const CGridCellBase* cell = GetCell(row, col);
    return m_bEditable && cell && !(cell->GetState() & GVIS_READONLY);
}

CSize CGridCtrl::GetTextExtent(int row, int col, const CString& text)
{
    CGridCellBase* cell = GetCell(row, col);
    return cell ? cell->GetTextExtent(text) : CSize(0, 0);
}

// Answers -1 for a row outside the grid, which no real height can be, since SetRowHeight refuses
// negative values but takes 0.
int CGridCtrl::GetRowHeight(int row) const
{
    return row < 0 || row >= m_nRows ? -1 : int(m_arRowHeights[std::size_t(row)]);
}

int CGridCtrl::GetColumnWidth(int col) const
{
    return col < 0 || col >= m_nCols ? -1 : int(m_arColWidths[std::size_t(col)]);
}

BOOL CGridCtrl::SetRowHeight(int row, int height)
{
    if (row < 0 || row >= m_nRows || height < 0)
        return FALSE;
    m_arRowHeights[std::size_t(row)] = UINT(height);
    ResetScrollBars();
    return TRUE;
}

BOOL CGridCtrl::SetColumnWidth(int col, int width)
{
    if (col < 0 || col >= m_nCols || width < 0)
        return FALSE;
    m_arColWidths[std::size_t(col)] = UINT(width);
    ResetScrollBars();
    return TRUE;
}

int CGridCtrl::GetFixedRowHeight() const
{
    int height = 0;
    for (int r = 0; r < m_nFixedRows; ++r)
        height += GetRowHeight(r);
    return height;
}

int CGridCtrl::GetFixedColumnWidth() const
{
    int width = 0;
    for (int c = 0; c < m_nFixedCols; ++c)
        width += GetColumnWidth(c);
    return width;
}

// Adds up all rows, the fixed ones included.
long CGridCtrl::GetVirtualHeight() const
{
    long height = 0;
    for (UINT h : m_arRowHeights)
        height += long(h);
    return height;
}

long CGridCtrl::GetVirtualWidth() const
{
    long width = 0;
    for (UINT w : m_arColWidths)
        width += long(w);
    return width;
}

// Looks for the next cell with a wanted state, starting beside the given one and in the direction
// the flags name. Answers (-1, -1) when none is found.
CCellID CGridCtrl::GetNextItem(CCellID cell, UINT flags) const
{
    DWORD bits = 0;
    if (flags & GVNI_FOCUSED)
        bits |= GVIS_FOCUSED;
    if (flags & GVNI_SELECTED)
        bits |= GVIS_SELECTED;
    if (flags & GVNI_DROPHILITED)
        bits |= GVIS_DROPHILITED;
    if (flags & GVNI_READONLY)
        bits |= GVIS_READONLY;
    if (flags & GVNI_FIXED)
        bits |= GVIS_FIXED;
    if (flags & GVNI_MODIFIED)
        bits |= GVIS_MODIFIED;
    // One matching bit is enough. If no state flag is given, bits is 0 and no cell matches.
    const auto matches = [&](int row, int col) { return (GetItemState(row, col) & bits) != 0; };
    // Tested first, because GVNI_ALL (0xE00) contains the flags for below and to the right and
    // would be caught by the next case. The search reads on row by row: from (2, 3) it goes on at
    // (2, 4), then from the first unfixed column of row 3. Starting at (-1, -1) begins with the
    // first unfixed cell.
    if ((flags & GVNI_ALL) == GVNI_ALL) {
        int row = cell.row, col = cell.col + 1;
        if (row <= 0)
            row = m_nFixedRows;
        for (; row < m_nRows; ++row) {
            if (col <= 0)
                col = m_nFixedCols;
            for (; col < m_nCols; ++col)
                if (matches(row, col))
                    return CCellID(row, col);
            col = m_nFixedCols;
        }
        return CCellID(-1, -1);
    }
    // Searches the block to the right, beginning in the start row itself: from (2, 3) it checks
    // column 4 onwards in row 2, then column 4 onwards in row 3.
    if ((flags & (GVNI_BELOW | GVNI_TORIGHT)) == (GVNI_BELOW | GVNI_TORIGHT)) {
        for (int row = cell.row; row < m_nRows; ++row)
            for (int col = cell.col + 1; col < m_nCols; ++col)
                if (row >= 0 && col >= 0 && matches(row, col))
                    return CCellID(row, col);
        return CCellID(-1, -1);
    }
    // A search along one line. If several directions are set, the first in this order wins. Fixed
    // cells are included.
    if (flags & GVNI_ABOVE) {
        for (int row = cell.row - 1; row >= 0; --row)
            if (matches(row, cell.col))
                return CCellID(row, cell.col);
    } else if (flags & GVNI_BELOW) {
        for (int row = cell.row + 1; row < m_nRows; ++row)
            if (matches(row, cell.col))
                return CCellID(row, cell.col);
    } else if (flags & GVNI_TOLEFT) {
        for (int col = cell.col - 1; col >= 0; --col)
            if (matches(cell.row, col))
                return CCellID(cell.row, col);
    } else if (flags & GVNI_TORIGHT) {
        for (int col = cell.col + 1; col < m_nCols; ++col)
            if (matches(cell.row, col))
                return CCellID(cell.row, col);
    }
    return CCellID(-1, -1);
}

// ---- modified state and notifications --------------------------------------------------------

void CGridCtrl::SetModified(BOOL modified, int row, int col)
{
    // A change to the whole grid or to the sorted column ends the sort mark, as the order may no
    // longer hold. This happens for a call with FALSE as well.
    if (col < 0 || col == m_nSortColumn)
        SetSortColumn(-1);
    // For one cell, the bit follows the argument but the grid's flag can only rise. If either
    // index is negative, the call is for the whole grid and sets the flag both ways.
    if (row >= 0 && col >= 0) {
        if (CGridCellBase* cell = GetCell(row, col)) {
            cell->SetState(modified ? cell->GetState() | GVIS_MODIFIED : cell->GetState() & ~GVIS_MODIFIED);
            if (modified)
                m_bModified = TRUE;
        }
    } else {
        m_bModified = modified;
    }
    // With the grid unmodified no cell may keep its bit, so SetModified(FALSE) without a cell
    // clears them all.
    if (!m_bModified)
        for (int r = 0; r < m_nRows; ++r)
            for (int c = 0; c < m_nCols; ++c)
                if (CGridCellBase* cell = GetCell(r, c))
                    cell->SetState(cell->GetState() & ~GVIS_MODIFIED);
}

// A negative row or column asks for the grid's flag instead of a cell's bit.
BOOL CGridCtrl::GetModified(int row, int col) const
{
    if (row < 0 || col < 0)
        return m_bModified;
    const CGridCellBase* cell = GetCell(row, col);
    return cell && (cell->GetState() & GVIS_MODIFIED);
}

// Tells the owner about an event in a cell and returns its answer. The answer is also 0 when the
// grid has no window or no owner window to ask.
LRESULT CGridCtrl::SendMessageToParent(int row, int col, int code)
{
    if (!m_hWnd)
        return 0;
    CWnd* owner = GetOwner();
    if (!owner || !owner->m_hWnd)
        return 0;
    // The record lives on the stack, which is enough because SendMessage returns after the owner
    // has handled it. An owner that needs the values later has to copy them.
    NM_GRIDVIEW record;
    record.hdr.hwndFrom = m_hWnd;
    record.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    record.hdr.code = UINT(code);
    record.iRow = row;
    record.iColumn = col;
    return owner->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), LPARAM(&record));
}
