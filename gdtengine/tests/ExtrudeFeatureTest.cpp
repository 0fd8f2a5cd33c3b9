#include "DatumFaces.h"
#include "ReportedErrors.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/ExtrudeFeature.h"
#include "gdtengine/features/FilletFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/DepthTolerance.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"
#include "gdtengine/tolerances/PositionSupport.h"
#include "gdtengine/tolerances/PositionTolerance.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace GDTAnalysis;

namespace ExtrudeFeatureCases
{

using DatumFaces::DatumFace;

namespace
{
// Probe contacts on a quarter round of `radius` about the X axis at x = `x`, the nominal points
// on a round of 5.
std::vector<CProbePoint> QuarterRound(double radius, double x)
{
    std::vector<CProbePoint> probes;
    for (int i = 0; i < 7; ++i) {
        const double a = (std::numbers::pi / 2.0) * i / 6;
        const CVector out(0, std::cos(a), std::sin(a));
        probes.emplace_back(CPoint(x, radius * out.GetY(), radius * out.GetZ()) + out * 0.5, out,
                            CPoint(x, 5.0 * out.GetY(), 5.0 * out.GetZ()), out, 0.5);
    }
    return probes;
}

double SurfaceProfileOf(IGDTFeature& feature, CGDTSurfaceProfile& surface)
{
    surface.SetTolerance(0.1);
    surface.SetUpperBoundary(0.05);
    surface.SetFeature(&feature);
    EXPECT_TRUE(surface.Evaluate()) << testing::PrintToString(Codes());
    return surface.GetMeasuredValue();
}

// A face at height z, measured `rise` above it.
void SetUpFace(CGDTPlane& face, const char* name, double z, double rise)
{
    face.SetName(name);
    face.SetNominalPlane(CPlane(CPoint(0, 0, z), CVector(0, 0, 1)));
    face.SetActualPlane(CPlane(CPoint(0, 0, z + rise), CVector(0, 0, 1)));
}

} // namespace

// A surface profile on the extrude judges the zones of all its components at once, as one
// feature carrying all their points would be judged.
TEST(ExtrudeFeature, ProfileOverItsComponents)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTFillet onDesign, proud;
    onDesign.SetName("F1");
    proud.SetName("F2");
    onDesign.SetProbePoints(QuarterRound(5.0, 0.0));
    proud.SetProbePoints(QuarterRound(5.03, 10.0));
    CGDTExtrude extrude;
    extrude.SetName("EXT");
    extrude.SetSubFeatures({&onDesign, &proud});

    CGDTFillet together;
    together.SetName("F3");
    std::vector<CProbePoint> all = QuarterRound(5.0, 0.0), more = QuarterRound(5.03, 10.0);
    all.insert(all.end(), more.begin(), more.end());
    together.SetProbePoints(all);
    CGDTSurfaceProfile reference;
    const double expected = SurfaceProfileOf(together, reference);
    EXPECT_GT(expected, 0.005);
    CGDTSurfaceProfile whole;
    EXPECT_NEAR(SurfaceProfileOf(extrude, whole), expected, 1e-9);
    EXPECT_TRUE(extrude.IsSolved());
    EXPECT_EQ(whole.GetResults().size(), 14u);

    // A component without profile support adds nothing; without components there is no zone.
    CGDTPlane face;
    extrude.SetSubFeatures({&onDesign, &proud, &face});
    int count = -1;
    auto* support = SurfaceProfileSupportOf(&extrude);
    ASSERT_NE(support, nullptr);
    EXPECT_TRUE(support->GetZoneCount(&whole, count));
    EXPECT_EQ(count, 14);
    CGDTExtrude empty;
    empty.Solve();
    EXPECT_FALSE(SurfaceProfileSupportOf(&empty)->GetZoneCount(&whole, count));
    EXPECT_EQ(count, 0);
}

