/*
 * Exercises surfaces inside a document: measured values, display data derived from the model, the
 * document's shape for closest-point queries, face ids, and stored records. Each test starts from
 * a document with one collection, and Add takes a sample model through the steps that make it a
 * finished member of it. Results are compared with figures worked out from the sample's
 * dimensions, or with records composed field by field. The record tests also build older layouts
 * and unreadable ones, to pin down which load, which load without a model and which throw.
 */
#include "objects/TrimmedSurf.h"
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/surfaces/ShapeManager.h"
#include "kernel/IwBrep.h"
#include "objects/CadFace.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surfacing/FileChunk.h"
#include "surfacing/SurfAnalysisShape.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/app/FaceIds.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>
#include <vector>

namespace {
using std::numbers::pi;

class TrimmedSurfTest : public ::testing::Test
{
protected:
    void SetUp() override { doc.GetDatabase().CreateDefaultCollection(); }
    // The surface takes over the released model and the collection takes over the surface, so the
    // returned reference holds only while the surface stays in the list. It joins the collection
    // before AssignFaceIds, whose ids come from the document's m_nNextFaceId counter.
    TrimmedSurf& Add(std::unique_ptr<IwBrep> brep)
    {
        auto* surface = new TrimmedSurf;
        surface->SetBrep(brep.release());
        doc.GetDatabase().GetAt(0)->GetBlobs().Add(surface);
        surface->UpdateGeometry();
        surface->AssignFaceIds();
        return *surface;
    }

