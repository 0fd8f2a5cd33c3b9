/*
 * Checks a two-tier position tolerance on four holes against values worked out by hand. The
 * helpers make faces and holes with exact synthetic probe points, and the fixture's Build wires
 * them into a pattern, a size tolerance, three datums and the composite tolerance. A test calls
 * Build first, then Evaluate, then reads the status, measured value and lower-tier results. Build
 * appends to the shared hole list, so tests that build repeatedly empty it after each round.
 */
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

// A face through `origin` with outward normal `normal`, probed on a 5 x 5 grid spanning 40 x 40.
std::unique_ptr<CGDTPlane> Face(const char* name, const CVector& normal, const CVector& u)
{
    auto face = std::make_unique<CGDTPlane>();
    face->SetName(name);
    face->SetNominalPlane(CPlane(CPoint(), normal));
    // The second grid direction; for face A, Z cross X gives Y, so the probes cover 0 to 40 in
    // both. `u` must be a unit vector perpendicular to `normal`, or the points leave the plane or
    // the spacing changes.
    const CVector v = normal.Cross(u);
    std::vector<CProbePoint> probes;
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            probes.emplace_back(CPoint() + u * (10.0 * i) + v * (10.0 * j), normal, 0.0);
    face->SetProbePoints(probes);
    return face;
}

// A through hole of diameter 10 along Z at (x, y), measured at (x + dx, y + dy).
std::unique_ptr<CGDTCylinder> Hole(const char* name, double x, double y, double dx, double dy)
{
    auto hole = std::make_unique<CGDTCylinder>();
    hole->SetName(name);
    hole->SetNominalCylinder(CCylinder(CPoint(x, y, 0), CVector(0, 0, 1), 5.0));
    std::vector<CProbePoint> probes;
    for (double z : {2.0, 8.0})
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * std::numbers::pi * k / 8;
            const CVector radial(std::cos(a), std::sin(a), 0);
            // Only the probes carry (dx, dy); the nominal axis stays at (x, y). Their distance of
            // exactly 5 from the shifted axis keeps the measured diameter at 10.
            probes.emplace_back(CPoint(x + dx, y + dy, z) + radial * 5.0, radial, 0.0);
        }
    hole->SetProbePoints(probes);
    return hole;
}

// Four holes about the pattern centre (40, 35), all 25 from it, measured shifted together by
// (0.3, 0.1) and spread outward by 0.02 each: no rigid motion brings two opposite holes closer
// than 0.04 apart beyond their nominal distance, so the lower tier's best position is 0.04.
class CompositePattern : public ::testing::Test
{
protected:
    // ASSERT_TRUE needs a void function, and a failure in here leaves Build but not the test that
    // called it.
    void Build(double upper, double lower, int lowerCondition)
    {
        faceA = Face("A", CVector(0, 0, 1), CVector(1, 0, 0));
        faceB = Face("B", CVector(-1, 0, 0), CVector(0, 1, 0));
        faceC = Face("C", CVector(0, -1, 0), CVector(0, 0, 1));
        for (CGDTPlane* face : {faceA.get(), faceB.get(), faceC.get()})
            ASSERT_TRUE(face->Solve());
        std::vector<IGDTObject*> members;
        const double corners[4][2] = {{20, 20}, {60, 20}, {20, 50}, {60, 50}};
        for (int i = 0; i < 4; ++i) {
            // Unit direction from the pattern centre to the hole: (20, 20) gives (-0.8, -0.6), so
            // H1 is offset by (0.284, 0.088).
            const double ux = (corners[i][0] - 40) / 25, uy = (corners[i][1] - 35) / 25;
            holes.push_back(Hole(("H" + std::to_string(i + 1)).c_str(), corners[i][0], corners[i][1], 0.3 + 0.02 * ux,
                                 0.1 + 0.02 * uy));
            members.push_back(holes.back().get());
        }
        pattern.SetName("4X HOLE");
        ASSERT_TRUE(pattern.SetSubFeatures(members));
        pattern.Reset();
        size.SetName("4X DIA");
        // With a lower deviation of 0 the smallest allowed hole is 10, just what the holes
        // measure, so they start without bonus.
        size.SetToleranceOnly(0.0, 0.1);
        size.SetFeature(&pattern);
        for (auto [label, face, name] : {std::tuple{&labelA, faceA.get(), "A"}, std::tuple{&labelB, faceB.get(), "B"},
                                         std::tuple{&labelC, faceC.get(), "C"}}) {
            label->SetLabel(name);
            label->SetFeature(face);
        }
        composite.SetName("CPOS1");
        composite.SetTolerance(upper);
        composite.SetMaterialCondition(1);
        composite.SetLowerTierTolerance(lower);
        composite.SetLowerTierMaterialCondition(lowerCondition);
        // Repeating only A leaves the lower tier free to slide in X and Y and to turn about Z; B
        // and C bind the upper tier alone.
        composite.SetLowerTierUsesPrimaryDatum(true);
        composite.SetFeature(&pattern);
        composite.SetPrimaryDatums({&labelA}, {0});
        composite.SetSecondaryDatums({&labelB}, {0});
        composite.SetTertiaryDatums({&labelC}, {0});
    }

