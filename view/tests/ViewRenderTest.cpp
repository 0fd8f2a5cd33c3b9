// The 3-D view drawn offscreen: where the projection puts the job, what the frame shows, and the
// mapping between world points and window pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "view/tests/ViewTestJob.h"

namespace
{

// Every pixel that is not the background, as a bounding box (empty when there is none); the
// corner that the axis indicator takes is left out.
CRect DrawnBox(const render::OffscreenGLSurface& surface, COLORREF background)
{
    const CRect indicator(0, surface.GetSize().cy - 90, 90, surface.GetSize().cy);
    CRect box(1 << 30, 1 << 30, -1, -1);
    for (int y = 0; y < surface.GetSize().cy; ++y)
        for (int x = 0; x < surface.GetSize().cx; ++x)
            if (surface.GetPixel(x, y) != background && !indicator.PtInRect({x, y})) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

} // namespace

TEST(ViewRender, PointMarkersLieWhereTheProjectionPutsThemOnTheBackground)
{
    ViewTestJob job;
    job.view.SetDisplayMode(2);
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 50)}, RGB(255, 0, 0));
    job.view.MoveWindow(0, 0, 300, 150); // wide: the fit keeps every marker clear of the axis indicator
    job.view.OnInitialUpdate();

    const Vector points[] = {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 50)};
    CRect expected(1 << 30, 1 << 30, -1, -1);
    for (const Vector& point : points) {
        CPoint at = job.Screen(point);
        EXPECT_TRUE(ColorNear(*job.surface, at, RGB(255, 0, 0), 2)) << at.x << "," << at.y;
        expected.left = std::min(expected.left, at.x - 7);
        expected.top = std::min(expected.top, at.y - 7);
        expected.right = std::max(expected.right, at.x + 8);
        expected.bottom = std::max(expected.bottom, at.y + 8);
    }
    // Markers are 5 pixels large: nothing is drawn beyond them, and the fit leaves a margin.
    CRect drawn = DrawnBox(*job.surface, ViewTestJob::kBackground);
    EXPECT_GE(drawn.left, expected.left);
    EXPECT_GE(drawn.top, expected.top);
    EXPECT_LE(drawn.right, expected.right);
    EXPECT_LE(drawn.bottom, expected.bottom);
    EXPECT_GT(drawn.left, 0);
    EXPECT_LT(drawn.right, 300);
    EXPECT_EQ(job.surface->GetPixel(0, 0), ViewTestJob::kBackground);
    EXPECT_EQ(job.surface->GetPixel(299, 149), ViewTestJob::kBackground);
}

TEST(ViewRender, HiddenGroupsAndHiddenPointsAreNotDrawn)
{
    ViewTestJob job;
    Container& group = job.AddGroup("G", {Vector(0, 0, 0), Vector(10, 0, 0)});
    job.AddSegment("S", Vector(0, 0, 0), Vector(10, 10, 0)).GetColor() = ObjectColor(0, 255, 0);
    job.view.OnInitialUpdate();
    ASSERT_TRUE(ColorNear(*job.surface, job.Screen(Vector(10, 0, 0)), RGB(255, 0, 0), 2));

    job.document.SetShowPoints(false);
    job.view.ForceUpdate(0);
    EXPECT_FALSE(ColorNear(*job.surface, job.Screen(Vector(10, 0, 0)), RGB(255, 0, 0), 3));
    EXPECT_TRUE(ColorNear(*job.surface, job.Screen(Vector(5, 5, 0)), RGB(0, 255, 0), 1));

    job.document.SetShowPoints(true);
    group.SetVisible(false, true);
    job.view.ForceUpdate(0);
    EXPECT_FALSE(ColorNear(*job.surface, job.Screen(Vector(10, 0, 0)), RGB(255, 0, 0), 3));
}

TEST(ViewRender, HighlightedItemsTakeTheContrastColour)
{
    ViewTestJob job;
    Container& group = job.AddGroup("G", {Vector(0, 0, 0), Vector(50, 0, 0)});
    group.GetTargets().GetAt(1)->SetHighlighted(true);
    job.view.OnInitialUpdate();
    EXPECT_TRUE(ColorNear(*job.surface, job.Screen(Vector(50, 0, 0)), ViewTestJob::kContrast, 2));
    EXPECT_FALSE(ColorNear(*job.surface, job.Screen(Vector(0, 0, 0)), ViewTestJob::kContrast, 3));
}

TEST(ViewRender, AGradientBackgroundRunsFromTheStartColourAtTheTop)
{
    ViewTestJob job;
    GLBackground& background = job.document.GetBackground();
    background.SetDefaults(); // vertical gradient
    job.view.OnInitialUpdate();
    COLORREF top = job.surface->GetPixel(100, 0), bottom = job.surface->GetPixel(100, 149);
    EXPECT_NEAR(GetBValue(top), GetBValue(background.m_startColor), 3);
    EXPECT_NEAR(GetRValue(top), GetRValue(background.m_startColor), 3);
    EXPECT_NEAR(GetRValue(bottom), GetRValue(background.m_endColor), 3);
}

TEST(ViewRender, PointLabelsAreWrittenAtTheirPoints)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0)});
    job.AddInstrument(Vector(50, 0, 0));
    job.document.m_bShowPointLabels = 1;
    job.document.m_bUseFullNames = 0;
    job.document.m_labelFontColor = RGB(0, 0, 255);
    job.view.OnInitialUpdate();
    // Labels are centred on the point and start just below it.
    for (const Vector& point : {Vector(0, 0, 0), Vector(100, 0, 0), Vector(50, 0, 0)})
        EXPECT_TRUE(InkNear(*job.surface, job.Screen(point) + CPoint(0, 5), RGB(0, 0, 255), 5));

    job.document.m_bShowPointLabels = 0;
    job.view.ForceUpdate(0);
    EXPECT_FALSE(InkNear(*job.surface, job.Screen(Vector(0, 0, 0)) + CPoint(0, 5), RGB(0, 0, 255), 5));
}

