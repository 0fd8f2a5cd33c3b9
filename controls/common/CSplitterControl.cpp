/*
 * Runs a draggable bar and offers its owner helpers to resize the controls beside it. A press
 * captures the mouse and draws an inverting line on the screen, each move takes the line away and
 * draws it at the new place, and the release removes it, moves the bar and notifies the owner. The
 * drag position is kept in screen coordinates but the range in the parent's client coordinates, so
 * a move converts there and back. A drawn line must be drawn again at the same position before
 * that position changes, or it stays on the screen.
 */
#include "controls/common/CSplitterControl.h"

#include "platform/gdi/CWindowDC.h"
#include "platform/ui/Pointer.h"

#include <algorithm>
#include <utility>

IMPLEMENT_DYNAMIC(CSplitterControl, CStatic)

namespace
{
// The sizing pointers of every bar, taken once, at the first creation.
bool g_cursorsLoaded = false;
// Both stay arrows until the first bar is created.
platform::Pointer g_cursorWE = platform::Pointer::Arrow;
platform::Pointer g_cursorNS = platform::Pointer::Arrow;

constexpr int kThickness = 5;
constexpr COLORREF kLineColor = RGB(200, 200, 200);
constexpr COLORREF kFillColor = RGB(200, 220, 220);

// The window's rectangle in its parent's client coordinates, as the model places children: from
// the parent's window rectangle. ScreenToClient would not do: on the desktop it measures from where
// the dialog's panel stands on the screen, which the model's rectangles do not follow.
CRect InParent(const CWnd& wnd)
{
    CRect rect;
    wnd.GetWindowRect(&rect);
    // The style test matters because GetParent returns the owner for a popup window, whose
    // rectangle has to stay in screen coordinates. A child at (120, 80) in a parent at (100, 50)
    // gives (20, 30).
    if (const CWnd* parent = wnd.GetParent(); parent && (wnd.CWnd::GetStyle() & WS_CHILD)) {
        CRect parentRect;
        parent->GetWindowRect(&parentRect);
        rect.OffsetRect(-parentRect.left, -parentRect.top);
    }
    return rect;
}

// Moves a window to a rectangle of its parent's client area; nothing without a parent.
void MoveInParent(CWnd* wnd, CRect (*change)(CRect, int, DWORD), int delta, DWORD side)
{
    // The change is a plain function pointer, so the callers' lambdas can't capture; the delta and
    // the side are passed through to it instead.
    if (!wnd || !IsWindow(wnd->m_hWnd))
        return;
    CWnd* parent = wnd->GetParent();
    if (!parent || !IsWindow(parent->m_hWnd))
        return;
    const CRect moved = change(InParent(*wnd), delta, side);
    wnd->MoveWindow(&moved, TRUE);
}
} // namespace

CSplitterControl::CSplitterControl()
{
    MapMessage(WM_SETCURSOR, &CSplitterControl::OnSetCursor);
}

CSplitterControl::~CSplitterControl() = default;

BOOL CSplitterControl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    CRect bar = rect;
    // The orientation is taken from the requested shape before the thickness is imposed. A
    // rectangle (50, 0, 60, 200) is 10 wide and 200 tall, so it is vertical and becomes (50, 0,
    // 55, 200).
    m_orientation = bar.Width() < bar.Height() ? SPS_VERTICAL : SPS_HORIZONTAL;
    if (m_orientation == SPS_VERTICAL)
        bar.right = bar.left + kThickness;
    else
        bar.bottom = bar.top + kThickness;
    // A static control without SS_NOTIFY lets mouse hits fall through to the window beneath, and
    // the bar could not be dragged.
    if (!CStatic::Create("", style | SS_NOTIFY, bar, parent, id))
        return FALSE;
    if (!g_cursorsLoaded) {
        g_cursorsLoaded = true;
        g_cursorWE = platform::Pointer::SizeWE;
        g_cursorNS = platform::Pointer::SizeNS;
    }
    // Needs both the window and the orientation, as the centre is read from the bar's rectangle. A
    // vertical bar from 50 to 55 gets the range 52 to 52.
    SetRange(0, 0, -1);
    return TRUE;
}

