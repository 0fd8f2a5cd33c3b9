// CGridCtrl as the group edit grid: the point table's layout, filling it from the point records,
// the coordinate modes of the X, Y and Z columns and reading each row back.
#include "controls/grid/CGridCtrl.h"

#include "objects/GEGData.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/Vector.h"

namespace
{
constexpr int kProgressFrom = 5000;
constexpr int kProgressEvery = 50;
const char* const kPopulating = "Populating Grid...";
const char* const kPleaseWait = "Please Wait...";
} // namespace

BOOL CGridCtrl::SetupPointGrid()
{
    EnableDragAndDrop(TRUE);
    m_cellDefault.SetBackClr(RGB(255, 255, 224));
    SetEditable(TRUE);
    DeleteAllItems();
    SetAutoSizeStyle(GVS_BOTH);
    EnableSelection(TRUE);
    ResetSelectedRange();
    SetFixedRowSelection(TRUE);
    SetFixedColumnSelection(TRUE);
    EnableHiddenColUnhide(TRUE);
    RegisterDropTarget();
    if (!SetRowCount(1) || !SetColumnCount(6) || !SetFixedRowCount(1) || !SetFixedColumnCount(0))
        return FALSE;
    const char* headings[] = {"Name", "X", "Y", "Z"};
    for (int c = 0; c < 4; ++c)
        if (!SetItemText(0, c, BKWLang.Get(headings[c])))
            return FALSE;
    SetColumnWidth(4, 200);
    if (!SetItemText(0, 4, BKWLang.Get("Notes")))
        return FALSE;
    SetColumnWidth(5, 0);
    SetHeaderSort(TRUE);
    return TRUE;
}

BOOL CGridCtrl::AddPointRow(const CString& name, const Vector& position, const CString& notes, int id,
                            GEGData* record)
{
    const int row = m_nRows;
    if (!SetRowCount(m_nRows + 1))
        return FALSE;
    if (!SetCellType(row, 0, RUNTIME_CLASS(CGridCell)) || !SetCellType(row, 1, RUNTIME_CLASS(GridCellVC)) ||
        !SetCellType(row, 2, RUNTIME_CLASS(GridCellVC)) || !SetCellType(row, 3, RUNTIME_CLASS(GridCellVC)) ||
        !SetCellType(row, 4, RUNTIME_CLASS(CGridCell)) || !SetCellType(row, 5, RUNTIME_CLASS(GridCellDWORD_PTR)))
        return FALSE;
    SetItemText(row, 0, name, FALSE);
    const double values[] = {position.x, position.y, position.z};
    for (int c = 1; c <= 3; ++c) {
        auto* cell = dynamic_cast<GridCellVC*>(GetCell(row, c));
        if (!cell)
            return FALSE;
        cell->SetDecimalPlaces(m_nDecimalPlaces);
        cell->SetValue(values[c - 1]);
    }
    SetItemText(row, 4, notes, FALSE);
    auto* identifier = dynamic_cast<GridCellDWORD_PTR*>(GetCell(row, 5));
    if (!identifier)
        return FALSE;
    identifier->SetValue(id);
    SetCellEditable(row, 5, FALSE);
    for (int c = 0; c <= 4; ++c)
        SetModified(FALSE, row, c);
    if (record)
        SetItemData(row, 0, LPARAM(record));
    return TRUE;
}

BOOL CGridCtrl::PopulatePointRows(BOOL refreshOnly)
{
    const long records = long(m_pointData.size());
    if (records < kProgressFrom) {
        m_progress.Kill();
    } else {
        m_progress.Start(kPopulating);
        m_progress.ChangeTitle(kPopulating);
        m_progress.SetMsg(kPleaseWait);
    }
    SetRedraw(FALSE);
    if (refreshOnly) {
        RefreshAllRowCoordinates();
    } else {
        for (long i = 0; i < records; ++i) {
            GEGData* record = m_pointData[std::size_t(i)].get();
            Vector shown;
            ConvertCoordinates(record->m_position, 1, m_nCoordinateMode, shown);
            if (!AddPointRow(record->m_name, shown, record->m_notes, record->m_index, record)) {
                SetRedraw(TRUE);
                m_progress.Kill();
                return FALSE;
            }
            if (i % kProgressEvery == 0 && m_progress.IsOpen())
                m_progress.Update(i, records);
        }
    }
    SetRedraw(TRUE);
    if (refreshOnly) {
        ResetSelectedRange();
        ResetScrollBars();
        Refresh();
    } else {
        InsertRow("");
    }
    m_progress.Kill();
    return TRUE;
}

