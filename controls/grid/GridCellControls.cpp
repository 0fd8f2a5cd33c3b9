/*
 * Draws the special cells of the grids and turns what the operator does in them into window
 * messages for the window that GridMessageTarget finds. Ends of editing are sent, so the
 * receiver's answer is stored before the base class closes the edit; clicks and combo box choices
 * are posted and handled later from the message queue. A posted choice carries the address of its
 * combo box, which Live can check against the set of existing ones. The picture cells work out a
 * target rectangle first and then share DrawGridImage. The icon source and the set of live combo
 * boxes are function-local statics shared by all grids.
 */
#include "controls/grid/GridCellControls.h"

#include "controls/grid/CGridControl.h"
#include "controls/grid/CGridImageCtrlUserAttribute.h"
#include "platform/grid/GridDialog.h"
#include "platform/gdi/CDC.h"
#include "platform/grid/CGXImage.h"
#include "platform/ui/CFont.h"
#include "platform/ui/WinMessages.h"

#include <algorithm>
#include <set>
#include <cstdlib>

namespace
{
constexpr COLORREF kFace = RGB(240, 240, 240);     // the system's button face
constexpr COLORREF kShadow = RGB(160, 160, 160);   // its shadow
constexpr COLORREF kHighlight = RGB(255, 255, 255); // its highlight
constexpr COLORREF kDarkShadow = RGB(105, 105, 105);

// The kit's edges: raised (style 5) lights the top and left, sunken (style 10) the bottom and right.
void DrawEdge(CDC& dc, const CRect& r, bool sunken)
{
    // Two nested one-pixel frames make the edge. Sunken is not a plain swap of the raised colours:
    // the dark shadow moves from the outer bottom and right lines to the inner top and left ones.
    const COLORREF outerLight = sunken ? kShadow : kHighlight, outerDark = sunken ? kHighlight : kDarkShadow;
    const COLORREF innerLight = sunken ? kDarkShadow : kFace, innerDark = sunken ? kFace : kShadow;
    // The dark lines are drawn last, so they own the top-right and bottom-left corner pixels that
    // both pairs of lines cover.
    auto frame = [&](const CRect& f, COLORREF light, COLORREF dark) {
        // Deflating can use up a small rectangle: one 2 pixels wide leaves an inner frame of width
        // 0, which is skipped.
        if (f.Width() <= 0 || f.Height() <= 0)
            return;
        dc.FillSolidRect(f.left, f.top, f.Width(), 1, light);
        dc.FillSolidRect(f.left, f.top, 1, f.Height(), light);
        dc.FillSolidRect(f.left, f.bottom - 1, f.Width(), 1, dark);
        dc.FillSolidRect(f.right - 1, f.top, 1, f.Height(), dark);
    };
    frame(r, outerLight, outerDark);
    CRect inner = r;
    inner.DeflateRect(1, 1);
    frame(inner, innerLight, innerDark);
}

CGridControl* GridOf(CGXGridCore* grid) { return dynamic_cast<CGridControl*>(grid); }

// Built on first use, so it exists whenever a caller gets here. It starts as an empty function,
// which has to be tested before it is called.
CGXIconControl::IconSource& Icons()
{
    static CGXIconControl::IconSource source;
    return source;
}
} // namespace

CWnd* GridMessageTarget(CGXGridCore* grid)
{
    // The cast gives null for a null grid as well as for a core that is not a CGridControl, so
    // both end in "no receiver" and the callers drop their message.
    CGridControl* window = GridOf(grid);
    if (!window)
        return nullptr;
    if (window->m_pOwner)
        return window->m_pOwner;
    return window->GetParent();
}

BOOL GridEditBox::OnEndEditing()
{
    // Cleared first, so that an end of editing nobody was told about reads as 0 and not as the
    // previous answer.
    m_answer = 0;
    // SendMessage returns only when the owner has finished, so the owner sees the cell before the
    // base class ends the edit. With the notify flag at 0 the target is not even looked up.
    if (CWnd* owner = m_notify ? GridMessageTarget(m_pGrid) : nullptr)
        m_answer = owner->SendMessage(CGridControl::kEditEnded, WPARAM(m_nRow), LPARAM(m_nCol));
    return CGXEditControl::OnEndEditing();
}

