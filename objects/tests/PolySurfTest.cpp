/*
 * Checks a mesh surface on boxes of known size, so that expected points, normals and bounds can be
 * worked out by hand. The geometry tests place a box in a document's first collection and query,
 * mirror, scale, clone or export it. The record tests write bytes field by field in the order the
 * loader takes them, load them into a surface outside the document and look at which fields were
 * set and which kept their defaults. Those hand-written layouts stand for stored jobs, so they
 * must not be adapted when the current record changes.
 */
#include "objects/PolySurf.h"
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwError.h"
#include "kernel/IwPolyBrep.h"
#include "objects/Frame.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

namespace {

// Holds a document with a default collection, which is where Add puts its surfaces and where the
// tests look them up as collection 0.
class PolySurfTest : public ::testing::Test
{
protected:
    void SetUp() override { doc.GetDatabase().CreateDefaultCollection(); }
    // Makes a box with edges of length 2 from the origin and hands it to the collection; the
    // returned reference is good only while the surface stays there.
    PolySurf& Add(const char* name, const Transform& placement = Transform())
    {
        auto* surface = new PolySurf;
        surface->SetName(name);
        surface->SetMesh(sample::BoxMesh({0, 0, 0}, {2, 2, 2}).release());
        surface->SetTransform(placement);
        doc.GetDatabase().GetAt(0)->GetBlobs().Add(surface);
        return *surface;
    }
    // A quarter turn about Z and a move to (10, 0, 0): the box then spans x 8..10, y 0..2.
    static Transform Turned()
    {
        Transform t;
        // The three vectors are where the X, Y and Z axes go, so a point (x, y, z) lands on (10 -
        // y, x, z): the corner (2, 2, 2) becomes (8, 2, 2).
        t.SetRotation(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        t.SetTranslation(Vector(10, 0, 0));
        return t;
    }
    // The stored record of an older version, written field by field.
    static RecordBytes Legacy(BYTE version, const IwPolyBrep& mesh, bool smooth, bool mapped, bool inView)
    {
        return StoreRecord([&](CArchive& ar) {
            PolySurf base;
            base.SetName("Old");
            // The qualified call writes just the common object part; a plain Serialize would add
            // the current version's fields behind it.
            base.Blob::Serialize(ar);
            ar << version << LONG(43);
            const std::string record = mesh.WriteRecord();
            // The length goes ahead of the mesh bytes, so a reader can find the next field without
            // understanding the mesh.
            ar << LONG(record.size());
            ar.Write(record.data(), UINT(record.size()));
            if (version >= 2)
                ar << BYTE(smooth ? 1 : 0);
            if (version >= 3)
                ar << BYTE(mapped ? 7 : 0); // any non-zero byte is true
            if (version >= 4) {
                ColorObVX legend;
                legend.GetValues().Add(0.25);
                legend.Serialize(ar);
            }
            if (version >= 5)
                ar << BYTE(inView ? 1 : 0) << BYTE(0) << BYTE(1);
        });
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
};

TEST_F(PolySurfTest, ClosestPointBoundsAndKindFollowThePlacement)
{
    // The placed box spans (8, 0, 0) to (10, 2, 2). From (9, 1, 7) the nearest face is the top at
    // z = 2, and from (4, 1, 1) it is the side at x = 8, whose outward normal is -X.
    PolySurf& box = Add("Box", Turned());
    EXPECT_FALSE(box.IsSurface());
    EXPECT_EQ("PolySurf", box.GetTypeName());
    Vector projected, normal;
    ASSERT_TRUE(box.ProjectPoint(Vector(9, 1, 7), projected, normal));
    EXPECT_NEAR(projected.Distance(Vector(9, 1, 2)), 0.0, 1e-12);
    EXPECT_NEAR(normal.z, 1.0, 1e-12);
    ASSERT_TRUE(box.ProjectPoint(Vector(4, 1, 1), projected, normal));
    EXPECT_NEAR(projected.Distance(Vector(8, 1, 1)), 0.0, 1e-12);
    EXPECT_NEAR(normal.x, -1.0, 1e-12);
    int face = 42;
    ASSERT_TRUE(box.ProjectPointOnFace(Vector(9, 5, 1), projected, normal, face));
    EXPECT_EQ(face, 42) << "the face index stays as the caller set it";
    EXPECT_NEAR(projected.y, 2.0, 1e-12);

    // Starts as an inverted range, since GetBounds widens what it is given: from zeros, low.x
    // would stay 0 instead of reaching 8.
    Vector low(100, 100, 100), high(-100, -100, -100);
    box.GetBounds(Transform(), low, high);
    EXPECT_NEAR(low.Distance(Vector(8, 0, 0)), 0.0, 1e-12);
    EXPECT_NEAR(high.Distance(Vector(10, 2, 2)), 0.0, 1e-12);

    // Without a mesh there is nothing to widen by, so a range passed in comes back as it was, and
    // projection reports failure.
    PolySurf empty;
    Vector unchanged(1, 1, 1);
    empty.GetBounds(Transform(), unchanged, unchanged);
    EXPECT_EQ(unchanged, Vector(1, 1, 1));
    EXPECT_FALSE(empty.ProjectPoint(Vector(), projected, normal));
}

TEST_F(PolySurfTest, MirrorBakesThePlacementAndScaleScalesTheMesh)
{
    PolySurf& box = Add("Box", Turned());
    Transform plane; // x = 20, normal along X
    plane.SetRotation(Vector(0, 1, 0), Vector(0, 0, 1), Vector(1, 0, 0));
    plane.SetTranslation(Vector(20, 0, 0));
    // Reflection in x = 20 takes x to 40 - x, so the placed span 8..10 becomes 30..32. The result
    // is in the mesh's own coordinates, which is why the placement must be identity afterwards;
    // keeping it would apply the turn twice.
    box.Mirror(plane);
    EXPECT_TRUE(box.GetTransform() == Transform());
    const IwExtent3d extent = box.GetMesh()->CalculateBoundingBox();
    EXPECT_NEAR(extent.min.x, 30.0, 1e-12);
    EXPECT_NEAR(extent.max.x, 32.0, 1e-12);
    Vector projected, normal;
    // From x = 40 the nearest face is at x = 32. Reflection reverses the winding of a loop, so
    // without turning the loops round this normal would come out as -X.
    ASSERT_TRUE(box.ProjectPoint(Vector(40, 1, 1), projected, normal));
    EXPECT_NEAR(normal.x, 1.0, 1e-12) << "the mirrored faces face out";

    PolySurf& scaled = Add("Scaled");
    scaled.GetColorLegend().GetValues().Add(1.0);
    scaled.Scale(3.0);
    const IwExtent3d big = scaled.GetMesh()->CalculateBoundingBox();
    EXPECT_NEAR(big.max.z, 6.0, 1e-12);
}

TEST_F(PolySurfTest, CloneCopiesMeshFlagsAndALegendOfItsOwn)
{
    PolySurf& source = Add("Source", Turned());
    // Smooth shading off and colour mapping on are the opposite of the defaults, so a clone that
    // left them out would be noticed.
    source.SetSmoothShading(false);
    source.SetColorMapped(true);
    source.SetLegendDisplay(true, false, true);
    source.GetColorLegend().GetValues().Add(0.5);
    IwPolyEdge& edge = *source.GetMesh()->GetPolyFaces()[0]->GetPolyLoop().GetPolyEdges()[0];
    edge.SetAuxData(std::make_shared<IwPolyVertAuxData>());
    source.SetVertexValue(edge, 0.1);
    // 0.1 has no exact binary form, and its float and double roundings differ by about 1.5e-9, too
    // much for this comparison; the expected value has to pass through float as well.
    EXPECT_DOUBLE_EQ(source.GetVertexValue(edge), double(0.1f)) << "stored in single precision";

    // The clone is in no collection, so the test owns it.
    std::unique_ptr<PolySurf> copy(static_cast<PolySurf*>(source.Clone()));
    EXPECT_TRUE(copy->GetTransform() == source.GetTransform());
    EXPECT_FALSE(copy->IsSmoothShading());
    EXPECT_TRUE(copy->IsColorMapped());
    EXPECT_TRUE(copy->IsLegendShownInView());
    EXPECT_FALSE(copy->AreLegendPercentagesShown());
    EXPECT_EQ(copy->GetColorLegend().GetValues().GetSize(), 1);
    // The legend points back to its surface; a plain memberwise copy would leave the clone's
    // legend pointing at source.
    EXPECT_EQ(copy->GetColorLegend().GetOwner(), copy.get());
    EXPECT_EQ(source.GetColorLegend().GetOwner(), &source);
    EXPECT_EQ(copy->GetLoadedVersion(), 0);
    // Two separate meshes with equal records: a shared mesh would let an edit of one surface
    // change the other.
    ASSERT_NE(copy->GetMesh(), source.GetMesh());
    EXPECT_EQ(copy->GetMesh()->WriteRecord(), source.GetMesh()->WriteRecord());

    copy->Clear();
    EXPECT_FALSE(copy->GetMesh());
    EXPECT_TRUE(copy->GetTransform() == Transform());
    EXPECT_EQ(copy->GetColorLegend().GetValues().GetSize(), 0);
}

TEST_F(PolySurfTest, RecordReadsBackAndOlderVersionsKeepTheirDefaults)
{
    PolySurf& box = Add("Box", Turned());
    box.SetColorMapped(true);
    box.SetSmoothShading(false);
    box.SetLegendDisplay(true, false, false);
    box.GetColorLegend().GetValues().Add(0.75);
    const RecordBytes bytes = Store(box);
    // After the object's common part: version 8, the kernel version 43, the mesh record's length.
    const RecordBytes common = StoreRecord([&](CArchive& ar) { box.Blob::Serialize(ar); });
    const std::string mesh = box.GetMesh()->WriteRecord();
    const RecordBytes head = Golden().Bytes(common).Byte(8).Int(43).Int(LONG(mesh.size())).bytes();
    // std::equal reads as many bytes from the second range as the first one has, so a shorter
    // record must stop the test here.
    ASSERT_GE(bytes.size(), head.size());
    EXPECT_TRUE(std::equal(head.begin(), head.end(), bytes.begin()));

    PolySurf read;
    Load(bytes, read);
    EXPECT_EQ(read.GetLoadedVersion(), 8);
    ASSERT_TRUE(read.GetMesh());
    EXPECT_EQ(read.GetMesh()->WriteRecord(), mesh);
    EXPECT_TRUE(read.IsColorMapped());
    EXPECT_FALSE(read.IsSmoothShading());
    EXPECT_TRUE(read.IsLegendShownInView());
    EXPECT_FALSE(read.AreLegendPercentagesShown());
    EXPECT_FALSE(read.AreLegendFractionsShown());
    ASSERT_EQ(read.GetColorLegend().GetValues().GetSize(), 1);
    EXPECT_EQ(read.GetColorLegend().GetOwner(), &read);
    // A record cut off at any length must throw rather than load as a surface with some fields
    // missing.
    EXPECT_TRUE(EveryPrefixThrows<PolySurf>(bytes));

    // Every record is written with smooth off, mapped on and in-view on, so an expected value that
    // differs shows a field that was absent or overruled. Version 1 has none of these bytes and
    // gives smooth on and mapped off, the defaults.
    const struct {
        BYTE version;
        bool smooth, mapped, inView;
        int legendValues;
    } cases[] = {
        {1, true, false, false, 0},  // the mesh only
        {3, false, true, false, 0},  // the shading flags
        {4, false, true, false, 1},  // the legend
        {7, false, true, false, 1},  // "Show In View" read, then switched off
    };
    for (const auto& c : cases) {
        PolySurf old;
        Load(Legacy(c.version, *box.GetMesh(), false, true, true), old);
        EXPECT_EQ(old.GetLoadedVersion(), c.version);
        ASSERT_TRUE(old.GetMesh()) << int(c.version);
        EXPECT_EQ(old.IsSmoothShading(), c.smooth) << int(c.version);
        EXPECT_EQ(old.IsColorMapped(), c.mapped) << int(c.version);
        EXPECT_EQ(old.IsLegendShownInView(), c.inView) << int(c.version);
        EXPECT_EQ(old.GetColorLegend().GetValues().GetSize(), c.legendValues) << int(c.version);
        EXPECT_EQ(old.AreLegendFractionsShown(), true) << int(c.version);
    }
}

// The first record form: the facets as the object's display lists, in their archive form.
struct FirstFormWriter : PolySurf {
    // Being derived from PolySurf gives access to the display lists that this form stores. The
    // order of the Serialize calls is the format; lists with no entries still have to be written,
    // or the ones after them would be read from the wrong place.
    void Write(CArchive& ar)
    {
        SetName("First");
        AddVertexXYZ(0, 0, 0);
        AddVertexXYZ(1, 0, 0);
        AddVertexXYZ(0, 1, 0);
        CWordArray triangle;
        for (WORD index : {0, 1, 2})
            triangle.Add(index);
        CTypedPtrArray<CObArray, CWordArray*> faces;
        // The pointer array does not delete its elements, so it can hold the address of a local.
        faces.Add(&triangle);
        CDWordArray edges;
        // An edge packs two 16-bit vertex indices into one value: vertex 0 in the low word and
        // vertex 1 in the high word give 65536.
        edges.Add((DWORD(1) << 16) | 0);
        Blob::Serialize(ar);
        ar << BYTE(0);
        m_vertices.Serialize(ar);
        faces.Serialize(ar);
        edges.Serialize(ar);
        CObArray polylines;
        polylines.Serialize(ar);
        m_smoothFaces.Serialize(ar);
    }
};

TEST_F(PolySurfTest, FirstFormIsReadPastAndRemovedWhenTheJobOpens)
{
    const RecordBytes first = StoreRecord([](CArchive& ar) { FirstFormWriter().Write(ar); });
    auto* old = new PolySurf;
    Load(first, *old);
    EXPECT_EQ(old->GetLoadedVersion(), 0);
    EXPECT_FALSE(old->GetMesh());
    EXPECT_EQ(old->GetVertexCount(), 0) << "the display lists are discarded";

    Add("Kept");
    CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
    // Taken after "Kept" is in but before the old surface is, so equality later means exactly one
    // object went.
    const unsigned long before = blobs.GetSize();
    blobs.Add(old);
    EXPECT_TRUE(doc.RemoveObsoleteObjects());
    ASSERT_EQ(blobs.GetSize(), before);
    // The count alone would also match if "Kept" had been removed in place of the old surface,
    // hence the look at the names.
    for (unsigned long i = 0; i < blobs.GetSize(); ++i)
        EXPECT_NE(blobs.BKWObArray<Blob>::GetAt(i)->GetName(), "First");
    EXPECT_FALSE(doc.RemoveObsoleteObjects()); // nothing obsolete left
}

// A mesh record the kernel cannot take is reported once; the rest of the record is still read.
TEST_F(PolySurfTest, DamagedMeshIsReportedAndLoadingGoesOn)
{
    PolySurf& box = Add("Box");
    box.SetColorMapped(true);
    box.SetSmoothShading(false);
    std::string mesh = box.GetMesh()->WriteRecord();
    // Only the content changes, not the size, so the length written ahead of the mesh still leads
    // to the fields after it.
    mesh[0] = char(0x7F); // the record's own version
    // Follows the version 8 layout by hand: smooth off, mapped on, the legend, then in-view on,
    // percentages off and fractions on. The expectations at the end read these back to show the
    // loader stayed in step after the bad mesh.
    const RecordBytes damaged = StoreRecord([&](CArchive& ar) {
        box.Blob::Serialize(ar);
        ar << BYTE(8) << LONG(43) << LONG(mesh.size());
        ar.Write(mesh.data(), UINT(mesh.size()));
        ar << BYTE(0) << BYTE(1);
        box.GetColorLegend().Serialize(ar);
        ar << BYTE(1) << BYTE(0) << BYTE(1);
    });
    std::vector<IwErrorReport> reports;
    const IwErrorHandler previous = iwos_SetErrorHandler([&](const IwErrorReport& r) { reports.push_back(r); });
    PolySurf read;
    Load(damaged, read);
    // Put back before the first ASSERT, which may leave the function: the installed handler refers
    // to the local reports and must not outlive it.
    iwos_SetErrorHandler(previous);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].status, IW_SUCCESS);
    EXPECT_EQ(reports[0].source, "Surfacing\\PolySurf");
    // The reported line is a fixed part of the message, so it has to stay 169 when the loading
    // code moves.
    EXPECT_EQ(reports[0].line, 169);
    EXPECT_TRUE(read.GetMesh()) << "the mesh is kept as read";
    EXPECT_FALSE(read.IsSmoothShading());
    EXPECT_TRUE(read.IsColorMapped());
    EXPECT_TRUE(read.IsLegendShownInView());
    EXPECT_FALSE(read.AreLegendPercentagesShown());
}

// STL files hold working-frame coordinates: export and import give the surface back in place.
TEST_F(PolySurfTest, StlExportAndImportRoundTripThroughTheWorkingFrame)
{
    ScratchFolder folder;
    auto* frame = new Frame;
    Transform working;
    // The box lies at x 8..10 in the world, so with the working frame at x = 100 the file must
    // hold -92..-90.
    working.SetTranslation(Vector(100, 0, 0));
    frame->SetTransform(working);
    doc.GetDatabase().GetAt(0)->GetBlobs().Add(frame);
    ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));
    PolySurf& box = Add("Box", Turned());
    const CString path = (folder / "box.stl").c_str();
    ASSERT_TRUE(box.WriteSTL(path, IwFileType::StlAscii));
    std::unique_ptr<IwPolyBrep> raw;
    // Reads through the kernel, not through ReadSTL, so the coordinates are seen as they stand in
    // the file, before any frame is applied.
    ASSERT_EQ(IwPolyBrep::ReadFromSTLFile(path.GetString(), IwFileType::StlAscii, raw), IW_SUCCESS);
    EXPECT_NEAR(raw->CalculateBoundingBox().min.x, -92.0, 1e-6) << "written in the working frame";

    // Starts with a box at 0..2, so a minimum x of 8 proves that the import replaced the mesh: -92
    // in the file plus 100 from the working frame.
    PolySurf& read = Add("Read");
    ASSERT_TRUE(read.ReadSTL(path, IwFileType::StlAscii));
    const IwExtent3d extent = read.GetMesh()->CalculateBoundingBox();
    EXPECT_NEAR(extent.min.x, 8.0, 1e-6);
    EXPECT_NEAR(extent.max.y, 2.0, 1e-6);
    // A file that does not read keeps the mesh that was there.
    EXPECT_FALSE(read.ReadSTL((folder / "missing.stl").c_str(), IwFileType::StlAscii));
    ASSERT_TRUE(read.GetMesh());
    EXPECT_NEAR(read.GetMesh()->CalculateBoundingBox().min.x, 8.0, 1e-6);
    // With the mesh gone there is nothing to export, and WriteSTL has to say so through its
    // result.
    read.Clear();
    EXPECT_FALSE(read.WriteSTL(path, IwFileType::StlAscii));
}
} // namespace
