#include "view/render/CGLFont.h"

#include <GL/gl.h>

#include <utility>

#include "view/render/BitmapFont.h"
#include "view/render/GDTGlyphs.h"

namespace
{
// The code points of a UTF-8 text, with their position.
template <class Visit> void ForEachCodePoint(const CString& text, Visit visit)
{
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text.GetString());
    for (int index = 0; *p; ++index) {
        int code = *p++;
        if (code >= 0xC0) {
            const int extra = code >= 0xF0 ? 3 : code >= 0xE0 ? 2 : 1;
            code &= 0x3F >> extra;
            for (int i = 0; i < extra && (*p & 0xC0) == 0x80; ++i)
                code = (code << 6) | (*p++ & 0x3F);
        }
        visit(index, code);
    }
}

// A glyph of the bitmap font as filled squares, its cell's lower-left corner at left.
void DrawBitmapGlyph(int left, unsigned char c)
{
    const BYTE* rows = render::BitmapFont::Glyph(c);
    glBegin(GL_QUADS);
    for (int row = 0; row < render::BitmapFont::kGlyphHeight; ++row) {
        const int y = render::BitmapFont::kGlyphHeight - 1 - row;
        for (int column = 0; column < render::BitmapFont::kGlyphWidth; ++column) {
            if (!(rows[row] & (0x10 >> column)))
                continue;
            const double x = left + column;
            glVertex3d(x, y, 0);
            glVertex3d(x + 1, y, 0);
            glVertex3d(x + 1, y + 1, 0);
            glVertex3d(x, y + 1, 0);
        }
    }
    glEnd();
}
// A TrueType outline in a character cell whose lower-left corner is at left: the em 10 glyph pixels
// high, shrunk evenly where the glyph is wider than the cell, centred in the cell.
void DrawOutlineGlyph(int left, const platform::GlyphOutline& outline)
{
    constexpr double kEm = 10.0;
    const double cell = render::BitmapFont::kCellWidth;
    const double scale = outline.advance * kEm > cell ? cell / outline.advance : kEm;
    const double x0 = left + (cell - outline.advance * scale) / 2;
    for (const auto& contour : outline.contours) {
        glBegin(GL_LINE_LOOP);
        for (const auto& [x, y] : contour)
            glVertex3d(x0 + x * scale, y * scale, 0);
        glEnd();
    }
}
} // namespace

bool CGLFont::CreateFontW(const CString& fileName, const CString& faceName)
{
    SetFontFile(fileName, faceName);
    m_outlines.clear();
    m_loaded = platform::AddPrivateFont(fileName) && platform::HasPrivateFont(faceName);
    return m_loaded;
}

const platform::GlyphOutline* CGLFont::Outline(int code) const
{
    if (!m_loaded || code < 0)
        return nullptr;
    auto found = m_outlines.find(code);
    if (found == m_outlines.end()) {
        platform::GlyphOutline outline;
        if (!platform::GetGlyphOutline(m_faceName, unsigned(code), outline))
            outline.advance = -1.0; // no glyph: remembered as such
        found = m_outlines.emplace(code, std::move(outline)).first;
    }
    return found->second.advance < 0 ? nullptr : &found->second;
}

void CGLFont::GetStringMetrics(const CString& text, double& height, double& width) const
{
    const int count = render::BitmapFont::GlyphCount(text.GetString());
    height = count ? render::BitmapFont::kGlyphHeight * kPixel : 0.0;
    width = count * render::BitmapFont::kCellWidth * kPixel;
}

void CGLFont::GLDrawText(int) const
{
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glTranslated(m_offset[0], m_offset[1], m_offset[2]);
    glRotated(m_rotation[0], 1, 0, 0);
    glRotated(m_rotation[1], 0, 1, 0);
    glRotated(m_rotation[2], 0, 0, 1);
    glScaled(m_scale[0] * kPixel, m_scale[1] * kPixel, m_scale[2]);
    ForEachCodePoint(m_text, [this](int index, int code) {
        const int left = index * render::BitmapFont::kCellWidth;
        if (code < 0x80) {
            DrawBitmapGlyph(left, static_cast<unsigned char>(code));
            return;
        }
        if (const platform::GlyphOutline* outline = Outline(code)) {
            DrawOutlineGlyph(left, *outline);
            return;
        }
        const auto& strokes = render::GDTGlyph(code);
        if (strokes.empty()) {
            DrawBitmapGlyph(left, '?');
            return;
        }
        for (const render::GlyphStroke& stroke : strokes) {
            glBegin(GL_LINE_STRIP);
            for (const auto& [x, y] : stroke)
                glVertex3d(left + x, y, 0);
            glEnd();
        }
    });
    glPopMatrix();
}

void CGLFont::DrawTextAt(const CString& text, double x, double y, double scale)
{
    SetXOffset(x);
    SetYOffset(y);
    SetZOffset(0.0);
    SetXRotation(0.0);
    SetYRotation(0.0);
    SetZRotation(0.0);
    SetXScale(scale);
    SetYScale(scale);
    SetZScale(1.0);
    SetText(text);
    GLDrawText(0);
}
