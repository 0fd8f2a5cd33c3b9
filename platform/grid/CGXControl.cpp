/*
 * Draws and measures grid cells from a composed style, and keeps the little state a cell control
 * has. CGXControl::Draw paints in layers, and the control kinds change the look through the
 * virtual GetCellRect and ShownValue. Drawing and measuring take the cell as arguments, while
 * GetValue and the push button's click use the cell bound by Init, so Init has to come first. The
 * drop-down cells share one count of open lists, which GXDiscardNcActivate reads.
 */
#include "platform/grid/CGXControl.h"

#include "platform/gdi/CDC.h"
#include "platform/grid/CGXGridCore.h"
#include "platform/ui/CWnd.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr COLORREF kButtonFace = RGB(240, 240, 240);
constexpr COLORREF kButtonShadow = RGB(160, 160, 160);
constexpr COLORREF kButtonLight = RGB(255, 255, 255);
// Text keeps this much room from the cell's left and right edges.
constexpr int kTextInset = 2;

// A style without a horizontal alignment reads as left aligned.
UINT HorizontalFormat(const CGXStyle& style)
{
    switch (style.horizontalAlignment.value_or(CGXStyle::AlignLeft)) {
    case CGXStyle::AlignCenter: return DT_CENTER;
    case CGXStyle::AlignRight: return DT_RIGHT;
    default: return DT_LEFT;
    }
}
} // namespace

// The caption is drawn first and measured only when a ring is wanted.
void GXDrawFocusText(CDC& dc, const CRect& rect, const CString& text, UINT format, bool focus)
{
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    CRect place = rect;
    dc.DrawText(text, &place, format);
    dc.SetBkMode(oldMode);
    if (!focus)
        return;
    // The text's own extent, one pixel out, within the rectangle.
    CRect ring = rect;
    // Two measurements are needed: the wrapped one gives the height, the one without word breaks
    // the width. In a rectangle from 0,0 to 100,40, a text ending at 50 across and 13 down gets a
    // ring from 0,0 to 51,14. An empty text keeps the ring on the whole rectangle.
    if (!text.IsEmpty()) {
        CRect lines(rect.left, rect.top, rect.right, rect.top);
        dc.DrawText(text, &lines, format | DT_CALCRECT);
        CRect widest(rect.left, rect.top, rect.right, rect.top);
        dc.DrawText(text, &widest, (format & ~DT_WORDBREAK) | DT_CALCRECT);
        ring = CRect(rect.left, rect.top, std::min(rect.right, widest.right + 1), std::min(rect.bottom, lines.bottom + 1));
    }
    const COLORREF dots = RGB(0, 0, 0);
    // Every second pixel is set, which makes the dotted line. Right and bottom are exclusive
    // bounds, so the last column and row lie one pixel inside them.
    for (int x = ring.left; x < ring.right; x += 2) {
        dc.FillSolidRect(x, ring.top, 1, 1, dots);
        dc.FillSolidRect(x, ring.bottom - 1, 1, 1, dots);
    }
    for (int y = ring.top; y < ring.bottom; y += 2) {
        dc.FillSolidRect(ring.left, y, 1, 1, dots);
        dc.FillSolidRect(ring.right - 1, y, 1, 1, dots);
    }
}

void CGXChild::Draw(CDC& dc, BOOL) { dc.FillSolidRect(&m_rect, kButtonFace); }

// The sunken look needs both an active cell and a pressed child; it swaps the light and shadow
// colours. The bottom and right edges are painted last and so own the corners they share with the
// other two.
void CGXButton::Draw(CDC& dc, BOOL active)
{
    const bool pressed = active && m_bPressed;
    dc.FillSolidRect(&m_rect, kButtonFace);
    const COLORREF topLeft = pressed ? kButtonShadow : kButtonLight, bottomRight = pressed ? kButtonLight : kButtonShadow;
    dc.FillSolidRect(m_rect.left, m_rect.top, m_rect.Width(), 1, topLeft);
    dc.FillSolidRect(m_rect.left, m_rect.top, 1, m_rect.Height(), topLeft);
    dc.FillSolidRect(m_rect.left, m_rect.bottom - 1, m_rect.Width(), 1, bottomRight);
    dc.FillSolidRect(m_rect.right - 1, m_rect.top, 1, m_rect.Height(), bottomRight);
}

CGXControl::~CGXControl() = default;

