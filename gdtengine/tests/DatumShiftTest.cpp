#include "DatumFakes.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/EngineContext.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

using namespace GDTAnalysis;
using namespace DatumFakes;

namespace DatumShiftCases
{

namespace
{
constexpr int MMC = 1;

CTransform Moved(double tx, double ty, double tz, double rx = 0, double ry = 0, double rz = 0)
{
    return CTransform(tx, ty, tz, rx, ry, rz);
}

// A datum hole along Z measured at 10.2 against its maximum material size 10.0: its axis may
// shift by the 0.2 bonus, 0.1 either way.
std::unique_ptr<FakeDatum> Hole(const char* name, double fromZ, double toZ)
{
    auto hole = FakeDatum::Line(name, LineAt(0, 0, fromZ, 0, 0, 1));
    hole->sized = true;
    hole->allowance = 10.2 - 10.0;
    hole->ends = {CPoint(0, 0, fromZ), CPoint(0, 0, toZ)};
    return hole;
}

// A datum face of size with its measured corners.
std::unique_ptr<FakeDatum> SizedFace(const char* name, double cornerHeight, double allowance)
{
    auto face = FakeDatum::Plane(name, PlaneAt(0, 0, 0, 0, 0, 1));
    face->sized = true;
    face->allowance = allowance;
    face->corners = {CPoint(0, 0, cornerHeight), CPoint(10, 0, cornerHeight), CPoint(10, 10, cornerHeight),
                     CPoint(0, 10, cornerHeight)};
    return face;
}
} // namespace

TEST(DatumShift, APinInAHoleMayShiftByTheBonus)
{
    auto hole = Hole("B", 0, 20);
    DatumEvaluation evaluation;
    evaluation.Name(0, {hole.get()}, MMC);
    ASSERT_TRUE(evaluation.Run());
    CDatumEvaluator& evaluator = evaluation.evaluator;
    EXPECT_TRUE(evaluator.HasDatumShift());
    EXPECT_FALSE(evaluator.CanFitDatumShift());
    EXPECT_NEAR(evaluator.GetShiftEntries(0).radii[0], 0.1, 1e-12);

    struct Row {
        CTransform candidate;
        double excess, shift;
    } rows[] = {
        {Moved(0, 0, 0), -0.1, 0.0},
        {Moved(0.08, 0, 0), -0.02, 0.0},
        {Moved(0.15, 0, 0), 0.05, 0.05},
        {Moved(0, -0.06, 0.8), -0.04, 0.0},
    };
    for (Row& row : rows) {
        EXPECT_NEAR(evaluator.GetMaxEntryExcess(row.candidate), row.excess, 1e-12);
        EXPECT_NEAR(evaluator.GetDatumShift(row.candidate), row.shift, 1e-12);
    }

    // The shift still available along X: the bonus radius when centred, less what is used.
    CVector shift;
    evaluator.GetDatumShiftVector(CVector(1, 0, 0), CUnitVector(), CUnitVector(), Moved(0, 0, 0), shift);
    EXPECT_NEAR(shift.GetX(), 0.1, 1e-12);
    EXPECT_NEAR(shift.Length(), 0.1, 1e-12);
    evaluator.GetDatumShiftVector(CVector(1, 0, 0), CUnitVector(), CUnitVector(), Moved(0.04, 0, 0), shift);
    EXPECT_NEAR(shift.GetX(), 0.06, 1e-12);
}

TEST(DatumShift, AShiftingDatumFreesWhatItAloneConstrains)
{
    struct Row {
        double allowance;
        int condition;
        std::array<bool, 6> free;
    } rows[] = {
        // An axis alone leaves Tz and Rz; shifting, it holds nothing.
        {0.2, MMC, {true, true, true, true, true, true}},
        // No shift left, or regardless of size: the axis holds as it stands.
        {0.0, MMC, {false, false, true, false, false, true}},
        {0.2, 0, {false, false, true, false, false, true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.allowance + row.condition);
        auto hole = Hole("B", 0, 20);
        hole->allowance = row.allowance;
        DatumEvaluation evaluation;
        evaluation.Name(0, {hole.get()}, row.condition);
        ASSERT_TRUE(evaluation.Run());
        std::array<bool, 6> free;
        evaluation.evaluator.GetDOFFlags(free.data());
        EXPECT_EQ(free, row.free);
    }
}

TEST(DatumShift, ADatumRegardlessOfSizeGivesNoShift)
{
    auto hole = Hole("B", 0, 20);
    DatumEvaluation evaluation;
    evaluation.Name(0, {hole.get()}, 3);
    ASSERT_TRUE(evaluation.Run());
    EXPECT_FALSE(evaluation.evaluator.HasDatumShift());
    CTransform moved = Moved(0.15, 0, 0);
    EXPECT_EQ(evaluation.evaluator.GetDatumShift(moved), 0.0);
}

TEST(DatumShift, APlaneEntryIsJudgedByItsCornersDistances)
{
    auto face = SizedFace("A", 0.0, 0.2);
    DatumEvaluation evaluation;
    evaluation.Name(0, {face.get()}, MMC);
    ASSERT_TRUE(evaluation.Run());
    CDatumEvaluator& evaluator = evaluation.evaluator;
    EXPECT_NEAR(evaluator.GetMaxEntryExcess(Moved(0, 0, 0)), -0.1, 1e-12);
    EXPECT_NEAR(evaluator.GetMaxEntryExcess(Moved(0, 0, 0.3)), 0.2, 1e-12);
    // Sliding in the plane changes nothing.
    EXPECT_NEAR(evaluator.GetMaxEntryExcess(Moved(3, -2, 0)), -0.1, 1e-12);

    std::vector<IGDTObject*> features;
    std::vector<double> excesses;
    evaluator.GetEntryExcesses(Moved(0, 0, 0.3), features, excesses);
    ASSERT_EQ(features.size(), 1u);
    EXPECT_EQ(features[0], face.get());
    EXPECT_NEAR(excesses[0], 0.2, 1e-12);
}

TEST(DatumShift, TheShiftAlongTheNormalIsWhatTheCornersLeave)
{
    auto face = SizedFace("A", 0.05, 0.4);
    DatumEvaluation evaluation;
    evaluation.Name(0, {face.get()}, MMC);
    ASSERT_TRUE(evaluation.Run());
    CVector shift;
    evaluation.evaluator.GetDatumShiftVector(CVector(0, 0, 1), CUnitVector(), CUnitVector(), Moved(0, 0, 0, 0, 0, 0.3),
                                             shift);
    EXPECT_NEAR(shift.GetX(), 0.0, 1e-12);
    EXPECT_NEAR(shift.GetY(), 0.0, 1e-12);
    EXPECT_NEAR(shift.GetZ(), 0.15, 1e-12);

    CDatumEvaluator none;
    ASSERT_TRUE(none.EvaluateBothPasses());
    none.GetDatumShiftVector(CVector(0, 0, 1), CUnitVector(), CUnitVector(), Moved(0, 0, 0), shift);
    EXPECT_EQ(shift.Length(), 0.0) << "no entry, no shift";
}

TEST(DatumShift, EachEntryReadsOnlyItsOwnPoints)
{
    // Two coaxial holes as one datum; the first cannot give its axis ends, the second must still
    // be judged by its own.
    auto unmeasured = Hole("B1", 0, 20);
    unmeasured->ends.clear();
    unmeasured->allowance = 0.5;
    auto hole = Hole("B2", 30, 50);
    DatumEvaluation evaluation;
    evaluation.Name(0, {unmeasured.get(), hole.get()}, MMC);
    ASSERT_TRUE(evaluation.Run());
    CDatumEvaluator& evaluator = evaluation.evaluator;
    EXPECT_TRUE(evaluator.CanFitDatumShift());

    std::vector<IGDTObject*> features;
    std::vector<double> excesses;
    evaluator.GetEntryExcesses(Moved(0.15, 0, 0), features, excesses);
    ASSERT_EQ(excesses.size(), 2u);
    EXPECT_EQ(excesses[0], -HugeValue);
    EXPECT_NEAR(excesses[1], 0.05, 1e-12);
    CVector shift;
    evaluator.GetDatumShiftVector(CVector(1, 0, 0), CUnitVector(), CUnitVector(), Moved(0, 0, 0), shift);
    EXPECT_NEAR(shift.GetX(), 0.1, 1e-12);
}

// The primary datum feature counts its own tolerances to datums among the tolerance's; the
// secondary and tertiary only those to exactly the same datums.
TEST(DatumShift, LaterDatumsAskForTheirShiftByTheSameDatumsOnly)
{
    auto face = SizedFace("A", 0.0, 0.1);
    auto b = Hole("B", 0, 20);
    auto c = FakeDatum::Line("C", LineAt(30, 0, 0, 0, 0, 1));
    c->sized = true;
    c->allowance = 0.2;
    c->ends = {CPoint(30, 0, 0), CPoint(30, 0, 20)};
    DatumEvaluation evaluation;
    evaluation.Name(0, {face.get()}, MMC);
    evaluation.Name(1, {b.get()}, MMC);
    evaluation.Name(2, {c.get()}, MMC);
    ASSERT_TRUE(evaluation.Run());
    EXPECT_EQ(face->sameDatumsAsked, std::vector<bool>{false});
    EXPECT_EQ(b->sameDatumsAsked, std::vector<bool>{true});
    EXPECT_EQ(c->sameDatumsAsked, std::vector<bool>{true});
    for (int level = 0; level < 3; ++level)
        EXPECT_EQ(evaluation.evaluator.GetShiftEntries(level).Count(), 1u) << level;
}

// A tolerance that gives only the limits of X: the others it leaves are 0.
TEST(DatumShift, LimitsTheToleranceLeavesUnwrittenAreZero)
{
    class OnlyXLimits : public DatumTolerance
    {
    public:
        void GetLimitValues(double* txLow, double* txHigh, double*, double*, double*, double*, double*, double*,
                            double*, double*, double*, double*) override
        {
            *txLow = -0.5;
            *txHigh = 0.5;
        }
    } tolerance;
    tolerance.SetDegreesOfFreedom(true, true, true, true, true, true, true);
    CDatumEvaluator evaluator;
    ASSERT_TRUE(tolerance.SetUpDatumEvaluator(evaluator));
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    ASSERT_TRUE(evaluator.EvaluateTolerance(tolerance));
    struct Row {
        CTransform candidate;
        double expected;
    } rows[] = {
        {Moved(0.4, 0, 0), 0.0},
        {Moved(0.7, 0, 0), 0.2},
        {Moved(0, 0.3, 0), 0.3},
        {Moved(0, 0, -0.25), 0.25},
    };
    for (Row& row : rows)
        EXPECT_NEAR(evaluator.GetDatumShift(row.candidate), row.expected, 1e-12);
}

TEST(DatumShift, LimitsCountOnlyWhenNoEntryIsExceeded)
{
    DatumEvaluation free;
    LimitTxAndRz(free.tolerance);
    ASSERT_TRUE(free.Run());
    struct Row {
        CTransform candidate;
        double expected;
    } rows[] = {
        {Moved(0.8, 0, 0), 0.3},   {Moved(-0.6, 0, 0), 0.1},    {Moved(0, 0, 0, 0, 0, 0.3), 0.1},
        {Moved(0, 0, 1e-12), 0.0}, {Moved(0, 0, 2e-12), 2e-12}, {Moved(0.4, 5, -0.5, 0.2, 0.2, 0.1), 0.0},
    };
    for (Row& row : rows)
        EXPECT_NEAR(free.evaluator.GetDatumShift(row.candidate), row.expected, 1e-15);

    // The tolerance's own freedoms replace the datum shift: a hole at maximum material keeps no
    // entry, and only the limits count.
    auto hole = Hole("B", 0, 20);
    DatumEvaluation held;
    held.Name(0, {hole.get()}, MMC);
    LimitTxAndRz(held.tolerance);
    ASSERT_TRUE(held.Run());
    EXPECT_FALSE(held.evaluator.HasDatumShift());
    CTransform far = Moved(0.8, 0, 0);
    EXPECT_NEAR(held.evaluator.GetDatumShift(far), 0.3, 1e-12);
}

// With the tolerance's own freedoms a turn beyond its limit counts at the farthest constructed point
// of the datum face from the frame's turning axis; without them no limit counts.
TEST(DatumShift, CustomFreedomsWeighTurnsByTheDatumFacesReach)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    CGDTPlane face;
    face.SetName("A");
    face.SetNominalPlane(PlaneAt(0, 0, 0, 0, 0, 1));
    std::vector<CProbePoint> probes;
    for (double x : {-12.5, 0.0, 12.5})
        for (double y : {-20.0, 0.0, 20.0})
            probes.emplace_back(CPoint(x, y, 0), CVector(0, 0, 1), 0.0);
    face.SetProbePoints(probes);
    ASSERT_TRUE(face.Solve());

    DatumEvaluation custom;
    custom.Name(0, {&face}, 0);
    LimitTxAndRz(custom.tolerance);
    ASSERT_TRUE(custom.Run());
    const CTransform frame = custom.evaluator.GetFrame1();
    const CLine turningAxis(CPoint().Transform(frame), CVector(0, 0, 1).Transform(frame));
    double reach = 0.0;
    for (double x : {-12.5, 12.5})
        for (double y : {-20.0, 20.0})
            reach = std::max(reach, turningAxis.DistanceTo(CPoint(x, y, 0)));
    CTransform turned = Moved(0, 0, 0, 0, 0, 0.3);
    EXPECT_NEAR(custom.evaluator.GetDatumShift(turned), 0.1 * reach, 1e-9);

    DatumEvaluation plain;
    plain.Name(0, {&face}, 0);
    double l[12];
    custom.tolerance.GetLimitValues(&l[0], &l[1], &l[2], &l[3], &l[4], &l[5], &l[6], &l[7], &l[8], &l[9], &l[10], &l[11]);
    plain.tolerance.SetLimitValues(l[0], l[1], l[2], l[3], l[4], l[5], l[6], l[7], l[8], l[9], l[10], l[11]);
    ASSERT_TRUE(plain.Run());
    EXPECT_EQ(plain.evaluator.GetDatumShift(turned), 0.0);
}

TEST(DatumShift, AClockingPointDatumSeesOnlyWhereTheOriginGoes)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    // Three datum points, the first a sphere at maximum material: the motion is re-clocked
    // about where it takes the origin before the sphere's shift is measured.
    auto sphere = FakeDatum::Point("A", CPoint());
    sphere->sized = true;
    sphere->allowance = 0.2;
    auto b = FakeDatum::Point("B", CPoint(10, 0, 0)), c = FakeDatum::Point("C", CPoint(0, 10, 0));
    DatumEvaluation evaluation;
    evaluation.Name(0, {sphere.get()}, MMC);
    evaluation.Name(1, {b.get()}, 0);
    evaluation.Name(2, {c.get()}, 0);
    ASSERT_TRUE(evaluation.tolerance.SetUpDatumEvaluator(evaluation.evaluator));
    evaluation.evaluator.EvaluatePass(0);
    ASSERT_TRUE(evaluation.evaluator.EvaluateTolerance(evaluation.tolerance));
    int combination;
    bool parallel;
    evaluation.evaluator.GetCombinationCase(combination, parallel);
    ASSERT_EQ(combination, 13);

