// The cluster bar's panels with the tracker's measurements handed to the bar as the instrument hands
// them: runs over the points grid, a parallelism group's statistics, a 2-point adapter, the empty and
// tie-in-less sessions, and leaving a session without saving.
#include "app/CTApp.h"

#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Instrument.h"
#include "instruments/WatchItemList.h"
#include "instruments/WatchPoint.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/DGetTemp.h"
#include "instruments/cluster/DMCF.h"
#include "instruments/cluster/DMCFAddTracker.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "objects/TargetRef.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFile.h"
#include "platform/ui/CCommandLineInfo.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/app/HiddenMainFrame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace cluster_bar_test
{
namespace
{

namespace fs = std::filesystem;

TPoint* NewPoint(const char* name, const Vector& nominal, int oir, const char* tieIn = "", const char* adapter = "SMR1")
{
    auto* point = new TPoint;
    point->m_Description = name;
    point->m_NominalX = nominal.x;
    point->m_NominalY = nominal.y;
    point->m_NominalZ = nominal.z;
    point->m_TieIn = tieIn;
    point->m_Adapter = adapter;
    point->m_OIR = oir;
    return point;
}

TMeas* NewGroup(const char* id, const char* feature, const char* component = "")
{
    auto* group = new TMeas;
    group->m_MeasurementID = id;
    group->m_FeatureType = feature;
    group->m_ComponentID = component;
    group->m_FrameName = "TEMP";
    return group;
}

TAdapters* NewAdapter(const char* id, const char* type, double baseX = 0)
{
    auto* adapter = new TAdapters;
    adapter->m_AdapterID = id;
    adapter->m_Type = type;
    adapter->m_BaseX = baseX;
    return adapter;
}

// A cluster session started from a cluster file on a new job (no interface program: the tracker is not
// connected and its commands are dropped); the job gets the temperature frame and the plane z = 10.
class ClusterBar : public testing::Test
{
protected:
    ClusterBar()
    {
        fs::create_directories(program / "Instrument Models");
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst",
                             "10\n39\nStand\n0\n3\n42\nLaser Tracker\n0 0 0 0\n0\nEND\n");
        ::setenv("VELTRANE_PROGRAM_DIR", program.path().c_str(), 1);
        UseAnyFreeServerPorts();
        cluster.m_JobFolder = (home.path() + "/").c_str();
        cluster.m_EntryID = 3;
        cluster.m_Adapters.Add(NewAdapter("SMR1", "SMR"));
    }
    ~ClusterBar() override
    {
        if (app)
            app->ExitInstance();
        ::unsetenv("VELTRANE_PROGRAM_DIR");
        platform::SetCommandLineArguments({});
    }

    // Writes the cluster file and starts the program with it; the bar opens at 68 F.
    void Start(const std::function<void()>& openingAnswers = {})
    {
        CFile file;
        ASSERT_TRUE(file.Open(clusterPath.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary));
        CArchive ar(&file, CArchive::store);
        cluster.Serialize(ar);
        ar.Close();
        file.Close();
        if (openingAnswers)
            openingAnswers();
        ui.AnswerModal<DGetTemp>([](DGetTemp& dialog) {
            platform::UserActions::Type(dialog, IDC_GET_TEMP_START, "68");
            platform::UserActions::Click(dialog, IDOK);
        });
        ui.AnswerModal<DMCFAddTracker>([](DMCFAddTracker& dialog) { platform::UserActions::Click(dialog, IDOK); });
        platform::SetCommandLineArguments({clusterPath.c_str()});
        app = std::make_unique<CTApp>();
        startupFrame = std::make_unique<HiddenMainFrame>(*app);
        ASSERT_TRUE(app->InitInstance());
        job = GetCurrentDoc();
        bar = job->GetClusterBar();
        ASSERT_NE(bar, nullptr);
        CollectionBlobs& blobs = job->GetDatabase().GetActiveCollection()->GetBlobs();
        auto* frame = new Frame;
        frame->SetName("TEMP");
        blobs.Add(frame);
        auto* plane = new Plane;
        plane->SetName("DECK");
        Transform placement;
        placement.Set(Vector(0, 0, 10), Vector(0, 0, 1));
        plane->SetTransform(placement);
        blobs.Add(plane);
    }

    ClusterFile& Session() { return *app->GetClusterFile(); }
    ClusterPointsGrid& PointsGrid() { return bar->GetPointsPanel().GetGrid(); }

    // The tracker measured the job point of these names there.
    void Measured(const char* group, const char* name, const Vector& position)
    {
        TargetRef added;
        bar->OnTargetMeasured(job->AddTargetInActive(added, group, name, position));
    }

    static COLORREF Interior(const CGXGridCore& grid, ROWCOL row, ROWCOL col)
    {
        return grid.GetStyleRowCol(row, col).interior.value_or(RGB(255, 255, 255));
    }
    static COLORREF RowHeaderColour(const CGXGridCore& grid, ROWCOL row) { return Interior(grid, row, 0); }

    ScratchFolder home{true};
    ScratchFolder program;
    const std::string clusterPath = home / "cell.mcf";
    ClusterFile cluster;
    platform::testing::ScriptedUi ui;
    std::unique_ptr<CTApp> app;
    std::unique_ptr<HiddenMainFrame> startupFrame;
    CTDoc* job = nullptr;
    DMCF* bar = nullptr;
};

// Four feature points, OIR 1 to 4, in a group after the tie-in group.
class ClusterBarWithFeatures : public ClusterBar
{
protected:
    ClusterBarWithFeatures()
    {
        TMeas* tieIn = NewGroup("TIE", "POINT");
        for (int i = 0; i < 3; ++i)
            tieIn->m_points.Add(NewPoint(i == 0 ? "T1" : i == 1 ? "T2" : "T3", Vector(i, 0, 0), i + 1, "111"));
        cluster.m_Measurements.Add(tieIn);
        TMeas* features = NewGroup("HOLES", "POINT");
        // Listed out of order: the grid sorts them by OIR.
        for (int oir : {3, 1, 4, 2})
            features->m_points.Add(NewPoint(("H" + std::to_string(oir)).c_str(), Vector(oir, 5, 0), oir));
        cluster.m_Measurements.Add(features);
    }
};

TEST_F(ClusterBarWithFeatures, ARunMeasuresTheRowsUpToItsEndOneAfterAnother)
{
    Start();
    bar->m_located = 1;
    platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_MEASURE_FEATURES);
    ClusterPointsGrid& grid = PointsGrid();
    ASSERT_EQ(grid.GetRowCount(), 4u);
    for (ROWCOL row = 1; row <= 4; ++row)
        EXPECT_EQ(grid.GetValueRowCol(row, DMCF::kOIRColumn), std::to_string(row).c_str());
    DMCFMeasPts& panel = bar->GetPointsPanel();
    EXPECT_EQ(panel.GetDlgItem(IDC_CLUSTER_POINTS_GRID), &grid) << "the grid is the template's grid window";

    grid.ClickCellByOperator(1, 0);
    // A Shift-click on a row before the current one sets the end but starts no run.
    grid.ClickCellByOperator(2, 0);
    grid.ClickCellByOperator(1, 0, ClusterGridPanel::kShiftFlag);
    EXPECT_EQ(panel.m_running, 0);
    EXPECT_EQ(panel.m_runEndOIR, 1);

    grid.ClickCellByOperator(1, 0);
    grid.ClickCellByOperator(3, 0, ClusterGridPanel::kShiftFlag);
    ASSERT_EQ(panel.m_running, 1);
    EXPECT_EQ(RowHeaderColour(grid, 1), ClusterGridPanel::kCurrentRow);
    EXPECT_EQ(RowHeaderColour(grid, 2), ClusterGridPanel::kRunRow);
    EXPECT_EQ(RowHeaderColour(grid, 3), ClusterGridPanel::kRunRow);
    EXPECT_EQ(RowHeaderColour(grid, 4), ClusterGridPanel::kOtherRow);

    // Measurements of another group, or of a name the group does not have, are ignored.
    Measured("TIE", "H1", Vector(1, 5, 0));
    Measured("HOLES", "H9", Vector(1, 5, 0));
    EXPECT_EQ(panel.m_currentOIR, 1);

    const TMeas& holes = *Session().m_Measurements[1];
    Measured("HOLES", "H1", Vector(1, 5, 0.25));
    EXPECT_EQ(panel.m_currentOIR, 2);
    EXPECT_EQ(panel.m_running, 1);
    EXPECT_NEAR(holes.m_points[1]->m_GDTMag, 0.25, 1e-12);
    EXPECT_EQ(grid.GetFormattedValue(1, 9), "0.2500");
    EXPECT_EQ(grid.GetFormattedValue(1, 7), " S  =     1.0000\n B  =     5.0000\nW  =     0.2500");
    Measured("HOLES", "H2", Vector(2, 5, 0));
    Measured("HOLES", "H3", Vector(3, 5, 0));
    EXPECT_EQ(panel.m_running, 0);
    EXPECT_EQ(panel.m_currentOIR, 4);

    // The last row stays current after its measurement.
    Measured("HOLES", "H4", Vector(4, 5, 0));
    EXPECT_EQ(panel.m_currentOIR, 4);
    EXPECT_EQ(holes.CountMeasuredPoints(), 4);

    // Listed again, a measured point's row shows its actuals in the list's own form.
    ASSERT_TRUE(platform::UserActions::Click(panel, IDC_CLUSTER_RETURN));
    ASSERT_TRUE(platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_MEASURE_FEATURES));
    EXPECT_EQ(grid.GetFormattedValue(1, 7), " S =     1.0000\n B =     5.0000\nW  =     0.2500");
    EXPECT_EQ(grid.GetFormattedValue(1, 9), "0.2500");
}

