#pragma once
// A thin bar between two areas of a dialog. The operator drags it with the left button: an
// inverted double line follows the pointer on the screen within the bar's range, and on release
// the bar moves there and tells its owner by WM_NOTIFY (SPN_SIZED, an SPC_NMHDR) how far it moved,
// so that the owner can resize the controls on either side (ChangeWidth, ChangeHeight, ChangePos).
// A bar narrower than it is tall is vertical (dragged left and right), any other horizontal.
#include "platform/gdi/CDC.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/PictureWindow.h"

#include <memory>

constexpr UINT SPN_SIZED = 0x0401;

// Orientations.
constexpr int SPS_VERTICAL = 1;
constexpr int SPS_HORIZONTAL = 2;

// Sides of ChangeWidth and ChangeHeight.
constexpr DWORD CW_LEFTALIGN = 1;   // the right edge moves by +delta
constexpr DWORD CW_RIGHTALIGN = 2;  // the left edge moves by -delta
constexpr DWORD CW_TOPALIGN = 3;    // the bottom edge moves by +delta
constexpr DWORD CW_BOTTOMALIGN = 4; // the top edge moves by -delta

struct SPC_NMHDR {
    NMHDR hdr;
    // Release position minus start position across the bar, in pixels (right or down positive).
    int delta = 0;
};

class CSplitterControl : public CStatic, public PictureWindow
{
    DECLARE_DYNAMIC(CSplitterControl)
public:
    CSplitterControl();
    ~CSplitterControl() override;

    // The bar is made 5 pixels thick at the rectangle's left (vertical) or top (horizontal), and
    // may move only to its own centre until a range is set.
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // The range of the drag line, in the parent's client coordinates.
    void SetRange(int minimum, int maximum);
    // From root - subtraction to root + addition; a negative root is the bar's present centre.
    void SetRange(int subtraction, int addition, int root);
    int GetRangeMinimum() const { return m_minimum; }
    int GetRangeMaximum() const { return m_maximum; }
    // SPS_VERTICAL or SPS_HORIZONTAL; returns the previous orientation.
    int SetStyle(int orientation);
    int GetStyle() const { return m_orientation; }
    void SetDrawBar(bool draw);
    bool IsDragging() const { return m_dragging; }

    static void ChangeWidth(CWnd* wnd, int delta, DWORD side = CW_LEFTALIGN);
    static void ChangeHeight(CWnd* wnd, int delta, DWORD side = CW_TOPALIGN);
    // Shifts the window by -dx across and +dy down in its parent's client coordinates.
    static void ChangePos(CWnd* wnd, int dx, int dy);

    const CImageDC* GetPicture() const override { return m_picture.get(); }
    bool PaintsOnRequest() const override { return true; }

protected:
    // The drag line at the screen point: two one-pixel lines either side of it across the bar's
    // length, inverting, so that drawing it again takes it away.
    virtual void DrawLine(CDC* dc, int x, int y);

    void OnPaint() override;
    void OnMouseMove(UINT flags, CPoint point) override;
    void OnLButtonDown(UINT flags, CPoint point) override;
    void OnLButtonUp(UINT flags, CPoint point) override;

private:
    LRESULT OnSetCursor(WPARAM wnd, LPARAM hitTest);
    // The bar's rectangle on the screen, and in its parent's client coordinates.
    CRect ScreenRect() const;
    CRect RectInParent() const;
    void DrawLineOnScreen();

    BOOL m_dragging = FALSE;
    int m_orientation = SPS_VERTICAL;
    CPoint m_position;
    int m_minimum = -1;
    int m_maximum = -1;
    int m_start = 0;
    bool m_drawBar = true;
    std::unique_ptr<CImageDC> m_picture;
};
