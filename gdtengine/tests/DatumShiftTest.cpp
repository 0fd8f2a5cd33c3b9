#include "DatumFakes.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/model/EngineContext.h"

#include <gtest/gtest.h>

using namespace GDTAnalysis;
using namespace DatumFakes;

namespace DatumShiftCases
{

namespace
{
CTransform Moved(double tx, double ty, double tz, double rx = 0, double ry = 0, double rz = 0)
{
    return CTransform(tx, ty, tz, rx, ry, rz);
}

// A datum hole of 10.2 measured against its maximum material size 10.0: its axis may shift by
// the 0.2 bonus, 0.1 either way.
struct HoleAtMMC {
    HoleAtMMC()
    {
        hole = FakeDatum::Line("B", LineAt(0, 0, 0, 0, 0, 1));
        hole->sized = true;
        hole->ends = {CPoint(0, 0, 0), CPoint(0, 0, 20)};
        evaluator.SetPrimaryDatum(hole.get());
        EXPECT_TRUE(evaluator.EvaluateBothPasses());
        EXPECT_TRUE(evaluator.AddDatumShiftEntry(0, hole.get(), 10.2 - 10.0));
    }
    std::unique_ptr<FakeDatum> hole;
    CDatumEvaluator evaluator;
};

// A datum face of size with its measured corners.
std::unique_ptr<FakeDatum> SizedFace(const char* name, double cornerHeight)
{
    auto face = FakeDatum::Plane(name, PlaneAt(0, 0, 0, 0, 0, 1));
    face->sized = true;
    face->corners = {CPoint(0, 0, cornerHeight), CPoint(10, 0, cornerHeight), CPoint(10, 10, cornerHeight),
                     CPoint(0, 10, cornerHeight)};
    return face;
}
} // namespace

TEST(DatumShift, APinInAHoleMayShiftByTheBonus)
{
    HoleAtMMC fixture;
    CDatumEvaluator& evaluator = fixture.evaluator;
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

TEST(DatumShift, APlaneEntryIsJudgedByItsCornersDistances)
{
    auto face = SizedFace("A", 0.0);
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(face.get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    ASSERT_TRUE(evaluator.AddDatumShiftEntry(0, face.get(), 0.2));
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
    auto face = SizedFace("A", 0.05);
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(face.get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    CVector shift;
    evaluator.GetDatumShiftVector(CVector(0, 0, 1), CUnitVector(), CUnitVector(), Moved(0, 0, 0), shift);
    EXPECT_EQ(shift.Length(), 0.0) << "no entry, no shift";
    ASSERT_TRUE(evaluator.AddDatumShiftEntry(0, face.get(), 0.4));
    evaluator.GetDatumShiftVector(CVector(0, 0, 1), CUnitVector(), CUnitVector(), Moved(0, 0, 0, 0, 0, 0.3), shift);
    EXPECT_NEAR(shift.GetX(), 0.0, 1e-12);
    EXPECT_NEAR(shift.GetY(), 0.0, 1e-12);
    EXPECT_NEAR(shift.GetZ(), 0.15, 1e-12);
}

TEST(DatumShift, EachEntryReadsOnlyItsOwnPoints)
{
    // The first hole cannot give its axis ends; the second must still be judged by its own.
    auto unmeasured = FakeDatum::Line("B1", LineAt(0, 0, 0, 0, 0, 1));
    unmeasured->sized = true;
    HoleAtMMC fixture;
    CDatumEvaluator evaluator;
    evaluator.SetPrimaryDatum(fixture.hole.get());
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    ASSERT_TRUE(evaluator.AddDatumShiftEntry(0, unmeasured.get(), 0.5));
    ASSERT_TRUE(evaluator.AddDatumShiftEntry(0, fixture.hole.get(), 0.2));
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

TEST(DatumShift, LimitsCountOnlyWhenNoEntryIsExceeded)
{
    CDatumEvaluator evaluator;
    ASSERT_TRUE(evaluator.EvaluateBothPasses());
    std::array<double, 12> limits;
    limits.fill(0.0);
    for (int i = 0; i < 12; i += 2)
        limits[i] = -HugeValue, limits[i + 1] = HugeValue;
    limits[0] = -0.5, limits[1] = 0.5, limits[11] = 0.2, limits[4] = -1.0, limits[5] = 0.0;
    evaluator.SetParameterLimits(limits);

    struct Row {
        CTransform candidate;
        double expected;
    } rows[] = {
        {Moved(0.8, 0, 0), 0.3},
        {Moved(-0.6, 0, 0), 0.1},
        {Moved(0, 0, 0, 0, 0, 0.3), 0.1},
        {Moved(0, 0, 1e-12), 0.0},
        {Moved(0, 0, 2e-12), 2e-12},
        {Moved(0.4, 5, -0.5, 0.2, 0.2, 0.1), 0.0},
    };
    for (Row& row : rows)
        EXPECT_NEAR(evaluator.GetDatumShift(row.candidate), row.expected, 1e-15);

    // An exceeded entry is reported alone.
    HoleAtMMC fixture;
    fixture.evaluator.SetParameterLimits(limits);
    CTransform far = Moved(0.8, 0, 0);
    EXPECT_NEAR(fixture.evaluator.GetDatumShift(far), 0.7, 1e-12);
}

TEST(DatumShift, OnlyFeaturesOfSizeGiveEntries)
{
    CEngineContext context;
    CEngineContext::Scope scope(context);
    auto face = FakeDatum::Plane("A", PlaneAt(0, 0, 0, 0, 0, 1));
    CDatumEvaluator evaluator;
    EXPECT_FALSE(evaluator.AddDatumShiftEntry(0, face.get(), 0.2));
    ASSERT_EQ(GetErrorList()->size(), 1u);
    EXPECT_EQ(GetErrorList()->at(0).GetCode(), 50);
    EXPECT_FALSE(evaluator.HasDatumShift());

    // A tiny allowance still gives an entry of the smallest radius.
    face->sized = true;
    EXPECT_TRUE(evaluator.AddDatumShiftEntry(1, face.get(), 1e-6));
    EXPECT_DOUBLE_EQ(evaluator.GetShiftEntries(1).radii[0], 1e-6);

    evaluator.ResetDatumShift(true, true, true);
    EXPECT_FALSE(evaluator.HasDatumShift());
}

} // namespace DatumShiftCases
