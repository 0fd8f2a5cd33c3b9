#pragma once
// The device context of a printed page: a drawing surface of a known size in device units. Pages of a
// PDF document hand one out (CPdfDocument); grids print onto it with the framework's printing calls.
#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

struct CGXImage;

struct _cairo;

// The look of drawn text.
struct CPrintFont {
    double points = 10.0;
    bool bold = false;
    bool italic = false;
    COLORREF color = 0;
};

class CPrintDC
{
public:
    // GetDeviceCaps indexes.
    enum { HORZRES = 8, VERTRES = 10, LOGPIXELSX = 88, LOGPIXELSY = 90, PHYSICALWIDTH = 110, PHYSICALHEIGHT = 111,
           PHYSICALOFFSETX = 112, PHYSICALOFFSETY = 113 };
    // DrawText formats.
    enum { DT_LEFT = 0, DT_CENTER = 1, DT_RIGHT = 2, DT_VCENTER = 4, DT_BOTTOM = 8, DT_WORDBREAK = 16 };

    CPrintDC() = default;
    virtual ~CPrintDC() = default;
    CPrintDC(const CPrintDC&) = delete;
    CPrintDC& operator=(const CPrintDC&) = delete;

    // Attaches a page of width x height device units at dpi units per inch; true when attached.
    bool Attach(_cairo* context, int width, int height, int dpi);
    _cairo* Detach();
    bool IsAttached() const { return m_context != nullptr; }
    // The attached page's cairo context, to draw on it with a CDC.
    _cairo* GetCairo() const { return m_context; }

    // The device's metrics; the attribute context's while one is set (a printer page standing behind a
    // screen drawing).
    virtual int GetDeviceCaps(int index) const;
    void SetAttribDC(const CPrintDC* attrib) { m_attrib = attrib; }
    const CPrintDC* GetAttribDC() const { return m_attrib; }
    // The mapping of logical units onto device units: one to one, or the window extent onto the
    // viewport extent.
    enum { MM_TEXT = 1, MM_ANISOTROPIC = 8 };
    void SetMapMode(int mode) { m_mapMode = mode; }
    int GetMapMode() const { return m_mapMode; }
    void SetWindowExt(int cx, int cy) { m_windowExt = CSize(cx, cy); }
    void SetViewportExt(int cx, int cy) { m_viewportExt = CSize(cx, cy); }
    CSize GetWindowExt() const { return m_windowExt; }
    CSize GetViewportExt() const { return m_viewportExt; }
    bool IsPrinting() const { return m_printing; }
    void SetPrinting(bool printing) { m_printing = printing; }

    void FillSolidRect(const RECT& rect, COLORREF color);
    // A solid line of the pen width.
    void Line(double x1, double y1, double x2, double y2, double width, COLORREF color);
    // Text inside the rectangle (clipped to it), wrapped at blanks with DT_WORDBREAK; line breaks
    // in the text always break, tabs stop every eight characters.
    void DrawText(const CString& text, const RECT& rect, UINT format, const CPrintFont& font);
    // The image fitted into the rectangle with its proportions kept, centred.
    void DrawImage(const CGXImage& image, const RECT& rect);
    // The height the text takes when wrapped into the width.
    int MeasureTextHeight(const CString& text, int width, UINT format, const CPrintFont& font);
    // The width of the widest line, or with DT_WORDBREAK of the widest word: what no wrapping narrows.
    int MeasureTextWidth(const CString& text, UINT format, const CPrintFont& font);

private:
    void SelectFont(const CPrintFont& font);

    _cairo* m_context = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_dpi = 72;
    bool m_printing = false;
    const CPrintDC* m_attrib = nullptr;
    int m_mapMode = MM_TEXT;
    CSize m_windowExt{1, 1};
    CSize m_viewportExt{1, 1};
};
