// A job file holding a curve or surface in a form this program cannot read: the job opens with
// everything else and names the items left out, or, where the form cannot be stepped over, fails
// whole and names the item it stopped at.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/PolySurf.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWCByteArray.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surfacing/FileChunk.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Binary mode keeps the bytes exact, since text mode on Windows would translate line ends. A file
// that cannot be opened gives an empty result, which ReplaceOnce then reports as a record not
// found.
RecordBytes ReadAll(const CString& path)
{
    std::ifstream in(path.GetString(), std::ios::binary);
    return RecordBytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The old content is discarded first, so a job that became shorter leaves no tail of the earlier
// file.
void WriteAll(const CString& path, const RecordBytes& bytes)
{
    std::ofstream out(path.GetString(), std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Replaces the one place where `from` occurs in `bytes` with `to`.
::testing::AssertionResult ReplaceOnce(RecordBytes& bytes, const RecordBytes& from, const RecordBytes& to)
{
    auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
    if (at == bytes.end())
        return ::testing::AssertionFailure() << "record not found in the job file";
    // Starting one byte further on also finds an overlapping second match. Two matches would leave
    // it open which object was being replaced, so that counts as a failure.
    if (std::search(at + 1, bytes.end(), from.begin(), from.end()) != bytes.end())
        return ::testing::AssertionFailure() << "record found twice in the job file";
    // The position is kept as a number because erase invalidates the iterator. The replacement may
    // be longer or shorter than the original.
    const auto offset = at - bytes.begin();
    bytes.erase(at, at + std::ptrdiff_t(from.size()));
    bytes.insert(bytes.begin() + offset, to.begin(), to.end());
    return ::testing::AssertionSuccess();
}

// Lists the first collection only, in stored order; the document must have at least one
// collection.
std::vector<std::string> NamesOf(CTDoc& doc)
{
    std::vector<std::string> names;
    CollectionBlobs& blobs = doc.GetDatabase().GetAt(0)->GetBlobs();
    for (unsigned long b = 0; b < blobs.GetSize(); ++b)
        names.emplace_back(blobs.BKWObArray<Blob>::GetAt(b)->GetName().GetString());
    return names;
}

// Builds a job from readable objects, saves it, and swaps the records of chosen objects for older
// forms directly in the file. Reopening that file in a second document then shows what the reader
// keeps, drops or refuses.
class UnreadableJobItemsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(job.OnNewDocument());
        ScratchFolder::Write(folder / "kernel.bin", "original kernel bytes");
        // The chunk carries this file's bytes and is written wherever a version 0 record is
        // needed.
        ASSERT_TRUE(chunk.LoadFromFile((folder / "kernel.bin").c_str()));
    }

    BSCurve& AddCurve(const char* name, double y)
    {
        // The curve takes over the released line segment, which runs from x = 0 to x = 10 at the
        // given y. The collection in turn owns the curve, so the reference ends with DeleteAll.
        auto* curve = new BSCurve;
        curve->SetCurve(IwBSplineCurve::CreateLineSegment({0, y, 0}, {10, y, 0}).release());
        curve->SetName(name);
        job.GetDatabase().GetAt(0)->GetBlobs().Add(curve);
        curve->UpdateGeometry();
        return *curve;
    }
    TrimmedSurf& AddSurface(const char* name)
    {
        auto* surface = new TrimmedSurf;
        surface->SetBrep(sample::PlateWithHole().release());
        surface->SetName(name);
        job.GetDatabase().GetAt(0)->GetBlobs().Add(surface);
        surface->UpdateGeometry();
        return *surface;
    }
    PolySurf& AddMesh(const char* name)
    {
        auto* mesh = new PolySurf;
        mesh->SetMesh(sample::BoxMesh({0, 0, 0}, {2, 2, 2}).release());
        mesh->SetName(name);
        job.GetDatabase().GetAt(0)->GetBlobs().Add(mesh);
        mesh->UpdateGeometry();
        return *mesh;
    }
    // Saves the job, then puts each replacement record in place of the object's own.
    CString SaveWith(const std::vector<std::pair<RecordBytes, RecordBytes>>& replacements)
    {
        // The path is the same on each call, so a later save overwrites the earlier job. A test
        // has to reopen one job before it saves the next.
        const CString path = (folder / "job.dov").c_str();
        EXPECT_TRUE(job.OnSaveDocument(path));
        RecordBytes bytes = ReadAll(path);
        // Each `from` must equal the bytes that the save writes for that object, so it is stored
        // while the object is unchanged. Only the object's own fields are swapped; the class tags
        // and neighbours around them remain as saved.
        for (const auto& [from, to] : replacements)
            EXPECT_TRUE(ReplaceOnce(bytes, from, to));
        WriteAll(path, bytes);
        return path;
    }
    // The curve's record as the original kernel's file form (version 0).
    RecordBytes CurveFileForm(BSCurve& curve)
    {
        return StoreRecord([&](CArchive& ar) {
            // The base part holds the name, which is why an item can be named even when its
            // geometry cannot be read.
            curve.BaseCurve::Serialize(ar);
            ar << BYTE(0) << CString("label") << LONG(8) << LONG(0);
            chunk.Serialize(ar);
        });
    }
    // The curve's record in versions 1 to 3 holding the original kernel's inline stream: no length.
    RecordBytes CurveInlineForm(BSCurve& curve, BYTE version, LONG first)
    {
        return StoreRecord([&](CArchive& ar) {
            curve.BaseCurve::Serialize(ar);
            ar << version << CString("label") << LONG(8) << LONG(0);
            if (version >= 2)
                ar << LONG(43);
            // `first` falls where these versions keep the length of the curve data, so the test
            // decides what length the reader will believe.
            ar << first << LONG(12345);
        });
    }
    // Version 0 ends in a chunk that can be stepped over; the other versions end in two bare
    // numbers. A version 1 reader finds 30 where the model's length belongs, and a version 2
    // reader takes 30 as the kernel version and 12345 as the length.
    RecordBytes SurfaceForm(TrimmedSurf& surface, BYTE version)
    {
        return StoreRecord([&](CArchive& ar) {
            surface.Blob::Serialize(ar);
            ar << version << CString("text") << LONG(1) << LONG(2) << 0.5f;
            if (version == 0)
                chunk.Serialize(ar);
            else
                ar << LONG(30) << LONG(12345);
        });
    }
    // The mesh's first record form: empty display lists.
    RecordBytes MeshFirstForm(PolySurf& mesh)
    {
        return StoreRecord([&](CArchive& ar) {
            mesh.Blob::Serialize(ar);
            ar << BYTE(0);
            // All five lists are empty, but each still writes its count, and the order has to
            // match the one the reader expects.
            CObArray vertices, faces, polylines;
            CDWordArray edges;
            BKWCByteArray smooth;
            vertices.Serialize(ar);
            faces.Serialize(ar);
            edges.Serialize(ar);
            polylines.Serialize(ar);
            smooth.Serialize(ar);
        });
    }

    platform::testing::ScriptedUi ui;
    ScratchFolder folder;
    FileChunk chunk;
    CTDoc job;
};

TEST_F(UnreadableJobItemsTest, FileFormsAreLeftOutAndNamedTheRestIsKept)
{
    AddCurve("Before", 0);
    BSCurve& oldCurve = AddCurve("OldCurve", 5);
    TrimmedSurf& oldSurface = AddSurface("OldSurface");
    PolySurf& oldMesh = AddMesh("OldMesh");
    AddSurface("Plate");
    AddMesh("Box");
    AddCurve("After", 9);
    // The unreadable items sit between readable ones, so the objects after them survive only if
    // the reader ends each old record at the right byte.
    const CString path = SaveWith({{Store(oldCurve), CurveFileForm(oldCurve)},
                                   {Store(oldSurface), SurfaceForm(oldSurface, 0)},
                                   {Store(oldMesh), MeshFirstForm(oldMesh)}});

    // One message names both unreadable items; the upgrade message follows for the old mesh.
    ui.AnswerMessageBox(IDOK, "OldCurve");
    ui.AnswerMessageBox(IDOK, "obsolete objects");
    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ((std::vector<std::string>{"WORLD", "Before", "Plate", "Box", "After"}), NamesOf(reopened));

    // What is kept is whole: geometry read back, not emptied placeholders.
    CollectionBlobs& blobs = reopened.GetDatabase().GetAt(0)->GetBlobs();
    // The three dropped items close up the list: WORLD is 0, Before 1, Plate 2, Box 3 and After 4.
    auto* after = dynamic_cast<BSCurve*>(blobs.BKWObArray<Blob>::GetAt(4));
    ASSERT_TRUE(after && after->GetCurve());
    Vector foot, normal;
    // After runs along y = 9 from x = 0 to x = 10, so the point (4, 12, 0) drops straight down to
    // (4, 9, 0).
    ASSERT_TRUE(after->ProjectPoint(Vector(4, 12, 0), foot, normal));
    EXPECT_LT(foot.Distance(Vector(4, 9, 0)), 1e-9);
    auto* plate = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(2));
    ASSERT_TRUE(plate && plate->GetBrep());
    EXPECT_FALSE(plate->GetBrep()->IsEmpty());
    auto* box = dynamic_cast<PolySurf*>(blobs.BKWObArray<Blob>::GetAt(3));
    ASSERT_TRUE(box && box->GetMesh());
}