namespace
{
// Holds the address of each GridComboBox between its constructor and its destructor. The
// constructor and destructor must keep adding and removing it, as Live has no other knowledge of
// what still exists.
std::set<const GridComboBox*>& LiveComboBoxes()
{
    static std::set<const GridComboBox*> live;
    return live;
}
} // namespace

GridComboBox::GridComboBox(CGXGridCore* grid) : CGXComboBox(grid, kEditId, kListId, 1) { LiveComboBoxes().insert(this); }

GridComboBox::~GridComboBox() { LiveComboBoxes().erase(this); }

// Compares the address only and never reads through it, so a message that outlives its combo box
// can be checked without touching freed memory.
const GridComboBox* GridComboBox::Live(LPARAM combo)
{
    const auto* box = reinterpret_cast<const GridComboBox*>(combo);
    return LiveComboBoxes().count(box) ? box : nullptr;
}

BOOL GridComboBox::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The message is posted before the base class handles the selection, yet it is delivered only
    // after this call has returned to the message loop. The receiver therefore runs after the base
    // class has had its turn.
    if (lParam != GetEditWindow() && GetDroppedState() && HIWORD(wParam) == 1) {
        CWnd* owner = GridMessageTarget(m_pGrid);
        // Column 4 reports a different message from columns 5 and 6; a choice in any other column
        // goes to the base class alone.
        if (owner && m_nCol == 4)
            owner->PostMessage(CGridControl::kMethodChosen, WPARAM(m_nRow), LPARAM(this));
        else if (owner && (m_nCol == 5 || m_nCol == 6))
            owner->PostMessage(CGridControl::kValueChosen, WPARAM(m_nRow), LPARAM(this));
    }
    return CGXComboBox::OnCommand(wParam, lParam);
}

void GridHotSpotButton::Draw(CDC& dc, BOOL active)
{
    // All three conditions must hold, so a button that keeps its pressed flag while its cell is
    // inactive is still drawn raised.
    const bool pressed = active && m_bFocus && m_bPressed;
    dc.FillSolidRect(&m_rect, kFace);
    DrawEdge(dc, m_rect, pressed);
    // The arrow moves one pixel right and down with the sunken face.
    CPoint corner = m_rect.TopLeft();
    if (pressed)
        corner.x += 1, corner.y += 1;
    // The arrow's lowest row is 10 below the corner, or 11 when pressed, so 12 rows are the least
    // that hold it. Lower buttons show only the face and edge.
    if (m_rect.Height() < 12)
        return;
    auto fill = [&](int x, int y, int w, int h) { dc.FillSolidRect(corner.x + x, corner.y + y, w, h, RGB(0, 0, 0)); };
    fill(3, 3, 6, 2);
    fill(6, 4, 3, 3);
    // The arrow head narrows by one pixel on each side per row: widths 7, 5, 3 and 1, starting at
    // x = 4, 5, 6 and 7, so that its tip sits under the middle.
    for (int i = 0; i <= 3; ++i)
        fill(4 + i, 7 + i, 7 - 2 * i, 1);
}

GridHotSpot::GridHotSpot(CGXGridCore* grid) : CGXHotSpotEdit(grid, kEditId)
{
    // The base class brings its own button. It is removed before the replacement is added, so that
    // the cell does not carry two; the unique_ptr hands the new one over to the control.
    RemoveChild(GetButton());
    AddChild(std::make_unique<GridHotSpotButton>(this));
}

// Works as in GridEditBox, but with no notify flag: each end of editing is reported when there is
// a receiver.
BOOL GridHotSpot::OnEndEditing()
{
    m_answer = 0;
    if (CWnd* owner = GridMessageTarget(m_pGrid))
        m_answer = owner->SendMessage(CGridControl::kHotSpotEditEnded, WPARAM(m_nRow), LPARAM(m_nCol));
    return CGXHotSpotEdit::OnEndEditing();
}

void GridHotSpot::OnClickedButton(CGXChild*)
{
    // Posted, so the receiver may open a dialog or change the cell without doing so inside the
    // control's own mouse handling. LButtonUp calls this too, and the row and column are all that
    // identifies the press.
    if (CWnd* owner = GridMessageTarget(m_pGrid))
        owner->PostMessage(CGridControl::kHotSpotPressed, WPARAM(m_nRow), LPARAM(m_nCol));
}

