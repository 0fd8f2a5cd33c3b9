/*
 * Draws GDI-style shapes, pictures and text on a cairo context. Pens, brushes, fonts, colours and
 * the mapping are plain members that reach cairo only when something is drawn: a shape maps its
 * points with ToDevice, builds a path, and FillBrush and StrokePen set the source and consume that
 * path. The logical mapping never enters cairo's matrix, so code that changes the matrix for one
 * shape has to restore it. Text works alike, with ApplyFont setting cairo's font before measuring
 * or drawing. CImageDC adds an image surface whose pixels can be read back, which CBitmap and
 * TransparentBlt rely on.
 */
#include "platform/gdi/CDC.h"

#include "platform/gdi/CBitmap.h"
#include "platform/gdi/PrivateFonts.h"
#include "platform/gdi/TextLayout.h"
#include "platform/ui/StockFont.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <sstream>
#include <utility>
#include <vector>

namespace
{
constexpr double kPi = 3.14159265358979323846;
// The font a device context starts with, as the system font: 16 units high.
LOGFONT DefaultFont()
{
    LOGFONT font;
    // Negative, so ApplyFont takes it as a character height and not as a cell height.
    font.lfHeight = -13;
    font.lfWeight = FW_NORMAL;
    return font;
}
} // namespace

// The context is borrowed: it must outlive all drawing, and the destructor does not release it.
// The starting objects are a black pen one unit wide, a white brush and the default font.
CDC::CDC(cairo_t* cairo) : m_cr(cairo)
{
    // Shapes are drawn without smoothing, as GDI draws them: every pixel has the pen's colour.
    cairo_set_antialias(m_cr, CAIRO_ANTIALIAS_NONE);
    m_pen.CreatePen(PS_SOLID, 1, 0);
    m_brush.CreateSolidBrush(RGB(255, 255, 255));
    LOGFONT font = DefaultFont();
    m_font.CreateFontIndirect(&font);
}

// A level left saved stays on the cairo context, which its owner may already have destroyed.
CDC::~CDC() = default;

// Pushes one entry here and one on cairo's own stack; the two must stay paired, since the clipping
// lives only in cairo's. The level returned is the new stack size. The resolution set by
// SetPixelsPerInch is not part of the state.
int CDC::SaveDC()
{
    m_saved.push_back(SavedState{m_pen, m_brush, m_font, m_textColor, m_bkColor, m_bkMode, m_textAlign, m_mapMode,
                                 m_stretchMode, m_rop2, m_windowExt, m_viewportExt, m_windowOrg, m_viewportOrg,
                                 m_current});
    cairo_save(m_cr);
    return int(m_saved.size());
}

BOOL CDC::RestoreDC(int saved)
{
    const int levels = int(m_saved.size());
    // A negative number counts back from the top: with three levels saved, -1 gives 3 and -3 gives
    // 1. Zero falls below 1 and is refused.
    const int level = saved < 0 ? levels + 1 + saved : saved;
    if (level < 1 || level > levels)
        return FALSE;
    // Levels above the wanted one are dropped unread, each with its cairo_restore. Going back to
    // level 1 of 3 discards two here, and the code below then pops and applies the first.
    while (int(m_saved.size()) > level) {
        m_saved.pop_back();
        cairo_restore(m_cr);
    }
    SavedState state = std::move(m_saved.back());
    m_saved.pop_back();
    cairo_restore(m_cr);
    m_pen = state.pen;
    m_brush = state.brush;
    m_font = state.font;
    m_textColor = state.textColor;
    m_bkColor = state.bkColor;
    m_bkMode = state.bkMode;
    m_textAlign = state.textAlign;
    m_mapMode = state.mapMode;
    m_stretchMode = state.stretchMode;
    m_rop2 = state.rop2;
    m_windowExt = state.windowExt;
    m_viewportExt = state.viewportExt;
    m_windowOrg = state.windowOrg;
    m_viewportOrg = state.viewportOrg;
    m_current = state.current;
    return TRUE;
}

// cairo_clip intersects with the clip already in force, so repeated calls can only narrow it. The
// result tells whether anything is left to draw in: NULLREGION when the remaining extents are
// empty.
int CDC::IntersectClipRect(int left, int top, int right, int bottom)
{
    RectPath(left, top, right, bottom, false);
    cairo_clip(m_cr);
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    cairo_clip_extents(m_cr, &x0, &y0, &x1, &y1);
    return x1 > x0 && y1 > y0 ? SIMPLEREGION : NULLREGION;
}

