#include "ReportedErrors.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/BetweenTolerances.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace GDTAnalysis;

namespace
{
using std::numbers::pi;

void Place(CGDTPoint& point, const CPoint& nominal, const CPoint& actual)
{
    point.SetNominalPoint(nominal);
    point.SetNominalVector(CUnitVector(0, 0, 1));
    point.SetActualPoint(actual);
    point.SetActualVector(CUnitVector(0, 0, 1));
}

void Place(CGDTPlane& plane, const CPlane& nominal, const CPlane& actual)
{
    plane.SetNominalPlane(nominal);
    plane.SetActualPlane(actual);
}

void Place(CGDTCylinder& cylinder, const CCylinder& nominal, const CCylinder& actual)
{
    cylinder.SetNominalCylinder(nominal);
    cylinder.SetActualCylinder(actual);
}

class DistanceBetween : public ::testing::Test
{
protected:
    DistanceBetween()
    {
        distance.SetName("D1");
        first.SetName("P1");
        second.SetName("P2");
    }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPoint first;
    CGDTPoint second;
    CGDTDistanceBetween distance;
};

TEST_F(DistanceBetween, PointToPointIsTheStraightDistanceWithOneRecord)
{
    Place(first, CPoint(0, 0, 0), CPoint(0, 0, 0));
    Place(second, CPoint(3, 4, 0), CPoint(3, 4.3, 1.2)); // nominal 5 away
    distance.SetOriginFeature(&first);
    distance.SetFeature(&second);
    distance.SetLimits(4.9, 5.1);

    ASSERT_TRUE(distance.Evaluate()) << Codes().size();
    const double actual = std::sqrt(3 * 3 + 4.3 * 4.3 + 1.2 * 1.2);
    EXPECT_NEAR(distance.GetMeasuredValue(), actual, 1e-12);
    EXPECT_EQ(distance.GetStatus(), 2);
    const auto results = distance.GetResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NEAR(results[0].GetNominal(), 5.0, 1e-12);
    EXPECT_NEAR(results[0].GetExcess(), std::fabs(5.0 - actual) - 0.1, 1e-12);
    EXPECT_EQ(results[0].GetFeature(), &second);
}

TEST_F(DistanceBetween, LimitsAreInclusiveByOneTrillionth)
{
    Place(first, CPoint(0, 0, 0), CPoint(0, 0, 0));
    distance.SetOriginFeature(&first);
    distance.SetFeature(&second);
    struct Case {
        double actual;
        int status;
    } cases[] = {{5.1 + 1e-12, 1}, {5.1 + 1e-9, 2}, {4.9 - 1e-12, 1}, {4.9 - 1e-9, 2}, {5.0, 1}};
    for (const Case& c : cases) {
        Place(second, CPoint(5, 0, 0), CPoint(c.actual, 0, 0));
        distance.SetLimits(4.9, 5.1);
        ASSERT_TRUE(distance.Evaluate());
        EXPECT_EQ(distance.GetStatus(), c.status) << c.actual;
    }
}

TEST_F(DistanceBetween, PlaneToAxisAlongTheDirectionIsTheHeightOfTheAxisPoint)
{
    CGDTPlane base;
    base.SetName("A");
    CGDTCylinder bore;
    bore.SetName("B");
    // The base plane tilted nowhere; the bore lies along x at height 20 nominal, 20.07 measured.
    Place(base, CPlane(CPoint(0, 0, 0), CVector(0, 0, 1)), CPlane(CPoint(5, 5, 0.01), CVector(0, 0, 1)));
    Place(bore, CCylinder(CPoint(0, 0, 20), CVector(1, 0, 0), 3.0),
          CCylinder(CPoint(7, 1, 20.07), CVector(1, 0, 0), 3.0));
    distance.SetOriginFeature(&base);
    distance.SetFeature(&bore);
    distance.SetDistanceKind(IGDTDistanceBetween::AlongDirection);
    distance.SetDirectionMode(4);
    distance.SetDirection(CUnitVector(0, 0, 1));
    distance.SetPlusMinus(20, -0.05, 0.05);

    ASSERT_TRUE(distance.Evaluate());
    EXPECT_NEAR(distance.GetMeasuredValue(), 20.06, 1e-9);
    EXPECT_EQ(distance.GetStatus(), 2);
    EXPECT_NEAR(distance.GetResults()[0].GetExcess(), 0.01, 1e-9);

    // The sides of the bore: the wall nearer the plane and the one farther from it.
    distance.SetFeatureSide(1);
    ASSERT_TRUE(distance.Evaluate());
    EXPECT_NEAR(distance.GetMeasuredValue(), 17.06, 1e-9);
    distance.SetFeatureSide(2);
    ASSERT_TRUE(distance.Evaluate());
    EXPECT_NEAR(distance.GetMeasuredValue(), 23.06, 1e-9);
}

TEST_F(DistanceBetween, WallBetweenTwoHolesAndTheirFarSides)
{
    CGDTCylinder left, right;
    left.SetName("L");
    right.SetName("R");
    Place(left, CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 2.0), CCylinder(CPoint(0, 0, 0), CVector(0, 0, 1), 2.0));
    Place(right, CCylinder(CPoint(20, 0, 0), CVector(0, 0, 1), 3.0),
          CCylinder(CPoint(20.2, 0, 0), CVector(0, 0, 1), 3.0));
    distance.SetOriginFeature(&left);
    distance.SetFeature(&right);
    distance.SetDistanceKind(IGDTDistanceBetween::AlongDirection);
    distance.SetDirectionMode(1);
    distance.SetLimits(0, 100);
    struct Case {
        int side;
        double expected;
    } cases[] = {{0, 20.2}, {1, 15.2}, {2, 25.2}};
    for (const Case& c : cases) {
        distance.SetOriginSide(c.side);
        distance.SetFeatureSide(c.side);
        ASSERT_TRUE(distance.Evaluate());
        EXPECT_NEAR(distance.GetMeasuredValue(), c.expected, 1e-9) << c.side;
    }
}