TEST(ViewProjection, WindowPointsGoBackToTheirWorldPoints)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(-20, 5, 3), Vector(40, -10, 12)});
    job.view.OnInitialUpdate();

    for (const Vector& world : {Vector(-20, 5, 3), Vector(40, -10, 12), Vector(7.5, 2.25, -1)}) {
        double exact[2];
        job.view.WorldToScreenD(world, exact);
        int window[2];
        job.view.WorldToScreen(world, window);
        EXPECT_EQ(window[0], int(exact[0]));
        EXPECT_EQ(window[1], int(exact[1]));
        // Back through the same reference depth: the same world point up to the truncation.
        Vector back;
        job.view.ScreenToWorld(window, &world, back, 0);
        EXPECT_LT(back.Distance(world), 2.0 / job.view.GetScale());
        int again[2];
        job.view.WorldToScreen(back, again);
        EXPECT_LE(std::abs(again[0] - window[0]), 1);
        EXPECT_LE(std::abs(again[1] - window[1]), 1);
    }
}

TEST(ViewProjection, DepthModesPickTheClippingPlanes)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(10, 10, 10)});
    job.view.OnInitialUpdate();
    const int centre[2] = {100, 75};
    Vector back, front, inside;
    job.view.ScreenToWorld(centre, nullptr, back, 1);
    job.view.ScreenToWorld(centre, nullptr, front, 2);
    job.view.ScreenToWorld(centre, nullptr, inside, 3);
    // All three lie on the line of sight through the pixel; the third 30 % of the way back.
    int a[2], b[2], c[2];
    job.view.WorldToScreen(back, a);
    job.view.WorldToScreen(front, b);
    job.view.WorldToScreen(inside, c);
    for (const int* p : {a, c}) {
        EXPECT_LE(std::abs(p[0] - b[0]), 1);
        EXPECT_LE(std::abs(p[1] - b[1]), 1);
    }
    EXPECT_NEAR(front.Distance(inside) / front.Distance(back), 0.3, 1e-9);
}

TEST(ViewProjection, ResizingKeepsTheCentreAndTheScale)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(10, 10, 10)});
    job.view.OnInitialUpdate();
    const double scale = job.view.GetScale();
    const Vector middle(5, 5, 5);
    CPoint before = job.Screen(middle);
    job.view.MoveWindow(0, 0, 300, 150);
    job.view.ForceUpdate(0);
    CPoint after = job.Screen(middle);
    EXPECT_EQ(job.view.GetScale(), scale);
    EXPECT_NEAR(after.x - before.x, 50, 1); // the window centre moved by half the added width
    EXPECT_NEAR(after.y, before.y, 1);
    EXPECT_EQ(job.surface->GetSize(), CSize(300, 150));
}

TEST(ViewNavigation, AWheelNotchZoomsTenPercentAboutTheCursor)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 50, 0)});
    job.view.OnInitialUpdate();
    const double scale = job.view.GetScale();
    const Vector target(100, 50, 0);
    CPoint cursor = job.Screen(target);
    job.view.OnMouseWheel(0, 120, cursor); // the window lies at the screen's origin
    EXPECT_DOUBLE_EQ(job.view.GetScale(), scale * 1.1);
    CPoint after = job.Screen(target);
    EXPECT_LE(std::abs(after.x - cursor.x), 1);
    EXPECT_LE(std::abs(after.y - cursor.y), 1);
}

TEST(ViewNavigation, AZoomBoxFillsTheWindowUnlessItIsTooSmall)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 50, 0)});
    job.view.OnInitialUpdate();
    const double scale = job.view.GetScale();

    job.view.OnLButtonDown(MK_LBUTTON, {50, 50});
    job.view.OnMouseMove(MK_LBUTTON, {55, 55});
    job.view.OnLButtonUp(0, {55, 55});
    EXPECT_EQ(job.view.GetScale(), scale); // under 10 pixels: no zoom

    job.view.OnLButtonDown(MK_LBUTTON, {50, 50});
    job.view.OnMouseMove(MK_LBUTTON, {90, 70});
    // The box is drawn over the frame in the contrast colour.
    EXPECT_EQ(job.surface->GetPixel(70, 50), ViewTestJob::kContrast);
    job.view.OnLButtonUp(0, {90, 70});
    EXPECT_DOUBLE_EQ(job.view.GetScale(), scale * std::min(200.0 / 40.0, 150.0 / 20.0));
}

TEST(ViewNavigation, ARightDragTurnsAboutTheRotationCentre)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 50, 20)});
    job.view.OnInitialUpdate();
    job.document.m_viewRotationCenter = Vector(100, 50, 20);
    CPoint pivot = job.Screen(Vector(100, 50, 20));
    CPoint other = job.Screen(Vector(0, 0, 0));
    job.view.OnRButtonDown(MK_RBUTTON, {100, 100});
    job.view.RefreshRotationCenterIfStale(); // picks the centre nearest the window middle
    job.document.m_viewRotationCenter = Vector(100, 50, 20);
    job.view.OnMouseMove(MK_RBUTTON, {140, 100});
    job.view.OnRButtonUp(0, {140, 100});
    CPoint pivotAfter = job.Screen(Vector(100, 50, 20));
    EXPECT_LE(std::abs(pivotAfter.x - pivot.x) + std::abs(pivotAfter.y - pivot.y), 2);
    EXPECT_NE(job.Screen(Vector(0, 0, 0)), other);
}