TEST_F(ClusterBarWithFeatures, GuideToWatchesTheNominalWithinTheGroupsDriveTolerance)
{
    cluster.m_Measurements[1]->m_DriveTolerance = 0.5;
    Start();
    bar->m_located = 1;
    platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_MEASURE_FEATURES);
    PointsGrid().ClickCellByOperator(2, 0);
    ASSERT_TRUE(platform::UserActions::Click(bar->GetPointsPanel(), IDC_CLUSTER_GUIDE_TO));
    Instrument* tracker = bar->GetTracker();
    ASSERT_NE(tracker, nullptr);
    WatchItemList& watches = tracker->GetWatchItems();
    ASSERT_EQ(watches.GetSize(), 1u);
    auto* watch = dynamic_cast<WatchPoint*>(watches.GetAt(0));
    ASSERT_NE(watch, nullptr);
    EXPECT_EQ(watch->m_nominal, Vector(2, 5, 0));
    EXPECT_EQ(watch->m_dTolerance, 0.5);
    EXPECT_TRUE(watch->m_bToleranceOn);
}

TEST_F(ClusterBarWithFeatures, MeasuringFeaturesNeedsALocatedTracker)
{
    Start();
    ui.AnswerMessageBox(IDOK, "Instrument not located yet,\n\t Locate Instrument First");
    platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_MEASURE_FEATURES);
    EXPECT_EQ(bar->GetPointsPanel().m_shown, 0);

    // Locating lists the tie-in points, coloured light red until located.
    platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_LOCATE);
    ASSERT_EQ(PointsGrid().GetRowCount(), 3u);
    EXPECT_EQ(Interior(PointsGrid(), 2, 4), RGB(255, 128, 128));
    // A measured tie-in point shows its position but no deviation and is not evaluated.
    Measured("TIE", "T1", Vector(7, 8, 9));
    const TPoint& t1 = *Session().m_Measurements[0]->m_points[0];
    EXPECT_EQ(t1.m_SessionMeasured, 1);
    EXPECT_EQ(t1.m_resultFlag, 0);
    EXPECT_EQ(PointsGrid().GetFormattedValue(1, 4), "7.0000");
    EXPECT_EQ(PointsGrid().GetFormattedValue(1, 9), "");

    // While the points panel is shown the bar cannot be closed.
    ui.AnswerMessageBox(IDOK, "You must 'Return' from the Measurement before exiting");
    bar->SendMessage(WM_CLOSE);
    EXPECT_EQ(job->GetClusterBar(), bar);
}

