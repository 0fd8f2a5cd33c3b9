// GD&T features: the feature pool shared by the checks of one evaluation iteration, the plane
// feature handing its measured points to the engine, the engine's units and the projected zone.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/settings/VXJobUnitsProfile.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTCheckTruePosition.h"
#include "gdt/GDTEvaluationCounter.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/GDTFeaturePoint.h"
#include "gdt/GDTResult.h"
#include "gdt/OstregaUnitsProfile.h"
#include "gdt/PointMotionTracker.h"
#include "gdt/ProjectedZone.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "olmarek/Transform.h"
#include "reports/GReportTable.h"
#include "testsupport/app/LoadedLanguage.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <utility>

namespace
{

// An engine plane that counts its destructions, to see what the pool deletes.
int destroyedPlanes = 0;
class CountedPlane : public GDTAnalysis::CGDTPlane
{
public:
    ~CountedPlane() override { ++destroyedPlanes; }
};

class GDTFeatures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        GDTEvaluationCounter = 5;
        GDTEvaluationMark = 0;
    }
    void TearDown() override
    {
        GDTFeatureBase::ClearFeaturePool();
        SetCurrentDoc(nullptr);
    }

    static GDTFeaturePlane Plane(std::initializer_list<DWORD> faces, const Vector& origin, const Vector& normal)
    {
        GDTFeaturePlane plane;
        for (DWORD face : faces)
            plane.GetFaceIds().Add(face);
        plane.SetPlane(origin, normal);
        return plane;
    }
    // A 3 x 3 grid of points on z = 0, `pitch` apart, with the centre raised by `rise`.
    static void Grid(BKWObArray<PointBucketPoint>& points, double pitch, double rise, double probeRadius = 0.0)
    {
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) {
                CString name;
                name.Format("P%d%d", i, j);
                const double z = i == 1 && j == 1 ? rise : 0.0;
                // Both offsets equal: a probe radius, not a pin nest.
                points.Add(new PointBucketPoint(name, Vector(i * pitch, j * pitch, z + probeRadius), probeRadius,
                                                probeRadius));
            }
    }

    CTDoc doc;
    PointMotionTracker tracker;
    CStringArray messages;
    GDTAnalysis::CEngineContext context;
    GDTAnalysis::CEngineContext::Scope scope{context};
};

TEST_F(GDTFeatures, PlaneFlatnessInEngineUnits)
{
    // A job in inches; the engine works in millimetres. The raised centre of a flat grid makes a
    // minimum zone exactly as wide as the rise, whatever the tilt.
    doc.m_nUnits = 4;
    const double rise = 0.002;
    BKWObArray<PointBucketPoint> points;
    Grid(points, 1.0, rise, 0.125);
    GDTFeaturePlane plane = Plane({3}, Vector(0, 0, 0), Vector(0, 0, 2));
    Transform moved;
    moved.SetTranslationRotation(Vector(0, 0, 0.01), Vector(0, 0, 0));

    GDTAnalysis::IGDTFeature* feature = plane.BuildEngineFeature(points, moved, tracker, messages, 0, false);
    ASSERT_NE(feature, nullptr);
    EXPECT_TRUE(feature->IsSolved());
    EXPECT_NEAR(tracker.GetMaxMotion(), 0.01, 1e-12);
    auto* engine = dynamic_cast<GDTAnalysis::CGDTPlane*>(feature);
    ASSERT_NE(engine, nullptr);
    const auto probes = engine->GetProbePoints();
    ASSERT_EQ(probes.size(), 9u);
    // Positions and probe radii in millimetres; the nominal point is the foot on the nominal plane.
    EXPECT_NEAR(probes[4].GetActualPoint().GetZ(), (rise + 0.125 + 0.01) * 25.4, 1e-9);
    EXPECT_NEAR(probes[4].GetProbeRadius(), 0.125 * 25.4, 1e-12);
    EXPECT_NEAR(probes[8].GetNominalPoint().GetX(), 2 * 25.4, 1e-9);
    EXPECT_NEAR(probes[8].GetNominalPoint().GetZ(), 0.0, 1e-12);
    EXPECT_NEAR(probes[8].GetNominalNormal().GetZ(), 1.0, 1e-12);

    GDTAnalysis::CGDTFlatness flatness;
    flatness.SetFeature(feature);
    flatness.SetTolerance(1.0);
    ASSERT_TRUE(flatness.Evaluate());
    EXPECT_NEAR(flatness.GetMeasuredValue(), rise * 25.4, 1e-6);
}

