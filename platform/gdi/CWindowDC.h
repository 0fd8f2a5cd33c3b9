#pragma once
// The device context of a window's whole rectangle on the screen, or of the whole screen for no
// window, in screen pixels from the window's (or the screen's) top left corner. The screen keeps
// only what is drawn on it with an inverting mix mode (R2_NOT, R2_XORPEN, R2_NOTXORPEN): those
// lines go to the screen's inverted lines (ScreenLines.h), drawing one twice takes it away, and
// the host shows them above its windows. Anything else drawn here is not shown.
#include "platform/gdi/CDC.h"

class CWnd;

class CWindowDC : public CDC
{
public:
    explicit CWindowDC(CWnd* wnd);
    ~CWindowDC() override;

    BOOL LineTo(int x, int y) override;

private:
    CWindowDC(CWnd* wnd, _cairo_surface* surface);
    _cairo_surface* m_surface;
};
