// A job whose surface is stored in the original kernel's file form: the rest of the job opens, the
// operator is told which surface was left out, and the saved job no longer holds it.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBrep.h"
#include "objects/Plane.h"
#include "objects/TrimmedSurf.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

// Builds a job with a surface and a plane, saves it, and swaps the surface's record in the file's
// bytes for one in the older layout. Opening that file must succeed with one message naming the
// surface, and only the plane may come through. The opened job is then saved and read a third
// time, with no message expected. Names joins the active collection's object names with a space
// after each, so a search for "Kept " cannot stop partway through a longer word.
std::string Names(CTDoc& doc)
{
    std::string names;
    CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
    for (unsigned long b = 0; b < blobs.GetSize(); ++b)
        names += std::string(blobs.BKWObArray<Blob>::GetAt(b)->GetName().GetString()) + ' ';
    return names;
}

TEST(JobFileUnreadableObjects, AnOriginalKernelSurfaceIsNamedAndLeftOutTheRestOpens)
{
    ScratchFolder folder;
    platform::ScriptedUiHost host;
    // Whatever the host reports as a failure fails this test as well.
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    const std::string path = folder / "old.dov";
    std::string model;
    {
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        auto cylinder = sample::Cylinder();
        // Must be taken before release() below empties the pointer. The same bytes later locate
        // the surface in the file.
        model = cylinder->WriteRecord();
        auto* surface = new TrimmedSurf;
        surface->SetName("Old");
        surface->SetBrep(cylinder.release());
        blobs.Add(surface);
        auto* plane = new Plane;
        plane->SetName("Kept");
        blobs.Add(plane);
        ASSERT_TRUE(doc.OnSaveDocument(path.c_str()));
    }
    // The surface's record as the original program wrote it: the model as a whole kernel file.
    const RecordBytes ours = StoreRecord([&](CArchive& ar) {
        // Has to repeat the saved layout field by field: both version values, the length as a
        // LONG, then the model. A difference in order or width would make the search below find
        // nothing.
        ar << TrimmedSurf::kVersion << TrimmedSurf::kKernelVersion << LONG(model.size());
        ar.Write(model.data(), UINT(model.size()));
    });
    const RecordBytes original = StoreRecord([](CArchive& ar) {
        // The last LONG is the length of the data after it, here 5 for the five characters of
        // "bytes".
        ar << BYTE(0) << CString("text") << LONG(1) << LONG(2) << 0.5f << BYTE(0) << LONG(5);
        ar.Write("bytes", 5);
    });
    std::string bytes = ScratchFolder::Read(path);
    const size_t at = bytes.find(std::string(ours.begin(), ours.end()));
    ASSERT_NE(at, std::string::npos);
    // The two records need not be equally long, so whatever follows the surface in the file may
    // shift.
    bytes.replace(at, ours.size(), std::string(original.begin(), original.end()));
    ScratchFolder::Write(path, bytes);

    CTDoc open;
    ASSERT_TRUE(open.OnNewDocument());
    // Queued before the open because the message appears while OnOpenDocument runs.
    // VerifyAllAnswersUsed then proves that it was shown.
    host.AnswerMessageBox(IDOK, "Old: it is stored in the original geometry kernel's file form");
    ASSERT_TRUE(open.OnOpenDocument(path.c_str()));
    host.VerifyAllAnswersUsed();
    EXPECT_NE(Names(open).find("Kept "), std::string::npos);
    EXPECT_EQ(Names(open).find("Old "), std::string::npos);

    const std::string resaved = folder / "resaved.dov";
    ASSERT_TRUE(open.OnSaveDocument(resaved.c_str()));
    CTDoc reread;
    ASSERT_TRUE(reread.OnNewDocument());
    ASSERT_TRUE(reread.OnOpenDocument(resaved.c_str())); // nothing left to report
    EXPECT_NE(Names(reread).find("Kept "), std::string::npos);
    EXPECT_EQ(Names(reread).find("Old "), std::string::npos);
}

} // namespace
