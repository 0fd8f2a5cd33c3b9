// One-face models of the elementary surfaces: their areas against closed forms, the side their
// normals face, and the arguments they refuse.
#include "kernel/IwBrep.h"
#include "kernel/IwSurfaces.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <numbers>

namespace {
using std::numbers::pi;

const IwAxis2Placement kTilted({1, 2, 3}, {0, 1, 0}, {0, 0, 1}); // Z axis along world X

TEST(IwSurfaces, FacesHaveTheAreaOfTheirClosedForm)
{
    struct Case {
        double bottom, top, height, span, area;
    };
    // The slant is hypot(4, 3) = 5 and serves the first three cases, since their radii differ by 4
    // over a height of 3. The wall's area is pi times the sum of the radii times the slant, times
    // span / 360: the frustum gives pi * 8 * 5, about 125.7, and its quarter turn about 31.4.
    const double slant = std::hypot(4.0, 3.0);
    const Case cones[] = {
        {0, 4, 3, 360, pi * 4 * slant},             // cone from its apex
        {2, 6, 3, 360, pi * (2 + 6) * slant},       // frustum
        {6, 2, 3, 90, pi * (2 + 6) * slant / 4},    // narrowing frustum, a quarter turn
        {5, 5, 7, 180, pi * 5 * 7},                 // half a cylinder
    };
    for (const Case& c : cones) {
        std::unique_ptr<IwConePatch> patch;
        ASSERT_EQ(IW_SUCCESS, IwConePatch::CreateCanonical(kTilted, c.bottom, c.top, c.height, 30, c.span, patch));
        IwBrep brep;
        ASSERT_EQ(IW_SUCCESS, brep.CreateFaceFromSurface(*patch));
        EXPECT_EQ(1, brep.GetFaceCount());
        // The tolerance is a share of the area, so small and large cases are held to the same
        // relative accuracy.
        EXPECT_NEAR(c.area, brep.ComputeFaceArea(0, 1e-7), 1e-5 * c.area);
    }
    std::unique_ptr<IwSphere> sphere;
    ASSERT_EQ(IW_SUCCESS, IwSphere::CreateCanonical(kTilted, 2.5, sphere));
    IwBrep brep;
    ASSERT_EQ(IW_SUCCESS, brep.CreateFaceFromSurface(*sphere));
    EXPECT_NEAR(4 * pi * 2.5 * 2.5, brep.ComputeFaceArea(0, 1e-7), 1e-5);
}

TEST(IwSurfaces, NormalsFaceTheAxisUntilTheFaceIsReversed)
{
    std::unique_ptr<IwConePatch> cylinder;
    ASSERT_EQ(IW_SUCCESS, IwConePatch::CreateCanonical(kTilted, 3, 3, 10, 0, 360, cylinder));
    IwBrep brep;
    ASSERT_EQ(IW_SUCCESS, brep.CreateFaceFromSurface(*cylinder));
    // The point is (6, 12, 3), 10 from the axis of a cylinder of radius 3. The nearest wall point
    // is therefore 3 from the axis on the same side, at (6, 5, 3), and a normal towards the axis
    // has y = -1.
    const IwVector3d outside(1 + 5, 2 + 10, 3); // beside the axis (world X from (1, 2, 3)), 10 along +Y
    IwPointSolution solution;
    ASSERT_EQ(IW_SUCCESS, brep.ClosestPoint(outside, solution));
    EXPECT_NEAR(0, (solution.point - IwVector3d(6, 5, 3)).Length(), 1e-6);
    EXPECT_NEAR(-1, solution.normal.y, 1e-6);
    // Swapping the parameters of face 0 turns its normal round, while the closest point stays
    // where it was.
    brep.SwapUV(0);
    ASSERT_EQ(IW_SUCCESS, brep.ClosestPoint(outside, solution));
    EXPECT_NEAR(1, solution.normal.y, 1e-6);
}

TEST(IwSurfaces, DegenerateArgumentsAreRefused)
{
    std::unique_ptr<IwSphere> sphere;
    EXPECT_EQ(IW_ERR_GENERAL, IwSphere::CreateCanonical(kTilted, 0, sphere));
    EXPECT_EQ(IW_ERR_GENERAL, IwSphere::CreateCanonical(kTilted, -1, sphere));
    EXPECT_EQ(IW_ERR_GENERAL, IwSphere::CreateCanonical(kTilted, std::numeric_limits<double>::infinity(), sphere));
    // X and Y axes that are parallel span no plane, so no Z axis follows from them.
    EXPECT_EQ(IW_ERR_GENERAL, IwSphere::CreateCanonical(IwAxis2Placement({0, 0, 0}, {1, 0, 0}, {1, 0, 0}), 1, sphere));
    EXPECT_EQ(nullptr, sphere);
    struct Case {
        double bottom, top, height, span;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // Two zero radii are refused, though a single one is accepted above as an apex. The rest are a
    // negative radius, a height or span of zero, a negative height, and NaN or infinity in
    // different places.
    for (const Case& c : {Case{0, 0, 1, 360}, Case{-1, 2, 1, 360}, Case{1, 2, 0, 360}, Case{1, 2, 1, 0},
                          Case{1, 2, -1, 360}, Case{1, 2, 1, std::nan("")}, Case{inf, inf, 1, 360},
                          Case{1, 1, inf, 360}, Case{1, inf, 1, 360}, Case{std::nan(""), 1, 1, 360}}) {
        std::unique_ptr<IwConePatch> patch;
        EXPECT_EQ(IW_ERR_GENERAL, IwConePatch::CreateCanonical(kTilted, c.bottom, c.top, c.height, 0, c.span, patch));
        // A refused call must leave the pointer empty; it is declared inside the loop, so each
        // case starts from null.
        EXPECT_EQ(nullptr, patch);
    }
}
} // namespace