TEST_F(GDTFeatures, ChecksOnTheSameFacesShareOneEngineFeature)
{
    BKWObArray<PointBucketPoint> points;
    Grid(points, 10.0, 0.0);
    FeatureCheckBase first, second;
    first.GetFeatures().Add(Plane({7, 7, 9}, Vector(), Vector(0, 0, 1)).Clone());
    second.GetFeatures().Add(Plane({9, 7}, Vector(), Vector(0, 0, 1)).Clone());

    const Transform identity;
    GDTAnalysis::IGDTFeature* built =
        first.GetFeatures()[0].BuildEngineFeature(points, identity, tracker, messages, 0, false);
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(first.GetFeatures()[0].GetFaceIds().GetSize(), 2); // repeats removed
    // The second check's feature takes the pooled one without reading its (missing) points.
    const BKWObArray<PointBucketPoint> none;
    EXPECT_EQ(second.GetFeatures()[0].BuildEngineFeature(none, identity, tracker, messages, 0, false), built);
    EXPECT_EQ(messages.GetSize(), 0);

    // Results find their way back to the feature through the identifier.
    CString identifier;
    ASSERT_TRUE(GDTFeatureBase::FindPoolIdentifier(built, identifier));
    GDTFeatureBase* found = nullptr;
    EXPECT_EQ(second.FindFeatureByIdentifier(&identifier, &found), 1);
    EXPECT_EQ(found, second.GetFeatures().GetAt(0));
    EXPECT_EQ(second.FindFeatureByIdentifier(nullptr, &found), 0);

    // Skipping the pool builds anew, and the new build takes the identifier's entry.
    GDTAnalysis::IGDTFeature* rebuilt =
        second.GetFeatures()[0].BuildEngineFeature(points, identity, tracker, messages, 0, true);
    ASSERT_NE(rebuilt, nullptr);
    EXPECT_NE(rebuilt, built);
    EXPECT_EQ(GDTFeatureBase::FindPooledFeature(identifier), rebuilt);

    GDTFeatureBase::ClearFeaturePool();
    EXPECT_EQ(GDTFeatureBase::FindPooledFeature(identifier), nullptr);
}

TEST_F(GDTFeatures, PoolLookupsAndOwnership)
{
    destroyedPlanes = 0;
    auto* stored = new CountedPlane;
    GDTFeatureBase::AddPooledFeature("  ", stored);
    EXPECT_EQ(GDTFeatureBase::FindPooledFeature("  "), nullptr);
    EXPECT_EQ(GDTFeatureBase::FindPooledFeature(""), nullptr);
    CString identifier = "unchanged";
    EXPECT_FALSE(GDTFeatureBase::FindPoolIdentifier(nullptr, identifier));
    EXPECT_EQ(identifier, CString("unchanged"));

    auto* first = new CountedPlane;
    auto* second = new CountedPlane;
    GDTFeatureBase::AddPooledFeature("7,9", first);
    GDTFeatureBase::AddPooledFeature("7,9", second);
    EXPECT_EQ(GDTFeatureBase::FindPooledFeature("7,9"), second);
    EXPECT_FALSE(GDTFeatureBase::FindPoolIdentifier(first, identifier));
    GDTFeatureBase::AddPooledFeature("7,9", second);
    // The replaced one stays usable for the rest of the iteration and goes with the pool.
    EXPECT_EQ(destroyedPlanes, 0);
    GDTFeatureBase::ClearFeaturePool();
    EXPECT_EQ(destroyedPlanes, 3);
}

