/*
 * Checks how parallelism, perpendicularity and angularity tolerances turn a feature of known lean
 * into a zone width, a verdict and per-feature results. The fixture solves datum face A and puts
 * it on a label; a test then builds a feature, ties it to a tolerance through Attach and runs
 * Validate, Prepare or Evaluate. Expected zones follow from geometry: the length over which the
 * feature is judged times its lean. Status 0 means not judged, 1 within the tolerance and 2 beyond
 * it. A refusal returns false and leaves numeric codes, which the tests read through Codes().
 */
#include "ProbedFaces.h"
#include "ReportedErrors.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/OrientationTolerance.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

constexpr double kDegree = std::numbers::pi / 180.0;

// A hole of nominal diameter 10 on the Z axis through (20, 20); the measured axis leans by `tilt`
// towards +Y, probed on rings 2 and 8 along it, so its axis segment is 6 long.
std::unique_ptr<CGDTCylinder> Hole(double tilt, double diameter = 10.0, const CVector& axis = CVector(0, 0, 1))
{
    auto hole = std::make_unique<CGDTCylinder>();
    hole->SetName("H1");
    // `axis` and the radius 5 shape the nominal cylinder alone; the probes below follow `tilt` and
    // `diameter`. A test can therefore move the nominal and the measured axis independently.
    hole->SetNominalCylinder(CCylinder(CPoint(20, 20, 0), axis, 5.0));
    const CVector a(0, std::sin(tilt), std::cos(tilt));
    // The lean lies in the YZ plane, so e1 along X is square to the axis and e2 comes out as a
    // unit vector. The rings then stand square to the leaning axis, not to Z; with no tilt, e2 is
    // simply +Y.
    const CVector e1(1, 0, 0), e2 = a.Cross(e1);
    std::vector<CProbePoint> probes;
    // Eight points at 45 degree steps balance about the axis, so each ring's centre lies on it.
    // Between the two centres the axis moves sideways by 6 * sin(tilt), the figure the hole tests
    // expect.
    for (double t : {2.0, 8.0})
        for (int k = 0; k < 8; ++k) {
            const double angle = 2 * std::numbers::pi * k / 8;
            const CVector radial = e1 * std::cos(angle) + e2 * std::sin(angle);
            probes.emplace_back(CPoint(20, 20, 0) + a * t + radial * (diameter / 2), radial, 0.0);
        }
    hole->SetProbePoints(probes);
    return hole;
}

// Datum face A (z = 0) and the tolerance under test, by kind.
class Orientation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        faceA = Face("A", CPoint(), CVector(0, 0, 1), CVector(1, 0, 0));
        // A fatal failure here keeps the test body from running, so no tolerance is judged against
        // an unsolved datum.
        ASSERT_TRUE(faceA->Solve());
        labelA.SetLabel("A");
        // The label gets a plain pointer while faceA keeps the ownership. A test that assigns a
        // new face to faceA destroys the old one and has to call SetFeature again before
        // evaluating.
        labelA.SetFeature(faceA.get());
    }

    // Gives `tolerance` its name, value, feature and A as the only primary datum. Zone type,
    // direction and modifiers stay at their defaults, so tests set them after this call. `feature`
    // may be null, which the refusal test uses.
    void Attach(IGDTOrientation& tolerance, IGDTFeature* feature, double value)
    {
        tolerance.SetName("ORI1");
        tolerance.SetTolerance(value);
        tolerance.SetFeature(feature);
        tolerance.SetPrimaryDatums({&labelA}, {0});
    }

    // A fresh tolerance of the kind.
    static std::unique_ptr<IGDTOrientation> Make(int type)
    {
        if (type == GDTIds::AngularityType)
            return std::make_unique<CGDTAngularity>();
        if (type == GDTIds::PerpendicularityType)
            return std::make_unique<CGDTPerpendicularity>();
        // Any type other than the two tested above ends up here, so a new kind needs its own
        // branch or it is silently tested as parallelism.
        return std::make_unique<CGDTParallelism>();
    }

    CEngineContext context;
    // Declared after `context` because it is built from it; members are destroyed in reverse
    // order, so the scope ends before the context does, and the label and face go before both.
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTPlane> faceA;
    CGDTDatum labelA;
};

