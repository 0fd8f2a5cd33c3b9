// CGridCtrl: in-place editing, clearing, the clipboard as tab- and newline-separated text, and
// dragging cells out of and into the grid.
#include "controls/grid/CGridCtrl.h"

#include "platform/doc/FrameworkCommands.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/UiHost.h"

#include <algorithm>

namespace
{
// One format name serves the drag request, the check in PasteTextToGrid and the offer built from
// the clipboard, so menu paste and drop share one parser.
const char* const kTextFormat = "CF_TEXT";

// Works on a copy because Trim changes the string in place. Block paste runs each field through
// it, which also removes the carriage return left before a newline, so "7\r" becomes "7".
CString TrimmedField(const CString& field)
{
    CString text = field;
    text.Trim();
    return text;
}
} // namespace

// ---- editing ------------------------------------------------------------------------------------

CInPlaceEdit* CGridCtrl::GetInPlaceEdit() const
{
    // m_edits can still hold editors whose windows are gone, so the search runs from the newest
    // back and returns the first with a live window. The grid keeps ownership of the returned
    // pointer.
    for (auto it = m_edits.rbegin(); it != m_edits.rend(); ++it)
        if (*it && (*it)->m_hWnd)
            return it->get();
    return nullptr;
}

// The grid owns the editors through m_edits. An editor that is still reporting its end must
// outlive that call even though its window is gone, so the cleanup waits for a later edit to
// start.
void CGridCtrl::TrackInPlaceEdit(std::unique_ptr<CInPlaceEdit> edit)
{
    // Editors that have ended and are not still reporting their end are dropped.
    std::erase_if(m_edits, [](const std::unique_ptr<CInPlaceEdit>& old) { return !old->m_hWnd && !old->IsEnding(); });
    m_edits.push_back(std::move(edit));
}

void CGridCtrl::OnEditCell(int row, int col, CPoint point, UINT ch)
{
    HideTitleTip();
    if (!IsValid(row, col) || !IsCellEditable(row, col))
        return;
    // Scrolling comes before the rectangle is read, because it can move the cell and the editor is
    // placed by that rectangle.
    EnsureVisible(row, col);
    CRect rect;
    if (!IsCellVisible(row, col) || !GetCellRect(row, col, &rect))
        return;
    // A negative answer from the parent vetoes the edit before any editor exists.
    if (SendMessageToParent(row, col, GVN_BEGINLABELEDIT) < 0)
        return;
    // The 8 is the control id that OnNotify looks for when the editor reports its end; the two
    // must stay equal.
    if (CGridCellBase* cell = GetCell(row, col))
        cell->Edit(row, col, rect, point, 8, ch);
}

void CGridCtrl::EndEditing()
{
    if (CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col))
        cell->EndEdit();
}

BOOL CGridCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    // Only the end-of-edit message from the editor's id is read as GV_DISPINFO; everything else
    // goes to the base class, since the cast is valid for that message alone.
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && header->idFrom == 8 && int(header->code) == GVN_ENDLABELEDIT) {
        OnEndInPlaceEdit(*reinterpret_cast<GV_DISPINFO*>(lParam));
        *result = 0;
        return TRUE;
    }
    return CWnd::OnNotify(wParam, lParam, result);
}

// Stores the finished edit, spreads it over the selection, then lets the key that ended the edit
// choose where editing continues.
void CGridCtrl::OnEndInPlaceEdit(GV_DISPINFO& info)
{
    if (!m_hWnd)
        return;
    const int row = info.row, col = info.col;
    const CString text = info.text;
    OnEndEditCell(row, col, text);
    // The typed text fills the whole selection.
    const CCellRange range = GetSelectedCellRange();
    if (IsValid(range)) {
        for (int r = range.minRow; r <= range.maxRow; ++r)
            for (int c = range.minCol; c <= range.maxCol; ++c)
                if (GetRowHeight(r) > 0 && GetColumnWidth(c) > 0)
                    OnEndEditCell(r, c, text);
    }
    const UINT key = info.key;
    const bool lastCell = row == m_nRows - 1 && col == m_nCols - 1;
    // VK_PRIOR to VK_DOWN covers Page Up, Page Down, End, Home and the four arrows. OnKeyDown goes
    // first so that m_idCurrentCell is already the new cell when editing reopens there. Tab on the
    // last cell is held back for the next block.
    if (key == VK_TAB || (key >= VK_PRIOR && key <= VK_DOWN)) {
        if (!(key == VK_TAB && lastCell)) {
            OnKeyDown(key, 0, 0);
            OnEditCell(m_idCurrentCell.row, m_idCurrentCell.col, CPoint(-1, -1), key);
        }
    }
    // Tab or Enter in the bottom right cell extends the grid. With 5 rows and 3 columns, that is
    // cell (4, 2): a row is inserted and editing goes on in its column 0. Enter in any other cell
    // just ends the edit.
    if ((key == VK_TAB || key == VK_RETURN) && lastCell) {
        const int added = InsertRow("");
        Refresh();
        if (added > 0) {
            SetFocusCell(added, 0);
            OnEditCell(added, 0, CPoint(-1, -1), key);
        }
    }
}