TEST_F(ClusterBar, AParallelismGroupIsOneRowMeasuredInItsOwnPanel)
{
    TMeas* tieIn = NewGroup("TIE", "POINT");
    for (int i = 0; i < 3; ++i)
        tieIn->m_points.Add(NewPoint("T", Vector(i, 0, 0), i + 1, "111"));
    cluster.m_Measurements.Add(tieIn);
    TMeas* flat = NewGroup("FLAT", "PLANE", "DECK");
    flat->m_ToleranceType = "GDPA";
    flat->m_ActiveTolerance = "0001";
    flat->m_ToleranceMag = 0.004;
    flat->m_points.Add(NewPoint("F1", Vector(0, 0, 10), 5));
    flat->m_points.Add(NewPoint("F2", Vector(9, 0, 10), 6));
    cluster.m_Measurements.Add(flat);
    Start();
    bar->m_located = 1;
    platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_MEASURE_FEATURES);
    ASSERT_EQ(PointsGrid().GetRowCount(), 1u);
    EXPECT_EQ(PointsGrid().GetValueRowCol(1, 0), "FLAT\n         Parallelism Group");

    platform::UserActions::Click(bar->GetPointsPanel(), IDC_CLUSTER_MEASURE);
    DMCFParallelism& panel = bar->GetParallelismPanel();
    ASSERT_EQ(panel.m_shown, 1);
    EXPECT_EQ(panel.m_title, "Parallelism Check : FLAT");
    ASSERT_EQ(panel.GetGrid().GetRowCount(), 2u);
    EXPECT_EQ(panel.GetDlgItem(IDC_CLUSTER_POINTS_GRID), &panel.GetGrid());

    Measured("FLAT", "F1", Vector(1, 2, 10.010));
    EXPECT_EQ(panel.m_statistics, "Samples = 1       Max = 0.0000       Min = 0.0000       Center = 0.000");
    EXPECT_EQ(panel.GetGrid().GetFormattedValue(1, 7), " S  =     1.0000\n B  =     2.0000\nW  =    10.0100");
    Measured("FLAT", "F2", Vector(5, 2, 10.030));
    EXPECT_EQ(panel.m_statistics,
              "Samples = 2       Max = 0.0100       Min = -0.0100       Center = 0.000       StdDev = 0.0141");
    EXPECT_NEAR(Session().m_Measurements[1]->m_parallelismRange, 0.02, 1e-12);
    EXPECT_NEAR(Session().m_Measurements[1]->m_points[1]->m_GDTMag, 0.01, 1e-12);
    // 0.01 is above twice the tolerance.
    EXPECT_EQ(Interior(panel.GetGrid(), 2, 9), RGB(255, 255, 0));

    platform::UserActions::Click(panel, IDC_CLUSTER_DONE);
    EXPECT_EQ(bar->GetPointsPanel().m_shown, 1);
    EXPECT_EQ(PointsGrid().GetFormattedValue(1, 7), "Samples  = 2\nMaxDev = 0.0100\nStdDev = 0.0141");
    EXPECT_EQ(PointsGrid().GetFormattedValue(1, 9), "0.0141");
    // The range 0.02 is above four times the tolerance.
    EXPECT_EQ(Interior(PointsGrid(), 1, 1), RGB(255, 128, 128));

    // Opened again, the panel lists the measured points in its own row format.
    platform::UserActions::Click(bar->GetPointsPanel(), IDC_CLUSTER_MEASURE);
    ASSERT_EQ(panel.m_shown, 1);
    EXPECT_EQ(panel.GetGrid().GetFormattedValue(1, 7), " S =     1.0000\n B =     2.0000\nW  =    10.0100");
    EXPECT_EQ(panel.GetGrid().GetFormattedValue(2, 9), "0.0100");

    // A group the file does not hold is an empty session, and the panel stays hidden.
    platform::UserActions::Click(panel, IDC_CLUSTER_DONE);
    panel.m_group = 7;
    ui.AnswerMessageBox(IDOK, "This measurement session is empty, contact administrator");
    panel.Start();
    EXPECT_EQ(panel.m_shown, 0);
}