TEST_F(DistanceBetween, ExtremeDistancesOnOneSideAreReportedAsMagnitudes)
{
    // The bore's measured axis runs from 8 to 12 below the origin point: every signed distance
    // along +z is negative.
    CGDTCylinder bore;
    bore.SetName("B");
    const CCylinder axis(CPoint(0, 0, -10), CVector(0, 0, 1), 2.0);
    Place(bore, axis, axis);
    bore.SetComparisonPoints(
        {CCompPt(CPoint(2, 0, -12), CUnitVector(1, 0, 0), CPoint(2, 0, -12), CUnitVector(1, 0, 0)),
         CCompPt(CPoint(-2, 0, -8), CUnitVector(-1, 0, 0), CPoint(-2, 0, -8), CUnitVector(-1, 0, 0))});
    Place(first, CPoint(0, 0, 0), CPoint(0, 0, 0));
    distance.SetOriginFeature(&first);
    distance.SetFeature(&bore);
    distance.SetDistanceKind(IGDTDistanceBetween::AlongDirection);
    distance.SetDirectionMode(3);
    distance.SetFeatureAlignedDirection(false);
    distance.SetExtremeDistances(1);
    distance.SetLimits(9, 11);

    ASSERT_TRUE(distance.Evaluate());
    const auto results = distance.GetResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NEAR(results[0].GetValue(), 8.0, 1e-12);
    EXPECT_NEAR(results[1].GetValue(), 12.0, 1e-12);
    EXPECT_NEAR(results[0].GetExcess(), 1.0, 1e-12);
    EXPECT_NEAR(results[1].GetExcess(), 1.0, 1e-12);
    // Both lie 2 from the middle: the tie keeps the shortest.
    EXPECT_NEAR(distance.GetMeasuredValue(), 8.0, 1e-12);
    EXPECT_EQ(distance.GetStatus(), 2);

    // In space the farther of the two from the middle of 7.5 to 9 is the longest.
    distance.SetDistanceKind(IGDTDistanceBetween::InSpace);
    distance.SetLimits(7.5, 9);
    ASSERT_TRUE(distance.Evaluate());
    EXPECT_NEAR(distance.GetMeasuredValue(), std::sqrt(144.0), 1e-12);
}

