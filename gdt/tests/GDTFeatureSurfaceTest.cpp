// GD&T surface features on the job's CAD faces: the probe points handed to the engine, the
// projections, the face services of the feature base and the shapes built when a job is opened.
#include "gdt/GDTFeatureSurface.h"
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/FeatureCheckBase.h"
#include "gdt/GDTEvaluationCounter.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/PointMotionTracker.h"
#include "gdtengine/features/SurfaceFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/Transform.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

// Places small sheets of CAD faces in a job and lets surface features refer to them by face id. A
// feature starts with ids alone; its analysis shape has to be built from the job before points can
// be projected or paired with the faces for the engine. The fixture makes its document the current
// one, because several feature calls look up faces without being given a job. Other tests cover
// what happens to the ids when surfaces are deleted, and the stored records. The last test stands
// outside the fixture and goes through saving and reopening a job.
class SurfaceFeatures : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        SetCurrentDoc(&doc);
        GDTEvaluationCounter = 5;
        // A 10 x 10 face at z = 10 (id 11); a sheet of two faces at x = 100 (ids 21, 22).
        top = AddSurface(doc, sample::FaceGrid(1, 1), Vector(0, 0, 10), {11});
        // Two 10 x 10 faces side by side, x from 0 to 20 in the model's own coordinates and from
        // 100 to 120 in the job.
        sheet = AddSurface(doc, sample::FaceGrid(1, 2), Vector(100, 0, 0), {21, 22});
    }
    // The pool outlives a single test, so features left in it would be found by the next one.
    void TearDown() override
    {
        GDTFeatureBase::ClearFeaturePool();
        SetCurrentDoc(nullptr);
    }

    // The ids go to the faces in index order, so the list may not be longer than the model has
    // faces. The returned pointer is for looking up and comparing; the surface itself is handed to
    // the job's blobs.
    static TrimmedSurf* AddSurface(CTDoc& job, std::unique_ptr<IwBrep> brep, const Vector& at,
                                   std::initializer_list<DWORD> ids)
    {
        int face = 0;
        for (DWORD id : ids)
            brep->SetFaceId(face++, id);
        auto* surface = new TrimmedSurf;
        // release() gives up the unique_ptr's hold on the model, which is empty from here on; face
        // ids therefore have to be set before this line.
        surface->SetBrep(brep.release());
        Transform placed;
        placed.SetTranslation(at);
        surface->SetTransform(placed);
        job.GetDatabase().GetActiveCollection()->GetBlobs().Add(surface);
        surface->UpdateGeometry();
        return surface;
    }
    // Returns a feature that has ids but no shape yet. The caller takes it over, either in a
    // unique_ptr or by adding it to a check.
    static GDTFeatureSurface* Surface(std::initializer_list<DWORD> ids)
    {
        auto* feature = new GDTFeatureSurface;
        for (DWORD id : ids)
            feature->GetFaceIds().Add(id);
        return feature;
    }
    // Copies the ids in their stored order, so the comparisons also test the order.
    static std::vector<DWORD> Ids(GDTFeatureBase& feature)
    {
        std::vector<DWORD> ids;
        for (INT_PTR i = 0; i < feature.GetFaceIds().GetSize(); ++i)
            ids.push_back(feature.GetFaceIds()[i]);
        return ids;
    }

    CTDoc doc;
    TrimmedSurf* top = nullptr;
    TrimmedSurf* sheet = nullptr;
    PointMotionTracker tracker;
    CStringArray messages;
    GDTAnalysis::CEngineContext context;
    GDTAnalysis::CEngineContext::Scope scope{context};
};

