#include "DatumFaces.h"
#include "ReportedErrors.h"

#include "gdtengine/features/CompoundClosedSlotFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/BetweenTolerances.h"
#include "gdtengine/tolerances/CoordinateTolerance.h"
#include "gdtengine/tolerances/DepthTolerance.h"
#include "gdtengine/tolerances/FeatureSizeDimensions.h"
#include "gdtengine/tolerances/OrientationTolerance.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/SymmetryTolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace GDTAnalysis;

namespace CompoundClosedSlotFeatureCases
{

using DatumFaces::DatumFace;

namespace
{
// A rounded pocket down -Z: flanks at y = +-5 facing in, end bores of radius 5 about x = +-10,
// the top face z = 0 and the floor z = -8 as first bounding plane.
struct Components {
    CGDTPlane first, second, top, left, right;
    CGDTCylinder firstEnd, secondEnd;

    Components()
    {
        first.SetNominalPlane(CPlane(CPoint(0, 5, 0), CVector(0, -1, 0)));
        second.SetNominalPlane(CPlane(CPoint(0, -5, 0), CVector(0, 1, 0)));
        top.SetNominalPlane(CPlane(CPoint(), CVector(0, 0, 1)));
        top.SetActualPlane(CPlane(CPoint(0, 0, 0.02), CVector(0, 0, 1)));
        left.SetNominalPlane(CPlane(CPoint(-15, 0, 0), CVector(1, 0, 0)));
        right.SetNominalPlane(CPlane(CPoint(15, 0, 0), CVector(-1, 0, 0)));
        firstEnd.SetNominalCylinder(CCylinder(CPoint(10, 0, 0), CVector(0, 0, 1), 5.0));
        secondEnd.SetNominalCylinder(CCylinder(CPoint(-10, 0, -3), CVector(0, 0, -1), 5.0));
    }

    void Attach(CGDTCompoundClosedSlot3D& slot)
    {
        slot.SetName("CSLOT");
        slot.SetFirstSideFeature(&first);
        slot.SetSecondSideFeature(&second);
        slot.SetFirstEndFeature(&firstEnd);
        slot.SetSecondEndFeature(&secondEnd);
        slot.SetReferenceFeature(&top);
        slot.SetNominalFirstBoundPlane(CPlane(CPoint(0, 0, -8), CVector(0, 0, 1)));
    }
};

// Comparison points on the outline of `slot` at three heights, shared out to the flanks and ends.
void MeasureComponents(Components& parts, const CClosedSlot& slot)
{
    const CVector along = slot.GetLengthAxis(), across = CUnitVector(CVector(slot.GetNormal()).Cross(along));
    const double half = slot.GetWidth() / 2, reach = (slot.GetLength() - slot.GetWidth()) / 2;
    std::vector<CCompPt> first, second, ends[2];
    const auto at = [&](const CPoint& p, const CVector& n) { return CCompPt(p, CUnitVector(n), p, CUnitVector(n)); };
    for (double z : {-1.0, -4.0, -7.0}) {
        const CPoint centre = slot.GetCenter() + CVector(0, 0, z);
        for (int i = 0; i <= 4; ++i) {
            const double t = -reach + 2 * reach * i / 4;
            first.push_back(at(centre + along * t + across * half, across * -1.0));
            second.push_back(at(centre + along * (0.8 * t) + across * -half, across));
        }
        for (int i = 1; i < 6; ++i) {
            const double a = -std::numbers::pi / 2 + std::numbers::pi * i / 6;
            for (int e = 0; e < 2; ++e) {
                const double side = e == 0 ? 1.0 : -1.0;
                const CVector n = (along * std::cos(a) + across * std::sin(a)) * side;
                ends[e].push_back(at(centre + along * (side * reach) + n * half, n * -1.0));
            }
        }
    }
    parts.first.SetComparisonPoints(first);
    parts.second.SetComparisonPoints(second);
    parts.firstEnd.SetComparisonPoints(ends[0]);
    parts.secondEnd.SetComparisonPoints(ends[1]);
}

// The slot that MeasureComponents plants: 0.1 along X and 0.05 across from the nominal, turned.
CClosedSlot PlantedSlot()
{
    const double turn = 0.002;
    return CClosedSlot(0, CPoint(0.1, 0.05, -4), CUnitVector(0, 0, 1), CUnitVector(std::cos(turn), std::sin(turn), 0),
                       30.2, 10.08);
}

void ExpectNear(const CPoint& got, const CPoint& want, const char* what)
{
    EXPECT_NEAR(CVector(got, want).Length(), 0.0, 1e-7)
        << what << ": " << got.GetX() << ' ' << got.GetY() << ' ' << got.GetZ();
}

// The centre-plane ends of a slot at the axis points e1, e2, as the four constructed points.
std::vector<CPoint> Corners(const CClosedSlot& slot, const CPoint& e1, const CPoint& e2)
{
    const CVector half = CVector(slot.GetLengthAxis()) * (slot.GetLength() / 2);
    return {e1 + half, e1 + half * -1.0, e2 + half, e2 + half * -1.0};
}

ISupportGDTSymmetry* SymmetrySupport(CGDTCompoundClosedSlot3D& slot)
{
    void* support = nullptr;
    return slot.QueryInterface(GDTIds::SupportFor(GDTIds::SymmetryType), &support)
               ? static_cast<ISupportGDTSymmetry*>(support)
               : nullptr;
}

// A compound slot measured as PlantedSlot: centre (0.1, 0.05), turned 0.002 about Z, its
// component points from z = -5 to z = -11.
struct MeasuredSlot {
    Components parts;
    CGDTCompoundClosedSlot3D slot;