BOOL CGridCtrl::RefreshAllRowCoordinates()
{
    for (int r = 1; r < m_nRows; ++r) {
        RefreshRowCoordinates(r);
        if (r % kProgressEvery == 0 && m_progress.IsOpen())
            m_progress.Update(r, m_nRows);
    }
    return TRUE;
}

BOOL CGridCtrl::RefreshRowCoordinates(int row)
{
    if (row < 0 || row >= m_nRows)
        return FALSE;
    GridCellVC* cells[3];
    bool modified[3];
    for (int i = 0; i < 3; ++i) {
        cells[i] = dynamic_cast<GridCellVC*>(GetCell(row, i + 1));
        if (!cells[i])
            return FALSE;
        modified[i] = GetModified(row, i + 1);
    }
    Vector converted;
    if (modified[0] || modified[1] || modified[2]) {
        // Typed in the previous mode: the shown values are converted from it.
        const Vector shown(cells[0]->GetValue(), cells[1]->GetValue(), cells[2]->GetValue());
        ConvertCoordinates(shown, m_nPrevCoordinateMode, m_nCoordinateMode, converted);
    } else {
        auto* record = reinterpret_cast<GEGData*>(GetItemData(row, 0));
        const bool emptyLastRow = row == m_nRows - 1 && (!record || record->m_index == -1);
        if (emptyLastRow || !record)
            return TRUE;
        ConvertCoordinates(record->m_position, 1, m_nCoordinateMode, converted);
    }
    const double values[] = {converted.x, converted.y, converted.z};
    for (int i = 0; i < 3; ++i) {
        cells[i]->SetValue(values[i]);
        if (!modified[i])
            SetModified(FALSE, row, i + 1);
    }
    return TRUE;
}

BOOL CGridCtrl::ConvertCoordinates(const Vector& position, int fromMode, int toMode, Vector& out)
{
    if (fromMode == toMode) {
        out = position;
        return TRUE;
    }
    Vector cartesian = position;
    if (fromMode == 2)
        position.RTZtoXYZ(cartesian);
    else if (fromMode == 3)
        position.RTPtoXYZ(cartesian);
    out = cartesian;
    if (toMode == 2)
        cartesian.XYZtoRTZ(out);
    else if (toMode == 3)
        cartesian.XYZtoRTP(out);
    return TRUE;
}

BOOL CGridCtrl::SetCoordinateMode(int mode)
{
    if (mode < 1 || mode > 3)
        return FALSE;
    m_nPrevCoordinateMode = m_nCoordinateMode;
    m_nCoordinateMode = mode;
    return TRUE;
}

BOOL CGridCtrl::GetPointRow(int index, int& id, CString& name, Vector& position, CString& notes, BOOL& nameModified,
                            BOOL& positionModified, BOOL& notesModified, BOOL& nameEmpty)
{
    nameModified = positionModified = notesModified = nameEmpty = FALSE;
    if (index < 0 || index >= int(m_pointData.size()))
        return FALSE;
    const int row = index + 1;
    auto* x = dynamic_cast<GridCellVC*>(GetCell(row, 1));
    auto* y = dynamic_cast<GridCellVC*>(GetCell(row, 2));
    auto* z = dynamic_cast<GridCellVC*>(GetCell(row, 3));
    auto* identifier = dynamic_cast<GridCellDWORD_PTR*>(GetCell(row, 5));
    if (!GetCell(row, 0) || !x || !y || !z || !GetCell(row, 4) || !identifier)
        return FALSE;
    nameModified = GetModified(row, 0);
    name = GetItemText(row, 0);
    nameEmpty = name.IsEmpty();
    positionModified = GetModified(row, 1) || GetModified(row, 2) || GetModified(row, 3);
    ConvertCoordinates(Vector(x->GetValue(), y->GetValue(), z->GetValue()), m_nCoordinateMode, 1, position);
    notesModified = GetModified(row, 4);
    notes = GetItemText(row, 4);
    id = identifier->GetValue();
    return !(name.IsEmpty() && id == -1);
}