// CreatePointFontIndirect takes tenths of a point, so 8 points become 80. The caller passes the
// font in because it must outlive its selection into the device context.
void CGXControl::SelectStyleFont(CDC& dc, const CGXStyle& style, CFont& font)
{
    LOGFONT log;
    log.lfHeight = style.fontSize.value_or(8) * 10;
    log.lfWeight = style.bold.value_or(false) ? FW_BOLD : FW_NORMAL;
    log.lfItalic = style.italic.value_or(false) ? 1 : 0;
    log.lfUnderline = style.underline.value_or(false) ? 1 : 0;
    log.lfStrikeOut = style.strikeOut.value_or(false) ? 1 : 0;
    const CString face = style.faceName.value_or(CString("Arial"));
    std::strncpy(log.lfFaceName, face.GetString(), LF_FACESIZE - 1);
    font.CreatePointFontIndirect(&log);
    dc.SelectObject(&font);
}

void CGXControl::Init(ROWCOL row, ROWCOL col)
{
    m_nRow = row;
    m_nCol = col;
}

void CGXControl::SetActive(BOOL active)
{
    m_bActive = active;
    for (auto& child : m_children)
        child->m_bFocus = active != FALSE;
}

// Read from the grid at each call, so a value stored since Init is seen.
CString CGXControl::GetValue() const { return m_pGrid->GetValueRowCol(m_nRow, m_nCol); }

void CGXControl::Refresh() { m_pGrid->RedrawCells(); }

// Looks the child up by address; null comes back for one that is not here. The pointer is moved
// out before the erase, which would otherwise destroy the child.
std::unique_ptr<CGXChild> CGXControl::RemoveChild(CGXChild* child)
{
    auto found = std::find_if(m_children.begin(), m_children.end(), [child](const auto& c) { return c.get() == child; });
    if (found == m_children.end())
        return nullptr;
    std::unique_ptr<CGXChild> taken = std::move(*found);
    m_children.erase(found);
    return taken;
}

// A cell of 100 by 20 leaves 96 by 18 for the content. CalcSize adds the same amounts back, so the
// two must change together.
CRect CGXControl::GetCellRect(ROWCOL, ROWCOL, const CRect& rect, const CGXStyle*) const
{
    CRect inner = rect;
    inner.DeflateRect(kTextInset, 1);
    return inner;
}

CString CGXControl::ShownValue(ROWCOL, ROWCOL, const CGXStyle& style) const { return style.GetFormattedValue(); }

void CGXControl::DrawBackground(CDC& dc, const CRect& rect, const CGXStyle& style) const
{
    dc.FillSolidRect(&rect, style.interior.value_or(RGB(255, 255, 255)));
}

// Borders are painted inside the rectangle, right and bottom measured back from the exclusive
// edges. The loop needs the four side constants to be consecutive, as they also index the pens. A
// side without a pen, or with pen style 5, is left out, and a width of 0 is drawn as 1.
void CGXControl::DrawFrame(CDC& dc, const CRect& rect, const CGXStyle& style) const
{
    for (int side = CGXStyle::BorderLeft; side <= CGXStyle::BorderBottom; ++side) {
        const auto& pen = style.borders[std::size_t(side)];
        if (!pen || pen->style == 5)
            continue;
        const int w = std::max(pen->width, 1);
        switch (side) {
        case CGXStyle::BorderLeft: dc.FillSolidRect(rect.left, rect.top, w, rect.Height(), pen->color); break;
        case CGXStyle::BorderRight: dc.FillSolidRect(rect.right - w, rect.top, w, rect.Height(), pen->color); break;
        case CGXStyle::BorderTop: dc.FillSolidRect(rect.left, rect.top, rect.Width(), w, pen->color); break;
        default: dc.FillSolidRect(rect.left, rect.bottom - w, rect.Width(), w, pen->color); break;
        }
    }
}

// An empty text is measured as "X" so that it still has a line's height, with width 0. The width
// is kept at 1 or more because a column narrower than the insets gives a negative one: 3 - 4 = -1.
CSize CGXControl::TextSize(CDC& dc, const CString& text, const CGXStyle& style, int width) const
{
    CFont font;
    SelectStyleFont(dc, style, font);
    CRect measured(0, 0, std::max(width, 1), 0);
    const bool wrap = style.wrapText.value_or(false);
    dc.DrawText(text.IsEmpty() ? CString("X") : text, &measured, DT_CALCRECT | (wrap ? DT_WORDBREAK : DT_SINGLELINE));
    return CSize(text.IsEmpty() ? 0 : measured.Width(), measured.Height());
}

