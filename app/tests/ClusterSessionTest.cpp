// A whole measurement-cluster session from start-up with a cluster file: the bar opens on the job the
// file names, adds the laser tracker (the XYZ simulator, standing where the job does not know), locates it
// on the tie-in points, measures a feature point against its plane and saves the results into the
// cluster file, the cluster list and the job.
#include "app/CTApp.h"

#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Instrument.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/ClusterList.h"
#include "instruments/cluster/DGetTemp.h"
#include "instruments/cluster/DMCF.h"
#include "instruments/cluster/DMCFAddTracker.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "platform/print/CPrintDialog.h"
#include "reports/DLTJR.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/app/HiddenMainFrame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <sstream>
#include <string>

namespace cluster_session_test
{
namespace
{

namespace fs = std::filesystem;

// Walks upward from the running test's own folder and returns the first app/xyz_simulator found
// below an ancestor. The root folder itself is not tried. An empty string means not found: the
// constructor then makes no link, and the test stops at its first assertion.
std::string BuiltSimulator()
{
    // With an error code, a failing read_symlink returns an empty path instead of throwing, so the
    // loop ends at once and the result is "".
    std::error_code error;
    for (fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path();
         !folder.empty() && folder != folder.root_path(); folder = folder.parent_path())
        if (fs::is_regular_file(folder / "app" / "xyz_simulator"))
            return (folder / "app" / "xyz_simulator").string();
    return "";
}

// The tie-in points' nominals and the feature point, job units; the plane "DECK" is z = 10.
const Vector kTieIns[3] = {{0, 0, 0}, {40, 0, 0}, {0, 30, 5}};
// The height is 0.35 above the plane at z = 10, and the deviations expected later in the test come
// from that difference.
const Vector kFeature(12, 7, 10.35);

// The adapter "SMR1" has to match the adapter ID that WriteClusterFiles puts into the cluster
// file. The oir value decides the point's row in the points grid, not its place in the group.
TPoint* NewPoint(const char* name, const Vector& nominal, const char* tieIn, int oir)
{
    auto* point = new TPoint;
    point->m_Description = name;
    point->m_NominalX = nominal.x;
    point->m_NominalY = nominal.y;
    point->m_NominalZ = nominal.z;
    point->m_TieIn = tieIn;
    point->m_Adapter = "SMR1";
    point->m_OIR = oir;
    return point;
}

// Every text of the report's grid, row by row.
std::string ReportText(DLTJR& report)
{
    std::string text;
    CGridControl& grid = report.GetGrid();
    // Row and column 0 hold the headers and are left out.
    for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row)
        for (ROWCOL col = 1; col <= grid.GetColCount(); ++col) {
            const CString cell = grid.GetValueRowCol(row, col);
            // Empty cells add nothing, so two texts joined by "|" in an expectation may have blank
            // cells between them in the grid.
            if (!cell.IsEmpty())
                text += std::string(cell.GetString()) + "|";
        }
    return text;
}

// The report's opening messages on a desktop without the check logs and the report printer.
void AnswerReportOpening(platform::testing::ScriptedUi& ui)
{
    // The texts are matched in full, for example "Tracker ADM Check Log File Not Found!". The test
    // queues this set again before each opening of the report.
    for (const char* log : {"BirdBath", "ADM", "Op's"})
        ui.AnswerMessageBox(IDOK, CString("Tracker ") + log + " Check Log File Not Found!");
    ui.AnswerMessageBox(IDOK, "Printer 'KLX_Acrobat' not found");
}

TMeas* NewGroup(const char* id, const char* feature, const char* component)
{
    auto* group = new TMeas;
    group->m_MeasurementID = id;
    group->m_FeatureType = feature;
    group->m_ComponentID = component;
    group->m_FrameName = "TEMP";
    group->m_Line = 12;
    group->m_ControlCode = "CC-7";
    return group;
}

// Writes anything with a Serialize method in the binary form the application reads back. It
// returns void because ASSERT_TRUE needs that; a failed open leaves only this function, and the
// caller goes on.
template <class T> void Store(T& object, const std::string& path)
{
    CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
    CArchive ar(&file, CArchive::store);
    object.Serialize(ar);
    ar.Close();
}

// Gives the application a program folder and a job folder of its own. The constructor must finish
// before a CTApp is made, since the program folder reaches the application through an environment
// variable.
class ClusterSession : public testing::Test
{
protected:
    ClusterSession()
    {
        fs::create_directories(program / "Instrument Models");
        // Instrument type 42, the default tracker kind: an XYZ device whose program is the simulator.
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst",
                             "10\n39\nStand\n0\n3\n42\nLaser Tracker\n0 0 0 0\n0\nEND\n");
        // The link carries the file name under which the tracker's program is looked for. Without
        // a built simulator it is left out, because a link to an empty path would make
        // create_symlink throw.
        if (!BuiltSimulator().empty())
            fs::create_symlink(BuiltSimulator(), program / "VX Laser Trackers.exe");
        ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
        UseAnyFreeServerPorts();
        // A turn of 30 degrees about z and a shift on all three axes, so a fit that ignored either
        // part would miss the pose checked later.
        trackerPose.SetRotation(Vector(0, 0, 1), 30.0 * M_PI / 180.0);
        trackerPose.SetTranslation(Vector(100, 50, -4));
    }
    ~ClusterSession() override
    {
        ::unsetenv("VELTRANE_PROGRAM_DIR");
        // The arguments and the variable belong to the whole process, so both are cleared for
        // tests that run after this one.
        platform::SetCommandLineArguments({});
    }