// A face offers its measured points for the extreme distances, and on the nominal side their
// nominal counterparts rather than the nominal plane's point.
TEST_F(DistanceBetween, ExtremeDistancesToAFaceAreTakenAtItsMeasuredPoints)
{
    CGDTPlane face;
    face.SetName("F");
    const CUnitVector up(0, 0, 1);
    Place(face, CPlane(CPoint(1, 1, 0), CVector(0, 0, 1)), CPlane(CPoint(1, 1, 0), CVector(0, 0, 1)));
    face.SetComparisonPoints({CCompPt(CPoint(5, 0, 0.02), up, CPoint(5, 0, 0), up),
                              CCompPt(CPoint(-5, 0, -0.03), up, CPoint(-5, 0, 0), up)});

    void* answer = nullptr;
    ASSERT_TRUE(face.QueryInterface(ISupportGDTDistanceBetween::Id, &answer));
    auto* support = static_cast<ISupportGDTDistanceBetween*>(static_cast<ISupportGDTBase*>(answer));
    for (int side : {0, 1}) {
        SCOPED_TRACE(side);
        CPoint point;
        std::vector<CPoint> points;
        int kind = -1;
        CUnitVector direction;
        double size = -1.0;
        ASSERT_TRUE(support->GetGeometry(side, &point, points, &kind, &direction, &size));
        EXPECT_EQ(kind, 0);
        EXPECT_EQ(size, 0.0);
        EXPECT_NEAR(direction.GetZ(), 1.0, 1e-15);
        EXPECT_NEAR(point.GetX(), 1.0, 1e-15);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_NEAR(points[0].GetX(), 5.0, 1e-15);
        EXPECT_NEAR(points[0].GetZ(), side == 1 ? 0.02 : 0.0, 1e-15);
        EXPECT_NEAR(points[1].GetZ(), side == 1 ? -0.03 : 0.0, 1e-15);
    }

    Place(first, CPoint(0, 0, 10), CPoint(0, 0, 10));
    distance.SetOriginFeature(&first);
    distance.SetFeature(&face);
    distance.SetDistanceKind(IGDTDistanceBetween::AlongDirection);
    distance.SetDirectionMode(3);
    distance.SetFeatureAlignedDirection(false);
    distance.SetExtremeDistances(1);
    distance.SetLimits(9.99, 10.01);
    ASSERT_TRUE(distance.Evaluate()) << testing::PrintToString(Codes());
    const auto results = distance.GetResults();
    ASSERT_EQ(results.size(), 2u);
    EXPECT_NEAR(results[0].GetValue(), 9.98, 1e-12);
    EXPECT_NEAR(results[1].GetValue(), 10.03, 1e-12);
    EXPECT_NEAR(results[0].GetNominal(), 10.0, 1e-12);
    EXPECT_EQ(distance.GetStatus(), 2);

    // Without a plane on the asked side the face offers nothing.
    face.SetActualPlane(CPlane());
    CPoint point;
    std::vector<CPoint> points;
    int kind = -1;
    CUnitVector direction;
    double size = -1.0;
    EXPECT_FALSE(support->GetGeometry(1, &point, points, &kind, &direction, &size));
    EXPECT_EQ(size, 0.0);
    EXPECT_TRUE(points.empty());
}

TEST_F(DistanceBetween, NominalOfDeviationsIsMeasuredOnTheNominalGeometry)
{
    Place(first, CPoint(0, 0, 0), CPoint(0, 0, 0));
    Place(second, CPoint(0, 6, 8), CPoint(0, 6, 8.05));
    distance.SetFeature(&second);
    distance.SetToleranceOnly(-0.1, 0.1);
    double lower = 0, upper = 0;
    EXPECT_FALSE(distance.ComputeLimits(&lower, &upper));
    EXPECT_EQ(Codes(), std::vector<int>{121});

    distance.SetOriginFeature(&first);
    ASSERT_TRUE(distance.ComputeLimits(&lower, &upper));
    EXPECT_NEAR(lower, 9.9, 1e-12);
    EXPECT_NEAR(upper, 10.1, 1e-12);
}