// The vertical place is worked out from the measured height, so that it holds for wrapped text
// too. In a rectangle from 10 to 50, a text 14 high starts at 23 when centred and at 36 when
// bottom aligned.
void CGXControl::DrawStyledText(CDC& dc, const CRect& rect, const CString& text, const CGXStyle& style) const
{
    if (text.IsEmpty())
        return;
    CFont font;
    SelectStyleFont(dc, style, font);
    const bool wrap = style.wrapText.value_or(false);
    const UINT format = HorizontalFormat(style) | (wrap ? DT_WORDBREAK : DT_SINGLELINE);
    CRect measured(rect.left, rect.top, rect.right, rect.top);
    dc.DrawText(text, &measured, format | DT_CALCRECT);
    const int height = measured.Height();
    int top = rect.top;
    const int vertical = style.verticalAlignment.value_or(CGXStyle::AlignTop);
    if (vertical == CGXStyle::AlignVCenter)
        top += (rect.Height() - height) / 2;
    else if (vertical == CGXStyle::AlignBottom)
        top = rect.bottom - height;
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    const COLORREF oldColor = dc.SetTextColor(style.textColor.value_or(0));
    // A text taller than the cell starts at the cell's top, so its first line is what stays
    // visible.
    CRect place(rect.left, std::max(top, int(rect.top)), rect.right, rect.bottom);
    dc.DrawText(text, &place, format);
    dc.SetTextColor(oldColor);
    dc.SetBkMode(oldMode);
}

// The order matters: the background would cover the text, and the frame goes last to lie over
// both.
void CGXControl::Draw(CDC& dc, const CRect& rect, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle*)
{
    DrawBackground(dc, rect, style);
    DrawStyledText(dc, GetCellRect(row, col, rect, &style), ShownValue(row, col, style), style);
    DrawFrame(dc, rect, style);
}

CSize CGXControl::CalcSize(CDC& dc, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle*, BOOL)
{
    // Preset to the cell itself, since the grid leaves the block alone when no covered block holds
    // the cell. Covered columns of 60 and 40 give a width of 100, and the text wraps at 96.
    CGXRange block(row, col);
    m_pGrid->GetCoveredCellsRowCol(row, col, block);
    int width = 0;
    for (ROWCOL c = block.left; c <= std::min(block.right, m_pGrid->GetColCount()); ++c)
        width += m_pGrid->GetColWidth(c);
    const CSize text = TextSize(dc, ShownValue(row, col, style), style, width - 2 * kTextInset);
    return CSize(text.cx + 2 * kTextInset, text.cy + 2);
}

BOOL CGXControl::LButtonDown(UINT, CPoint, UINT) { return FALSE; }

BOOL CGXControl::LButtonUp(UINT, CPoint, UINT) { return FALSE; }

CGXHotSpotEdit::CGXHotSpotEdit(CGXGridCore* grid, UINT editId) : CGXEditControl(grid, editId)
{
    // GetButton returns the first child, so the button has to be added before others.
    AddChild(std::make_unique<CGXHotSpotButton>(this));
}

CGXPushbutton::CGXPushbutton(CGXGridCore* grid) : CGXControl(grid) { AddChild(std::make_unique<CGXButton>(this)); }

BOOL CGXPushbutton::LButtonUp(UINT, CPoint, UINT)
{
    // The composed style is asked, so a row, column or standard style can disable the button as
    // well; an unset flag means enabled.
    if (m_pGrid->GetStyleRowCol(m_nRow, m_nCol).readOnly.value_or(false))
        return FALSE;
    OnClickedButton(GetButton());
    return TRUE;
}

CGXWndWrapper::CGXWndWrapper(CGXGridCore* grid, CWnd* wnd, BOOL destroy, BOOL canActivate, BOOL invertBorders)
    : CGXControl(grid), m_pWnd(wnd), m_bDestroy(destroy), m_bCanActivate(canActivate), m_bInvert(invertBorders)
{
}

// The window belongs to the wrapper only when it was built with destroy set; otherwise it outlives
// the wrapper.
CGXWndWrapper::~CGXWndWrapper()
{
    if (m_bDestroy)
        delete m_pWnd;
}

void CGXWndWrapper::Draw(CDC& dc, const CRect& rect, ROWCOL, ROWCOL, const CGXStyle& style, const CGXStyle*)
{
    DrawFrame(dc, rect, style);
    // Remembered even when there is no window to move.
    m_wndRect = rect;
    if (m_pWnd && m_pWnd->GetSafeHwnd()) {
        m_pWnd->MoveWindow(&rect, TRUE);
        m_pWnd->ShowWindow(SW_SHOW);
    }
}

namespace
{
// The drop-down cells whose lists are open.
int g_droppedLists = 0;
} // namespace

// A control destroyed with its list open must give its count back, or GXDiscardNcActivate would
// stay true.
CGXComboBox::~CGXComboBox()
{
    SetDroppedState(FALSE);
}

void CGXComboBox::SetDroppedState(BOOL dropped)
{
    // Repeated calls with the same state count once. Both sides become bool because any nonzero
    // BOOL means true.
    if (bool(dropped) == bool(m_bDropped))
        return;
    m_bDropped = dropped;
    g_droppedLists += dropped ? 1 : -1;
}

BOOL GXDiscardNcActivate()
{
    return g_droppedLists > 0;
}
