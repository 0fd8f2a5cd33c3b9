#include "ExactZones.h"
#include "ReportedErrors.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/evaluation/ProfileObjective.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/numerics/Minimizer.h"
#include "gdtengine/tolerances/ProfileTolerances.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

using namespace GDTAnalysis;

namespace LineProfileCases
{

namespace
{
constexpr int Grid = 5;
constexpr double Pitch = 10.0;

// Height offsets of the 5 x 5 probe grid, [i][j] at x = 10 i, y = 10 j.
using Heights = std::array<std::array<double, Grid>, Grid>;

// Each row of constant x leans by its own slope along y and waves by its own amount.
Heights LeaningRows()
{
    Heights h;
    const double lean[Grid] = {0.001, -0.0005, 0.0, 0.002, -0.001};
    const double wave[Grid] = {0.01, 0.03, 0.005, 0.02, 0.015};
    for (int i = 0; i < Grid; ++i)
        for (int j = 0; j < Grid; ++j)
            h[i][j] = 0.02 * i + lean[i] * Pitch * j + (j % 2 ? wave[i] : -wave[i]) * (j == 2 ? 0.5 : 1.0);
    return h;
}

// A face on the nominal plane z = `height`, probed on the grid raised by the heights, the probes
// then moved by `motion` (a turn about Z keeps the nominal plane).
std::unique_ptr<CGDTPlane> Face(const char* name, double height, const Heights& heights,
                                const CTransform& motion = CTransform())
{
    auto face = std::make_unique<CGDTPlane>();
    face->SetName(name);
    face->SetNominalPlane(CPlane(CPoint(0, 0, height), CVector(0, 0, 1)));
    std::vector<CProbePoint> probes;
    for (int i = 0; i < Grid; ++i)
        for (int j = 0; j < Grid; ++j)
            probes.emplace_back(CPoint(Pitch * i, Pitch * j, height + heights[i][j]).Transform(motion),
                                CVector(0, 0, 1), 0.0);
    face->SetProbePoints(probes);
    return face;
}

// The row's points in its own section plane: (y, z) as planar points.
Points Row(const Heights& heights, int i)
{
    Points row;
    for (int j = 0; j < Grid; ++j)
        row.emplace_back(Pitch * j, heights[i][j], 0.0);
    return row;
}

// Each element, row after row, at the exact width of its row, never below it.
void ExpectExactElements(CGDTLineProfile& profile, const Heights& heights)
{
    const std::vector<CProfileResult> results = profile.GetResults();
    ASSERT_EQ(results.size(), 25u);
    double widest = 0;
    for (int i = 0; i < Grid; ++i) {
        SCOPED_TRACE(i);
        const double exact = ExactStripWidth(Row(heights, i));
        widest = std::max(widest, exact);
        double element = 0;
        for (int j = 0; j < Grid; ++j)
            element = std::max(element, results[i * Grid + j].GetWidth());
        EXPECT_GE(element, exact - 1e-9) << "never below the exact zone";
        EXPECT_NEAR(element, exact, 1e-6);
    }
    EXPECT_NEAR(profile.GetMeasuredValue(), widest, 1e-6);
    EXPECT_EQ(profile.GetStatus(), 1);
}

std::unique_ptr<CProfileZone> ZoneAt(double x)
{
    const CCompPt point(CPoint(x, 0, 0), CUnitVector(CVector(0, 0, 1)), CPoint(x, 0, 0), CUnitVector(CVector(0, 0, 1)));
    return std::make_unique<CProfileZonePlanar>(CPlane(point.GetPoint2(), point.GetNormal2()), point, nullptr, -0.1,
                                                0.1, 0);
}

TEST(ProfileGroups, EachElementStartsAtItsOwnLowestZone)
{
    struct Row {
        std::vector<double> along;
        double spacing;
        std::vector<int> counts;
        std::vector<double> order;
    } rows[] = {
        {{0.9, 0.0, 2.2, 0.4, 1.5}, 1.0, {3, 2}, {0.9, 0.0, 0.4, 2.2, 1.5}},
        {{0.0, 1.0, 2.0}, 1.0, {1, 1, 1}, {0.0, 1.0, 2.0}}, // one spacing away starts a new element
        {{3.0, 3.0}, 0.5, {2}, {3.0, 3.0}},
    };
    CFittingGDT fitting;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.counts.size());
        ProfileZones zones;
        std::vector<CProfileZone*> pointers;
        for (double x : row.along) {
            zones.push_back(ZoneAt(x));
            pointers.push_back(zones.back().get());
        }
        const std::vector<CProfileZone*> given = pointers;
        std::vector<CProfileZone*> grouped(pointers.size());
        std::vector<int> counts;
        ASSERT_TRUE(fitting.GroupProfileZones(CUnitVector(CVector(1, 0, 0)), static_cast<int>(pointers.size()),
                                              pointers.data(), row.spacing, grouped.data(), counts));
        EXPECT_EQ(counts, row.counts);
        for (size_t k = 0; k < grouped.size(); ++k)
            EXPECT_EQ(grouped[k]->GetCompPt().GetPoint1().GetX(), row.order[k]);
        EXPECT_EQ(pointers, given) << "the zones handed in are copied, not taken";
    }
    // A width of zero or less would never close an element.
    auto zone = ZoneAt(0.0);
    CProfileZone* single = zone.get();
    CProfileZone* grouped = nullptr;
    std::vector<int> counts;
    EXPECT_FALSE(fitting.GroupProfileZones(CUnitVector(CVector(1, 0, 0)), 1, &single, 0.0, &grouped, counts));
    EXPECT_TRUE(counts.empty());
}