TEST_F(DistanceBetween, APatternsNominalIsTheDistanceItsMembersShare)
{
    // Two bores 20 above the base plane; a third one 20.001 above it disagrees.
    CGDTPlane base;
    base.SetName("A");
    Place(base, CPlane(CPoint(), CVector(0, 0, 1)), CPlane(CPoint(), CVector(0, 0, 1)));
    CGDTCylinder bores[3];
    const double heights[3] = {20, 20, 20.001};
    for (int i = 0; i < 3; ++i) {
        const CCylinder axis(CPoint(10.0 * i, 0, heights[i]), CVector(0, 1, 0), 2.0);
        Place(bores[i], axis, axis);
    }
    CGDTPattern pattern;
    pattern.SetName("PAT");
    distance.SetOriginFeature(&base);
    distance.SetFeature(&pattern);
    distance.SetDistanceKind(IGDTDistanceBetween::AlongDirection);
    distance.SetDirectionMode(3);
    distance.SetToleranceOnly(-0.1, 0.1);

    ASSERT_TRUE(pattern.SetSubFeatures({&bores[0], &bores[1]}));
    double lower = 0, upper = 0;
    ASSERT_TRUE(distance.ComputeLimits(&lower, &upper));
    EXPECT_NEAR(lower, 19.9, 1e-12);
    EXPECT_NEAR(upper, 20.1, 1e-12);

    ASSERT_TRUE(pattern.SetSubFeatures({&bores[0], &bores[1], &bores[2]}));
    EXPECT_FALSE(distance.ComputeLimits(&lower, &upper));
    ASSERT_FALSE(GetErrorList()->empty());
    EXPECT_EQ(GetErrorList()->back().GetCode(), 90);
    EXPECT_EQ(GetErrorList()->back().GetArgument1(), CMyString("PAT"));
    distance.SetFeature(nullptr);
}

TEST_F(DistanceBetween, OriginIsLinkedBothWaysAndCopiesShareIt)
{
    Place(first, CPoint(), CPoint());
    distance.SetOriginFeature(&first);
    {
        CGDTDistanceBetween copy(distance);
        EXPECT_EQ(copy.GetOriginFeature(), &first);
        EXPECT_EQ(first.GetLinks().size(), 2u);
    }
    EXPECT_EQ(first.GetLinks().size(), 1u);
    {
        auto* dying = new CGDTDistanceBetween;
        dying->SetOriginFeature(&first);
        delete dying;
    }
    EXPECT_EQ(first.GetLinks().size(), 1u);
    std::vector<IGDTObject*> references;
    distance.SetFeature(&second);
    distance.CollectReferences(references);
    EXPECT_EQ(references, (std::vector<IGDTObject*>{&second, &first}));
}

TEST_F(DistanceBetween, DirectionModesAndAnInvalidStoredDirection)
{
    const CVector expected[] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 0, 0}, {0, 0, 0}};
    for (int mode = 0; mode < 6; ++mode) {
        distance.SetDirectionMode(mode);
        const CVector v = distance.GetMeasuringDirection();
        EXPECT_EQ(v.GetX(), expected[mode].GetX()) << mode;
        EXPECT_EQ(v.GetY(), expected[mode].GetY()) << mode;
        EXPECT_EQ(v.GetZ(), expected[mode].GetZ()) << mode;
    }
}

TEST_F(DistanceBetween, MissingPartsAreReported)
{
    distance.SetLimits(1, 2);
    EXPECT_FALSE(distance.Evaluate());
    EXPECT_EQ(Codes(), (std::vector<int>{121, 122}));
    distance.SetFeature(&second);
    EXPECT_FALSE(distance.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{122});

    // A measured side that solving cannot give: error 27 names the feature, status 3.
    Place(first, CPoint(), CPoint());
    second.SetNominalPoint(CPoint(1, 0, 0));
    second.SetNominalVector(CUnitVector(0, 0, 1));
    distance.SetOriginFeature(&first);
    EXPECT_FALSE(distance.Evaluate());
    EXPECT_EQ(distance.GetStatus(), 3);
    ASSERT_FALSE(GetErrorList()->empty());
    EXPECT_EQ(GetErrorList()->back().GetCode(), 27);

    // Without limits: error 19 after the check's own.
    CGDTDistanceBetween undefined;
    undefined.SetName("D2");
    undefined.SetOriginFeature(&first);
    undefined.SetFeature(&first);
    CFittingGDT fitting;
    EXPECT_FALSE(fitting.EvaluateDistanceBetween(&undefined));
    EXPECT_EQ(Codes().back(), 19);
    EXPECT_EQ(undefined.GetStatus(), 3);
}

