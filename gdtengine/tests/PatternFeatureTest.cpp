#include "ReportedErrors.h"

#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

// A hole of nominal diameter `diameter` along `axis` through (x, y, 0), probed on two rings.
std::unique_ptr<CGDTCylinder> Hole(double x, double y, double diameter, const CVector& axis = CVector(0, 0, 1))
{
    auto hole = std::make_unique<CGDTCylinder>();
    hole->SetNominalCylinder(CCylinder(CPoint(x, y, 0), axis, diameter / 2));
    std::vector<CProbePoint> probes;
    for (int ring = 0; ring < 2; ++ring)
        for (int k = 0; k < 6; ++k) {
            const double a = 2 * std::numbers::pi * k / 6;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back(CPoint(x, y, 5.0 * ring) + radial * (diameter / 2), radial, 0.0);
        }
    hole->SetProbePoints(probes);
    return hole;
}

class PatternFeature : public ::testing::Test
{
protected:
    std::vector<IGDTObject*> Members(std::initializer_list<IGDTObject*> members) { return members; }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPattern pattern;
};

TEST_F(PatternFeature, BoltCircleGivesItsPitchCircleAndSizes)
{
    const double r = 50;
    auto a = Hole(r, 0, 8), b = Hole(r * std::cos(2.0), r * std::sin(2.0), 8),
         c = Hole(r * std::cos(4.0), r * std::sin(4.0), 8);
    ASSERT_TRUE(pattern.SetSubFeatures(Members({a.get(), b.get(), c.get()})));
    pattern.SetName("BOLTS");
    bool allAxes = false, parallel = false, coaxial = true;
    pattern.ClassifyAxes(&allAxes, &parallel, &coaxial);
    EXPECT_TRUE(allAxes && parallel && !coaxial);
    CCircle pitch;
    ASSERT_TRUE(pattern.GetMemberCircle(pitch));
    EXPECT_NEAR(pitch.GetRadius(), r, 1e-9);
    EXPECT_NEAR(pitch.GetNormal().GetZ(), 1.0, 1e-12);
    EXPECT_EQ(pattern.GetMemberTypeId(), GDTIds::CylinderType);

    ASSERT_TRUE(pattern.Solve());
    CCircle actual;
    ASSERT_TRUE(pattern.FitActualMemberCircle(actual));
    EXPECT_NEAR(actual.GetRadius(), r, 1e-9);

    // The pitch circle's size, and the members' common size.
    CGDTDiameter pitchDiameter;
    pitchDiameter.SetFeature(&pattern);
    pitchDiameter.SetMode(1);
    pitchDiameter.SetToleranceOnly(-0.1, 0.1);
    double lower = 0, upper = 0;
    ASSERT_TRUE(pitchDiameter.ComputeLimits(&lower, &upper));
    EXPECT_NEAR(lower, 99.9, 1e-9);
    CGDTRadius memberRadius;
    memberRadius.SetFeature(&pattern);
    memberRadius.SetToleranceOnly(-0.01, 0.01);
    double nominal = 0;
    ASSERT_TRUE(memberRadius.ComputeNominal(&nominal));
    EXPECT_EQ(nominal, 4.0);
}

TEST_F(PatternFeature, ReversedFirstAxisAndUnequalMembers)
{
    auto a = Hole(50, 0, 8, CVector(0, 0, -1)), b = Hole(0, 50, 8), c = Hole(-50, 0, 8.00002);
    ASSERT_TRUE(pattern.SetSubFeatures(Members({a.get(), b.get(), c.get()})));
    CCircle pitch;
    ASSERT_TRUE(pattern.GetMemberCircle(pitch));
    EXPECT_NEAR(pitch.GetNormal().GetZ(), -1.0, 1e-12);
    CGDTDiameter size;
    size.SetFeature(&pattern);
    size.SetToleranceOnly(-0.01, 0.01);
    double nominal = 0;
    EXPECT_FALSE(size.ComputeNominal(&nominal));
    EXPECT_TRUE(Codes().empty());
    c->SetNominalCylinder(CCylinder(CPoint(-50, 0, 0), CVector(0, 0, 1), 4.0000025));
    ASSERT_TRUE(size.ComputeNominal(&nominal));
    EXPECT_EQ(nominal, 8.0);
}