    MeasuredSlot()
    {
        parts.Attach(slot);
        EXPECT_TRUE(slot.ComputeFromComponents(0));
        MeasureComponents(parts, PlantedSlot());
        EXPECT_TRUE(slot.Solve()) << testing::PrintToString(Codes());
    }
};
} // namespace

// The nominal slot from the components: width between the flanks, length from the bores' axes
// (or between two end faces), centre where the middle planes cross.
TEST(CompoundClosedSlotFeature, BuildsItsNominalFromTheComponents)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundClosedSlot3D slot;
    parts.Attach(slot);
    ASSERT_TRUE(slot.ComputeFromComponents(0)) << testing::PrintToString(Codes());
    CClosedSlot nominal = slot.GetNominalSlot();
    EXPECT_EQ(nominal.GetShape(), 0);
    EXPECT_NEAR(nominal.GetWidth(), 10.0, 1e-12);
    EXPECT_NEAR(nominal.GetLength(), 30.0, 1e-12);
    EXPECT_NEAR(std::fabs(CVector(nominal.GetNormal()).Dot(CVector(0, 0, 1))), 1.0, 1e-12);
    EXPECT_NEAR(std::fabs(CVector(nominal.GetLengthAxis()).Dot(CVector(1, 0, 0))), 1.0, 1e-12);
    EXPECT_NEAR(nominal.GetCenter().GetX(), 0.0, 1e-12);
    EXPECT_NEAR(nominal.GetCenter().GetY(), 0.0, 1e-12);

    slot.SetFirstEndFeature(&parts.left);
    slot.SetSecondEndFeature(&parts.right);
    ASSERT_TRUE(slot.ComputeFromComponents(0)) << testing::PrintToString(Codes());
    EXPECT_EQ(slot.GetNominalSlot().GetShape(), 1);
    EXPECT_NEAR(slot.GetNominalSlot().GetLength(), 30.0, 1e-12);

    // One end face and one bore make no slot; only error 8 is left.
    slot.SetSecondEndFeature(&parts.firstEnd);
    EXPECT_FALSE(slot.ComputeFromComponents(0));
    EXPECT_EQ(Codes(), std::vector<int>{8});
    EXPECT_EQ(slot.GetNominalSlot().GetShape(), 1) << "the nominal is kept";
}

