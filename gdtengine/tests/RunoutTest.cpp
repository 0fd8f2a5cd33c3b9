#include "ReportedErrors.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/PatternFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/Datum.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/RunoutTolerances.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

// One measured ring of a turned diameter: its height, the offset of its centre from the axis
// along X and its radius.
struct Ring {
    double z, offset, radius;
};

// A cylinder on the Z axis of nominal radius `radius`, probed on eight points of each ring and
// then moved by `motion`.
std::unique_ptr<CGDTCylinder> Turned(const char* name, double radius, const std::vector<Ring>& rings,
                                     const CTransform& motion)
{
    auto cylinder = std::make_unique<CGDTCylinder>();
    cylinder->SetName(name);
    cylinder->SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), radius));
    std::vector<CProbePoint> probes;
    for (const Ring& ring : rings)
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * std::numbers::pi * k / 8;
            const CVector radial(std::cos(a), std::sin(a), 0);
            probes.emplace_back((CPoint(ring.offset, 0, ring.z) + radial * ring.radius).Transform(motion),
                                radial.Transform(motion), 0.0);
        }
    cylinder->SetProbePoints(probes);
    return cylinder;
}

// A shaft: datum journal A (radius 10, true) and a diameter of radius 5 turned on it with
// rings that run out by a known eccentricity.
class Runout : public ::testing::Test
{
protected:
    void Build(const std::vector<Ring>& rings, const CTransform& motion = CTransform())
    {
        journal = Turned("A", 10.0, {{-20, 0, 10}, {-5, 0, 10}}, motion);
        ASSERT_TRUE(journal->Solve());
        label.SetLabel("A");
        label.SetFeature(journal.get());
        diameter = Turned("D1", 5.0, rings, motion);
        for (IGDTWithDatums* t : {static_cast<IGDTWithDatums*>(&circular), static_cast<IGDTWithDatums*>(&total)})
            t->SetPrimaryDatums({&label}, {0});
        circular.SetName("CR1");
        circular.SetTolerance(0.05);
        circular.SetFeature(diameter.get());
        total.SetName("TR1");
        total.SetTolerance(0.05);
        total.SetFeature(diameter.get());
    }

    CEngineContext context;
    CEngineContext::Scope scope{context};
    std::unique_ptr<CGDTCylinder> journal, diameter;
    CGDTDatum label;
    CGDTCircularRunout circular;
    CGDTTotalRunout total;
};

// Ring at z 20 eccentric by 0.02; ring at z 40 eccentric by 0.01 and 0.03 larger: circular
// runouts 0.04 and 0.02; total runout from 5 - 0.02 to 5.03 + 0.01, that is 0.06.
const std::vector<Ring> Shaft = {{20, 0.02, 5.0}, {40, 0.01, 5.03}};

