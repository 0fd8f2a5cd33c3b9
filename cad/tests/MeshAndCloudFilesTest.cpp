// Meshes and clouds exchanged with other programs: STL files through the import commands and back
// through the export, Polyworks point files through the import command and back through the export.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwPolyBrep.h"
#include "objects/PolySurf.h"
#include "olmarek/LogEntry.h"
#include "olmarek/Transform.h"
#include "platform/ui/WinMessages.h"
#include "res/resource.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudIndex.h"
#include "surfacing/CloudPoint.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Fixture with a document whose working frame is turned and shifted against the world, so that a
// missing or doubled frame conversion shows up as wrong coordinates.
class MeshAndCloudFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 4; // inches
        working.SetRotation(0, 0, 90);
        working.SetTranslation(10, 20, 30);
        BlobRef frame;
        doc.AddNamedFrame(frame, working, "Work");
        ASSERT_TRUE(doc.SetWorkingFrame(frame));
    }
    std::string Write(const std::string& name, const std::string& text)
    {
        const std::string path = folder / name;
        ScratchFolder::Write(path, text);
        return path;
    }
    CollectionBlobs& Blobs() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    int ObjectCount() { return int(Blobs().GetSize()); }
    // Passes T's class to the lookup, which is what the static_cast depends on. Returns null when
    // no such object exists, so callers check the result before using it.
    template <class T> T* Find(const CString& name)
    {
        BlobIndex found;
        return Blobs().FindByName(name, found, T::GetThisClass()) ? static_cast<T*>(Blobs().GetAt(found)) : nullptr;
    }
    // Two triangles in the world.
    PolySurf& AddMesh()
    {
        auto mesh = std::make_unique<IwPolyBrep>();
        IwPolyVertex* a = mesh->AddVertex(IwVector3d(1, 2, 3));
        IwPolyVertex* b = mesh->AddVertex(IwVector3d(5, 2, 3));
        IwPolyVertex* c = mesh->AddVertex(IwVector3d(5, 7, 3));
        IwPolyVertex* d = mesh->AddVertex(IwVector3d(1, 7, 4));
        mesh->AddFace({a, b, c});
        mesh->AddFace({a, c, d});
        auto* surface = new PolySurf;
        surface->SetName("Mesh");
        // The surface takes over the mesh here; release() keeps the unique_ptr from deleting it as
        // well.
        surface->SetMesh(mesh.release());
        Blobs().Add(surface);
        return *surface;
    }
    // The corners of the surface's faces in the world, in face order.
    static std::vector<Vector> Corners(const PolySurf& surface)
    {
        IwPolyBrep* world = nullptr;
        // The copy belongs to the caller, hence the unique_ptr right after. EXPECT is used because
        // ASSERT can't appear in a function that returns a value.
        EXPECT_TRUE(surface.CopyMeshToWorld(world));
        std::unique_ptr<IwPolyBrep> owned(world);
        std::vector<Vector> corners;
        // Takes the start vertex of each edge, so a shared corner is listed once per face: the
        // mesh of AddMesh has four vertices and gives six corners.
        for (const auto& face : owned->GetPolyFaces())
            for (const auto& edge : face->GetPolyLoop().GetPolyEdges()) {
                const IwVector3d& p = edge->GetStartVertex()->GetPoint();
                corners.emplace_back(p.x, p.y, p.z);
            }
        return corners;
    }
    static void ExpectSame(const std::vector<Vector>& expected, const std::vector<Vector>& actual, double tolerance)
    {
        // The sizes must agree before the loop indexes actual. A failed ASSERT leaves just this
        // helper, and the calling test goes on.
        ASSERT_EQ(expected.size(), actual.size());
        for (std::size_t i = 0; i < expected.size(); ++i)
            EXPECT_LT((expected[i] - actual[i]).Length(), tolerance) << i;
    }

    // Declared before the application and the document, so it is ready before they are built and
    // is destroyed after them.
    platform::testing::ScriptedUi ui;
    ScratchFolder folder{true};
    CTApp app;
    CTDoc doc;
    Transform working;
};