    // The part's job, with the temperature frame and the nominal plane; the simulator's targets are the
    // tie-in points and the feature point as the tracker at its pose sees them, in inches.
    void PrepareJobAndTargets()
    {
        // This application lives only inside this function and is shut down before the test
        // creates its own, which then has to read the job from disk.
        CTApp first;
        HiddenMainFrame firstFrame(first);
        ASSERT_TRUE(first.InitInstance());
        CTDoc& job = *GetCurrentDoc();
        CollectionBlobs& blobs = job.GetDatabase().GetActiveCollection()->GetBlobs();
        auto* frame = new Frame;
        frame->SetName("TEMP");
        blobs.Add(frame);
        auto* plane = new Plane;
        plane->SetName("DECK");
        Transform placement;
        // The plane passes through (0, 0, 10) with its normal along +z, so a point above it has a
        // positive deviation in z alone.
        placement.Set(Vector(0, 0, 10), Vector(0, 0, 1));
        plane->SetTransform(placement);
        blobs.Add(plane);
        ASSERT_TRUE(job.OnSaveDocument(jobPath.c_str()));
        // Inches per job unit: were the factor 25.4, a length of 40 units would become about
        // 1.5748 inches.
        const double inches = 1.0 / job.InchesToUnitsFactor();
        std::ostringstream targets;
        // Seventeen significant digits carry a double through text unchanged, which keeps rounding
        // in the targets file far below the 1e-6 limits of the checks.
        targets.precision(17);
        // The pose takes tracker coordinates to job coordinates, so its inverse gives what the
        // tracker sees. The inverse is applied in job units first and the result is scaled
        // afterwards, because the pose's shift is in job units too.
        const Transform seen = trackerPose.GetInverse();
        for (int i = 0; i < 3; ++i) {
            const Vector t = seen * kTieIns[i] * inches;
            targets << "T" << i + 1 << " " << t.x << " " << t.y << " " << t.z << "\n";
        }
        const Vector f = seen * kFeature * inches;
        targets << "F1 " << f.x << " " << f.y << " " << f.z << "\n";
        // The target names T1 to T3 and F1 are those of the points in the cluster file, and the
        // file must be there before the tracker is connected.
        ScratchFolder::Write(program / "xyz_simulator.txt", targets.str());
        first.ExitInstance();
    }

    void WriteClusterFiles()
    {
        ClusterFile cluster;
        cluster.m_JobFile = jobPath.c_str();
        cluster.m_ListFile = listPath.c_str();
        // Matches the second entry of the list written below; entry 5 is there to show that other
        // entries stay untouched.
        cluster.m_EntryID = 7;
        auto* adapter = new TAdapters;
        adapter->m_AdapterID = "SMR1";
        adapter->m_Type = "SMR";
        cluster.m_Adapters.Add(adapter);
        // The feature group is stored ahead of the tie-in group on purpose: the test later finds
        // "TIE" at index 0, which proves that the application reordered them.
        TMeas* feature = NewGroup("DECKPTS", "PLANE", "DECK");
        feature->m_ActiveTolerance = "0001";
        feature->m_ToleranceMag = 0.1;
        feature->m_points.Add(NewPoint("F1", kFeature, "", 4));
        cluster.m_Measurements.Add(feature);
        TMeas* tieIn = NewGroup("TIE", "POINT", "");
        // The OIR counts down while the names count up: T1 gets 3, T2 gets 2 and T3 gets 1, so the
        // grid must show them in reverse.
        for (int i = 0; i < 3; ++i)
            tieIn->m_points.Add(NewPoint(i == 0 ? "T1" : i == 1 ? "T2" : "T3", kTieIns[i], "111", 3 - i));
        cluster.m_Measurements.Add(tieIn);
        Store(cluster, clusterPath);

        ClusterList list;
        for (int id : {5, 7}) {
            auto* entry = new ClusterEntry;
            entry->m_EntryID = id;
            list.m_Entries.Add(entry);
        }
        Store(list, listPath);
    }