// Unchanged text skips validation and the parent's notification, but the cell's OnEndEdit still
// runs.
void CGridCtrl::OnEndEditCell(int row, int col, const CString& text)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return;
    const CString previous = GetItemText(row, col);
    if (text != previous) {
        // The new text is written before the checks, so the cell and the parent see it in place
        // while deciding. If either refuses, the previous text is put back.
        SetItemText(row, col, text, TRUE);
        if (ValidateEdit(row, col, text) && SendMessageToParent(row, col, GVN_ENDLABELEDIT) >= 0) {
            SetModified(TRUE, row, col);
            RedrawCell(row, col);
        } else {
            SetItemText(row, col, previous, TRUE);
        }
    }
    // The cell is looked up again because the parent's handler has run since the first lookup and
    // may have changed the grid.
    if (CGridCellBase* now = GetCell(row, col))
        now->OnEndEdit();
}

// Returns TRUE where there is no cell. Acceptance has side effects: the cell takes the accepted
// colour and loses its selected state, so callers looping over a selection must not rely on that
// state afterwards.
BOOL CGridCtrl::ValidateEdit(int row, int col, const CString& text)
{
    CGridCellBase* cell = GetCell(row, col);
    if (!cell)
        return TRUE;
    if (!cell->ValidateEdit(text))
        return FALSE;
    cell->SetBackClr(kGridAcceptedColour);
    SetItemState(row, col, cell->GetState() & ~GVIS_SELECTED);
    return TRUE;
}

// The route for changes made without an editor: cut, paste and drop. It asks the same questions as
// an interactive edit, so the parent can veto before or after the write. TRUE means the text
// really changed; FALSE covers a refusal as well as text that was already equal.
BOOL CGridCtrl::ValidateAndModifyCellContents(int row, int col, const CString& text)
{
    if (!IsCellEditable(row, col))
        return FALSE;
    if (SendMessageToParent(row, col, GVN_BEGINLABELEDIT) < 0)
        return FALSE;
    // The comparison follows the begin notification, so a parent can receive a begin with no
    // matching end when the text is the same.
    const CString previous = GetItemText(row, col);
    if (text == previous)
        return FALSE;
    SetItemText(row, col, text, TRUE);
    if (ValidateEdit(row, col, text) && SendMessageToParent(row, col, GVN_ENDLABELEDIT) >= 0) {
        SetModified(TRUE, row, col);
        RedrawCell(row, col);
        return TRUE;
    }
    SetItemText(row, col, previous, TRUE);
    return FALSE;
}

// ---- clearing and the clipboard ------------------------------------------------------------------

void CGridCtrl::CutSelectedText()
{
    if (!IsEditable())
        return;
    const CCellRange range = GetSelectedCellRange();
    if (!IsValid(range))
        return;
    for (int r = range.minRow; r <= range.maxRow; ++r)
        for (int c = range.minCol; c <= range.maxCol; ++c)
            if (GetRowHeight(r) > 0 && GetColumnWidth(c) > 0)
                ValidateAndModifyCellContents(r, c, "");
    Refresh();
}

// On success the text ends with one zero byte, which the clipboard callers remove with pop_back
// and the drag passes on. Without a valid range it returns false and leaves the caller's string
// alone.
bool CGridCtrl::CopyTextFromGrid(std::string& text)
{
    const CCellRange range = GetSelectedCellRange();
    if (!IsValid(range))
        return false;
    text.clear();
    for (int r = range.minRow; r <= range.maxRow; ++r) {
        if (GetRowHeight(r) > 0) {
            for (int c = range.minCol; c <= range.maxCol; ++c) {
                if (GetColumnWidth(c) <= 0)
                    continue;
                const CGridCellBase* cell = GetCell(r, c);
                // An unselected cell inside the range adds no text but keeps its tab, so columns
                // stay aligned. For a range (1,1) to (2,2) with only "a" at (1,1) and "d" at (2,2)
                // selected, the result is "a\t\n\td" plus the zero byte.
                if (cell && (cell->GetState() & GVIS_SELECTED))
                    text += cell->GetText().str();
                if (c != range.maxCol)
                    text += '\t';
            }
        }
        if (r != range.maxRow && GetRowHeight(r) > 0)
            text += '\n';
    }
    text += '\0';
    return true;
}