CPen* CDC::SelectObject(CPen* pen)
{
    m_previousPen = m_pen;
    if (pen)
        m_pen = *pen;
    return &m_previousPen;
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    m_previousBrush = m_brush;
    if (brush)
        m_brush = *brush;
    return &m_previousBrush;
}

CFont* CDC::SelectObject(CFont* font)
{
    m_previousFont = m_font;
    if (font)
        m_font = *font;
    return &m_previousFont;
}

COLORREF CDC::SetTextColor(COLORREF color)
{
    return std::exchange(m_textColor, color);
}
COLORREF CDC::SetBkColor(COLORREF color)
{
    return std::exchange(m_bkColor, color);
}
int CDC::SetBkMode(int mode)
{
    return std::exchange(m_bkMode, mode);
}
UINT CDC::SetTextAlign(UINT align)
{
    return std::exchange(m_textAlign, align);
}
int CDC::SetMapMode(int mode)
{
    return std::exchange(m_mapMode, mode);
}
CSize CDC::SetWindowExt(int cx, int cy)
{
    // A zero extent becomes 1 because ToDevice and DeviceLength divide by the window extent.
    return std::exchange(m_windowExt, CSize(cx ? cx : 1, cy ? cy : 1));
}
CSize CDC::SetViewportExt(int cx, int cy)
{
    return std::exchange(m_viewportExt, CSize(cx, cy));
}
CPoint CDC::SetViewportOrg(int x, int y)
{
    return std::exchange(m_viewportOrg, CPoint(x, y));
}
CPoint CDC::SetWindowOrg(int x, int y)
{
    return std::exchange(m_windowOrg, CPoint(x, y));
}

int CDC::GetDeviceCaps(int index) const
{
    if (index == LOGPIXELSX || index == LOGPIXELSY)
        return m_pixelsPerInch > 0 ? m_pixelsPerInch : ScreenPixelsPerInchY();
    return 0;
}

// Maps a logical point to device units: subtract the window origin, scale, add the viewport
// origin. With window extent 100, viewport extent 200, window origin 10 and viewport origin 5, x =
// 30 becomes 5 + 20 * 2 = 45. The fixed metric and English modes only flip y, so y = -20 lands 20
// pixels below the viewport origin.
CDC::Point2 CDC::ToDevice(double x, double y) const
{
    double sx = 1.0, sy = 1.0;
    if (m_mapMode == MM_ISOTROPIC || m_mapMode == MM_ANISOTROPIC) {
        sx = double(m_viewportExt.cx) / m_windowExt.cx;
        sy = double(m_viewportExt.cy) / m_windowExt.cy;
    } else if (m_mapMode != MM_TEXT) {
        sy = -1.0;
    }
    return {m_viewportOrg.x + (x - m_windowOrg.x) * sx, m_viewportOrg.y + (y - m_windowOrg.y) * sy};
}

void CDC::LPtoDP(LPRECT rect) const
{
    // The corners are mapped one by one and not sorted, so under a mapping that flips y a
    // rectangle whose top is the smaller value comes back with its bottom above its top.
    const Point2 topLeft = ToDevice(rect->left, rect->top), bottomRight = ToDevice(rect->right, rect->bottom);
    *rect = CRect(int(std::lround(topLeft.x)), int(std::lround(topLeft.y)), int(std::lround(bottomRight.x)),
                  int(std::lround(bottomRight.y)));
}

void CDC::DPtoLP(LPSIZE size) const
{
    // A size has no position, so the origins play no part; only the inverse of the extents' ratio
    // counts, and outside the two scalable modes that is 1.
    double sx = 1.0, sy = 1.0;
    if (m_mapMode == MM_ISOTROPIC || m_mapMode == MM_ANISOTROPIC) {
        sx = std::fabs(double(m_windowExt.cx) / m_viewportExt.cx);
        sy = std::fabs(double(m_windowExt.cy) / m_viewportExt.cy);
    }
    size->cx = LONG(std::lround(std::fabs(size->cx * sx)));
    size->cy = LONG(std::lround(std::fabs(size->cy * sy)));
}

