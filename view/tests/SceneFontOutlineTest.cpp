// The 3-D view's text object: once the GD&T symbol font is loaded, its symbols are drawn as the
// outlines of the font's glyphs in their character cells; letters and digits keep the bitmap glyphs.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <vector>

#include "gdt/GDTSymbolFont.h"
#include "platform/gdi/PrivateFonts.h"
#include "testsupport/platform/SymbolFont.h"
#include "view/render/CGLFont.h"
#include "view/render/OffscreenGLSurface.h"

namespace
{

struct Fed
{
    int polygons = 0;
    int lines = 0;
    std::vector<std::pair<float, float>> ends;
};

// What OpenGL receives for the text drawn at the origin, unscaled, in a view of [-1, 1] squared
// mapped onto 100 x 100 pixels.
Fed Feed(CGLFont& font, const CString& text)
{
    glViewport(0, 0, 100, 100);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    std::vector<GLfloat> buffer(1 << 16);
    glFeedbackBuffer(GLsizei(buffer.size()), GL_2D, buffer.data());
    glRenderMode(GL_FEEDBACK);
    font.DrawTextAt(text, 0.0, 0.0, 1.0);
    buffer.resize(std::size_t(glRenderMode(GL_RENDER)));
    Fed fed;
    for (std::size_t i = 0; i < buffer.size();) {
        const int token = int(buffer[i++]);
        if (token == GL_POLYGON_TOKEN) {
            ++fed.polygons;
            i += 2 * std::size_t(buffer[i]) + 1;
        } else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN) {
            ++fed.lines;
            fed.ends.emplace_back(buffer[i], buffer[i + 1]);
            fed.ends.emplace_back(buffer[i + 2], buffer[i + 3]);
            i += 4;
        } else if (token == GL_POINT_TOKEN) {
            i += 2;
        } else {
            break; // no other tokens are drawn here
        }
    }
    return fed;
}

TEST(SceneFontOutlines, SymbolsAreTheLoadedFontsOutlinesInTheirCells)
{
    render::OffscreenGLSurface surface({100, 100});
    ASSERT_TRUE(surface.MakeCurrent());
    CGLFont font;
    EXPECT_FALSE(font.CreateFontW("/no/such/folder/BKW_GDT2.ttf", "BKW_GDT2"));
    EXPECT_FALSE(font.IsFontLoaded());
    // The tangent plane symbol has no built-in stroke glyph: without the font it is the bitmap '?'.
    const CString tangentPlane = GDTSymbolChar(252);
    const Fed without = Feed(font, tangentPlane);
    EXPECT_GT(without.polygons, 0);
    EXPECT_EQ(without.lines, 0);

    ASSERT_TRUE(font.CreateFontW(BuiltSymbolFontPath().c_str(), "BKW_GDT2"));
    EXPECT_EQ(font.GetFontFile(), CString(BuiltSymbolFontPath().c_str()));
    for (unsigned code : {252u, 234u, 246u, 0x222Bu}) {
        platform::GlyphOutline outline;
        ASSERT_TRUE(platform::GetGlyphOutline("BKW_GDT2", code, outline)) << code;
        const Fed with = Feed(font, code < 0x800 ? GDTSymbolChar(int(code)) : CString("\xE2\x88\xAB"));
        EXPECT_EQ(with.polygons, 0) << code;
        std::size_t points = 0;
        for (const auto& contour : outline.contours)
            points += contour.size();
        EXPECT_EQ(std::size_t(with.lines), points) << code << ": a closed loop round each contour of the glyph";
        // The cell: 0.6 units wide from the origin (30 pixels), the em 1 unit high (50 pixels) from
        // the baseline; the symbols stand on the baseline.
        for (const auto& [x, y] : with.ends) {
            EXPECT_GE(x, 50.0f - 0.5f) << code;
            EXPECT_LE(x, 50.0f + 30.5f) << code;
            EXPECT_GE(y, 50.0f - 1.0f) << code;
            EXPECT_LE(y, 50.0f + 50.0f) << code;
        }
    }
    // Letters and digits keep the bitmap font (and so the text metrics).
    const Fed letters = Feed(font, "A1");
    EXPECT_GT(letters.polygons, 0);
    EXPECT_EQ(letters.lines, 0);
    double height = 0, width = 0;
    font.GetStringMetrics("A" + tangentPlane, height, width);
    EXPECT_DOUBLE_EQ(width, 2 * 6 * CGLFont::kPixel);
}

} // namespace