TEST_F(MeshAndCloudFiles, StlExportThenImportGivesTheMeshBackInPlace)
{
    const std::vector<Vector> original = Corners(AddMesh());
    PolySurf& mesh = *Find<PolySurf>("Mesh");
    const CString binary = (folder / "part.stl").c_str();
    ASSERT_TRUE(doc.WritePolySurfSTL(binary, mesh, 0));
    const CString text = (folder / "text.stl").c_str();
    ASSERT_TRUE(doc.WritePolySurfSTL(text, mesh, 1));

    // The file holds working-frame coordinates.
    std::unique_ptr<IwPolyBrep> raw;
    // Reads the file without the document, which shows what was really written. The round trip
    // alone wouldn't do: an export and an import that both ignored the working frame would cancel
    // out and still give the mesh back.
    ASSERT_EQ(IW_SUCCESS, IwPolyBrep::ReadFromSTLFile(binary.GetString(), IwFileType::StlBinary, raw));
    const IwVector3d& first = raw->GetPolyVertices().front()->GetPoint();
    const Vector expected = working.GetInverse() * Vector(1, 2, 3);
    EXPECT_LT((expected - Vector(first.x, first.y, first.z)).Length(), 1e-5);

    // Flag 0 reads the variant the export writes, flag 1 the other.
    ui.AnswerFile(binary);
    doc.ImportSTLFile(0);
    PolySurf* read = Find<PolySurf>("part.stl");
    ASSERT_TRUE(read);
    // Binary STL stores 32-bit floats. Between 16 and 32 neighbouring values lie about 2e-6 apart,
    // so the 1e-6 used for the text file would be too tight here.
    ExpectSame(original, Corners(*read), 1e-5); // single-precision file
    ui.AnswerFile(text);
    doc.ImportSTLFile(1);
    ASSERT_TRUE(Find<PolySurf>("text.stl"));
    ExpectSame(original, Corners(*Find<PolySurf>("text.stl")), 1e-6);

    // The same file again, twice: the name with the extension, counted up.
    const int before = ObjectCount();
    for (const char* expected : {"part.stl1", "part.stl2"}) {
        ui.AnswerFile(binary);
        doc.ImportSTLFile(0);
        // Calls the base class's GetAt to fetch by position; the last position holds the object
        // just imported.
        const Blob* added = Blobs().BKWObArray<Blob>::GetAt(static_cast<unsigned long>(ObjectCount() - 1));
        EXPECT_EQ(CString(expected), added->GetName());
    }
    EXPECT_EQ(before + 2, ObjectCount());
}

TEST_F(MeshAndCloudFiles, StlFilesThatDoNotReadLeaveTheJobUnchangedWithoutAMessage)
{
    // A binary STL has an 80-byte header, a 4-byte little-endian count and 50 bytes per triangle.
    // Byte 80 is the low byte of the count, so 2 announces 184 bytes where 84 exist.
    std::string truncated(84, '\0');
    truncated[80] = 2; // two triangles announced, none there
    std::string nan(84 + 50, '\0');
    nan[80] = 1;
    // The triangle starts at byte 84 with a 12-byte normal, so bytes 96 to 99 are the first
    // corner's x. All bits set is a NaN as a float.
    for (int i = 96; i < 100; ++i)
        nan[std::size_t(i)] = char(0xff); // a corner's x is a NaN
    const struct {
        const char* what;
        std::string bytes;
        int flag;
    } files[] = {
        {"binary count beyond the file", truncated, 0},
        {"binary corner not a number", nan, 0},
        {"binary of no triangle", std::string(84, '\0'), 0},
        {"text with a corner cut short", "solid x\nfacet normal 0 0 1\nouter loop\nvertex 1 2\n", 1},
        {"text with no facet", "solid x\nendsolid x\n", 1},
        {"text given to the binary reader", "solid x\n", 0},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.what);
        const int before = ObjectCount();
        ui.AnswerFile(CString(Write("bad.stl", file.bytes).c_str()));
        // Counted before the import, so that only boxes raised by this file can make the check
        // below fail.
        const size_t boxes = ui.MessageTexts().size();
        doc.ImportSTLFile(file.flag);
        EXPECT_EQ(before, ObjectCount());
        EXPECT_EQ(boxes, ui.MessageTexts().size()) << "no message";
    }
    const int before = ObjectCount();
    // An empty list answers the file dialog with no file chosen; the import then must add nothing.
    ui.AnswerFile(std::vector<CString>{});
    doc.ImportSTLFile(1);
    EXPECT_EQ(before, ObjectCount());
}

