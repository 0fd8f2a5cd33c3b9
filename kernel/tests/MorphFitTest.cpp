// Faces morphed through measured points: a planted surface recovered by the least-squares fit, the
// trim of the nominal face carried over, the fits the points cannot determine refused, and the
// vertices of a face's edges.
#include "SampleModels.h"
#include "kernel/IwBrep.h"
#include "kernel/IwMorph.h"
#include "kernel/IwSurfaces.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace
{
// The planted surface over the plate's top: bilinear, so a B-spline of any degree holds it exactly.
double Planted(double x, double y)
{
    return 5.5 + 0.01 * x + 0.02 * y + 0.0001 * x * y;
}

class MorphFit : public ::testing::Test
{
protected:
    void SetUp() override
    {
        plate = sample::PlateWithHole();
        ASSERT_TRUE(plate);
        for (int f = 0; f < plate->GetFaceCount(); ++f) {
            const IwExtent3d box = plate->CalculateFaceBoundingBox(f);
            if (std::fabs(box.min.z - 5) < 1e-6 && std::fabs(box.max.z - 5) < 1e-6)
                top = f;
        }
        ASSERT_GE(top, 0);
        surface = plate->CopyFaceSurface(top);
        ASSERT_TRUE(surface);
    }

    // The point above (x, y) on the planted surface with its parameters on the top face's plane.
    IwMorphPoint At(double x, double y) const
    {
        IwMorphPoint point;
        point.point = IwVector3d(x, y, Planted(x, y));
        EXPECT_EQ(IW_SUCCESS, surface->GlobalPointSolve(IwVector3d(x, y, 5), 1e-9, point.u, point.v));
        return point;
    }

    // A grid of points over the plate, the hole's included (the fit does not look at the trim).
    std::vector<IwMorphPoint> Grid(int nx, int ny) const
    {
        std::vector<IwMorphPoint> points;
        for (int i = 0; i < nx; ++i)
            for (int j = 0; j < ny; ++j)
                points.push_back(At(100.0 * i / (nx - 1), 60.0 * j / (ny - 1)));
        return points;
    }

    static double Distance(const IwBrep& model, const IwVector3d& p, IwVector3d* normal = nullptr)
    {
        IwPointSolution solution;
        EXPECT_EQ(IW_SUCCESS, model.ClosestPoint(p, solution));
        if (normal)
            *normal = solution.normal;
        return (solution.point - p).Length();
    }

    std::unique_ptr<IwBrep> plate;
    int top = -1;
    std::unique_ptr<IwSurface> surface;
};

TEST_F(MorphFit, TheFitRecoversAPlantedSurfaceBetweenItsPointsAndFacesLikeTheNominal)
{
    for (const IwMorphFit fit : {IwMorphFit{7, 7, 4, 4}, IwMorphFit{4, 4, 3, 3}}) {
        IwBrep morphed;
        ASSERT_EQ(IW_SUCCESS, IwFitMorphFace(*plate, top, Grid(12, 9), fit, {}, morphed));
        ASSERT_EQ(1, morphed.GetFaceCount());
        // Off the grid, inside the hole too, since the untrimmed fit covers the face's box.
        for (const auto& [x, y] : {std::pair{33.3, 17.7}, {50.0, 30.0}, {91.0, 4.0}, {5.0, 55.0}}) {
            IwVector3d normal;
            EXPECT_LT(Distance(morphed, IwVector3d(x, y, Planted(x, y)), &normal), 1e-6) << x << " " << y;
            EXPECT_GT(normal.z, 0.99);
        }
    }
}

TEST_F(MorphFit, AnExtendedFitKeepsTheNominalTrimOnlyWhenAsked)
{
    const double nominalArea = plate->ComputeFaceArea(top, 1e-7);
    ASSERT_NEAR(nominalArea, 100 * 60 - std::numbers::pi * 100, 1e-3);
    IwBrep trimmed, whole;
    IwMorphReport report;
    ASSERT_EQ(IW_SUCCESS, IwFitMorphFace(*plate, top, Grid(12, 9), {}, {10.0, true}, trimmed, &report));
    EXPECT_TRUE(report.extended);
    EXPECT_TRUE(report.trimmed);
    // The planted surface rises gently, so the bounded area is barely above the nominal one.
    const double area = trimmed.ComputeFaceArea(0, 1e-7);
    EXPECT_GT(area, nominalArea);
    EXPECT_LT(area, nominalArea * 1.01);
    // The hole stays open: its centre is a radius from the face.
    EXPECT_NEAR(Distance(trimmed, IwVector3d(50, 30, Planted(50, 30))), 10.0, 0.05);
    EXPECT_LT(Distance(trimmed, IwVector3d(20, 40, Planted(20, 40))), 1e-6);

    ASSERT_EQ(IW_SUCCESS, IwFitMorphFace(*plate, top, Grid(12, 9), {}, {10.0, false}, whole, &report));
    EXPECT_TRUE(report.extended);
    EXPECT_FALSE(report.trimmed);
    EXPECT_GT(whole.ComputeFaceArea(0, 1e-7), 115.0 * 75.0);
    // Extended beyond the nominal box while the surface inside is unchanged.
    EXPECT_LT(Distance(whole, IwVector3d(50, 30, Planted(50, 30))), 1e-6);
}

TEST_F(MorphFit, PointsThatDoNotDetermineTheSurfaceAndBadShapesAreRefused)
{
    std::vector<IwMorphPoint> line;
    for (int i = 0; i < 40; ++i)
        line.push_back(At(2.5 * i, 30.0));
    IwBrep morphed;
    for (const IwMorphFit fit : {IwMorphFit{7, 7, 4, 4}, IwMorphFit{4, 4, 3, 3}}) {
        EXPECT_EQ(IW_ERR_GENERAL, IwFitMorphFace(*plate, top, line, fit, {}, morphed));
        EXPECT_EQ(IW_ERR_GENERAL, IwFitMorphFace(*plate, top, {At(10, 10), At(90, 10), At(50, 50)}, fit, {}, morphed));
    }
    // Shapes an operator may type: too few control points for the degree, a degree of 0, sizes far too large.
    for (const IwMorphFit bad : {IwMorphFit{3, 7, 4, 4}, IwMorphFit{7, 7, 0, 4}, IwMorphFit{7, 100000, 4, 4},
                                 IwMorphFit{31, 7, 3, 3}, IwMorphFit{12, 12, 9, 3}})
        EXPECT_EQ(IW_ERR_GENERAL, IwFitMorphFace(*plate, top, Grid(12, 9), bad, {}, morphed));
    EXPECT_EQ(IW_ERR_GENERAL, IwFitMorphFace(*plate, top, {}, {}, {}, morphed));
    EXPECT_EQ(IW_ERR_GENERAL, IwFitMorphFace(*plate, plate->GetFaceCount(), Grid(12, 9), {}, {}, morphed));
    EXPECT_TRUE(morphed.IsEmpty());
}

TEST_F(MorphFit, TenPointsOnTwoRowsStillGiveTheFullShapeSmoothlyBetweenThem)
{
    // Far fewer points than control points: the rows hold the surface, it bends as little as it can between.
    IwBrep morphed;
    ASSERT_EQ(IW_SUCCESS, IwFitMorphFace(*plate, top, Grid(5, 2), {7, 7, 4, 4}, {}, morphed));
    for (const auto& [x, y] : {std::pair{0.0, 0.0}, {75.0, 60.0}, {50.0, 30.0}, {20.0, 45.0}})
        EXPECT_LT(Distance(morphed, IwVector3d(x, y, Planted(x, y))), 0.01) << x << " " << y;
}

TEST_F(MorphFit, TheApproximationPassesThroughFewPointsWithinTheTolerance)
{
    const std::vector<IwMorphPoint> few = Grid(5, 2);
    std::vector<IwVector3d> through;
    for (const IwMorphPoint& point : few)
        through.push_back(point.point);
    IwBrep morphed;
    IwMorphReport report;
    ASSERT_EQ(IW_SUCCESS, IwApproximateMorphFace(*plate, top, through, 0.01, {50.0, true}, morphed, &report));
    EXPECT_TRUE(report.trimmed);
    for (const IwVector3d& point : through)
        EXPECT_LT(Distance(morphed, point), 0.02);
    EXPECT_EQ(IW_ERR_GENERAL, IwApproximateMorphFace(*plate, top, {}, 0.01, {}, morphed));
}

TEST_F(MorphFit, EachEdgeOfAFaceGivesItsOwnVertices)
{
    // A side wall of the plate: four edges, each corner met by two of them.
    int side = -1;
    for (int f = 0; f < plate->GetFaceCount() && side < 0; ++f) {
        const IwExtent3d box = plate->CalculateFaceBoundingBox(f);
        if (std::fabs(box.max.x) < 1e-6)
            side = f;
    }
    ASSERT_GE(side, 0);
    const std::vector<IwVector3d> points = plate->GetFaceEdgeVertices(side);
    ASSERT_EQ(8u, points.size());
    for (const IwVector3d& corner :
         {IwVector3d(0, 0, 0), IwVector3d(0, 60, 0), IwVector3d(0, 0, 5), IwVector3d(0, 60, 5)}) {
        int found = 0;
        for (const IwVector3d& p : points)
            found += (p - corner).Length() < 1e-9 ? 1 : 0;
        EXPECT_EQ(2, found) << corner.y << " " << corner.z;
    }
    EXPECT_TRUE(plate->GetFaceEdgeVertices(-1).empty());
}
} // namespace