TEST_F(GDTFeatures, PlaneBuildWithoutPointsOrFaces)
{
    GDTFeaturePlane plane = Plane({}, Vector(), Vector(0, 0, 1));
    const BKWObArray<PointBucketPoint> none;
    EXPECT_EQ(plane.BuildEngineFeature(none, Transform(), tracker, messages, 0, false), nullptr);
    ASSERT_EQ(messages.GetSize(), 1);
    EXPECT_EQ(messages[0], CString("Measurements are needed for the feature(s)"));

    // Without face ids a feature pools by its kind and nominal geometry: built again (or as a copy)
    // it is the pooled one; another plane, or a point at the same place, is its own.
    BKWObArray<PointBucketPoint> points;
    Grid(points, 1.0, 0.0);
    GDTAnalysis::IGDTFeature* a = plane.BuildEngineFeature(points, Transform(), tracker, messages, 0, false);
    ASSERT_NE(a, nullptr);
    GDTFeaturePlane copy = plane;
    EXPECT_EQ(copy.BuildEngineFeature(points, Transform(), tracker, messages, 0, false), a);
    GDTFeaturePlane other = Plane({}, Vector(0, 0, 1), Vector(0, 0, 1));
    EXPECT_NE(other.GetIdentifier(), plane.GetIdentifier());
    EXPECT_NE(other.BuildEngineFeature(points, Transform(), tracker, messages, 0, false), a);
    GDTFeaturePoint point;
    EXPECT_NE(point.GetIdentifier(), plane.GetIdentifier());
    // Face ids, where there are any, are the identity.
    EXPECT_EQ(Plane({7}, Vector(), Vector(0, 0, 1)).GetIdentifier(), CString("7"));

    // The same nominal plane measured by other points is a feature of its own, and so is a build
    // that keeps out of the pool; the pooled one stays, and each build's entry finds its feature.
    BKWObArray<PointBucketPoint> raised;
    Grid(raised, 1.0, 0.0);
    for (unsigned long i = 0; i < raised.GetSize(); ++i)
        raised[i].m_position.z += 2.0;
    GDTFeaturePlane same = Plane({}, Vector(), Vector(0, 0, 1));
    auto* b = dynamic_cast<GDTAnalysis::CGDTPlane*>(
        same.BuildEngineFeature(raised, Transform(), tracker, messages, 0, false));
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    auto* first = dynamic_cast<GDTAnalysis::CGDTPlane*>(a);
    ASSERT_NE(first, nullptr);
    EXPECT_GT(b->GetActualPlane().GetPoint().GetZ(), first->GetActualPlane().GetPoint().GetZ() + 1.0)
        << "built from its own points";
    GDTAnalysis::IGDTFeature* apart = same.BuildEngineFeature(points, Transform(), tracker, messages, 0, true);
    EXPECT_NE(apart, a);
    EXPECT_EQ(GDTFeatureBase::FindPooledFeature(plane.GetPoolKey()), a);
    EXPECT_EQ(plane.BuildEngineFeature(points, Transform(), tracker, messages, 0, false), a) << "found again";
    for (auto [feature, engine] : {std::pair<GDTFeaturePlane*, GDTAnalysis::IGDTFeature*>{&copy, a}, {&same, apart}}) {
        CString key;
        ASSERT_TRUE(GDTFeatureBase::FindPoolIdentifier(engine, key));
        EXPECT_EQ(key, feature->GetPoolKey());
    }
}

