#include "ReportedErrors.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/FormTolerances.h"

#include "ExactZones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace GDTAnalysis;

namespace
{

// A face on z = 1 probed on a grid of `nx` by `ny` points `pitch` apart, each raised by `height`.
template <class Height> std::vector<CProbePoint> FaceProbes(int nx, int ny, double pitch, Height height)
{
    std::vector<CProbePoint> probes;
    for (int i = 0; i < nx; ++i)
        for (int j = 0; j < ny; ++j) {
            const CPoint surface(i * pitch, j * pitch, 1.0 + height(i, j));
            probes.emplace_back(surface + CVector(0, 0, 2.0), CVector(0, 0, 1), 2.0);
        }
    return probes;
}

class FormEvaluation : public ::testing::Test
{
protected:
    FormEvaluation()
    {
        plane.SetName("FACE");
        plane.SetNominalPlane(CPlane(CPoint(0, 0, 1), CVector(0, 0, 1)));
        flatness.SetName("FLAT1");
        flatness.SetFeature(&plane);
        straightness.SetName("STR1");
        straightness.SetFeature(&plane);
    }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane plane;
    CGDTFlatness flatness;
    CGDTStraightness straightness;
};

TEST_F(FormEvaluation, FlatnessReachesTheExactMinimumZone)
{
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> uniform(-0.02, 0.02);
        plane.SetProbePoints(FaceProbes(6, 5, 7.0, [&](int i, int) { return uniform(random) + 0.001 * i; }));
        flatness.SetTolerance(0.03);
        ASSERT_TRUE(flatness.Evaluate()) << seed;
        const double exact = ExactFlatness(MeasuredPoints(plane.GetComparisonPoints()));
        EXPECT_GE(flatness.GetMeasuredValue(), exact - 1e-12) << seed;
        // Within the search's convergence tolerance.
        EXPECT_NEAR(flatness.GetMeasuredValue(), exact, 1e-6 * exact) << seed;
        EXPECT_EQ(flatness.GetStatus(), exact > 0.03 ? 2 : 1) << seed;
        ASSERT_EQ(flatness.GetResults().size(), 1u);
        EXPECT_EQ(flatness.GetResults()[0].GetFeature(), &plane);
        EXPECT_NEAR(std::fabs(flatness.GetResults()[0].GetPlane().GetNormal().GetZ()), 1.0, 1e-3);
    }
}

TEST_F(FormEvaluation, FlatnessPassesWithinTheAllowance)
{
    // A face with one step of 0.05: the zone is exactly the step.
    plane.SetProbePoints(FaceProbes(4, 4, 10.0, [](int i, int) { return i == 3 ? 0.05 : 0.0; }));
    ASSERT_TRUE(plane.Solve());
    const double exact = ExactFlatness(MeasuredPoints(plane.GetComparisonPoints()));
    for (auto [tolerance, status] : {std::pair{exact - 1e-6, 2}, std::pair{exact + 1e-6, 1}}) {
        flatness.SetTolerance(tolerance);
        ASSERT_TRUE(flatness.Evaluate());
        EXPECT_EQ(flatness.GetStatus(), status);
    }
}

TEST_F(FormEvaluation, FlatnessPerUnitAreaJudgesEachWindow)
{
    // A 40 x 20 face; only the window over x in [20, 30] is warped.
    plane.SetProbePoints(FaceProbes(9, 5, 5.0, [](int i, int j) { return i == 5 && j == 2 ? 0.04 : 0.0; }));
    flatness.SetPerUnitArea(true);
    flatness.SetUnitAreaLength(10);
    flatness.SetUnitAreaWidth(20);
    flatness.SetDirection(CUnitVector(1, 0, 0));
    flatness.SetTolerance(0.05);
    ASSERT_TRUE(flatness.Evaluate());
    const auto results = flatness.GetResults();
    // Windows start at x = 0, 10, 20, 30; edge points belong to both neighbours.
    ASSERT_EQ(results.size(), 4u);
    EXPECT_NEAR(results[0].GetValue(), 0.0, 1e-9);
    EXPECT_NEAR(results[1].GetValue(), 0.0, 1e-9);
    EXPECT_GT(results[2].GetValue(), 0.01);
    EXPECT_NEAR(results[3].GetValue(), 0.0, 1e-9);
    EXPECT_DOUBLE_EQ(flatness.GetMeasuredValue(), results[2].GetValue());

    // Half steps overlap the windows.
    flatness.SetUnitAreaLengthStep(50);
    ASSERT_TRUE(flatness.Evaluate());
    EXPECT_EQ(flatness.GetResults().size(), 8u);
}

