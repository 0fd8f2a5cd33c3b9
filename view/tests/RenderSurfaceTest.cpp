// The offscreen surface and the 2-D painter that draws over the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>

#include "view/CTView.h"
#include "view/render/CursorPrompter.h"
#include "view/render/OffscreenGLSurface.h"
#include "view/render/Painter2D.h"

using render::OffscreenGLSurface;
using render::Painter2D;

namespace
{

void Clear(CSize size, COLORREF color)
{
    Painter2D painter(size);
    painter.SetColor(color);
    painter.FillRect(CRect(0, 0, size.cx, size.cy));
}

// Bounding box of the pixels that differ from the background.
CRect DrawnBox(const OffscreenGLSurface& surface, COLORREF background)
{
    CRect box(INT32_MAX, INT32_MAX, -1, -1);
    for (int y = 0; y < surface.GetSize().cy; ++y)
        for (int x = 0; x < surface.GetSize().cx; ++x)
            if (surface.GetPixel(x, y) != background) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

} // namespace

TEST(OffscreenGLSurface, WindowPositionsCountFromTheTopLeft)
{
    OffscreenGLSurface surface({40, 30});
    ASSERT_TRUE(surface.MakeCurrent());
    Clear(surface.GetSize(), RGB(0, 0, 255));
    {
        Painter2D painter(surface.GetSize());
        painter.SetColor(RGB(255, 0, 0));
        painter.FillRect(CRect(0, 0, 1, 1));
    }
    surface.Present();
    EXPECT_EQ(surface.GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(surface.GetPixel(0, 29), RGB(0, 0, 255));
    EXPECT_EQ(surface.GetPixel(-1, 0), 0u);
    EXPECT_EQ(surface.GetPixel(40, 0), 0u);
}

TEST(OffscreenGLSurface, RestoringTheSceneErasesWhatWasDrawnOverIt)
{
    OffscreenGLSurface surface({32, 32});
    ASSERT_TRUE(surface.MakeCurrent());
    Clear(surface.GetSize(), RGB(10, 20, 30));
    surface.KeepScene();
    {
        Painter2D painter(surface.GetSize());
        painter.SetColor(RGB(255, 255, 255));
        CTView::DrawRectangleOutline(painter, 4, 4, 20, 20);
    }
    surface.Present();
    EXPECT_EQ(surface.GetPixel(4, 10), RGB(255, 255, 255));
    surface.RestoreScene();
    surface.Present();
    EXPECT_EQ(surface.GetPixel(4, 10), RGB(10, 20, 30));
}

TEST(OffscreenGLSurface, ResizingKeepsTheContextUsable)
{
    OffscreenGLSurface surface({10, 10});
    surface.Resize({64, 48});
    surface.Resize({0, 5}); // ignored
    ASSERT_TRUE(surface.MakeCurrent());
    EXPECT_EQ(surface.GetSize(), CSize(64, 48));
    Clear(surface.GetSize(), RGB(0, 255, 0));
    surface.Present();
    EXPECT_EQ(surface.GetPixel(63, 47), RGB(0, 255, 0));
}

TEST(Painter2D, TheViewsRectangleOutlineHitsItsCornersOnly)
{
    OffscreenGLSurface surface({40, 40});
    ASSERT_TRUE(surface.MakeCurrent());
    Clear(surface.GetSize(), 0);
    {
        Painter2D painter(surface.GetSize());
        painter.SetColor(RGB(255, 255, 0));
        CTView::DrawRectangleOutline(painter, 5, 6, 30, 25);
    }
    surface.Present();
    EXPECT_EQ(DrawnBox(surface, 0), CRect(5, 6, 31, 26));
    EXPECT_EQ(surface.GetPixel(5, 6), RGB(255, 255, 0));
    EXPECT_EQ(surface.GetPixel(30, 25), RGB(255, 255, 0));
    EXPECT_EQ(surface.GetPixel(17, 15), 0u);
}

TEST(Painter2D, TextFillsItsExtentAndAlignsOnItsMiddle)
{
    OffscreenGLSurface surface({100, 40});
    ASSERT_TRUE(surface.MakeCurrent());
    Clear(surface.GetSize(), 0);
    CSize extent;
    {
        Painter2D painter(surface.GetSize());
        painter.SetColor(RGB(255, 255, 255));
        extent = painter.TextExtent("HH");
        painter.Text({50, 10}, "HH", Painter2D::Align::Center);
    }
    surface.Present();
    EXPECT_EQ(extent, CSize(12, 9));
    // "H" has full-height side strokes: the glyphs span 5 + 1 + 5 columns and 7 rows.
    CRect box = DrawnBox(surface, 0);
    EXPECT_EQ(box, CRect(44, 11, 55, 18));
}

TEST(CursorPrompter, KeepsThePromptInsideTheWindow)
{
    OffscreenGLSurface surface({120, 60});
    ASSERT_TRUE(surface.MakeCurrent());
    Clear(surface.GetSize(), 0);
    CursorPrompter prompter;
    Painter2D painter(surface.GetSize());
    prompter.DrawPrompt(" Select Line ", {10, 10}, painter, RGB(255, 255, 255));
    EXPECT_EQ(prompter.GetLastPromptRect().TopLeft(),
              CPoint(10 + CursorPrompter::kOffsetX, 10 + CursorPrompter::kOffsetY));
    prompter.DrawPrompt(" Select Line ", {115, 58}, painter, RGB(255, 255, 255));
    EXPECT_EQ(prompter.GetLastPromptRect().right, 120);
    EXPECT_EQ(prompter.GetLastPromptRect().bottom, 60);
}