TEST_F(SurfaceFeatures, MeasuredPointsArePairedWithTheFacesInEngineUnits)
{
    // Set before the shape and the engine feature are built, so the whole path runs in inches and
    // the results are expected times 25.4.
    doc.m_nUnits = 4; // inches; the engine works in millimetres
    std::unique_ptr<GDTFeatureSurface> feature(Surface({11}));
    ASSERT_TRUE(feature->BuildAnalysisShape(doc));
    BKWObArray<PointBucketPoint> points;
    points.Add(new PointBucketPoint("A", Vector(3, 5, 10.5), 0.25, 0.25));
    points.Add(new PointBucketPoint("B", Vector(7, 2, 9.75), 0.25, 0.25));
    // Beyond the face: its closest point lies on the edge and is used all the same.
    points.Add(new PointBucketPoint("C", Vector(-2, 5, 10.25), 0.25, 0.25));
    Transform moved;
    // A pure shift, so each point moves by exactly 0.125 in z.
    moved.SetTranslationRotation(Vector(0, 0, 0.125), Vector(0, 0, 0));

    GDTAnalysis::IGDTFeature* built = feature->BuildEngineFeature(points, moved, tracker, messages, 0, false);
    auto* surface = dynamic_cast<GDTAnalysis::CGDTSurface*>(built);
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->IsSolved());
    EXPECT_EQ(messages.GetSize(), 0);
    // The tracker counts in the document's unit: 0.125 inches, not 3.175 millimetres.
    EXPECT_NEAR(tracker.GetMaxMotion(), 0.125, 1e-12);
    // The pool finds a feature by its identifier, which for a single face is that face's id as
    // text.
    EXPECT_EQ(GDTFeatureBase::FindPooledFeature("11"), built);

    const auto probes = surface->GetProbePoints();
    ASSERT_EQ(probes.size(), 3u);
    const double mm = 25.4;
    // The moved height 10.5 + 0.125 = 10.625 inches is 269.875 mm. The actual point is the probe
    // centre, with no radius taken off yet.
    EXPECT_NEAR(probes[0].GetActualPoint().GetZ(), 10.625 * mm, 1e-9);
    EXPECT_NEAR(probes[0].GetNominalPoint().GetX(), 3 * mm, 1e-6);
    EXPECT_NEAR(probes[0].GetNominalPoint().GetZ(), 10 * mm, 1e-6);
    EXPECT_NEAR(probes[0].GetNominalNormal().GetZ(), 1.0, 1e-9);
    EXPECT_NEAR(probes[0].GetProbeRadius(), 0.25 * mm, 1e-12);
    // Point C at x = -2 is paired with the edge at x = 0.
    EXPECT_NEAR(probes[2].GetNominalPoint().GetX(), 0.0, 1e-6);
    // The engine moves each contact back by the probe radius along its normal.
    const auto compared = surface->GetComparisonPoints();
    ASSERT_EQ(compared.size(), 3u);
    // The face normal is +Z, so the radius comes off the height: 9.75 + 0.125 - 0.25 = 9.625
    // inches, or 244.475 mm.
    EXPECT_NEAR(compared[1].GetPoint1().GetZ(), (9.75 + 0.125 - 0.25) * mm, 1e-9);
    EXPECT_NEAR(compared[1].GetPoint2().GetZ(), 10 * mm, 1e-6);
}

TEST_F(SurfaceFeatures, AnUnbuiltShapeFailsEveryProjection)
{
    std::unique_ptr<GDTFeatureSurface> feature(Surface({11}));
    BKWObArray<PointBucketPoint> points;
    for (int i = 0; i < 5; ++i)
        points.Add(new PointBucketPoint("P", Vector(i, 1, 10), 0.0, 0.0));
    auto* surface = dynamic_cast<GDTAnalysis::CGDTSurface*>(
        feature->BuildEngineFeature(points, Transform(), tracker, messages, 0, false));
    // A feature comes back even when no point could be projected, so a non-null result alone does
    // not mean success; the probe points and the solved state tell.
    ASSERT_NE(surface, nullptr);
    EXPECT_TRUE(surface->GetProbePoints().empty());
    EXPECT_FALSE(surface->IsSolved());
    // The five failures are gathered in one message with their count, and the feature keeps one
    // message of its own too.
    ASSERT_EQ(messages.GetSize(), 1);
    EXPECT_EQ(messages[0], CString("5 failed point projections"));
    ASSERT_EQ(feature->GetMessages().GetSize(), 1);

    // Ids without faces in the job leave the shape unbuilt.
    std::unique_ptr<GDTFeatureSurface> missing(Surface({99}));
    EXPECT_FALSE(missing->BuildAnalysisShape(doc));
    // Zero is no sign of the missing shape, as DistanceTo also returns it for a built one.
    EXPECT_EQ(missing->DistanceTo(Vector(3, 3, 30)), 0.0);
}

