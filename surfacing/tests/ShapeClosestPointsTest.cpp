// Closest points on a surface analysis shape: a solid cylinder of radius 10 and height 30 standing on
// the XY plane, and a sheet of separate squares at staggered heights, against closed forms.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwError.h"
#include "kernel/IwShape.h"
#include "objects/TrimmedSurf.h"
#include "surfacing/SurfAnalysisShape.h"
#include "surfacing/SurfUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace shape_closest_points_test
{

class ShapeClosestPoints : public ::testing::Test
{
protected:
    void SetUp() override
    {
        doc.GetDatabase().CreateDefaultCollection();
        auto* surface = new TrimmedSurf;
        surface->SetBrep(sample::Cylinder().release());
        doc.GetDatabase().GetAt(0)->GetBlobs().Add(surface);
        surface->UpdateGeometry();
        shape.AddSurface(*surface);
        shape.Build();
    }

    CTDoc doc;
    double tolerance = 1e-7;
    SurfAnalysisShape shape{tolerance};
};

// The foot of the point on the cylinder (closed form), the rim as an edge, the seam inside the face,
// and the signed distance.
TEST_F(ShapeClosestPoints, TheFootOnTheCylinderAndItsSignedDistance)
{
    const struct {
        Vector point, foot;
        int onEdge;
        double distance; // signed: positive outside the solid
    } cases[] = {
        {Vector(0, 25, 15), Vector(0, 10, 15), 0, 15.0},
        {Vector(0, 4, 15), Vector(0, 10, 15), 0, -6.0},
        {Vector(25, 0, 15), Vector(10, 0, 15), 0, 15.0}, // on the side's seam
        {Vector(0, 25, 40), Vector(0, 10, 30), 1, std::hypot(15.0, 10.0)},
        {Vector(3, 4, 50), Vector(3, 4, 30), 0, 20.0},
    };
    for (const auto& c : cases) {
        Vector hit, normal;
        int onEdge = -1;
        FaceHitList faces;
        ASSERT_EQ(shape.FindClosestPoint(c.point, hit, normal, &onEdge, &faces), 1) << c.point.x << c.point.z;
        EXPECT_LT(hit.Distance(c.foot), 1e-6) << c.point.x << " " << c.point.y << " " << c.point.z;
        EXPECT_EQ(onEdge, c.onEdge) << c.point.x << " " << c.point.y << " " << c.point.z;
        EXPECT_NEAR(normal.Length(), 1.0, 1e-9);
        if (c.onEdge == 0) {
            double distance = 0.0;
            Vector result;
            ASSERT_EQ(shape.Query(c.point, distance, result, 0.0, &onEdge), 1);
            EXPECT_NEAR(distance, c.distance, 1e-6) << c.point.x << " " << c.point.y << " " << c.point.z;
            EXPECT_LT(result.Distance(c.foot), 1e-6);
        }
    }
}

// Closest points on a sheet of 4 x 4 separate squares of side 10, raised by 0, 0.05 or 0.1 in turn:
// the distance found is the least of the closed-form distances to every square, wherever the point
// lies (above a square, over a gap between heights, outside the sheet, far away).
TEST(ShapeClosestPointsSheet, TheNearestOfManyFacesIsFound)
{
    std::unique_ptr<IwBrep> sheet = sample::FaceGrid(4, 4);
    const IwShape shape({sheet.get()});
    const double tolerance = 1e-7;
    const SurfUtils utilities(tolerance);
    auto reference = [](const Vector& p) {
        double best = HUGE_VAL;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) {
                const double dx = std::fmax(0.0, std::fmax(c * 10.0 - p.x, p.x - (c * 10.0 + 10.0)));
                const double dy = std::fmax(0.0, std::fmax(r * 10.0 - p.y, p.y - (r * 10.0 + 10.0)));
                const double dz = p.z - 0.05 * ((r + c) % 3);
                best = std::fmin(best, std::sqrt(dx * dx + dy * dy + dz * dz));
            }
        return best;
    };
    unsigned seed = 7;
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return double((seed >> 8) % 100000) / 100000.0;
    };
    std::vector<Vector> points = {Vector(15, 15, 0.2), Vector(10, 10, 0.07),  Vector(20.01, 5, -0.3),
                                  Vector(-3, 45, 1),   Vector(200, -100, 50), Vector(40, 40, 0.0)};
    for (int i = 0; i < 60; ++i)
        points.emplace_back(next() * 60 - 10, next() * 60 - 10, next() * 6 - 3);
    for (const Vector& p : points) {
        Vector hit, normal;
        ASSERT_EQ(utilities.ClosestPointOnShape(shape, p, hit, &normal, nullptr, nullptr), IW_SUCCESS);
        EXPECT_NEAR(hit.Distance(p), reference(p), 1e-6) << p.x << " " << p.y << " " << p.z;
    }
}

} // namespace shape_closest_points_test

namespace shape_closest_points_test
{
// A point nearest a corner of the cube touches the corner's three faces, one nearest an edge its
// two, one above a face that face alone: through the analysis shape and through the kernel shape.
TEST(ShapeClosestPointsCube, AVertexOrEdgeTouchesEveryFaceItBounds)
{
    CTDoc doc;
    doc.GetDatabase().CreateDefaultCollection();
    auto* surface = new TrimmedSurf;
    surface->SetBrep(sample::CubeWithVoid().release()); // side 20 from the origin
    doc.GetDatabase().GetAt(0)->GetBlobs().Add(surface);
    surface->UpdateGeometry();
    double tolerance = 1e-7;
    SurfAnalysisShape analysis{tolerance};
    analysis.AddSurface(*surface);
    analysis.Build();
    const IwShape kernelShape({surface->GetBrep()});
    const SurfUtils utilities(tolerance);

    const struct {
        Vector point, foot;
        int onEdge;
        size_t faces;
    } cases[] = {
        {Vector(25, 25, 25), Vector(20, 20, 20), 1, 3},
        {Vector(25, 10, 25), Vector(20, 10, 20), 1, 2},
        {Vector(10, 10, 25), Vector(10, 10, 20), 0, 1},
    };
    for (const auto& c : cases) {
        for (bool viaKernelShape : {false, true}) {
            SCOPED_TRACE(viaKernelShape);
            Vector hit, normal;
            int onEdge = -1;
            FaceHitList faces;
            const long found = viaKernelShape
                                   ? utilities.ClosestPointOnShape(kernelShape, c.point, hit, &normal, &onEdge, &faces)
                                   : utilities.ClosestPointOnShape(analysis, c.point, hit, &normal, &onEdge, &faces);
            ASSERT_EQ(found, IW_SUCCESS);
            EXPECT_LT(hit.Distance(c.foot), 1e-6);
            EXPECT_EQ(onEdge, c.onEdge);
            EXPECT_EQ(faces.size(), c.faces) << c.point.x << " " << c.point.y << " " << c.point.z;
            for (const FaceHit& face : faces) {
                // Every face listed holds the foot.
                Vector projected, faceNormal;
                double distance = 0.0;
                int faceEdge = 0;
                ASSERT_EQ(SurfUtils(tolerance).MeasurePointOnFace(*surface->GetBrep(), face.face, hit, projected,
                                                                  distance, &faceEdge, nullptr),
                          1);
                EXPECT_NEAR(distance, 0.0, 1e-6);
            }
        }
    }
}
} // namespace shape_closest_points_test