    // A null end leaves the ending temperature alone, as at start-up, where only the starting one
    // is entered. The pointers are captured as they are and read when the dialog opens, so callers
    // must pass texts that live that long, such as literals.
    static void AnswerTemperatures(platform::testing::ScriptedUi& ui, const char* start, const char* end)
    {
        ui.AnswerModal<DGetTemp>([=](DGetTemp& dialog) {
            // The ending temperature is shown on a message the dialog posts itself.
            platform::EventLoop::Get().RunUntil([] { return false; }, std::chrono::milliseconds(20));
            platform::UserActions::Type(dialog, IDC_GET_TEMP_START, start);
            if (end)
                platform::UserActions::Type(dialog, IDC_GET_TEMP_END, end);
            platform::UserActions::Click(dialog, IDOK);
        });
    }

    // Measures the current row of the points panel and waits for the measurement to be taken in.
    static bool MeasureCurrentRow(DMCF& bar, const TPoint& point)
    {
        // The reading arrives through the event loop after the click, so the loop has to run until
        // the point is marked. The point must not have been measured in this session before, or
        // the wait would end at once. False means 20 seconds passed without a result.
        platform::UserActions::Click(bar.GetPointsPanel(), IDC_CLUSTER_MEASURE);
        return platform::EventLoop::Get().RunUntil([&] { return point.m_SessionMeasured != 0; },
                                                   std::chrono::seconds(20));
    }

    // The folders are declared before the paths because members are initialised in declaration
    // order and the paths are built from home.
    ScratchFolder home{true};
    ScratchFolder program;
    Transform trackerPose;
    const std::string jobPath = home / "part.dov";
    const std::string clusterPath = home / "cell.mcf";
    const std::string listPath = home / "cells.lst";
};

