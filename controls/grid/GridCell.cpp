/*
 * Draws, measures and edits the cells of a grid, and converts typed text for the numeric ones.
 * Attributes a cell does not set itself come from the default cell of its area, which it finds
 * through its grid pointer and coordinates. Edit creates a CInPlaceEdit and hands it to the grid,
 * which owns it; the cell keeps a plain pointer until the editor ends. The editor does not write
 * to the cell: it releases it and sends its text to the grid as a notification. The numeric cells
 * rebuild their text from the parsed value and mark themselves modified.
 */
#include "controls/grid/GridCell.h"

#include "controls/grid/CGridCtrl.h"
#include "olmarek/MathHelpers.h"
#include "platform/gdi/CDC.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <string>

// The DYNCREATE cells can be made from their runtime class and so need a constructor without
// arguments. The editor's constructor takes arguments, so it has type information alone.
IMPLEMENT_DYNAMIC(CGridCellBase, CObject)
IMPLEMENT_DYNCREATE(CGridCell, CGridCellBase)
IMPLEMENT_DYNCREATE(CGridDefaultCell, CGridCell)
IMPLEMENT_DYNCREATE(GridCellVC, CGridCell)
IMPLEMENT_DYNCREATE(GridCellDWORD_PTR, CGridCell)
IMPLEMENT_DYNAMIC(CInPlaceEdit, CEdit)