class AngleBetween : public ::testing::Test
{
protected:
    AngleBetween()
    {
        angle.SetName("ANG");
        planeA.SetName("A");
        planeB.SetName("B");
        bore.SetName("C");
        angle.SetLimits(0, pi);
    }
    double Evaluated()
    {
        EXPECT_TRUE(angle.Evaluate());
        return angle.GetMeasuredValue();
    }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane planeA;
    CGDTPlane planeB;
    CGDTCylinder bore;
    CGDTAngleBetween angle;
};

CVector Tilted(double degrees)
{
    const double a = degrees * pi / 180;
    return {std::sin(a), 0, std::cos(a)};
}

TEST_F(AngleBetween, TwoPlanesAndTheSupplement)
{
    Place(planeA, CPlane(CPoint(), CVector(0, 0, 1)), CPlane(CPoint(), CVector(0, 0, 1)));
    Place(planeB, CPlane(CPoint(), Tilted(30)), CPlane(CPoint(), Tilted(30)));
    angle.SetOriginFeature(&planeA);
    angle.SetFeature(&planeB);
    EXPECT_NEAR(Evaluated(), pi / 6, 1e-12);
    angle.SetSupplementFlag(true);
    EXPECT_NEAR(Evaluated(), 5 * pi / 6, 1e-12);
}

// With the three-dimensional flag at 0 both directions are projected into the plane of the
// projection normal: the X, Y or Z axis for projection planes 0 to 2, the direction for 3, Z
// for any other.
TEST_F(AngleBetween, AProjectedAngleIsTakenInThePlaneOfItsNormal)
{
    angle.SetDirection(CUnitVector(CVector(0, 3, 4)));
    const std::pair<int, CVector> normals[] = {
        {0, {1, 0, 0}}, {1, {0, 1, 0}}, {2, {0, 0, 1}}, {3, {0, 0.6, 0.8}}, {7, {0, 0, 1}}};
    for (const auto& [plane, expected] : normals) {
        angle.SetProjectionPlane(plane);
        const CVector n = angle.GetProjectionNormal();
        EXPECT_NEAR(
            CVector(n.GetX() - expected.GetX(), n.GetY() - expected.GetY(), n.GetZ() - expected.GetZ()).Length(), 0.0,
            1e-15)
            << plane;
    }
    const CVector leaning(std::sin(pi / 6), 1.0, std::cos(pi / 6));
    Place(planeA, CPlane(CPoint(), CVector(0, 0, 1)), CPlane(CPoint(), CVector(0, 0, 1)));
    Place(planeB, CPlane(CPoint(), leaning), CPlane(CPoint(), leaning));
    angle.SetOriginFeature(&planeA);
    angle.SetFeature(&planeB);
    const double inSpace = Evaluated();
    EXPECT_NEAR(inSpace, std::acos(std::cos(pi / 6) / leaning.Length()), 1e-12);
    angle.SetThreeDimensional(0);
    angle.SetProjectionPlane(1);
    EXPECT_NEAR(Evaluated(), pi / 6, 1e-12) << "the Y component drops out";
}