    std::vector<int> Codes()
    {
        std::vector<int> codes;
        for (const CErrorMessage& e : *GetErrorList())
            codes.push_back(e.GetCode());
        return codes;
    }

    // Declaration order matters: the scope needs a constructed context, and members are destroyed
    // in reverse, so the tolerances and labels go before the features they point to, and the
    // context goes last.
    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTPlane> faceA, faceB, faceC;
    std::vector<std::unique_ptr<CGDTCylinder>> holes;
    CGDTPattern pattern;
    CGDTDiameter size;
    CGDTDatum labelA, labelB, labelC;
    CGDTCompositePosition composite;
};

// Upper tier: the datums fix everything, each hole is twice its whole offset.
double UpperValue()
{
    // The worst hole is the one whose spread adds to the shift: 2 * hypot(0.316, 0.112), about
    // 0.6705.
    double worst = 0.0;
    for (double ux : {-0.8, 0.8})
        for (double uy : {-0.6, 0.6})
            worst = std::max(worst, 2 * std::hypot(0.3 + 0.02 * ux, 0.1 + 0.02 * uy));
    return worst;
}

TEST_F(CompositePattern, TheLowerTierFitsThePatternFreeToSlideAndTurnOnItsDatum)
{
    Build(0.8, 0.05, 1);
    ASSERT_TRUE(composite.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(composite.GetMeasuredValue(), UpperValue(), 1e-6);
    EXPECT_EQ(composite.GetStatus(), 1);
    const std::vector<CPositionResult> lower = composite.GetLowerTierResults();
    ASSERT_EQ(lower.size(), 4u);
    double value = 0.0;
    ASSERT_TRUE(composite.GetLowerTierValue(value));
    EXPECT_NEAR(value, 0.04, 1e-5);
    // A numeric fit may stop slightly above the optimum, but no rigid motion gets below it, hence
    // the much tighter lower bound.
    EXPECT_GE(value, 0.04 - 1e-9);
    // The lower-tier fit carries the common shift.
    const CTransform fit = composite.GetLowerTierBestFitTransform();
    // Comparing lengths leaves the sign of the shift open. The tolerance is loose because a turn
    // of 0.00001 about the origin already moves the pattern centre, 53 away, by about 0.0005.
    EXPECT_NEAR(std::hypot(fit.GetElement(9), fit.GetElement(10)), std::hypot(0.3, 0.1), 1e-3);
    for (const CPositionResult& r : lower)
        EXPECT_NEAR(r.GetZone(), 0.05, 1e-9) << "holes at MMC: no bonus";
}

TEST_F(CompositePattern, TheLowerTierOnlyTurnsAPassIntoAFail)
{
    // Status 1 is a pass and 2 a fail. The third row fails both tiers, the first two one tier
    // each, and only the last passes both.
    struct Case {
        double upper, lower;
        int status;
    };
    // 0.04 needed below; about 0.65 above.
    for (const Case& c : {Case{0.8, 0.03, 2}, Case{0.5, 0.05, 2}, Case{0.5, 0.03, 2}, Case{0.8, 0.05, 1}}) {
        SCOPED_TRACE(testing::Message() << c.upper << " / " << c.lower);
        Build(c.upper, c.lower, 1);
        // Evaluate returns true for failing parts too; the verdict is in the status.
        ASSERT_TRUE(composite.Evaluate());
        EXPECT_EQ(composite.GetStatus(), c.status);
        EXPECT_NEAR(composite.GetMeasuredValue(), UpperValue(), 1e-6) << "the measured value is the upper tier's";
        holes.clear();
    }
}

TEST_F(CompositePattern, LowerZonesKeepTheBonusOnlyAtTheSameCondition)
{
    // A hole 0.06 over its MMC size gains 0.06 of bonus in both tiers, or none in the lower tier
    // at another condition.
    for (int condition : {1, 0}) {
        Build(0.8, 0.05, condition);
        std::vector<CProbePoint> probes = holes[0]->GetProbePoints();
        for (CProbePoint& p : probes) {
            const CVector radial = p.GetActualNormal();
            // Moving each point outward by 0.03 makes the diameter 10.06, still inside the size
            // limits.
            p.SetActualPoint(p.GetActualPoint() + radial * 0.03);
        }
        holes[0]->SetProbePoints(probes);
        ASSERT_TRUE(composite.Evaluate()) << testing::PrintToString(Codes());
        const std::vector<CPositionResult> lower = composite.GetLowerTierResults();
        ASSERT_EQ(lower.size(), 4u);
        // Bonus belongs to the single hole: 0.05 + 0.06 = 0.11 for the enlarged one, while its
        // neighbour keeps 0.05.
        EXPECT_NEAR(lower[0].GetZone(), condition == 1 ? 0.11 : 0.05, 1e-6);
        EXPECT_NEAR(lower[1].GetZone(), 0.05, 1e-9);
        // Without this, holes[0] in the second round would still be the first round's hole, which
        // is not among the new pattern members.
        holes.clear();
    }
}

} // namespace
