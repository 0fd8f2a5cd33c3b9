// Shapes stored with the job and read back when it is opened; the extrusions that only older jobs
// hold are read and then left out of the opened job.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/shapes/CornerShapes.h"
#include "objects/shapes/Extrusion.h"
#include "objects/shapes/RevolvedShapes.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace shapes_in_job_test
{
// Saves a job that holds two extrusions, a sphere and a pyramid, opens it into a second document
// and compares what comes back. The fixture supplies a scratch folder, removed afterwards together
// with the saved job, and the UI host that answers the message shown on opening. The save has to
// succeed first, because the second document reads the same path.
class ShapesInJob : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run at the same time out of one another's
        // folders.
        m_folder = std::filesystem::temp_directory_path() / ("shapes-in-job-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    CString PathOf(const char* name) const { return (m_folder / name).string().c_str(); }

    platform::ScriptedUiHost m_host;
    std::filesystem::path m_folder;
};

TEST_F(ShapesInJob, OpeningAJobKeepsItsShapesAndDropsItsExtrusions)
{
    CTDoc saved;
    ASSERT_TRUE(saved.OnNewDocument());
    CollectionBlobs& objects = saved.GetDatabase().GetActiveCollection()->GetBlobs();
    auto* extrusion = new Extrusion;
    extrusion->SetName("Old");
    extrusion->m_profileItems.Add(new Vector(1, 2, 3));
    objects.Add(extrusion);
    auto* sphere = new Sphere;
    sphere->m_phiSpan = 270;
    objects.Add(sphere);
    saved.InitNewObject(*sphere);
    // A second extrusion between the two shapes: leaving it out must neither lose the pyramid nor
    // change the order.
    objects.Add(new Extrusion);
    auto* pyramid = new Pyramid;
    pyramid->m_size = Vector(1, 2, 3);
    objects.Add(pyramid);
    saved.InitNewObject(*pyramid);
    const CString path = PathOf("shapes.dov");
    ASSERT_TRUE(saved.OnSaveDocument(path));

    CTDoc opened;
    // The answer is queued beforehand because the message comes up while OnOpenDocument is still
    // running.
    m_host.AnswerMessageBox(IDOK, "This file contained some obsolete objects.");
    ASSERT_TRUE(opened.OnOpenDocument(path));
    CollectionBlobs& read = opened.GetDatabase().GetActiveCollection()->GetBlobs();
    // The new job's world frame, then the two shapes in their order; no extrusion.
    ASSERT_EQ(read.GetSize(), 3u);
    for (unsigned long i = 0; i < read.GetSize(); ++i)
        EXPECT_FALSE(read.GetAt(BlobIndex(int(i)))->IsKindOf(RUNTIME_CLASS(Extrusion)));
    auto* readSphere = dynamic_cast<Sphere*>(read.GetAt(BlobIndex(1)));
    auto* readPyramid = dynamic_cast<Pyramid*>(read.GetAt(BlobIndex(2)));
    ASSERT_NE(readSphere, nullptr);
    ASSERT_NE(readPyramid, nullptr);
    // The test sets no name on the sphere or the pyramid, so these are the names they got by
    // default when they were made.
    EXPECT_EQ(readSphere->GetName(), "Sphere Section");
    EXPECT_EQ(readSphere->m_phiSpan, 270.0);
    EXPECT_EQ(readPyramid->m_size, Vector(1, 2, 3));
    EXPECT_EQ(readPyramid->GetName(), "Pyramid");
}
} // namespace shapes_in_job_test
