/*
 * Gives window drawing a one-pixel cairo surface to work against and sends lines drawn in an
 * inverting mode to the shared list of screen lines instead.
 */
#include "platform/gdi/CWindowDC.h"

#include "platform/gdi/ScreenLines.h"
#include "platform/ui/CWnd.h"

#include <cairo.h>

#include <cmath>

namespace
{
cairo_surface_t* NothingShown() { return cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1); }
} // namespace

CWindowDC::CWindowDC(CWnd* wnd) : CWindowDC(wnd, NothingShown()) {}

CWindowDC::CWindowDC(CWnd* wnd, cairo_surface_t* surface) : CDC(cairo_create(surface)), m_surface(surface)
{
    if (wnd && IsWindow(wnd->m_hWnd)) {
        CPoint origin(0, 0);
        wnd->ClientToScreen(&origin);
        SetViewportOrg(origin.x, origin.y);
    }
}

CWindowDC::~CWindowDC()
{
    cairo_destroy(GetCairo());
    // cairo_create took its own reference to the surface, so the one from its creation is released
    // here.
    cairo_surface_destroy(m_surface);
}

BOOL CWindowDC::LineTo(int x, int y)
{
    const int mode = GetROP2();
    if (mode == R2_NOT || mode == R2_XORPEN || mode == R2_NOTXORPEN) {
        // Both ends go through the viewport origin set in the constructor, so the listed line is
        // in screen pixels.
        const Point2 a = ToDevice(GetCurrentPosition().x, GetCurrentPosition().y);
        const Point2 b = ToDevice(x, y);
        platform::InvertScreenLine(platform::ScreenLine{
            POINT{LONG(std::lround(a.x)), LONG(std::lround(a.y))}, POINT{LONG(std::lround(b.x)), LONG(std::lround(b.y))},
            GetCurrentPen().m_color});
    }
    SetCurrentPosition(CPoint(x, y));
    return TRUE;
}