// The depth runs from the end feature to the reference face along the reference face's normal.
TEST(ExtrudeFeature, DepthFromTheReferenceToTheEnd)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane top, floor;
    top.SetNominalPlane(CPlane(CPoint(), CVector(0, 0, 1)));
    top.SetActualPlane(CPlane(CPoint(1, 2, 0.01), CVector(0, 0, 1)));
    floor.SetNominalPlane(CPlane(CPoint(0, 0, -8), CVector(0, 0, 1)));
    floor.SetActualPlane(CPlane(CPoint(3, 0, -8.05), CVector(0, 0, 1)));
    CGDTExtrude extrude;
    extrude.SetName("EXT");
    CGDTDepth depth;
    depth.SetName("D1");
    depth.SetToleranceOnly(-0.05, 0.05);
    depth.SetFeature(&extrude);
    // The limits about the nominal depth are read first: the depth has no references (106); then
    // the check's own error 9.
    EXPECT_FALSE(depth.Validate());
    EXPECT_EQ(Codes(), (std::vector<int>{106, 9}));

    extrude.SetEndFeature(&floor);
    extrude.SetReferenceFeature(&top);
    EXPECT_LT(floor.FindLink(&extrude), 0) << "the end feature is only kept";
    EXPECT_GE(top.FindLink(&extrude), 0);
    double lower = 0.0, upper = 0.0;
    ASSERT_TRUE(depth.ComputeLimits(&lower, &upper)) << testing::PrintToString(Codes());
    EXPECT_NEAR(lower, 8.0 - 0.05, 1e-12);
    ASSERT_TRUE(extrude.Solve());
    ASSERT_TRUE(depth.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(depth.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(depth.GetMeasuredValue(), 8.06, 1e-12);
    EXPECT_EQ(depth.GetStatus(), 2);
    EXPECT_EQ(extrude.GetComponentFeatures(), std::vector<IGDTObject*>{&floor});
    extrude.SetReferenceFeature(nullptr);
    EXPECT_LT(top.FindLink(&extrude), 0);
}
// Two point ends give no direction to measure along: the depth is not measured and the tolerance
// keeps what it had; a point against a plane is measured along the plane's normal.
TEST(ExtrudeFeature, DepthNeedsAPlaneAmongItsEnds)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPoint first, second;
    for (CGDTPoint* point : {&first, &second}) {
        point->SetNominalVector(CUnitVector(CVector(0, 0, 1)));
        ASSERT_TRUE(point->SetActualVector(CUnitVector(CVector(0, 0, 1))));
    }
    first.SetNominalPoint(CPoint(0, 0, 0));
    first.SetActualPoint(CPoint(0, 0, 0.02));
    second.SetNominalPoint(CPoint(4, 0, -8));
    second.SetActualPoint(CPoint(4, 0, -8.03));
    CGDTExtrude extrude;
    extrude.SetName("EXT");
    extrude.SetEndFeature(&second);
    extrude.SetReferenceFeature(&first);
    ASSERT_TRUE(extrude.Solve());
    CGDTDepth depth;
    depth.SetName("D1");
    depth.SetLimits(7.9, 8.1);
    depth.SetFeature(&extrude);
    depth.SetMeasuredValue(-1.0);
    depth.SetStatus(0);
    double value = -1.0;
    EXPECT_FALSE(extrude.GetDepth(true, value));
    EXPECT_EQ(value, -1.0) << "the depth is not written";
    EXPECT_EQ(Codes(), std::vector<int>{10});
    GetErrorList()->clear();
    EXPECT_FALSE(depth.Evaluate());
    EXPECT_EQ(Codes(), std::vector<int>{10});
    EXPECT_EQ(depth.GetStatus(), 0);
    EXPECT_EQ(depth.GetMeasuredValue(), -1.0);
    EXPECT_TRUE(depth.GetResults().empty());

    CGDTPlane floor;
    floor.SetNominalPlane(CPlane(CPoint(0, 0, -8), CVector(0, 0, 1)));
    floor.SetActualPlane(CPlane(CPoint(3, 0, -8.05), CVector(0, 0, 1)));
    extrude.SetEndFeature(&floor);
    GetErrorList()->clear();
    ASSERT_TRUE(depth.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(depth.GetMeasuredValue(), 8.07, 1e-12);
    EXPECT_EQ(depth.GetStatus(), 1);

    // A point end never measured has no actual point to give: no depth (error 10). Kept at the
    // origin in its place, it would report the floor's 8.05 below the origin as the depth.
    CGDTPoint unmeasured;
    unmeasured.SetNominalPoint(CPoint(0, 0, 0));
    unmeasured.SetNominalVector(CUnitVector(CVector(0, 0, 1)));
    extrude.SetReferenceFeature(&unmeasured);
    CPoint none;
    CUnitVector along;
    ASSERT_FALSE(unmeasured.GetActualPoint(none, along));
    EXPECT_NEAR(std::fabs(CVector(0, 0, 1).Dot(CVector(CPoint(3, 0, -8.05), CPoint()))), 8.05, 1e-12);
    GetErrorList()->clear();
    value = -1.0;
    EXPECT_FALSE(extrude.GetDepth(true, value));
    EXPECT_EQ(value, -1.0);
    EXPECT_EQ(Codes(), std::vector<int>{10});
}

// Position of the extrude locates each plane component by its own zone and every other
// component by its profile points, all fixed by the datums D (z = 0), B (y = 0), C (x = 0):
// the faces lie 0.03 and 0.01 off, the round 0.05 out.
TEST(ExtrudeFeature, PositionOverItsComponents)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane bottom, top;
    SetUpFace(bottom, "P1", 0.0, 0.03);
    SetUpFace(top, "P2", 10.0, -0.01);
    CGDTFillet round;
    round.SetName("F1");
    round.SetProbePoints(QuarterRound(5.05, 4.0));
    CGDTExtrude extrude;
    extrude.SetName("EXT");
    extrude.SetSubFeatures({&bottom, &top});
    DatumFace d("D", CVector(0, 0, 1)), b("B", CVector(0, 1, 0)), c("C", CVector(1, 0, 0));
    const auto framed = [&](IGDTPosition& position) {
        position.SetZoneType(1);
        position.SetZoneDirection(CVector(0, 0, 1));
        position.SetTolerance(0.08);
        position.SetPrimaryDatums({&d.label}, {0});
        position.SetSecondaryDatums({&b.label}, {0});
        position.SetTertiaryDatums({&c.label}, {0});
        position.SetFeature(&extrude);
    };
    CGDTPosition position;
    position.SetName("POS");
    framed(position);
    ASSERT_TRUE(position.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(position.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(position.GetMeasuredValue(), 2 * 0.03, 1e-9);
    EXPECT_EQ(position.GetStatus(), 1);

    extrude.SetSubFeatures({&bottom, &top, &round});
    extrude.Reset();
    CGDTCompositePosition composite;
    composite.SetName("CPOS");
    framed(composite);
    composite.SetLowerTierTolerance(0.2);
    for (IGDTPosition* tolerance : {static_cast<IGDTPosition*>(&position), static_cast<IGDTPosition*>(&composite)}) {
        ASSERT_TRUE(tolerance->Evaluate()) << testing::PrintToString(Codes());
        EXPECT_NEAR(tolerance->GetMeasuredValue(), 2 * 0.05, 1e-7) << tolerance->GetTypeId();
        EXPECT_EQ(tolerance->GetStatus(), 2) << tolerance->GetTypeId();
    }

    // Without a plane component no zone is offered.
    CGDTExtrude rounds;
    rounds.SetName("ROUNDS");
    rounds.SetSubFeatures({&round});
    position.SetFeature(&rounds);
    GetErrorList()->clear();
    EXPECT_FALSE(position.Evaluate());
    EXPECT_EQ(position.GetStatus(), 3);
    EXPECT_EQ(Codes(), std::vector<int>{108});
}

// The planar zone entries come from the plane members' own position zones and from the comparison
// points of the profile members; a member whose zones cannot all be had adds none.
TEST(ExtrudeFeature, PlanarZoneEntriesSkipMembersWithoutAllTheirZones)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane bottom;
    SetUpFace(bottom, "P1", 0.0, 0.03);
    CGDTFillet round, other;
    round.SetName("F1");
    round.SetProbePoints(QuarterRound(5.05, 4.0));
    other.SetName("F2");
    other.SetProbePoints(QuarterRound(5.0, 8.0));
    CGDTExtrude partial, none, extrude;
    partial.SetName("PART");
    partial.SetSubFeatures({&round, &none}); // none has no members: no zone count
    extrude.SetName("EXT");
    extrude.SetSubFeatures({&bottom, &partial, &other});
    ASSERT_TRUE(extrude.Solve()) << testing::PrintToString(Codes());

    CDatumEvaluator evaluator;
    CGDTPosition position;
    position.SetTolerance(0.08);
    position.SetFeature(&extrude);
    std::vector<IGDTFeature*> features;
    std::vector<CPoint> points, a, b, c, d;
    std::vector<CVector> directions;
    std::vector<double> sizes;
    ASSERT_TRUE(PositionSupportOf(&extrude)->GetPlanarZoneData(&position, &evaluator, CVector(0, 0, 1), features,
                                                               points, directions, a, b, c, d, sizes));
    const size_t profilePoints = other.GetComparisonPoints().size();
    ASSERT_GT(profilePoints, 0u);
    std::vector<IGDTFeature*> expected(1 + profilePoints, &other);
    expected[0] = &bottom;
    EXPECT_EQ(features, expected);
    EXPECT_EQ(sizes, std::vector<double>(expected.size(), 0.08));
    for (size_t i = 1; i < a.size(); ++i)
        EXPECT_TRUE(a[i].DistanceTo(b[i]) == 0 && a[i].DistanceTo(c[i]) == 0 && a[i].DistanceTo(d[i]) == 0) << i;

    // Profile members alone give entries but no answer.
    CGDTExtrude rounds;
    rounds.SetSubFeatures({&other});
    ASSERT_TRUE(rounds.Solve());
    features.clear();
    EXPECT_FALSE(PositionSupportOf(&rounds)->GetPlanarZoneData(&position, &evaluator, CVector(0, 0, 1), features,
                                                                points, directions, a, b, c, d, sizes));
    EXPECT_EQ(features.size(), profilePoints);

    // A bore's profile support counts its zones but answers false for them: it adds no entry.
    CGDTCylinder bore;
    bore.SetName("BORE");
    bore.SetNominalCylinder(CCylinder(CPoint(20, 0, 0), CVector(0, 0, 1), 5.0));
    std::vector<CProbePoint> ring;
    for (double z : {2.0, 8.0})
        for (int k = 0; k < 8; ++k) {
            const double angle = 2 * std::numbers::pi * k / 8;
            const CVector radial(std::cos(angle), std::sin(angle), 0);
            ring.emplace_back(CPoint(20, 0, z) + radial * 5.0, radial, 0.0);
        }
    bore.SetProbePoints(ring);
    CGDTExtrude withBore;
    withBore.SetSubFeatures({&other, &bore});
    ASSERT_TRUE(withBore.Solve()) << testing::PrintToString(Codes());
    ASSERT_FALSE(bore.GetComparisonPoints().empty());
    features.clear();
    EXPECT_FALSE(PositionSupportOf(&withBore)->GetPlanarZoneData(&position, &evaluator, CVector(0, 0, 1), features,
                                                                  points, directions, a, b, c, d, sizes));
    EXPECT_EQ(features, std::vector<IGDTFeature*>(profilePoints, &other));
}

// A position on the extrude takes only the zone between planes and no material condition; the
// projected zone is refused by the plain position alone.
TEST(ExtrudeFeature, PositionChecks)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTExtrude extrude;
    extrude.SetName("EXT");
    struct Row {
        int zone, condition;
        bool projected;
        std::vector<int> position, composite;
    } rows[] = {
        {1, 0, false, {}, {}},     {0, 0, false, {48}, {48}},     {2, 0, false, {26}, {26}},
        {3, 0, false, {49}, {49}}, {4, 0, false, {49}, {49}},     {1, 1, false, {50}, {50}},
        {1, 2, false, {50}, {50}}, {1, 0, true, {130}, {}},       {0, 1, true, {48, 50, 130}, {48, 50}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << row.zone << ' ' << row.condition << ' ' << row.projected);
        CGDTPosition position;
        CGDTCompositePosition composite;
        for (IGDTPosition* tolerance : {static_cast<IGDTPosition*>(&position), static_cast<IGDTPosition*>(&composite)}) {
            tolerance->SetZoneType(row.zone);
            tolerance->SetMaterialCondition(row.condition);
            tolerance->SetProjectedZone(row.projected, 2.0);
            tolerance->SetFeature(&extrude);
        }
        GetErrorList()->clear();
        EXPECT_EQ(position.Validate(), row.position.empty());
        EXPECT_EQ(Codes(), row.position);
        GetErrorList()->clear();
        EXPECT_EQ(composite.Validate(), row.composite.empty());
        EXPECT_EQ(Codes(), row.composite);
    }
}

