#include "ReportedErrors.h"

#include "gdtengine/features/ClosedSlotFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/BetweenTolerances.h"
#include "gdtengine/tolerances/ConcentricityTolerance.h"
#include "gdtengine/tolerances/FeatureSizeDimensions.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/SymmetryTolerance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace GDTAnalysis;

namespace ClosedSlotFeatureCases
{

namespace
{
// Nominal: a rounded slot in the face z = -3, 40 long and 10 wide, along X.
CClosedSlot NominalSlot()
{
    return CClosedSlot(0, CPoint(0, 0, -3), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 40.0, 10.0);
}

// The measured slot: moved, turned by 0.003 rad, longer and wider.
CClosedSlot PlantedSlot()
{
    const double turn = 0.003;
    return CClosedSlot(0, CPoint(0.2, -0.1, -3), CUnitVector(0, 0, 1),
                       CUnitVector(std::cos(turn), std::sin(turn), 0), 40.3, 10.12);
}

// Probe centres a radius inside the slot's outline, at `heights` above its plane, each probe
// reporting the nominal outline's inward normal as its direction.
std::vector<CProbePoint> ProbesInside(const CClosedSlot& slot, double radius, std::vector<double> heights = {0.0})
{
    const CClosedSlot nominal = NominalSlot();
    const CVector along = slot.GetLengthAxis(), across = CUnitVector(CVector(slot.GetNormal()).Cross(along));
    const double half = slot.GetWidth() / 2, reach = (slot.GetLength() - slot.GetWidth()) / 2;
    std::vector<std::pair<CVector, CVector>> outline; // offset from the centre, outward normal
    for (int i = 0; i <= 5; ++i) {
        const double t = -reach + 2 * reach * i / 5;
        outline.push_back({along * t + across * half, across});
        outline.push_back({along * (t * 0.9) + across * -half, across * -1.0});
    }
    for (int i = 1; i < 6; ++i) {
        const double a = -std::numbers::pi / 2 + std::numbers::pi * i / 6;
        for (double end : {1.0, -1.0}) {
            const CVector n = (along * std::cos(a) + across * std::sin(a)) * end;
            outline.push_back({along * (reach * end) + n * half, n});
        }
    }
    std::vector<CProbePoint> probes;
    for (double h : heights) {
        for (const auto& [offset, outward] : outline) {
            const CPoint centre = slot.GetCenter() + CVector(0, 0, h) + offset + outward * -radius;
            CPoint foot;
            CUnitVector normal;
            nominal.ClosestPoint(centre, foot, normal);
            probes.emplace_back(centre, CVector(normal) * -1.0, radius);
        }
    }
    return probes;
}

void ExpectSameSlot(const CClosedSlot& found, const CClosedSlot& planted, double within)
{
    EXPECT_NEAR(found.GetWidth(), planted.GetWidth(), within);
    EXPECT_NEAR(found.GetLength(), planted.GetLength(), within);
    EXPECT_NEAR(found.GetCenter().DistanceTo(planted.GetCenter()), 0.0, within);
    EXPECT_NEAR(std::fabs(CVector(found.GetLengthAxis()).Dot(CVector(planted.GetLengthAxis()))), 1.0, within);
    EXPECT_NEAR(std::fabs(CVector(found.GetNormal()).Dot(CVector(planted.GetNormal()))), 1.0, within);
}
} // namespace

// The slot feature "SLOT" with its nominal slot, in an engine context of its own.
class NominalSlotFeature : public ::testing::Test {
protected:
    void SetUp() override
    {
        slot.SetName("SLOT");
        slot.SetNominalSlot(NominalSlot());
    }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTClosedSlot slot;
};

// The probe centres lie a radius inside the outline; solving moves them back onto it and
// recovers the planted slot.
TEST_F(NominalSlotFeature, SolvesAPlantedSlotFromCompensatedProbePoints)
{
    const CClosedSlot planted = PlantedSlot();
    slot.SetProbePoints(ProbesInside(planted, 2.0));
    ASSERT_TRUE(slot.Solve()) << testing::PrintToString(Codes());
    ExpectSameSlot(slot.GetActualSlot(), planted, 1e-7);
    EXPECT_EQ(slot.GetFitStatus(), 8);
    EXPECT_NEAR(slot.GetMaximum(), 0.0, 1e-7);
    for (const CCompPt& c : slot.GetComparisonPoints())
        EXPECT_NEAR(planted.DistanceTo(c.GetPoint1()), 0.0, 1e-7);

    // Points measured at several heights are moved onto the projection plane in force (the
    // second when valid) before fitting.
    CGDTClosedSlot deep;
    deep.SetName("DEEP");
    deep.SetNominalSlot(NominalSlot());
    deep.SetFirstPlane(CPlane(CPoint(0, 0, 7), CVector(0, 0, 1)));
    deep.SetSecondPlane(CPlane(CPoint(0, 0, -3), CVector(0, 0, 1)));
    deep.SetProbePoints(ProbesInside(planted, 2.0, {0.0, -2.0, -4.0}));
    ASSERT_TRUE(deep.Solve()) << testing::PrintToString(Codes());
    ExpectSameSlot(deep.GetActualSlot(), planted, 1e-7);
}

// Fit method 1 takes the slot in by twice the largest residual; the hole's residuals count
// inwards, so material standing inside the outline shrinks it.
TEST(ClosedSlotFeature, FitMethodOneShrinksByTheLargestResidual)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    const CClosedSlot planted = PlantedSlot();
    std::vector<CProbePoint> probes = ProbesInside(planted, 0.0);
    // One point 0.02 inside the outline; the least-squares slot gives it the largest residual.
    const CPoint bump = probes[2].GetActualPoint() + CVector(probes[2].GetActualNormal()) * 0.02;
    probes[2] = CProbePoint(bump, probes[2].GetActualNormal(), 0.0);
    std::vector<CCompPt> contacts;
    for (const CProbePoint& p : probes)
        contacts.emplace_back(p.GetActualPoint(), CUnitVector(p.GetActualNormal()), p.GetActualPoint(),
                              CUnitVector(p.GetActualNormal()));
    CGDTClosedSlot plain, reduced;
    for (CGDTClosedSlot* slot : {&plain, &reduced}) {
        slot->SetNominalSlot(NominalSlot());
        slot->SetComparisonPoints(contacts);
    }
    reduced.SetFitMethod(1);
    ASSERT_TRUE(plain.Solve());
    ASSERT_TRUE(reduced.Solve());
    std::vector<CPoint> points;
    for (const CCompPt& c : contacts)
        points.push_back(c.GetPoint1());
    double largest = 0.0;
    for (double r : plain.Residuals(points, plain.GetActualSlot()))
        largest = std::max(largest, r);
    EXPECT_GT(largest, 0.01);
    EXPECT_NEAR(reduced.GetActualSlot().GetWidth(), plain.GetActualSlot().GetWidth() - 2 * largest, 1e-12);
    EXPECT_NEAR(reduced.GetActualSlot().GetLength(), plain.GetActualSlot().GetLength() - 2 * largest, 1e-12);
    EXPECT_EQ(reduced.GetAppliedFitMethod(), 1);
}

