#pragma once
// The device context: the framework's drawing surface, drawn with cairo. Coordinates are logical
// units; MM_TEXT maps them 1:1 to pixels with y down, the fixed metric and English modes map them
// 1:1 with y up, MM_ISOTROPIC and MM_ANISOTROPIC through the window and viewport extents.
// Pens, brushes and fonts are copied on selection, so the caller may delete them afterwards.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/CString.h"
#include "platform/gdi/CGdiObject.h"
#include "platform/ui/CFont.h"

struct _cairo;
struct _cairo_surface;

class CBitmap;

class CDC
{
public:
    // Draws with a cairo context owned by the caller.
    explicit CDC(_cairo* cairo);
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    _cairo* GetCairo() const { return m_cr; }

    // Selection returns the previous object (a pointer to the DC's own copy, valid until the next
    // selection of that kind); selecting it back restores the previous settings.
    CPen* SelectObject(CPen* pen);
    CBrush* SelectObject(CBrush* brush);
    CFont* SelectObject(CFont* font);
    const CPen& GetCurrentPen() const { return m_pen; }
    const CBrush& GetCurrentBrush() const { return m_brush; }
    const CFont& GetCurrentFont() const { return m_font; }

    COLORREF SetTextColor(COLORREF color);
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const { return m_bkColor; }
    int SetBkMode(int mode);
    int GetBkMode() const { return m_bkMode; }
    UINT SetTextAlign(UINT align);
    UINT GetTextAlign() const { return m_textAlign; }

    int SetMapMode(int mode);
    int GetMapMode() const { return m_mapMode; }
    CSize SetWindowExt(int cx, int cy);
    CSize SetViewportExt(int cx, int cy);
    CPoint SetViewportOrg(int x, int y);
    CPoint SetWindowOrg(int x, int y);
    // Saves the drawing state (objects, colours, modes, mapping and clipping) and returns its
    // level, 1 for the first. RestoreDC brings back the state of a level (-1: the last one saved)
    // and drops the levels saved after it; false for a level that was not saved.
    int SaveDC();
    BOOL RestoreDC(int saved);
    // Narrows the clipping to the rectangle (logical units, right and bottom outside it) until the
    // state saved before is restored.
    int IntersectClipRect(int left, int top, int right, int bottom);
    int IntersectClipRect(LPCRECT rect) { return IntersectClipRect(rect->left, rect->top, rect->right, rect->bottom); }

    // HORZRES and VERTRES: the surface's size in pixels; LOGPIXELSX and LOGPIXELSY: its pixels per
    // inch, the screen's unless the device's were set.
    virtual int GetDeviceCaps(int index) const;
    void SetPixelsPerInch(int perInch) { m_pixelsPerInch = perInch; }

    // The mix mode of lines (R2_COPYPEN at the start); returns the previous one. An image draws
    // every mode with the pen's colour; the screen (CWindowDC) keeps only the inverted lines.
    int SetROP2(int mode);
    int GetROP2() const { return m_rop2; }

    CPoint MoveTo(int x, int y);
    virtual BOOL LineTo(int x, int y);
    // Filled with the brush, outlined with the pen; right and bottom are outside.
    BOOL Rectangle(int left, int top, int right, int bottom);
    BOOL Rectangle(LPCRECT rect) { return Rectangle(rect->left, rect->top, rect->right, rect->bottom); }
    BOOL RoundRect(int left, int top, int right, int bottom, int ellipseWidth, int ellipseHeight);
    BOOL RoundRect(LPCRECT rect, POINT ellipse);
    BOOL Ellipse(int left, int top, int right, int bottom);
    BOOL Polygon(const POINT* points, int count);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF color);
    void FillSolidRect(LPCRECT rect, COLORREF color);
    void FillRect(LPCRECT rect, CBrush* brush);
    // A one-pixel frame: top and left edges in the first colour, bottom and right in the second.
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight);
    // Copies a part of an image (a memory device context) to the rectangle, stretched to fit,
    // leaving out the pixels of the transparent colour. False when the source is no image.
    BOOL TransparentBlt(int x, int y, int width, int height, CDC* source, int sourceX, int sourceY,
                        int sourceWidth, int sourceHeight, UINT transparent);
    // An image of 32-bit B, G, R, A pixels (top row first, alpha ignored) stretched over the
    // rectangle, pixels repeated or dropped without blending; nothing for an empty image or one
    // whose pixels are fewer than its size says.
    void StretchPixels(const std::vector<BYTE>& bgra, int width, int height, const RECT& dest);
    // HALFTONE blends the pixels that stretching combines; COLORONCOLOR (the default) does not.
    int SetStretchBltMode(int mode);

    // One line of text at the point, placed by the text alignment; an opaque background fills its
    // extent with the background colour first.
    BOOL TextOut(int x, int y, const CString& text);
    // Text in a rectangle, left, centred or right, broken at words with DT_WORDBREAK; DT_CALCRECT
    // only measures and sets the rectangle's bottom, and without DT_WORDBREAK its right side to the widest
    // line. Returns the height of the text.
    int DrawText(const CString& text, LPRECT rect, UINT format);
    // Width of the advance and height of the font's line.
    CSize GetTextExtent(const CString& text) const;
    BOOL GetTextExtentPoint32(const CString& text, int, LPSIZE size) const;

    // The rectangle's corners from logical into device units.
    void LPtoDP(LPRECT rect) const;
    // A size from device into logical units (lengths, without sign).
    void DPtoLP(LPSIZE size) const;

    // The device context that measures text: this one.
    CDC* GetAttribDC() { return this; }

