// The automatic measurement window against the simulated tracker: opened from the Auto Measure picks and
// from the plan step, passes that finish, stop halfway or fail points, anchors that locate the tracker
// standing where the job does not know, and the grid's clicks.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/DBestFitPoints.h"
#include "instruments/BuildWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/dialogs/BuildPointGrid.h"
#include "instruments/dialogs/DBuild.h"
#include "instruments/dialogs/DBuildMultiPassOptions.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace
{

using platform::UserActions;

constexpr int kPoints = 20;

Vector Nominal(int i)
{
    return Vector(10.0 * i, 7.0 * (i % 4), 5.0 * (i % 3));
}

class AutoMeasureMode : public CommandRun
{
protected:
    AutoMeasureMode()
    {
        CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Plate", true)));
        for (int i = 0; i < kPoints; ++i)
            group->AddTarget(Nominal(i), ("N" + std::to_string(i + 1)).c_str(), 0.0);
        plate = group->GetRef();
        tracker = AddTrackerAtOrigin();
    }
    ~AutoMeasureMode() override
    {
        if (DBuild* open = Wrapper().GetDialog())
            open->DestroyWindow();
    }

    BuildWrapper& Wrapper() { return document.GetBuildWrapper(); }

    // Starts the tracker's interface program: the simulator standing at the placement, with its options.
    void Connect(const char* placement)
    {
        PlaceSimulator(placement);
        MPWrapper& plan = NewCurrentPlan();
        SetText(AddCommandStep(plan, 2602), 0, "0");
        ASSERT_TRUE(RunPlan(plan));
        ASSERT_EQ(Status(plan, 0), 2);
    }

    // Instruments > Automatic Measurement > Auto Measure with the tracker and the plate picked.
    DBuild& OpenFromMenu()
    {
        SelectionWrapper& selection = *document.m_pSelection;
        selection.Clear();
        selection.SetSelectedRefAt(0, tracker->GetRef());
        selection.SetSelectedRefAt(1, plate);
        SelectionBodyCall call(document, view, SelectionMode::InstrumentAutomaticMeasurementAutoMeasure);
        EXPECT_TRUE(SelectionBodies::Run("CTDoc::OnInstrumentAutomaticMeasurementAutoMeasure", call));
        EXPECT_TRUE(Wrapper().GetDialog());
        return *Wrapper().GetDialog();
    }

    const Container* Group(const char* name) const
    {
        const CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
        BlobIndex found;
        return blobs.FindGroup(name, found) ? dynamic_cast<const Container*>(blobs.GetAt(found)) : nullptr;
    }
    int CountIn(const char* name) const
    {
        const Container* group = Group(name);
        return group ? int(group->GetTargets().GetSize()) : 0;
    }

    static bool WaitFor(const std::function<bool()>& done, int seconds = 30)
    {
        return platform::EventLoop::Get().RunUntil(done, std::chrono::seconds(seconds));
    }
    static void Settle() { platform::EventLoop::Get().RunUntil([] { return false; }, std::chrono::milliseconds(400)); }

    static double Cell(DBuild& window, int row, ROWCOL col)
    {
        return std::atof(window.GetGrid().GetFormattedValue(ROWCOL(row), col).GetString());
    }
    static int MeasuredRows(DBuild& window)
    {
        int count = 0;
        for (int row = 1; row <= kPoints; ++row)
            count += window.GetMeasured(row);
        return count;
    }
    static bool Running(DBuild& window) { return window.GetGrid().IsBusy() != FALSE; }
    static bool Enabled(DBuild& window, int id) { return window.GetDlgItem(id)->IsWindowEnabled() != FALSE; }

    // Runs a pass from the button to its "Done".
    void RunToDone(DBuild& window, int button)
    {
        ui.AnswerMessageBox(IDOK, "Done");
        ASSERT_TRUE(UserActions::Click(window, button));
        ASSERT_TRUE(WaitFor([&] { return !Running(window); }));
    }

    CTView view;
    Instrument* tracker = nullptr;
    BlobRef plate;
};

TEST(AutoMeasureCommand, TheMenuCommandAsksForTheInstrumentAndThenThePointGroup)
{
    platform::testing::ScriptedUi ui;
    ViewTestJob job;
    job.AddInstrument(Vector(0, 0, 0));
    job.AddInstrument(Vector(10, 0, 0));
    job.view.SendMessage(WM_COMMAND, ID_INSTRUMENT_AUTO_MEASURE, 0);
    EXPECT_EQ(job.document.m_pSelection->mode, SelectionMode::InstrumentAutomaticMeasurementAutoMeasure);
    EXPECT_EQ(job.document.m_pSelection->step, 0);
}

TEST_F(AutoMeasureMode, TheMenuOpensTheGridAndAnEntirePassMeasuresEveryPointInOrder)
{
    Connect("0,0,0,0,0,0");
    DBuild& window = OpenFromMenu();
    BuildPointGrid& grid = window.GetGrid();
    ASSERT_EQ(grid.GetRowCount(), ROWCOL(kPoints));
    EXPECT_EQ(grid.GetColCount(), ROWCOL(30));
    EXPECT_EQ(grid.GetValueRowCol(0, 1), CString("Plate::"));
    EXPECT_EQ(grid.GetValueRowCol(0, 11), CString("Delta. Z"));
    EXPECT_EQ(grid.GetColWidth(20), 0); // the state columns are hidden
    EXPECT_EQ(grid.GetFrozenCols(), ROWCOL(2)); // name and status stay in view
    // Undo off, the mouse wheel on, and the print options: 3-D buttons, margins, colour.
    EXPECT_FALSE(grid.IsUndoEnabled());
    int margins[4] = {};
    grid.GetProperties().GetMargins(margins[0], margins[1], margins[2], margins[3]);
    EXPECT_EQ(std::vector<int>(margins, margins + 4), (std::vector<int>{72, 36, 72, 36}));
    EXPECT_TRUE(grid.GetProperties().m_display3dButtons);
    EXPECT_FALSE(grid.GetProperties().m_blackWhite);
    const ROWCOL top = grid.GetTopRow();
    grid.WheelByOperator(-120);
    EXPECT_EQ(grid.GetTopRow(), top + 1);
    grid.WheelByOperator(120);
    EXPECT_EQ(grid.GetTopRow(), top);
    EXPECT_EQ(grid.GetFormattedValue(3, 3), CString("20.0000"));
    EXPECT_EQ(window.GetCurrentRow(), 1);
    EXPECT_EQ(Wrapper().m_strDataGroup, CString("AutoPts"));
    // The window does not shrink below its size at start.
    window.SetWindowPos(nullptr, 0, 0, 10, 10, SWP_NOMOVE | SWP_NOZORDER);
    CRect shrunk;
    window.GetWindowRect(&shrunk);
    EXPECT_GT(shrunk.Width(), 100);
    EXPECT_GT(shrunk.Height(), 100);

    // The last row dragged to the top is measured first: column 20 keeps it tied to its point.
    EXPECT_FALSE(grid.DragRowHeightByOperator(1, 40)); // row heights stay
    ASSERT_TRUE(grid.DragRowsByOperator(kPoints, kPoints, 1));
    EXPECT_EQ(grid.GetValueRowCol(1, 1), CString("N20"));
    window.SetCurrentRow(1, true);
    ui.AnswerMessageBox(IDOK, "Done");
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_ENTIRE_PASS));
    EXPECT_TRUE(Running(window));
    EXPECT_FALSE(Enabled(window, IDC_BUILD_SINGLE_POINT));
    ASSERT_TRUE(WaitFor([&] { return !Running(window); }));
    EXPECT_TRUE(Enabled(window, IDC_BUILD_SINGLE_POINT));

    ASSERT_EQ(CountIn("AutoPts"), kPoints);
    EXPECT_EQ(Group("AutoPts")->GetTargets().GetAt(0ul)->GetName(), CString("N20"));
    EXPECT_EQ(Group("AutoPts")->GetTargets().GetAt(1ul)->GetName(), CString("N1"));
    for (int row = 1; row <= kPoints; ++row) {
        const int index = window.TargetIndexOfRow(row);
        EXPECT_EQ(window.GetStatus(row), DBuild::kMeasured) << row;
        EXPECT_EQ(window.GetMeasured(row), 1) << row;
        EXPECT_NEAR(Cell(window, row, DBuild::kColActual), Nominal(index).x, 1e-4) << row;
        EXPECT_NEAR(Cell(window, row, DBuild::kColActual + 2), Nominal(index).z, 1e-4) << row;
        EXPECT_NEAR(Cell(window, row, DBuild::kColMagnitude), 0.0, 1e-4) << row;
        EXPECT_EQ(grid.GetValueRowCol(ROWCOL(row), DBuild::kColStatus), CString("#BMP(117)")) << row;
    }
}