TEST_F(FormEvaluation, FlatnessPerUnitAreaWithoutAnyWindowIsAnError)
{
    // A direction along the normal spans no area in the face: no window, no value, no message.
    plane.SetProbePoints(FaceProbes(3, 3, 5.0, [](int, int) { return 0.0; }));
    flatness.SetPerUnitArea(true);
    flatness.SetUnitAreaLength(10);
    flatness.SetUnitAreaWidth(10);
    flatness.SetDirection(CUnitVector(0, 0, 1));
    flatness.SetTolerance(0.05);
    EXPECT_FALSE(flatness.Evaluate());
    EXPECT_EQ(flatness.GetStatus(), 3);
    EXPECT_EQ(flatness.GetMeasuredValue(), -9.999999e100);
    EXPECT_TRUE(flatness.GetResults().empty());
    EXPECT_TRUE(Codes().empty());
}

TEST_F(FormEvaluation, FlatnessRefusesWhatItCannotJudge)
{
    CFittingGDT fitting;
    EXPECT_FALSE(fitting.EvaluateFlatness(nullptr, {}));
    EXPECT_FALSE(fitting.EvaluateFlatness(&flatness, {CPoint(0, 0, 0), CPoint(1, 0, 0)}));
    EXPECT_EQ(Codes(), std::vector<int>{5});
    EXPECT_EQ(flatness.GetStatus(), 3);
    GetErrorList()->clear();
    EXPECT_FALSE(fitting.EvaluateFlatness(&flatness, {CPoint(0, 0, 0), CPoint(1, 0, 0), CPoint(2, 0, 0)}));
    EXPECT_EQ(Codes(), std::vector<int>{4});

    // A step of zero would never advance: no windows, and the reason is given.
    GetErrorList()->clear();
    std::vector<std::vector<CPoint>> windows{{CPoint()}};
    const std::vector<CPoint> square{CPoint(0, 0, 0), CPoint(5, 0, 0), CPoint(0, 5, 0), CPoint(5, 5, 0)};
    EXPECT_FALSE(fitting.SplitUnitAreas(square, true, CVector(0, 0, 1), 2, 0, 2, 100, CUnitVector(1, 0, 0), windows));
    EXPECT_TRUE(windows.empty());
    flatness.SetPerUnitArea(true);
    flatness.SetUnitAreaLength(2);
    flatness.SetUnitAreaWidth(2);
    flatness.SetUnitAreaLengthStep(-5);
    flatness.SetDirection(CUnitVector(1, 0, 0));
    EXPECT_FALSE(fitting.EvaluateFlatness(&flatness, square));
    EXPECT_EQ(Codes(), std::vector<int>{75});
    EXPECT_EQ(flatness.GetStatus(), 3);
}