// The datum alignment's point and datum targets are point features without faces, often at one
// nominal point: measured by other points each keeps its own engine feature, found again by its own
// later builds and named by it when the engine's results are routed back.
TEST_F(GDTFeatures, PointFeaturesAtOneNominalPointStayApart)
{
    doc.m_nUnits = 2;
    const auto measured = [](double dz) {
        BKWObArray<PointBucketPoint> points;
        points.Add(new PointBucketPoint("P", Vector(0, 0, 1 + dz), 0.0));
        return points;
    };
    GDTFeaturePoint first, second;
    for (GDTFeaturePoint* feature : {&first, &second})
        feature->SetLocation(Vector(0, 0, 1));
    const Transform identity;
    auto* a = dynamic_cast<GDTAnalysis::CGDTPoint*>(
        first.BuildEngineFeature(measured(0.1), identity, tracker, messages, 0, false));
    auto* b = dynamic_cast<GDTAnalysis::CGDTPoint*>(
        second.BuildEngineFeature(measured(0.5), identity, tracker, messages, 0, false));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    EXPECT_NEAR(b->GetProbePoints().at(0).GetActualPoint().GetZ(), 1.5, 1e-12) << "built from its own points";
    EXPECT_EQ(first.BuildEngineFeature(measured(0.1), identity, tracker, messages, 0, false), a);
    EXPECT_EQ(second.BuildEngineFeature(measured(0.5), identity, tracker, messages, 0, false), b);

    // A target built with the skip flag, as a datum builds its targets, even from the same points,
    // takes no one's entry and leaves theirs.
    GDTFeaturePoint target;
    target.SetLocation(Vector(0, 0, 1));
    GDTAnalysis::IGDTFeature* t = target.BuildEngineFeature(measured(0.1), identity, tracker, messages, 1, true);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t, a);
    EXPECT_EQ(first.BuildEngineFeature(measured(0.1), identity, tracker, messages, 0, false), a);
    EXPECT_EQ(second.BuildEngineFeature(measured(0.5), identity, tracker, messages, 0, false), b);
    EXPECT_EQ(messages.GetSize(), 0);

    for (auto [feature, engine] : {std::pair<GDTFeaturePoint*, GDTAnalysis::IGDTFeature*>{&first, a},
                                   {&second, b},
                                   {&target, t}}) {
        CString key;
        ASSERT_TRUE(GDTFeatureBase::FindPoolIdentifier(engine, key));
        EXPECT_EQ(key, feature->GetPoolKey());
        EXPECT_TRUE(feature->IsPooled());
    }
    GDTFeaturePoint elsewhere;
    elsewhere.SetLocation(Vector(0, 0, 2));
    EXPECT_FALSE(elsewhere.IsPooled());
}

// The engine's results of a position check of two points without faces (two point features at
// their own nominals) reach each its own feature. Were both keyed by one empty identifier, the second
// build would take the first's entry: the first's results would be dropped and the second's filed
// with the first feature.
TEST_F(GDTFeatures, ResultsOfFeaturesWithoutFacesReachTheirOwnFeature)
{
    doc.m_nUnits = 2;
    GDTCheckTruePosition check;
    auto* first = new GDTFeaturePoint;
    auto* second = new GDTFeaturePoint;
    first->SetLocation(Vector(0, 0, 1));
    second->SetLocation(Vector(5, 0, 1));
    check.GetFeatures().Add(first);
    check.GetFeatures().Add(second);
    const auto measured = [](const Vector& at) {
        BKWObArray<PointBucketPoint> points;
        points.Add(new PointBucketPoint("P", at, 0.0));
        return points;
    };
    const Transform identity;
    GDTAnalysis::IGDTFeature* a =
        first->BuildEngineFeature(measured(Vector(0, 0, 1.25)), identity, tracker, messages, 0, false);
    GDTAnalysis::IGDTFeature* b =
        second->BuildEngineFeature(measured(Vector(5, 0, 0.5)), identity, tracker, messages, 0, false);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    for (auto [engine, value] : {std::pair{a, 0.25}, std::pair{b, 0.5}}) {
        auto* result = new GDTResult;
        result->m_value = value;
        check.FileFeatureResult(result, engine);
    }
    ASSERT_EQ(first->GetResults().GetSize(), 1u);
    EXPECT_EQ(first->GetResults()[0].m_value, 0.25);
    ASSERT_EQ(second->GetResults().GetSize(), 1u);
    EXPECT_EQ(second->GetResults()[0].m_value, 0.5);
}

TEST_F(GDTFeatures, ReportRowsWithoutADocumentGiveTheStoredCoordinates)
{
    GDTFeaturePoint point;
    point.SetLocation(Vector(1, 2, 3));
    GDTFeaturePlane plane = Plane({}, Vector(4, 5, 6), Vector(0, 0, 1));
    SetCurrentDoc(nullptr);
    GReportTable pointTable, planeTable;
    int pointRow = 0, planeRow = 0;
    EXPECT_TRUE(point.AddReportRows(pointTable, pointRow, false));
    EXPECT_TRUE(plane.AddReportRows(planeTable, planeRow, false));
    SetCurrentDoc(&doc);
    int span = 0;
    bool out = false;
    EXPECT_EQ(pointTable.GetCellText(UINT(pointRow - 1), 0, span, out), CString("Pt"));
    EXPECT_NE(pointTable.GetCellText(UINT(pointRow - 1), 3, span, out).Find("3"), -1);
    EXPECT_EQ(planeTable.GetCellText(UINT(planeRow - 2), 0, span, out), CString("Origin"));
    EXPECT_NE(planeTable.GetCellText(UINT(planeRow - 2), 1, span, out).Find("4"), -1);
}