TEST_F(AutoMeasureMode, StopHalfwayLetsTheMeasurementOnItsWayIntoTheGroupButNotIntoTheGrid)
{
    Connect("0,0,0,0,0,0");
    DBuild& window = OpenFromMenu();
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_ENTIRE_PASS));
    ASSERT_TRUE(WaitFor([&] { return CountIn("AutoPts") >= kPoints / 2; }));
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_STOP));
    EXPECT_FALSE(Running(window));
    ASSERT_TRUE(WaitFor([&] { return Wrapper().m_bStop == 0; })); // the answer on its way has come
    const int stored = CountIn("AutoPts");
    EXPECT_LT(stored, kPoints);
    EXPECT_EQ(MeasuredRows(window), stored - 1);
    EXPECT_EQ(window.GetCurrentRow(), stored + 1);
    Settle();
    EXPECT_EQ(CountIn("AutoPts"), stored); // nothing more was asked for

    // The next pass start goes on from the current row; the row whose answer was dropped stays open.
    RunToDone(window, IDC_BUILD_ENTIRE_PASS);
    EXPECT_EQ(MeasuredRows(window), kPoints - 1);
    EXPECT_EQ(window.GetMeasured(stored), 0);
}

// The link closing tells the job's document, not the run: the run waits for its answer until the
// operator stops it.
TEST_F(AutoMeasureMode, ARunWaitingForAnAnswerWhenTheLinkClosesEndsWithStop)
{
    Connect("0,0,0,0,0,0");
    DBuild& window = OpenFromMenu();
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_ENTIRE_PASS));
    ASSERT_TRUE(Running(window));
    // The interface program went away before answering: its heartbeat closed.
    tracker->OnInterfaceDisconnected();
    EXPECT_TRUE(Running(window));
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_STOP));
    EXPECT_FALSE(Running(window));
    EXPECT_TRUE(Enabled(window, IDC_BUILD_ENTIRE_PASS));
}