TEST_F(Runout, EccentricRingsRunOutByTwiceTheirEccentricity)
{
    for (const CTransform& motion : {CTransform(), CTransform(4, -3, 12, 0.3, -0.2, 1.1)}) {
        Build(Shaft, motion);
        ASSERT_TRUE(circular.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(circular.GetMeasuredValue(), 0.04, 1e-9);
        EXPECT_EQ(circular.GetStatus(), 1);
        const std::vector<CCircularRunoutResult> rings = circular.GetResults();
        ASSERT_EQ(rings.size(), 2u);
        EXPECT_NEAR(rings[0].GetValue(), 0.04, 1e-9);
        EXPECT_NEAR(rings[1].GetValue(), 0.02, 1e-9);
        EXPECT_EQ(rings[1].GetFeature(), diameter.get());
        EXPECT_FALSE(circular.HasSparseSection());

        ASSERT_TRUE(total.Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(total.GetMeasuredValue(), 0.06, 1e-9);
        EXPECT_EQ(total.GetStatus(), 2);
        ASSERT_EQ(total.GetResults().size(), 1u);
        EXPECT_NEAR(total.GetResults()[0].GetValue(), 0.06, 1e-9);
    }
}

TEST_F(Runout, APatternOfDiametersRunsOutAsOneSurface)
{
    // The shaft's diameter and a second one, eccentric by 0.035 at z 60: its ring runs out 0.07,
    // and the two surfaces together from 5 - 0.035 to 5.03 + 0.01.
    Build(Shaft);
    auto second = Turned("D2", 5.0, {{60, 0.035, 5.0}}, CTransform());
    CGDTPattern pattern;
    pattern.SetName("Pattern");
    ASSERT_TRUE(pattern.SetSubFeatures({diameter.get(), second.get()}));
    circular.SetFeature(&pattern);
    total.SetFeature(&pattern);
    ASSERT_TRUE(circular.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(circular.GetMeasuredValue(), 0.07, 1e-9);
    EXPECT_EQ(circular.GetStatus(), 2);
    ASSERT_EQ(circular.GetResults().size(), 3u);
    EXPECT_EQ(circular.GetResults()[2].GetFeature(), second.get());
    ASSERT_TRUE(total.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(total.GetMeasuredValue(), 0.075, 1e-9);

    // A member that cannot run out is named.
    CGDTPoint point;
    point.SetName("PT");
    ASSERT_TRUE(pattern.SetSubFeatures({diameter.get(), &point}));
    EXPECT_FALSE(circular.Validate());
    ASSERT_FALSE(GetErrorList()->empty());
    EXPECT_EQ(GetErrorList()->back().GetCode(), 67);
    EXPECT_EQ(GetErrorList()->back().GetArgument1(), CMyString("PT"));

    // Handed such a member, both evaluations fail rather than judge the members before it: D1 alone
    // runs out 0.04 and would pass the pattern, while D2 behind the point runs out 0.07.
    CFittingGDT fitting;
    EXPECT_FALSE(fitting.EvaluateCircularRunout(&circular, {diameter.get(), &point, second.get()}));
    EXPECT_EQ(circular.GetStatus(), 3);
    EXPECT_FALSE(fitting.EvaluateTotalRunout(&total, {diameter.get(), &point, second.get()}));
    EXPECT_EQ(total.GetStatus(), 3);
}

TEST_F(Runout, SectionWidthGroupsRingsAndFlagsLonePoints)
{
    // Rings 0.4 apart fall into one element at width 1 (the default for widths of 0 or less).
    Build({{20, 0.02, 5.0}, {20.4, 0.01, 5.01}});
    for (double width : {1.0, 0.0, -2.0}) {
        SCOPED_TRACE(width);
        circular.SetSectionWidth(width);
        ASSERT_TRUE(circular.Evaluate());
        ASSERT_EQ(circular.GetResults().size(), 1u);
        EXPECT_NEAR(circular.GetMeasuredValue(), 0.04, 1e-9);
    }
    circular.SetSectionWidth(0.2);
    ASSERT_TRUE(circular.Evaluate());
    EXPECT_EQ(circular.GetResults().size(), 2u);
    EXPECT_NEAR(circular.GetMeasuredValue(), 0.04, 1e-9);
    EXPECT_FALSE(circular.HasSparseSection());

    circular.Reset();
    EXPECT_EQ(circular.GetStatus(), 0);
    EXPECT_EQ(circular.GetMeasuredValue(), -1.0);
    EXPECT_TRUE(circular.GetResults().empty());
}

// Without a feature to judge, or with an excluded one, the circular runout names itself and the
// total runout fails without a message.
TEST_F(Runout, NoFeatureToJudge)
{
    Build(Shaft);
    diameter->SetExcluded(true);
    struct Row {
        IGDTAnnotation& tolerance;
        IGDTFeature* feature;
        std::vector<int> codes;
    } rows[] = {{circular, nullptr, {121}}, {circular, diameter.get(), {121}},
                {total, nullptr, {}},       {total, diameter.get(), {}}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tolerance.GetName().GetBuffer());
        row.tolerance.SetFeature(row.feature);
        GetErrorList()->emplace_back(7, CMyString("stale"));
        EXPECT_FALSE(row.tolerance.Validate());
        EXPECT_EQ(Codes(), row.codes);
        EXPECT_FALSE(row.tolerance.Evaluate());
        EXPECT_EQ(Codes(), row.codes);
    }
}

// A face known by its planes with one comparison point, or two on rings far apart: the circular
// runout fails on too few points before it looks at the rings, then on rings of a single point
// each; the total runout runs out two points, and on one point fails naming too few points rather
// than keep the result of the evaluation before.
TEST_F(Runout, TooFewPointsAndLonePointRings)
{
    Build(Shaft);
    CGDTPlane face;
    face.SetName("F1");
    const CPlane square(CPoint(0, 0, 30), CVector(0, 0, 1));
    face.SetNominalPlane(square);
    face.SetActualPlane(square);
    circular.SetFeature(&face);
    total.SetFeature(&face);
    const auto onFace = [](double x) {
        return CCompPt(CPoint(x, 0, 30), CUnitVector(0, 0, 1), CPoint(x, 0, 30), CUnitVector(0, 0, 1));
    };
    struct Row {
        std::vector<double> radii;
        std::vector<int> circularCodes;
        bool lonePointRing;
        std::vector<int> totalCodes;
        int totalStatus;
    } rows[] = {{{4, 8}, {4}, true, {}, 1}, {{4}, {5}, false, {5}, 3}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.radii.size());
        std::vector<CCompPt> points;
        for (double r : row.radii)
            points.push_back(onFace(r));
        face.SetComparisonPoints(points);
        EXPECT_FALSE(circular.Evaluate());
        EXPECT_EQ(Codes(), row.circularCodes);
        EXPECT_EQ(circular.HasSparseSection(), row.lonePointRing);
        EXPECT_EQ(circular.GetStatus(), 3);
        EXPECT_EQ(total.Evaluate(), row.totalStatus != 3);
        EXPECT_EQ(Codes(), row.totalCodes);
        EXPECT_EQ(total.GetStatus(), row.totalStatus);
        circular.Reset(); // the total runout is not reset: the second row follows the first
    }
}

TEST_F(Runout, RefusedSetUps)
{
    Build(Shaft);
    // No primary datum.
    CGDTCircularRunout bare;
    bare.SetName("CR2");
    bare.SetFeature(diameter.get());
    EXPECT_FALSE(bare.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{22});
    // MMC on the datum of a total runout is refused (72), after a datum without a size tolerance
    // has said it knows no MMC size (18); RFS is accepted.
    total.SetPrimaryDatums({&label}, {3});
    EXPECT_TRUE(total.Validate());
    total.SetPrimaryDatums({&label}, {1});
    EXPECT_FALSE(total.Validate());
    EXPECT_EQ(Codes(), (std::vector<int>{18, 72}));
    CGDTDiameter journalSize;
    journalSize.SetName("DIA A");
    journalSize.SetToleranceOnly(-0.1, 0.0);
    journalSize.SetFeature(journal.get());
    EXPECT_FALSE(total.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{72});
    // A point carries no runout.
    CGDTPoint point;
    point.SetName("P1");
    circular.SetFeature(&point);
    EXPECT_FALSE(circular.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{67});
    // A diameter measured off the datum axis is not coaxial with it.
    circular.SetFeature(diameter.get());
    diameter->SetNominalCylinder(CCylinder(CPoint(0.5, 0, 0), CVector(0, 0, 1), 5.0));
    ASSERT_TRUE(diameter->Solve());
    EXPECT_FALSE(circular.Prepare(0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{137});
    // No points to solve from (7) nor to judge (4, naming the tolerance).
    CGDTCylinder unprobed;
    unprobed.SetName("D2");
    unprobed.SetNominalCylinder(CCylinder(CPoint(), CVector(0, 0, 1), 5.0));
    circular.SetFeature(&unprobed);
    EXPECT_FALSE(circular.Evaluate());
    EXPECT_EQ(Codes(), (std::vector<int>{7, 4}));
    EXPECT_EQ(circular.GetStatus(), 3);
    // MMC on a datum of a circular runout is refused too.
    circular.SetFeature(diameter.get());
    circular.SetPrimaryDatums({&label}, {2});
    EXPECT_FALSE(circular.Validate());
    EXPECT_EQ(Codes().back(), 71);
}

TEST_F(Runout, AWobblingFaceRunsOutRingByRing)
{
    // A face square to the axis at z = 30, tilted by 0.001 about X: a ring of radius r wobbles
    // by 2 r 0.001 along the axis; the total runout is that of the outer ring.
    Build(Shaft);
    CGDTPlane face;
    face.SetName("F1");
    face.SetNominalPlane(CPlane(CPoint(0, 0, 30), CVector(0, 0, 1)));
    std::vector<CProbePoint> probes;
    for (double r : {10.0, 20.0})
        for (int k = 0; k < 8; ++k) {
            const double a = 2 * std::numbers::pi * k / 8;
            probes.emplace_back(CPoint(r * std::cos(a), r * std::sin(a), 30 + 0.001 * r * std::sin(a)),
                                CVector(0, 0, 1), 0.0);
        }
    face.SetProbePoints(probes);
    ASSERT_TRUE(face.Solve());
    circular.SetFeature(&face);
    total.SetFeature(&face);
    ASSERT_TRUE(circular.Prepare(0, 1)) << testing::PrintToString(Codes());
    ASSERT_TRUE(circular.Evaluate()) << testing::PrintToString(Codes());
    const std::vector<CCircularRunoutResult> rings = circular.GetResults();
    ASSERT_EQ(rings.size(), 2u);
    EXPECT_NEAR(rings[0].GetValue(), 0.02, 1e-9);
    EXPECT_NEAR(rings[1].GetValue(), 0.04, 1e-9);
    EXPECT_NEAR(circular.GetMeasuredValue(), 0.04, 1e-9);
    ASSERT_TRUE(total.Evaluate());
    EXPECT_NEAR(total.GetMeasuredValue(), 0.04, 1e-9);
    EXPECT_EQ(total.GetStatus(), 1);

    // A pattern within a pattern hands over each member's points with its own way of sectioning:
    // the diameter's rings across the axis, the face's rings about it.
    CGDTPattern inner, outer;
    inner.SetName("Inner");
    outer.SetName("Outer");
    ASSERT_TRUE(inner.SetSubFeatures({diameter.get(), &face}));
    ASSERT_TRUE(outer.SetSubFeatures({&inner}));
    circular.SetFeature(&outer);
    ASSERT_TRUE(circular.Evaluate()) << testing::PrintToString(Codes());
    // Two rings of the diameter, two of the face (one ring about the axis would hold both diameters).
    const std::vector<CCircularRunoutResult> sections = circular.GetResults();
    ASSERT_EQ(sections.size(), 4u);
    EXPECT_NEAR(sections[0].GetValue(), 0.04, 1e-9);
    EXPECT_NEAR(sections[1].GetValue(), 0.02, 1e-9);
    circular.SetFeature(&face);

    // A face along the axis is not square to it.
    face.SetNominalPlane(CPlane(CPoint(0, 0, 30), CVector(1, 0, 0)));
    EXPECT_FALSE(circular.Prepare(0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{138});
}

// A face carries a runout only square to the datum axis: within a degree of it, from its nominal
// plane; without one it is incomplete. MMC or LMC on any datum is refused by the kind's error.
TEST_F(Runout, AFaceSquareToTheDatumAxis)
{
    Build(Shaft);
    CGDTDiameter journalSize;
    journalSize.SetName("DIA A");
    journalSize.SetToleranceOnly(-0.1, 0.0);
    journalSize.SetFeature(journal.get());
    CGDTPlane face;
    face.SetName("F2");
    circular.SetFeature(&face);
    total.SetFeature(&face);

    const double degree = std::numbers::pi / 180;
    const struct {
        double tilt;
        std::vector<int> codes;
    } tilts[] = {{0.5 * degree, {}}, {-0.5 * degree, {}}, {1.5 * degree, {138}}, {0.5 * std::numbers::pi, {138}}};
    for (const auto& t : tilts) {
        SCOPED_TRACE(t.tilt);
        face.SetNominalPlane(CPlane(CPoint(0, 0, 30), CVector(0, std::sin(t.tilt), std::cos(t.tilt))));
        for (IGDTAnnotation* runout : {static_cast<IGDTAnnotation*>(&circular), static_cast<IGDTAnnotation*>(&total)}) {
            EXPECT_EQ(runout->Prepare(0, 1), t.codes.empty());
            EXPECT_EQ(Codes(), t.codes);
            GetErrorList()->clear();
        }
    }
    face.SetNominalPlane(CPlane());
    EXPECT_TRUE(total.Prepare(0, 0)) << "the geometry is asked only with the datum test";
    EXPECT_FALSE(total.Prepare(0, 1));
    EXPECT_EQ(Codes(), std::vector<int>{139});
    EXPECT_NE(std::string(GetErrorList()->front().GetText().GetBuffer()).find("F2"), std::string::npos);

    const struct {
        int modifier;
        std::vector<int> circularCodes, totalCodes;
    } modifiers[] = {{0, {}, {}}, {3, {}, {}}, {1, {71}, {72}}, {2, {71}, {72}}};
    for (const auto& m : modifiers) {
        SCOPED_TRACE(m.modifier);
        circular.SetPrimaryDatums({&label}, {m.modifier});
        total.SetPrimaryDatums({&label}, {m.modifier});
        EXPECT_EQ(circular.Validate(), m.circularCodes.empty());
        EXPECT_EQ(Codes(), m.circularCodes);
        EXPECT_EQ(total.Validate(), m.totalCodes.empty());
        EXPECT_EQ(Codes(), m.totalCodes);
    }

    // A datum that cannot be evaluated fails the body: the face's support leaves the runout in error.
    face.SetNominalPlane(CPlane(CPoint(0, 0, 30), CVector(0, 0, 1)));
    std::vector<CProbePoint> probes;
    for (int k = 0; k < 8; ++k) {
        const double a = 2 * std::numbers::pi * k / 8;
        probes.emplace_back(CPoint(10 * std::cos(a), 10 * std::sin(a), 30), CVector(0, 0, 1), 0.0);
    }
    face.SetProbePoints(probes);
    CGDTCylinder unprobed;
    unprobed.SetName("A2");
    label.SetFeature(&unprobed);
    circular.SetPrimaryDatums({&label}, {0});
    void* support = nullptr;
    ASSERT_TRUE(face.QueryInterface(GDTIds::SupportFor(GDTIds::CircularRunoutType), &support));
    EXPECT_FALSE(static_cast<ISupportGDTBase*>(support)->Evaluate(&circular));
    EXPECT_EQ(circular.GetStatus(), 3);
}

} // namespace