// A feature measured indirectly says so under its title: a plane in brackets around the language's
// words for the note, a point in the language's words for the bracketed text.
TEST_F(GDTFeatures, ReportRowsOfAFeatureMeasuredIndirectly)
{
    const LoadedLanguage language("Measured Indirectly\tMesure indirecte\n(Measured Indirectly)\t[Indirecte]\n");
    GDTFeaturePlane plane = Plane({}, Vector(4, 5, 6), Vector(0, 0, 1));
    plane.SetName("Top");
    plane.SetMeasuredIndirectly(1);
    GDTFeaturePoint point;
    point.SetName("Pt");
    point.SetMeasuredIndirectly(1);
    for (const auto& [feature, note] : {std::pair<GDTFeatureBase*, const char*>{&plane, "(Mesure indirecte)"},
                                        std::pair<GDTFeatureBase*, const char*>{&point, "[Indirecte]"}}) {
        GReportTable table;
        int row = 0;
        EXPECT_TRUE(feature->AddReportRows(table, row, true));
        int span = 0;
        bool out = false;
        EXPECT_EQ(table.GetCellText(0, 0, span, out), feature->GetName());
        EXPECT_EQ(table.GetCellText(1, 0, span, out), CString(note));
        EXPECT_EQ(span, 5);
    }
}

TEST_F(GDTFeatures, ProbingDirectionGivesTheActualNormalInTheFirstEvaluations)
{
    BKWObArray<PointBucketPoint> points;
    Grid(points, 1.0, 0.0);
    points.Add(new PointBucketPoint("D", Vector(1, 1, 0), Vector(1, 0, 0), 0.0, 0.0));
    GDTFeaturePlane plane = Plane({}, Vector(), Vector(0, 0, 1));
    Transform turn;
    turn.SetTranslationRotation(Vector(), Vector(0, 0, 90));
    auto normalOfLast = [&] {
        auto* engine =
            dynamic_cast<GDTAnalysis::CGDTPlane*>(plane.BuildEngineFeature(points, turn, tracker, messages, 0, true));
        return engine->GetProbePoints().back().GetActualNormal();
    };
    GDTEvaluationMark = 4; // counter - mark = 1
    const GDTAnalysis::CVector early = normalOfLast();
    const Vector turned = turn.MultiplyRot(Vector(1, 0, 0));
    EXPECT_NEAR(std::fabs(turned.y), 1.0, 1e-12);
    EXPECT_NEAR(early.GetY(), -turned.y, 1e-12); // turned with the points, then reversed
    GDTEvaluationMark = 3;
    const GDTAnalysis::CVector later = normalOfLast();
    EXPECT_NEAR(later.GetZ(), 1.0, 1e-12);
}

TEST_F(GDTFeatures, PinNestGroupsAreCompensated)
{
    BKWObArray<PointBucketPoint> in;
    // Three pin-nest points on z = 5 sharing offsets 0.25 and 0.0625; two sharing other offsets;
    // three whose offsets differ by too little.
    for (const Vector& at : {Vector(0, 0, 5), Vector(10, 0, 5), Vector(0, 10, 5)})
        in.Add(new PointBucketPoint("N", at, 0.25, 0.0625));
    in.Add(new PointBucketPoint("A", Vector(1, 1, 1), 0.5, 0.0));
    in.Add(new PointBucketPoint("B", Vector(2, 1, 1), 0.5, 0.0));
    for (int i = 0; i < 3; ++i)
        in.Add(new PointBucketPoint("C", Vector(i, 5, 1), 0.10005, 0.1));
    GDTFeaturePlane feature;
    BKWObArray<PointBucketPoint> out;
    feature.CopyPoints(in, out);
    ASSERT_EQ(out.GetSize(), in.GetSize());
    for (unsigned long i = 0; i < 3; ++i) {
        EXPECT_NEAR(std::fabs(out[i].m_position.z - 5.0), 0.375, 1e-9) << i;
        EXPECT_NEAR(out[i].m_position.x, in[i].m_position.x, 1e-9);
        EXPECT_EQ(out[i].m_offset1, 0.0625);
        EXPECT_EQ(out[i].m_offset2, 0.0625);
    }
    // Moved against the side of the working origin, on which the fitted normal lies.
    EXPECT_GT(out[0].m_position.z, 5.0);
    for (unsigned long i = 3; i < in.GetSize(); ++i) {
        EXPECT_EQ(out[i].m_position.z, in[i].m_position.z) << i;
        EXPECT_EQ(out[i].m_offset1, in[i].m_offset1);
    }
    ASSERT_EQ(feature.GetMessages().GetSize(), 1);
    EXPECT_EQ(feature.GetMessages()[0], CString("Pin Nest Measurement (3 pts, offset1=0.2500, offset2=0.0625)"));
}