// Solving fits the slot in space to its components' points; the depth runs from the top face to
// the first bounding plane.
TEST(CompoundClosedSlotFeature, SolvesFromTheComponentsAndMeasuresItsDepth)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundClosedSlot3D slot;
    parts.Attach(slot);
    ASSERT_TRUE(slot.ComputeFromComponents(0));
    EXPECT_FALSE(slot.Solve());
    EXPECT_EQ(Codes(), std::vector<int>{7});

    const CClosedSlot planted = PlantedSlot();
    MeasureComponents(parts, planted);
    ASSERT_TRUE(slot.Solve()) << testing::PrintToString(Codes());
    const CClosedSlot actual = slot.GetActualSlot();
    EXPECT_NEAR(actual.GetWidth(), 10.08, 1e-7);
    EXPECT_NEAR(actual.GetLength(), 30.2, 1e-7);
    EXPECT_NEAR(std::fabs(CVector(actual.GetLengthAxis()).Dot(CVector(planted.GetLengthAxis()))), 1.0, 1e-12);
    EXPECT_EQ(slot.GetFitStatus(), 8);

    CGDTLength length;
    length.SetLimits(19.9, 20.2);
    length.SetReferenceFeature(&parts.top);
    length.SetFeature(&slot);
    ASSERT_TRUE(length.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(length.GetMeasuredValue(), 30.2 - 10.08, 1e-7) << "between the end arcs' centres";
    EXPECT_EQ(length.GetStatus(), 1);

    // The centre's X coordinate.
    CGDTCorTol coordinate;
    coordinate.SetAxis(0);
    coordinate.SetLimits(0.05, 0.15);
    coordinate.SetFeature(&slot);
    ASSERT_TRUE(coordinate.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(coordinate.GetMeasuredValue(), 0.1, 1e-7);
    EXPECT_EQ(coordinate.GetStatus(), 1);

    CGDTDepth depth;
    depth.SetName("DEPTH");
    depth.SetToleranceOnly(-0.05, 0.05);
    depth.SetFeature(&slot);
    double lower = 0.0, upper = 0.0;
    ASSERT_TRUE(depth.ComputeLimits(&lower, &upper)) << testing::PrintToString(Codes());
    EXPECT_NEAR(lower, 8.0 - 0.05, 1e-12);
    ASSERT_TRUE(depth.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(depth.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(depth.GetMeasuredValue(), 8.02, 1e-12) << "to the nominal plane while no actual one is set";
    slot.SetActualFirstBoundPlane(CPlane(CPoint(0, 0, -8.1), CVector(0, 0, 1)));
    ASSERT_TRUE(depth.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(depth.GetMeasuredValue(), 8.12, 1e-12);
    EXPECT_EQ(depth.GetStatus(), 2);
    double value = 0.0;
    GetErrorList()->clear();
    EXPECT_FALSE(slot.ComputeDepth(2, value));
    EXPECT_EQ(Codes(), std::vector<int>{10});
}
// Constructed points: the nominal slot's at its bounding planes (its centre twice without
// both), the measured slot's at the extent of the component points along its normal; the axis
// ends fall back to the actual, then the nominal bounding planes when asked for planes.
TEST(CompoundClosedSlotFeature, ConstructsPointsAtTheEndsOfItsAxis)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundClosedSlot3D slot;
    parts.Attach(slot);
    ASSERT_TRUE(slot.ComputeFromComponents(0));
    const CClosedSlot nominal = slot.GetNominalSlot();
    std::vector<CPoint> points;
    ASSERT_TRUE(slot.ConstructPoints(false, points));
    const std::vector<CPoint> atCentre = Corners(nominal, nominal.GetCenter(), nominal.GetCenter());
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        ExpectNear(points[i], atCentre[i], "one bounding plane only");
    EXPECT_NEAR(std::fabs(points[0].GetX() - points[1].GetX()), 30.0, 1e-12);

    slot.SetNominalSecondBoundPlane(CPlane(CPoint(0, 0, 0), CVector(0, 0, 1)));
    points.clear();
    ASSERT_TRUE(slot.ConstructPoints(false, points));
    const std::vector<CPoint> bounded = Corners(nominal, CPoint(0, 0, -8), CPoint(0, 0, 0));
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        ExpectNear(points[i], bounded[i], "between the bounding planes");

    GetErrorList()->clear();
    EXPECT_FALSE(slot.ConstructPoints(true, points));
    EXPECT_EQ(Codes(), std::vector<int>{10});
    CPoint p1, p2;
    ASSERT_TRUE(slot.GetAxisEndPoints(nominal, false, p1, p2)) << "unsolved: the nominal bounding planes";
    ExpectNear(p1, CPoint(0, 0, -8), "first nominal cut");
    ExpectNear(p2, CPoint(0, 0, 0), "second nominal cut");

    // Points at heights -5, -8 and -11 on the measured slot.
    MeasureComponents(parts, PlantedSlot());
    ASSERT_TRUE(slot.Solve()) << testing::PrintToString(Codes());
    const CClosedSlot actual = slot.GetActualSlot();
    ASSERT_TRUE(slot.GetAxisEndPoints(actual, false, p1, p2));
    EXPECT_NEAR(std::max(p1.GetZ(), p2.GetZ()), -5.0, 1e-7);
    EXPECT_NEAR(std::min(p1.GetZ(), p2.GetZ()), -11.0, 1e-7);
    EXPECT_NEAR(p1.GetX(), 0.1, 1e-7);
    EXPECT_NEAR(p2.GetY(), 0.05, 1e-7);
    const std::vector<CPoint> measured = Corners(actual, p1, p2);
    points.clear();
    ASSERT_TRUE(slot.ConstructPoints(true, points));
    ASSERT_EQ(points.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i)
        ExpectNear(points[i], measured[i], "at the measured extent");

    ASSERT_TRUE(slot.GetAxisEndPoints(actual, true, p1, p2));
    ExpectNear(p1, CPoint(0.1, 0.05, -8), "nominal planes while no actual pair is set");
    slot.SetActualFirstBoundPlane(CPlane(CPoint(0, 0, -8.1), CVector(0, 0, 1)));
    ASSERT_TRUE(slot.GetAxisEndPoints(actual, true, p1, p2));
    ExpectNear(p1, CPoint(0.1, 0.05, -8), "one actual plane is not a pair");
    slot.SetActualSecondBoundPlane(CPlane(CPoint(0, 0, 0.02), CVector(0, 0, 1)));
    ASSERT_TRUE(slot.GetAxisEndPoints(actual, true, p1, p2));
    ExpectNear(p1, CPoint(0.1, 0.05, -8.1), "first actual cut");
    ExpectNear(p2, CPoint(0.1, 0.05, 0.02), "second actual cut");
    ASSERT_TRUE(slot.GetAxisEndPoints(actual, false, p1, p2));
    EXPECT_NEAR(std::max(p1.GetZ(), p2.GetZ()), -5.0, 1e-7) << "the measured extent still comes first";
}

// Symmetry to datum B (y = 0) judges the measured axis ends, 0.05 off the plane, against the
// nominal ones on it; the datum plane must hold the nominal centre plane within 1 degree.
TEST(CompoundClosedSlotFeature, SymmetryOfTheAxisEnds)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundClosedSlot3D slot;
    parts.Attach(slot);
    ASSERT_TRUE(slot.ComputeFromComponents(0));
    CGDTPlane faceB;
    faceB.SetName("B");
    faceB.SetNominalPlane(CPlane(CPoint(), CVector(0, 1, 0)));
    faceB.SetActualPlane(CPlane(CPoint(), CVector(0, 1, 0)));
    CGDTDatum labelB;
    labelB.SetLabel("B");
    labelB.SetFeature(&faceB);
    CGDTSymmetry symmetry;
    symmetry.SetName("SYM");
    symmetry.SetTolerance(0.08);
    symmetry.SetZoneDirection(CUnitVector(0, 1, 0));
    symmetry.SetPrimaryDatums({&labelB}, {0});
    symmetry.SetFeature(&slot);
    ISupportGDTSymmetry* support = SymmetrySupport(slot);
    ASSERT_NE(support, nullptr);
    GetErrorList()->clear();
    EXPECT_FALSE(support->Evaluate(&symmetry)) << "no component points";
    EXPECT_EQ(Codes(), std::vector<int>{4});
    EXPECT_EQ(symmetry.GetStatus(), 3);

    MeasureComponents(parts, PlantedSlot());
    ASSERT_TRUE(slot.Solve()) << testing::PrintToString(Codes());
    ASSERT_TRUE(symmetry.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(symmetry.Prepare(0, 1)) << testing::PrintToString(Codes());
    ASSERT_TRUE(symmetry.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(symmetry.GetMeasuredValue(), 2 * 0.05, 1e-6);
    EXPECT_EQ(symmetry.GetStatus(), 2);

    struct Tilt {
        double degrees;
        bool aligned;
    };
    for (const Tilt& tilt : {Tilt{0.5, true}, Tilt{2.0, false}}) {
        const double a = tilt.degrees * std::numbers::pi / 180;
        faceB.SetNominalPlane(CPlane(CPoint(), CVector(-std::sin(a), std::cos(a), 0)));
        faceB.SetActualPlane(CPlane(CPoint(), CVector(-std::sin(a), std::cos(a), 0)));
        GetErrorList()->clear();
        EXPECT_EQ(support->Prepare(&symmetry, 1, 1), tilt.aligned) << tilt.degrees;
        EXPECT_EQ(Codes(), tilt.aligned ? std::vector<int>{} : std::vector<int>{142}) << tilt.degrees;
    }
}
// Distances run to the measured centre; the sides lie half the width off it across the slot,
// half the length along it and nowhere else. Angles are taken to the centre plane.
TEST(CompoundClosedSlotFeature, DistanceAndAngleBetween)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundClosedSlot3D slot;
    parts.Attach(slot);
    ASSERT_TRUE(slot.ComputeFromComponents(0));
    MeasureComponents(parts, PlantedSlot());
    ASSERT_TRUE(slot.Solve()) << testing::PrintToString(Codes());

    const double r = std::sqrt(0.5);
    struct Case {
        CVector direction;
        double centre, half;
    } cases[] = {{CVector(0, 1, 0), 20.05, 10.08 / 2},
                 {CVector(1, 0, 0), 20.1, 30.2 / 2},
                 {CVector(r, r, 0), 20.0 + (0.1 + 0.05) * r, 0.0}};
    for (const Case& c : cases) {
        CGDTPlane base;
        base.SetName("A");
        const CPlane face(CPoint(0, 0, 0) + c.direction * -20.0, c.direction);
        base.SetNominalPlane(face);
        base.SetActualPlane(face);
        CGDTDistanceBetween distance;
        distance.SetName("D");
        distance.SetOriginFeature(&base);
        distance.SetFeature(&slot);
        distance.SetDistanceKind(IGDTDistanceBetween::AlongDirection);
        distance.SetDirectionMode(4);
        distance.SetDirection(CUnitVector(c.direction));
        distance.SetLimits(0, 100);
        for (int side : {0, 1, 2}) {
            distance.SetFeatureSide(side);
            ASSERT_TRUE(distance.Evaluate()) << testing::PrintToString(Codes());
            const double offset = side == 0 ? 0.0 : side == 1 ? -c.half : c.half;
            EXPECT_NEAR(distance.GetMeasuredValue(), c.centre + offset, 1e-6)
                << c.direction.GetX() << ' ' << c.direction.GetZ() << " side " << side;
        }
    }

    // As an origin: the measured normal as an axis; along it the half size is the length's.
    void* answer = nullptr;
    ASSERT_TRUE(slot.QueryInterface(GDTIds::DistanceBetweenOrigin, &answer));
    auto* origin = static_cast<ISupportGDTDistanceBetweenOrigin*>(answer);
    int kind = -1;
    CPoint point;
    CUnitVector direction(0, 0, 1);
    double half = 0.0;
    ASSERT_TRUE(origin->GetOrigin(1, &kind, &point, &direction, &half));
    EXPECT_EQ(kind, 1);
    EXPECT_NEAR(std::fabs(CVector(direction).Dot(CVector(0, 0, 1))), 1.0, 1e-9);
    EXPECT_NEAR(half, 30.2 / 2, 1e-7);
    EXPECT_NEAR(point.GetX(), 0.1, 1e-7);

    CGDTPlane faceB;
    faceB.SetName("B");
    faceB.SetNominalPlane(CPlane(CPoint(), CVector(0, 1, 0)));
    faceB.SetActualPlane(CPlane(CPoint(), CVector(0, 1, 0)));
    CGDTAngleBetween angle;
    angle.SetName("ANG");
    angle.SetLimits(0, std::numbers::pi);
    angle.SetOriginFeature(&faceB);
    angle.SetFeature(&slot);
    ASSERT_TRUE(angle.Evaluate()) << testing::PrintToString(Codes());
    const double value = angle.GetMeasuredValue();
    EXPECT_NEAR(std::min(value, std::numbers::pi - value), 0.002, 1e-7) << "the centre plane turned with the slot";
}
// As a datum plane the slot offers its centre plane, the rectangle its component points span on
// it, and planes through its centre turned to given directions, facing the nominal centre plane.
TEST(CompoundClosedSlotFeature, ServesAsADatumPlane)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundClosedSlot3D slot;
    parts.Attach(slot);
    ASSERT_TRUE(slot.ComputeFromComponents(0));
    void* answer = nullptr;
    ASSERT_TRUE(slot.QueryInterface(GDTIds::DatumPlane, &answer));
    auto* datum = static_cast<ISupportDatumPlane*>(answer);
    CPoint c[4];
    EXPECT_FALSE(datum->GetCornerPoints(c[0], c[1], c[2], c[3])) << "not solved";
    CPlane nominal;
    nominal = datum->GetNominalPlane();
    EXPECT_NEAR(std::fabs(nominal.GetNormal().Dot(CVector(0, 1, 0))), 1.0, 1e-12);

    const CClosedSlot planted = PlantedSlot();
    MeasureComponents(parts, planted);
    ASSERT_TRUE(slot.Solve()) << testing::PrintToString(Codes());
    const CClosedSlot actual = slot.GetActualSlot();
    CPlane centre;
    centre = datum->GetActualPlane();
    const CVector across = CVector(planted.GetNormal()).Cross(planted.GetLengthAxis());
    EXPECT_NEAR(std::fabs(centre.GetNormal().Dot(across)), 1.0, 1e-9);
    EXPECT_NEAR(centre.DistanceTo(planted.GetCenter()), 0.0, 1e-7);

    // The flank points reach 15.1 - 5.04 along the slot, the end arcs 15.1; heights -5 to -11.
    ASSERT_TRUE(datum->GetCornerPoints(c[0], c[1], c[2], c[3]));
    const CVector along = planted.GetLengthAxis();
    const auto lengthwise = [&](const CPoint& p) { return CVector(planted.GetCenter(), p).Dot(along); };
    EXPECT_NEAR(std::fabs(lengthwise(c[0])), 15.1, 1e-6);
    EXPECT_NEAR(lengthwise(c[0]), lengthwise(c[1]), 1e-9);
    EXPECT_NEAR(lengthwise(c[2]), lengthwise(c[3]), 1e-9);
    EXPECT_NEAR(lengthwise(c[0]), -lengthwise(c[2]), 1e-6);
    EXPECT_NEAR(c[0].GetZ(), c[3].GetZ(), 1e-9);
    EXPECT_NEAR(c[1].GetZ(), c[2].GetZ(), 1e-9);
    EXPECT_NEAR(std::fabs(c[0].GetZ() - c[1].GetZ()), 6.0, 1e-6);
    EXPECT_NEAR(std::min(c[0].GetZ(), c[1].GetZ()), -11.0, 1e-6);
    for (const CPoint& corner : c)
        EXPECT_NEAR(centre.DistanceTo(corner), 0.0, 1e-7);

    // Normal x cross z = -y, turned to face the nominal centre-plane normal.
    const CPlane acrossPlane = datum->GetTertiaryDatumPlane(CPlane(), CPlane(), CVector(1, 0, 0), CVector(0, 0, 1));
    EXPECT_NEAR(std::fabs(acrossPlane.GetNormal().Dot(CVector(0, 1, 0))), 1.0, 1e-12);
    EXPECT_GE(acrossPlane.GetNormal().Dot(nominal.GetNormal()), 0.0);
    EXPECT_NEAR(acrossPlane.DistanceTo(planted.GetCenter()), 0.0, 1e-7);
    // Turned to contain X: the measured centre plane loses its 0.002 turn.
    const CPlane containing = datum->GetSecondaryDatumPlane(CPlane(), CVector(1, 0, 0));
    EXPECT_NEAR(containing.GetNormal().Dot(CVector(1, 0, 0)), 0.0, 1e-12);
    EXPECT_NEAR(containing.GetNormal().Dot(centre.GetNormal()), std::cos(0.002), 1e-9);
    EXPECT_NEAR(containing.DistanceTo(planted.GetCenter()), 0.0, 1e-7);
}
// Position takes every zone but the spherical one. Between planes along datum B (y = 0) the
// centre plane's corners at the measured axis ends lie 0.05 + 15.1 sin 0.002 off; in a
// diameter zone to B and C (x = 0) the axis lies (0.1, 0.05) off the nominal one.
TEST(CompoundClosedSlotFeature, PositionOfTheCentrePlaneAndTheAxis)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    MeasuredSlot measured;
    CGDTCompoundClosedSlot3D& slot = measured.slot;
    for (int zone : {0, 1, 2, 3}) {
        CGDTPosition position;
        position.SetZoneType(zone);
        position.SetZoneDirection(CVector(0, 1, 0));
        position.SetTolerance(0.5);
        position.SetFeature(&slot);
        GetErrorList()->clear();
        EXPECT_EQ(position.Validate(), zone != 2) << zone;
        EXPECT_EQ(Codes(), zone == 2 ? std::vector<int>{26} : std::vector<int>{}) << zone;
    }

    DatumFace b("B", CVector(0, 1, 0)), c("C", CVector(1, 0, 0));
    CGDTPosition planar;
    planar.SetName("POS");
    planar.SetZoneType(1);
    planar.SetZoneDirection(CVector(0, 1, 0));
    planar.SetTolerance(0.2);
    planar.SetPrimaryDatums({&b.label}, {0});
    planar.SetFeature(&slot);
    ASSERT_TRUE(planar.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(planar.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(planar.GetMeasuredValue(), 2 * (0.05 + 15.1 * std::sin(0.002)), 1e-6);
    EXPECT_EQ(planar.GetStatus(), 1);

    CGDTPosition diameter;
    diameter.SetName("POS");
    diameter.SetZoneType(0);
    diameter.SetTolerance(0.2);
    diameter.SetPrimaryDatums({&b.label}, {0});
    diameter.SetSecondaryDatums({&c.label}, {0});
    diameter.SetFeature(&slot);
    ASSERT_TRUE(diameter.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(diameter.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(diameter.GetMeasuredValue(), 2 * std::hypot(0.1, 0.05), 1e-6);
    EXPECT_EQ(diameter.GetStatus(), 2);

    // The composite's upper tier is the same zone; its lower tier, free to move, finds the axis
    // straight and passes.
    CGDTCompositePosition composite;
    composite.SetName("CPOS");
    composite.SetZoneType(0);
    composite.SetTolerance(0.3);
    composite.SetLowerTierTolerance(0.01);
    composite.SetPrimaryDatums({&b.label}, {0});
    composite.SetSecondaryDatums({&c.label}, {0});
    composite.SetFeature(&slot);
    ASSERT_TRUE(composite.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(composite.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(composite.GetMeasuredValue(), 2 * std::hypot(0.1, 0.05), 1e-6);
    EXPECT_EQ(composite.GetStatus(), 1);

    // Without a nominal slot nothing is judged.
    CGDTCompoundClosedSlot3D undefined;
    undefined.SetName("UNDEFINED");
    diameter.SetFeature(&undefined);
    GetErrorList()->clear();
    EXPECT_FALSE(diameter.Evaluate());
    EXPECT_EQ(diameter.GetStatus(), 3);
    EXPECT_EQ(Codes().back(), 27);
}

// Orientation judges the centre plane's corners: turned by 0.002 over its 30.2 length, it needs
// a zone of 30.2 sin 0.002 parallel to B or perpendicular to C; perpendicularity to B is
// refused in preparation, and only the zone between planes is taken.
TEST(CompoundClosedSlotFeature, OrientationOfTheCentrePlane)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    MeasuredSlot measured;
    CGDTCompoundClosedSlot3D& slot = measured.slot;
    DatumFace b("B", CVector(0, 1, 0)), c("C", CVector(1, 0, 0));
    const double turned = 30.2 * std::sin(0.002);

    CGDTParallelism parallelism;
    parallelism.SetName("PAR");
    parallelism.SetZoneType(1);
    parallelism.SetTolerance(0.05);
    parallelism.SetPrimaryDatums({&b.label}, {0});
    parallelism.SetFeature(&slot);
    ASSERT_TRUE(parallelism.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(parallelism.Prepare(0, 1)) << testing::PrintToString(Codes());
    ASSERT_TRUE(parallelism.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(parallelism.GetMeasuredValue(), turned, 1e-6);
    EXPECT_EQ(parallelism.GetStatus(), 2);

    CGDTPerpendicularity perpendicularity;
    perpendicularity.SetName("PERP");
    perpendicularity.SetZoneType(1);
    perpendicularity.SetTolerance(0.1);
    perpendicularity.SetPrimaryDatums({&c.label}, {0});
    perpendicularity.SetFeature(&slot);
    ASSERT_TRUE(perpendicularity.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(perpendicularity.Prepare(0, 1)) << testing::PrintToString(Codes());
    ASSERT_TRUE(perpendicularity.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(perpendicularity.GetMeasuredValue(), turned, 1e-6);
    EXPECT_EQ(perpendicularity.GetStatus(), 1);
    perpendicularity.SetPrimaryDatums({&b.label}, {0});
    GetErrorList()->clear();
    EXPECT_FALSE(perpendicularity.Prepare(0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{125});

    CGDTAngularity angularity;
    angularity.SetName("ANG");
    angularity.SetZoneType(0);
    angularity.SetPrimaryDatums({&b.label}, {0});
    angularity.SetFeature(&slot);
    GetErrorList()->clear();
    EXPECT_FALSE(angularity.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{52});
}

// The datum shift of the compound slot walks its width tolerances alone, where its bonus needs
// a length tolerance too.
TEST(CompoundClosedSlotFeature, DatumShiftFromTheWidthAlone)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    MeasuredSlot measured;
    CGDTCompoundClosedSlot3D& slot = measured.slot;
    CGDTWidth width;
    width.SetLimits(10.0, 10.2);
    width.SetFeature(&slot);
    CGDTPosition position;
    position.SetFeature(&slot);
    double bonus = -1.0, shift = -1.0;
    GetErrorList()->clear();
    EXPECT_FALSE(slot.GetBonusTolerance(1, &bonus, false, 0.0));
    EXPECT_EQ(Codes(), std::vector<int>{18});
    EXPECT_EQ(bonus, -1.0);
    GetErrorList()->clear();
    ASSERT_TRUE(slot.GetDatumShift(&position, false, 1, &shift)) << testing::PrintToString(Codes());
    EXPECT_NEAR(shift, 10.08 - 10.0, 1e-7);
    EXPECT_TRUE(Codes().empty());
}
// A depth needs the reference feature and the nominal first bounding plane. The limits, taken
// from the nominal depth, report what that computation misses (106, 10); the check adds only
// the missing nominal definition (9).
TEST(CompoundClosedSlotFeature, DepthCheckNeedsTheReferenceAndTheBoundingPlane)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    struct Row {
        bool reference, plane;
        std::vector<int> codes;
    } rows[] = {{true, true, {}}, {false, true, {106, 9}}, {true, false, {10, 9}}, {false, false, {106, 9}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.reference << ' ' << row.plane);
        Components parts;
        CGDTCompoundClosedSlot3D slot;
        parts.Attach(slot);
        if (!row.reference)
            slot.SetReferenceFeature(nullptr);
        if (!row.plane)
            slot.SetNominalFirstBoundPlane(CPlane());
        CGDTDepth depth;
        depth.SetToleranceOnly(-0.05, 0.05);
        depth.SetFeature(&slot);
        GetErrorList()->clear();
        EXPECT_EQ(depth.Validate(), row.codes.empty());
        EXPECT_EQ(Codes(), row.codes);
    }
}
// The zone data describe the slot by its axis: the measured extent of the component points
// along the normal, a projected zone from the first end (taken from the bounding planes when
// both are known) along the normal, and without a zone direction one entry across the width at
// the centre plane's corners and one along the length at the axis ends.
TEST(CompoundClosedSlotFeature, ZoneDataAlongItsAxis)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    MeasuredSlot measured;
    CGDTCompoundClosedSlot3D& slot = measured.slot;
    ISupportGDTPosition* support = PositionSupportOf(&slot);
    ASSERT_NE(support, nullptr);
    const CClosedSlot actual = slot.GetActualSlot(), nominal = slot.GetNominalSlot();
    const CVector n = actual.GetNormal();
    // The axis point at height z.
    const auto onAxis = [&](double z) {
        return actual.GetCenter() + n * ((z - actual.GetCenter().GetZ()) / n.GetZ());
    };
    const CPoint high = onAxis(n.GetZ() > 0 ? -5.0 : -11.0), low = onAxis(n.GetZ() > 0 ? -11.0 : -5.0);
    CDatumEvaluator evaluator;
    CGDTPosition position;
    position.SetTolerance(0.1);
    position.SetFeature(&slot);

    struct Row {
        bool projected, secondPlane;
        CPoint first, second;
    } rows[] = {
        {false, false, high, low},
        {true, false, high + n * 4.0, high},
        {true, true, onAxis(-8.0) + n * 4.0, onAxis(-8.0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.projected << ' ' << row.secondPlane);
        position.SetProjectedZone(row.projected, 4.0);
        slot.SetNominalSecondBoundPlane(row.secondPlane ? CPlane(CPoint(), CVector(0, 0, 1)) : CPlane());
        std::vector<IGDTFeature*> features;
        std::vector<CPoint> points, firstEnds, secondEnds;
        std::vector<CVector> directions;
        std::vector<double> sizes;
        ASSERT_TRUE(support->GetCylindricalZoneData(&position, &evaluator, features, points, directions, firstEnds,
                                                    secondEnds, sizes));
        ASSERT_EQ(features, std::vector<IGDTFeature*>{&slot});
        ExpectNear(points[0], nominal.GetCenter(), "nominal centre");
        EXPECT_NEAR(directions[0].Dot(CVector(nominal.GetNormal())), 1.0, 1e-12);
        ExpectNear(firstEnds[0], row.first, "first end");
        ExpectNear(secondEnds[0], row.second, "second end");
        EXPECT_EQ(sizes, std::vector<double>{0.1});
    }

    position.SetProjectedZone(false, 0.0);
    std::vector<IGDTFeature*> features;
    std::vector<CPoint> points, a, b, c, d;
    std::vector<CVector> directions;
    std::vector<double> sizes;
    ASSERT_TRUE(support->GetPlanarZoneData(&position, &evaluator, CVector(), features, points, directions, a, b, c,
                                           d, sizes));
    ASSERT_EQ(features.size(), 2u);
    CPlane centre;
    centre = slot.GetNominalPlane();
    EXPECT_NEAR(directions[0].Dot(centre.GetNormal()), 1.0, 1e-12);
    EXPECT_NEAR(directions[1].Dot(CVector(nominal.GetLengthAxis())), 1.0, 1e-12);
    const std::vector<CPoint> corners = Corners(actual, high, low);
    const std::vector<CPoint> across = {a[0], b[0], c[0], d[0]}, along = {a[1], b[1], c[1], d[1]};
    const std::vector<CPoint> ends = {high, high, low, low};
    for (int i = 0; i < 4; ++i) {
        ExpectNear(across[i], corners[i], "corner");
        ExpectNear(along[i], ends[i], "axis end");
    }
}
} // namespace CompoundClosedSlotFeatureCases

namespace CompoundClosedSlotFeatureCases
{
// The least-squares fit on its own: from the nominal slot to the given points, status 8; without
// points a default slot and status 0; the fitted slot is not stored.
TEST(CompoundClosedSlotFeature, FitsASlotToGivenPointsWithoutStoringIt)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundClosedSlot3D slot;
    parts.Attach(slot);
    ASSERT_TRUE(slot.ComputeFromComponents(0));
    MeasureComponents(parts, PlantedSlot());
    std::vector<CCompPt> compared;
    slot.GetComponentPoints(compared);
    std::vector<CPoint> points;
    for (const CCompPt& p : compared)
        points.push_back(p.GetPoint1());

    CClosedSlot fitted;
    int status = -1;
    ASSERT_TRUE(slot.FitLeastSquares(points, 1, fitted, status));
    EXPECT_EQ(status, 8);
    ASSERT_TRUE(fitted.IsValid());
    EXPECT_NEAR(fitted.GetWidth(), 10.08, 1e-7);
    EXPECT_NEAR(fitted.GetLength(), 30.2, 1e-7);
    EXPECT_FALSE(slot.GetActualSlot().IsValid()) << "nothing stored";
    EXPECT_FALSE(slot.IsSolved());

    status = -1;
    ASSERT_TRUE(slot.FitLeastSquares({}, 0, fitted, status));
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(fitted.IsValid());
}
} // namespace CompoundClosedSlotFeatureCases

namespace CompoundClosedSlotFeatureCases
{
// A copy keeps the slots, settings and bounding planes, is linked to the sides and to ends that
// measure points, and has no reference feature.
TEST(CompoundClosedSlotFeature, ACopyTakesOverItsSidesAndEndsButNotItsReference)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    Components parts;
    CGDTCompoundClosedSlot3D slot;
    parts.Attach(slot);
    ASSERT_TRUE(slot.ComputeFromComponents(0));
    slot.SetFitMethod(1);
    slot.SetFitStatus(8);
    slot.SetAuxiliaryFlag(true);
    slot.SetInternal(false);
    CGDTCompoundClosedSlot3D copy(slot);
    EXPECT_EQ(copy.GetFitMethod(), 1);
    EXPECT_EQ(copy.GetAppliedFitMethod(), 0);
    EXPECT_EQ(copy.GetFitStatus(), 8);
    EXPECT_TRUE(copy.GetAuxiliaryFlag());
    EXPECT_FALSE(copy.IsInternal());
    EXPECT_NEAR(copy.GetNominalSlot().GetLength(), 30.0, 1e-12);
    EXPECT_NEAR(copy.GetNominalFirstBoundPlane().GetPoint().GetZ(), -8.0, 1e-12);
    EXPECT_EQ(copy.GetFirstSideFeature(), &parts.first);
    EXPECT_EQ(copy.GetSecondSideFeature(), &parts.second);
    EXPECT_EQ(copy.GetFirstEndFeature(), &parts.firstEnd);
    EXPECT_EQ(copy.GetSecondEndFeature(), &parts.secondEnd);
    EXPECT_EQ(copy.GetReferenceFeature(), nullptr);
    EXPECT_EQ(parts.first.GetLinks(), (std::vector<IGDTObject*>{&slot, &copy}));
    EXPECT_EQ(parts.top.GetLinks(), std::vector<IGDTObject*>{&slot});
    double length = 0.0;
    EXPECT_TRUE(SupportOf<ISupportGDTLength>(&copy)->GetNominalLength(1, length));
    EXPECT_NEAR(length, 20.0, 1e-12);
}
} // namespace CompoundClosedSlotFeatureCases