namespace
{
// The number the text starts with (after blanks and one sign), read with a point for decimals
// whatever the process locale; false when it starts with none.
bool ReadLeadingNumber(const CString& text, double& value)
{
    const char* p = text.GetString();
    const char* const end = p + text.GetLength();
    while (p < end && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    const bool negative = p < end && *p == '-';
    if (p < end && (*p == '-' || *p == '+'))
        ++p;
    // from_chars takes a minus sign itself, so without this check "--5" would be read as -5 and
    // then negated to 5.
    if (p == end || *p == '-' || *p == '+')
        return false;
    double read = 0.0;
    // Reading stops at the first character that does not belong to the number, so "12.5 mm" gives
    // 12.5. On failure value is left as it was.
    const auto result = std::from_chars(p, end, read);
    if (result.ec != std::errc())
        return false;
    value = negative ? -read : read;
    return true;
}

CFont FontOf(const LOGFONT* logFont)
{
    CFont font;
    if (logFont)
        font.CreateFontIndirect(logFont);
    return font;
}

CSize MeasureText(CDC* dc, const LOGFONT* logFont, const CString& text)
{
    // Without a device context a one-pixel image serves, as measuring paints nothing.
    CImageDC scratch(1, 1);
    CDC* use = dc ? dc : &scratch;
    CFont font = FontOf(logFont);
    CFont* old = logFont ? use->SelectObject(&font) : nullptr;
    // Empty text is measured as a blank, so it has the height of a line but a width of 0.
    CSize size = use->GetTextExtent(text.IsEmpty() ? CString(" ") : text);
    if (text.IsEmpty())
        size.cx = 0;
    // The local font must be out of the context before it is destroyed on return.
    if (old)
        use->SelectObject(old);
    return size;
}
} // namespace

CGridCellBase::~CGridCellBase() = default;

DWORD CGridCellBase::GetFormat() const
{
    if (m_format)
        return *m_format;
    // The default cell overrides GetFormat and returns its own member, so the lookup ends there.
    const CGridDefaultCell* def = GetDefaultCell();
    return def ? def->GetFormat() : DT_LEFT | DT_VCENTER | DT_SINGLELINE;
}

void CGridCellBase::SetFont(const LOGFONT* font)
{
    if (font)
        m_font = *font;
    else
        m_font.reset();
}

// The pointer leads into this cell or its default cell; the caller does not own it, and SetFont
// can make it invalid.
const LOGFONT* CGridCellBase::GetFont() const
{
    if (m_font)
        return &*m_font;
    const CGridDefaultCell* def = GetDefaultCell();
    return def ? def->GetFont() : nullptr;
}

const CGridDefaultCell* CGridCellBase::GetDefaultCell() const
{
    if (!m_grid)
        return nullptr;
    // Each axis is judged by itself: with one fixed row and one fixed column, cell (0, 3) takes
    // the default for a fixed row and a free column. Unset coordinates of -1 count as not fixed.
    return m_grid->GetDefaultCell(m_row >= 0 && m_row < m_grid->GetFixedRowCount(),
                                  m_col >= 0 && m_col < m_grid->GetFixedColumnCount());
}

void CGridCellBase::operator=(const CGridCellBase& cell)
{
    if (this == &cell)
        return;
    // The grid pointer is taken over too, while the row, column and any open editor stay the
    // target's own.
    SetGrid(cell.GetGrid());
    m_text = cell.GetText();
    m_image = cell.m_image;
    m_data = cell.m_data;
    m_state = cell.m_state;
    m_format = cell.m_format;
    m_textColour = cell.m_textColour;
    m_backColour = cell.m_backColour;
    m_font = cell.m_font;
    m_margin = cell.m_margin;
}

BOOL CGridCellBase::GetTextRect(LPRECT rect)
{
    const int margin = int(m_margin);
    rect->left += margin;
    rect->right -= margin;
    return TRUE;
}

CSize CGridCellBase::GetTextExtent(const CString& text, CDC* dc)
{
    // The margin counts on all four sides: text of 40 by 15 with a margin of 3 needs 46 by 21.
    CSize size = MeasureText(dc, GetFont(), text);
    size.cx += 2 * int(m_margin);
    size.cy += 2 * int(m_margin);
    return size;
}

CSize CGridCellBase::GetCellExtent(CDC* dc) { return GetTextExtent(GetText(), dc); }

BOOL CGridCellBase::Draw(CDC* dc, int row, int col, CRect rect, BOOL eraseBkgnd)
{
    if (!m_grid || rect.IsRectEmpty())
        return FALSE;
    const CGridDefaultCell* def = GetDefaultCell();
    // Colours are settled in steps, later ones winning: the cell's own or its area's default, the
    // system colour if both are unset, the selection, then the drop highlight, which replaces the
    // background alone.
    COLORREF back = m_backColour == CLR_DEFAULT && def ? def->GetBackClr() : m_backColour;
    COLORREF text = m_textColour == CLR_DEFAULT && def ? def->GetTextClr() : m_textColour;
    if (back == CLR_DEFAULT)
        back = IsFixed() ? GetSysColor(COLOR_BTNFACE) : GetSysColor(COLOR_WINDOW);
    if (text == CLR_DEFAULT)
        text = GetSysColor(COLOR_WINDOWTEXT);
    if (IsSelected() && !IsFixed()) {
        back = RGB(0, 120, 215);
        text = RGB(255, 255, 255);
    }
    if (m_state & GVIS_DROPHILITED)
        back = RGB(128, 128, 255);
    // The headers of the focus cell's row and column are shown raised.
    const CCellID focus = m_grid->GetFocusCell();
    // The corner cells, fixed in both directions, are left out.
    const bool focusHeader = IsFixed() && focus.IsValid() &&
                             ((IsFixedRow() && !IsFixedCol() && focus.col == col) ||
                              (IsFixedCol() && !IsFixedRow() && focus.row == row));
    // The extra pixel each way covers the lines at rect.right and rect.bottom, where the header's
    // edge is drawn next.
    if (eraseBkgnd || IsSelected() || (m_state & GVIS_DROPHILITED) || m_backColour != CLR_DEFAULT)
        dc->FillSolidRect(rect.left, rect.top, rect.Width() + 1, rect.Height() + 1, back);
    if (IsFixed()) {
        CPen shadow(PS_SOLID, 1, focusHeader ? RGB(0, 0, 0) : GetSysColor(COLOR_BTNSHADOW));
        CPen* old = dc->SelectObject(&shadow);
        dc->MoveTo(rect.left, rect.bottom);
        dc->LineTo(rect.right, rect.bottom);
        // LineTo leaves out its end point, so the line runs to top - 1 to include the top pixel.
        dc->LineTo(rect.right, rect.top - 1);
        dc->SelectObject(old);
    }
    CRect textRect = rect;
    GetTextRect(&textRect);
    const DWORD format = GetFormat();
    CFont font = FontOf(GetFont());
    CFont* oldFont = GetFont() ? dc->SelectObject(&font) : nullptr;
    dc->SetTextColor(text);
    dc->SetBkMode(TRANSPARENT);
    const CString shown = GetText();
    if (!shown.IsEmpty()) {
        // A text 14 high between 10 and 34 starts at (10 + 34 - 14) / 2 = 15. Text taller than the
        // cell starts at the top edge, so its beginning stays visible.
        const int height = dc->GetTextExtent(shown).cy;
        if (format & DT_VCENTER)
            textRect.top = std::max(textRect.top, (textRect.top + textRect.bottom - height) / 2);
        else if (format & DT_BOTTOM)
            textRect.top = std::max(textRect.top, textRect.bottom - height);
        // The vertical flags are already worked into textRect.top and are not passed on.
        dc->DrawText(shown, &textRect, format & (DT_CENTER | DT_RIGHT | DT_WORDBREAK | DT_SINGLELINE));
    }
    // The sort mark: a small triangle in the header of the sort column.
    if (row == 0 && col == m_grid->GetSortColumn() && rect.Width() > 12 && rect.Height() > 8) {
        // The mark spans x to x + 6 and so ends 4 pixels before the right edge. It points up for
        // ascending order.
        const int x = rect.right - 10, y = rect.top + rect.Height() / 2;
        POINT mark[3];
        if (m_grid->GetSortAscending())
            mark[0] = {x, y + 3}, mark[1] = {x + 6, y + 3}, mark[2] = {x + 3, y - 3};
        else
            mark[0] = {x, y - 3}, mark[1] = {x + 6, y - 3}, mark[2] = {x + 3, y + 3};
        CBrush brush(GetSysColor(COLOR_BTNSHADOW));
        CBrush* oldBrush = dc->SelectObject(&brush);
        dc->Polygon(mark, 3);
        dc->SelectObject(oldBrush);
    }
    if (oldFont)
        dc->SelectObject(oldFont);
    // Drawn last, so that neither background nor text covers the frame.
    if (IsFocused() && !IsFixed()) {
        CPen frame(PS_SOLID, 1, RGB(0, 0, 0));
        CPen* old = dc->SelectObject(&frame);
        dc->MoveTo(rect.left, rect.top);
        dc->LineTo(rect.right - 1, rect.top);
        dc->LineTo(rect.right - 1, rect.bottom - 1);
        dc->LineTo(rect.left, rect.bottom - 1);
        dc->LineTo(rect.left, rect.top);
        dc->SelectObject(old);
    }
    return TRUE;
}

BOOL CGridCellBase::PrintCell(CDC* dc, int row, int col, CRect rect)
{
    const DWORD state = m_state;
    // Selection, focus and drop marks belong to the screen; the bits are cleared for this drawing
    // and then put back.
    m_state &= ~(GVIS_SELECTED | GVIS_FOCUSED | GVIS_DROPHILITED);
    const BOOL drawn = Draw(dc, row, col, rect, TRUE);
    m_state = state;
    return drawn;
}

BOOL CGridCellBase::Edit(int row, int col, CRect rect, CPoint, UINT id, UINT ch)
{
    if (!m_grid || m_editing)
        return FALSE;
    // Set before the editor is built, because its constructor takes the focus and can set off
    // other messages. A further Edit call is refused until OnEndEdit.
    m_editing = true;
    auto edit = std::make_unique<CInPlaceEdit>(m_grid, rect, id, row, col, GetText(), ch);
    // The plain pointer must be taken before the move, which empties edit.
    m_edit = edit.get();
    m_grid->TrackInPlaceEdit(std::move(edit));
    return TRUE;
}

void CGridCellBase::EndEdit()
{
    // An editor already ending is left to finish by itself.
    if (m_editing && m_edit && !m_edit->IsEnding())
        m_edit->EndEdit(0);
}

CWnd* CGridCellBase::GetEditWnd() const { return m_editing ? m_edit : nullptr; }

void CGridCellBase::OnEndEdit()
{
    // Just the link is dropped here; the editor closes its own window.
    m_editing = false;
    m_edit = nullptr;
}

CGridDefaultCell::CGridDefaultCell()
{
    LOGFONT font;
    std::snprintf(font.lfFaceName, sizeof font.lfFaceName, "%s", "Sans");
    font.lfHeight = -12;
    font.lfWeight = FW_NORMAL;
    SetDefaultFont(font);
    SetMargin(3);
}

void CGridDefaultCell::SetDefaultFont(const LOGFONT& font)
{
    m_logFont = font;
    const CSize size = MeasureText(nullptr, &m_logFont, " XXXXXXXXXXXX ");
    // Overwrites any width and height set earlier, so SetWidth and SetHeight belong after this
    // call. A text height of 14 gives a cell height of 21.
    m_size = CSize(size.cx, size.cy * 3 / 2);
}

bool GridCellVC::IsNumber(const CString& text)
{
    // Empty text passes, so SetText tests for it separately. Exponents, blanks and units fail.
    int points = 0, minus = 0, plus = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            continue;
        if ((c == '.' && ++points > 1) || (c == '-' && ++minus > 1) || (c == '+' && ++plus > 1))
            return false;
        if (c != '.' && c != '-' && c != '+')
            return false;
    }
    return true;
}