protected:
    struct Point2 {
        double x, y;
    };
    Point2 ToDevice(double x, double y) const;
    const CPoint& GetCurrentPosition() const { return m_current; }
    void SetCurrentPosition(CPoint point) { m_current = point; }

private:
    double DeviceLength(double logical) const;
    void ApplyFont() const;
    void SetSource(COLORREF color) const;
    // Strokes the current path with the pen (keeping the path when asked).
    void StrokePen(bool preserve);
    void FillBrush(bool preserve);
    void RectPath(double l, double t, double r, double b, bool inset);
    std::vector<CString> BreakLines(const CString& text, double width, bool wordBreak) const;
    double LineHeight() const;

    _cairo* m_cr;
    CPen m_pen;
    CBrush m_brush;
    CFont m_font;
    CPen m_previousPen;
    CBrush m_previousBrush;
    CFont m_previousFont;
    COLORREF m_textColor = 0;
    COLORREF m_bkColor = RGB(255, 255, 255);
    int m_bkMode = OPAQUE;
    UINT m_textAlign = TA_LEFT | TA_TOP;
    int m_mapMode = MM_TEXT;
    int m_stretchMode = COLORONCOLOR;
    int m_rop2 = R2_COPYPEN;
    CSize m_windowExt{1, 1};
    CSize m_viewportExt{1, 1};
    int m_pixelsPerInch = 0; // 0: the screen's
    CPoint m_windowOrg{0, 0};
    CPoint m_viewportOrg{0, 0};
    CPoint m_current{0, 0};
    // What SaveDC keeps, the last one last; cairo keeps the clipping with its own saved state.
    struct SavedState {
        CPen pen;
        CBrush brush;
        CFont font;
        COLORREF textColor;
        COLORREF bkColor;
        int bkMode;
        UINT textAlign;
        int mapMode;
        int stretchMode;
        int rop2;
        CSize windowExt, viewportExt;
        CPoint windowOrg, viewportOrg, current;
    };
    std::vector<SavedState> m_saved;
};

// A device context drawing into an image of its own, white at the start: offscreen charts,
// callout overlays and tests.
class CImageDC : public CDC
{
public:
    CImageDC(int width, int height);
    // A memory device context holding a copy of the bitmap (white for an empty one).
    explicit CImageDC(const CBitmap& bitmap);
    ~CImageDC() override;

    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    int GetDeviceCaps(int index) const override;
    // The colour of a pixel after the drawing so far; outside the image, black.
    COLORREF GetPixel(int x, int y) const;
    // Rows of 32-bit pixels 0xAARRGGBB (premultiplied), GetStride bytes apart.
    const unsigned char* GetData() const;
    int GetStride() const;
    // Clears to transparent, for overlays drawn over another picture: the whole image or a rectangle.
    void ClearTransparent();
    void ClearTransparent(const RECT& rect);
    bool WritePng(const CString& path) const;
    // The picture as PNG bytes; empty when it cannot be encoded.
    std::string EncodePng() const;

private:
    CImageDC(_cairo_surface* surface, int width, int height);
    _cairo_surface* m_surface;
    int m_width;
    int m_height;
};