TEST_F(ClusterBar, ATwoPointAdapterStandsForThePointBeyondItsFirstPosition)
{
    TMeas* tieIn = NewGroup("TIE", "POINT");
    for (int i = 0; i < 3; ++i)
        tieIn->m_points.Add(NewPoint("T", Vector(i, 0, 0), i + 1, "111"));
    cluster.m_Measurements.Add(tieIn);
    cluster.m_Adapters.Add(NewAdapter("PIN", "2POINT", -1.5));
    TMeas* pins = NewGroup("PINS", "POINT");
    pins->m_points.Add(NewPoint("P1", Vector(10, 0, 3), 1, "", "PIN"));
    cluster.m_Measurements.Add(pins);
    Start();
    bar->m_located = 1;
    platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_MEASURE_FEATURES);
    platform::UserActions::Click(bar->GetPointsPanel(), IDC_CLUSTER_MEASURE);
    DMCFAdapters& panel = bar->GetAdapterPanel();
    ASSERT_EQ(panel.m_shown, 1);
    EXPECT_FALSE(panel.GetDlgItem(IDC_CLUSTER_ADAPTER_P3)->IsWindowEnabled());
    EXPECT_FALSE(panel.GetDlgItem(IDOK)->IsWindowEnabled());

    // The positions arrive in any order; one of the right name in another group does not count.
    Measured("PINS", "P1Pt1", Vector(0, 0, 0));
    EXPECT_EQ(panel.m_measured[0], 0);
    Measured("PINSAdapt", "P1Pt2", Vector(10, 0, 7));
    EXPECT_FALSE(panel.GetDlgItem(IDOK)->IsWindowEnabled());
    Measured("PINSAdapt", "P1Pt1", Vector(10, 0, 5));
    ASSERT_TRUE(panel.GetDlgItem(IDOK)->IsWindowEnabled());

    platform::UserActions::Click(panel, IDOK);
    EXPECT_EQ(bar->GetPointsPanel().m_shown, 1);
    const TPoint& point = *Session().m_Measurements[1]->m_points[0];
    // 1.5 beyond the first position, away from the second.
    EXPECT_NEAR(point.m_ActualZ, 3.5, 1e-12);
    EXPECT_NEAR(point.m_GDTMag, 0.5, 1e-12);
    EXPECT_EQ(point.m_IsMeasured, 1);
}