TEST_F(GDTFeatures, PlaneProjectionAndDistance)
{
    GDTFeaturePlane plane = Plane({}, Vector(1, 1, 1), Vector(0, 0, 4));
    double distance;
    Vector closest, normal;
    int edge = 9;
    plane.ProjectPoint(Vector(5, 6, 3), distance, closest, normal, edge);
    EXPECT_DOUBLE_EQ(distance, 2.0);
    EXPECT_NEAR(closest.z, 1.0, 1e-12);
    EXPECT_NEAR(closest.x, 5.0, 1e-12);
    EXPECT_NEAR(normal.z, 1.0, 1e-12);
    EXPECT_EQ(edge, 0);
    // Measured indirectly: the distance keeps its sign, the normal turns.
    plane.SetMeasuredIndirectly(1);
    plane.ProjectPoint(Vector(5, 6, 3), distance, closest, normal, edge);
    EXPECT_DOUBLE_EQ(distance, 2.0);
    EXPECT_NEAR(normal.z, -1.0, 1e-12);
    plane.ProjectPoint(Vector(5, 6, -1), distance, closest, normal, edge);
    EXPECT_DOUBLE_EQ(distance, -2.0);

    // The distance is to the origin, not to the plane: a point in the plane far from the origin is far.
    EXPECT_NEAR(plane.DistanceTo(Vector(1000, -500, 1)), std::hypot(999.0, 501.0), 1e-9);
    EXPECT_NEAR(plane.DistanceTo(Vector(1, 1, -2)), 3.0, 1e-12);

    plane.ScaleLengths(25.4);
    EXPECT_DOUBLE_EQ(plane.GetLocation().x, 25.4);
    EXPECT_DOUBLE_EQ(plane.GetDirection().z, 4.0);
}

TEST_F(GDTFeatures, ClosestFeaturePointOfACheck)
{
    FeatureCheckBase check;
    double distance = 7;
    Vector closest(1, 1, 1), normal(1, 1, 1);
    int edge = 1;
    // Nothing to search: no answer, zero outputs.
    EXPECT_FALSE(check.FindClosestFeaturePoint(Vector(3, 3, 3), distance, closest, normal, edge));
    EXPECT_EQ(distance, 0.0);
    EXPECT_EQ(closest.Length(), 0.0);

    check.GetFeatures().Add(Plane({1}, Vector(0, 0, 10), Vector(0, 0, 1)).Clone());
    check.GetFeatures().Add(Plane({2}, Vector(0, 0, 0), Vector(0, 0, 1)).Clone());
    ASSERT_TRUE(check.FindClosestFeaturePoint(Vector(3, 3, 2), distance, closest, normal, edge));
    EXPECT_DOUBLE_EQ(distance, 2.0);
    EXPECT_DOUBLE_EQ(closest.z, 0.0);

    // Behind both faces, 8 and 18 away, and 1 in front of a third: the nearest face is the third,
    // whatever the side.
    check.GetFeatures().Add(Plane({3}, Vector(0, 0, -9), Vector(0, 0, 1)).Clone());
    ASSERT_TRUE(check.FindClosestFeaturePoint(Vector(3, 3, -8), distance, closest, normal, edge));
    EXPECT_DOUBLE_EQ(std::fabs(distance), 1.0);
    EXPECT_DOUBLE_EQ(closest.z, -9.0);
}

