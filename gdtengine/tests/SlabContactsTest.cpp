#include "gdtengine/numerics/SlabContacts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace GDTAnalysis;

namespace
{

// A slab 0 <= z <= 0.2 whose top face holds three points over one point of the bottom face, with
// points strictly inside; its exact normal is z.
Points FacetOverVertex()
{
    Points points = {CPoint(-10, -6, 0.2), CPoint(10, -6, 0.2), CPoint(0, 12, 0.2), CPoint(1, 1, 0)};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            points.emplace_back(-4 + 4 * i, -4 + 4 * j, 0.05 + 0.1 * ((i + 2 * j) % 3) / 2);
    return points;
}

TEST(SlabContacts, FindsTheExactNormalFromATiltedStart)
{
    Points points = FacetOverVertex();
    // The larger tilts leave the contacts out of the narrow bands, which must widen to reach them.
    for (double tilt : {1e-7, 1e-4, 1e-2, 0.1}) {
        CVector normal = NarrowestSlabNormal(points, CVector(tilt, -tilt / 2, 1));
        EXPECT_NEAR(normal.GetX(), 0, 1e-15) << tilt;
        EXPECT_NEAR(normal.GetY(), 0, 1e-15) << tilt;
        EXPECT_NEAR(normal.GetZ(), 1, 1e-15) << tilt;
    }
    // The side of the start is kept.
    EXPECT_NEAR(NarrowestSlabNormal(points, CVector(0.01, 0, -1)).GetZ(), -1, 1e-15);
}

TEST(SlabContacts, TooManyContactsKeepTheStart)
{
    // Dense grids on both faces put every point near a face: far too many configurations.
    Points points;
    for (int i = 0; i < 20; ++i)
        for (int j = 0; j < 20; ++j) {
            points.emplace_back(i, j, 0);
            points.emplace_back(i + 0.5, j + 0.5, 1);
        }
    CVector start(1e-9, 0, 1);
    CVector normal = NarrowestSlabNormal(points, start);
    CUnitVector unit(start);
    EXPECT_EQ(normal.GetX(), unit.GetX());
    EXPECT_EQ(normal.GetZ(), unit.GetZ());
}

TEST(SlabContacts, DegenerateInputsKeepTheStart)
{
    CVector start(0, 0, 2);
    EXPECT_EQ(NarrowestSlabNormal({CPoint(), CPoint(1, 0, 0), CPoint(0, 1, 1)}, start).GetZ(), 2);
    // Coplanar points: the start already has no width.
    Points flat = {CPoint(0, 0, 0), CPoint(1, 0, 0), CPoint(0, 1, 0), CPoint(1, 1, 0)};
    EXPECT_EQ(NarrowestSlabNormal(flat, start).GetZ(), 1);
}

} // namespace