TEST_F(ClusterBar, AtNominalAThreePointAdapterMeasuresItsPositionsAndFinishesByItself)
{
    TMeas* tieIn = NewGroup("TIE", "POINT");
    for (int i = 0; i < 3; ++i)
        tieIn->m_points.Add(NewPoint("T", Vector(i, 0, 0), i + 1, "111"));
    cluster.m_Measurements.Add(tieIn);
    TAdapters* block = NewAdapter("BLOCK", "3POINT", 1);
    block->m_BaseY = 2;
    cluster.m_Adapters.Add(block);
    TMeas* blocks = NewGroup("BLOCKS", "POINT");
    blocks->m_points.Add(NewPoint("B1", Vector(-1, 2, 0.5), 1, "", "BLOCK"));
    cluster.m_Measurements.Add(blocks);
    Start();
    bar->m_located = 1;
    platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_MEASURE_FEATURES);
    platform::UserActions::Click(bar->GetPointsPanel(), IDC_CLUSTER_ADM_MEASURE);
    DMCFAdapters& panel = bar->GetAdapterPanel();
    ASSERT_EQ(panel.m_shown, 1);
    ASSERT_EQ(panel.m_automatic, 1);
    EXPECT_TRUE(panel.GetDlgItem(IDC_CLUSTER_ADAPTER_P3)->IsWindowEnabled());

    Measured("BLOCKSAdapt", "B1Pt1", Vector(0, 0, 0));
    EXPECT_EQ(panel.m_current, 1);
    Measured("BLOCKSAdapt", "B1Pt2", Vector(10, 0, 0));
    Measured("BLOCKSAdapt", "B1Pt3", Vector(0, 10, 0));
    // Axes x (1, 0, 0), z (0, 0, -1), y (0, -1, 0) at the first position; the base (1, 2, 0) taken back.
    EXPECT_EQ(bar->GetPointsPanel().m_shown, 1);
    const TPoint& point = *Session().m_Measurements[1]->m_points[0];
    EXPECT_NEAR(point.m_ActualX, -1.0, 1e-12);
    EXPECT_NEAR(point.m_ActualY, 2.0, 1e-12);
    EXPECT_NEAR(point.m_ActualZ, 0.0, 1e-12);
    EXPECT_NEAR(point.m_GDTMag, 0.5, 1e-12);
}

