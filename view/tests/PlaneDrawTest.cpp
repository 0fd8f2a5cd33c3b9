// A plane's face in the offscreen view: seen from behind it is still filled, whether or not the job
// dims surface back-sides, and opaque whether or not it is marked transparent.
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

// An object's faces are drawn opaque, alpha 1.0, whatever its transparency flag: the flag leaves the
// base drawing alone.
TEST(PlaneDraw, TheTransparencyFlagLeavesTheFacesOpaque)
{
    const COLORREF opaque = PixelAtMiddle(Vector(0, 0, 1), 1);
    EXPECT_EQ(GetBValue(opaque), 0) << "the plane hides the blue background";
    EXPECT_EQ(PixelAtMiddle(Vector(0, 0, 1), 1, true), opaque);
}

} // namespace
