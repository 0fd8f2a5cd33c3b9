// File > Export > "Polyworks POL File": the picked clouds go, in pick order, into one file of points
// in working coordinates and millimetres.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Frame.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "platform/ui/CFileDialog.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace polyworks_export_test
{

// The positions the progress displays were moved to, in order.
class RecordedProgress : public ProgressSink
{
public:
    // The initializer reads the installed sink before the body installs this one. In the other
    // order, previous would point at this object and the destructor would put a dying sink back.
    RecordedProgress() : previous(ProgressSink::Installed()) { ProgressSink::Install(this); }
    ~RecordedProgress() override { ProgressSink::Install(previous); }
    void OnProgressOpened(const BKWProgress&) override {}
    void OnProgressChanged(const BKWProgress& progress) override
    {
        // A progress with a total of zero has no range to count against, so its moves are left out
        // and the steps hold only real positions.
        if (progress.GetTotal() != 0)
            steps.emplace_back(progress.GetPosition(), progress.GetTotal());
    }
    void OnProgressClosed(const BKWProgress&) override {}
    std::vector<std::pair<long, long>> steps;
    // Borrowed for the life of this object and handed back by the destructor. Recorders must
    // therefore be destroyed in the reverse order of their creation.
    ProgressSink* previous;
};

// Each test gets a fresh job that is made the current one, and a scratch folder of its own,
// removed again afterwards.
class PolyworksExport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        // The current document is a plain pointer to a member of the fixture, so TearDown has to
        // clear it before doc is destroyed.
        SetCurrentDoc(&doc);
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        folder = std::filesystem::temp_directory_path() / ("polyworks-export-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override
    {
        SetCurrentDoc(nullptr);
        std::filesystem::remove_all(folder);
    }

    Cloud& AddCloud(const char* name, std::initializer_list<Vector> points)
    {
        // The cloud joins the active collection before it gets its points. Points are given in
        // world coordinates and job units, not in the working frame.
        auto* cloud = new Cloud;
        cloud->SetName(name);
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(cloud);
        for (const Vector& p : points)
            cloud->AddPoint(p);
        return *cloud;
    }

    // The points of the file: the lines that are not comments, as numbers.
    std::vector<Vector> ReadPoints(const std::filesystem::path& path)
    {
        std::ifstream in(path);
        std::vector<Vector> points;
        for (std::string line; std::getline(in, line);) {
            // The check for an empty line comes first, so line[0] is read only when there is a
            // character to read.
            if (line.empty() || line[0] == '#')
                continue;
            std::istringstream fields(line);
            Vector p;
            fields >> p.x >> p.y >> p.z;
            points.push_back(p);
        }
        return points;
    }

    void Pick(std::initializer_list<const Cloud*> clouds)
    {
        // The index is the place in the pick order, so the order of the argument list decides the
        // order of the export.
        int i = 0;
        for (const Cloud* cloud : clouds)
            doc.m_pSelection->SetSelectedRefAt(i++, cloud->GetRef());
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    std::filesystem::path folder;
};

TEST_F(PolyworksExport, TwoCloudsGoIntoOneFileTheFirstPickedFirstInWorkingMillimetres)
{
    doc.m_nUnits = 4; // inches
    auto* frame = new Frame;
    frame->SetName("Part");
    Transform placement;
    // The working origin lies one inch along world X, so every exported X is one less than the
    // stored one before it is scaled.
    placement.SetTranslation(Vector(1, 0, 0));
    frame->SetTransform(placement);
    doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(frame);
    ASSERT_TRUE(doc.SetWorkingFrame(frame->GetRef()));
    Cloud& first = AddCloud("First", {{1, 1, 0}, {2, 1, 0}});
    Cloud& second = AddCloud("Second", {{3, 0, 1}});
    // Picked second first: the file follows the picks.
    Pick({&second, &first});
    const std::filesystem::path path = folder / "clouds.pol";
    // The answer has to be queued before the command runs, because the file dialog opens inside
    // Run.
    ui.AnswerFile(CString(path.string().c_str()));

    // Created after the setup and before the command, so that only the moves made by the export
    // are recorded.
    RecordedProgress progress;
    SelectionBodyCall call(doc, view, SelectionMode::ExportPolyworksPOL);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::ExportPolyworksPOL", call));
    // Two clouds with one and two points share a total of three. The count runs on into the second
    // cloud instead of starting again at one.
    const std::vector<std::pair<long, long>> running = {{1, 3}, {2, 3}, {3, 3}};
    EXPECT_EQ(running, progress.steps) << "the running count of the total, point by point";

    const std::vector<Vector> points = ReadPoints(path);
    // World (3, 0, 1) less the frame's (1, 0, 0) is (2, 0, 1) inches, or (50.8, 0, 25.4) mm. It
    // stands first because its cloud was picked first.
    const std::vector<Vector> expected = {Vector(2, 0, 1) * 25.4, Vector(0, 1, 0) * 25.4, Vector(1, 1, 0) * 25.4};
    ASSERT_EQ(points.size(), expected.size());
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_LT(points[i].Distance(expected[i]), 1e-4) << i;
    EXPECT_EQ(doc.m_pSelection->GetSelectedCount(), 0) << "the picks were taken";
}

TEST_F(PolyworksExport, CancellingTheSaveDialogWritesNothing)
{
    Cloud& cloud = AddCloud("Scan", {{0, 0, 0}});
    BKWObArray<BlobRef> clouds;
    clouds.Add(new BlobRef(cloud.GetRef()));
    // An empty list of files stands for the cancelled dialog.
    ui.AnswerFile(std::vector<CString>{});
    EXPECT_FALSE(doc.ExportCloudsToPolyworks(clouds));
    ASSERT_FALSE(ui.Prompts().empty());
    // For a file dialog the recorded type holds its flags, so this checks that the user is asked
    // before a file is overwritten.
    EXPECT_EQ(UINT(OFN_OVERWRITEPROMPT | OFN_ENABLESIZING), ui.Prompts().back().type);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(PolyworksExport, AFileThatCannotBeWrittenIsReportedAsFailed)
{
    Cloud& cloud = AddCloud("Scan", {{0, 0, 0}});
    BKWObArray<BlobRef> clouds;
    clouds.Add(new BlobRef(cloud.GetRef()));
    // The folder "missing" is never created, so the file cannot be opened. The next call writes
    // the same clouds to a folder that exists, which shows that the path alone made the first call
    // fail.
    EXPECT_FALSE(doc.WritePolyworksFile(clouds, CString((folder / "missing" / "x.pol").string().c_str())));
    EXPECT_TRUE(doc.WritePolyworksFile(clouds, CString((folder / "x.pol").string().c_str())));
}

} // namespace polyworks_export_test