// Shared by menu paste and drop. The start cell must be valid and editable; the other targets are
// checked one by one, and a refusal there does not stop the rest. TRUE therefore means the text
// was processed, not that any cell changed.
BOOL CGridCtrl::PasteTextToGrid(CCellID cell, const platform::DataOffer& data)
{
    if (!IsValid(cell) || !IsCellEditable(cell.row, cell.col) || !data.Offers(kTextFormat))
        return FALSE;
    std::vector<BYTE> bytes;
    data.Get(kTextFormat, bytes);
    std::string raw(bytes.begin(), bytes.end());
    // Text ends at its first zero byte; cutting there keeps the terminator from CopyTextFromGrid,
    // and anything after it, out of the cells.
    if (const std::size_t zero = raw.find('\0'); zero != std::string::npos)
        raw.resize(zero);
    const CString text(raw);
    const int lineFeed = text.Find('\n');
    // A comma separates fields just as a tab does, so "1,5" is a block of two fields and not one
    // value.
    if (text.Find('\t') < 0 && text.Find(',') < 0 && (lineFeed < 0 || lineFeed == 0 || lineFeed == 1)) {
        // One value: it goes into every selected cell that is shown.
        const CCellRange range = GetSelectedCellRange();
        if (IsValid(range))
            for (int r = range.minRow; r <= range.maxRow; ++r)
                for (int c = range.minCol; c <= range.maxCol; ++c)
                    if (GetRowHeight(r) > 0 && GetColumnWidth(c) > 0 && IsCellSelected(r, c))
                        ValidateAndModifyCellContents(r, c, text);
        Refresh();
        return TRUE;
    }
    // A block: lines go to the shown rows from the cell's row, fields to the shown columns from its
    // column.
    int row = cell.row;
    // With "1\t2\n3" pasted at (4, 1) and nothing hidden, 1 goes to (4, 1), 2 to (4, 2) and 3 to
    // (5, 1).
    int lastRow = row;
    std::size_t start = 0;
    const std::string& all = text.str();
    bool firstLine = true;
    while (start <= all.size()) {
        std::size_t end = all.find('\n', start);
        if (end == std::string::npos)
            end = all.size();
        const std::string line = all.substr(start, end - start);
        // The row advances before the test for an empty line, so a blank line skips a row and
        // leaves its cells as they are. The first line stays on the start row.
        if (!firstLine) {
            ++row;
            while (row < m_nRows && GetRowHeight(row) <= 0)
                ++row;
        }
        firstLine = false;
        lastRow = row;
        if (!line.empty()) {
            int col = cell.col;
            std::size_t fieldStart = 0;
            bool firstField = true;
            // The test uses <= so that a trailing separator still yields a last, empty field: "a,"
            // gives "a" and "", and the second cell is asked to become empty.
            while (fieldStart <= line.size()) {
                std::size_t fieldEnd = line.find_first_of("\t,", fieldStart);
                if (fieldEnd == std::string::npos)
                    fieldEnd = line.size();
                if (!firstField) {
                    ++col;
                    while (col < m_nCols && GetColumnWidth(col) <= 0)
                        ++col;
                }
                firstField = false;
                const CString field = TrimmedField(CString(line.substr(fieldStart, fieldEnd - fieldStart)));
                int targetRow = row;
                // Rows are added only when the paste starts in column 0; from a later column,
                // lines below the last row have no valid target and are dropped. Storing the new
                // index in row keeps the line's remaining fields on the inserted row.
                if (!IsValid(targetRow, col) && col == 0 && targetRow >= m_nRows) {
                    targetRow = InsertRow("");
                    row = lastRow = targetRow;
                }
                if (IsValid(targetRow, col)) {
                    ValidateAndModifyCellContents(targetRow, col, field);
                    SetItemState(targetRow, col, GetItemState(targetRow, col) & ~GVIS_SELECTED);
                }
                if (fieldEnd >= line.size())
                    break;
                fieldStart = fieldEnd + 1;
            }
        }
        if (end >= all.size())
            break;
        start = end + 1;
    }
    // The grid keeps an empty row at its end.
    if (lastRow == m_nRows - 1)
        InsertRow("");
    Refresh();
    return TRUE;
}