TEST_F(SurfaceFeatures, ProjectionIsSignedAlongTheFaceNormal)
{
    std::unique_ptr<GDTFeatureSurface> feature(Surface({11}));
    ASSERT_TRUE(feature->BuildAnalysisShape(doc));
    struct Case
    {
        Vector point;
        int indirect;
        double distance, normalZ;
        bool onEdge;
    };
    // The face lies at z = 10. A point at z = 8 gives -2 with normal +Z; measured indirectly, both
    // signs turn round. The last point lies 2 beyond the edge at x = 0, in the plane of the face.
    const Case cases[] = {
        {Vector(3, 3, 8), 0, -2.0, 1.0, false},
        {Vector(3, 3, 8), 1, 2.0, -1.0, false},
        {Vector(4, 6, 13), 0, 3.0, 1.0, false},
        {Vector(-2, 5, 10), 0, 2.0, 0.0, true},
    };
    for (const Case& c : cases) {
        feature->SetMeasuredIndirectly(c.indirect);
        double distance = 0;
        Vector closest, normal;
        int onEdge = 0;
        feature->ProjectPoint(c.point, distance, closest, normal, onEdge);
        // The size of the distance is checked in all cases, its sign and the normal just for
        // points over the face. Beyond an edge the table's sign and normal are not compared.
        EXPECT_NEAR(std::abs(distance), std::abs(c.distance), 1e-7) << c.point.x << " " << c.point.z;
        if (!c.onEdge) {
            EXPECT_NEAR(distance, c.distance, 1e-7);
            EXPECT_NEAR(normal.z, c.normalZ, 1e-9);
        }
        EXPECT_EQ(onEdge != 0, c.onEdge);
        // Holds even for the point 3 above the face: DistanceTo gives no distance for a surface
        // feature, ProjectPoint does.
        EXPECT_EQ(feature->DistanceTo(c.point), 0.0);
    }
    EXPECT_EQ(feature->GetLocation().Length(), 0.0);
    EXPECT_EQ(feature->GetDirection().z, 1.0);
}

TEST_F(SurfaceFeatures, FacesExtentsAndPlacementsOfAFeature)
{
    // The ids are deliberately out of order: the faces come back as 11, 21, 22, following the
    // surfaces in the job and not this list.
    std::unique_ptr<GDTFeatureSurface> feature(Surface({22, 11, 21}));
    std::vector<CadFace> faces;
    CWordArray words;
    ASSERT_TRUE(feature->GetFaces(faces, words));
    ASSERT_EQ(faces.size(), 3u); // in job order
    EXPECT_EQ(faces[0].surface, top);
    EXPECT_EQ(faces[2].surface, sheet);
    EXPECT_EQ(words.GetSize(), 3);
    Transform placement;
    ASSERT_EQ(doc.GetFaceTransform(faces[1], placement), 1);
    // Face 1 belongs to the sheet, so the model's origin lands at x = 100.
    EXPECT_EQ((placement * Vector(0, 0, 0)).x, 100.0);
    EXPECT_EQ(doc.GetFaceTransform(CadFace{}, placement), 0);
    // A copy outside the job owns none of the job's faces, so it gives no placement.
    std::unique_ptr<Blob> outside(top->Clone());
    EXPECT_EQ(doc.GetFaceTransform(CadFace{static_cast<const TrimmedSurf*>(outside.get()), 0}, placement), 0);
    EXPECT_EQ(doc.FindSurfaceOwningBrep(sheet->GetBrep()), sheet);

    // Extents in the models' own coordinates: the sheet's two faces reach x = 20.
    Vector minimum(1e9, 1e9, 1e9), maximum(-1e9, -1e9, -1e9);
    feature->GetFaceExtents(minimum, maximum);
    EXPECT_NEAR(minimum.x, 0.0, 1e-9);
    // 20 and not 120: the placement at x = 100 is not applied to the extents.
    EXPECT_NEAR(maximum.x, 20.0, 1e-9);
    EXPECT_NEAR(maximum.y, 10.0, 1e-9);

    // No faces: the box is left alone.
    std::unique_ptr<GDTFeatureSurface> missing(Surface({99}));
    Vector low(1, 2, 3), high(4, 5, 6);
    missing->GetFaceExtents(low, high);
    EXPECT_EQ(low, Vector(1, 2, 3));
    EXPECT_EQ(high, Vector(4, 5, 6));
}