BOOL GridHotSpot::LButtonUp(UINT flags, CPoint point, UINT hit)
{
    const CString value = GetValue();
    // A style that leaves readOnly unset counts as editable. Returning TRUE without calling the
    // base class is what keeps these cells from starting an edit.
    if (value.IsEmpty() || value == "::" || m_pGrid->GetStyleRowCol(m_nRow, m_nCol).readOnly.value_or(false)) {
        OnClickedButton(GetButton());
        return TRUE;
    }
    return CGXHotSpotEdit::LButtonUp(flags, point, hit);
}

GridPushButton::GridPushButton(CGXGridCore* grid) : CGXPushbutton(grid)
{
    // The child is exchanged in the same way as in GridHotSpot.
    RemoveChild(GetButton());
    AddChild(std::make_unique<GridChildPushButton>(this));
}

void GridPushButton::OnClickedButton(CGXChild*)
{
    if (CWnd* owner = GridMessageTarget(m_pGrid))
        owner->PostMessage(CGridControl::kButtonPressed, WPARAM(m_nRow), LPARAM(m_nCol));
}

void GridPushButton::Draw(CDC& dc, const CRect& rect, ROWCOL row, ROWCOL col, const CGXStyle& style, const CGXStyle*)
{
    if (rect.IsRectEmpty() || rect.Width() <= 1 || rect.Height() <= 1)
        return;
    // The font and text colour are saved here and put back at the end, because the device context
    // is shared with the cells drawn after this one. The early return above comes before any
    // change to it.
    const CFont previous = dc.GetCurrentFont();
    CFont font;
    SelectStyleFont(dc, style, font);
    DrawFrame(dc, rect, style);
    const COLORREF oldColor = dc.SetTextColor(style.textColor.value_or(0));
    const bool enabled = !style.readOnly.value_or(false);
    CGXChild* button = GetButton();
    CGridControl* grid = GridOf(m_pGrid);
    const bool current = grid && grid->IsCurrentCell(row, col);
    // Focus shows only on the current cell of an active frame on screen. Since pressed depends on
    // focus, a printed button is always raised.
    const bool focus = current && !m_pGrid->IsPrinting() && m_pGrid->IsActiveFrame() && button && button->m_bFocus;
    const bool pressed = focus && button->m_bPressed;
    COLORREF face = kFace;
    const CString attribute = style.GetUserAttribute(kFaceColorAttribute);
    // The number is a COLORREF with red in the low byte: "255" gives a red face, "16711680" a blue
    // one. Text that does not start with a number yields 0, which is black.
    if (!attribute.IsEmpty())
        face = COLORREF(std::strtoul(attribute.GetString(), nullptr, 10));
    dc.FillSolidRect(&rect, face);
    DrawEdge(dc, rect, pressed);
    // Leaves room for the edge and for the shift when pressed: in a button from (0, 0) to (100,
    // 20) the caption spans (1, 1) to (98, 18), and (2, 2) to (99, 19) when pressed, still inside.
    CRect caption(rect.left + 1, rect.top + 1, rect.right - 2, rect.bottom - 2);
    const CString text = style.choiceList.value_or(CString());
    if (enabled) {
        if (pressed)
            caption.OffsetRect(1, 1);
        GXDrawFocusText(dc, caption, text, DT_WORDBREAK, focus);
    } else {
        // Etched: the highlight one pixel right and down, the shadow in place.
        const int oldMode = dc.SetBkMode(TRANSPARENT);
        // DrawText takes the rectangle through a pointer, so each of the two passes gets its own
        // copy. The highlight goes first so that the shadow text covers it where they overlap, and
        // the transparent mode keeps the second pass from erasing the first.
        CRect etched = caption;
        etched.OffsetRect(1, 1);
        dc.SetTextColor(kHighlight);
        dc.DrawText(text, &etched, DT_WORDBREAK);
        dc.SetTextColor(kShadow);
        CRect place = caption;
        dc.DrawText(text, &place, DT_WORDBREAK);
        dc.SetBkMode(oldMode);
    }
    dc.SetTextColor(oldColor);
    // SelectObject needs a pointer to a non-const font, hence the copy of the saved one.
    CFont restored = previous;
    dc.SelectObject(&restored);
}