TEST_F(AutoMeasureMode, AFailedTargetIsMarkedAndSkippedOrHaltsTheRunUntilStop)
{
    Connect("0,0,0,0,0,0 --fail N3");
    struct Case {
        bool halt;
        bool markFailed;
        int failedStatus;
        int measuredRows;
    };
    for (const Case& each : {Case{false, true, DBuild::kIgnored, kPoints - 1}, Case{false, false, DBuild::kNormal, kPoints - 1},
                             Case{true, true, DBuild::kIgnored, 2}}) {
        SCOPED_TRACE(testing::Message() << "halt " << each.halt << ", mark " << each.markFailed);
        DBuild& window = OpenFromMenu();
        auto& halt = static_cast<CButton&>(UserActions::Control(window, IDC_BUILD_HALT_FAILED));
        auto& mark = static_cast<CButton&>(UserActions::Control(window, IDC_BUILD_MARK_FAILED));
        halt.SetCheck(each.halt ? BST_CHECKED : BST_UNCHECKED);
        mark.SetCheck(each.markFailed ? BST_CHECKED : BST_UNCHECKED);
        if (each.halt) {
            ui.AnswerMessageBox(IDOK, "Measurement Failed");
            ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_ENTIRE_PASS));
            ASSERT_TRUE(WaitFor([&] { return window.GetStatus(3) == DBuild::kIgnored; }));
            Settle();
            EXPECT_EQ(window.GetCurrentRow(), 3);
            EXPECT_TRUE(Running(window)); // until Stop
            EXPECT_FALSE(Enabled(window, IDC_BUILD_ENTIRE_PASS));
            ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_STOP));
            EXPECT_TRUE(Enabled(window, IDC_BUILD_ENTIRE_PASS));
        } else {
            RunToDone(window, IDC_BUILD_ENTIRE_PASS);
        }
        EXPECT_EQ(window.GetStatus(3), each.failedStatus);
        EXPECT_EQ(window.GetGrid().GetValueRowCol(3, DBuild::kColActual), CString(" "));
        EXPECT_EQ(MeasuredRows(window), each.measuredRows);
        window.DestroyWindow();
    }
}

