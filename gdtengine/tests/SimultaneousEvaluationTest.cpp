#include "ProbedFaces.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/evaluation/PositionObjectives.h"
#include "gdtengine/evaluation/SimultaneousObjective.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "gdtengine/tolerances/PositionTolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace GDTAnalysis;

namespace SimultaneousEvaluationCases
{

namespace
{
// A hole of diameter 10 along Z at (x, y), its measured axis moved by dx along X.
std::unique_ptr<CGDTCylinder> Hole(const char* name, double x, double y, double dx)
{
    auto hole = std::make_unique<CGDTCylinder>();
    hole->SetName(name);
    hole->SetNominalCylinder(CCylinder(CPoint(x, y, 0), CVector(0, 0, 1), 5.0));
    std::vector<CProbePoint> probes;
    for (double z : {2.0, 8.0})
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * std::numbers::pi * k / 8;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back(CPoint(x + dx, y, z) + radial * 5.0, radial, 0.0);
        }
    hole->SetProbePoints(probes);
    return hole;
}

// Two holes at (20, 20) and (60, 20), each located |pos| 0.2 | A with the face A alone as datum:
// the holes may slide and turn together in A's plane.
class TwoHoles : public ::testing::Test
{
protected:
    void Build(double dx1, double dx2)
    {
        faceA = Face("A", CPoint(0, 0, 0), CVector(0, 0, 1), CVector(1, 0, 0));
        ASSERT_TRUE(faceA->Solve());
        labelA.SetLabel("A");
        labelA.SetFeature(faceA.get());
        first = Hole("H1", 20, 20, dx1);
        second = Hole("H2", 60, 20, dx2);
        // The caller hands the tolerances over with their features solved.
        ASSERT_TRUE(first->Solve());
        ASSERT_TRUE(second->Solve());
        for (auto [position, hole, name] :
             {std::tuple{&position1, first.get(), "POS1"}, std::tuple{&position2, second.get(), "POS2"}}) {
            position->SetName(name);
            position->SetZoneType(0);
            position->SetTolerance(0.2);
            position->SetFeature(hole);
            position->SetPrimaryDatums({&labelA}, {0});
        }
    }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTPlane> faceA;
    std::unique_ptr<CGDTCylinder> first, second;
    CGDTDatum labelA;
    CGDTPosition position1, position2;
};

TEST_F(TwoHoles, OneCommonFitDecidesForAll)
{
    // Off by +0.15 and -0.15 along X: alone each fits exactly; one common motion can do no better
    // than leaving both where they are, 0.30 in a zone of 0.2.
    Build(0.15, -0.15);
    ASSERT_TRUE(position1.Evaluate());
    EXPECT_EQ(position1.GetStatus(), 1);

    CFittingGDT fitting;
    ASSERT_TRUE(fitting.EvaluateSimultaneous({&position1, &position2}));
    for (CGDTPosition* position : {&position1, &position2}) {
        SCOPED_TRACE(position->GetName().GetBuffer());
        EXPECT_EQ(position->GetStatus(), 2);
        EXPECT_NEAR(position->GetMeasuredValue(), 0.30, 1e-5);
        ASSERT_EQ(position->GetResults().size(), 1u);
    }
}

TEST_F(TwoHoles, OneHoleOutsideFailsTheOtherToo)
{
    // +0.15 and +0.45: the best common slide, 0.30, leaves each 0.15 off (0.30 against 0.2).
    Build(0.15, 0.45);
    CFittingGDT fitting;
    ASSERT_TRUE(fitting.EvaluateSimultaneous({&position1, &position2}));
    EXPECT_EQ(position1.GetStatus(), 2);
    EXPECT_EQ(position2.GetStatus(), 2);
    EXPECT_NEAR(position1.GetResults()[0].GetValue(), 0.30, 1e-5);

    // Both off the same way: one slide puts both on their nominal.
    Build(0.08, 0.08);
    ASSERT_TRUE(fitting.EvaluateSimultaneous({&position1, &position2}));
    EXPECT_EQ(position1.GetStatus(), 1);
    EXPECT_EQ(position2.GetStatus(), 1);
    EXPECT_NEAR(position2.GetMeasuredValue(), 0.0, 1e-5);
}

TEST_F(TwoHoles, ACompositeRunsItsLowerTierAfterTheCommonFit)
{
    // The second hole's tolerance is composite: its lower tier, repeating A, refits it alone and
    // takes out its whole offset; the common verdict stays.
    Build(0.15, -0.15);
    CGDTCompositePosition composite;
    composite.SetName("CPOS2");
    composite.SetZoneType(0);
    composite.SetTolerance(0.2);
    composite.SetLowerTierTolerance(0.1);
    composite.SetLowerTierUsesPrimaryDatum(true);
    composite.SetFeature(second.get());
    composite.SetPrimaryDatums({&labelA}, {0});
    CFittingGDT fitting;
    ASSERT_TRUE(fitting.EvaluateSimultaneous({&position1, &composite}));
    EXPECT_EQ(composite.GetStatus(), 2);
    EXPECT_NEAR(composite.GetMeasuredValue(), 0.30, 1e-5);
    ASSERT_EQ(composite.GetLowerTierResults().size(), 1u);
    EXPECT_NEAR(composite.GetLowerTierResults()[0].GetValue(), 0.0, 1e-5);
}

TEST_F(TwoHoles, OnlyLocationAndProfileKindsTakePart)
{
    Build(0.0, 0.0);
    CFittingGDT fitting;
    EXPECT_FALSE(fitting.EvaluateSimultaneous({}));
    CGDTFlatness flatness;
    flatness.SetFeature(faceA.get());
    EXPECT_FALSE(fitting.EvaluateSimultaneous({&position1, &flatness}));
    EXPECT_EQ(position1.GetStatus(), 0) << "nothing written";
    EXPECT_FALSE(fitting.EvaluateSimultaneous({&flatness, &position1})) << "the first needs datums";
}
} // namespace
} // namespace SimultaneousEvaluationCases