TEST_F(ClusterBar, AdapterPointNominalsArePlacedByThePointsFrame)
{
    TMeas* tieIn = NewGroup("TIE", "POINT");
    for (int i = 0; i < 3; ++i)
        tieIn->m_points.Add(NewPoint("T", Vector(i, 0, 0), i + 1, "111"));
    cluster.m_Measurements.Add(tieIn);
    TAdapters* pin = NewAdapter("PIN", "2POINT");
    pin->m_P1X = 1;
    pin->m_P1Y = 2;
    pin->m_P1Z = 3;
    cluster.m_Adapters.Add(pin);
    cluster.m_Adapters.Add(NewAdapter("PINSP", "2POINTSP"));
    TMeas* pins = NewGroup("PINS", "POINT");
    pins->m_points.Add(NewPoint("P1", Vector(), 1, "", "PIN"));
    cluster.m_Measurements.Add(pins);
    Start();
    auto* frame = new Frame;
    frame->SetName("SHIFTED");
    Transform placement;
    placement.SetTranslation(Vector(5, 0, 0));
    frame->SetTransform(placement);
    job->GetDatabase().GetActiveCollection()->GetBlobs().Add(frame);
    DMCFMeasPts& panel = bar->GetPointsPanel();
    panel.m_currentGroup = 1;
    panel.m_currentPoint = 0;
    TPoint& point = *Session().m_Measurements[1]->m_points[0];
    point.m_FrameName = "SHIFTED";

    Vector result(9, 9, 9);
    ASSERT_TRUE(panel.GetAdapterPointNominal(1, result));
    EXPECT_EQ(result, Vector(5, 0, 0));
    ASSERT_TRUE(panel.GetAdapterPointNominal(2, result));
    EXPECT_EQ(result, Vector(6, 2, 3));

    // A frame missing from the job fails silently and leaves the result alone.
    point.m_FrameName = "ABSENT";
    EXPECT_FALSE(panel.GetAdapterPointNominal(2, result));
    EXPECT_EQ(result, Vector(6, 2, 3));
    point.m_FrameName = "SHIFTED";
    point.m_Adapter = "PINSP";
    ui.AnswerMessageBox(IDOK, "Adapter templating error, contact administrator.");
    EXPECT_FALSE(panel.GetAdapterPointNominal(2, result));
    point.m_FrameName = "";
    Session().m_Measurements[1]->m_FrameName = "";
    ui.AnswerMessageBox(IDOK, "Undefined frame for Adapter, contact administrator.");
    EXPECT_FALSE(panel.GetAdapterPointNominal(2, result));
    EXPECT_EQ(result, Vector());
}

// A tie-in group with the given codes; the tracker is found where the planted pose puts it.
class ClusterBarTieIn : public ClusterBar
{
protected:
    // Without six constraints on three points the opening check says so.
    void StartWith(std::initializer_list<const char*> codes, bool checkPasses = true)
    {
        TMeas* tieIn = NewGroup("TIE", "POINT");
        int n = 0;
        for (const char* code : codes) {
            tieIn->m_points.Add(NewPoint(("T" + std::to_string(n + 1)).c_str(), kNominals[n], n + 1, code));
            ++n;
        }
        cluster.m_Measurements.Add(tieIn);
        Start([&] {
            if (!checkPasses)
                ui.AnswerMessageBox(IDOK, "Insufficient constraints to uniquely TieIn to part!");
        });
        pose.SetRotation(Vector(0.3, -0.2, 0.9), 0.4);
        pose.SetTranslation(Vector(20, -7, 3));
        platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_LOCATE);
    }
    // The tracker, standing at the pose, measures the tie-in point; the job puts the reading where it
    // thinks the tracker stands (where a new instrument is put, 50 inches along X).
    void MeasureTieIn(int index)
    {
        const CString name = ("T" + std::to_string(index + 1)).c_str();
        Measured("TIE", name, bar->GetTracker()->GetPlacement() * (pose.GetInverse() * kNominals[index]));
    }
    const TPoint& TieIn(int index) { return *Session().m_Measurements[0]->m_points[index]; }
    static void ExpectSamePlacement(const Transform& actual, const Transform& expected)
    {
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_EQ(actual.Get(r, c), expected.Get(r, c)) << r << "," << c;
    }

    static inline const Vector kNominals[5] = {{0, 0, 0}, {50, 0, 0}, {0, 40, 0}, {10, 10, 30}, {5, 5, 5}};
    Transform pose;
};