TEST_F(AutoMeasureMode, MeasuredAnchorsLocateTheTrackerSoThatTheOtherPointsAreFoundWhereTheyAre)
{
    // The tracker stands turned and moved; the job still has it at the origin. The job works in a frame
    // turned and moved against the world: the fit is made there, the tracker moves in the world.
    Connect("0,0,25,40,-30,5");
    Transform working;
    working.SetTranslationRotation(Vector(30, -20, 10), Vector(0, 0, 35));
    BlobRef frame;
    document.AddNamedFrame(frame, working, "Bench");
    ASSERT_TRUE(document.SetWorkingFrame(frame));
    DBuild& window = OpenFromMenu();
    BuildPointGrid& grid = window.GetGrid();
    // Rows 2, 6, 11 and 17 become anchors, row 4 is ignored, through the row menu.
    for (int row : {2, 6, 11, 17, 4}) {
        grid.ClickCellByOperator(ROWCOL(row), 1);
        ui.AnswerMenu(row == 4 ? ID_BUILD_IGNORED_POINT : ID_BUILD_ANCHOR_POINT);
        grid.RightClickCellByOperator(ROWCOL(row), 1);
    }
    EXPECT_EQ(window.GetStatus(4), DBuild::kIgnored);
    EXPECT_EQ(grid.GetValueRowCol(17, DBuild::kColStatus), CString("#BMP(111)"));

    // Locating needs measured anchors.
    ui.AnswerMessageBox(IDOK, "does not exist yet");
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_LOCATE));

    // Far off before the locate: with a tolerance the anchors are out of it.
    UserActions::Type(window, IDC_BUILD_TOLERANCE, "0.5");
    grid.ClickCellByOperator(1, 1);
    RunToDone(window, IDC_BUILD_MEASURE_ANCHORS);
    EXPECT_EQ(MeasuredRows(window), 4);
    for (int row : {2, 6, 11, 17}) {
        EXPECT_EQ(window.GetStatus(row), DBuild::kAnchor) << row; // keeps its picture
        EXPECT_GT(Cell(window, row, DBuild::kColMagnitude), 0.5) << row;
        EXPECT_EQ(window.GetError(row), 1) << row;
        EXPECT_EQ(grid.GetStyleRowCol(ROWCOL(row), 5).interior, RGB(255, 200, 200)) << row;
    }

    ui.AnswerModal<DBestFitPoints>([](DBestFitPoints& fit) {
        EXPECT_EQ(fit.m_pairs.GetSize(), 4ul);
        UserActions::Click(fit, IDC_BFP_REFIT);
        UserActions::Click(fit, IDOK);
    });
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_LOCATE));
    EXPECT_TRUE(Wrapper().m_bRelocated);
    for (int i = 0; i < kPoints; ++i)
        EXPECT_TRUE(Wrapper().GetNominalGroup()->GetTargets().GetAt(static_cast<unsigned long>(i))->IsAnchorMarked());
    // The actuals follow the tracker: the anchors now sit on their nominals.
    for (int row : {2, 6, 11, 17})
        EXPECT_NEAR(Cell(window, row, DBuild::kColMagnitude), 0.0, 1e-3) << row;

    // The rest of the pass is measured where the tracker now knows to look; the ignored row is skipped.
    grid.ClickCellByOperator(1, 1);
    RunToDone(window, IDC_BUILD_ENTIRE_PASS);
    EXPECT_EQ(MeasuredRows(window), kPoints - 1);
    EXPECT_EQ(window.GetMeasured(4), 0);
    for (int row = 1; row <= kPoints; ++row) {
        if (row != 4) {
            EXPECT_NEAR(Cell(window, row, DBuild::kColMagnitude), 0.0, 1e-3) << row;
        }
    }

    // Closing undoes the move when the operator says so.
    ui.AnswerMessageBox(IDNO, "relocated");
    UserActions::Close(window);
    EXPECT_EQ(Wrapper().GetDialog(), nullptr);
    EXPECT_NEAR((tracker->GetPlacement() * Vector(100, 0, 0) - Vector(100, 0, 0)).Length(), 0.0, 1e-9);
}