// The steps form one chain, each relying on the state the previous one left. Dialogs and messages
// open inside the click or start-up that causes them, so their answers are queued beforehand.
TEST_F(ClusterSession, LocatesTheTrackerMeasuresAFeatureAndSavesTheResults)
{
    ASSERT_FALSE(BuiltSimulator().empty()) << "the simulator is missing";
    platform::testing::ScriptedUi ui;
    PrepareJobAndTargets();
    WriteClusterFiles();

    AnswerTemperatures(ui, "68", nullptr);
    ui.AnswerModal<DMCFAddTracker>([](DMCFAddTracker& dialog) {
        platform::UserActions::Click(dialog, IDC_CLUSTER_TRACKER_AUTO_CONNECT);
        platform::UserActions::Click(dialog, IDOK);
    });
    // Set only now, so that the application that prepared the job started without a cluster file.
    platform::SetCommandLineArguments({clusterPath.c_str()});
    CTApp app;
    HiddenMainFrame mainFrame(app);
    ASSERT_TRUE(app.InitInstance());
    CTDoc& job = *GetCurrentDoc();
    DMCF* bar = job.GetClusterBar();
    ASSERT_NE(bar, nullptr);
    // The workflow dialog 398, in the language's dialog font.
    EXPECT_EQ(bar->GetTemplateId(), 398u);
    EXPECT_EQ(bar->GetTemplateFontFace(), BKWLang.GetFontName());
    EXPECT_EQ(bar->GetTemplateFontSize(), BKWLang.GetFontSize());
    ClusterFile& cluster = *app.GetClusterFile();
    // The tie-in group was put first.
    TMeas& tieIn = *cluster.m_Measurements[0];
    ASSERT_EQ(tieIn.m_MeasurementID, "TIE");
    EXPECT_EQ(bar->m_lineText, "Line#: 12");
    EXPECT_EQ(bar->m_controlCodeText, "Control Code: CC-7");
    EXPECT_EQ(bar->m_startTemperature, 68.0);
    Instrument* tracker = bar->GetTracker();
    ASSERT_NE(tracker, nullptr);
    ASSERT_TRUE(bar->IsTrackerConnected());

    // Measuring features needs the tracker located first.
    ui.AnswerMessageBox(IDOK, "Instrument not located yet");
    platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_MEASURE_FEATURES);

    // The draft report before anything was measured.
    AnswerReportOpening(ui);
    ui.AnswerModal<DLTJR>([](DLTJR& report) {
        const std::string text = ReportText(report);
        EXPECT_NE(text.find("DRAFT|CAUTION: Incomplete temperature compensation!|"), std::string::npos) << text;
        // The acceptance lines and the Return button belong to the report shown when saving, not
        // to the draft.
        EXPECT_EQ(text.find("Operator Acceptance"), std::string::npos);
        EXPECT_NE(text.find("Line Number: 12                 Control Code: CC-7|"), std::string::npos) << text;
        EXPECT_NE(text.find("F1|12.0000|7.0000|10.3500|Not Measured|"), std::string::npos) << text;
        EXPECT_FALSE(report.GetDlgItem(IDC_LTJR_RETURN)->IsWindowVisible());
        platform::UserActions::Click(report, IDOK);
    });
    ASSERT_TRUE(platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_JOB_REPORT));

    ASSERT_TRUE(platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_LOCATE));
    ASSERT_EQ(bar->GetPointsPanel().m_shown, 1);
    ClusterPointsGrid& grid = bar->GetPointsPanel().GetGrid();
    ASSERT_EQ(grid.GetRowCount(), 3u);
    // Rows in OIR order: T3, T2, T1.
    EXPECT_EQ(grid.GetValueRowCol(1, 0), "TIE\n         T3  (XYZ)");
    EXPECT_EQ(grid.GetValueRowCol(3, 0), "TIE\n         T1  (XYZ)");

    // Queued before measuring, since the residuals appear by themselves once the last tie-in point
    // is in.
    ui.AnswerModal<DResiduals>([](DResiduals& dialog) {
        EXPECT_EQ(dialog.m_strHeading, "Tie-In Fit Results:");
        ASSERT_EQ((*dialog.m_pLines).GetSize(), 5);
        EXPECT_EQ((*dialog.m_pLines)[1], "                Name                Residuals                          Weights");
        EXPECT_NE((*dialog.m_pLines)[2].Find("T1"), -1);
        platform::UserActions::Click(dialog, IDOK);
    });
    // Indices run backwards to follow the rows T3, T2, T1. The current row advances by itself, so
    // waiting on a point out of this order would time out.
    for (int point : {2, 1, 0})
        ASSERT_TRUE(MeasureCurrentRow(*bar, *tieIn.m_points[point])) << point;
    ASSERT_EQ(bar->m_located, 1);
    // The fit found the pose the job did not know.
    for (const Vector& probe : {Vector(0, 0, 0), Vector(10, -3, 7)})
        EXPECT_LT((tracker->GetPlacement() * probe - trackerPose * probe).Length(), 1e-6);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(tieIn.m_points[i]->m_GDTMag, 0.0, 1e-6);
        EXPECT_EQ(tieIn.m_points[i]->m_resultFlag, 1);
    }

    ASSERT_TRUE(platform::UserActions::Click(bar->GetPointsPanel(), IDC_CLUSTER_RETURN));
    ASSERT_TRUE(platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_MEASURE_FEATURES));
    // The same grid now holds the single feature point in place of the three tie-in rows.
    ASSERT_EQ(grid.GetRowCount(), 1u);
    TPoint& feature = *cluster.m_Measurements[1]->m_points[0];
    ASSERT_TRUE(MeasureCurrentRow(*bar, feature));
    // 10.35 - 10 = 0.35, and as the normal is +z the total and the z part are equal.
    EXPECT_NEAR(feature.m_GDTMag, 0.35, 1e-6);
    EXPECT_NEAR(feature.m_GDTZ, 0.35, 1e-6);
    EXPECT_EQ(grid.GetFormattedValue(1, 9), "0.3500");

    ASSERT_TRUE(platform::UserActions::Click(bar->GetPointsPanel(), IDC_CLUSTER_RETURN));
    // Going back from the report saves nothing and keeps the session.
    const std::string before = ScratchFolder::Read(clusterPath);
    AnswerTemperatures(ui, "68", "70");
    AnswerReportOpening(ui);
    ui.AnswerModal<DLTJR>([](DLTJR& report) {
        const std::string text = ReportText(report);
        EXPECT_NE(text.find("Operator Acceptance|Date|"), std::string::npos) << text;
        EXPECT_NE(text.find("QA Acceptance|Date|"), std::string::npos) << text;
        EXPECT_NE(text.find("Initial Temperature = 68.0F   Final Temperature = 70.0F|"), std::string::npos) << text;
        // The mean of 68 and 70 is 69, compensated to the reference of 68.
        EXPECT_NE(text.find("Temperature Compensation From 69.0F to 68.0F|"), std::string::npos) << text;
        EXPECT_NE(text.find("Measurement ID:TIE ()|Name|Nominals|Actuals|Deviations|Total|"), std::string::npos) << text;
        EXPECT_NE(text.find("Measurement ID:DECKPTS ()|Name|Reference Nominals|Actuals|Projected Deviations|"),
                  std::string::npos)
            << text;
        EXPECT_NE(text.find("T2   (XYZ)|40.0000|0.0000|0.0000|"), std::string::npos) << text;
        EXPECT_NE(text.find("Last BirdBath Check|      Log File Not Found!|"), std::string::npos) << text;
        platform::UserActions::Click(report, IDC_LTJR_RETURN);
    });
    ASSERT_TRUE(platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_SAVE_SESSION));
    ASSERT_EQ(job.GetClusterBar(), bar);
    EXPECT_EQ(ScratchFolder::Read(clusterPath), before);

    // The first answers were used up by the save that was turned back, so the temperatures and
    // opening messages are queued again.
    AnswerTemperatures(ui, "68", "70");
    AnswerReportOpening(ui);
    ui.AnswerModal<DLTJR>([](DLTJR& report) {
        platform::UserActions::Click(report, IDC_LTJR_PRINT);
        platform::UserActions::Click(report, IDOK);
    });
    // The report's print dialog offers the selection, as every grid's does.
    bool selectionOffered = false;
    // The flag is captured by reference and set during the click below. It stays false if the
    // print dialog never opens, so the later check covers that case too.
    ui.AnswerModal<CPrintDialog>([&](CPrintDialog& dialog) {
        CWnd* selection = dialog.GetDlgItem(CPrintDialog::IDC_SELECTION);
        selectionOffered = selection && selection->IsWindowEnabled();
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    ASSERT_TRUE(platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_SAVE_SESSION));
    // A completed save closes the bar, so from here on the results are read from the files and the
    // job.
    EXPECT_EQ(job.GetClusterBar(), nullptr);
    EXPECT_TRUE(selectionOffered);

    ClusterFile saved;
    ASSERT_TRUE(saved.Load(clusterPath.c_str()));
    EXPECT_EQ(saved.m_Processed, 1);
    ASSERT_EQ(saved.m_Measurements.GetSize(), 2);
    const TPoint& written = *saved.m_Measurements[1]->m_points[0];
    // Evaluated again at the mean temperature, 69 F, about the frame at the origin.
    const double factor = 1.0 / (1.0 + 1.0 * 0.0000131);
    // One degree above 68 gives a factor of about 0.9999869, so 10.35 becomes about 10.349864 and
    // the deviation about 0.349864. That differs from the uncompensated 0.35 by over a hundred
    // times the tolerance.
    EXPECT_NEAR(written.m_GDTMag, kFeature.z * factor - 10.0, 1e-6);
    EXPECT_EQ(written.m_IsMeasured, 1);
    EXPECT_DOUBLE_EQ(written.m_Temperature, 69.0);

    ClusterList list;
    list.m_FilePath = listPath.c_str();
    ASSERT_TRUE(list.Load());
    ASSERT_EQ(list.m_Entries.GetSize(), 2);
    EXPECT_EQ(list.m_Entries[0]->m_Completed, 0);
    EXPECT_EQ(list.m_Entries[1]->m_Completed, 1);

    BlobIndex compensated;
    EXPECT_TRUE(job.GetDatabase().GetActiveCollection()->GetBlobs().FindGroup("DECKPTS-TC(69.0F)", compensated));
    // The job was saved along with the session, so the added compensated group leaves no unsaved
    // change.
    EXPECT_FALSE(job.IsModified());
    app.ExitInstance();
}

} // namespace
} // namespace cluster_session_test