TEST_F(ClusterBarTieIn, TheWeightedFitFindsThePoseTheJobDidNotKnow)
{
    // 3 + 2 + 2 + 1 constrained axes; "000" takes no part in the fit.
    StartWith({"111", "110", "011", "001", "000"});
    ui.AnswerModal<DResiduals>([](DResiduals& dialog) {
        ASSERT_EQ((*dialog.m_pLines).GetSize(), 6);
        EXPECT_EQ((*dialog.m_pLines)[5].Left(21), CString(' ', 19) + "T4");
        EXPECT_NE((*dialog.m_pLines)[3].Find("1.0   1.0   0.0"), -1) << (*dialog.m_pLines)[3].GetString();
        platform::UserActions::Click(dialog, IDOK);
    });
    for (int i = 0; i < 5; ++i)
        MeasureTieIn(i);
    ASSERT_EQ(bar->m_located, 1);
    const Instrument& tracker = *bar->GetTracker();
    for (const Vector& probe : {Vector(0, 0, 0), Vector(3, -4, 8), Vector(-10, 2, 1)})
        EXPECT_LT((tracker.GetPlacement() * probe - pose * probe).Length(), 1e-6);
    // The job's tie-in points moved with the fit onto their nominals, and were evaluated there.
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(TieIn(i).m_GDTMag, 0.0, 1e-6) << i;
        EXPECT_EQ(TieIn(i).m_resultFlag, 1) << i;
    }
    EXPECT_EQ(Interior(PointsGrid(), 1, 4), RGB(255, 255, 255));
    bool logged = false;
    LogWrapper& log = bar->GetTracker()->GetLog();
    for (int i = 0; i < log.GetCount(); ++i)
        logged = logged || log.GetEntry(i).GetTitle() == "Tie-In Fit Results:";
    EXPECT_TRUE(logged);
}

TEST_F(ClusterBarTieIn, TooFewConstraintsOrADeclinedFitChangeNothing)
{
    StartWith({"111", "110"}, false);
    const Transform before = bar->GetTracker()->GetPlacement();
    ui.AnswerMessageBox(IDOK, "Insufficient information to locate instrument\n\tContact Administrator!");
    MeasureTieIn(0);
    MeasureTieIn(1);
    EXPECT_EQ(bar->m_located, 0);
    ExpectSamePlacement(bar->GetTracker()->GetPlacement(), before);
}

TEST_F(ClusterBarTieIn, AFitWithoutTheActualsGroupMovesTheTrackerButEvaluatesNothing)
{
    StartWith({"111", "111", "111"});
    const Transform before = bar->GetTracker()->GetPlacement();
    ui.AnswerModal<DResiduals>([](DResiduals& dialog) { dialog.EndDialog(IDCANCEL); });
    for (int i = 0; i < 3; ++i)
        MeasureTieIn(i);
    EXPECT_EQ(bar->m_located, 0);
    ExpectSamePlacement(bar->GetTracker()->GetPlacement(), before);

    BlobIndex actuals;
    CollectionBlobs& blobs = job->GetDatabase().GetActiveCollection()->GetBlobs();
    ASSERT_TRUE(blobs.FindGroup("TIE", actuals));
    blobs.GetAt(actuals)->SetName("ELSEWHERE");
    ui.AnswerModal<DResiduals>([](DResiduals& dialog) { platform::UserActions::Click(dialog, IDOK); });
    ui.AnswerMessageBox(IDOK, "The actuals measurement group does not exist yet!");
    bar->GetPointsPanel().LocateTracker();
    EXPECT_EQ(bar->m_located, 1);
    EXPECT_LT((bar->GetTracker()->GetPlacement() * Vector(1, 2, 3) - pose * Vector(1, 2, 3)).Length(), 1e-6);
    EXPECT_EQ(TieIn(0).m_resultFlag, 0);
}