TEST_F(AutoMeasureMode, TooFewAnchorsOrACancelledFitLeaveTheTrackerAndTheActualsWhereTheyAre)
{
    Connect("0,0,25,40,-30,5");
    DBuild& window = OpenFromMenu();
    BuildPointGrid& grid = window.GetGrid();
    auto anchor = [&](int row) {
        grid.ClickCellByOperator(ROWCOL(row), 1);
        ui.AnswerMenu(ID_BUILD_ANCHOR_POINT);
        grid.RightClickCellByOperator(ROWCOL(row), 1);
    };
    auto everyPointMarked = [&] {
        const Container* nominals = Wrapper().GetNominalGroup();
        for (unsigned long i = 0; i < nominals->GetTargets().GetSize(); ++i)
            if (!nominals->GetTargets().GetAt(i)->IsAnchorMarked())
                return false;
        return true;
    };
    const Transform placement = tracker->GetPlacement();
    anchor(2);
    anchor(6);
    grid.ClickCellByOperator(1, 1);
    RunToDone(window, IDC_BUILD_MEASURE_ANCHORS);
    ui.AnswerMessageBox(IDOK, "you measure at least 3 anchor points!");
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_LOCATE));
    // The refusal leaves the marks as the count set them: the measured anchors only.
    const ContainerTargetArray& nominals = Wrapper().GetNominalGroup()->GetTargets();
    for (unsigned long i = 0; i < nominals.GetSize(); ++i) {
        const bool measuredAnchor = int(i) == window.TargetIndexOfRow(2) || int(i) == window.TargetIndexOfRow(6);
        EXPECT_EQ(nominals.GetAt(i)->IsAnchorMarked(), measuredAnchor) << i;
    }

    // A third anchor: the fit offers just the three measured anchors; Cancel moves nothing.
    anchor(11);
    grid.ClickCellByOperator(1, 1);
    RunToDone(window, IDC_BUILD_MEASURE_ANCHORS);
    const Vector before = *Group("AutoPts")->GetTargets().GetAt(0ul)->GetPosition();
    ui.AnswerModal<DBestFitPoints>([](DBestFitPoints& fit) {
        EXPECT_EQ(fit.m_pairs.GetSize(), 3ul);
        UserActions::Click(fit, IDCANCEL);
    });
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_LOCATE));
    EXPECT_EQ(tracker->GetPlacement(), placement);
    EXPECT_EQ(*Group("AutoPts")->GetTargets().GetAt(0ul)->GetPosition(), before);
    EXPECT_TRUE(everyPointMarked());
    EXPECT_FALSE(Wrapper().m_bRelocated);
    ui.VerifyAllAnswersUsed();
}

TEST_F(AutoMeasureMode, MultiPassRunsPassAfterPassIntoNumberedGroupsUntilStop)
{
    Connect("0,0,0,0,0,0");
    DBuild& window = OpenFromMenu();
    ui.AnswerModal<DBuildMultiPassOptions>([](DBuildMultiPassOptions& options) {
        UserActions::Type(options, IDC_BUILD_PASS_DELAY, "0");
        UserActions::Click(options, IDOK);
    });
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_MULTI_PASS));
    ASSERT_TRUE(WaitFor([&] { return Wrapper().m_strDataGroup != CString("AutoPts") && MeasuredRows(window) >= 3; }));
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_STOP));
    ASSERT_TRUE(WaitFor([&] { return Wrapper().m_bStop == 0; }));
    Settle();
    EXPECT_EQ(CountIn("AutoPts"), kPoints);
    EXPECT_EQ(window.m_strDataGroup, Wrapper().m_strDataGroup);
    EXPECT_GE(CountIn(Wrapper().m_strDataGroup.GetString()), 3);
    EXPECT_LT(CountIn(Wrapper().m_strDataGroup.GetString()), kPoints);
}

// Multi-Pass started when the pass is done begins the next pass at once, as Entire Pass would: the
// pass delay is waited only between the passes of the run.
TEST_F(AutoMeasureMode, MultiPassAfterAFinishedPassStartsTheNextPassWithoutThePassDelay)
{
    Connect("0,0,0,0,0,0");
    DBuild& window = OpenFromMenu();
    RunToDone(window, IDC_BUILD_ENTIRE_PASS);
    ASSERT_EQ(MeasuredRows(window), kPoints);
    window.SetCurrentRow(kPoints, true);

    // A pass delay shown would be stopped at once: the run would then not start.
    struct DelayWatch : ProgressSink {
        void OnProgressOpened(const BKWProgress& progress) override { titles.push_back(progress.GetTitle()); }
        void OnProgressChanged(const BKWProgress& progress) override
        {
            if (progress.GetTitle() == CString("Delaying before next pass..."))
                StopNow = 1;
        }
        void OnProgressClosed(const BKWProgress&) override {}
        std::vector<CString> titles;
    } watch;
    ProgressSink::Install(&watch);
    ui.AnswerModal<DBuildMultiPassOptions>([](DBuildMultiPassOptions& options) {
        EXPECT_EQ(options.m_dPassDelay, 10.0);
        UserActions::Click(options, IDOK);
    });
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_MULTI_PASS));
    ProgressSink::Install(nullptr);
    StopNow = 0;
    EXPECT_TRUE(std::find(watch.titles.begin(), watch.titles.end(), CString("Delaying before next pass...")) ==
                watch.titles.end());
    EXPECT_TRUE(Running(window));
    EXPECT_EQ(Wrapper().m_strDataGroup, CString("AutoPts1")) << "a new pass";
    EXPECT_LE(MeasuredRows(window), 1);
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_STOP));
    ASSERT_TRUE(WaitFor([&] { return Wrapper().m_bStop == 0; }));
    Settle();
}

