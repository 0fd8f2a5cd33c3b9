#pragma once
// Draws flat things in window pixels (x right, y down) over the finished 3-D scene in the current
// OpenGL context: labels, prompts, rubber boxes, marks. It takes the place of drawing with GDI on
// the window; the scene's projection and GL state are saved on construction and restored after.
// Texts in a font are written by the framework's device context into a layer of the painter's
// size, which is blended over the picture before anything else is drawn, and at the end.
#include <memory>
#include <optional>
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/LogFont.h"

class CImageDC;

namespace render
{

class Painter2D
{
public:
    enum class LineStyle { Solid, Dot, DashDotDot };
    enum class Align { Left, Center, Right };

    explicit Painter2D(CSize size);
    ~Painter2D();
    Painter2D(const Painter2D&) = delete;
    Painter2D& operator=(const Painter2D&) = delete;

    CSize GetSize() const { return m_size; }

    void SetColor(COLORREF color);
    COLORREF GetColor() const { return m_color; }
    void SetLineWidth(int width);
    void SetLineStyle(LineStyle style);
    // Integer magnification of the glyphs (1 = 6 by 9 pixel cells).
    void SetTextScale(int scale);
    int GetTextScale() const { return m_textScale; }
    // Texts in the font described (face, height, weight and slant, as the device context takes
    // them) in place of the painter's glyphs; none goes back to the glyphs.
    void SetFont(const std::optional<LOGFONT>& font) { m_font = font; }
    const std::optional<LOGFONT>& GetFont() const { return m_font; }

    void Line(CPoint from, CPoint to);
    void Polyline(const std::vector<CPoint>& points, bool closed);
    void FillRect(const CRect& rect);
    // Blends an image of premultiplied 0xAARRGGBB pixels (rows stride bytes apart, top row first)
    // over the surface with its top-left corner at the point.
    void Image(const unsigned char* pixels, int width, int height, int stride, CPoint at = CPoint(0, 0));

    // Writes one line of text whose top edge is at y; x is its left end, middle or right end.
    void Text(CPoint at, const CString& text, Align align = Align::Left);
    // The advance and the line's height.
    CSize TextExtent(const CString& text) const;

private:
    void ApplyLineStyle();
    // The device context of the text layer, with the font and colour selected.
    CImageDC& TextLayer(UINT align) const;
    void BlendTexts();
    void Blend(const unsigned char* pixels, int width, int height, int stride, CPoint at);

    CSize m_size;
    COLORREF m_color = 0;
    int m_lineWidth = 1;
    LineStyle m_style = LineStyle::Solid;
    int m_textScale = 1;
    std::optional<LOGFONT> m_font;
    mutable std::unique_ptr<CImageDC> m_textLayer;
    // Where the layer holds texts not yet blended; empty when none wait.
    CRect m_pendingTexts;
};

} // namespace render
