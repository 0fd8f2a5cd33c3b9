// A plane's face in the offscreen view: seen from behind it is still filled, whether or not the job
// dims surface back-sides.
#include <gtest/gtest.h>

#include "objects/Plane.h"
#include "view/tests/ViewTestJob.h"

namespace
{

constexpr COLORREF kBlue = RGB(0, 0, 255);

// The pixel at the middle of a 40 mm square plane at the origin whose normal is the given one,
// looked at from above in solid shading over a blue background.
COLORREF PixelAtMiddle(const Vector& normal, BYTE dimBackSides, bool transparent = false)
{
    ViewTestJob job;
    job.document.GetBackground().m_solidColor = kBlue;
    job.document.m_bDimSurfaceBackSides = dimBackSides;
    auto* plane = new Plane;
    plane->MakeSquareOutline(40.0);
    Transform placement;
    placement.Set(Vector(0, 0, 0), normal);
    plane->SetTransform(placement);
    plane->GetColor() = ObjectColor(255, 0, 0);
    if (transparent)
        plane->ToggleTransparency();
    job.collection->GetBlobs().Add(plane);
    plane->UpdateGeometry();
    job.RenderFromAbove(4);
    const CPoint middle = job.Screen(Vector(0, 0, 0));
    return job.surface->GetPixel(middle.x, middle.y);
}

TEST(PlaneDraw, ThePlanesBackIsFilledNotCulled)
{
    EXPECT_NE(PixelAtMiddle(Vector(0, 0, 1), 1), kBlue);
    for (BYTE dimmed : {0, 1})
        EXPECT_NE(PixelAtMiddle(Vector(0, 0, -1), dimmed), kBlue) << "dimmed " << int(dimmed);
}

// "Transparent Toggle" makes an object see-through: what lies behind it shows through its faces.
TEST(PlaneDraw, ATransparentPlaneLetsTheBackgroundShowThrough)
{
    const COLORREF opaque = PixelAtMiddle(Vector(0, 0, 1), 1);
    const COLORREF seeThrough = PixelAtMiddle(Vector(0, 0, 1), 1, true);
    EXPECT_EQ(GetBValue(opaque), 0);
    EXPECT_GT(GetBValue(seeThrough), 100) << "the blue background is blended in";
    EXPECT_GT(GetRValue(seeThrough), 50) << "and so is the red plane";
}

} // namespace