// A projected angle takes the directions through the pass's transform first: the nominal one for
// the nominal angle, the actual one for the measured angle. A copy keeps every setting and links
// the origin too.
TEST_F(AngleBetween, EachPassTurnsTheDirectionsByItsOwnTransform)
{
    const CVector leaning(std::cos(pi / 6), std::sin(pi / 6), 0);
    Place(planeA, CPlane(CPoint(), CVector(1, 0, 0)), CPlane(CPoint(), CVector(1, 0, 0)));
    Place(planeB, CPlane(CPoint(), leaning), CPlane(CPoint(), leaning));
    angle.SetOriginFeature(&planeA);
    angle.SetFeature(&planeB);
    angle.SetThreeDimensional(0);
    angle.SetProjectionPlane(2);
    EXPECT_NEAR(Evaluated(), pi / 6, 1e-12);

    // A quarter turn about X lays B's normal along X once projected into the X-Y plane.
    angle.SetActualTransform(CTransform(0, 0, 0, pi / 2, 0, 0));
    EXPECT_NEAR(Evaluated(), 0.0, 1e-12);
    ASSERT_EQ(angle.GetResults().size(), 1u);
    EXPECT_NEAR(angle.GetResults()[0].GetNominal(), pi / 6, 1e-12);

    CGDTAngleBetween copy(angle);
    EXPECT_EQ(copy.GetProjectionPlane(), 2);
    EXPECT_EQ(copy.GetThreeDimensional(), 0);
    EXPECT_EQ(copy.GetOriginFeature(), &planeA);
    const auto links = planeA.GetLinks();
    EXPECT_EQ(std::count(links.begin(), links.end(), static_cast<IGDTObject*>(&copy)), 1);
    ASSERT_TRUE(copy.Evaluate());
    EXPECT_NEAR(copy.GetMeasuredValue(), 0.0, 1e-12);
    ASSERT_EQ(copy.GetResults().size(), 1u);
    EXPECT_NEAR(copy.GetResults()[0].GetNominal(), pi / 6, 1e-12);
}

// The general tolerance of an angle is the angular one for its reference length: a bore without
// bounding planes offers one constructed point, so the length is 1 and the angle table's first row
// applies (1 degree medium, 1.5 degrees coarse).
TEST_F(AngleBetween, TheGeneralToleranceFollowsTheReferenceLength)
{
    Place(planeA, CPlane(CPoint(), CVector(0, 0, 1)), CPlane(CPoint(), CVector(0, 0, 1)));
    Place(bore, CCylinder(CPoint(), Tilted(30), 2), CCylinder(CPoint(), Tilted(30), 2));
    angle.SetOriginFeature(&planeA);
    angle.SetFeature(&bore);
    double length = 0.0;
    ASSERT_TRUE(angle.ComputeReferenceLength(&length));
    EXPECT_EQ(length, 1.0);
    CGDTBlockTolerances general;
    general.SetMode(1);
    angle.SetBlockTolerances(&general);
    angle.SetDimensionType(8);
    angle.SetNominal(pi / 3);
    for (const auto& [toleranceClass, degrees] : {std::pair{1, 1.0}, std::pair{2, 1.5}}) {
        general.SetClass(toleranceClass);
        double lower = 0.0, upper = 0.0;
        ASSERT_TRUE(angle.ComputeLimits(&lower, &upper));
        EXPECT_NEAR(upper - pi / 3, degrees * pi / 180, 1e-12) << toleranceClass;
        EXPECT_NEAR(pi / 3 - lower, degrees * pi / 180, 1e-12) << toleranceClass;
    }
}

TEST_F(AngleBetween, PlaneAndAxisTakeTheComplement)
{
    Place(planeA, CPlane(CPoint(), CVector(0, 0, 1)), CPlane(CPoint(), CVector(0, 0, 1)));
    Place(bore, CCylinder(CPoint(), Tilted(30), 2), CCylinder(CPoint(), Tilted(30), 2));
    angle.SetOriginFeature(&planeA);
    angle.SetFeature(&bore);
    EXPECT_NEAR(Evaluated(), pi / 3, 1e-12);
    angle.SetSupplementFlag(true);
    EXPECT_NEAR(Evaluated(), 2 * pi / 3, 1e-12);
}

TEST_F(AngleBetween, AntiparallelAxesGivePiAndTheNominalComesFromTheGeometry)
{
    CGDTCylinder other;
    other.SetName("D");
    Place(bore, CCylinder(CPoint(), CVector(0, 0, 1), 2), CCylinder(CPoint(), CVector(0, 0, 1), 2));
    Place(other, CCylinder(CPoint(9, 0, 0), CVector(0, 0, -1), 2), CCylinder(CPoint(9, 0, 0), Tilted(179), 2));
    angle.SetOriginFeature(&bore);
    angle.SetFeature(&other);
    angle.SetLimits(pi - 0.001, pi);
    EXPECT_NEAR(Evaluated(), 179 * pi / 180, 1e-12);
    EXPECT_EQ(angle.GetStatus(), 2);
    const auto results = angle.GetResults();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_NEAR(results[0].GetNominal(), pi, 1e-7);
    EXPECT_NEAR(results[0].GetActual(), 179 * pi / 180, 1e-12);
    EXPECT_NEAR(results[0].GetExcess(), pi / 180 - 0.001, 1e-12);
}