// A surface object whose model has no face (an empty import) hides no other surface's faces from
// a feature: were the walk to end there, the feature would draw nothing and have no extents.
TEST_F(SurfaceFeatures, ASurfaceWithoutFacesHidesNoOtherFaces)
{
    auto* empty = new TrimmedSurf;
    empty->SetBrep(new IwBrep);
    doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(empty);
    // Added after the empty surface, so a search that stopped there would miss face 31.
    TrimmedSurf* after = AddSurface(doc, sample::FaceGrid(1, 1), Vector(0, 0, 50), {31});
    std::unique_ptr<GDTFeatureSurface> feature(Surface({11, 31}));
    std::vector<CadFace> faces;
    CWordArray words;
    ASSERT_TRUE(feature->GetFaces(faces, words));
    ASSERT_EQ(faces.size(), 2u);
    EXPECT_EQ(faces[0].surface, top);
    EXPECT_EQ(faces[1].surface, after);
    // Here the sole wanted face lies behind the empty surface, so the extents depend on the walk
    // going on.
    std::unique_ptr<GDTFeatureSurface> beyond(Surface({31}));
    Vector minimum(1e9, 1e9, 1e9), maximum(-1e9, -1e9, -1e9);
    beyond->GetFaceExtents(minimum, maximum);
    EXPECT_NEAR(minimum.x, 0.0, 1e-9);
    EXPECT_NEAR(maximum.x, 10.0, 1e-9);
}

// A highlighted feature is drawn from the current job's faces also in a view that shows no job.
TEST_F(SurfaceFeatures, AHighlightedFeatureDrawsInAViewWithoutAJob)
{
    std::unique_ptr<GDTFeatureSurface> feature(Surface({11, 21}));
    feature->SetHighlighted(true);
    CTView view;
    // Makes sure of the premise, since a view with a document would take another route to the
    // faces.
    ASSERT_EQ(view.GetDocument(), nullptr);
    // The call has to get through without a document to ask; the picture itself is not examined.
    feature->Draw(&view);
    EXPECT_TRUE(feature->IsHighlighted());
}

TEST_F(SurfaceFeatures, RemovedSurfacesTakeTheirIdsOutOfTheChecksFeatures)
{
    auto* check = new FeatureCheckBase;
    doc.GetDatabase().GetActiveCollection()->GetFeatureChecks().Add(check);
    check->GetFeatures().Add(Surface({11, 21, 22}));
    check->GetFeatures().Add(Surface({21}));
    BKWObArray<BlobRef> removed;
    removed.Add(new BlobRef(sheet->GetRef()));
    doc.DeleteObjects(removed);
    // Ids 21 and 22 go with the sheet, while 11 belongs to the surface that stays. The second
    // feature loses its sole id but remains in the check.
    EXPECT_EQ(Ids(check->GetFeatures()[0]), std::vector<DWORD>{11});
    EXPECT_TRUE(Ids(check->GetFeatures()[1]).empty());
}