// Measures with whatever font is selected, so the caller selects the cell's font first. Empty text
// has no extent and counts as fitting.
bool GridForceFitStatic::FitText(CDC& dc, const CString& text, const RECT& rect, CString& out)
{
    const LONG width = rect.right - rect.left;
    if (width >= dc.GetTextExtent(text).cx) {
        out = text;
        return false;
    }
    // Front and back grow together by one character while the candidate stays narrower.
    CString best;
    // With 10 pixels a character, 20 characters and a width of 120: one on each side takes 90, two
    // take 110, three would take 130, so two are kept. The halves do not meet in practice, because
    // a candidate holding the whole text plus the ellipsis is wider than the text that already
    // failed to fit.
    for (int length = 1; length <= text.GetLength(); ++length) {
        const CString candidate = text.Left(length) + kEllipsis + text.Right(length);
        if (dc.GetTextExtent(candidate).cx >= width)
            break;
        best = candidate;
    }
    if (best.IsEmpty())
        return false;
    out = best;
    return true;
}

CString GridForceFitStatic::Shortened(CDC& dc, ROWCOL row, ROWCOL col, const CRect& rect, const CGXStyle& style) const
{
    CString shown = ShownValue(row, col, style);
    if (m_pGrid->IsPrinting() || shown.IsEmpty())
        return shown;
    CFont font;
    // FitText measures in the selected font, so the style's font has to be in place before it.
    SelectStyleFont(dc, style, font);
    // The same string is input and output. That works because FitText assigns out only after its
    // last read of the text. The result is not needed: when nothing can be shortened, shown keeps
    // the full text.
    FitText(dc, shown, GetCellRect(row, col, rect, &style), shown);
    return shown;
}

void GridForceFitStatic::Draw(CDC& dc, const CRect& rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                              const CGXStyle*)
{
    DrawBackground(dc, rect, style);
    DrawStyledText(dc, GetCellRect(row, col, rect, &style), Shortened(dc, row, col, rect, style), style);
    DrawFrame(dc, rect, style);
}

// Has to shorten exactly as Draw does, otherwise the size would belong to a text the cell does not
// show. Printing leaves the text whole, so the base class measures it then.
CSize GridForceFitStatic::CalcSize(CDC& dc, ROWCOL row, ROWCOL col, const CGXStyle& style,
                                   const CGXStyle* standard, BOOL vertical)
{
    if (m_pGrid->IsPrinting())
        return CGXStatic::CalcSize(dc, row, col, style, standard, vertical);
    CGXRange block(row, col);
    m_pGrid->GetCoveredCellsRowCol(row, col, block);
    int width = 0, height = 0;
    // A covered block may reach past the last column or row, so the sums stop at the grid's
    // counts.
    for (ROWCOL c = block.left; c <= std::min(block.right, m_pGrid->GetColCount()); ++c)
        width += m_pGrid->GetColWidth(c);
    for (ROWCOL r = block.top; r <= std::min(block.bottom, m_pGrid->GetRowCount()); ++r)
        height += m_pGrid->GetRowHeight(r);
    const CString shown = Shortened(dc, row, col, CRect(0, 0, width, height), style);
    // The text is measured 4 pixels narrower than the block and the same 4 are added back: columns
    // of 60 and 40 give 100, the text gets 96, and a text 80 wide returns 84.
    const CSize text = TextSize(dc, shown, style, width - 4);
    return CSize(text.cx + 4, text.cy + 2);
}

CGridControl* GridWndCtrlWrapper::NestedGrid() const { return dynamic_cast<CGridControl*>(m_pWnd); }