void CGridCtrl::OnEditCopy()
{
    std::string text;
    if (!CopyTextFromGrid(text))
        return;
    text.pop_back(); // the zero byte ends the text on the clipboard
    platform::UiHost::Get().SetClipboardText(CString(text));
}

void CGridCtrl::OnEditCut()
{
    if (!IsEditable())
        return;
    std::string text;
    if (!CopyTextFromGrid(text))
        return;
    // Copying must come before CutSelectedText, which empties the very cells the text is read
    // from.
    text.pop_back();
    platform::UiHost::Get().SetClipboardText(CString(text));
    CutSelectedText();
}

void CGridCtrl::OnEditPaste()
{
    if (!IsEditable())
        return;
    // Without a current cell, the paste starts at the first cell outside the fixed rows and
    // columns.
    CCellID cell = m_idCurrentCell;
    if (!IsValid(cell))
        cell = GetTopleftNonFixedCell();
    if (!IsValid(cell))
        return;
    CGridCellBase* target = GetCell(cell.row, cell.col);
    // While the target is being edited, the text replaces the selection inside its edit control
    // and the grid's cells are not parsed into or changed.
    if (target && target->IsEditing()) {
        if (auto* edit = dynamic_cast<CEdit*>(target->GetEditWnd())) {
            edit->ReplaceSel(platform::UiHost::Get().GetClipboardText());
            return;
        }
    }
    const std::string clip = platform::UiHost::Get().GetClipboardText().str();
    platform::DataOffer offer;
    // An empty clipboard leaves the offer without a text format, and PasteTextToGrid then returns
    // FALSE without touching the grid.
    if (!clip.empty())
        offer.Add(kTextFormat, std::vector<BYTE>(clip.begin(), clip.end()));
    PasteTextToGrid(cell, offer);
}

void CGridCtrl::OnEditSelectAll()
{
    SendMessageToParent(m_LeftClickDownCell.row, m_LeftClickDownCell.col, GVN_SELCHANGING);
    SelectAllCells();
    SendMessageToParent(m_idCurrentCell.row, m_idCurrentCell.col, GVN_SELCHANGED);
}

void CGridCtrl::OnUpdateEditCopy(CCmdUI* ui) { ui->Enable(m_SelectedCellMap.size() > 0 && IsValid(GetSelectedCellRange())); }

void CGridCtrl::OnUpdateEditCut(CCmdUI* ui)
{
    ui->Enable(m_SelectedCellMap.size() > 0 && IsValid(GetSelectedCellRange()) && IsEditable());
}

void CGridCtrl::OnUpdateEditPaste(CCmdUI* ui)
{
    // Stricter than OnEditPaste: the menu item needs a valid current cell, while the command
    // itself can fall back to the top left one.
    ui->Enable(IsValid(m_idCurrentCell) && IsCellEditable(m_idCurrentCell.row, m_idCurrentCell.col) &&
               !platform::UiHost::Get().GetClipboardText().IsEmpty());
}

void CGridCtrl::OnUpdateEditSelectAll(CCmdUI* ui) { ui->Enable(m_bEnableSelection); }

BOOL CGridCtrl::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word of wParam holds the command id. The four edit commands count as handled even
    // when they find nothing to do.
    switch (LOWORD(DWORD(wParam))) {
    case platform::commands::EditCopy:
        OnEditCopy();
        return TRUE;
    case platform::commands::EditCut:
        OnEditCut();
        return TRUE;
    case platform::commands::EditPaste:
        OnEditPaste();
        return TRUE;
    case platform::commands::EditSelectAll:
        OnEditSelectAll();
        return TRUE;
    default:
        return CWnd::OnCommand(wParam, lParam);
    }
}

// ---- drag and drop ------------------------------------------------------------------------------

void CGridCtrl::RegisterDropTarget() { m_bDropTargetRegistered = true; }

void CGridCtrl::OnBeginDrag()
{
    if (!m_bAllowDragAndDrop)
        return;
    std::string text;
    if (!CopyTextFromGrid(text))
        return;
    const CCellRange range = GetSelectedCellRange();
    SendMessageToParent(range.minRow, range.minCol, GVN_BEGINDRAG);
    m_MouseMode = 12;
    m_bLMouseButtonDown = FALSE;
    platform::DragRequest request;
    request.format = kTextFormat;
    // The zero byte stays in the data here, and PasteTextToGrid cuts at it on the receiving side.
    request.data.assign(text.begin(), text.end());
    request.allowedEffects = DROPEFFECT_COPY | DROPEFFECT_MOVE;
    const DWORD effect = platform::DragDrop::Run(request);
    // Run gives back the effect of the finished drag, so the source cells are cleared only after a
    // move; a copy leaves them alone.
    if (effect & DROPEFFECT_MOVE)
        CutSelectedText();
}