// Without features, the objects: one that cannot take the point is passed over, and the next one
// gives the closest point.
TEST_F(GDTFeatures, ClosestObjectPointOfACheck)
{
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    auto* frame = new Frame;
    frame->SetName("F");
    blobs.Add(frame);
    auto* raised = new ::Plane;
    raised->SetName("P");
    Transform up;
    up.SetTranslation(Vector(0, 0, 2));
    raised->SetTransform(up);
    blobs.Add(raised);
    FeatureCheckBase check;
    check.GetObjects().Add(new BlobRef(frame->GetRef()));
    check.GetObjects().Add(new BlobRef(raised->GetRef()));
    double distance = 0;
    Vector closest, normal;
    int edge = 1;
    ASSERT_TRUE(check.FindClosestFeaturePoint(Vector(3, 4, 5), distance, closest, normal, edge));
    EXPECT_DOUBLE_EQ(distance, 3.0);
    EXPECT_EQ(closest, Vector(3, 4, 2));
    EXPECT_EQ(edge, 0);
}

TEST_F(GDTFeatures, PointFeatureProbesOneNominalPoint)
{
    doc.m_nUnits = 2; // millimetres, the engine's own unit
    GDTFeaturePoint target;
    target.SetLocation(Vector(1, 2, 3));
    target.SetMeasuredIndirectly(1);
    BKWObArray<PointBucketPoint> points;
    for (double dz : {0.1, -0.1, 0.3})
        points.Add(new PointBucketPoint("T", Vector(1, 2, 3 + dz), 0.0));
    auto* engine = dynamic_cast<GDTAnalysis::CGDTPoint*>(
        target.BuildEngineFeature(points, Transform(), tracker, messages, 0, false));
    ASSERT_NE(engine, nullptr);
    const auto probes = engine->GetProbePoints();
    ASSERT_EQ(probes.size(), 3u);
    for (const auto& probe : probes) {
        EXPECT_EQ(probe.GetNominalPoint().GetZ(), 3.0);
        EXPECT_EQ(probe.GetNominalNormal().GetZ(), 1.0);
        EXPECT_EQ(probe.GetActualNormal().GetZ(), -1.0);
    }
    // Without face ids it pools by its location: built again it is the pooled one.
    EXPECT_EQ(target.BuildEngineFeature(points, Transform(), tracker, messages, 0, false), engine);

    double distance;
    Vector closest, normal;
    int edge;
    target.SetMeasuredIndirectly(0);
    target.ProjectPoint(Vector(1, 2, 0), distance, closest, normal, edge);
    EXPECT_DOUBLE_EQ(distance, 3.0);
    EXPECT_EQ(closest.z, 3.0);
    EXPECT_EQ(normal.z, -1.0);

    GDTFeaturePoint read;
    Load(Store(target), read);
    EXPECT_EQ(read.GetLocation().y, 2.0);
}

TEST(GDTUnits, EngineProfileAndConversions)
{
    CTDoc doc;
    SetCurrentDoc(&doc);
    const OstregaUnitsProfile engine;
    EXPECT_EQ(engine.GetLengthUnits(), 3);
    EXPECT_EQ(engine.GetUnitsB(), 1);
    EXPECT_EQ(engine.GetTemperatureUnits(), 0);

    const VXJobUnitsProfile job;
    const struct {
        BYTE units;
        int code;
        double oneUnitInMillimetres;
    } rows[] = {{0, 1, 1000.0}, {1, 2, 10.0}, {2, 3, 1.0}, {3, 4, 304.8}, {4, 0, 25.4}};
    for (const auto& row : rows) {
        doc.m_nUnits = row.units; // seen by the existing profile at once
        EXPECT_EQ(job.GetLengthUnits(), row.code);
        EXPECT_NEAR(BKWUnits::Length::Convert(1.0, job, engine), row.oneUnitInMillimetres, 1e-9);
        EXPECT_NEAR(BKWUnits::Length::Convert(row.oneUnitInMillimetres, engine, job), 1.0, 1e-12);
    }
    EXPECT_NEAR(BKWUnits::Angle::Convert(90.0, job, engine), std::numbers::pi / 2, 1e-15);
    Vector point(1, 2, 3);
    doc.m_nUnits = 4;
    point.Convert(job, engine);
    EXPECT_NEAR(point.z, 76.2, 1e-12);

    doc.m_bTemperatureCelsius = 1;
    EXPECT_EQ(job.GetTemperatureUnits(), 0);
    doc.m_bTemperatureCelsius = 0;
    EXPECT_EQ(job.GetTemperatureUnits(), 1);
    SetCurrentDoc(nullptr);
}

