#include "ReportedErrors.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

using namespace GDTAnalysis;

namespace CylinderFormCases
{

namespace
{
// A pin of nominal radius 5 about the axis through `origin` along `axis`, probed on 24 points of
// each ring at the heights given; `radius`(height, angle) is the measured radius there.
void Probe(CGDTCylinder& pin, const CPoint& origin, const CVector& axis, const std::vector<double>& heights,
           const std::function<double(double, double)>& radius)
{
    const CUnitVector w(axis);
    const CUnitVector u(CVector(1, 0, 0).Cross(w).Length() > 0.1 ? CVector(1, 0, 0).Cross(w)
                                                                 : CVector(0, 1, 0).Cross(w));
    const CVector v = CVector(w).Cross(u);
    pin.SetName("PIN");
    pin.SetInternal(false);
    pin.SetNominalCylinder(CCylinder(origin, axis, 5.0));
    std::vector<CProbePoint> probes;
    for (double z : heights)
        for (int k = 0; k < 24; ++k) {
            const double a = 2 * std::numbers::pi * k / 24;
            const CVector radial = CVector(u) * std::cos(a) + v * std::sin(a);
            probes.emplace_back(origin + CVector(w) * z + radial * radius(z, a), radial, 0.0);
        }
    pin.SetProbePoints(probes);
}
} // namespace

// Exact zones by symmetry: a barrel whose middle ring is 0.01 larger needs 0.01 about the true
// axis; a perfect pin on a leaning axis needs none.
TEST(CylinderForm, CylindricityIsTheNarrowestRadialZone)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    struct Case {
        CVector axis;
        std::function<double(double, double)> radius;
        double zone;
    } cases[] = {
        {CVector(0, 0, 1), [](double z, double) { return z == 10 ? 5.01 : 5.0; }, 0.01},
        {CVector(0.3, -0.2, 1), [](double, double) { return 5.0; }, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        CGDTCylinder pin;
        Probe(pin, CPoint(3, 4, 5), c.axis, {0, 10, 20}, c.radius);
        CGDTCylindricity cylindricity;
        cylindricity.SetName("CYL1");
        cylindricity.SetTolerance(0.005);
        cylindricity.SetFeature(&pin);
        ASSERT_TRUE(cylindricity.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(cylindricity.GetMeasuredValue(), c.zone, 1e-6);
        EXPECT_EQ(cylindricity.GetStatus(), c.zone > 0.005 ? 2 : 1);
        const std::vector<CCylindricityResult> results = cylindricity.GetResults();
        ASSERT_EQ(results.size(), 1u);
        EXPECT_EQ(results[0].GetFeature(), &pin);
        EXPECT_NEAR(CUnitVector(results[0].GetCylinder().GetAxis()).Dot(CUnitVector(c.axis)), 1.0, 1e-8);
    }

    // One ring lies in a plane: no cylinder to start from.
    CGDTCylinder ring;
    Probe(ring, CPoint(), CVector(0, 0, 1), {0}, [](double, double) { return 5.0; });
    CGDTCylindricity cylindricity;
    cylindricity.SetName("CYL2");
    cylindricity.SetFeature(&ring);
    EXPECT_FALSE(cylindricity.Evaluate());
    EXPECT_EQ(Codes().back(), 4);
    EXPECT_EQ(cylindricity.GetStatus(), 3);
}

// One result per cross-section; the worst section (three lobes of 0.01 about radius 5: 0.02)
// is the measured value.
TEST(CylinderForm, CircularityIsJudgedSectionBySection)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTCylinder pin;
    Probe(pin, CPoint(), CVector(0, 0, 1), {0, 10, 20},
          [](double z, double a) { return z == 20 ? 5.0 + 0.01 * std::cos(3 * a) : 5.0; });
    CGDTCircularity circularity;
    circularity.SetName("CIRC3");
    circularity.SetTolerance(0.01);
    circularity.SetFeature(&pin);
    ASSERT_TRUE(circularity.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(circularity.GetMeasuredValue(), 0.02, 1e-7);
    EXPECT_EQ(circularity.GetStatus(), 2);
    const std::vector<CCircularityResult> sections = circularity.GetResults();
    ASSERT_EQ(sections.size(), 3u);
    EXPECT_NEAR(sections[0].GetValue(), 0.0, 1e-7);
    EXPECT_NEAR(sections[2].GetValue(), 0.02, 1e-7);
    EXPECT_FALSE(circularity.HasTooFewPoints());

    // Without points nothing is judged.
    CGDTCylinder bare;
    bare.SetName("BARE");
    bare.SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 5.0));
    bare.SetActualCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 5.0));
    circularity.SetFeature(&bare);
    EXPECT_FALSE(circularity.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{4});
    EXPECT_EQ(circularity.GetStatus(), 3);
}