TEST_F(MeshAndCloudFiles, PolyworksExportThenImportGivesTheCloudBack)
{
    auto* cloud = new Cloud;
    cloud->SetName("Source");
    Blobs().Add(cloud);
    const std::vector<Vector> points = {{1, 2, 3}, {-4, 5.5, 6}, {7, 8, -9.25}};
    for (const Vector& p : points)
        cloud->AddPoint(p);
    BKWObArray<BlobRef> clouds;
    clouds.Add(cloud->GetRef());
    const CString path = (folder / "scan.pol").c_str();
    ASSERT_TRUE(doc.WritePolyworksFile(clouds, path));

    ui.AnswerFile(path);
    // Runs through the menu command, which names the cloud after the file without its extension,
    // "scan", where the STL import keeps "part.stl".
    doc.OnCmdMsg(ID_FILE_IMPORT_POLYWORKS, CN_COMMAND, nullptr, nullptr);
    Cloud* read = Find<Cloud>("scan");
    ASSERT_TRUE(read);
    ASSERT_EQ(3, read->GetPointCount());
    // Carries the position from one GetNextPoint call to the next, so the loop also checks that
    // the points come back in their original order.
    CloudIndex cursor;
    for (const Vector& p : points) {
        const CloudPoint* got = read->GetNextPoint(cursor);
        ASSERT_TRUE(got);
        EXPECT_LT((p - Vector(got->x, got->y, got->z)).Length(), 1e-5);
    }
    // The last line of the newest log entry is the one checked, so this has to run before the
    // second import below.
    const LogEntry& entry = doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 1);
    EXPECT_EQ("Added cloud: scan", entry.GetLines()[entry.GetLines().GetSize() - 1]);
    // Importing it again makes a second cloud with the next number.
    EXPECT_EQ(1, doc.ImportPolyworks(path, "scan"));
    EXPECT_TRUE(Find<Cloud>("scan1"));
}

TEST_F(MeshAndCloudFiles, DamagedPolyworksFileDeliversNoPoint)
{
    const struct {
        const char* what;
        std::string text;
        const char* report;
    } damaged[] = {
        {"a line that is not a point", "#UNITS MM\n1 2 3\n4 five 6\n", "Line 3 is not a point."},
        {"a NUL byte", "1 2 3\n4 5" + std::string(1, '\0') + " 6\n", "Line 2 is not text."},
        {"an infinity", "1 2 3\ninf 5 6\n", "Line 2 is not a point."},
        {"an overlong line", "1 2 3\n" + std::string(70000, '7') + "\n", "Line 2 is not text."},
    };
    for (const auto& file : damaged) {
        SCOPED_TRACE(file.what);
        EXPECT_EQ(0, doc.ImportPolyworks(Write("bad.pol", file.text).c_str(), "bad"));
        const LogEntry& entry = doc.GetJobLog().GetEntry(doc.GetJobLog().GetCount() - 1);
        bool named = false;
        // Searches the whole entry, so the report may stand anywhere among its lines.
        for (INT_PTR i = 0; i < entry.GetLines().GetSize(); ++i)
            named = named || entry.GetLines()[i] == file.report;
        EXPECT_TRUE(named);
    }
    // Each failed import leaves its cloud, empty.
    for (const char* name : {"bad", "bad1", "bad2", "bad3"}) {
        ASSERT_TRUE(Find<Cloud>(name)) << name;
        // Each file holds the good point 1 2 3 ahead of its damaged line, so a count of 0 shows
        // that points read before the error are not kept.
        EXPECT_EQ(0, Find<Cloud>(name)->GetPointCount()) << name;
    }
}
} // namespace