TEST_F(AngleBetween, LimitsAreInclusiveByOneTrillionth)
{
    Place(planeA, CPlane(CPoint(), CVector(0, 0, 1)), CPlane(CPoint(), CVector(0, 0, 1)));
    Place(planeB, CPlane(CPoint(), Tilted(30)), CPlane(CPoint(), Tilted(30)));
    angle.SetOriginFeature(&planeA);
    angle.SetFeature(&planeB);
    CFittingGDT fitting;
    double actual = 0, extent = 1;
    ASSERT_TRUE(fitting.ComputeAngleBetween(&angle, 1, &actual, &extent));
    angle.SetLimits(0, actual - 1e-12);
    Evaluated();
    EXPECT_EQ(angle.GetStatus(), 1);
    angle.SetLimits(0, actual - 1e-9);
    Evaluated();
    EXPECT_EQ(angle.GetStatus(), 2);
}

TEST_F(AngleBetween, MissingMeasuredDirectionIsError27)
{
    Place(planeA, CPlane(CPoint(), CVector(0, 0, 1)), CPlane(CPoint(), CVector(0, 0, 1)));
    planeB.SetNominalPlane(CPlane(CPoint(), Tilted(30)));
    angle.SetOriginFeature(&planeA);
    angle.SetFeature(&planeB);
    EXPECT_FALSE(angle.Evaluate());
    EXPECT_EQ(angle.GetStatus(), 3);
    ASSERT_FALSE(GetErrorList()->empty());
    EXPECT_EQ(GetErrorList()->back().GetCode(), 27);
    EXPECT_EQ(GetErrorList()->back().GetArgument1(), CMyString("B"));
}

TEST_F(AngleBetween, APointIsNoAngleFeature)
{
    CGDTPoint point;
    point.SetName("PT");
    Place(planeA, CPlane(CPoint(), CVector(0, 0, 1)), CPlane(CPoint(), CVector(0, 0, 1)));
    angle.SetOriginFeature(&planeA);
    angle.SetFeature(&point);
    EXPECT_FALSE(angle.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{92});
}

namespace AngleBetweenLimitCases
{
TEST_F(AngleBetween, MissingFeaturesAndDimensionsAreReported)
{
    EXPECT_FALSE(angle.Validate());
    EXPECT_EQ(Codes(), (std::vector<int>{121, 122})) << "neither feature";
    angle.SetFeature(&planeB);
    EXPECT_FALSE(angle.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{122});

    Place(planeA, CPlane(CPoint(), CVector(0, 0, 1)), CPlane(CPoint(), CVector(0, 0, 1)));
    Place(planeB, CPlane(CPoint(), Tilted(30)), CPlane(CPoint(), Tilted(30)));
    angle.SetOriginFeature(&planeA);
    angle.SetDimensionType(0);
    // The feature's check asks for the limits first; the evaluation body adds error 19.
    EXPECT_FALSE(angle.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{91});
    CFittingGDT fitting;
    EXPECT_FALSE(fitting.EvaluateAngleBetween(&angle));
    EXPECT_EQ(Codes(), (std::vector<int>{91, 91, 19}));
    EXPECT_EQ(angle.GetStatus(), 3);

    // The general tolerance without the drawing's table: no allowance about the stated nominal.
    angle.SetDimensionType(8);
    angle.SetNominal(0.5);
    double lower = 0, upper = 0;
    ASSERT_TRUE(angle.ComputeLimits(&lower, &upper));
    EXPECT_EQ(lower, 0.5);
    EXPECT_EQ(upper, 0.5);
    angle.SetDimensionType(9);
    ASSERT_TRUE(angle.ComputeLimits(&lower, &upper));
    EXPECT_NEAR(lower, pi / 6, 1e-12) << "the nominal from the geometry";
}
} // namespace
} // namespace AngleBetweenLimitCases