TEST_F(ClusterBar, AnAdapterTheClusterFileDoesNotHoldCannotBeMeasured)
{
    TMeas* tieIn = NewGroup("TIE", "POINT");
    for (int i = 0; i < 3; ++i)
        tieIn->m_points.Add(NewPoint("T", Vector(i, 0, 0), i + 1, "111"));
    cluster.m_Measurements.Add(tieIn);
    cluster.m_Adapters.Add(NewAdapter("ODD", "MAGNET"));
    TMeas* features = NewGroup("G", "POINT");
    features->m_points.Add(NewPoint("A", Vector(), 1, "", "NOSUCH"));
    features->m_points.Add(NewPoint("B", Vector(), 2, "", "ODD"));
    cluster.m_Measurements.Add(features);
    Start();
    bar->m_located = 1;
    platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_MEASURE_FEATURES);
    EXPECT_EQ(PointsGrid().GetFormattedValue(1, 1), "\n none \n");
    for (int point : {0, 1}) {
        ui.AnswerMessageBox(IDOK, "Unknown Adapter type, contact administrator.");
        EXPECT_FALSE(bar->MeasurePoint(1, point, false));
    }
    EXPECT_FALSE(bar->MeasurePoint(1, 2, false));
    EXPECT_EQ(bar->GetAdapterPanel().m_shown, 0);
}

TEST_F(ClusterBar, ASessionWithoutGroupsOpensAndHasNothingToList)
{
    Start([this] { ui.AnswerMessageBox(IDOK, "No TieIn measurments in cluster file!\n\tContact Administrator"); });
    EXPECT_EQ(bar->m_lineText, "");
    EXPECT_EQ(bar->m_controlCodeText, "");
    ui.AnswerMessageBox(IDOK, "This measurement session is empty, contact administrator");
    platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_LOCATE);
    EXPECT_EQ(bar->GetPointsPanel().m_shown, 0);
}

TEST_F(ClusterBarWithFeatures, LeavingWithoutSavingKeepsTheFilesAsTheyWere)
{
    Start();
    const std::string before = ScratchFolder::Read(clusterPath);
    bar->m_located = 1;
    platform::UserActions::Click(bar->GetControlPanel(), IDC_CLUSTER_MEASURE_FEATURES);
    Measured("HOLES", "H1", Vector(1, 5, 0.25));
    platform::UserActions::Click(bar->GetPointsPanel(), IDC_CLUSTER_RETURN);

    ui.AnswerMessageBox(IDCANCEL, "Do you want to SAVE your measurements in the cluster file?");
    bar->SendMessage(WM_CLOSE);
    ASSERT_EQ(job->GetClusterBar(), bar);
    ui.AnswerMessageBox(IDNO, "Do you want to SAVE your measurements in the cluster file?");
    platform::UserActions::Click(bar->GetControlPanel(), IDCANCEL);
    EXPECT_EQ(job->GetClusterBar(), nullptr);
    EXPECT_EQ(ScratchFolder::Read(clusterPath), before);
    EXPECT_FALSE(fs::exists(home / "S00003_veltrane.dov"));
}

TEST_F(ClusterBarWithFeatures, ThePanelsHangBelowTheBarAsWideAsItAndFollowItsMoves)
{
    Start();
    const std::vector<CDialog*> panels = {&bar->GetControlPanel(), &bar->GetPointsPanel(), &bar->GetAdapterPanel(),
                                          &bar->GetParallelismPanel()};
    const auto expectBelow = [&](const char* when) {
        CRect under;
        bar->GetWindowRect(&under);
        for (CDialog* panel : panels) {
            CRect rect;
            panel->GetWindowRect(&rect);
            EXPECT_EQ(rect.left, under.left) << when;
            EXPECT_EQ(rect.top, under.bottom) << when;
            EXPECT_EQ(rect.Width(), under.Width()) << when;
        }
    };
    expectBelow("opened");
    // Only the control panel is open.
    EXPECT_TRUE(panels[0]->IsWindowVisible());
    for (std::size_t i = 1; i < panels.size(); ++i)
        EXPECT_FALSE(panels[i]->IsWindowVisible());

    CRect before;
    bar->GetWindowRect(&before);
    bar->MoveWindow(before.left + 250, before.top + 40, before.Width(), before.Height());
    expectBelow("moved");
    CRect panel;
    panels[1]->GetWindowRect(&panel);
    EXPECT_EQ(panel.TopLeft(), CPoint(before.left + 250, before.bottom + 40));
}

} // namespace
} // namespace cluster_bar_test
