// The shown callout page drawn over the offscreen 3-D view, checked by pixels, and callouts
// selected and dragged with the mouse.
#include "document/database/items/CollectionCallouts.h"
#include "platform/gdi/CDC.h"
#include "reports/CalloutWrapper.h"
#include "view/render/Painter2D.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace
{

// Differs from the light grey of a selected box, so a single pixel inside the box tells the two
// states apart.
constexpr COLORREF kFill = RGB(0, 200, 0);

// One page with one callout, created but not shown. Tests show it, render and then read either the
// callout's screen rectangle or a pixel of the offscreen surface. The rectangle comes from
// drawing, so a test has to call Render before it aims the mouse at the box, and again to see a
// move in it.
class CalloutOverlay : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentDoc(&job.document);
        job.view.OnInitialUpdate();
        page = new CalloutPageView;
        page->SetName("Page");
        page->m_fillColour = kFill;
        callout = new Callout;
        callout->m_textLines.Add("Callout text");
        callout->m_boxPosition = Vector2D(0.2, 0.2); // 30, 30 in a view of 200 x 150
        page->m_callouts.Add(callout);
        job.collection->GetCallouts().Add(page);
    }
    void TearDown() override
    {
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }
    CalloutWrapper& Manager() { return job.document.GetCalloutManager(); }
    // Computed anew on each call, as the box moves during a test.
    CPoint BoxCentre() const { return callout->m_screenRect.CenterPoint(); }

    ViewTestJob job;
    CalloutPageView* page = nullptr;
    Callout* callout = nullptr;
};

TEST_F(CalloutOverlay, ShownPageIsDrawnOverTheSceneAndLeavingHidesIt)
{
    job.view.Render();
    EXPECT_TRUE(callout->m_screenRect.IsRectNull()) << "no page shown: nothing drawn";

    ASSERT_TRUE(Manager().ShowCalloutView(page->MakeRef()));
    ASSERT_TRUE(Manager().IsCalloutViewActive());
    job.view.Render();
    EXPECT_EQ(callout->m_screenRect.TopLeft(), CPoint(30, 30));
    // Near the right edge at mid height, where the box shows its fill and neither border nor text.
    CPoint inside(callout->m_screenRect.right - 3, callout->m_screenRect.CenterPoint().y);
    EXPECT_EQ(job.surface->GetPixel(inside.x, inside.y), kFill);

    Manager().LeaveCalloutView();
    EXPECT_FALSE(Manager().IsCalloutViewActive());
    job.view.Render();
    // The same pixel as before, which now has to show the empty scene again.
    EXPECT_EQ(job.surface->GetPixel(inside.x, inside.y), ViewTestJob::kBackground);
}

TEST_F(CalloutOverlay, DraggingMovesTheBoxAndControlClickSelects)
{
    ASSERT_TRUE(Manager().ShowCalloutView(page->MakeRef()));
    job.view.Render();
    CPoint start = BoxCentre();
    CRect before = callout->m_screenRect;

    job.view.OnLButtonDown(MK_LBUTTON, start);
    // The button is still held, so this move of 20 right and 10 down is a drag; the release at the
    // same point ends it.
    job.view.OnMouseMove(MK_LBUTTON, start + CPoint(20, 10));
    job.view.OnLButtonUp(0, start + CPoint(20, 10));
    job.view.Render();
    // One pixel of tolerance, because the position is stored as a fraction of the view and turned
    // back into whole pixels when drawn.
    EXPECT_NEAR(callout->m_screenRect.left, before.left + 20, 1);
    EXPECT_NEAR(callout->m_screenRect.top, before.top + 10, 1);
    EXPECT_EQ(callout->m_selected, 0);

    // Asks for the centre again, since the drag has moved the box away from the old start point.
    job.view.OnLButtonDown(MK_LBUTTON | MK_CONTROL, BoxCentre());
    job.view.OnLButtonUp(0, BoxCentre());
    EXPECT_EQ(callout->m_selected, 1);
    job.view.Render();
    CPoint inside(callout->m_screenRect.right - 3, callout->m_screenRect.CenterPoint().y);
    EXPECT_EQ(job.surface->GetPixel(inside.x, inside.y), RGB(200, 200, 200)) << "selected boxes are light grey";

    job.view.OnLButtonDown(MK_LBUTTON, CPoint(190, 140)); // a click beside every box clears the selection
    job.view.OnLButtonUp(0, CPoint(190, 140));
    EXPECT_EQ(callout->m_selected, 0);
}

TEST(CalloutImage, TransparentPixelsKeepTheSceneAndDrawnOnesCoverIt)
{
    render::OffscreenGLSurface surface({40, 30});
    ASSERT_TRUE(surface.MakeCurrent());
    CImageDC image(40, 30);
    image.ClearTransparent();
    // Covers columns 10 to 19 and rows 5 to 14. Pixel (19, 14) is thus the last one inside and
    // (20, 15) the first beyond the corner, so an image shifted by one pixel would be noticed.
    image.FillSolidRect(10, 5, 10, 10, RGB(255, 0, 0));
    {
        // The inner block destroys the painter before Present, so its drawing is finished when the
        // pixels are read.
        render::Painter2D painter(surface.GetSize());
        // The blue ground is painted first: where the image is transparent it has to show through.
        painter.SetColor(RGB(0, 0, 255));
        painter.FillRect(CRect(0, 0, 40, 30));
        painter.Image(image.GetData(), image.GetWidth(), image.GetHeight(), image.GetStride());
    }
    surface.Present();
    EXPECT_EQ(surface.GetPixel(12, 7), RGB(255, 0, 0));
    EXPECT_EQ(surface.GetPixel(19, 14), RGB(255, 0, 0));
    EXPECT_EQ(surface.GetPixel(20, 15), RGB(0, 0, 255));
    EXPECT_EQ(surface.GetPixel(2, 2), RGB(0, 0, 255));
}

} // namespace