void GridCellVC::ShowValue()
{
    // Fixed notation with a point, whatever the process locale (DBL_MAX has 309 digits).
    char buffer[400];
    // The largest value needs 309 digits, a sign, a point and up to 60 decimals, 371 characters,
    // so it fits. A negative count of decimals means 6.
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, AdjustDoubleForRounding(m_value),
                                            std::chars_format::fixed, m_decimals < 0 ? 6 : std::min(m_decimals, 60));
    // to_chars writes no terminating zero, so the string is built from the range.
    m_text = error == std::errc() ? CString(std::string(buffer, end).c_str()) : CString();
}

void GridCellVC::SetText(const CString& text)
{
    double read = 0.0;
    // With 4 decimals "12.5" becomes "12.5000", while "12.5 mm" fails IsNumber and becomes
    // "0.0000". Empty text clears the display but keeps m_value.
    if (ReadLeadingNumber(text, read))
        m_value = read;
    if (text.IsEmpty()) {
        m_text.Empty();
    } else if (IsNumber(text)) {
        ShowValue();
    } else {
        m_value = 0.0;
        ShowValue();
    }
    // Values set by the program are marked as well as those typed.
    if (!(GetState() & GVIS_MODIFIED))
        SetState(GetState() | GVIS_MODIFIED);
}

