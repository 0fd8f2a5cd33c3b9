#include "DatumFakes.h"

#include "gdtengine/evaluation/PositionObjectives.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/numerics/Minimizer.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace GDTAnalysis;
using namespace DatumFakes;

namespace PositionObjectiveCases
{

namespace
{
const std::vector<IGDTFeature*> TwoFeatures = {nullptr, nullptr};

// Two holes along Z at x = ±10, their measured axes offset from the nominal ones.
CCylindricalPositionObjectiveFunction Holes(CDatumEvaluator* evaluator, const CVector& offset1, const CVector& offset2,
                                            double tolerance = 0.1)
{
    const CPoint n1(-10, 0, 0), n2(10, 0, 0);
    return CCylindricalPositionObjectiveFunction(
        evaluator, TwoFeatures, {n1, n2}, {{0, 0, 1}, {0, 0, 1}}, {n1 + offset1, n2 + offset2},
        {n1 + offset1 + CVector(0, 0, 10), n2 + offset2 + CVector(0, 0, 10)}, {tolerance, tolerance});
}

// A plane primary datum: the holes may slide in it and turn about its normal.
struct PlaneFrame {
    PlaneFrame()
    {
        evaluator.SetPrimaryDatum(face.get());
        EXPECT_TRUE(evaluator.EvaluateBothPasses());
    }
    std::unique_ptr<FakeDatum> face = FakeDatum::Plane("A", PlaneAt(0, 0, 0, 0, 0, 1));
    CDatumEvaluator evaluator;
};

double Minimised(CObjectiveFunction& objective, std::vector<double>& solution)
{
    std::vector<int> kinds;
    int count = 0;
    objective.Initialise(count, kinds);
    CMinimizeFunction minimiser(count, kinds, &objective);
    EXPECT_TRUE(minimiser.Minimize());
    solution = minimiser.GetSolution();
    return minimiser.GetValue(solution);
}
} // namespace

TEST(PositionObjectives, ZoneValuesAgainstClosedForms)
{
    CDatumEvaluator none;
    // Inside: the largest width used less the largest zone; outside: the largest excess.
    EXPECT_NEAR(Holes(&none, {0.03, 0, 0}, {0, 0.01, 0}).EvaluateAtTransform(CTransform()), 0.06 - 0.1, 1e-12);
    EXPECT_NEAR(Holes(&none, {0.08, 0, 0}, {0, 0, 0}).EvaluateAtTransform(CTransform()), 0.03, 1e-12);
    EXPECT_NEAR(Holes(&none, {0.05, 0, 0}, {0, 0, 0}).EvaluateAtTransform(CTransform()), 0.0, 1e-12)
        << "a point on the boundary is inside";
    // Moving the part by the offset brings both axes home.
    EXPECT_NEAR(Holes(&none, {0.03, 0, 0}, {0.03, 0, 0}).EvaluateAtTransform(CTransform(-0.03, 0, 0, 0, 0, 0)), -0.1,
                1e-12);

    CSphericalPositionObjectiveFunction ball(&none, {nullptr}, {CPoint(1, 2, 3)}, {CPoint(1.03, 2.04, 3)}, {0.2});
    EXPECT_NEAR(ball.EvaluateAtTransform(CTransform()), 0.1 - 0.2, 1e-12);

    // A slot face 0.02 above its nominal plane at one corner.
    CPlanarPositionObjectiveFunction face(&none, {nullptr}, {CPoint(0, 0, 5)}, {CVector(0, 0, 1)}, {CPoint(0, 0, 5)},
                                          {CPoint(1, 0, 5.02)}, {CPoint(1, 1, 5)}, {CPoint(0, 1, 4.99)}, {0.03});
    EXPECT_NEAR(face.EvaluateAtTransform(CTransform()), 0.02 - 0.015, 1e-12);

    // A bolt hole on a pitch circle of radius 10 measured at radius 10.04 and 9.99.
    CRadialArcPositionObjectiveFunction arc(&none, {nullptr}, {CPoint(10, 0, 0)}, {CVector(0, 0, 1)},
                                            {CPoint(0, 10.04, 0)}, {CPoint(9.99, 0, 5)}, {0.1});
    EXPECT_NEAR(arc.EvaluateAtTransform(CTransform()), 0.08 - 0.1, 1e-12);
}

TEST(PositionObjectives, TheDatumShiftPenaltyGrowsWithTheExcess)
{
    DatumEvaluation limited;
    LimitTxAndRz(limited.tolerance);
    ASSERT_TRUE(limited.Run());
    for (double tolerance : {0.05, 4.0}) {
        // Every freedom searched, as after construction.
        auto holes = Holes(&limited.evaluator, {0, 0, 0}, {0, 0, 0}, tolerance);
        const double inside[6] = {0.3, 0, 0, 0, 0, 0}, outside[6] = {0.8, 0, 0, 0, 0, 0};
        EXPECT_NEAR(holes.Evaluate(inside), holes.EvaluateAtTransform(CTransform(0.3, 0, 0, 0, 0, 0)), 1e-12);
        const double penalty = tolerance == 0.05 ? 1 + 50 * 0.3 : 4 + 25 * 0.3;
        EXPECT_NEAR(holes.Evaluate(outside), holes.EvaluateAtTransform(CTransform(0.8, 0, 0, 0, 0, 0)) + penalty,
                    1e-12);
    }
}

TEST(PositionObjectives, FreedomsThatMoveNothingAreDropped)
{
    PlaneFrame frame;
    auto holes = Holes(&frame.evaluator, {0, 0, 0}, {0, 0, 0});
    std::vector<int> kinds = {7};
    int count = -1;
    holes.Initialise(count, kinds);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(kinds, (std::vector<int>{TranslationKind, TranslationKind, RotationKind}));

    // With all six free, sliding along the parallel axes changes no zone.
    CDatumEvaluator none;
    ASSERT_TRUE(none.EvaluateBothPasses());
    auto free = Holes(&none, {0, 0, 0}, {0, 0, 0});
    free.Initialise(count, kinds);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1, 1, 1}));
}