// The bodies' own limits: cylindricity needs five points and an axis longer than 0.0001;
// circularity judges only the cross-sections of three points or more whose circle fits.
TEST(CylinderForm, BodiesJudgeOnlyEnoughPointsAboutALongEnoughAxis)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CFittingGDT body;
    // Points of a perfect pin of radius 5 about the z axis, alternately at heights 0 and 10.
    auto pin = [](int count) {
        std::vector<CPoint> points;
        for (int k = 0; k < count; ++k) {
            const double a = 2 * std::numbers::pi * k / count;
            points.emplace_back(5 * std::cos(a), 5 * std::sin(a), 10.0 * (k % 2));
        }
        return points;
    };
    struct Case {
        int count;
        double axisLength;
        std::vector<int> errors;
    } cases[] = {{4, 1.0, {5}}, {5, 1.0, {}}, {5, 0.0001, {4}}, {5, 0.00011, {}}, {5, 1000.0, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " points, axis " << c.axisLength);
        GetErrorList()->clear();
        CGDTCylindricity cylindricity;
        cylindricity.SetName("CYL1");
        cylindricity.SetTolerance(0.001);
        EXPECT_EQ(body.EvaluateCylindricity(&cylindricity, pin(c.count), CPoint(), CVector(0, 0, c.axisLength)),
                  c.errors.empty());
        EXPECT_EQ(Codes(), c.errors);
        EXPECT_EQ(cylindricity.GetStatus(), c.errors.empty() ? 1 : 3);
        if (c.errors.empty()) {
            EXPECT_NEAR(cylindricity.GetMeasuredValue(), 0.0, 1e-9);
        }
    }

    // A ring at height 0 and two points at height 10: the pair only sets the flag.
    auto compared = [](const std::vector<CPoint>& points) {
        std::vector<CCompPt> out;
        for (const CPoint& p : points)
            out.emplace_back(p, CUnitVector(0, 0, 1), p, CUnitVector(0, 0, 1));
        return out;
    };
    std::vector<CPoint> points{{5, 0, 0}, {0, 5.01, 0}, {-5, 0, 0}, {0, -5, 0}, {5, 0, 10}, {-5, 0, 10}};
    GetErrorList()->clear();
    CGDTCircularity circularity;
    circularity.SetName("CIRC1");
    circularity.SetTolerance(0.1);
    ASSERT_TRUE(body.EvaluateCircularity(&circularity, compared(points), CVector(0, 0, 1)));
    EXPECT_TRUE(circularity.HasTooFewPoints());
    ASSERT_EQ(circularity.GetResults().size(), 1u);
    EXPECT_EQ(circularity.GetStatus(), 1);

    // Three points on one line give no circle: no result, no message, the value stays -1 and the
    // status written is replaced by 3.
    points = {{-5, 0, 0}, {0, 0, 0}, {5, 0, 0}, {5, 0, 10}, {-5, 0, 10}};
    GetErrorList()->clear();
    CGDTCircularity lineOnly;
    lineOnly.SetName("CIRC2");
    lineOnly.SetTolerance(0.1);
    EXPECT_FALSE(body.EvaluateCircularity(&lineOnly, compared(points), CVector(0, 0, 1)));
    EXPECT_TRUE(Codes().empty());
    EXPECT_TRUE(lineOnly.GetResults().empty());
    EXPECT_EQ(lineOnly.GetMeasuredValue(), -1.0);
    EXPECT_EQ(lineOnly.GetStatus(), 3);
}

// On its datum axis a cylinder may only slide and turn about it: every point keeps its 0.02 off
// the nominal, outward for a pin, inward for a hole.
TEST(CylinderForm, SurfaceProfileAboutTheNominalCylinder)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTCylinder journal;
    Probe(journal, CPoint(0, 0, -30), CVector(0, 0, 1), {0, 10}, [](double, double) { return 10.0; });
    journal.SetNominalCylinder(CCylinder(CPoint(0, 0, -30), CVector(0, 0, 1), 10.0));
    ASSERT_TRUE(journal.Solve());
    CGDTDatum label;
    label.SetLabel("A");
    label.SetFeature(&journal);
    for (bool internal : {false, true}) {
        SCOPED_TRACE(internal);
        CGDTCylinder pin;
        Probe(pin, CPoint(), CVector(0, 0, 1), {0, 10, 20}, [](double, double) { return 5.02; });
        pin.SetInternal(internal);
        CGDTSurfaceProfile profile;
        profile.SetName("PROF4");
        profile.SetTolerance(0.1);
        profile.SetUpperBoundary(0.05);
        profile.SetPrimaryDatums({&label}, {0});
        profile.SetFeature(&pin);
        ASSERT_TRUE(profile.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_EQ(profile.GetStatus(), 1);
        EXPECT_NEAR(profile.GetMeasuredValue(), 0.04, 1e-6);
        const std::vector<CProfileResult> results = profile.GetResults();
        ASSERT_EQ(results.size(), 72u);
        for (const CProfileResult& r : results)
            EXPECT_NEAR(r.GetDeviation(), internal ? -0.02 : 0.02, 1e-6);
    }

    CGDTCylinder bare;
    bare.SetName("BARE");
    CGDTSurfaceProfile profile;
    profile.SetName("PROF5");
    profile.SetFeature(&bare);
    EXPECT_FALSE(profile.Evaluate());
    EXPECT_EQ(Codes().back(), 27);
    EXPECT_EQ(profile.GetStatus(), 3);
}
} // namespace CylinderFormCases
