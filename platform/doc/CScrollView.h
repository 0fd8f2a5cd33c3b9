#pragma once
// A view larger than its window: the document's total size, in logical units of one pixel each,
// scrolled by the window's scroll bars, the scroll messages and the mouse wheel, a line or a page at
// a time. A bar takes its strip of the window while it shows, so the page is the window less the
// bars; the position stays within the total size less the page.
#include "platform/doc/CView.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/ui/ScrollBarWindow.h"

class CScrollView : public CView, public ScrollBarWindow
{
    DECLARE_DYNAMIC(CScrollView)
public:
    // A zero page or line step takes a tenth or a hundredth of the total size.
    void SetScrollSizes(int mapMode, SIZE total, const SIZE& page = SIZE{0, 0}, const SIZE& line = SIZE{0, 0});
    int GetMapMode() const { return m_mapMode; }
    CSize GetTotalSize() const { return m_total; }
    CPoint GetScrollPosition() const { return m_position; }
    // Scrolls to the position, kept within the total size.
    void ScrollToPosition(POINT position);

    ScrollBarState GetScrollBarState(int bar) const override;

protected:
    CScrollView() = default;

    void OnHScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    void OnVScroll(UINT code, UINT pos, CWnd* scrollBar) override;
    // Three lines down or up per notch; sideways when only the width scrolls.
    BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
    void OnSize(UINT type, int cx, int cy) override;
    // The position or the bars changed: by default the window is repainted.
    virtual void OnScrolled();

private:
    // Which bars show, and the part of the window they leave.
    struct Bars {
        bool across = false;
        bool down = false;
        CSize page{0, 0};
    };
    Bars LayOutBars() const;

    int m_mapMode = MM_TEXT;
    CSize m_total{0, 0};
    CSize m_pageStep{0, 0};
    CSize m_lineStep{0, 0};
    CPoint m_position{0, 0};
};
