// The point query of the topology solver: its vertex, edge and face passes over a shape's models
// within the reach of the shape's nearest point, its operation types, the edges-only option, the room
// for ten answers, its error reports, and the surface utilities' closest point that takes its first
// answer.
#include "surfacing/BKWTopologySolver.h"
#include "SampleModels.h"
#include "kernel/IwBrep.h"
#include "kernel/IwError.h"
#include "objects/TrimmedSurf.h"
#include "surfacing/SurfAnalysisShape.h"
#include "surfacing/SurfUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace
{
class TopologySolver : public ::testing::Test
{
protected:
    void SetUp() override
    {
        previous = iwos_SetErrorHandler([this](const IwErrorReport& r) { reports.push_back(r); });
    }
    void TearDown() override { iwos_SetErrorHandler(previous); }

    // The 10 x 10 square in z = 0 moved by the offset.
    void AddSquare(const Vector& offset)
    {
        auto surface = std::make_unique<TrimmedSurf>();
        surface->SetBrep(sample::FaceGrid(1, 1).release());
        Transform placed;
        placed.SetTranslation(offset);
        surface->SetTransform(placed);
        shape.AddSurface(*surface);
        surfaces.push_back(std::move(surface));
    }
    // The query of a point of its own, as the surface utilities ask it: solution type 0, no direction.
    long SolveAt(const Vector& point, int operation, bool edgesOnly)
    {
        return BKWTopologySolver::SolvePointQuery(shape, point, operation, 0, tolerance, 1e20, nullptr, solutions,
                                                  edgesOnly);
    }
    long Solve(int operation, bool edgesOnly, double maxDistance = 1e20)
    {
        return BKWTopologySolver::SolvePointQuery(shape, kPoint, operation, 0, tolerance, maxDistance, nullptr,
                                                  solutions, edgesOnly);
    }

    // Beside the square's side x = 10 and above it.
    const Vector kPoint{12, 5, 3};
    double tolerance = 1e-7;
    SurfAnalysisShape shape{tolerance};
    std::vector<std::unique_ptr<TrimmedSurf>> surfaces;
    std::vector<TopologySolution> solutions;
    std::vector<IwErrorReport> reports;
    IwErrorHandler previous;
};

TEST_F(TopologySolver, TheNearestFacePointComesFirstAndBoundsTheOtherPasses)
{
    AddSquare(Vector());
    shape.Build();
    // Beside the side x = 10: the corners lie 6.2 away, beyond the reach of the foot on that side.
    ASSERT_EQ(Solve(3, false), 1000);
    ASSERT_EQ(solutions.size(), 2u);
    for (const TopologySolution& s : solutions) {
        EXPECT_LT(s.point.Distance(Vector(10, 5, 0)), 1e-6);
        EXPECT_EQ(s.onEdge, 1);
        EXPECT_EQ(s.brep, 0);
    }
    EXPECT_EQ(solutions[0].face, 0) << "the face's answer first";
    EXPECT_NEAR(std::fabs(solutions[0].normal.z), 1.0, 1e-9);
    EXPECT_EQ(solutions[1].face, -1);
    EXPECT_EQ(solutions[1].normal.Length(), 0.0);

    // Beyond the corner (10, 10) its vertex and an edge through it are as near as the face.
    ASSERT_EQ(SolveAt(Vector(12, 12, 3), 3, false), 1000);
    ASSERT_EQ(solutions.size(), 3u);
    EXPECT_EQ(solutions[0].face, 0);
    for (const TopologySolution& s : solutions)
        EXPECT_LT(s.point.Distance(Vector(10, 10, 0)), 1e-6);

    // Inside the square only the face answers: the foot below with the face's normal.
    ASSERT_EQ(SolveAt(Vector(4, 5, 2), 3, false), 1000);
    ASSERT_EQ(solutions.size(), 1u);
    EXPECT_LT(solutions[0].point.Distance(Vector(4, 5, 0)), 1e-9);
    EXPECT_NEAR(std::fabs(solutions[0].normal.z), 1.0, 1e-9);
    EXPECT_EQ(solutions[0].onEdge, 0);
    EXPECT_TRUE(reports.empty());
}

// Kept in the order the passes find them (vertices and edges, then faces), the answers would put a
// farther vertex or edge point first: the caller, which takes the first answer as the closest point,
// would miss the foot on the face.
TEST_F(TopologySolver, InThePassesOwnOrderTheFirstAnswerIsNotTheClosestPoint)
{
    AddSquare(Vector());
    shape.Build();
    const Vector above(4, 5, 2), foot(4, 5, 0); // the foot of the perpendicular on z = 0
    std::vector<TopologySolution> inPassOrder;
    ASSERT_EQ(SolveAt(above, 3, true), 1000);
    inPassOrder = solutions; // the vertex and edge passes
    ASSERT_EQ(SolveAt(above, 5, false), 1000);
    inPassOrder.insert(inPassOrder.end(), solutions.begin(), solutions.end()); // then the face pass
    ASSERT_GE(inPassOrder.size(), 2u);
    // The foot lies 2 below the point; the first answer in pass order is a side's point, sqrt(20) away.
    EXPECT_GT(inPassOrder.front().point.Distance(above), 4.0);
    EXPECT_LT(inPassOrder.back().point.Distance(foot), 1e-9);

    ASSERT_EQ(SolveAt(above, 3, false), 1000);
    EXPECT_LT(solutions.front().point.Distance(foot), 1e-9);
    Vector hit, normal;
    EXPECT_EQ(SurfUtils(tolerance).ClosestPointOnShape(shape, above, hit, &normal, nullptr, nullptr), 1000);
    EXPECT_LT(hit.Distance(foot), 1e-9);
}

TEST_F(TopologySolver, OperationTypeFiveAndTheEdgesOnlyOptionLeaveOutPasses)
{
    AddSquare(Vector());
    shape.Build();
    struct Case
    {
        int operation;
        bool edgesOnly;
        size_t answers;
    } cases[] = {{5, false, 1}, {5, true, 0}, {3, true, 2}, {0, false, 2}, {14, true, 2}};
    for (const Case& c : cases) {
        solutions.assign(4, TopologySolution());
        EXPECT_EQ(Solve(c.operation, c.edgesOnly), 1000) << c.operation;
        EXPECT_EQ(solutions.size(), c.answers) << c.operation << " " << c.edgesOnly;
    }
    // Without faces the nearest vertex bounds the edges: the corners and the side through them.
    ASSERT_EQ(Solve(3, true), 1000);
    ASSERT_EQ(solutions.size(), 2u);
    for (const TopologySolution& s : solutions) {
        EXPECT_EQ(s.face, -1);
        EXPECT_NEAR(s.point.x, 10.0, 1e-9);
    }
    EXPECT_LT(solutions[0].point.Distance(kPoint), solutions[1].point.Distance(kPoint)) << "nearest first";
}

TEST_F(TopologySolver, AnswersFartherThanTheMaximumDistanceAreLeftOut)
{
    AddSquare(Vector());
    shape.Build();
    ASSERT_EQ(Solve(3, false, 5.0), 1000);
    EXPECT_EQ(solutions.size(), 2u); // the side lies 3.6 away
    ASSERT_EQ(Solve(3, false, 1.0), 1000);
    EXPECT_TRUE(solutions.empty());
    ASSERT_EQ(Solve(3, true, 5.0), 1000);
    ASSERT_EQ(solutions.size(), 1u) << "the side, not the corners 6.2 away";
    EXPECT_EQ(solutions[0].onEdge, 1);
}

TEST_F(TopologySolver, TheArrayKeepsTheNearestTenAnswers)
{
    // Twelve squares in one place: each model's side is an answer, with the face's first.
    for (int i = 0; i < 12; ++i)
        AddSquare(Vector());
    shape.Build();
    ASSERT_EQ(Solve(3, false), 1000);
    ASSERT_EQ(solutions.size(), BKWTopologySolver::kMaxSolutions);
    EXPECT_GE(solutions[0].face, 0);
    std::set<int> models;
    for (size_t i = 1; i < solutions.size(); ++i) {
        EXPECT_EQ(solutions[i].face, -1) << i;
        models.insert(solutions[i].brep);
    }
    EXPECT_EQ(models.size(), BKWTopologySolver::kMaxSolutions - 1) << "one answer a model";
}

TEST_F(TopologySolver, AnUnknownOperationAndAShapeWithoutEdgesAreReported)
{
    AddSquare(Vector());
    shape.Build();
    solutions.assign(2, TopologySolution());
    for (int operation : {-1, 1, 2, 6, 7, 15}) {
        reports.clear();
        EXPECT_EQ(Solve(operation, false), 1007) << operation;
        EXPECT_EQ(solutions.size(), 2u) << "untouched";
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].status, 1007);
        EXPECT_EQ(reports[0].source, "BKWTopologySolver");
        EXPECT_EQ(reports[0].line, 93);
    }

    SurfAnalysisShape empty(tolerance);
    reports.clear();
    EXPECT_EQ(BKWTopologySolver::SolvePointQuery(empty, kPoint, 3, 0, tolerance, 1e20, nullptr, solutions, false),
              1001);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].status, 1001);
    EXPECT_EQ(reports[0].line, 101);

    // The surface utilities' closest point asks the solver, which reports a shape it cannot search,
    // and reports the failure under its own name too; the outputs stay as they were.
    reports.clear();
    Vector hit(1, 2, 3), normal(4, 5, 6);
    EXPECT_EQ(SurfUtils(tolerance).ClosestPointOnShape(empty, kPoint, hit, &normal, nullptr, nullptr), 0);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].source, "BKWTopologySolver");
    EXPECT_EQ(reports[1].source, SurfUtils::kSource);
    EXPECT_EQ(hit.z, 3.0);
    EXPECT_EQ(normal.z, 6.0);
}

// The analysis shape's closest point is the solver's first answer: the face's foot with the face's
// normal, its on-edge flag and the face touched.
TEST_F(TopologySolver, TheShapesClosestPointIsTheSolversFirstAnswer)
{
    AddSquare(Vector());
    shape.Build();
    Vector hit, normal;
    int onEdge = 0;
    FaceHitList faces;
    ASSERT_EQ(shape.FindClosestPoint(kPoint, hit, normal, &onEdge, &faces), 1);
    EXPECT_LT(hit.Distance(Vector(10, 5, 0)), 1e-6);
    EXPECT_NEAR(std::fabs(normal.z), 1.0, 1e-9);
    EXPECT_EQ(onEdge, 1);
    ASSERT_EQ(faces.size(), 1u);
    EXPECT_EQ(faces[0], (FaceHit{0, 0}));
    EXPECT_TRUE(reports.empty());
}
} // namespace