TEST(ProjectedZone, SetGetScaleTextAndRecord)
{
    CTDoc doc;
    SetCurrentDoc(&doc);
    doc.m_nDecimalPlaces = 3;
    ProjectedZone zone;
    double height = 7;
    EXPECT_EQ(zone.Get(height), 0);
    EXPECT_EQ(height, 7.0);
    zone.ScaleLengths(2);
    EXPECT_EQ(zone.GetText(), CString());
    zone.Set(5);
    zone.ScaleLengths(2);
    EXPECT_EQ(zone.Get(height), 1);
    EXPECT_EQ(height, 10.0);
    zone.Set(12.5);
    EXPECT_EQ(zone.GetText(), CString("\xC3\xBB"
                                      "12.500"));

    const RecordBytes bytes = Store(zone);
    EXPECT_EQ(bytes, Golden().Byte(0).Int(1).Double(12.5).bytes());
    ProjectedZone read;
    Load(bytes, read);
    EXPECT_EQ(read.Get(height), 1);
    EXPECT_EQ(height, 12.5);
    SetCurrentDoc(nullptr);
}

TEST(GDTFeatureRecord, BaseVersionsAndPlaneRoundTrip)
{
    const RecordBytes ids = Golden().Word(3).Dword(9).Dword(7).Dword(9);
    // Versions 2 to 4 carry an obsolete text and number after the name; 5 has no label.
    for (BYTE version : {2, 3, 4}) {
        GDTFeatureBase feature;
        Golden bytes;
        bytes.Byte(version).String("Face").String("old").Int(3);
        if (version >= 3)
            bytes.Int(1);
        if (version >= 4)
            bytes.Bytes(ids);
        Load(bytes, feature);
        EXPECT_EQ(feature.GetName(), CString("Face")) << int(version);
        EXPECT_EQ(feature.GetMeasuredIndirectly(), version >= 3 ? 1 : 0);
        EXPECT_EQ(feature.GetFaceIds().GetSize(), version >= 4 ? 2 : 0);
        EXPECT_EQ(feature.GetNominalLabel(), CString("Nominal"));
    }
    GDTFeatureBase v5;
    Load(Golden().Byte(5).String("Face").Int(0).Bytes(ids), v5);
    EXPECT_EQ(v5.GetIdentifier(), CString("7,9"));
    EXPECT_EQ(v5.GetNominalLabel(), CString("Nominal"));

    GDTFeaturePlane plane;
    plane.SetName("Top");
    plane.SetNominalLabel("CAD");
    plane.SetMeasuredIndirectly(1);
    plane.GetFaceIds().Add(4);
    plane.SetPlane(Vector(1, 2, 3), Vector(0, 0, 2));
    plane.GetMessages().Add("not stored");
    const RecordBytes expected =
        Golden().Byte(6).String("Top").Int(1).Word(1).Dword(4).String("CAD").Byte(0).Vector3(1, 2, 3).Vector3(0, 0, 2);
    EXPECT_EQ(Store(plane), expected);
    GDTFeaturePlane read;
    Load(expected, read);
    EXPECT_EQ(read.GetName(), CString("Top"));
    EXPECT_EQ(read.GetNominalLabel(), CString("CAD"));
    EXPECT_EQ(read.GetLocation().y, 2.0);
    EXPECT_EQ(read.GetDirection().z, 2.0);
    EXPECT_TRUE(EveryPrefixThrows<GDTFeaturePlane>(expected));

    // A clone takes the stored settings, not the evaluation's messages.
    std::unique_ptr<GDTFeatureBase> clone(plane.Clone());
    EXPECT_EQ(clone->GetRuntimeClass(), RUNTIME_CLASS(GDTFeaturePlane));
    EXPECT_EQ(clone->GetIdentifier(), CString("4"));
    EXPECT_EQ(clone->GetMessages().GetSize(), 0);
    EXPECT_EQ(clone->GetMeasuredIndirectly(), 1);
}

} // namespace