// The composite profiles judge the extrude's component zones as the plain profiles do; a
// composite line profile needs its direction; an extrude that cannot be solved is not judged.
TEST(ExtrudeFeature, CompositeProfilesOverItsComponents)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTFillet onDesign, proud;
    onDesign.SetName("F1");
    proud.SetName("F2");
    onDesign.SetProbePoints(QuarterRound(5.0, 0.0));
    proud.SetProbePoints(QuarterRound(5.03, 10.0));
    CGDTExtrude extrude;
    extrude.SetName("EXT");
    extrude.SetSubFeatures({&onDesign, &proud});
    CGDTSurfaceProfile plain;
    const double expected = SurfaceProfileOf(extrude, plain);

    CGDTCompositeSurfaceProfile composite;
    composite.SetName("CSP");
    composite.SetTolerance(0.1);
    composite.SetUpperBoundary(0.05);
    composite.SetLowerTierTolerance(0.1);
    composite.SetFeature(&extrude);
    ASSERT_TRUE(composite.Validate()) << testing::PrintToString(Codes());
    ASSERT_TRUE(composite.Evaluate()) << testing::PrintToString(Codes());
    EXPECT_NEAR(composite.GetMeasuredValue(), expected, 1e-9);
    EXPECT_EQ(composite.GetStatus(), plain.GetStatus());

    CGDTCompositeLineProfile line;
    line.SetName("CLP");
    line.SetFeature(&extrude);
    GetErrorList()->clear();
    EXPECT_FALSE(line.Validate());
    EXPECT_EQ(Codes(), std::vector<int>{79});

    CGDTFillet unmeasured;
    unmeasured.SetName("F3");
    CGDTExtrude broken;
    broken.SetName("BROKEN");
    broken.SetSubFeatures({&unmeasured});
    composite.SetFeature(&broken);
    GetErrorList()->clear();
    EXPECT_FALSE(composite.Evaluate());
    EXPECT_EQ(composite.GetStatus(), 3);
    EXPECT_EQ(Codes().back(), 27);
}
} // namespace ExtrudeFeatureCases