void GridWndCtrlWrapper::Draw(CDC& dc, const CRect& rect, ROWCOL row, ROWCOL col, const CGXStyle& style,
                              const CGXStyle* standard)
{
    CGridControl* nested = NestedGrid();
    // One control serves many cells but has only one live window, so every cell except the active
    // bound one gets a drawn picture of the nested grid. A wrapped window that is not a grid goes
    // to the base class.
    if (nested && (m_pGrid->IsPrinting() || row != m_nRow || col != m_nCol || !m_bActive)) {
        DrawFrame(dc, rect, style);
        // The nested grid draws with the cell's top-left corner as its origin, clipped to the cell.
        const int saved = dc.SaveDC();
        // Reads the present origin, since SetWindowOrg returns the old one. Subtracting the cell's
        // corner from it makes (0, 0) land on that corner: with origin 0 and a cell at x = 120 the
        // new origin is -120.
        const CPoint origin = dc.SetWindowOrg(0, 0);
        dc.SetWindowOrg(origin.x - rect.left, origin.y - rect.top);
        dc.IntersectClipRect(0, 0, rect.Width(), rect.Height());
        // The nested grid takes over the outer printing state, as its own cells ask IsPrinting
        // too, for instance to print texts whole. It is reset straight after drawing so that its
        // screen drawing is not affected.
        nested->SetPrinting(m_pGrid->IsPrinting());
        nested->DrawDirectToDC(dc, CRect(0, 0, rect.Width(), rect.Height()));
        nested->SetPrinting(false);
        // Undoes the origin and the clipping together; without it the following cells would be
        // shifted and cut off.
        dc.RestoreDC(saved);
        return;
    }
    CGXWndWrapper::Draw(dc, rect, row, col, style, standard);
}

void GridWndCtrlWrapper::OnNotifyMsg(UINT message, WPARAM, LPARAM)
{
    if (message != WM_VSCROLL && message != WM_HSCROLL)
        return;
    CGridControl* grid = GridOf(m_pGrid);
    if (grid && (grid->GetStyle() & (WS_VSCROLL | WS_HSCROLL))) {
        // The live window would stay where it was while the cells move. Once the cell is inactive,
        // Draw paints the nested grid at the cell's new place.
        SetActive(FALSE);
        Refresh();
    }
}

// Replaces the source for all icon cells at once; an empty function turns icons off.
void CGXIconControl::SetIconSource(IconSource source) { Icons() = std::move(source); }

bool CGXIconControl::HasIconSource() { return bool(Icons()); }

bool CGXIconControl::IconNumber(const CString& value, int& icon)
{
    if (value.Left(4) != "#ICO")
        return false;
    const int close = value.Find(')');
    // The digits start at index 5, after "#ICO(". For "#ICO(12)" the bracket is at 7, so 2
    // characters are taken and the icon is 12. Without a closing bracket the rest of the value is
    // taken, and atoi stops at the first character that is not a digit, giving 0 if there is none.
    const CString digits = value.Mid(5, close < 0 ? value.GetLength() : close - 5);
    icon = std::atoi(digits.GetString());
    return true;
}

CPoint CGXIconControl::IconOrigin(const RECT& cell)
{
    const LONG width = cell.right - cell.left, height = cell.bottom - cell.top;
    // In a cell 50 wide and 20 high the icon starts 9 pixels in; vertically (20 - 32) / 2 is
    // negative, so it starts at the top edge and runs over the bottom.
    return CPoint(cell.left + std::max<LONG>(0, (width - kIconSize) / 2),
                  cell.top + std::max<LONG>(0, (height - kIconSize) / 2));
}

void CGXIconControl::Draw(CDC& dc, const CRect& rect, ROWCOL, ROWCOL, const CGXStyle& style, const CGXStyle*)
{
    DrawBackground(dc, rect, style);
    if (rect.IsRectEmpty() || rect.Width() <= 1 || rect.Height() <= 1)
        return;
    int icon = 0;
    if (!IconNumber(style.value.value_or(CString()), icon))
        return;
    // A missing source or picture is no error: the cell still gets its frame. The shared_ptr keeps
    // the picture alive until it is drawn.
    if (Icons())
        if (std::shared_ptr<const CGXImage> picture = Icons()(icon); picture && !picture->IsEmpty()) {
            const CPoint at = IconOrigin(rect);
            DrawGridImage(dc, *picture, CRect(at.x, at.y, at.x + kIconSize, at.y + kIconSize));
        }
    DrawFrame(dc, rect, style);
}