    // Declared before doc, so the scripted interface exists before the document is built and
    // outlives it.
    platform::testing::ScriptedUi ui;
    CTDoc doc;
};

TEST_F(TrimmedSurfTest, AreaAndVolumeAreComputedOnceAndScaleWithTheSurface)
{
    TrimmedSurf& solid = Add(sample::Cylinder());
    double area = 0, volume = 0;
    // The cylinder has radius 10 and height 30, so its box is 20 x 20 x 30 and the diagonal is
    // sqrt(1700), about 41.23.
    EXPECT_NEAR(std::sqrt(20.0 * 20 + 20 * 20 + 30 * 30), solid.GetBoxDiagonal(), 1e-4);
    ASSERT_TRUE(solid.GetVolume(volume));
    EXPECT_TRUE(solid.IsVolumeKnown());
    EXPECT_NEAR(pi * 100 * 30, volume, 1e-6);
    ASSERT_TRUE(solid.GetArea(area));
    // Two caps of 100 pi each and a wall of 600 pi make 800 pi, about 2513.3.
    EXPECT_NEAR(2 * pi * 100 + 2 * pi * 10 * 30, area, 1e-6);
    // Area grows with the square of the factor and volume with its cube: 800 pi becomes 3200 pi
    // and 3000 pi becomes 24000 pi. Both were known before the call, so values kept from the
    // unscaled solid would show up here.
    solid.ScaleGeometry(2.0);
    solid.GetArea(area);
    solid.GetVolume(volume);
    EXPECT_NEAR(4 * (2 * pi * 100 + 2 * pi * 10 * 30), area, 1e-5);
    EXPECT_NEAR(8 * pi * 100 * 30, volume, 1e-5);

    TrimmedSurf& sheet = Add(sample::BSplineFace());
    sheet.ScaleGeometry(2.0); // unknown values stay unknown
    // State 0 stands for not yet computed and state 2 for tried and failed. IsAreaKnown and
    // IsVolumeKnown must answer false for both, so a caller cannot take a failure for a measured
    // value.
    EXPECT_EQ(0, sheet.GetAreaState());
    EXPECT_FALSE(sheet.IsAreaKnown());
    EXPECT_FALSE(sheet.GetVolume(volume)); // computed now: an open sheet encloses nothing
    EXPECT_EQ(2, sheet.GetVolumeState());
    EXPECT_FALSE(sheet.IsVolumeKnown()) << "a failed computation is no known value";
    EXPECT_FALSE(sheet.GetVolume(volume)); // remembered as failed, and answered as 0
    EXPECT_EQ(0.0, volume);
    ASSERT_TRUE(sheet.GetArea(area));
    EXPECT_TRUE(sheet.IsAreaKnown());
    EXPECT_NEAR(sheet.GetBrep()->ComputeFaceArea(0, 1e-6), area, 1e-6 * area);

    // Without a model there is nothing to measure: GetBounds leaves the corner it was given alone,
    // and the queries report false.
    TrimmedSurf empty;
    Vector low(1, 1, 1), high(1, 1, 1), location;
    empty.GetBounds(Transform(), low, high);
    EXPECT_EQ(Vector(1, 1, 1), low);
    EXPECT_FALSE(empty.GetArea(area));
    EXPECT_FALSE(empty.GetLocation(location));
}

TEST_F(TrimmedSurfTest, LocationIsTheModelsMiddleVertexPlaced)
{
    TrimmedSurf& plate = Add(sample::PlateWithHole());
    Transform placement;
    placement.SetTranslation(7, -2, 4);
    plate.SetTransform(placement);
    const std::vector<IwVector3d> vertices = plate.GetBrep()->GetVertices();
    ASSERT_FALSE(vertices.empty());
    // For an even count this is the upper of the two middle vertices, index 4 of 8. The model's
    // vertices stay in its own frame, so the placement is added by hand below.
    const IwVector3d middle = vertices[vertices.size() / 2];
    Vector location;
    ASSERT_TRUE(plate.GetLocation(location));
    EXPECT_LT(location.Distance(Vector(middle.x + 7, middle.y - 2, middle.z + 4)), 1e-12);
}

TEST_F(TrimmedSurfTest, DerivedDataFollowsTheModel)
{
    TrimmedSurf& plate = Add(sample::PlateWithHole());
    EXPECT_EQ(Vector(0, 0, 0), plate.GetBoxMin());
    EXPECT_LT(plate.GetBoxMax().Distance(Vector(100, 60, 5)), 1e-6);
    EXPECT_EQ(size_t(plate.GetBrep()->GetEdgeCount()), plate.GetEdgePolylines().size());
    size_t expected = 0;
    for (const auto& polyline : plate.GetEdgePolylines()) {
        // Long polylines are thinned to every step-th point, starting with the first. With 33
        // points the step is 4 and (33 + 3) / 4 = 9 points remain; with 15 or fewer the step is 1
        // and all remain.
        const size_t step = polyline.size() > 15 ? polyline.size() / 8 : 1;
        expected += (polyline.size() + step - 1) / step;
    }
    EXPECT_EQ(expected, plate.GetEdgeSamples().size());
    EXPECT_EQ(int(plate.GetEdgeSamples().size() / 2), plate.GetEdgeCount()); // display edges join pairs
    Transform placed;
    placed.SetTranslation(10, 0, 0);
    plate.SetTransform(placed);
    // The box starts inside out, so the first point that GetBounds merges in replaces both
    // corners. The plate's low corner at the origin then shows up at x = 10.
    Vector low(1e9, 1e9, 1e9), high(-1e9, -1e9, -1e9);
    plate.GetBounds(Transform(), low, high);
    EXPECT_LT(low.Distance(Vector(10, 0, 0)), 1e-6);
}

TEST_F(TrimmedSurfTest, TheJobShapeFollowsVisibilityPlacementAndExistence)
{
    ShapeManager& shapes = *doc.m_pShapeManager;
    Vector hit, normal;
    std::vector<CadFace> faces;
    EXPECT_FALSE(shapes.FindClosestPoint(Vector(0, 0, 50), hit, normal, faces));
    TrimmedSurf& cylinder = Add(sample::Cylinder());
    // The query point lies on the axis above the top cap at z = 30. No rebuild is requested
    // anywhere in this test: adding, moving, hiding and removing the surface must each reach the
    // shape manager by themselves.
    ASSERT_TRUE(shapes.FindClosestPoint(Vector(0, 0, 50), hit, normal, faces));
    EXPECT_NEAR(30.0, hit.z, 1e-7);
    Transform raised;
    raised.SetTranslation(0, 0, 10);
    cylinder.SetTransform(raised);
    ASSERT_TRUE(shapes.FindClosestPoint(Vector(0, 0, 50), hit, normal, faces));
    EXPECT_NEAR(40.0, hit.z, 1e-7);
    cylinder.SetVisible(false, true);
    EXPECT_FALSE(shapes.FindClosestPoint(Vector(0, 0, 50), hit, normal, faces));
    cylinder.SetVisible(true, true);
    EXPECT_TRUE(shapes.FindClosestPoint(Vector(0, 0, 50), hit, normal, faces));
    doc.GetDatabase().RemoveBlob(cylinder.GetRef());
    EXPECT_FALSE(shapes.FindClosestPoint(Vector(0, 0, 50), hit, normal, faces));
}

TEST_F(TrimmedSurfTest, TheFirstQueryBuildsTheJobShapeFromTheVisibleSurfacesOnly)
{
    ShapeManager& shapes = *doc.m_pShapeManager;
    EXPECT_FALSE(shapes.Build()); // nothing to build
    EXPECT_FALSE(shapes.IsBuilt());
    TrimmedSurf& first = Add(sample::Cylinder());
    Add(sample::Cylinder());
    // Adding surfaces builds nothing; the work waits for the first query.
    EXPECT_FALSE(shapes.IsBuilt());
    Vector hit, normal;
    std::vector<CadFace> faces;
    ASSERT_TRUE(shapes.FindClosestPoint(Vector(0, 0, 50), hit, normal, faces));
    EXPECT_TRUE(shapes.IsBuilt());
    EXPECT_EQ(shapes.GetSurfaceCount(), 2);
    first.SetVisible(false, true);
    // Hiding a surface discards the built shape, and the next query rebuilds it from what is still
    // visible. The second cylinder lies exactly where the first one was, so that query still finds
    // a point.
    EXPECT_FALSE(shapes.IsBuilt());
    ASSERT_TRUE(shapes.FindClosestPoint(Vector(0, 0, 50), hit, normal, faces));
    EXPECT_EQ(shapes.GetSurfaceCount(), 1);
}

TEST_F(TrimmedSurfTest, CloneGivesNewFaceIdsAndKeepsTheSource)
{
    // A known counter makes the ids predictable: the cylinder's three faces take 1 to 3, and its
    // clone continues with 4 to 6.
    doc.m_nNextFaceId = 1;
    TrimmedSurf& cylinder = Add(sample::Cylinder());
    EXPECT_EQ((std::vector<unsigned>{1, 2, 3}), FaceIdsOf(cylinder));
    std::unique_ptr<Blob> copy(cylinder.Clone());
    auto* clone = dynamic_cast<TrimmedSurf*>(copy.get());
    ASSERT_TRUE(clone);
    EXPECT_EQ((std::vector<unsigned>{4, 5, 6}), FaceIdsOf(*clone));
    EXPECT_EQ((std::vector<unsigned>{1, 2, 3}), FaceIdsOf(cylinder));
    // The clone was never added to a list, so its owner link is cleared before the unique_ptr
    // destroys it.
    copy->SetOwnerList(nullptr);
}

TEST_F(TrimmedSurfTest, ProjectionsAndMirrorKeepNormalsOutward)
{
    TrimmedSurf& cylinder = Add(sample::Cylinder());
    Transform placed;
    // The quarter turn about X takes (0, 0, z) to (0, -z, 0), so the cylinder runs from y = -30 to
    // y = 0 around x = 100. The point at z = 25 therefore drops onto the wall at z = 10, with the
    // normal along +Z.
    placed.SetRotation(Vector(1, 0, 0), 90.0); // the axis along -Y
    placed.SetTranslation(100, 0, 0);
    cylinder.SetTransform(placed);
    Vector hit, normal;
    int onEdge = -1;
    ASSERT_TRUE(cylinder.ProjectPointOnFace(Vector(100, -15, 25), hit, normal, onEdge));
    EXPECT_LT(hit.Distance(Vector(100, -15, 10)), 1e-6);
    EXPECT_LT(normal.Distance(Vector(0, 0, 1)), 1e-6);
    EXPECT_EQ(0, onEdge);

    Transform mirror; // the YZ plane
    // The frame's third axis is world X, so reflecting in its XY plane turns x into -x.
    mirror.SetAxes(Vector(0, 1, 0), Vector(0, 0, 1), Vector(1, 0, 0));
    cylinder.Mirror(mirror);
    // Mirror works the placement and the reflection into the model itself and leaves an identity
    // transform. A reflection reverses orientation, so the normals checked below would point
    // inward if the faces were not turned back.
    EXPECT_TRUE(cylinder.GetTransform().IsIdentity());
    ASSERT_TRUE(cylinder.ProjectPoint(Vector(-100, -15, 25), hit, normal));
    EXPECT_LT(hit.Distance(Vector(-100, -15, 10)), 1e-6);
    EXPECT_LT(normal.Distance(Vector(0, 0, 1)), 1e-6);
    ASSERT_TRUE(cylinder.ProjectPoint(Vector(-100, 5, 0), hit, normal)); // beyond the cap at y = 0
    EXPECT_GT(normal.y, 0.99);
}

TEST_F(TrimmedSurfTest, StoredSurfaceReadsBackWithFacesAndIds)
{
    TrimmedSurf& plate = Add(sample::PlateWithHole());
    RecordBytes bytes = Store(plate);
    TrimmedSurf read;
    Load(bytes, read);
    ASSERT_TRUE(read.GetBrep());
    EXPECT_TRUE(read.GetLoadProblem().IsEmpty());
    EXPECT_EQ(FaceIdsOf(plate), FaceIdsOf(read));
    EXPECT_EQ(plate.GetName(), read.GetName());

    TrimmedSurf empty, emptyRead;
    Load(Store(empty), emptyRead);
    // An empty surface may come back with no model or with an empty one; both are accepted.
    EXPECT_FALSE(emptyRead.GetBrep() && !emptyRead.GetBrep()->IsEmpty());
}

TEST_F(TrimmedSurfTest, RecordHoldsVersionThreeAndKernelVersionBeforeTheModel)
{
    TrimmedSurf& plate = Add(sample::PlateWithHole());
    const std::string model = plate.GetBrep()->WriteRecord();
    const RecordBytes expected = StoreRecord([&](CArchive& ar) {
        // The qualified call writes only the base class part, after which the surface's own fields
        // are composed by hand.
        plate.Blob::Serialize(ar);
        ar << BYTE(3) << LONG(43) << LONG(model.size());
        ar.Write(model.data(), UINT(model.size()));
    });
    EXPECT_EQ(expected, Store(plate));

    // Our model in the layouts of every version that holds one inline: version 1 without a kernel
    // data version, 2 with the legacy fields and one, 4 as earlier builds wrote it.
    const auto layout = [&](BYTE version) {
        return StoreRecord([&](CArchive& ar) {
            plate.Blob::Serialize(ar);
            ar << version;
            if (version < 3)
                ar << CString("text") << LONG(1) << LONG(2) << 0.5f;
            if (version == 2)
                ar << LONG(30);
            ar << LONG(model.size());
            ar.Write(model.data(), UINT(model.size()));
            // The marker shows that the reader stops exactly at the end of the surface; one byte
            // too many or too few would spoil the 777 read back as `after`.
            ar << LONG(777); // what follows the surface
        });
    };
    for (BYTE version : {BYTE(1), BYTE(2), BYTE(4)}) {
        SCOPED_TRACE(int(version));
        TrimmedSurf read;
        LONG after = 0;
        LoadRecord(layout(version), [&](CArchive& ar) {
            read.Serialize(ar);
            ar >> after;
        });
        ASSERT_TRUE(read.GetBrep());
        EXPECT_EQ(FaceIdsOf(plate), FaceIdsOf(read));
        EXPECT_EQ(777, after);
    }
}

TEST_F(TrimmedSurfTest, OriginalKernelFormsAreReportedNeverEntered)
{
    ScratchFolder folder;
    ScratchFolder::Write(folder / "model.bin", "kernel file bytes");
    FileChunk chunk;
    ASSERT_TRUE(chunk.LoadFromFile((folder / "model.bin").c_str()));
    // Version 0 embeds the kernel data as a chunk that can be read past. The later form puts bare
    // numbers there, with 12345 standing where version 2 keeps the model's length.
    auto legacy = [&](BYTE version) {
        return StoreRecord([&](CArchive& ar) {
            TrimmedSurf base;
            base.SetName("Old");
            base.Blob::Serialize(ar);
            ar << version << CString("text") << LONG(1) << LONG(2) << 0.5f;
            if (version == 0)
                chunk.Serialize(ar);
            else
                ar << LONG(30) << LONG(12345);
        });
    };
    TrimmedSurf chunked;
    Load(legacy(0), chunked); // the whole record is consumed
    EXPECT_FALSE(chunked.GetBrep());
    EXPECT_FALSE(chunked.GetLoadProblem().IsEmpty());

    TrimmedSurf inline2;
    // The exception text matters as well as its type: it has to carry the name, which was read
    // with the base part before the model was reached.
    try {
        LoadRecord(legacy(2), [&](CArchive& ar) { inline2.Serialize(ar); });
        FAIL() << "an unreadable kernel form was accepted";
    } catch (const CArchiveException& e) {
        EXPECT_NE(std::string(e.what()).find("\"Old\""), std::string::npos);
    }

    // A damaged model of our own record is reported too, and the job leaves it out with a message.
    auto cylinder = sample::Cylinder();
    std::string record = cylinder->WriteRecord();
    // The record keeps its length, so the archive still ends where it should and only the model's
    // content is wrong.
    record[4] = 99; // a face count the model does not have
    RecordBytes damagedBytes = StoreRecord([&](CArchive& ar) {
        TrimmedSurf base;
        base.Blob::Serialize(ar);
        ar << TrimmedSurf::kVersion << TrimmedSurf::kKernelVersion << LONG(record.size());
        ar.Write(record.data(), UINT(record.size()));
    });
    auto* damaged = new TrimmedSurf;
    Load(damagedBytes, *damaged);
    EXPECT_FALSE(damaged->GetBrep());
    EXPECT_FALSE(damaged->GetLoadProblem().IsEmpty());
    Add(sample::PlateWithHole()).SetName("Kept");
    damaged->SetName("Broken");
    doc.GetDatabase().GetAt(0)->GetBlobs().Add(damaged);
    // The answer has to be in place before the call that shows the message, and it expects the
    // name of the dropped surface in the text.
    ui.AnswerMessageBox(IDOK, "Broken");
    doc.DropUnreadableSurfaces();
    CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
    ASSERT_EQ(1u, blobs.GetSize());
    EXPECT_EQ("Kept", blobs.BKWObArray<Blob>::GetAt(0)->GetName());
}
} // namespace