TEST_F(PatternFeature, CoaxialOrScatteredAxesAreNoPitchCircle)
{
    auto a = Hole(0, 0, 8), b = Hole(0, 0, 10);
    ASSERT_TRUE(pattern.SetSubFeatures(Members({a.get(), b.get()})));
    bool allAxes = false, parallel = false, coaxial = false;
    pattern.ClassifyAxes(&allAxes, &parallel, &coaxial);
    EXPECT_TRUE(allAxes && parallel && coaxial);
    CCircle pitch;
    EXPECT_FALSE(pattern.GetMemberCircle(pitch));
    // Mode 1 names the pattern.
    pattern.SetName("BORES");
    CGDTDiameter diameter;
    diameter.SetMode(1);
    diameter.SetLimits(1, 2);
    diameter.SetFeature(&pattern);
    double lower = 0, upper = 0;
    EXPECT_FALSE(diameter.ComputeLimits(&lower, &upper));
    EXPECT_EQ(Codes(), std::vector<int>{134});

    auto c = Hole(50, 0, 8), d = Hole(0, 50, 8), e = Hole(-50, 0, 8), f = Hole(0, -50.004, 8);
    // One hole 0.004 off: the least-squares residuals spread over 0.002.
    ASSERT_TRUE(pattern.SetSubFeatures(Members({c.get(), d.get(), e.get(), f.get()})));
    EXPECT_FALSE(pattern.GetMemberCircle(pitch));
    // A point among the axes: not all axes.
    CGDTPoint point;
    point.SetNominalVector(CUnitVector(0, 0, 1));
    ASSERT_TRUE(pattern.SetSubFeatures(Members({c.get(), d.get(), &point})));
    pattern.ClassifyAxes(&allAxes, &parallel, &coaxial);
    EXPECT_FALSE(allAxes);
    EXPECT_EQ(pattern.GetMemberTypeId(), GDTIds::PatternType);
}

TEST_F(PatternFeature, NestingExclusionAndSolving)
{
    auto a = Hole(0, 0, 8), b = Hole(20, 0, 8), c = Hole(40, 0, 8);
    CGDTPattern inner;
    ASSERT_TRUE(inner.SetSubFeatures(Members({b.get(), c.get()})));
    ASSERT_TRUE(pattern.SetSubFeatures(Members({a.get(), &inner})));
    // The pattern cannot hold itself, also not through a nested one.
    EXPECT_FALSE(inner.SetSubFeatures(Members({&pattern})));

    std::vector<IGDTFeature*> leaves;
    pattern.GetLeafFeatures(leaves);
    EXPECT_EQ(leaves, (std::vector<IGDTFeature*>{a.get(), b.get(), c.get()}));
    std::vector<IGDTObject*> features;
    pattern.GetMembersSupporting(GDTIds::Feature, features);
    EXPECT_EQ(features, (std::vector<IGDTObject*>{a.get(), &inner, b.get(), c.get()}));
    // The members' shared type counts the nested pattern as a pattern, not its holes.
    EXPECT_EQ(inner.GetMemberTypeId(), GDTIds::CylinderType);
    EXPECT_EQ(pattern.GetMemberTypeId(), GDTIds::PatternType);
    CGDTPattern onlyNested;
    ASSERT_TRUE(onlyNested.SetSubFeatures(Members({&inner})));
    EXPECT_EQ(onlyNested.GetMemberTypeId(), GDTIds::PatternType);

    b->SetExcluded(true);
    features.clear();
    pattern.GetMembersSupporting(GDTIds::DatumLine, features);
    EXPECT_EQ(features, (std::vector<IGDTObject*>{a.get(), c.get()}));

    // A member without probe points fails; the others are still solved.
    a->SetProbePoints({});
    EXPECT_FALSE(pattern.Solve());
    EXPECT_FALSE(pattern.IsSolved());
    EXPECT_TRUE(c->IsSolved());
    EXPECT_TRUE(b->IsSolved());
    EXPECT_TRUE(inner.Solve());
    EXPECT_TRUE(inner.Reset());
    EXPECT_FALSE(inner.IsSolved());

    // A member that dies leaves the list.
    c.reset();
    EXPECT_EQ(inner.GetSubFeatures(), (std::vector<IGDTObject*>{b.get()}));

    CGDTPattern empty;
    EXPECT_TRUE(empty.Solve());
    CCircle pitch;
    EXPECT_FALSE(empty.GetMemberCircle(pitch));
}

