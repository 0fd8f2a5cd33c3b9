#pragma once
// Draws flat things in window pixels (x right, y down) over the finished 3-D scene in the current
// OpenGL context: labels, prompts, rubber boxes, marks. It takes the place of drawing with GDI on
// the window; the scene's projection and GL state are saved on construction and restored after.
#include <vector>

#include "platform/core/CString.h"
#include "platform/core/WinTypes.h"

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

    void Line(CPoint from, CPoint to);
    void Polyline(const std::vector<CPoint>& points, bool closed);
    void FillRect(const CRect& rect);
    // Blends an image of premultiplied 0xAARRGGBB pixels (rows stride bytes apart, top row first)
    // over the surface with its top-left corner at the point.
    void Image(const unsigned char* pixels, int width, int height, int stride, CPoint at = CPoint(0, 0));

    // Writes one line of text whose top edge is at y; x is its left end, middle or right end.
    void Text(CPoint at, const CString& text, Align align = Align::Left);
    CSize TextExtent(const CString& text) const;

private:
    void ApplyLineStyle();

    CSize m_size;
    COLORREF m_color = 0;
    int m_lineWidth = 1;
    LineStyle m_style = LineStyle::Solid;
    int m_textScale = 1;
};

} // namespace render