// Fills the longer side of the picture first and falls back to the other side if that overflows. A
// picture of 200 x 100 in a cell of 100 x 60 with margin 5 has 90 x 50 free: width 90 gives height
// 45, which fits, and centring yields (5, 7) to (95, 52).
void CGridImageCtrl::FitImageRect(const RECT& image, CSize cell, RECT& out, int margin) const
{
    const double w = image.right - image.left, h = image.bottom - image.top;
    // Margins larger than the cell make these negative. The result then has no positive area,
    // which Draw checks before stretching.
    const int available = cell.cx - 2 * margin, availableHeight = cell.cy - 2 * margin;
    out = RECT{0, 0, 0, 0};
    if (w <= 0 || h <= 0)
        return;
    int outWidth, outHeight;
    if (w < h) {
        const double ratio = h / w;
        outHeight = availableHeight;
        outWidth = int(availableHeight / ratio);
        if (available < outWidth) {
            outWidth = available;
            outHeight = int(ratio * available);
        }
    } else {
        const double ratio = w / h;
        outWidth = available;
        outHeight = int(available / ratio);
        if (availableHeight < outHeight) {
            outHeight = availableHeight;
            outWidth = int(availableHeight * ratio);
        }
    }
    const int dx = (available - outWidth) / 2 + margin, dy = (availableHeight - outHeight) / 2 + margin;
    out = RECT{dx, dy, dx + outWidth, dy + outHeight};
}

void CGridImageCtrl::Draw(CDC& dc, const CRect& rect, ROWCOL, ROWCOL, const CGXStyle& style, const CGXStyle*)
{
    DrawBackground(dc, rect, style);
    const CGridImageCtrlUserAttribute* attribute = CGridImageCtrlUserAttribute::Of(style);
    // The style's attribute is optional and so is its picture; without either, only the background
    // is drawn.
    const CGXImage* image = attribute ? attribute->GetPicture() : nullptr;
    if (!image || image->IsEmpty())
        return;
    RECT fitted;
    FitImageRect(CRect(0, 0, image->width, image->height), rect.Size(), fitted, attribute->GetMargin());
    if (fitted.right <= fitted.left || fitted.bottom <= fitted.top)
        return;
    // HALFTONE averages source pixels when shrinking, where other modes drop lines. The old mode
    // is put back for the cells drawn later.
    const int old = dc.SetStretchBltMode(HALFTONE);
    DrawGridImage(dc, *image,
                  CRect(rect.left + fitted.left, rect.top + fitted.top, rect.left + fitted.right, rect.top + fitted.bottom));
    dc.SetStretchBltMode(old);
}

// Returning the size the block already has makes an automatic fit leave it as it is, with the sums
// bounded as in GridForceFitStatic::CalcSize.
CSize CGridImageCtrl::CalcSize(CDC&, ROWCOL row, ROWCOL col, const CGXStyle&, const CGXStyle*, BOOL)
{
    CGXRange block(row, col);
    m_pGrid->GetCoveredCellsRowCol(row, col, block);
    int width = 0, height = 0;
    for (ROWCOL c = block.left; c <= std::min(block.right, m_pGrid->GetColCount()); ++c)
        width += m_pGrid->GetColWidth(c);
    for (ROWCOL r = block.top; r <= std::min(block.bottom, m_pGrid->GetRowCount()); ++r)
        height += m_pGrid->GetRowHeight(r);
    return CSize(width, height);
}

void DrawGridImage(CDC& dc, const CGXImage& image, const RECT& dest)
{
    // Refuses a picture whose pixel buffer is shorter than its dimensions claim, as the stretch
    // would read past the end. The factors are widened first so that the product is not computed
    // in int.
    if (image.IsEmpty() || image.pixels.size() < size_t(image.width) * size_t(image.height))
        return;
    std::vector<BYTE> bgra(image.pixels.size() * 4);
    for (size_t i = 0; i < image.pixels.size(); ++i) {
        const uint32_t p = image.pixels[i];
        // Written out byte by byte in the order blue, green, red, alpha: 0x80112233 becomes 33 22
        // 11 80, whatever the machine's byte order.
        bgra[4 * i] = BYTE(p), bgra[4 * i + 1] = BYTE(p >> 8), bgra[4 * i + 2] = BYTE(p >> 16), bgra[4 * i + 3] = BYTE(p >> 24);
    }
    dc.StretchPixels(bgra, image.width, image.height, dest);
}