// Scales a length by the vertical ratio without its sign. Font heights, pen widths and corner
// radii all pass through here, so a change affects text as well as outlines.
double CDC::DeviceLength(double logical) const
{
    if (m_mapMode == MM_ISOTROPIC || m_mapMode == MM_ANISOTROPIC)
        return logical * std::fabs(double(m_viewportExt.cy) / m_windowExt.cy);
    return logical;
}

void CDC::SetSource(COLORREF color) const
{
    cairo_set_source_rgb(m_cr, GetRValue(color) / 255.0, GetGValue(color) / 255.0, GetBValue(color) / 255.0);
}

void CDC::StrokePen(bool preserve)
{
    // A null pen draws nothing, but it must still drop the path unless told to keep it; otherwise
    // the leftover would join the next shape.
    if (m_pen.m_style == PS_NULL) {
        if (!preserve)
            cairo_new_path(m_cr);
        return;
    }
    // At least one device pixel, so a thin pen stays visible when the mapping shrinks: width 1 at
    // a scale of 0.25 is still drawn 1 wide.
    double width = std::max(1.0, DeviceLength(m_pen.m_width));
    cairo_set_line_width(m_cr, width);
    // Dashes, dots and the gaps between them, device pixels.
    static const std::vector<double> patterns[] = {
        {}, {6.0, 3.0}, {1.0, 2.0}, {6.0, 3.0, 1.0, 3.0}, {6.0, 3.0, 1.0, 3.0, 1.0, 3.0}};
    const bool dashed = m_pen.m_style >= PS_DASH && m_pen.m_style <= PS_DASHDOTDOT;
    // The pen style itself is the index, so the order of the table has to follow the PS_
    // constants. Other styles take the empty first entry, which also switches off dashes left on
    // the context by an earlier stroke.
    const std::vector<double>& dashes = dashed ? patterns[m_pen.m_style] : patterns[0];
    cairo_set_dash(m_cr, dashes.data(), int(dashes.size()), 0.0);
    SetSource(m_pen.m_color);
    if (preserve)
        cairo_stroke_preserve(m_cr);
    else
        cairo_stroke(m_cr);
}

void CDC::FillBrush(bool preserve)
{
    // As with a null pen, a hollow brush paints nothing but still consumes the path unless it is
    // to be kept for the outline.
    if (m_brush.m_hollow) {
        if (!preserve)
            cairo_new_path(m_cr);
        return;
    }
    SetSource(m_brush.m_color);
    if (preserve)
        cairo_fill_preserve(m_cr);
    else
        cairo_fill(m_cr);
}

int CDC::SetROP2(int mode)
{
    // Only remembered here; StrokePen and the fills do not consult it.
    return std::exchange(m_rop2, mode);
}

CPoint CDC::MoveTo(int x, int y)
{
    return std::exchange(m_current, CPoint(x, y));
}

BOOL CDC::LineTo(int x, int y)
{
    // Pixel centres, so that one-pixel lines cover whole pixels.
    Point2 a = ToDevice(m_current.x, m_current.y), b = ToDevice(x, y);
    cairo_new_path(m_cr);
    cairo_move_to(m_cr, std::floor(a.x) + 0.5, std::floor(a.y) + 0.5);
    cairo_line_to(m_cr, std::floor(b.x) + 0.5, std::floor(b.y) + 0.5);
    // Square caps add half the line width at both ends. A one-pixel line from x = 0 to x = 5 runs
    // from 0.5 to 5.5 and with its caps from 0 to 6, covering pixels 0 to 5. The cap is put back
    // afterwards because the other shapes do not set their own.
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_SQUARE);
    StrokePen(false);
    cairo_set_line_cap(m_cr, CAIRO_LINE_CAP_BUTT);
    m_current = CPoint(x, y);
    return TRUE;
}

// Replaces the current path with the mapped rectangle. The corners are sorted because a flipped y
// axis or swapped arguments would give negative sizes. The inset moves each edge half a pixel
// inwards for outlines: 0 to 10 becomes 0.5 to 9.5, so a one-pixel stroke covers columns 0 and 9
// and stays inside the right edge.
void CDC::RectPath(double l, double t, double r, double b, bool inset)
{
    Point2 a = ToDevice(l, t), c = ToDevice(r, b);
    double x0 = std::min(a.x, c.x), x1 = std::max(a.x, c.x);
    double y0 = std::min(a.y, c.y), y1 = std::max(a.y, c.y);
    double in = inset ? 0.5 : 0.0;
    cairo_new_path(m_cr);
    cairo_rectangle(m_cr, x0 + in, y0 + in, x1 - x0 - 2 * in, y1 - y0 - 2 * in);
}