void GridCellVC::SetValue(double value)
{
    m_value = value;
    ShowValue();
    if (!(GetState() & GVIS_MODIFIED))
        SetState(GetState() | GVIS_MODIFIED);
}

bool GridCellDWORD_PTR::IsInteger(const CString& text)
{
    int minus = 0, plus = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            continue;
        // Other characters are refused, the decimal point included, so "1.5" is not an integer.
        if ((c == '-' && ++minus > 1) || (c == '+' && ++plus > 1) || (c != '-' && c != '+'))
            return false;
    }
    return true;
}

void GridCellDWORD_PTR::SetText(const CString& text)
{
    long read = 0;
    if (std::sscanf(text.GetString(), "%ld", &read) == 1)
        m_value = int(read);
    if (text.IsEmpty()) {
        m_text.Empty();
    } else {
        // The text is rewritten from the value: "007" shows as "7", and "12a" is first read as 12
        // but then set to 0.
        if (!IsInteger(text))
            m_value = 0;
        m_text.Format("%ld", long(m_value));
    }
    if (!(GetState() & GVIS_MODIFIED))
        SetState(GetState() | GVIS_MODIFIED);
}

void GridCellDWORD_PTR::SetValue(int value)
{
    m_value = value;
    CString text;
    text.Format("%ld", long(value));
    // SetText parses the formatted number back to the same value and sets the modified bit.
    SetText(text);
}