// The top face at z = 10 judged row by row across X (line elements along Y), datum face A at z = 0.
class LineProfile : public ::testing::Test
{
protected:
    template <class Tolerance>
    void Attach(Tolerance& tolerance, const Heights& heights, bool withDatum, const CTransform& motion = CTransform())
    {
        faceA = Face("A", 0.0, Heights{});
        ASSERT_TRUE(faceA->Solve());
        label.SetLabel("A");
        label.SetFeature(faceA.get());
        top = Face("TOP", 10.0, heights, motion);
        tolerance.SetName("LP1");
        tolerance.SetTolerance(0.2);
        tolerance.SetUpperBoundary(0.1);
        tolerance.SetSectionWidth(5.0);
        tolerance.SetPlanarDirection(CUnitVector(CVector(1, 0, 0).Transform(motion)));
        tolerance.SetFeature(top.get());
        if (withDatum)
            tolerance.SetPrimaryDatums({&label}, {0});
    }

    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTPlane> faceA, top;
    CGDTDatum label;
};

TEST_F(LineProfile, WithADatumEachPointKeepsItsHeight)
{
    CGDTLineProfile profile;
    const Heights heights = LeaningRows();
    Attach(profile, heights, true);
    ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
    double worst = 0;
    for (const auto& row : heights)
        for (double h : row)
            worst = std::max(worst, 2 * std::fabs(h));
    EXPECT_NEAR(profile.GetMeasuredValue(), worst, 1e-9);
    EXPECT_EQ(profile.GetStatus(), worst > 0.2 ? 2 : 1);
    const std::vector<CProfileResult> results = profile.GetResults();
    ASSERT_EQ(results.size(), 25u);
    // Element after element, lowest X first: the first five records are the row at x = 0.
    for (int j = 0; j < Grid; ++j)
        EXPECT_NEAR(results[j].GetDeviation(), heights[0][j], 1e-9);
}

// A pattern of the top face and a second face beside it (lifted 0.15 all over): one set of line
// elements across both, each point still at its own height.
TEST_F(LineProfile, APatternsFacesShareTheLineElements)
{
    CGDTLineProfile profile;
    const Heights heights = LeaningRows();
    Attach(profile, heights, true);
    Heights lifted;
    for (auto& row : lifted)
        row.fill(0.15);
    auto beside = Face("TOP2", 10.0, lifted, CTransform(0, 100, 0, 0, 0, 0));
    CGDTPattern pattern;
    pattern.SetName("Pattern");
    ASSERT_TRUE(pattern.SetSubFeatures({top.get(), beside.get()}));
    profile.SetFeature(&pattern);
    ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
    double worst = 0.3;
    for (const auto& row : heights)
        for (double h : row)
            worst = std::max(worst, 2 * std::fabs(h));
    EXPECT_NEAR(profile.GetMeasuredValue(), worst, 1e-9);
    EXPECT_EQ(profile.GetStatus(), 2);
    EXPECT_EQ(profile.GetResults().size(), 50u);
}

// Without datums every element is fitted on its own within its section plane: its value is the
// exact width of its row; tilting it out of the plane would shrink its zones.
TEST_F(LineProfile, WithoutDatumsEachElementTakesItsOwnMinimumZone)
{
    // Also with the part and its planar direction turned off the part's axes.
    for (double turn : {0.0, 0.5}) {
        SCOPED_TRACE(turn);
        CGDTLineProfile profile;
        const Heights heights = LeaningRows();
        Attach(profile, heights, false, CTransform(0, 0, 0, 0, 0, turn));
        ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
        ExpectExactElements(profile, heights);
    }
}