BOOL CDC::Rectangle(int left, int top, int right, int bottom)
{
    // Fill and outline need different paths: the fill runs along pixel edges to cover whole
    // pixels, the outline along pixel centres. The fill comes first so that the pen stays on top.
    RectPath(left, top, right, bottom, false);
    FillBrush(false);
    RectPath(left, top, right, bottom, true);
    StrokePen(false);
    return TRUE;
}

BOOL CDC::RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight)
{
    Point2 a = ToDevice(left, top), c = ToDevice(right, bottom);
    double x0 = std::min(a.x, c.x) + 0.5, x1 = std::max(a.x, c.x) - 0.5;
    double y0 = std::min(a.y, c.y) + 0.5, y1 = std::max(a.y, c.y) - 0.5;
    // The ellipse sizes are full diameters, hence the halving. Limiting the radius to half the
    // side keeps opposite corners from overlapping: a diameter of 40 on a side of 20 gives a
    // radius of 10, not 20.
    double rx = std::min(DeviceLength(ellipseWidth) / 2, (x1 - x0) / 2);
    double ry = std::min(DeviceLength(ellipseHeight) / 2, (y1 - y0) / 2);
    cairo_new_path(m_cr);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(m_cr, x0, y0, x1 - x0, y1 - y0);
    } else {
        // Adds a quarter of an ellipse by drawing a unit circle under a scaled matrix. The matrix
        // is restored before any stroking, since the pen would otherwise be stretched with it; the
        // path itself survives cairo_restore.
        auto corner = [&](double cx, double cy, double from) {
            cairo_save(m_cr);
            cairo_translate(m_cr, cx, cy);
            cairo_scale(m_cr, rx, ry);
            cairo_arc(m_cr, 0, 0, 1, from, from + kPi / 2);
            cairo_restore(m_cr);
        };
        // Clockwise from the top right. cairo joins each arc to the end of the one before with a
        // straight line, which makes the sides, and closing the path adds the top edge. Another
        // order would make the sides cross.
        corner(x1 - rx, y0 + ry, -kPi / 2);
        corner(x1 - rx, y1 - ry, 0);
        corner(x0 + rx, y1 - ry, kPi / 2);
        corner(x0 + rx, y0 + ry, kPi);
        cairo_close_path(m_cr);
    }
    // The path is kept after filling so that the pen follows the same outline.
    FillBrush(true);
    StrokePen(false);
    return TRUE;
}

BOOL CDC::RoundRect(LPCRECT rect, POINT ellipse)
{
    return RoundRect(rect->left, rect->top, rect->right, rect->bottom, ellipse.x, ellipse.y);
}

BOOL CDC::Ellipse(int left, int top, int right, int bottom)
{
    Point2 a = ToDevice(left, top), c = ToDevice(right, bottom);
    double w = std::fabs(c.x - a.x), h = std::fabs(c.y - a.y);
    // Below one device pixel nothing is drawn, though the call still succeeds. This also keeps a
    // zero scale from cairo, which would put the context into a lasting error state and stop all
    // later drawing.
    if (w < 1 || h < 1)
        return TRUE;
    cairo_new_path(m_cr);
    cairo_save(m_cr);
    cairo_translate(m_cr, (a.x + c.x) / 2, (a.y + c.y) / 2);
    cairo_scale(m_cr, w / 2, h / 2);
    cairo_arc(m_cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(m_cr);
    FillBrush(true);
    StrokePen(false);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* points, int count)
{
    if (count < 2)
        return FALSE;
    cairo_new_path(m_cr);
    // After cairo_new_path there is no current point, so the first cairo_line_to acts as a move
    // and needs no special case.
    for (int i = 0; i < count; ++i) {
        Point2 p = ToDevice(points[i].x, points[i].y);
        cairo_line_to(m_cr, p.x + 0.5, p.y + 0.5);
    }
    cairo_close_path(m_cr);
    FillBrush(true);
    StrokePen(false);
    return TRUE;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // RectPath sorts the corners, so a negative width or height fills the area on the other side
    // of the point. The selected brush and pen are not involved.
    RectPath(x, y, x + cx, y + cy, false);
    SetSource(color);
    cairo_fill(m_cr);
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    FillSolidRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, color);
}