CInPlaceEdit::CInPlaceEdit(CGridCtrl* grid, CRect rect, UINT id, int row, int col, const CString& text,
                           UINT firstChar)
    : m_grid(grid), m_row(row), m_col(col), m_initialText(text)
{
    Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, rect, grid, id);
    // A typed character replaces the text; a click or a navigation key keeps it.
    const bool typed = firstChar >= 0x20 && firstChar != 0x7F && !(firstChar >= VK_PRIOR && firstChar <= VK_DOWN);
    SetWindowText(typed ? CString(char(firstChar)) : text);
    // After a typed character the caret stands behind it, so typing goes on; otherwise the whole
    // text is selected and the next character replaces it.
    SetSel(typed ? 1 : 0, typed ? 1 : -1);
    SetFocus();
}

CInPlaceEdit::~CInPlaceEdit()
{
    if (m_hWnd)
        DestroyWindow();
}

void CInPlaceEdit::EndEdit(UINT key)
{
    if (m_ending || !m_hWnd)
        return;
    // Hiding or destroying the window can take the focus away and call EndEdit again through
    // OnKillFocus; the flag makes that inner call return at once.
    m_ending = true;
    GV_DISPINFO info;
    info.row = m_row;
    info.col = m_col;
    GetWindowText(info.text);
    info.key = key;
    info.hdr.hwndFrom = m_hWnd;
    info.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
    info.hdr.code = UINT(GVN_ENDLABELEDIT);
    CGridCtrl* grid = m_grid;
    ShowWindow(SW_HIDE);
    // The cell is released before the grid is told, so it can be edited again from the handler.
    // The comparison spares a cell that has meanwhile got another editor.
    if (CGridCellBase* cell = grid->GetCell(m_row, m_col))
        if (cell->GetEditWnd() == this)
            cell->OnEndEdit();
    // Sent, not posted, because info lives on this stack frame. The handler must not delete this
    // editor, as its members are used afterwards.
    grid->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), LPARAM(&info));
    if (m_hWnd)
        DestroyWindow();
    m_ending = false;
}

void CInPlaceEdit::OnKeyDown(UINT ch, UINT repeatCount, UINT flags)
{
    if (ch == VK_PRIOR || ch == VK_NEXT || ch == VK_DOWN || ch == VK_UP || ch == VK_RIGHT || ch == VK_LEFT ||
        ch == VK_END || ch == VK_HOME) {
        // The key travels in the notification. The base class is not called, since the window is
        // gone by then.
        EndEdit(ch);
        return;
    }
    CEdit::OnKeyDown(ch, repeatCount, flags);
}

void CInPlaceEdit::OnChar(UINT ch, UINT repeatCount, UINT flags)
{
    if (ch == VK_TAB || ch == VK_RETURN) {
        EndEdit(ch);
        return;
    }
    if (ch == VK_ESCAPE) {
        // The old text is put back first, so Escape takes the same reporting path with an
        // unchanged text.
        SetWindowText(m_initialText);
        EndEdit(ch);
        return;
    }
    CEdit::OnChar(ch, repeatCount, flags);
}

void CInPlaceEdit::OnKillFocus(CWnd* newWnd)
{
    CEdit::OnKillFocus(newWnd);
    // Last, because it destroys the window. If a key already started the ending, this call does
    // nothing.
    EndEdit(0);
}