// A datum check that takes every motion back to the datums' own place, with datum shift in play.
class MotionTakenBack : public CDatumEvaluator
{
public:
    double GetDatumShift(CTransform& candidate) override
    {
        candidate = CTransform();
        return 0.0;
    }
    bool CanFitDatumShift() override { return true; }
};

TEST(PositionObjectives, AFreedomTheDatumCheckTakesBackIsDropped)
{
    // Every trial motion is judged as the check leaves it: no motion moves a zone.
    MotionTakenBack evaluator;
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    auto holes = Holes(&evaluator, {0.03, 0, 0}, {0, 0.01, 0});
    std::vector<int> kinds = {7};
    int count = -1;
    holes.Initialise(count, kinds);
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(kinds.empty());
}

TEST(PositionObjectives, WithoutADatumEvaluatorNothingIsSearched)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    auto holes = Holes(nullptr, {0, 0, 0}, {0, 0, 0});
    std::vector<int> kinds;
    int count = 0;
    holes.Initialise(count, kinds);
    EXPECT_EQ(count, -1);
    EXPECT_TRUE(GetErrorList()->empty()) << "the objectives push no errors";
    CMinimizeFunction minimiser(count, kinds, &holes);
    EXPECT_FALSE(minimiser.Minimize());
}

TEST(PositionObjectives, TheBestFitTakesOutWhatTheDatumsLeaveFree)
{
    PlaneFrame frame;
    std::vector<double> solution;
    // A common offset is taken out by the free slide: every axis comes home.
    auto common = Holes(&frame.evaluator, {0.02, 0.01, 0}, {0.02, 0.01, 0});
    EXPECT_NEAR(Minimised(common, solution), -0.1, 1e-6);

    // Opposite offsets along X cannot be taken out: each hole stays 0.02 off.
    auto opposite = Holes(&frame.evaluator, {0.02, 0, 0}, {-0.02, 0, 0});
    EXPECT_NEAR(Minimised(opposite, solution), 0.04 - 0.1, 1e-6);
    std::vector<CPositionResult> results;
    double measured;
    CTransform fit;
    const CTransform frame1(0, 0, 7, 0, 0, 0);
    opposite.FillResults(solution, results, measured, fit, frame1);
    EXPECT_NEAR(measured, 0.04, 1e-6);
    ASSERT_EQ(results.size(), 2u);
    for (const CPositionResult& result : results) {
        EXPECT_NEAR(result.GetValue(), 0.04, 1e-6);
        EXPECT_NEAR(result.GetExcess(), 0.02 - 0.05, 1e-6);
        EXPECT_DOUBLE_EQ(result.GetZone(), 0.1);
        ASSERT_EQ(result.GetPoints().size(), 2u);
        EXPECT_DOUBLE_EQ(result.GetPoints()[1].GetZ(), 17.0) << "points go to part coordinates";
    }
}

TEST(PositionObjectives, NominalsMoveAndZonesChangeForTheLowerTier)
{
    CDatumEvaluator none;
    auto holes = Holes(&none, {0.03, 0, 0}, {0.03, 0, 0});
    holes.TransformNominal(CTransform(-0.03, 0, 0, 0, 0, 0));
    EXPECT_NEAR(holes.EvaluateAtTransform(CTransform()), -0.1, 1e-12);
    holes.SetTolerances({-1.0, -2.0});
    EXPECT_EQ(holes.GetTolerance(), 0.0);
    holes.SetTolerances({0.02, 0.05});
    EXPECT_EQ(holes.GetTolerance(), 0.05);
    EXPECT_EQ(holes.GetTolerances(), (std::vector<double>{0.02, 0.05}));
    // Sizes for fewer features judge only those: read for every feature, the one size list would
    // be read past its end for the second hole.
    auto offset = Holes(&none, {0.03, 0, 0}, {0.08, 0, 0});
    offset.SetTolerances({0.1});
    ASSERT_LT(offset.GetTolerances().size(), TwoFeatures.size());
    EXPECT_NEAR(offset.EvaluateAtTransform(CTransform()), 0.06 - 0.1, 1e-12);
    // So does geometry for fewer features: the second hole's axis has only one end.
    const CPoint n1(-10, 0, 0), n2(10, 0, 0);
    CCylindricalPositionObjectiveFunction oneEnd(&none, TwoFeatures, {n1, n2}, {{0, 0, 1}, {0, 0, 1}},
                                                 {n1 + CVector(0.03, 0, 0), n2 + CVector(0.08, 0, 0)},
                                                 {n1 + CVector(0.03, 0, 10)}, {0.1, 0.1});
    EXPECT_NEAR(oneEnd.EvaluateAtTransform(CTransform()), 0.06 - 0.1, 1e-12);
    std::vector<CPositionResult> results;
    double measured = 0.0;
    CTransform fit;
    oneEnd.FillResults(std::vector<double>(6, 0.0), results, measured, fit, CTransform());
    EXPECT_EQ(results.size(), 1u);
}

} // namespace PositionObjectiveCases