// Rows along y at x = 0, 10, 20, each bent by its own amount; the plane's straightness cuts
// slabs across x, so each row is one line element.
TEST_F(FormEvaluation, SurfaceStraightnessJudgesEachLineElement)
{
    const double bends[] = {0.01, 0.03, 0.02};
    std::mt19937 random(5);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    plane.SetProbePoints(FaceProbes(
        3, 12, 10.0, [&](int i, int j) { return bends[i] * (j - 5.5) * (j - 5.5) / 30.0 + 0.002 * uniform(random); }));
    straightness.SetDirection(CUnitVector(1, 0, 0));
    straightness.SetTolerance(0.05);
    ASSERT_TRUE(straightness.Evaluate()) << Codes().size();
    const auto results = straightness.GetResults();
    ASSERT_EQ(results.size(), 3u);
    double worst = 0;
    for (const CStraightnessResult& result : results) {
        // The exact zone of the row: a strip in the row's (y, z) plane.
        Points profile;
        for (const CPoint& p : result.GetPoints())
            profile.emplace_back(p.GetY(), p.GetZ(), 0.0);
        const double exact = ExactStripWidth(profile);
        EXPECT_GE(result.GetValue(), exact - 1e-12);
        EXPECT_NEAR(result.GetValue(), exact, 1e-6 * exact);
        // The value is the width about the line reported, across it in the row's plane.
        const CVector along = result.GetLine().GetDirection();
        EXPECT_NEAR(result.GetValue(), SpreadAlong(profile, CVector(-along.GetZ(), along.GetY(), 0.0)), 1e-14);
        EXPECT_DOUBLE_EQ(result.GetExcess(), result.GetValue() - 0.05);
        worst = std::max(worst, result.GetValue());
    }
    EXPECT_DOUBLE_EQ(straightness.GetMeasuredValue(), worst);
    EXPECT_EQ(straightness.GetStatus(), 1);
    EXPECT_FALSE(straightness.HasTooFewPoints());
}

TEST_F(FormEvaluation, StraightnessPerUnitLengthAndLonePoints)
{
    std::vector<CProbePoint> probes = FaceProbes(2, 11, 5.0, [](int, int j) { return j == 9 ? 0.02 : 0.0; });
    probes.emplace_back(CPoint(30, 0, 3), CVector(0, 0, 1), 2.0);
    plane.SetProbePoints(probes);
    straightness.SetDirection(CUnitVector(1, 0, 0));
    straightness.SetTolerance(0.01);
    straightness.SetPerUnitLength(true);
    straightness.SetUnitLength(20);
    straightness.SetUnitLengthStep(50);
    ASSERT_TRUE(straightness.Evaluate());
    // The lone point at x = 30 makes a section of its own.
    EXPECT_TRUE(straightness.HasTooFewPoints());
    // Rows of 50 mm: windows start at 0, 10, 20, 30, 40, each 20 long.
    const auto results = straightness.GetResults();
    ASSERT_EQ(results.size(), 10u);
    EXPECT_EQ(straightness.GetStatus(), 2);
    EXPECT_NEAR(straightness.GetMeasuredValue(), 0.02, 1e-8);
    // Only the windows reaching y = 45 see the raised point.
    EXPECT_NEAR(results[0].GetValue(), 0.0, 1e-9);
    EXPECT_NEAR(results[3].GetValue(), 0.02, 1e-8);
}

TEST_F(FormEvaluation, StraightnessRefusesWhatItCannotJudge)
{
    CFittingGDT fitting;
    const CLine line(CPoint(), CVector(0, 1, 0));
    const CCompPt lone(CPoint(1, 1, 1), CUnitVector(0, 0, 1), CPoint(1, 1, 1), CUnitVector(0, 0, 1));
    EXPECT_FALSE(fitting.EvaluateStraightness(&straightness, {lone}, AlongDirection, line, CVector(1, 0, 0), 0.1));
    EXPECT_EQ(Codes(), std::vector<int>{5});
    EXPECT_EQ(straightness.GetStatus(), 3);

    // Two points in two sections: nothing to judge.
    GetErrorList()->clear();
    CCompPt other = lone;
    other.SetPoint1(CPoint(5, 1, 1));
    EXPECT_FALSE(
        fitting.EvaluateStraightness(&straightness, {lone, other}, AlongDirection, line, CVector(1, 0, 0), 0.1));
    EXPECT_EQ(Codes(), std::vector<int>{4});
    EXPECT_TRUE(straightness.HasTooFewPoints());

    Sections windows;
    EXPECT_FALSE(fitting.SplitSectionsUnitLength({{lone, other}}, true, CUnitVector(1, 0, 0), 2.0, 0.0, windows));
    EXPECT_TRUE(windows.empty());
    EXPECT_TRUE(fitting.SplitSectionsUnitLength({{lone, other}}, false, CUnitVector(1, 0, 0), 0.0, 0.0, windows));
    EXPECT_EQ(windows.size(), 1u);
}
} // namespace
