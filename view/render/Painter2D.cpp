#include "view/render/Painter2D.h"

#include <GL/gl.h>

#include <algorithm>

#include "platform/gdi/CDC.h"
#include "platform/gdi/GdiTypes.h"
#include "view/render/BitmapFont.h"

namespace render
{

Painter2D::Painter2D(CSize size) : m_size(size)
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    glOrtho(0.0, double(size.cx), double(size.cy), 0.0, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glLoadIdentity();
    glViewport(0, 0, size.cx, size.cy);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glShadeModel(GL_FLAT);
    SetColor(0);
}

Painter2D::~Painter2D()
{
    BlendTexts();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopAttrib();
}

void Painter2D::SetColor(COLORREF color)
{
    m_color = color;
    glColor3ub(GetRValue(color), GetGValue(color), GetBValue(color));
}

void Painter2D::SetLineWidth(int width)
{
    m_lineWidth = std::max(width, 1);
}

void Painter2D::SetLineStyle(LineStyle style)
{
    m_style = style;
}

void Painter2D::SetTextScale(int scale)
{
    m_textScale = std::max(scale, 1);
}

void Painter2D::ApplyLineStyle()
{
    glLineWidth(GLfloat(m_lineWidth));
    switch (m_style) {
    case LineStyle::Solid:
        glDisable(GL_LINE_STIPPLE);
        break;
    case LineStyle::Dot:
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(1, 0xAAAA);
        break;
    case LineStyle::DashDotDot:
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(1, 0xF2A4);
        break;
    }
}

void Painter2D::Line(CPoint from, CPoint to)
{
    Polyline({from, to}, false);
}

void Painter2D::Polyline(const std::vector<CPoint>& points, bool closed)
{
    if (points.size() < 2)
        return;
    BlendTexts();
    ApplyLineStyle();
    // Pixel centres lie half a pixel inside the pixel's corner.
    glBegin(closed ? GL_LINE_LOOP : GL_LINE_STRIP);
    for (const CPoint& p : points)
        glVertex2f(GLfloat(p.x) + 0.5f, GLfloat(p.y) + 0.5f);
    glEnd();
}

void Painter2D::FillRect(const CRect& rect)
{
    BlendTexts();
    glRecti(rect.left, rect.top, rect.right, rect.bottom);
}

CImageDC& Painter2D::TextLayer(UINT align) const
{
    if (!m_textLayer) {
        m_textLayer = std::make_unique<CImageDC>(m_size.cx, m_size.cy);
        m_textLayer->ClearTransparent();
        m_textLayer->SetBkMode(TRANSPARENT);
    }
    CFont font;
    font.CreateFontIndirect(&*m_font);
    m_textLayer->SelectObject(&font);
    m_textLayer->SetTextColor(m_color);
    m_textLayer->SetTextAlign(TA_TOP | align);
    return *m_textLayer;
}

void Painter2D::BlendTexts()
{
    const CRect pending = m_pendingTexts;
    m_pendingTexts.SetRectEmpty();
    const CRect box(std::max<LONG>(pending.left, 0), std::max<LONG>(pending.top, 0),
                    std::min<LONG>(pending.right, m_size.cx), std::min<LONG>(pending.bottom, m_size.cy));
    if (pending.IsRectEmpty() || box.IsRectEmpty() || !m_textLayer)
        return;
    const int stride = m_textLayer->GetStride();
    const unsigned char* pixels = m_textLayer->GetData() + std::size_t(box.top) * stride + std::size_t(box.left) * 4;
    Blend(pixels, box.Width(), box.Height(), stride, box.TopLeft());
    m_textLayer->ClearTransparent(box);
}

CSize Painter2D::TextExtent(const CString& text) const
{
    if (m_font)
        return TextLayer(TA_LEFT).GetTextExtent(text);
    int glyphs = BitmapFont::GlyphCount(text);
    return {glyphs * BitmapFont::kCellWidth * m_textScale, BitmapFont::kCellHeight * m_textScale};
}

void Painter2D::Text(CPoint at, const CString& text, Align align)
{
    if (m_font) {
        CImageDC& layer = TextLayer(align == Align::Left ? TA_LEFT : align == Align::Center ? TA_CENTER : TA_RIGHT);
        const CSize extent = layer.GetTextExtent(text);
        layer.TextOut(at.x, at.y, text);
        const int left = at.x - (align == Align::Left ? 0 : align == Align::Center ? extent.cx / 2 : extent.cx);
        // Room for glyphs that reach beyond their advance (slanted ones, accents).
        const int margin = extent.cy / 2 + 2;
        const CRect drawn(left - margin, at.y - margin, left + extent.cx + margin, at.y + extent.cy + margin);
        m_pendingTexts = m_pendingTexts.IsRectEmpty()
                             ? drawn
                             : CRect(std::min(m_pendingTexts.left, drawn.left), std::min(m_pendingTexts.top, drawn.top),
                                     std::max(m_pendingTexts.right, drawn.right),
                                     std::max(m_pendingTexts.bottom, drawn.bottom));
        return;
    }
    BlendTexts();
    int x = at.x;
    if (align != Align::Left) {
        int width = TextExtent(text).cx;
        x -= align == Align::Center ? width / 2 : width;
    }
    const int s = m_textScale;
    glBegin(GL_QUADS);
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(static_cast<const char*>(text)); *p; ++p) {
        if ((*p & 0xC0) == 0x80)
            continue; // the rest of a multi-byte character
        const BYTE* rows = BitmapFont::Glyph(*p < 0x80 ? *p : '?');
        for (int row = 0; row < BitmapFont::kGlyphHeight; ++row) {
            for (int col = 0; col < BitmapFont::kGlyphWidth; ++col) {
                if (!(rows[row] & (0x10 >> col)))
                    continue;
                int px = x + col * s;
                int py = at.y + (row + 1) * s;
                glVertex2i(px, py);
                glVertex2i(px + s, py);
                glVertex2i(px + s, py + s);
                glVertex2i(px, py + s);
            }
        }
        x += BitmapFont::kCellWidth * s;
    }
    glEnd();
}

} // namespace render

namespace render
{

void Painter2D::Image(const unsigned char* pixels, int width, int height, int stride, CPoint at)
{
    BlendTexts();
    Blend(pixels, width, height, stride, at);
}

void Painter2D::Blend(const unsigned char* pixels, int width, int height, int stride, CPoint at)
{
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_PIXEL_MODE_BIT);
    glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA); // premultiplied alpha
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, stride / 4);
    glPixelZoom(1.0f, -1.0f); // rows go down from the top-left corner
    glRasterPos2i(at.x, at.y);
    glDrawPixels(width, height, GL_BGRA, GL_UNSIGNED_BYTE, pixels);
    glPopClientAttrib();
    glPopAttrib();
}

} // namespace render