namespace
{

std::unique_ptr<CGDTPoint> DatumPoint(const CPoint& nominal, const CPoint& measured)
{
    auto point = std::make_unique<CGDTPoint>();
    point->SetNominalPoint(nominal);
    point->SetNominalVector(CUnitVector(0, 0, 1));
    point->SetProbePoints({CProbePoint(measured, CVector(0, 0, 1), 0.0)});
    point->Solve();
    return point;
}

TEST_F(PatternFeature, PointsReduceToAPointALineOrAPlane)
{
    auto a = DatumPoint(CPoint(0, 0, 0), CPoint(0, 0, 0.1)), b = DatumPoint(CPoint(0.0004, 0, 0), CPoint(0, 0, 0.1)),
         c = DatumPoint(CPoint(0, 0.0004, 0), CPoint(0, 0, 0.1));
    ASSERT_TRUE(pattern.SetSubFeatures(Members({a.get(), b.get(), c.get()})));
    EXPECT_TRUE(pattern.IsPointPattern());
    EXPECT_NEAR(pattern.GetNominalDatumPoint().GetX(), 0.0004 / 3, 1e-15);
    EXPECT_NEAR(pattern.GetActualDatumPoint().GetZ(), 0.1, 1e-15);
    EXPECT_TRUE(pattern.IsNominalValid() && pattern.IsActualValid());

    auto d = DatumPoint(CPoint(10, 0, 0), CPoint(10, 0, 0));
    ASSERT_TRUE(pattern.SetSubFeatures(Members({a.get(), d.get()})));
    EXPECT_FALSE(pattern.IsPointPattern());
    EXPECT_TRUE(pattern.IsLinePattern());
    EXPECT_NEAR(pattern.GetNominalDatumAxis().DistanceTo(CPoint(5, 0, 0)), 0.0, 1e-12);
    EXPECT_FALSE(pattern.IsPlanePattern());

    // Three points tilted by the measurement: the actual plane follows, facing the nominal way.
    auto e = DatumPoint(CPoint(0, 0, 0), CPoint(0, 0, 0)), f = DatumPoint(CPoint(10, 0, 0), CPoint(10, 0, 0.1)),
         g = DatumPoint(CPoint(0, 10, 0), CPoint(0, 10, 0));
    ASSERT_TRUE(pattern.SetSubFeatures(Members({e.get(), f.get(), g.get()})));
    EXPECT_TRUE(pattern.IsPlanePattern());
    const CPlane nominal = pattern.GetNominalDatumPlane(), actual = pattern.GetActualDatumPlane();
    EXPECT_NEAR(std::fabs(nominal.GetNormal().GetZ()), 1.0, 1e-12);
    EXPECT_GT(actual.GetNormal().Dot(nominal.GetNormal()), 0.0);
    EXPECT_NEAR(actual.GetNormal().GetX() / actual.GetNormal().GetZ(), -0.01, 1e-12);
    const CPlane across = pattern.GetTertiaryDatumPlane(CPlane(), CPlane(), CVector(1, 0, 0), CVector(0, 0, 1));
    EXPECT_NEAR(std::fabs(across.GetNormal().GetY()), 1.0, 1e-12);

    // A surface-less point cannot be a datum until it has a nominal vector.
    CGDTPoint bare;
    ASSERT_TRUE(pattern.SetSubFeatures(Members({e.get(), &bare})));
    EXPECT_FALSE(pattern.IsNominalValid());
}

TEST_F(PatternFeature, ActualAxisOfBoresAndBoltHoles)
{
    // Two coaxial bores along z, measured shifted by 0.01 in x at the top one.
    auto low = Hole(0, 0, 8), high = Hole(0, 0, 8);
    high->SetNominalCylinder(CCylinder(CPoint(0, 0, 20), CVector(0, 0, 1), 4));
    std::vector<CProbePoint> probes;
    for (const CProbePoint& p : high->GetProbePoints())
        probes.emplace_back(p.GetActualPoint() + CVector(0.01, 0, 20), p.GetActualNormal(), 0.0);
    high->SetProbePoints(probes);
    ASSERT_TRUE(pattern.SetSubFeatures(Members({low.get(), high.get()})));
    ASSERT_TRUE(pattern.Solve());
    const CLine bores = pattern.GetActualDatumAxis();
    // The line through the four ends (z = 0, 5, 20, 25): x runs from 0 to 0.01.
    EXPECT_GT(bores.GetDirectionZ(), 0.0);
    EXPECT_NEAR(bores.DistanceTo(CPoint(0, 0, 2.5)), 0.0, 0.002);
    EXPECT_NEAR(bores.DistanceTo(CPoint(0.01, 0, 22.5)), 0.0, 0.002);

    // Four bolt holes measured turned by 0.001 rad about z: the nominal axis carried along.
    const double turn = 0.001;
    std::vector<std::unique_ptr<CGDTCylinder>> holes;
    std::vector<IGDTObject*> members;
    for (int k = 0; k < 4; ++k) {
        const double a = k * std::numbers::pi / 2;
        holes.push_back(Hole(30 * std::cos(a), 30 * std::sin(a), 6));
        std::vector<CProbePoint> turned;
        for (const CProbePoint& p : holes.back()->GetProbePoints()) {
            const CPoint q = p.GetActualPoint();
            turned.emplace_back(CPoint(q.GetX() * std::cos(turn) - q.GetY() * std::sin(turn) + 1.0,
                                       q.GetX() * std::sin(turn) + q.GetY() * std::cos(turn), q.GetZ()),
                                p.GetActualNormal(), 0.0);
        }
        holes.back()->SetProbePoints(turned);
        members.push_back(holes.back().get());
    }
    ASSERT_TRUE(pattern.SetSubFeatures(members));
    ASSERT_TRUE(pattern.Solve());
    const CLine bolts = pattern.GetActualDatumAxis();
    EXPECT_NEAR(bolts.DistanceTo(CPoint(1, 0, 0)), 0.0, 1e-6);
    EXPECT_NEAR(bolts.GetDirectionZ(), 1.0, 1e-9);
}
} // namespace