int CDC::SetStretchBltMode(int mode)
{
    const int old = m_stretchMode;
    m_stretchMode = mode;
    return old;
}

void CDC::StretchPixels(const std::vector<BYTE>& bgra, int width, int height, const RECT& dest)
{
    // Dividing the buffer size avoids a product of width and height that could overflow. For 10 by
    // 5 pixels, 200 bytes give 200 / 4 / 10 = 5 rows, just enough; 199 bytes give 4 and nothing is
    // drawn.
    if (width <= 0 || height <= 0 || bgra.size() / 4 / std::size_t(width) < std::size_t(height))
        return;
    cairo_surface_t* image = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    // On failure cairo returns an error surface rather than null, and it is still released like
    // any other.
    if (cairo_surface_status(image) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(image);
        return;
    }
    // Direct writes to the pixels must stand between this flush and the mark_dirty below, or cairo
    // may work from stale contents.
    cairo_surface_flush(image);
    unsigned char* data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    for (int y = 0; y < height; ++y) {
        const BYTE* from = bgra.data() + std::size_t(y) * std::size_t(width) * 4;
        auto* to = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * std::size_t(stride));
        // An RGB24 pixel is one 32-bit value in the machine's byte order with red in bits 16 to
        // 23, so the B, G, R bytes are combined by shifting, not copied.
        for (int x = 0; x < width; ++x, from += 4)
            to[x] = std::uint32_t(from[2]) << 16 | std::uint32_t(from[1]) << 8 | from[0];
    }
    cairo_surface_mark_dirty(image);
    const Point2 a = ToDevice(dest.left, dest.top);
    const Point2 b = ToDevice(dest.right, dest.bottom);
    const double w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
    // An empty destination is skipped, because a zero scale would put the context into an error
    // state.
    if (w > 0 && h > 0) {
        cairo_save(m_cr);
        // Starting at the smaller corner with a positive scale keeps the picture upright even when
        // the mapping flips an axis.
        cairo_translate(m_cr, std::min(a.x, b.x), std::min(a.y, b.y));
        cairo_scale(m_cr, w / width, h / height);
        cairo_set_source_surface(m_cr, image, 0, 0);
        // Colour-on-colour stretching repeats or drops pixels; halftone blends them.
        cairo_pattern_set_filter(cairo_get_source(m_cr),
                                 m_stretchMode == HALFTONE ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
        // Painting reaches the whole clip, but the image is transparent beyond its own edges, so
        // only the destination changes.
        cairo_paint(m_cr);
        cairo_restore(m_cr);
    }
    cairo_surface_destroy(image);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    // A missing or hollow brush leaves the area as it was.
    if (brush && !brush->m_hollow)
        FillSolidRect(rect, brush->m_color);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    if (cx <= 0 || cy <= 0)
        return;
    // The first two edges stop one unit short, leaving the top right and bottom left corners to
    // the second colour. For a 10 by 10 frame at 0, the top edge covers columns 0 to 8 and the
    // right edge column 9.
    FillSolidRect(x, y, cx - 1, 1, topLeft);
    FillSolidRect(x, y, 1, cy - 1, topLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                         int sourceWidth, int sourceHeight, UINT transparent)
{
    // A null source and a context without an image of its own both give null here and make the
    // call fail.
    auto* image = dynamic_cast<CImageDC*>(source);
    if (!image || width <= 0 || height <= 0 || sourceWidth <= 0 || sourceHeight <= 0)
        return FALSE;
    // The part is copied to a surface of its own, with alpha for the gaps, before anything is
    // drawn, so source and destination may be the same image.
    cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sourceWidth, sourceHeight);
    if (cairo_surface_status(part) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(part);
        return FALSE;
    }
    cairo_surface_flush(part);
    unsigned char* data = cairo_image_surface_get_data(part);
    const int stride = cairo_image_surface_get_stride(part);
    for (int row = 0; row < sourceHeight; ++row) {
        auto* to = reinterpret_cast<std::uint32_t*>(data + std::size_t(row) * std::size_t(stride));
        for (int column = 0; column < sourceWidth; ++column) {
            // GetPixel answers black outside the source image, so a part that reaches past the
            // edge is drawn black there unless black is the transparent colour.
            const COLORREF color = image->GetPixel(sourceX + column, sourceY + row);
            // Only an exact match is left out. The format is premultiplied, so a transparent pixel
            // has to be zero in all channels, not just in alpha.
            to[column] = color == COLORREF(transparent)
                             ? 0u
                             : 0xFF000000u | std::uint32_t(GetRValue(color)) << 16 | std::uint32_t(GetGValue(color)) << 8 |
                                   GetBValue(color);
        }
    }
    cairo_surface_mark_dirty(part);
    const Point2 a = ToDevice(x, y);
    const Point2 b = ToDevice(x + width, y + height);
    const double w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
    if (w > 0 && h > 0) {
        cairo_save(m_cr);
        cairo_translate(m_cr, std::min(a.x, b.x), std::min(a.y, b.y));
        cairo_scale(m_cr, w / sourceWidth, h / sourceHeight);
        cairo_set_source_surface(m_cr, part, 0, 0);
        // Blending would mix the gaps into their neighbours and leave half-transparent fringes, so
        // this call ignores the stretch mode.
        cairo_pattern_set_filter(cairo_get_source(m_cr), CAIRO_FILTER_NEAREST);
        cairo_paint(m_cr);
        cairo_restore(m_cr);
    }
    cairo_surface_destroy(part);
    return TRUE;
}

