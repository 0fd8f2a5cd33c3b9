// Point queries against a surface analysis shape pass by pass: a solid cylinder of radius 10 and
// height 30 standing on the XY plane, asked from (0, 25, 15), whose nearest face point (0, 10, 15)
// lies 15 away and whose nearest edge points, on the two rim circles, lie sqrt(450) away.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "kernel/IwError.h"
#include "kernel/IwShape.h"
#include "objects/TrimmedSurf.h"
#include "surfacing/BKWTopologySolver.h"
#include "surfacing/SurfAnalysisShape.h"
#include "surfacing/SurfUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace topology_solver_test
{

class TopologySolverTest : public ::testing::Test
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
        previous = iwos_SetErrorHandler([this](const IwErrorReport& r) { reports.push_back(r); });
    }
    void TearDown() override { iwos_SetErrorHandler(previous); }
    long Query(int operation, bool edgesOnly, double maxDistance = 1e20)
    {
        return BKWTopologySolver::SolvePointQuery(*shape.GetShape(), Vector(0, 25, 15), operation, 0, 1e-7, maxDistance,
                                                  nullptr, solutions, edgesOnly);
    }
    static Vector At(const IwShapeSolution& s) { return Vector(s.point.x, s.point.y, s.point.z); }

    CTDoc doc;
    double tolerance = 1e-7;
    SurfAnalysisShape shape{tolerance};
    std::vector<IwShapeSolution> solutions;
    std::vector<IwErrorReport> reports;
    IwErrorHandler previous;
};

TEST_F(TopologySolverTest, AllPassesFindTheNearestFacePoint)
{
    for (int operation : {3, 5}) {
        ASSERT_EQ(Query(operation, false), IW_SUCCESS) << operation;
        ASSERT_EQ(solutions.size(), 1u) << operation;
        EXPECT_LT(At(solutions[0]).Distance(Vector(0, 10, 15)), 1e-6);
        EXPECT_EQ(solutions[0].onEdge, 0);
        EXPECT_EQ(solutions[0].brep, 0);
        EXPECT_NEAR(std::fabs(solutions[0].normal.y), 1.0, 1e-6);
    }
    EXPECT_TRUE(reports.empty());
}

TEST_F(TopologySolverTest, EdgesOnlyAnswersFromVerticesAndEdges)
{
    ASSERT_EQ(Query(3, true), IW_SUCCESS);
    // The two rim circles tie.
    ASSERT_EQ(solutions.size(), 2u);
    double zs[2];
    for (int k = 0; k < 2; ++k) {
        EXPECT_EQ(solutions[k].onEdge, 1);
        EXPECT_LT(std::hypot(solutions[k].point.x, solutions[k].point.y - 10), 1e-6);
        zs[k] = solutions[k].point.z;
    }
    EXPECT_NEAR(std::fmin(zs[0], zs[1]), 0.0, 1e-6);
    EXPECT_NEAR(std::fmax(zs[0], zs[1]), 30.0, 1e-6);

    solutions.assign(3, IwShapeSolution());
    ASSERT_EQ(Query(5, true), IW_SUCCESS) << "no pass runs";
    EXPECT_TRUE(solutions.empty());
    ASSERT_EQ(Query(3, false, 5.0), IW_SUCCESS);
    EXPECT_TRUE(solutions.empty()) << "nothing within the maximum distance";
}

TEST_F(TopologySolverTest, RefusedQueriesAreReportedOnce)
{
    solutions.assign(1, IwShapeSolution());
    solutions[0].face = 42;
    EXPECT_EQ(Query(2, false), 1007);
    ASSERT_EQ(solutions.size(), 1u);
    EXPECT_EQ(solutions[0].face, 42) << "the list is not touched";
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].status, 1007);
    EXPECT_EQ(reports[0].source, "BKWTopologySolver");
    EXPECT_EQ(reports[0].line, 93);

    reports.clear();
    const IwShape empty({});
    EXPECT_EQ(BKWTopologySolver::SolvePointQuery(empty, Vector(), 3, 0, 1e-7, 1e20, nullptr, solutions, false), 1001);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].line, 101);
}

// The shape's closest-point queries go through the solver: the foot of the point on the cylinder
// (closed form), the rim as an edge, the seam inside the face, and the signed distance.
TEST_F(TopologySolverTest, TheShapesClosestPointsComeFromTheSolver)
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
        EXPECT_EQ(faces.size(), 1u);
        EXPECT_NEAR(normal.Length(), 1.0, 1e-9);
        if (c.onEdge == 0) {
            double distance = 0.0;
            Vector result;
            ASSERT_EQ(shape.Query(c.point, distance, result, 0.0, &onEdge), 1);
            EXPECT_NEAR(distance, c.distance, 1e-6) << c.point.x << " " << c.point.y << " " << c.point.z;
            EXPECT_LT(result.Distance(c.foot), 1e-6);
        }
    }
    EXPECT_TRUE(reports.empty());
}

// Closest points on a sheet of 4 x 4 separate squares of side 10, raised by 0, 0.05 or 0.1 in turn:
// the distance found is the least of the closed-form distances to every square, wherever the point
// lies (above a square, over a gap between heights, outside the sheet, far away).
TEST(TopologySolverSheet, TheNearestOfManyFacesIsFound)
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

} // namespace topology_solver_test