// Faces tilted by a known lean from their nominal orientation to A: parallel (the top), square
// (a side) and at 30 degrees; the zone across the nominal normal is 40 * lean.
TEST_F(Orientation, FacesTiltedFromTheirNominalOrientation)
{
    // The angularity normal (-s, 0, c) stands 30 degrees from Z, and its in-plane direction (c, 0,
    // s) is square to it, since -s * c + c * s = 0.
    const double s = std::sin(30 * kDegree), c = std::cos(30 * kDegree);
    struct Case {
        int type;
        CPoint origin;
        CVector normal, u;
    } cases[] = {
        {GDTIds::ParallelismType, CPoint(0, 0, 10), CVector(0, 0, 1), CVector(1, 0, 0)},
        {GDTIds::PerpendicularityType, CPoint(40, 0, 5), CVector(1, 0, 0), CVector(0, 0, 1)},
        {GDTIds::AngularityType, CPoint(0, 0, 10), CVector(-s, 0, c), CVector(c, 0, s)},
    };
    for (const Case& k : cases)
        for (double lean : {0.0, 0.001, 0.002}) {
            SCOPED_TRACE(testing::Message() << k.type << " lean " << lean);
            auto face = Face("F", k.origin, k.normal, k.u, lean);
            auto tolerance = Make(k.type);
            Attach(*tolerance, face.get(), 0.05);
            ASSERT_TRUE(tolerance->Evaluate()) << testing::PrintToString(Codes());
            // The leans give zones of 0, 0.04 and 0.08. Against 0.05 the first two pass with
            // status 1 and the last fails with 2; the excess is signed, so the passing faces
            // report -0.05 and -0.01.
            const double zone = 40 * lean;
            EXPECT_NEAR(tolerance->GetMeasuredValue(), zone, 1e-7);
            EXPECT_EQ(tolerance->GetStatus(), zone > 0.05 ? 2 : 1);
            const std::vector<COrientationResult> results = tolerance->GetResults();
            ASSERT_EQ(results.size(), 1u);
            EXPECT_EQ(results[0].GetFeature(), face.get());
            EXPECT_NEAR(results[0].GetZone(), zone, 1e-7);
            EXPECT_NEAR(results[0].GetExcess(), zone - 0.05, 1e-7);
            EXPECT_DOUBLE_EQ(results[0].GetTolerance(), 0.05);
        }
}