// Selecting a font only stores it, and the cairo context keeps whichever font was set last, so
// each method that measures or draws text calls this first. A font without a face name falls back
// to sans-serif.
void CDC::ApplyFont() const
{
    LOGFONT font;
    m_font.GetLogFont(&font);
    const char* face = font.lfFaceName[0] ? font.lfFaceName : "sans-serif";
    // A font the program added from a file of its own draws with that file's glyphs.
    if (cairo_font_face_t* added = platform::PrivateFontFace(face))
        cairo_set_font_face(m_cr, added);
    else
        cairo_select_font_face(m_cr, face, font.lfItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                               font.lfWeight >= FW_SEMIBOLD ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // Negative heights are character heights, positive ones cell heights (ascent and descent).
    double height = DeviceLength(font.lfHeight == 0 ? 13 : std::abs(double(font.lfHeight)));
    if (font.lfHeight > 0) {
        // cairo sizes a font by its em square, so a cell height has to be converted. At size 1 the
        // ascent and descent give the cell height per unit: if they add up to 1.2, a cell height
        // of 24 needs size 20.
        cairo_set_font_size(m_cr, 1.0);
        cairo_font_extents_t unit;
        cairo_font_extents(m_cr, &unit);
        if (unit.ascent + unit.descent > 0)
            height /= unit.ascent + unit.descent;
    }
    cairo_set_font_size(m_cr, height);
}

// In device pixels, rounded up; GetTextExtent converts it to logical units.
double CDC::LineHeight() const
{
    ApplyFont();
    cairo_font_extents_t extents;
    cairo_font_extents(m_cr, &extents);
    return std::ceil(extents.ascent + extents.descent);
}

CSize CDC::GetTextExtent(const CString& text) const
{
    ApplyFont();
    const double advance = platform::TextAdvance(m_cr, text.str());
    // Text is measured in device pixels and divided back into logical units. The width is rounded
    // up and the height cut off: at a scale of 2, an advance of 31 gives 16 and a line of 17 gives
    // 8.
    double scale = DeviceLength(1.0);
    return CSize(LONG(std::ceil(advance / scale)), LONG(LineHeight() / scale));
}

BOOL CDC::GetTextExtentPoint32(const CString& text, int, LPSIZE size) const
{
    *size = GetTextExtent(text);
    return TRUE;
}

// The point is the top of the line, so the baseline lies one ascent below it. Alignment moves the
// text horizontally only, by the advance measured in device pixels.
BOOL CDC::TextOut(int x, int y, const CString& text)
{
    ApplyFont();
    cairo_font_extents_t font;
    cairo_font_extents(m_cr, &font);
    const double advance = platform::TextAdvance(m_cr, text.str());
    Point2 p = ToDevice(x, y);
    double left = p.x;
    // The centre flag contains the bit of the right flag, so all its bits are compared and it is
    // tested first; the other way round, centred text would be set flush right.
    if ((m_textAlign & TA_CENTER) == TA_CENTER)
        left -= advance / 2;
    else if (m_textAlign & TA_RIGHT)
        left -= advance;
    if (m_bkMode == OPAQUE) {
        SetSource(m_bkColor);
        cairo_rectangle(m_cr, left, p.y, advance, font.ascent + font.descent);
        cairo_fill(m_cr);
    }
    SetSource(m_textColor);
    cairo_move_to(m_cr, left, p.y + font.ascent);
    platform::ShowText(m_cr, text.str());
    // Drops the current point that cairo_move_to and the text leave behind, so that the next path
    // does not start from it.
    cairo_new_path(m_cr);
    return TRUE;
}

// Splits at newlines and, when asked, fills lines greedily with words. If "one two" fits but "one
// two three" does not, the lines are "one two" and "three". Word breaking reduces runs of blanks
// to one space. The width is in logical units, as GetTextExtent returns them.
std::vector<CString> CDC::BreakLines(const CString& text, double width, bool wordBreak) const
{
    std::vector<CString> lines;
    std::istringstream paragraphs(text.str());
    std::string paragraph;
    while (std::getline(paragraphs, paragraph)) {
        if (!wordBreak) {
            lines.emplace_back(paragraph);
            continue;
        }
        std::istringstream words(paragraph);
        std::string word, line;
        while (words >> word) {
            std::string candidate = line.empty() ? word : line + " " + word;
            // The first word of a line is taken without measuring, so a word wider than the
            // rectangle gets a line to itself instead of an empty line before it.
            if (!line.empty() && GetTextExtent(CString(candidate)).cx > width) {
                lines.emplace_back(line);
                line = word;
            } else {
                line = candidate;
            }
        }
        // Also runs for a paragraph without words, which keeps blank lines in the text.
        lines.emplace_back(line);
    }
    // Empty text still counts as one line, so DrawText reports the height of a line and not zero.
    if (lines.empty())
        lines.emplace_back("");
    return lines;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    bool wordBreak = (format & DT_WORDBREAK) && !(format & DT_SINGLELINE);
    std::vector<CString> lines = BreakLines(text, double(rect->right - rect->left), wordBreak);
    int lineHeight = GetTextExtent(CString("X")).cy;
    // Where y grows upwards, the next line lies at a smaller y, so both the measured bottom and
    // the steps between lines go down by subtraction.
    int direction = m_mapMode == MM_TEXT || m_mapMode == MM_ANISOTROPIC || m_mapMode == MM_ISOTROPIC ? 1 : -1;
    int height = lineHeight * int(lines.size());
    // Measuring returns before any drawing and touches only the rectangle. Three lines of 16 from
    // top 10 give a bottom of 58, or -38 where y points up.
    if (format & DT_CALCRECT) {
        rect->bottom = rect->top + direction * height;
        // Lines that are not broken set the width too: that of the widest.
        if (!wordBreak) {
            int widest = 0;
            for (const CString& line : lines)
                widest = std::max(widest, int(GetTextExtent(line).cx));
            rect->right = rect->left + widest;
        }
        return height;
    }
    // Confines the clip to this call: cairo_restore below brings back the wider one.
    cairo_save(m_cr);
    RectPath(rect->left, rect->top, rect->right, rect->bottom, false);
    cairo_clip(m_cr);
    // The loop works out each line's left edge itself; an alignment set by the caller would make
    // TextOut shift the line a second time.
    UINT savedAlign = SetTextAlign(TA_LEFT);
    int y = rect->top;
    for (const CString& line : lines) {
        int w = GetTextExtent(line).cx;
        int x = rect->left;
        if (format & DT_CENTER)
            x = (rect->left + rect->right - w) / 2;
        else if (format & DT_RIGHT)
            x = rect->right - w;
        TextOut(x, y, line);
        y += direction * lineHeight;
    }
    SetTextAlign(savedAlign);
    cairo_restore(m_cr);
    return height;
}

// The surface is at least 1 by 1, while the members keep the size asked for, so GetPixel treats an
// image of size zero as having no pixels.
CImageDC::CImageDC(int width, int height)
    : CImageDC(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, std::max(width, 1), std::max(height, 1)), width,
               height)
{
}