namespace SimultaneousObjectiveCases
{
// Two members of 0.1 and 0.3 judge against 0.3 from construction on; the combined value at a
// motion is the worse member's there.
TEST(SimultaneousObjective, MembersTakeTheLargestToleranceAndTheWorstValueCounts)
{
    using namespace GDTAnalysis;
    const CPoint n1(-10, 0, 0), n2(10, 0, 0);
    const std::vector<IGDTFeature*> two = {nullptr, nullptr};
    CCylindricalPositionObjectiveFunction loose(nullptr, two, {n1, n2}, {{0, 0, 1}, {0, 0, 1}},
                                                {n1 + CVector(0.02, 0, 0), n2},
                                                {n1 + CVector(0.02, 0, 10), n2 + CVector(0, 0, 10)}, {0.1, 0.1});
    CCylindricalPositionObjectiveFunction tight(nullptr, two, {n1, n2}, {{0, 0, 1}, {0, 0, 1}}, {n1, n2},
                                                {n1 + CVector(0, 0, 10), n2 + CVector(0, 0, 10)}, {0.3, 0.3});
    CObjectiveFunction* members[] = {&loose, &tight};
    CSimultaneousObjectiveFunction combined(nullptr, 2, members);
    EXPECT_EQ(loose.GetTolerance(), 0.3);
    EXPECT_EQ(tight.GetTolerance(), 0.3);
    EXPECT_NEAR(combined.EvaluateAtTransform(CTransform()), 0.04 - 0.3, 1e-12);
    // No members: nothing is judged, and nothing is read past the array.
    CSimultaneousObjectiveFunction none(nullptr, 0, nullptr);
    EXPECT_EQ(none.EvaluateAtTransform(CTransform()), -9.999999e100);
}
} // namespace SimultaneousObjectiveCases