TEST_F(AutoMeasureMode, ThePlanStepOpensTheWindowOnItsGroupAndSucceedsWhenItCloses)
{
    PlaceSimulator("0,0,0,0,0,0");
    document.GetDatabase().GetActiveCollection()->GetBlobs().FindOrCreateGroup("Meas1", true);
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2602), 0, "0");
    MPStep& step = AddCommandStep(plan, 2604);
    SetText(step, 0, "0");
    SetText(step, 1, "::Plate");
    SetText(step, 2, "::Meas1");
    SetText(step, 3, "TRUE");
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    plan.m_haltMode = MPWrapper::neverHalt;
    plan.Run(1);
    ASSERT_TRUE(WaitFor([&] { return Wrapper().GetDialog() != nullptr; }));
    DBuild& window = *Wrapper().GetDialog();
    EXPECT_EQ(window.m_strDataGroup, CString("Meas2"));
    RunToDone(window, IDC_BUILD_ENTIRE_PASS);
    EXPECT_EQ(CountIn("Meas2"), kPoints);
    EXPECT_EQ(plan.m_currentStep, 1); // waits for the window
    UserActions::Close(window);
    ASSERT_TRUE(WaitFor([&] { return plan.m_currentStep == 2; }));
    EXPECT_EQ(Status(plan, 1), 2);
}

TEST_F(AutoMeasureMode, RowLookupsAnswerMinusOneOutsideTheGridAndAPointWithoutARowChangesNothing)
{
    DBuild& window = OpenFromMenu();
    for (int row : {-1, kPoints + 1})
        EXPECT_EQ(window.TargetIndexOfRow(row), -1) << row;
    EXPECT_EQ(window.TargetIndexOfRow(4), 3);
    EXPECT_EQ(window.RowOfTargetIndex(3), 4);
    EXPECT_EQ(window.RowOfTargetIndex(kPoints), -1);

    EXPECT_FALSE(window.OnPointMeasured(kPoints, 1, 2, 3));
    EXPECT_EQ(MeasuredRows(window), 0);
    // Deviations are nominal minus measured.
    const Vector measured = Nominal(3) + Vector(0, 0, 2);
    EXPECT_TRUE(window.OnPointMeasured(3, measured.x, measured.y, measured.z));
    EXPECT_EQ(window.GetMeasured(4), 1);
    EXPECT_EQ(window.GetStatus(4), DBuild::kMeasured);
    EXPECT_NEAR(Cell(window, 4, DBuild::kColDelta + 2), -2.0, 1e-9);
    EXPECT_NEAR(Cell(window, 4, DBuild::kColMagnitude), 2.0, 1e-9);

    // The search skips the measured row; at the end of a single pass nothing is left, and a walk from
    // the top that finds nothing answers 0.
    EXPECT_EQ(window.NextRowInPass(3), 5);
    EXPECT_EQ(window.NextRowInPass(kPoints), -1);
    EXPECT_EQ(window.NextAnchorRow(0), 0);
    EXPECT_EQ(window.NextAnchorRow(2), -1);

    EXPECT_TRUE(window.ClearPass());
    EXPECT_EQ(window.GetMeasured(4), 0);
    EXPECT_EQ(window.GetGrid().GetValueRowCol(4, DBuild::kColMagnitude).Trim(), CString(""));
    window.SetCurrentRow(-1, true);
    EXPECT_EQ(window.GetCurrentRow(), -1);
}