CImageDC::CImageDC(const CBitmap& bitmap) : CImageDC(bitmap.GetSize().cx, bitmap.GetSize().cy)
{
    const CSize size = bitmap.GetSize();
    // A new context maps units 1:1 to pixels, so this stretch is a plain copy.
    if (size.cx > 0 && size.cy > 0)
        StretchPixels(bitmap.GetPixels(), size.cx, size.cy, CRect(0, 0, size.cx, size.cy));
}

// Takes over the caller's reference to the surface, while cairo_create holds one of its own; the
// destructor gives up both.
CImageDC::CImageDC(cairo_surface_t* surface, int width, int height)
    : CDC(cairo_create(surface)), m_surface(surface), m_width(width), m_height(height)
{
    cairo_set_source_rgb(GetCairo(), 1, 1, 1);
    cairo_paint(GetCairo());
}

CImageDC::~CImageDC()
{
    cairo_destroy(GetCairo());
    cairo_surface_destroy(m_surface);
}

int CImageDC::GetDeviceCaps(int index) const
{
    if (index == HORZRES)
        return m_width;
    if (index == VERTRES)
        return m_height;
    return CDC::GetDeviceCaps(index);
}

void CImageDC::ClearTransparent()
{
    // The clear operator must not outlast the call, or later drawing would erase instead of paint.
    // A clip in force limits what is cleared.
    cairo_save(GetCairo());
    cairo_set_operator(GetCairo(), CAIRO_OPERATOR_CLEAR);
    cairo_paint(GetCairo());
    cairo_restore(GetCairo());
}