namespace
{

// A face on z = height + slope * x over x in [x0, x0 + 10], y in [0, 10], probed on a grid.
std::unique_ptr<CGDTPlane> Face(double x0, double height, double slope)
{
    auto face = std::make_unique<CGDTPlane>();
    face->SetNominalPlane(CPlane(CPoint(x0, 0, height), CVector(0, 0, 1)));
    std::vector<CProbePoint> probes;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j) {
            const double x = x0 + 2.5 * i;
            probes.emplace_back(CPoint(x, 2.5 * j, height + slope * x), CVector(0, 0, 1), 0.0);
        }
    face->SetProbePoints(probes);
    return face;
}

TEST_F(PatternFeature, SteppedFacesMakeOneDatumPlane)
{
    auto low = Face(0, 0, 0.001), high = Face(20, 5, 0.001);
    ASSERT_TRUE(pattern.SetSubFeatures(Members({low.get(), high.get()})));
    EXPECT_TRUE(pattern.IsPlanePattern());
    EXPECT_FALSE(pattern.IsActualValid());
    ASSERT_TRUE(pattern.Solve());
    EXPECT_TRUE(pattern.IsNominalValid() && pattern.IsActualValid());
    EXPECT_NEAR(pattern.GetNominalDatumPlane().GetPoint().GetZ(), 0.0, 1e-12);
    // The high face brought down to the low one's level (by its nominal offset along the actual
    // normal, which leaves it 2.5e-6 low): one plane of slope 0.001 in x, through the foot of the
    // nominal plane's point.
    const CPlane actual = pattern.GetActualDatumPlane();
    ASSERT_TRUE(actual.IsValid());
    EXPECT_GT(actual.GetNormal().GetZ(), 0.0);
    EXPECT_NEAR(actual.GetNormal().GetX() / actual.GetNormal().GetZ(), -0.001, 1e-6);
    EXPECT_NEAR(actual.DistanceTo(CPoint(25, 5, 0.025)), 0.0, 5e-6);
    EXPECT_NEAR(actual.GetPoint().GetX(), 0.0, 1e-6);

    // Unmeasured faces give no actual plane, so neither refit of a secondary or tertiary datum plane
    // is valid.
    auto bareLow = Face(0, 0, 0.0), bareHigh = Face(20, 5, 0.0);
    bareLow->SetProbePoints({});
    bareHigh->SetProbePoints({});
    ASSERT_TRUE(pattern.SetSubFeatures(Members({bareLow.get(), bareHigh.get()})));
    pattern.Solve();
    ASSERT_FALSE(pattern.GetActualDatumPlane().IsValid());
    ISupportDatumPattern& datum = pattern;
    EXPECT_FALSE(datum.GetSecondaryDatumPlane(CPlane(), CVector(1, 0, 0)).IsValid());
    EXPECT_FALSE(datum.GetTertiaryDatumPlane(CPlane(), CPlane(), CVector(1, 0, 0), CVector(0, 1, 0)).IsValid());

    // A face standing across the others is not part of a plane pattern.
    auto wall = std::make_unique<CGDTPlane>();
    wall->SetNominalPlane(CPlane(CPoint(0, 0, 0), CVector(1, 0, 0)));
    ASSERT_TRUE(pattern.SetSubFeatures(Members({low.get(), wall.get()})));
    EXPECT_FALSE(pattern.IsPlanePattern());
}
} // namespace

} // namespace