namespace ExtrudeFeatureCases
{
// The members are the feature's shared member list (interface 4); its references list them
// first, then the set reference features; a member that goes leaves the list.
TEST(ExtrudeFeature, ItsMembersAreItsSharedMemberList)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane first, end, reference;
    CGDTExtrude extrude;
    extrude.SetEndFeature(&end);
    extrude.SetReferenceFeature(&reference);
    {
        CGDTPlane second;
        ASSERT_TRUE(extrude.SetSubFeatures({&first, &second}));
        EXPECT_EQ(SubFeaturesOf(&extrude), (std::vector<IGDTObject*>{&first, &second}));
        std::vector<IGDTObject*> references{&end};
        extrude.CollectReferences(references);
        EXPECT_EQ(references, (std::vector<IGDTObject*>{&end, &first, &second, &end, &reference}));
    }
    EXPECT_EQ(extrude.GetSubFeatures(), std::vector<IGDTObject*>{&first});
    EXPECT_FALSE(extrude.SetSubFeatures({&first, &extrude})) << "an extrude cannot hold itself";
}

// The depth support reads the tolerance's limits before it looks at the feature, so the limits'
// own error comes first.
TEST(ExtrudeFeature, DepthSupportReadsTheLimitsFirst)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTExtrude extrude;
    extrude.SetName("EXT");
    CGDTDepth depth;
    depth.SetName("D1");
    depth.SetDimensionType(0);
    depth.SetFeature(&extrude);
    void* out = nullptr;
    ASSERT_TRUE(extrude.QueryInterface(GDTIds::SupportFor(GDTIds::DepthType), &out));
    auto* support = static_cast<ISupportGDTBase*>(out);
    GetErrorList()->clear();
    EXPECT_FALSE(support->Check(&depth));
    EXPECT_EQ(Codes(), (std::vector<int>{91, 9}));
    GetErrorList()->clear();
    EXPECT_FALSE(support->Evaluate(&depth));
    EXPECT_EQ(Codes(), (std::vector<int>{91, 10})) << "the depth evaluation does not solve";
    EXPECT_FALSE(extrude.IsSolved());
}