TEST_F(SurfaceFeatures, RecordsCopiesAndClones)
{
    // Version 1: the ids are the base part's; nothing follows the version byte.
    std::unique_ptr<GDTFeatureSurface> feature(Surface({11}));
    feature->SetName("Skin");
    // The base part comes first: its version byte, the name, the measured-indirectly flag, a count
    // with the face ids, and a string. The last byte is the surface part's own version.
    const RecordBytes v1 = Golden().Byte(6).String("Skin").Int(0).Word(1).Dword(11).String("Nominal").Byte(1);
    EXPECT_EQ(Store(*feature), v1);
    GDTFeatureSurface read;
    Load(v1, read);
    EXPECT_EQ(read.GetIdentifier(), CString("11"));
    // A record cut off at any length must throw instead of loading half a feature.
    EXPECT_TRUE(EveryPrefixThrows<GDTFeatureSurface>(v1));

    // Version 0 carried the ids after the version byte; they replace the base part's.
    GDTFeatureSurface old;
    Load(Golden().Byte(6).String("Old").Int(1).Word(1).Dword(3).String("Nominal").Byte(0).Word(3).Dword(8).Dword(5).Dword(8),
         old);
    // The base part's id 3 is dropped, and of the stored 8, 5, 8 the repeated 8 is kept once, at
    // its first place.
    EXPECT_EQ(Ids(old), (std::vector<DWORD>{8, 5}));
    EXPECT_EQ(old.GetMeasuredIndirectly(), 1);

    // Copies and clones take the base part with an unbuilt shape.
    ASSERT_TRUE(feature->BuildAnalysisShape(doc));
    Vector closest, normal;
    int onEdge = 0;
    EXPECT_TRUE(feature->FindClosestPoint(Vector(3, 3, 12), closest, normal, onEdge));
    std::unique_ptr<GDTFeatureBase> clone(feature->Clone());
    EXPECT_EQ(clone->GetRuntimeClass(), RUNTIME_CLASS(GDTFeatureSurface));
    EXPECT_EQ(clone->GetName(), CString("Skin"));
    // The original found a closest point just above; the clone has the same ids but needs its own
    // BuildAnalysisShape call first.
    EXPECT_FALSE(static_cast<GDTFeatureSurface&>(*clone).FindClosestPoint(Vector(3, 3, 12), closest, normal, onEdge));
    GDTFeaturePlane plane;
    plane.GetFaceIds().Add(11);
    GDTFeatureSurface fromPlane(plane);
    EXPECT_EQ(fromPlane.GetIdentifier(), CString("11"));
    // The name was not set here, so this is the plane's default name, carried over with the base
    // part.
    EXPECT_EQ(fromPlane.GetName(), CString("Plane"));
}

TEST(SurfaceFeatureJob, ShapesAreBuiltWhenTheJobIsOpened)
{
    ScratchFolder folder;
    platform::ScriptedUiHost host;
    const CString path = (folder / "faces.dov").c_str();
    {
        // The inner block destroys this document before the file is opened again, so the shapes
        // checked later can come from the file alone.
        CTDoc saved;
        ASSERT_TRUE(saved.OnNewDocument());
        auto brep = sample::FaceGrid(1, 1);
        brep->SetFaceId(0, 11);
        auto* surface = new TrimmedSurf;
        surface->SetBrep(brep.release());
        saved.GetDatabase().GetActiveCollection()->GetBlobs().Add(surface);
        auto* check = new FeatureCheckBase;
        saved.GetDatabase().GetActiveCollection()->GetFeatureChecks().Add(check);
        auto* good = new GDTFeatureSurface;
        good->GetFaceIds().Add(11);
        // No face in the job has the id 99, so this feature's shape can't be built on opening.
        auto* lost = new GDTFeatureSurface;
        lost->GetFaceIds().Add(99);
        check->GetFeatures().Add(good);
        check->GetFeatures().Add(lost);
        ASSERT_TRUE(saved.OnSaveDocument(path));
    }
    // The answer must be waiting before the document opens. One of the two features fails, hence
    // "1 instances", and the opening still succeeds.
    host.AnswerMessageBox(IDOK, "WARNING - Unable to initialize Analysis Shape (1 instances)");
    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    // Zero left means the warning really appeared and used up the answer.
    EXPECT_EQ(host.PendingAnswers(), 0);
    // Naming the base class calls its own GetAt, whatever the derived collection declares under
    // that name.
    FeatureCheckBase* check =
        reopened.GetDatabase().GetActiveCollection()->GetFeatureChecks().BKWObArray<FeatureCheckBase>::GetAt(0);
    ASSERT_NE(check, nullptr);
    ASSERT_EQ(check->GetFeatures().GetSize(), 2u);
    double distance = 0.0;
    Vector closest, normal;
    int onEdge = 0;
    // No BuildAnalysisShape call precedes this, so the projection works just because opening the
    // job built the shape. The face lies at z = 0 here, which puts the point 4 away.
    check->GetFeatures()[0].ProjectPoint(Vector(5, 5, 4), distance, closest, normal, onEdge);
    EXPECT_NEAR(std::abs(distance), 4.0, 1e-7);
}

} // namespace