    CTransform turned = Moved(1, 0, 0, 0, 0, 0.3), straight = Moved(1, 0, 0);
    EXPECT_NEAR(evaluation.evaluator.GetDatumShift(turned), 0.9, 1e-12);
    EXPECT_NEAR(evaluation.evaluator.GetDatumShift(straight), 0.9, 1e-12);
    EXPECT_NEAR(straight.GetElement(0), -1.0, 1e-12) << "the motion given is replaced";
    EXPECT_NEAR(straight.GetElement(9), 1.0, 1e-12);
}

TEST(DatumShift, OnlyFeaturesOfSizeTakeAMaterialCondition)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    auto face = FakeDatum::Plane("A", PlaneAt(0, 0, 0, 0, 0, 1));
    DatumEvaluation evaluation;
    evaluation.Name(0, {face.get()}, MMC);
    EXPECT_FALSE(evaluation.Run());
    EXPECT_FALSE(evaluation.tolerance.CheckDatums(true));
    ASSERT_EQ(GetErrorList()->size(), 2u);
    for (const CErrorMessage& error : *GetErrorList()) {
        EXPECT_EQ(error.GetCode(), 50);
        EXPECT_EQ(error.GetArgument1(), CMyString("T1"));
    }
    EXPECT_FALSE(evaluation.evaluator.HasDatumShift());

    // A tiny allowance still gives an entry of the smallest radius.
    face->sized = true;
    face->allowance = 1e-6;
    face->corners = {CPoint(), CPoint(), CPoint(), CPoint()};
    ASSERT_TRUE(evaluation.Run());
    EXPECT_DOUBLE_EQ(evaluation.evaluator.GetShiftEntries(0).radii.back(), 1e-6);

    evaluation.evaluator.SetOrientationOnlyDatums(true, true, true);
    EXPECT_FALSE(evaluation.evaluator.HasDatumShift());
}

} // namespace DatumShiftCases