TEST_F(AutoMeasureMode, ExportWritesTheGridAsAnExcelFileOrAsText)
{
    DBuild& window = OpenFromMenu();
    const std::string base = program / "grid";
    ui.AnswerMenu(ID_BUILD_EXPORT_EXCEL);
    ui.AnswerFile(CString(base.c_str()));
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_EXPORT));
    std::ifstream workbook(base + ".xls", std::ios::binary);
    char magic[2] = {};
    ASSERT_TRUE(workbook.read(magic, 2));
    EXPECT_EQ(std::string(magic, 2), "PK"); // the workbook's container

    ui.AnswerMenu(ID_BUILD_EXPORT_ASCII);
    ui.AnswerFile(CString(base.c_str()));
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_EXPORT));
    std::ifstream file(base + ".txt");
    std::stringstream text;
    text << file.rdbuf();
    EXPECT_NE(text.str().find("Nom. X"), std::string::npos);
    EXPECT_NE(text.str().find("N20"), std::string::npos);

    // Only the text file asks before it overwrites.
    std::vector<UINT> flags;
    for (const auto& prompt : ui.Prompts())
        if (prompt.kind == platform::PromptKind::File)
            flags.push_back(prompt.type);
    ASSERT_EQ(flags.size(), 2u);
    EXPECT_EQ(flags[0] & OFN_OVERWRITEPROMPT, 0u);
    EXPECT_NE(flags[1] & OFN_OVERWRITEPROMPT, 0u);
}

TEST_F(AutoMeasureMode, TheGridReportsClicksUnlessBusyAndAWindowWithoutALinkSaysSo)
{
    DBuild& window = OpenFromMenu();
    BuildPointGrid& grid = window.GetGrid();
    // The rows are as high as a line of the standard style's font (8 points, bold), which the
    // kit's fitting of a cell of that font agrees with.
    EXPECT_EQ(grid.GetRowHeight(5), grid.GetDefaultRowHeight());
    EXPECT_EQ(grid.GetRowHeight(5), grid.CellHeightToFit(0, 0));
    // The press moves the current row, before the button is released.
    const CPoint third = grid.CellCenter(3, 1);
    grid.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(third.x, third.y));
    EXPECT_EQ(window.GetCurrentRow(), 3);
    grid.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(third.x, third.y));
    grid.ClickCellByOperator(5, 1);
    EXPECT_EQ(window.GetCurrentRow(), 5);
    EXPECT_EQ(grid.GetStyleRowCol(5, 4).interior, RGB(200, 200, 255));
    grid.ClickCellByOperator(0, 4); // a header
    grid.ClickCellByOperator(7, 0);
    EXPECT_EQ(window.GetCurrentRow(), 5);

    // Busy: clicks stay the grid's own, a double click still repaints the looks.
    window.EnableRunButtons(true);
    grid.ClickCellByOperator(8, 1);
    grid.RightClickCellByOperator(8, 1); // no menu asked for
    EXPECT_EQ(window.GetCurrentRow(), 5);
    window.SetStatus(6, 9, false);
    grid.DoubleClickCellByOperator(8, 1);
    EXPECT_EQ(window.GetStatus(6), DBuild::kNormal);
    EXPECT_EQ(grid.GetValueRowCol(6, DBuild::kColStatus), CString("#BMP(116)"));
    grid.SetRowPictureIgnored(5);
    EXPECT_EQ(grid.GetValueRowCol(5, DBuild::kColStatus), CString("#BMP(121)"));
    window.EnableRunButtons(false);

    // The tracker's interface program is not running.
    ui.AnswerMessageBox(IDOK, "No Instrument Connection Found!");
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_SINGLE_POINT));
    EXPECT_FALSE(Running(window));
}

TEST_F(AutoMeasureMode, ARowWhosePointWasDeletedEndsTheRunWithoutBlamingTheLink)
{
    Connect("0,0,0,0,0,0");
    DBuild& window = OpenFromMenu();
    // The last nominal point goes from the job while its row stays in the grid.
    document.GetDatabase().RemoveTarget(TargetRef(plate, TargetIndex(kPoints - 1)));
    window.SetCurrentRow(kPoints, true);
    ASSERT_TRUE(UserActions::Click(window, IDC_BUILD_SINGLE_POINT)); // no "No Instrument Connection Found!"
    EXPECT_FALSE(Running(window));
    EXPECT_TRUE(Enabled(window, IDC_BUILD_SINGLE_POINT));
    Settle();
    EXPECT_EQ(CountIn("AutoPts"), 0);
}

} // namespace