// A copy keeps the flags, the end feature, the direction with its valid flag and the value; the
// three linked features and the components stay with the original.
TEST(ExtrudeFeature, ACopyKeepsItsDefinitionButNoLinkedFeatures)
{
    CEngineContext context;
    CEngineContext::Scope scope{context};
    CGDTPlane end, reference, second, third, component;
    CGDTExtrude extrude;
    extrude.SetName("EXT");
    extrude.SetFlag1(true);
    extrude.SetFlag2(false);
    extrude.SetEndFeature(&end);
    extrude.SetReferenceFeature(&reference);
    extrude.SetSecondFeature(&second);
    extrude.SetThirdFeature(&third);
    extrude.SetDirection(CUnitVector(0, 0, 2));
    extrude.SetValue(12.5);
    extrude.SetSubFeatures({&component});
    {
        CGDTExtrude copy(extrude);
        EXPECT_EQ(copy.GetName(), extrude.GetName());
        EXPECT_TRUE(copy.GetFlag1());
        EXPECT_FALSE(copy.GetFlag2());
        EXPECT_EQ(copy.GetEndFeature(), &end);
        EXPECT_EQ(copy.GetComponentFeatures(), std::vector<IGDTObject*>{&end});
        EXPECT_TRUE(copy.GetDirection().IsValid());
        EXPECT_NEAR(copy.GetDirection().GetZ(), 1.0, 1e-15);
        EXPECT_EQ(copy.GetValue(), 12.5);
        EXPECT_EQ(copy.GetReferenceFeature(), nullptr);
        EXPECT_EQ(copy.GetSecondFeature(), nullptr);
        EXPECT_EQ(copy.GetThirdFeature(), nullptr);
        EXPECT_TRUE(copy.GetSubFeatures().empty());
        for (CGDTPlane* linked : {&reference, &second, &third})
            EXPECT_EQ(linked->GetLinks(), std::vector<IGDTObject*>{&extrude});
        void* support = nullptr;
        ASSERT_TRUE(copy.QueryInterface(GDTIds::SupportFor(GDTIds::DepthType), &support));
        EXPECT_NE(support, nullptr);
    }
    // The original keeps its links when the copy goes.
    EXPECT_EQ(reference.GetLinks(), std::vector<IGDTObject*>{&extrude});
    EXPECT_EQ(extrude.GetReferenceFeature(), &reference);
}
} // namespace ExtrudeFeatureCases
