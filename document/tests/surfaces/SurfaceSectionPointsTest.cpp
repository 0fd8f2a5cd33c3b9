// Points along the section of a surface by a frame's XY plane, at a spacing along each section curve.
#include "document/CTDoc.h"
#include "document/database/CollectionArray.h"
#include "document/tests/PickedObjectsJob.h"
#include "objects/Cylinder.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/VectorArray.h"

#include <gtest/gtest.h>

#include <cmath>

namespace surface_section_points_test
{

class SurfaceSectionPoints : public PickedObjectsJob
{
};

TEST_F(SurfaceSectionPoints, ATubeCutAcrossGivesPointsOnItsCircleAtTheSpacing)
{
    Cylinder& cylinder = Add<Cylinder>("Bore", {1, 2, 0}, {0, 0, 1});
    cylinder.m_diameter = 10.0;
    cylinder.m_length = 50.0;
    BlobRef tube;
    ASSERT_TRUE(doc.CreateTubeSurface("Tube", doc.GetDatabase().GetActiveCollection(), cylinder, true, false, tube));
    auto* surface = dynamic_cast<TrimmedSurf*>(doc.GetDatabase().GetBlob(tube));
    ASSERT_NE(surface, nullptr);
    Transform plane;
    plane.SetTranslation(Vector(0, 0, 20));
    double tolerance = 0.0001, spacing = 0.5;
    VectorArray points;
    ASSERT_TRUE(doc.SampleSurfaceSection(plane, *surface, tolerance, spacing, points));
    ASSERT_GT(points.GetSize(), 55); // 2 pi 5 / 0.5 = 62.8 along the whole circle
    ASSERT_LT(points.GetSize(), 72);
    for (INT_PTR i = 0; i < points.GetSize(); ++i) {
        EXPECT_NEAR(points[i].z, 20.0, 1e-3);
        EXPECT_NEAR(std::hypot(points[i].x - 1.0, points[i].y - 2.0), 5.0, 1e-3);
    }
    // consecutive points of one curve lie a chord of the spacing apart
    EXPECT_NEAR(points[0].Distance(points[1]), 2 * 5.0 * std::sin(0.5 / (2 * 5.0)), 1e-3);

    Transform above;
    above.SetTranslation(Vector(0, 0, 80)); // beyond the tube: nothing to cut, no failure
    VectorArray none;
    EXPECT_TRUE(doc.SampleSurfaceSection(above, *surface, tolerance, spacing, none));
    EXPECT_EQ(none.GetSize(), 0);
}

} // namespace surface_section_points_test