void CSplitterControl::SetRange(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

void CSplitterControl::SetRange(int subtraction, int addition, int root)
{
    // With a centre at 300, SetRange(100, 150, -1) gives 200 to 450. The centre is read once, so
    // the range does not follow the bar when it moves later.
    if (root < 0) {
        const CRect rect = RectInParent();
        root = m_orientation == SPS_VERTICAL ? rect.CenterPoint().x : rect.CenterPoint().y;
    }
    m_minimum = root - subtraction;
    m_maximum = root + addition;
}

int CSplitterControl::SetStyle(int orientation)
{
    // Neither the bar's rectangle nor its range is changed, so a range set for the other axis
    // needs setting again.
    return std::exchange(m_orientation, orientation);
}

void CSplitterControl::SetDrawBar(bool draw)
{
    m_drawBar = draw;
    Invalidate();
}

CRect CSplitterControl::ScreenRect() const
{
    // The client area is the whole window.
    CRect rect;
    GetClientRect(&rect);
    ClientToScreen(&rect);
    return rect;
}

CRect CSplitterControl::RectInParent() const { return InParent(*this); }

void CSplitterControl::OnPaint()
{
    CRect client;
    GetClientRect(&client);
    // Drawn in full before it replaces the old picture. The replacement destroys the old one, so a
    // pointer from GetPicture holds only until the next paint.
    auto picture = std::make_unique<CImageDC>(client.Width(), client.Height());
    if (!m_drawBar) {
        picture->ClearTransparent();
    } else {
        picture->Draw3dRect(&client, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
        CRect inside = client;
        inside.DeflateRect(1, 1);
        CPen pen(PS_SOLID, 1, kLineColor);
        CBrush brush(kFillColor);
        CPen* oldPen = picture->SelectObject(&pen);
        CBrush* oldBrush = picture->SelectObject(&brush);
        picture->Rectangle(&inside);
        // The pen and brush are local, so the old ones go back before these are destroyed.
        picture->SelectObject(oldBrush);
        picture->SelectObject(oldPen);
    }
    m_picture = std::move(picture);
}

LRESULT CSplitterControl::OnSetCursor(WPARAM, LPARAM hitTest)
{
    if (LOWORD(DWORD(hitTest)) != HTCLIENT)
        return DefWindowProc(WM_SETCURSOR, WPARAM(m_hWnd), hitTest);
    platform::SetPointer(m_orientation == SPS_VERTICAL ? g_cursorWE : g_cursorNS);
    return FALSE;
}

void CSplitterControl::DrawLineOnScreen()
{
    // A window DC of no window covers the whole screen, which lets the line run over the
    // neighbouring controls.
    CWindowDC screen(nullptr);
    DrawLine(&screen, m_position.x, m_position.y);
}

void CSplitterControl::DrawLine(CDC* dc, int x, int y)
{
    // The length comes from the bar itself, which stays put during the drag, so the second drawing
    // covers exactly the pixels of the first. For x = 300 the lines are at 299 and 301.
    const CRect rect = ScreenRect();
    CPen pen(PS_SOLID, 1, kLineColor);
    const int oldMode = dc->SetROP2(R2_NOTXORPEN);
    CPen* oldPen = dc->SelectObject(&pen);
    if (m_orientation == SPS_VERTICAL) {
        dc->MoveTo(x - 1, rect.top);
        dc->LineTo(x - 1, rect.bottom);
        dc->MoveTo(x + 1, rect.top);
        dc->LineTo(x + 1, rect.bottom);
    } else {
        dc->MoveTo(rect.left, y - 1);
        dc->LineTo(rect.right, y - 1);
        dc->MoveTo(rect.left, y + 1);
        dc->LineTo(rect.right, y + 1);
    }
    dc->SelectObject(oldPen);
    dc->SetROP2(oldMode);
}

void CSplitterControl::OnLButtonDown(UINT flags, CPoint point)
{
    CStatic::OnLButtonDown(flags, point);
    m_dragging = TRUE;
    SetCapture();
    // The drag starts from the bar's centre and not from the point pressed, so a press and release
    // without a move reports a delta of 0. Only the coordinate across the bar is set; DrawLine
    // ignores the other one.
    const CPoint centre = ScreenRect().CenterPoint();
    if (m_orientation == SPS_VERTICAL)
        m_position.x = m_start = centre.x;
    else
        m_position.y = m_start = centre.y;
    DrawLineOnScreen();
}

void CSplitterControl::OnMouseMove(UINT flags, CPoint point)
{
    if (m_dragging) {
        // Takes away the line at the old position, so it has to come before m_position changes.
        DrawLineOnScreen();
        CPoint at = point;
        ClientToScreen(&at);
        if (CWnd* parent = GetParent()) {
            parent->ScreenToClient(&at);
            // Both coordinates are clamped to the one range, though only the one across the bar
            // counts. With 200 to 450, a pointer at 500 is held at 450. The inner maximum keeps
            // std::clamp defined when the range is inverted; the line then stays at the minimum.
            at.x = std::clamp<LONG>(at.x, m_minimum, std::max(m_minimum, m_maximum));
            at.y = std::clamp<LONG>(at.y, m_minimum, std::max(m_minimum, m_maximum));
            parent->ClientToScreen(&at);
        }
        m_position = at;
        DrawLineOnScreen();
    }
    CStatic::OnMouseMove(flags, point);
}

void CSplitterControl::OnLButtonUp(UINT flags, CPoint point)
{
    if (m_dragging) {
        // The line goes before the bar and the owner's controls move and repaint, since drawing it
        // again over changed pixels would not restore them.
        DrawLineOnScreen();
        m_dragging = FALSE;
        CWnd* owner = GetOwner();
        if (owner && IsWindow(owner->m_hWnd)) {
            CPoint at = m_position;
            // The owner's client coordinates are combined below with a rectangle in the parent's,
            // which agree when the owner is the parent, as it is by default.
            owner->ScreenToClient(&at);
            CRect rect = RectInParent();
            if (m_orientation == SPS_VERTICAL) {
                const int width = rect.Width();
                // The bar is centred on the release position: 5 wide at 400, it runs from 398 to
                // 403.
                rect.left = at.x - width / 2;
                rect.right = rect.left + width;
            } else {
                const int height = rect.Height();
                rect.top = at.y - height / 2;
                rect.bottom = rect.top + height;
            }
            MoveWindow(&rect, TRUE);
            // The notice lives on the stack and SendMessage waits for the handler, so the owner
            // must not keep the pointer. The bar has already moved by then. A start at 300 and a
            // release at 360 give a delta of 60; a delta of 0 is sent too.
            SPC_NMHDR notice;
            notice.hdr.hwndFrom = m_hWnd;
            notice.hdr.idFrom = UINT_PTR(GetDlgCtrlID());
            notice.hdr.code = SPN_SIZED;
            notice.delta = m_orientation == SPS_VERTICAL ? m_position.x - m_start : m_position.y - m_start;
            owner->SendMessage(WM_NOTIFY, WPARAM(GetDlgCtrlID()), LPARAM(&notice));
        }
    }
    CStatic::OnLButtonUp(flags, point);
    // The mouse goes back only after the owner has heard of the move.
    if (GetCapture() == this)
        ReleaseCapture();
}

void CSplitterControl::ChangeWidth(CWnd* wnd, int delta, DWORD side)
{
    MoveInParent(
        wnd,
        [](CRect rect, int by, DWORD which) {
            // For a window from 10 to 110 and a delta of 20, CW_LEFTALIGN gives 10 to 130 and
            // CW_RIGHTALIGN gives -10 to 110. Any other side leaves the rectangle as it is.
            if (which == CW_LEFTALIGN)
                rect.right += by;
            else if (which == CW_RIGHTALIGN)
                rect.left -= by;
            return rect;
        },
        delta, side);
}

void CSplitterControl::ChangeHeight(CWnd* wnd, int delta, DWORD side)
{
    MoveInParent(
        wnd,
        [](CRect rect, int by, DWORD which) {
            if (which == CW_TOPALIGN)
                rect.bottom += by;
            else if (which == CW_BOTTOMALIGN)
                rect.top -= by;
            return rect;
        },
        delta, side);
}

void CSplitterControl::ChangePos(CWnd* wnd, int dx, int dy)
{
    if (!wnd || !IsWindow(wnd->m_hWnd))
        return;
    CWnd* parent = wnd->GetParent();
    if (!parent || !IsWindow(parent->m_hWnd))
        return;
    CRect rect = InParent(*wnd);
    rect.OffsetRect(-dx, dy);
    wnd->MoveWindow(&rect, TRUE);
}