TEST_F(UnreadableJobItemsTest, MessageNamesEveryItemLeftOut)
{
    BSCurve& oldCurve = AddCurve("OldCurve", 5);
    TrimmedSurf& oldSurface = AddSurface("OldSurface");
    AddCurve("Kept", 1);
    const CString path = SaveWith({{Store(oldCurve), CurveFileForm(oldCurve)},
                                   {Store(oldSurface), SurfaceForm(oldSurface, 0)}});
    // The message lists the curve first; matching on the second name shows that the list does not
    // end with the first item.
    ui.AnswerMessageBox(IDOK, "OldSurface");
    CTDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    EXPECT_EQ((std::vector<std::string>{"WORLD", "Kept"}), NamesOf(reopened));
}

// The inline kernel forms carry no length: nothing after them can be found, so the job is not
// opened at all (nothing half-read) and the message names the item.
TEST_F(UnreadableJobItemsTest, InlineKernelFormsStopTheOpenAndNameTheItem)
{
    for (BYTE version : {BYTE(1), BYTE(2), BYTE(3)}) {
        SCOPED_TRACE(int(version));
        // The stream's first word taken as a length: beyond the file, or within it.
        for (LONG first : {LONG(1) << 30, LONG(4)}) {
            // The same job serves each round, so the earlier items are removed and the file holds
            // only this round's pair.
            job.GetDatabase().GetAt(0)->GetBlobs().DeleteAll();
            AddCurve("Before", 0);
            BSCurve& oldCurve = AddCurve("OldCurve", 5);
            // A length of 1 << 30 runs far past the end of the file. A length of 4 covers just the
            // number 12345 that follows, so there the content has to give the form away, not the
            // size.
            const CString curvePath = SaveWith({{Store(oldCurve), CurveInlineForm(oldCurve, version, first)}});
            ui.AnswerMessageBox(IDOK, "\"OldCurve\"");
            CTDoc curveJob;
            EXPECT_FALSE(curveJob.OnOpenDocument(curvePath)) << first;
            // Either no collection remains or the first one is empty; "Before", read ahead of the
            // item that stopped the open, must not be left behind.
            EXPECT_TRUE(curveJob.GetDatabase().GetSize() == 0 ||
                        curveJob.GetDatabase().GetAt(0)->GetBlobs().GetSize() == 0);
        }

        job.GetDatabase().GetAt(0)->GetBlobs().DeleteAll();
        AddCurve("Before", 0);
        TrimmedSurf& oldSurface = AddSurface("OldSurface");
        const CString surfacePath = SaveWith({{Store(oldSurface), SurfaceForm(oldSurface, version)}});
        ui.AnswerMessageBox(IDOK, "\"OldSurface\"");
        CTDoc surfaceJob;
        EXPECT_FALSE(surfaceJob.OnOpenDocument(surfacePath));
        EXPECT_TRUE(surfaceJob.GetDatabase().GetSize() == 0 ||
                    surfaceJob.GetDatabase().GetAt(0)->GetBlobs().GetSize() == 0);
    }
}
} // namespace