// What holding the turns out of the section plane prevents: the same elements minimised with
// every turn free may lean their rows out of the plane, where the height spread of a row (all at
// one x) shrinks by the cosine of the lean: the middle row, 0.01 wide, closes to nothing.
TEST_F(LineProfile, ElementsFreeToTurnOutOfTheirPlaneFallBelowTheirWidths)
{
    CGDTLineProfile profile;
    const Heights heights = LeaningRows();
    Attach(profile, heights, false);
    ASSERT_TRUE(top->Solve());
    CDatumEvaluator evaluator;
    ASSERT_TRUE(profile.SetUpDatumEvaluator(evaluator));
    ASSERT_TRUE(evaluator.EvaluatePass(0) && evaluator.EvaluatePass(1) && evaluator.EvaluateTolerance(profile));
    CFittingGDT fitting;
    CProfileObjectiveFunction* made = nullptr;
    ASSERT_TRUE(fitting.CreateLineProfileObjectiveFunction(&profile, &evaluator, &made, true, false));
    const std::unique_ptr<CProfileObjectiveFunction> objective(made);
    objective->HoldFreedoms({false, false, false, false, false, false});
    ASSERT_EQ(objective->GetGroupSizes().size(), static_cast<size_t>(Grid));
    double narrowest = HugeValue;
    for (int i = 0; i < Grid; ++i) {
        SCOPED_TRACE(i);
        objective->SelectGroup(i);
        int count = 0;
        std::vector<int> kinds;
        objective->Initialise(count, kinds);
        CMinimizeFunction minimiser(count, kinds, objective.get());
        ASSERT_TRUE(minimiser.Minimize());
        CTransform fit;
        std::vector<IGDTFeature*> features;
        std::vector<double> deviations, widths;
        objective->FillResults(minimiser.GetSolution(), fit, features, deviations, widths);
        narrowest = std::min(narrowest, *std::max_element(widths.begin(), widths.end()) / ExactStripWidth(Row(heights, i)));
    }
    EXPECT_LT(narrowest, 0.5);
}

// Repeating A, the lower tier holds each element's tilt and lifts it alone: an element's lower
// value is the range of its heights.
TEST_F(LineProfile, TheCompositeLowerTierLiftsEachElementOnItsOwn)
{
    CGDTCompositeLineProfile profile;
    const Heights heights = LeaningRows();
    Attach(profile, heights, true);
    profile.SetLowerOption1(true);
    profile.SetTolerance(1.0); // the upper tier passes
    profile.SetUpperBoundary(0.5);
    double widest = 0;
    for (const auto& row : heights)
        widest =
            std::max(widest, *std::max_element(row.begin(), row.end()) - *std::min_element(row.begin(), row.end()));
    struct Case {
        double lowerTolerance;
        int status;
    } cases[] = {{widest + 0.001, 1}, {widest - 0.001, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lowerTolerance);
        profile.SetLowerTolerance(c.lowerTolerance);
        profile.SetLowerZoneUpperBound(c.lowerTolerance / 2);
        ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
        double upper = 0, lower = 0;
        ASSERT_TRUE(profile.GetMaximumResult(upper));
        ASSERT_TRUE(profile.GetMaximumLowerResult(lower));
        EXPECT_NEAR(upper, profile.GetMeasuredValue(), 1e-12);
        EXPECT_NEAR(lower, widest, 1e-5);
        EXPECT_EQ(profile.GetLowerResults().size(), 25u);
        EXPECT_EQ(profile.GetStatus(), c.status);
        profile.SetEvaluationFlag(true);
        EXPECT_TRUE(profile.Reset());
        EXPECT_TRUE(profile.GetLowerResults().empty());
        EXPECT_TRUE(profile.GetEvaluationFlag()) << "a composite's reset keeps the flag";
    }
}

TEST_F(LineProfile, RefusedSetUps)
{
    CGDTLineProfile profile;
    Attach(profile, Heights{}, true);
    profile.SetPlanarDirection(CUnitVector());
    EXPECT_FALSE(profile.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{79});

    // A profile that is no line profile has no planar direction.
    CGDTSurfaceProfile surface;
    surface.SetName("SP1");
    surface.SetFeature(top.get());
    EXPECT_FALSE(CFittingGDT().EvaluateLineProfile(&surface));
    EXPECT_EQ(surface.GetStatus(), 3);

    profile.SetPlanarDirection(CUnitVector(CVector(1, 0, 0)));
    profile.SetSectionWidth(0.0);
    EXPECT_FALSE(profile.Evaluate());
    EXPECT_EQ(Codes(), (std::vector<int>{108, 5}));
    EXPECT_EQ(profile.GetStatus(), 3);

    // Identity: a composite is a line profile but not a profile of its own.
    CGDTCompositeLineProfile composite;
    void* out = nullptr;
    EXPECT_TRUE(profile.QueryInterface(GDTIds::Profile, &out));
    EXPECT_FALSE(composite.QueryInterface(GDTIds::Profile, &out));
    EXPECT_TRUE(composite.QueryInterface(GDTIds::LineProfileType, &out));
    profile.SetEvaluationFlag(true);
    EXPECT_TRUE(profile.Reset());
    EXPECT_FALSE(profile.GetEvaluationFlag());
}

} // namespace
} // namespace LineProfileCases