DWORD CGridCtrl::OnDragEnter(const platform::DataOffer& offer, DWORD keyState, CPoint point)
{
    // Remembered for the whole drag because OnDragOver is not given the offer.
    m_dragText = offer.Offers(kTextFormat);
    if (!m_bAllowDragAndDrop || !m_dragText)
        return DROPEFFECT_NONE;
    m_LastDragOverCell = GetCellFromPt(point, FALSE);
    if (!IsValid(m_LastDragOverCell) || !IsCellEditable(m_LastDragOverCell.row, m_LastDragOverCell.col))
        return DROPEFFECT_NONE;
    SetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col,
                 GetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col) | GVIS_DROPHILITED);
    RedrawCell(m_LastDragOverCell.row, m_LastDragOverCell.col);
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

DWORD CGridCtrl::OnDragOver(DWORD keyState, CPoint point)
{
    if (!m_bAllowDragAndDrop || !IsEditable() || !m_dragText)
        return DROPEFFECT_NONE;
    const CCellID cell = GetCellFromPt(point, FALSE);
    if (!IsValid(cell)) {
        // OnDragLeave has to run before the reset, as it finds the highlighted cell through
        // m_LastDragOverCell.
        OnDragLeave();
        m_LastDragOverCell = CCellID(-1, -1);
        return DROPEFFECT_NONE;
    }
    if (!IsCellEditable(cell.row, cell.col))
        return DROPEFFECT_NONE;
    // Highlight and redraw change only when the pointer enters another cell, so moves within one
    // cell cost no repaint.
    if (cell != m_LastDragOverCell) {
        if (IsValid(m_LastDragOverCell)) {
            SetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col,
                         GetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col) & ~GVIS_DROPHILITED);
            RedrawCell(m_LastDragOverCell.row, m_LastDragOverCell.col);
        }
        m_LastDragOverCell = cell;
        SetItemState(cell.row, cell.col, GetItemState(cell.row, cell.col) | GVIS_DROPHILITED);
        RedrawCell(cell.row, cell.col);
    }
    return (keyState & MK_CONTROL) ? DROPEFFECT_COPY : DROPEFFECT_MOVE;
}

// Removes the highlight but keeps m_LastDragOverCell, which OnDrop still needs as its target after
// calling this.
void CGridCtrl::OnDragLeave()
{
    if (!IsValid(m_LastDragOverCell))
        return;
    SetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col,
                 GetItemState(m_LastDragOverCell.row, m_LastDragOverCell.col) & ~GVIS_DROPHILITED);
    RedrawCell(m_LastDragOverCell.row, m_LastDragOverCell.col);
}

// The drop point is ignored: the target is the cell last recorded by OnDragEnter or OnDragOver.
BOOL CGridCtrl::OnDrop(const platform::DataOffer& offer, DWORD, CPoint)
{
    m_MouseMode = 0;
    if (!IsValid(m_LastDragOverCell) || !IsCellEditable(m_LastDragOverCell.row, m_LastDragOverCell.col))
        return FALSE;
    OnDragLeave();
    return PasteTextToGrid(m_LastDragOverCell, offer);
}

bool CGridCtrl::CreateDragImage(std::vector<BYTE>& bgra, CSize& size, CPoint& hotSpot)
{
    CGridCellBase* cell = GetCell(m_idCurrentCell.row, m_idCurrentCell.col);
    CRect rect;
    if (!cell || !GetCellRect(m_idCurrentCell.row, m_idCurrentCell.col, &rect))
        return false;
    // The bitmap is one pixel larger than the cell each way, and the cell is drawn at its origin.
    // An 80 by 20 cell gives an 81 by 21 image with the hot spot at (81, 21), its lower right
    // corner.
    const int width = rect.Width() + 1, height = rect.Height() + 1;
    CImageDC image(width, height);
    image.FillSolidRect(0, 0, width, height, m_cellDefault.GetBackClr());
    cell->Draw(&image, m_idCurrentCell.row, m_idCurrentCell.col, CRect(0, 0, width - 1, height - 1), TRUE);
    // The pixels are copied out because image is destroyed on return. The byte count uses the
    // stride, not the width, so any row padding is included.
    bgra.assign(image.GetData(), image.GetData() + std::size_t(image.GetStride()) * std::size_t(height));
    size = CSize(width, height);
    hotSpot = CPoint(width, height);
    return true;
}