// Width and length judge the measured slot; a rounded slot's length between its end arcs'
// centres is the length less the whole width.
TEST_F(NominalSlotFeature, WidthAndLengthToleranceJudgeTheMeasuredSlot)
{
    slot.SetProbePoints(ProbesInside(PlantedSlot(), 2.0));
    CGDTClosedSlot other;
    struct Row {
        bool length, linked;
        double lower, upper, value;
        int status;
    } rows[] = {
        {false, false, 10.0, 10.1, 10.12, 2},
        {false, false, 10.0, 10.2, 10.12, 1},
        {true, false, 40.0, 40.3, 40.3, 1},
        {true, true, 30.0, 30.2, 40.3 - 10.12, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.upper);
        CGDTWidth width;
        CGDTLength length;
        IGDTDimensionTolerance& tolerance = row.length ? static_cast<IGDTDimensionTolerance&>(length) : width;
        tolerance.SetLimits(row.lower, row.upper);
        if (row.linked)
            length.SetReferenceFeature(&other);
        tolerance.SetFeature(&slot);
        ASSERT_TRUE(tolerance.Validate()) << testing::PrintToString(Codes());
        ASSERT_TRUE(tolerance.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(tolerance.GetMeasuredValue(), row.value, 1e-7);
        EXPECT_EQ(tolerance.GetStatus(), row.status);
    }
}

// Position: a spherical zone is refused, a planar one needs its direction; the centre located
// across the slot lies 0.1 off.
TEST_F(NominalSlotFeature, PositionOfTheCentre)
{
    slot.SetProbePoints(ProbesInside(PlantedSlot(), 2.0));
    ASSERT_TRUE(slot.Solve());
    for (auto [zone, direction, code] : {std::tuple{2, CVector(0, 1, 0), 26}, std::tuple{1, CVector(), 109}}) {
        CGDTPosition position;
        position.SetName("POS");
        position.SetZoneType(zone);
        position.SetZoneDirection(direction);
        position.SetFeature(&slot);
        GetErrorList()->clear();
        EXPECT_FALSE(position.Validate());
        EXPECT_EQ(Codes(), std::vector<int>{code});
    }
    CGDTPlane faceB;
    faceB.SetName("B");
    faceB.SetNominalPlane(CPlane(CPoint(), CVector(0, 1, 0)));
    faceB.SetActualPlane(CPlane(CPoint(), CVector(0, 1, 0)));
    CGDTDatum labelB;
    labelB.SetLabel("B");
    labelB.SetFeature(&faceB);
    CGDTPosition position;
    position.SetName("POS");
    position.SetZoneType(1);
    position.SetZoneDirection(CVector(0, 1, 0));
    position.SetTolerance(0.15);
    position.SetPrimaryDatums({&labelB}, {0});
    position.SetFeature(&slot);
    ASSERT_TRUE(position.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(position.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(position.GetMeasuredValue(), 0.2, 1e-6);
    EXPECT_EQ(position.GetStatus(), 2);

    // Symmetry to the same datum judges the centre, 0.1 off the datum plane.
    CGDTSymmetry symmetry;
    symmetry.SetName("SYM");
    symmetry.SetTolerance(0.25);
    symmetry.SetZoneDirection(CUnitVector(0, 1, 0));
    symmetry.SetPrimaryDatums({&labelB}, {0});
    symmetry.SetFeature(&slot);
    ASSERT_TRUE(symmetry.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(symmetry.Prepare(0, 1)) << testing::PrintToString(Codes());
    ASSERT_TRUE(symmetry.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(symmetry.GetMeasuredValue(), 0.2, 1e-6);
    EXPECT_EQ(symmetry.GetStatus(), 1);
}

// Concentricity of the centre to datum bore A about the Z axis: the centre lies (0.2, -0.1) off,
// a zone of twice that distance; a datum axis tilted by 2 degrees is refused in preparation.
TEST_F(NominalSlotFeature, ConcentricityOfTheCentre)
{
    slot.SetProbePoints(ProbesInside(PlantedSlot(), 2.0));
    ASSERT_TRUE(slot.Solve());
    CGDTCylinder bore;
    bore.SetName("A");
    bore.SetNominalCylinder(CCylinder(CPoint(0, 0, -20), CVector(0, 0, 1), 3.0));
    bore.SetActualCylinder(CCylinder(CPoint(0, 0, -20), CVector(0, 0, 1), 3.0));
    CGDTDatum labelA;
    labelA.SetLabel("A");
    labelA.SetFeature(&bore);
    CGDTConcentricity concentricity;
    concentricity.SetName("CONC");
    concentricity.SetTolerance(0.5);
    concentricity.SetPrimaryDatums({&labelA}, {0});
    concentricity.SetFeature(&slot);
    ASSERT_TRUE(concentricity.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(concentricity.Prepare(0, 1)) << testing::PrintToString(Codes());
    ASSERT_TRUE(concentricity.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(concentricity.GetMeasuredValue(), 2 * std::hypot(0.2, 0.1), 1e-6);
    EXPECT_EQ(concentricity.GetStatus(), 1);

    const double tilt = 2.0 * std::numbers::pi / 180.0;
    bore.SetNominalCylinder(CCylinder(CPoint(0, 0, -3), CVector(std::sin(tilt), 0, std::cos(tilt)), 3.0));
    bore.SetActualCylinder(CCylinder(CPoint(0, 0, -3), CVector(std::sin(tilt), 0, std::cos(tilt)), 3.0));
    GetErrorList()->clear();
    EXPECT_FALSE(concentricity.Prepare(0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{140});
}

// A slot turns as the plane it lies in: against a face its angle is the angle of the two planes,
// against a bore the complement.
TEST_F(NominalSlotFeature, AngleBetweenTakesTheSlotAsItsPlane)
{
    slot.SetActualSlot(NominalSlot());
    const double a = 30.0 * std::numbers::pi / 180.0;
    const CVector tilted(std::sin(a), 0, std::cos(a));
    CGDTPlane face;
    face.SetName("FACE");
    face.SetNominalPlane(CPlane(CPoint(), tilted));
    face.SetActualPlane(CPlane(CPoint(), tilted));
    CGDTCylinder bore;
    bore.SetName("BORE");
    bore.SetNominalCylinder(CCylinder(CPoint(), tilted, 4.0));
    bore.SetActualCylinder(CCylinder(CPoint(), tilted, 4.0));

    struct Row {
        IGDTFeature* origin;
        double angle;
    } rows[] = {{&face, a}, {&bore, std::numbers::pi / 2 - a}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.origin->GetName().GetBuffer());
        CGDTAngleBetween angle;
        angle.SetName("ANG");
        angle.SetLimits(0, std::numbers::pi);
        angle.SetOriginFeature(row.origin);
        angle.SetFeature(&slot);
        ASSERT_TRUE(angle.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(angle.GetMeasuredValue(), row.angle, 1e-12);
    }
}

// The slot's axis runs along its normal through its centre; its constructed point is the centre.
// A new slot is an unsolved hole with no fit and no components; a slot of no width is stored
// but leaves it unsolved.
TEST(ClosedSlotFeature, StartsAsAnUnsolvedHoleWithoutFit)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTClosedSlot slot;
    EXPECT_TRUE(slot.IsInternal());
    EXPECT_EQ(slot.GetFitMethod(), 0);
    EXPECT_EQ(slot.GetAppliedFitMethod(), 0);
    EXPECT_EQ(slot.GetFitStatus(), 0);
    EXPECT_TRUE(slot.GetComponentFeatures().empty());
    EXPECT_FALSE(slot.GetActualSlot().IsValid());
    slot.SetActualSlot(CClosedSlot(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 40.0, 0.0));
    EXPECT_FALSE(slot.IsSolved());
    EXPECT_EQ(slot.GetActualSlot().GetLength(), 40.0);
    slot.SetActualSlot(PlantedSlot());
    EXPECT_TRUE(slot.IsSolved());
}

TEST(ClosedSlotFeature, AxisAndConstructedPoints)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTClosedSlot slot;
    slot.SetName("SLOT");
    std::vector<CPoint> points;
    EXPECT_FALSE(slot.ConstructPoints(false, points));
    EXPECT_EQ(Codes(), std::vector<int>{9});
    EXPECT_TRUE(points.empty());
    slot.SetNominalSlot(NominalSlot());
    slot.SetActualSlot(PlantedSlot());
    EXPECT_TRUE(slot.IsSolved());
    CPoint first, second;
    ASSERT_TRUE(slot.GetAxisEndPoints(first, second));
    EXPECT_EQ(first.DistanceTo(PlantedSlot().GetCenter()), 0.0);
    EXPECT_EQ(second.DistanceTo(PlantedSlot().GetCenter()), 0.0);
    const CLine along = slot.SimulateAxis(CVector(0, 0, 1));
    EXPECT_EQ(along.GetPoint().DistanceTo(PlantedSlot().GetCenter()), 0.0) << "no points: the actual centre";
    // The feature's own end points of a slot: its centre twice; the centre as end points only
    // once the feature has comparison points, and then only of a valid slot.
    ASSERT_TRUE(slot.GetAxisEndPoints(NominalSlot(), 0, first, second));
    EXPECT_EQ(first.DistanceTo(NominalSlot().GetCenter()) + second.DistanceTo(NominalSlot().GetCenter()), 0.0);
    EXPECT_FALSE(slot.GetCentreAsEndPoints(NominalSlot(), first, second));
    const CPoint onFlank = PlantedSlot().GetCenter();
    slot.SetComparisonPoints({CCompPt(onFlank, CUnitVector(0, 1, 0), onFlank, CUnitVector(0, 1, 0))});
    ASSERT_TRUE(slot.GetCentreAsEndPoints(PlantedSlot(), first, second));
    EXPECT_EQ(second.DistanceTo(PlantedSlot().GetCenter()), 0.0);
    EXPECT_FALSE(slot.GetAxisEndPoints(CClosedSlot(), 0, first, second)) << "an invalid slot has no centre to give";
    slot.SetComparisonPoints({});
    // Another feature reduces it to its nominal or actual slot through the simple closed slot.
    void* simple = nullptr;
    ASSERT_TRUE(slot.QueryInterface(GDTIds::SimpleClosedSlot, &simple));
    EXPECT_EQ(static_cast<IGDTSimpleClosedSlot*>(simple), static_cast<IGDTSimpleClosedSlot*>(&slot));
    CGDTClosedSlot other;
    CClosedSlot reduced;
    ASSERT_TRUE(other.ReduceToClosedSlot(0, &slot, 0, reduced));
    EXPECT_EQ(reduced.GetLength(), NominalSlot().GetLength());
    ASSERT_TRUE(other.ReduceToClosedSlot(1, &slot, 1, reduced));
    EXPECT_EQ(reduced.GetCenter().DistanceTo(PlantedSlot().GetCenter()), 0.0);
    EXPECT_TRUE(slot.Reset());
    EXPECT_FALSE(slot.IsSolved());
    slot.SetActualSlot(PlantedSlot());
    slot.SetActualSlot(CClosedSlot(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 40.0, 0.0));
    EXPECT_FALSE(slot.IsSolved());
}
} // namespace ClosedSlotFeatureCases
