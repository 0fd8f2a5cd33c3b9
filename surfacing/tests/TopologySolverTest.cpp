// The point query of the topology solver: its vertex, edge and face passes over a shape's models,
// its operation types, the edges-only option, the room for ten answers and its error reports.
#include "surfacing/BKWTopologySolver.h"
#include "SampleModels.h"
#include "kernel/IwBrep.h"
#include "kernel/IwError.h"
#include "objects/TrimmedSurf.h"
#include "surfacing/SurfAnalysisShape.h"

#include <gtest/gtest.h>

#include <memory>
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
    long Solve(int operation, bool edgesOnly, double maxDistance = 1e20)
    {
        return BKWTopologySolver::SolvePointQuery(shape, kPoint, operation, maxDistance, solutions, edgesOnly);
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

TEST_F(TopologySolver, EachPassAddsItsNearestAnswerInPassOrder)
{
    AddSquare(Vector());
    shape.Build();
    ASSERT_EQ(Solve(3, false), 1000);
    ASSERT_EQ(solutions.size(), 3u);
    // The vertex pass: a corner on the side x = 10.
    EXPECT_NEAR(solutions[0].point.x, 10.0, 1e-9);
    EXPECT_NEAR(solutions[0].point.Distance(kPoint), std::sqrt(4.0 + 25.0 + 9.0), 1e-9);
    // The edge pass and the face pass: the foot on that side.
    for (size_t i : {1u, 2u}) {
        EXPECT_LT(solutions[i].point.Distance(Vector(10, 5, 0)), 1e-6) << i;
        EXPECT_EQ(solutions[i].onEdge, 1) << i;
        EXPECT_EQ(solutions[i].brep, 0) << i;
    }
    EXPECT_EQ(solutions[1].face, -1);
    EXPECT_EQ(solutions[2].face, 0);
    EXPECT_TRUE(reports.empty());

    // Inside the square the face pass answers the foot below with the face's normal.
    ASSERT_EQ(BKWTopologySolver::SolvePointQuery(shape, Vector(4, 5, 2), 5, 1e20, solutions, false), 1000);
    ASSERT_EQ(solutions.size(), 1u);
    EXPECT_LT(solutions[0].point.Distance(Vector(4, 5, 0)), 1e-9);
    EXPECT_LT(std::fabs(solutions[0].normal.z), 1.0 + 1e-12);
    EXPECT_NEAR(std::fabs(solutions[0].normal.z), 1.0, 1e-9);
    EXPECT_EQ(solutions[0].onEdge, 0);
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
    } cases[] = {{5, false, 1}, {5, true, 0}, {3, true, 2}, {0, false, 3}, {14, true, 2}};
    for (const Case& c : cases) {
        solutions.assign(4, TopologySolution());
        EXPECT_EQ(Solve(c.operation, c.edgesOnly), 1000) << c.operation;
        EXPECT_EQ(solutions.size(), c.answers) << c.operation << " " << c.edgesOnly;
    }
    ASSERT_EQ(Solve(3, true), 1000);
    for (const TopologySolution& s : solutions)
        EXPECT_EQ(s.face, -1);
}

TEST_F(TopologySolver, AnswersFartherThanTheMaximumDistanceAreLeftOut)
{
    AddSquare(Vector());
    shape.Build();
    ASSERT_EQ(Solve(3, false, 5.0), 1000);
    EXPECT_EQ(solutions.size(), 2u); // the corners lie 6.2 away
    ASSERT_EQ(Solve(3, false, 1.0), 1000);
    EXPECT_TRUE(solutions.empty());
}

TEST_F(TopologySolver, TheArrayKeepsTheNearestTenOfAPass)
{
    // Twelve squares stacked 20 apart below the point: the vertex pass alone finds twelve corners.
    for (int i = 0; i < 12; ++i)
        AddSquare(Vector(0, 0, -20.0 * (11 - i)));
    shape.Build();
    ASSERT_EQ(Solve(3, false), 1000);
    ASSERT_EQ(solutions.size(), BKWTopologySolver::kMaxSolutions);
    for (size_t i = 0; i < solutions.size(); ++i)
        EXPECT_EQ(solutions[i].brep, 11 - int(i)) << "nearest first";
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
    EXPECT_EQ(BKWTopologySolver::SolvePointQuery(empty, kPoint, 3, 1e20, solutions, false), 1001);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].status, 1001);
    EXPECT_EQ(reports[0].line, 101);
}
} // namespace
