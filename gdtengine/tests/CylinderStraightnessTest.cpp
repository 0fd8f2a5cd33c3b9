#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include "ReportedErrors.h"

#include "ExactZones.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

using std::numbers::pi;

// The sideways offset of the pin's axis at height z: a bow of 0.02 over 40 mm with a kink.
double Bow(double z)
{
    return 0.02 * std::pow((z - 20) / 20, 2) + (z > 25 ? 0.004 * (z - 25) / 15 : 0.0);
}

// A pin of radius 8 along z, rings every 5 mm, each ring's centre moved along x by Bow.
std::vector<CProbePoint> BentPin(int perRing = 12)
{
    std::vector<CProbePoint> probes;
    for (int ring = 0; ring <= 8; ++ring)
        for (int k = 0; k < perRing; ++k) {
            const double a = 2 * pi * k / perRing, z = 5.0 * ring;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back(CPoint(Bow(z), 0, z) + radial * 8.0, radial, 0.0);
        }
    return probes;
}

class CylinderStraightness : public ::testing::Test
{
protected:
    CylinderStraightness()
    {
        pin.SetName("PIN");
        pin.SetInternal(false);
        pin.SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 8.0));
        straightness.SetName("STR2");
        straightness.SetFeature(&pin);
    }
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTCylinder pin;
    CGDTStraightness straightness;
};

TEST_F(CylinderStraightness, MedianLineMatchesTheExactZoneOfTheCentres)
{
    pin.SetProbePoints(BentPin());
    for (int kind : {0, 1}) {
        straightness.SetKind(kind);
        straightness.SetDirection(CUnitVector(1, 0, 0));
        straightness.SetTolerance(0.05);
        ASSERT_TRUE(straightness.Evaluate()) << kind;
        ASSERT_EQ(straightness.GetResults().size(), 1u);
        const Points centres = straightness.GetResults()[0].GetPoints();
        ASSERT_EQ(centres.size(), 9u);
        EXPECT_NEAR(centres[4].GetX(), Bow(20), 1e-5);
        // The centres lie in the plane of the axis and x, so the zone between planes across x
        // and the cylindrical zone are both the width of their strip in that plane.
        const CVector axis = pin.GetActualCylinder().GetAxis();
        const CVector across = CUnitVector(axis.Cross(CVector(1, 0, 0)).Cross(axis));
        Points strip;
        for (const CPoint& c : centres)
            strip.emplace_back(axis.Dot(CVector(CPoint(), c)), across.Dot(CVector(CPoint(), c)), 0.0);
        const double exact = ExactStripWidth(strip);
        EXPECT_GT(exact, 0.01);
        EXPECT_GE(straightness.GetMeasuredValue(), exact - 1e-7) << kind;
        // Within the search's convergence tolerance.
        EXPECT_NEAR(straightness.GetMeasuredValue(), exact, 1e-4 * exact) << kind;
        EXPECT_EQ(straightness.GetStatus(), 1);
    }
    // At MMC the pin needs a size tolerance, and earns its departure from the MMC size.
    const double measured = straightness.GetMeasuredValue();
    straightness.SetMaterialCondition(1);
    EXPECT_FALSE(straightness.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{18});
    CGDTDiameter size;
    size.SetName("DIA");
    size.SetPlusMinus(16.0, -0.2, 0.1);
    size.SetFeature(&pin);
    ASSERT_TRUE(straightness.Evaluate());
    const double bonus = 16.1 - pin.GetActualCylinder().GetDiameter();
    ASSERT_GT(bonus, 0.05);
    EXPECT_NEAR(straightness.GetResults()[0].GetTolerance(), 0.05 + bonus, 1e-12);
    // A cap below the tolerance and bonus is what the zone is judged against.
    straightness.SetHasMaxTolerance(true);
    straightness.SetMaxTolerance(measured / 2);
    ASSERT_TRUE(straightness.Evaluate());
    EXPECT_EQ(straightness.GetStatus(), 2);
    EXPECT_DOUBLE_EQ(straightness.GetResults()[0].GetTolerance(), measured / 2);
}

TEST_F(CylinderStraightness, LineElementsOfThePin)
{
    pin.SetProbePoints(BentPin(6));
    straightness.SetKind(2);
    straightness.SetTolerance(0.05);
    ASSERT_TRUE(straightness.Evaluate());
    // One result per generator; each sees the bow as seen from its side.
    const auto results = straightness.GetResults();
    ASSERT_EQ(results.size(), 6u);
    for (const CStraightnessResult& result : results) {
        // The exact zone in the plane of the fitted axis and the generator's first point.
        const CLine axis = pin.GetActualCylinder().GetAxisLine();
        const CPoint first = result.GetPoints().front();
        const CVector along = axis.GetDirection();
        const CVector radial =
            CUnitVector(CVector(axis.GetPoint(), first) - along * along.Dot(CVector(axis.GetPoint(), first)));
        Points profile;
        for (const CPoint& p : result.GetPoints())
            profile.emplace_back(along.Dot(CVector(CPoint(), p)), radial.Dot(CVector(CPoint(), p)), 0.0);
        EXPECT_NEAR(result.GetValue(), ExactStripWidth(profile), 1e-6 * ExactStripWidth(profile) + 1e-9);
    }
}

TEST_F(CylinderStraightness, TooFewCentresOrPoints)
{
    CFittingGDT fitting;
    const CLine axis(CPoint(), CVector(0, 0, 1));
    std::vector<CCompPt> points;
    for (const CProbePoint& p : BentPin())
        points.emplace_back(p.GetActualPoint(), CUnitVector(p.GetActualNormal()), p.GetActualPoint(),
                            CUnitVector(p.GetActualNormal()));
    // Five points are too few; six are enough to start.
    EXPECT_FALSE(fitting.EvaluateMedianLineStraightness(&straightness, {points.begin(), points.begin() + 5}, axis, 1));
    EXPECT_EQ(GetErrorList()->back().GetCode(), 5);

    // Sections whose points lie within 1.25° of one line give no centre.
    std::vector<CCompPt> flatRings;
    for (int ring = 0; ring < 3; ++ring)
        for (int k = 0; k < 4; ++k)
            flatRings.emplace_back(CPoint(8 + 0.01 * k, k * 0.1, ring * 5.0), CUnitVector(1, 0, 0), CPoint(),
                                   CUnitVector(1, 0, 0));
    GetErrorList()->clear();
    EXPECT_FALSE(fitting.EvaluateMedianLineStraightness(&straightness, flatRings, axis, 1));
    EXPECT_EQ(GetErrorList()->back().GetCode(), 4);
    EXPECT_TRUE(straightness.HasTooFewPoints());
    EXPECT_EQ(straightness.GetStatus(), 3);
}
} // namespace