void CImageDC::ClearTransparent(const RECT& rect)
{
    cairo_save(GetCairo());
    // The rectangle is in pixels of the surface: neither cairo's matrix nor the logical mapping
    // applies to it.
    cairo_identity_matrix(GetCairo());
    cairo_set_operator(GetCairo(), CAIRO_OPERATOR_CLEAR);
    cairo_rectangle(GetCairo(), rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    cairo_fill(GetCairo());
    cairo_restore(GetCairo());
}

const unsigned char* CImageDC::GetData() const
{
    // Completes pending drawing before the memory is read. The pointer belongs to the surface and
    // ends with it; after further drawing, ask again.
    cairo_surface_flush(m_surface);
    return cairo_image_surface_get_data(m_surface);
}

int CImageDC::GetStride() const
{
    return cairo_image_surface_get_stride(m_surface);
}

COLORREF CImageDC::GetPixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    // Rows are stepped by the stride, which cairo chooses and which need not equal four times the
    // width.
    const unsigned char* row = GetData() + std::size_t(y) * std::size_t(GetStride());
    uint32_t argb = reinterpret_cast<const uint32_t*>(row)[x];
    // Alpha is dropped, so a pixel cleared to transparent reads as black.
    return RGB((argb >> 16) & 0xFF, (argb >> 8) & 0xFF, argb & 0xFF);
}

bool CImageDC::WritePng(const CString& path) const
{
    cairo_surface_flush(m_surface);
    return cairo_surface_write_to_png(m_surface, path.GetString()) == CAIRO_STATUS_SUCCESS;
}

std::string CImageDC::EncodePng() const
{
    cairo_surface_flush(m_surface);
    std::string png;
    // Without captures the lambda converts to the plain function pointer cairo expects; the string
    // travels through the closure argument.
    const auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    // A failure may come after some bytes were appended, so the partial picture is discarded.
    if (cairo_surface_write_to_png_stream(m_surface, append, &png) != CAIRO_STATUS_SUCCESS)
        png.clear();
    return png;
}

// Fixed colours, not the desktop's settings, so drawings look the same everywhere; an index not
// listed gives black.
COLORREF GetSysColor(int index)
{
    switch (index) {
    case COLOR_WINDOW: return RGB(255, 255, 255);
    case COLOR_WINDOWTEXT: return RGB(0, 0, 0);
    case COLOR_BTNFACE: return RGB(240, 240, 240);
    case COLOR_BTNSHADOW: return RGB(160, 160, 160);
    case COLOR_BTNTEXT: return RGB(0, 0, 0);
    case COLOR_BTNHIGHLIGHT: return RGB(255, 255, 255);
    case COLOR_3DDKSHADOW: return RGB(105, 105, 105);
    case COLOR_3DLIGHT: return RGB(227, 227, 227);
    default: return RGB(0, 0, 0);
    }
}