// A face given only its measured plane is judged on the corners of its extent rectangle on it,
// or on its point alone without one.
TEST_F(Orientation, AFaceWithoutPointsIsJudgedOnItsExtent)
{
    CGDTPlane face;
    face.SetName("F");
    face.SetNominalPlane(CPlane(CPoint(0, 0, 10), CVector(0, 0, 1)));
    // The normal (-0.001, 0, 1) describes the plane z = 10 + 0.001 * x, which climbs along X and
    // stays level along Y.
    face.SetActualPlane(CPlane(CPoint(0, 0, 10), CVector(-0.001, 0, 1)));
    CGDTParallelism parallelism;
    Attach(parallelism, &face, 0.05);
    ASSERT_TRUE(parallelism.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(parallelism.GetMeasuredValue(), 0.0, 1e-9);
    // With length 40 along X the corners lie at x = -20 and 20, so z runs from 9.98 to 10.02 and
    // the zone is 0.04. The width of 20 runs along Y and adds nothing. The second Evaluate picks
    // up the new extent without attaching the face again.
    face.SetExtentDirection(CUnitVector(1, 0, 0));
    face.SetExtentLength(40);
    face.SetExtentWidth(20);
    face.SetExtentCentre(CPoint(0, 0, 10));
    ASSERT_TRUE(parallelism.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(parallelism.GetMeasuredValue(), 0.04, 1e-6);
}

TEST_F(Orientation, FailingFaceReportsItsExcess)
{
    auto face = Face("F", CPoint(0, 0, 10), CVector(0, 0, 1), CVector(1, 0, 0), 0.002);
    CGDTParallelism parallelism;
    Attach(parallelism, face.get(), 0.05);
    ASSERT_TRUE(parallelism.Evaluate());
    EXPECT_EQ(parallelism.GetStatus(), 2);
    // The zone is 40 * 0.002 = 0.08, which is 0.03 more than the 0.05 allowed.
    EXPECT_NEAR(parallelism.GetResults().at(0).GetExcess(), 0.03, 1e-7);
}

// The body judges any point list but an empty one (error 5, nothing written); a lone point has no
// zone.
TEST_F(Orientation, TheBodyOnItsOwnPoints)
{
    auto face = Face("F", CPoint(0, 0, 10), CVector(0, 0, 1), CVector(1, 0, 0));
    CGDTParallelism parallelism;
    Attach(parallelism, face.get(), 0.05);
    CFittingGDT body;
    EXPECT_FALSE(body.EvaluateOrientation(&parallelism, CUnitVector(0, 0, 1), CUnitVector(), {}, 0.05));
    EXPECT_EQ(Codes(), std::vector<int>{5});
    // Status 0 and value -1 are what a tolerance holds before it is judged, so these two checks
    // show that the refused call left it untouched.
    EXPECT_EQ(parallelism.GetStatus(), 0);
    EXPECT_EQ(parallelism.GetMeasuredValue(), -1.0);

    // Emptied by hand so that the check after the next call cannot pick up code 5 from the refused
    // one.
    GetErrorList()->clear();
    // The point sits 0.02 above the nominal height, yet the zone is 0: orientation measures the
    // spread along the direction, not the distance from nominal. A zone of exactly 0 still passes
    // with 0.0 as the last argument.
    ASSERT_TRUE(body.EvaluateOrientation(&parallelism, CUnitVector(0, 0, 1), CUnitVector(), {CPoint(3, 4, 10.02)}, 0.0));
    EXPECT_TRUE(Codes().empty());
    EXPECT_NEAR(parallelism.GetMeasuredValue(), 0.0, 1e-12);
    EXPECT_EQ(parallelism.GetStatus(), 1);
    EXPECT_FALSE(parallelism.GetDatumShiftFlag());
}

// The part measured after a rigid motion: the datum frame takes the motion out.
TEST_F(Orientation, MeasuredPartMovedGivesTheSameZone)
{
    const CTransform motion(3.0, -2.0, 1.0, 0.02, -0.01, 0.3);
    // A and F are built with the same motion, so their relation is unchanged and the zone stays 40
    // * 0.001 = 0.04. The new A has to be solved and put back on the label before Evaluate.
    faceA = Face("A", CPoint(), CVector(0, 0, 1), CVector(1, 0, 0), 0.0, motion);
    ASSERT_TRUE(faceA->Solve());
    labelA.SetFeature(faceA.get());
    auto face = Face("F", CPoint(0, 0, 10), CVector(0, 0, 1), CVector(1, 0, 0), 0.001, motion);
    CGDTParallelism parallelism;
    Attach(parallelism, face.get(), 0.05);
    ASSERT_TRUE(parallelism.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(parallelism.GetMeasuredValue(), 0.04, 1e-7);
    EXPECT_EQ(parallelism.GetStatus(), 1);
}

// A hole leaning by a known angle: a cylindrical zone or two planes across a direction, over the
// 6 long axis segment or a projected zone of 20 beyond its first end.
TEST_F(Orientation, HoleAxisAgainstItsZone)
{
    // At half a degree the 6 long segment gives about 0.052, within the 0.1 allowed, while the
    // projected length of 20 gives about 0.175 and fails. The lean is purely along Y, so planes
    // across Y see all of it and planes across X see none.
    const double tilt = 0.5 * kDegree;
    struct Case {
        int zoneType;
        CVector direction;
        double projected;
        double zone;
    } cases[] = {
        {0, CVector(), 0.0, 6 * std::sin(tilt)},
        {1, CVector(0, 1, 0), 0.0, 6 * std::sin(tilt)},
        {1, CVector(1, 0, 0), 0.0, 0.0},
        {0, CVector(), 20.0, 20 * std::sin(tilt)},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "zone " << k.zoneType << " projected " << k.projected);
        auto hole = Hole(tilt);
        CGDTPerpendicularity perpendicularity;
        Attach(perpendicularity, hole.get(), 0.1);
        perpendicularity.SetZoneType(k.zoneType);
        perpendicularity.SetDirection(k.direction);
        if (k.projected > 0)
            perpendicularity.SetProjectedZone(true, k.projected);
        ASSERT_TRUE(perpendicularity.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(perpendicularity.GetMeasuredValue(), k.zone, 1e-7);
        EXPECT_EQ(perpendicularity.GetStatus(), k.zone > 0.1 ? 2 : 1);
    }
}

// |perp| 0.05 (M) on a hole of 10 +0.1/0 measured 10.03 across: bonus 0.03; the axis needs 0.07.
TEST_F(Orientation, MaterialBonusAndItsCap)
{
    // Chosen so that 6 * sin(tilt) is exactly 0.07, between the capped tolerance of 0.06 and the
    // full 0.08. The cap alone then turns a pass into a failure.
    const double tilt = std::asin(0.07 / 6);
    for (bool capped : {false, true}) {
        SCOPED_TRACE(capped);
        auto hole = Hole(tilt, 10.03);
        // The size tolerance is never handed to the perpendicularity; the two are linked just by
        // sharing the hole. Its lower limit is the nominal 10, so a measured 10.03 earns 10.03 -
        // 10 = 0.03, and 0.05 + 0.03 = 0.08.
        CGDTDiameter size;
        size.SetName("DIA");
        size.SetToleranceOnly(0.0, 0.1);
        size.SetFeature(hole.get());
        CGDTPerpendicularity perpendicularity;
        Attach(perpendicularity, hole.get(), 0.05);
        perpendicularity.SetZoneType(0);
        perpendicularity.SetMaterialCondition(1);
        perpendicularity.SetMaxToleranceFlag(capped);
        // Set in both passes, so the uncapped one also shows that the stored maximum has no effect
        // while its flag is off.
        perpendicularity.SetMaxTolerance(0.06);
        ASSERT_TRUE(perpendicularity.Evaluate()) << testing::PrintToString(Codes());
        const COrientationResult result = perpendicularity.GetResults().at(0);
        EXPECT_NEAR(result.GetZone(), 0.07, 1e-7);
        EXPECT_NEAR(result.GetTolerance(), capped ? 0.06 : 0.08, 1e-9);
        EXPECT_EQ(perpendicularity.GetStatus(), capped ? 2 : 1);
    }
}

TEST_F(Orientation, RefusedSetUps)
{
    auto face = Face("F", CPoint(0, 0, 10), CVector(0, 0, 1), CVector(1, 0, 0));
    auto hole = Hole(0.0);
    CGDTCircle circle;
    circle.SetName("C1");
    struct Case {
        const char* what;
        int type;
        IGDTFeature* feature;
        // A plain function pointer, so the lambdas in the table cannot capture anything and work
        // solely on the tolerance they are given.
        void (*setUp)(IGDTOrientation&);
        std::vector<int> codes;
    } cases[] = {
        {"diameter zone on a face", GDTIds::ParallelismType, face.get(), [](IGDTOrientation& t) { t.SetZoneType(0); },
         {52}},
        {"MMC on a face", GDTIds::AngularityType, face.get(), [](IGDTOrientation& t) { t.SetMaterialCondition(1); },
         {50}},
        {"planar zone without direction", GDTIds::PerpendicularityType, hole.get(),
         [](IGDTOrientation& t) { t.SetDirection(CVector()); }, {54}},
        {"tangent plane on an axis", GDTIds::AngularityType, hole.get(),
         [](IGDTOrientation& t) {
             t.SetZoneType(0);
             t.SetTangentPlane(true);
         },
         {110}},
        {"maximum tolerance at RFS", GDTIds::ParallelismType, face.get(),
         [](IGDTOrientation& t) {
             t.SetMaterialCondition(3);
             t.SetMaxToleranceFlag(true);
         },
         {111}},
        {"no feature", GDTIds::AngularityType, nullptr, [](IGDTOrientation& t) { t.SetMaxToleranceFlag(true); },
         {121, 111}},
        {"circle for angularity", GDTIds::AngularityType, &circle, [](IGDTOrientation&) {}, {51}},
        {"circle for perpendicularity", GDTIds::PerpendicularityType, &circle, [](IGDTOrientation&) {}, {56}},
        {"circle for parallelism", GDTIds::ParallelismType, &circle, [](IGDTOrientation&) {}, {58}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        auto tolerance = Make(k.type);
        Attach(*tolerance, k.feature, 0.05);
        // Runs after Attach so that the case's settings are the last word before validation.
        k.setUp(*tolerance);
        EXPECT_FALSE(tolerance->Validate());
        // The comparison covers order as well as content: with no feature, 121 comes before 111,
        // so the missing feature does not stop the check of the maximum tolerance. A circle is
        // refused by all three kinds, each with its own code.
        EXPECT_EQ(Codes(), k.codes);
        EXPECT_FALSE(tolerance->Evaluate());
        EXPECT_EQ(tolerance->GetStatus(), 0);
    }

    // Perpendicularity ignores the tangent-plane modifier on an axis.
    CGDTPerpendicularity perpendicularity;
    Attach(perpendicularity, hole.get(), 0.05);
    // A cylindrical zone needs no direction; with the default planar zone this hole would be
    // refused with 54 before the modifier could be shown to be harmless.
    perpendicularity.SetZoneType(0);
    perpendicularity.SetTangentPlane(true);
    EXPECT_TRUE(perpendicularity.Validate()) << testing::PrintToString(Codes());
}

// A nominal axis 0.9 degrees off its relation to datum face A passes the preparation, 1.1 fails.
TEST_F(Orientation, PreparationTestsTheRelationToThePrimaryDatum)
{
    for (double off : {0.9, 1.1}) {
        const double a = off * kDegree;
        SCOPED_TRACE(off);
        // Only the nominal axis is turned; the probes still stand upright along Z.
        auto square = Hole(0.0, 10.0, CVector(0, std::sin(a), std::cos(a)));
        CGDTPerpendicularity perpendicularity;
        Attach(perpendicularity, square.get(), 0.05);
        perpendicularity.SetZoneType(0);
        EXPECT_EQ(perpendicularity.Prepare(0, 1), off < 1.0);
        EXPECT_EQ(Codes(), off < 1.0 ? std::vector<int>{} : std::vector<int>{125});
        // With 0 as the second argument the relation is not tested, so the axis 1.1 degrees off
        // passes too.
        EXPECT_TRUE(perpendicularity.Prepare(0, 0));

        // For parallelism the nominal axis lies along X, rising by sin(a), which keeps it within
        // about 0.0002 degrees of `off` and on the same side of 1 degree. The probes remain
        // upright, so passing at 0.9 shows that the nominal axis is what gets compared.
        auto lying = Hole(0.0, 10.0, CVector(1, 0, std::sin(a)));
        CGDTParallelism parallelism;
        Attach(parallelism, lying.get(), 0.05);
        parallelism.SetZoneType(0);
        // Keeps a 125 from the perpendicularity above out of the codes expected for parallelism.
        GetErrorList()->clear();
        EXPECT_EQ(parallelism.Prepare(0, 1), off < 1.0);
        EXPECT_EQ(Codes(), off < 1.0 ? std::vector<int>{} : std::vector<int>{124});

        auto side = Face("S", CPoint(40, 0, 5), CVector(std::cos(a), 0, std::sin(a)), CVector(0, 0, 1));
        CGDTPerpendicularity squareFace;
        Attach(squareFace, side.get(), 0.05);
        GetErrorList()->clear();
        EXPECT_EQ(squareFace.Prepare(0, 1), off < 1.0);
    }
}

TEST_F(Orientation, CopiesAndResetKeepTheSettings)
{
    CGDTAngularity fresh;
    EXPECT_EQ(fresh.GetZoneType(), 1);
    EXPECT_FALSE(fresh.IsDirectionValid());
    EXPECT_TRUE(fresh.GetResults().empty());
    EXPECT_DOUBLE_EQ(fresh.GetMeasuredValue(), -1.0);

    const CTransform motion(1.0, 2.0, 0.0, 0.0, 0.0, 0.4);
    faceA = Face("A", CPoint(), CVector(0, 0, 1), CVector(1, 0, 0), 0.0, motion);
    ASSERT_TRUE(faceA->Solve());
    labelA.SetFeature(faceA.get());
    auto face = Face("F", CPoint(0, 0, 10), CVector(0, 0, 1), CVector(1, 0, 0), 0.001, motion);
    CGDTParallelism parallelism;
    Attach(parallelism, face.get(), 0.05);
    // Given with length 2 and read back from the copy as 1, because the direction is stored as a
    // unit vector.
    parallelism.SetDirection(CVector(0, 2, 0));
    parallelism.SetProjectedZone(true, 12.0);
    ASSERT_TRUE(parallelism.Evaluate());

    CGDTParallelism copy(parallelism);
    EXPECT_EQ(copy.GetResults().size(), 1u);
    EXPECT_DOUBLE_EQ(copy.GetResults()[0].GetZone(), parallelism.GetResults()[0].GetZone());
    EXPECT_DOUBLE_EQ(copy.GetDirection().GetY(), 1.0);
    EXPECT_TRUE(copy.IsProjectedZone());
    EXPECT_DOUBLE_EQ(copy.GetProjectedHeight(), 12.0);
    // The frames are compared by where they send a sample point, here by its X coordinate.
    EXPECT_DOUBLE_EQ(CPoint(1, 2, 3).Transform(copy.GetActualDatumFrame()).GetX(),
                     CPoint(1, 2, 3).Transform(parallelism.GetActualDatumFrame()).GetX());
    // The part moved within the datum plane, which a lone plane leaves free: the datum frame stays.
    EXPECT_LT(CVector(CPoint(), CPoint().Transform(parallelism.GetActualDatumFrame())).Length(), 1e-9);

    // Reset drops what an evaluation produced (results, value, status, shift flag and datum frame)
    // and keeps what was set up, such as the tolerance value and the datums.
    IGDTOrientation& base = parallelism;
    EXPECT_TRUE(base.Reset());
    EXPECT_TRUE(parallelism.GetResults().empty());
    EXPECT_DOUBLE_EQ(parallelism.GetMeasuredValue(), -1.0);
    EXPECT_EQ(parallelism.GetStatus(), 0);
    EXPECT_FALSE(parallelism.GetDatumShiftFlag());
    // Compared with exactly 0, unlike the 1e-9 allowed above, because the frame is no longer one
    // computed from probed points.
    EXPECT_DOUBLE_EQ(CVector(CPoint(), CPoint().Transform(parallelism.GetActualDatumFrame())).Length(), 0.0);
    EXPECT_DOUBLE_EQ(parallelism.GetTolerance(), 0.05);
    EXPECT_EQ(parallelism.GetPrimaryDatums().size(), 1u);
}

// Two holes leaning 0.3 and 0.6 degrees, square to A as a pattern: each member judged by itself,
// the pattern's value that of the worst.
TEST_F(Orientation, PatternMembersAreJudgedOneByOne)
{
    auto first = Hole(0.3 * kDegree), second = Hole(0.6 * kDegree);
    // Hole names whatever it builds H1, so the second member needs its own name.
    second->SetName("H2");
    CGDTPattern pattern;
    pattern.SetName("2X HOLE");
    ASSERT_TRUE(pattern.SetSubFeatures({first.get(), second.get()}));
    CGDTPerpendicularity perpendicularity;
    Attach(perpendicularity, &pattern, 0.05);
    perpendicularity.SetZoneType(0);
    ASSERT_TRUE(perpendicularity.Evaluate()) << testing::PrintToString(Codes());
    const std::vector<COrientationResult> results = perpendicularity.GetResults();
    ASSERT_EQ(results.size(), 2u);
    // Results come in the order the members were given to the pattern. The zones are about 0.031
    // and 0.063, so the first hole alone would pass and the second decides the status.
    EXPECT_EQ(results[0].GetFeature(), first.get());
    EXPECT_EQ(results[1].GetFeature(), second.get());
    EXPECT_NEAR(results[0].GetZone(), 6 * std::sin(0.3 * kDegree), 1e-7);
    EXPECT_NEAR(results[1].GetZone(), 6 * std::sin(0.6 * kDegree), 1e-7);
    EXPECT_NEAR(perpendicularity.GetMeasuredValue(), results[1].GetZone(), 1e-12);
    EXPECT_EQ(perpendicularity.GetStatus(), 2) << "0.063 against 0.05";

    CGDTCircle circle;
    circle.SetName("C1");
    // The tolerance still points at the same pattern, so changing the members is enough for the
    // next Validate to see them. One unsuitable member refuses the whole pattern, with the code a
    // lone circle gets.
    ASSERT_TRUE(pattern.SetSubFeatures({first.get(), &circle}));
    EXPECT_FALSE(perpendicularity.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{56});
    // The pattern itself accepts an empty member list; it is the tolerance's validation that
    // refuses it, with 144.
    ASSERT_TRUE(pattern.SetSubFeatures({}));
    EXPECT_FALSE(perpendicularity.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{144});
}

} // namespace
