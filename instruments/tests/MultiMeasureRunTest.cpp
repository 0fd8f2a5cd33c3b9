// The multi-measure run against the interface program simulator: points measured one by one or in an
// automatic run, the deviation vectors and their tolerance, skipped and failed rows, clearing, copying
// rows into a new vector group and what the plan hears at the end.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/InstQuickSock.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DMultiMeasure.h"
#include "instruments/dialogs/DMultiMeasureMakeVG.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/VectorContainer.h"
#include "olmarek/CAppLauncher.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "platform/loop/EventLoop.h"
#include "platform/process/Process.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace std::chrono_literals;

namespace
{

using Item = DMultiMeasure::MMItem;

// A limit of zero switches its side off: an error of 1.0 passes with an upper limit of 0.0, and
// -5.0 passes with a lower limit of 0.0. The limits themselves still belong to the tolerance, so
// -0.05 against a lower limit of -0.05 is ok.
TEST(MultiMeasureTolerance, LimitsOfZeroAreOff)
{
    struct Case {
        double error, upper, lower;
        int expected;
    };
    // In the last case 0.3 is above the upper limit 0.1 and also below the lower limit 0.5; the
    // answer has to be outPlus.
    for (const Case& c : {Case{1.0, 0.0, -0.05, Item::ok}, Case{-0.06, 0.0, -0.05, Item::outMinus},
                          Case{-0.05, 0.0, -0.05, Item::ok}, Case{0.2, 0.1, 0.0, Item::outPlus},
                          Case{-5.0, 0.1, 0.0, Item::ok}, Case{0.3, 0.1, 0.5, Item::outPlus}})
        EXPECT_EQ(DMultiMeasure::EvaluateTolerance(c.error, c.upper, c.lower), c.expected)
            << c.error << " in " << c.lower << ".." << c.upper;
}

// The tracker stands at the origin of the job; the simulator is shifted so that every point is
// measured 0.2 mm above its nominal.
class MultiMeasureRun : public testing::Test
{
protected:
    // Builds the job and its nominals first and starts the simulator last, because its command
    // line comes from the tracker. A test body begins once the link is up.
    void SetUp() override
    {
        ASSERT_TRUE(std::filesystem::exists(SimulatorPath())) << "the simulator is missing: " << SimulatorPath();
        job.doc.m_nUnits = 2; // millimetres
        tracker = &job.AddTracker(true);
        Collection& collection = job.ActiveCollection();
        auto* nominals = new VectorContainer(&job.doc);
        nominals->SetName("Skin");
        collection.GetBlobs().Add(nominals);
        // The angle that decides about skipping lies between the nominal direction and the line
        // from the point to the tracker. For V1 that line is (-100, 0, -10); its product with (0,
        // 0, -1) is 10, divided by the length 100.5 this gives 84.3 degrees, just under the
        // threshold of 90 that Open passes.
        nominals->AddNamedVector("V1", Vector(100, 0, 10), Vector(0, 0, -1));
        nominals->AddNamedVector("V2", Vector(0, 100, 10), Vector(0, 0, -1));
        // Here the line to the tracker is (0, 100, -10) and its product with (0, 0, 1) is -10, so
        // the cosine is negative and the angle goes over 90.
        nominals->AddNamedVector("V3", Vector(0, -100, 10), Vector(0, 0, 1)); // faces away: 95.7 degrees
        // This normal lies along X while the simulated offset lies along Z, which makes V4 the row
        // whose deviation has no part along its normal.
        nominals->AddNamedVector("V4", Vector(-100, 0, 10), Vector(1, 0, 0));
        group = nominals->GetRef();

        std::vector<std::string> args = CAppLauncher::SplitArguments(tracker->GetInterfaceCommandLine(false, ""));
        // Lowering the simulated instrument by 0.2 in Z makes a point at z = 10 read as 10.2 in
        // the job, where the tracker stays at the origin. The unit has to agree with the job's
        // millimetres.
        for (const char* option : {"--placement", "0,0,0,0,0,-0.2", "--unit", "mm"})
            args.emplace_back(option);
        tracker->ExpectInterface([this] { return simulator.IsRunning(); });
        std::string error;
        ASSERT_TRUE(simulator.Start(SimulatorPath(), args, "", &error)) << error;
        // Both conditions are needed before measuring: the interface is connected, and the quick
        // socket knows the address it sends to.
        ASSERT_TRUE(RunUntil([this] {
            return tracker->IsInterfaceConnected() && tracker->GetQuickSock().GetDestinationAddress().IsSet();
        }));
    }

    // Tests may leave the dialog open, so it is closed here if the document still has one. The
    // simulator is ended next, and the loop then runs until the tracker has noticed the lost
    // connection, before the job is destroyed.
    void TearDown() override
    {
        if (DMultiMeasure* open = job.doc.GetMultiMeasure())
            open->DestroyWindow();
        simulator.Terminate();
        RunUntil([this] { return !tracker->IsInterfaceConnected(); });
    }

    // Keeps the event loop turning while it waits, since results and connection changes are
    // handled there. It gives up after ten seconds, so callers that depend on the condition assert
    // the returned value.
    static bool RunUntil(const std::function<bool()>& done) { return platform::EventLoop::Get().RunUntil(done, 10s); }

    // Starts a run on the "Skin" nominals with a fixed angle threshold of 90 and the name "MM",
    // from which the result group gets its name "MM_Vec". The checks use EXPECT because ASSERT
    // cannot be used in a function that returns a value.
    DMultiMeasure& Open(bool actualToNominal, bool project, double upper, double lower, int step = -1)
    {
        EXPECT_EQ(job.doc.StartMultiMeasure(group, tracker->GetRef(), "MM", actualToNominal, project, 90.0, upper,
                                            lower, step, nullptr),
                  1);
        platform::EventLoop::Get().PumpWaiting(); // the start message
        return *job.doc.GetMultiMeasure();
    }

    CListCtrl& List(DMultiMeasure& dialog)
    {
        return static_cast<CListCtrl&>(platform::UserActions::Control(dialog, IDC_MM_LIST));
    }
    // The search starts before the first row; the result is -1 when no row is selected.
    int Selected(DMultiMeasure& dialog) { return List(dialog).GetNextItem(-1, LVNI_SELECTED); }
    void Select(DMultiMeasure& dialog, int row)
    {
        // Sets the state of each row, not just the wanted one, so that an earlier selection does
        // not remain beside the new one. The mask limits the change to the selected state.
        for (int i = 0; i < List(dialog).GetItemCount(); ++i)
            List(dialog).SetItemState(i, i == row ? LVIS_SELECTED : 0, LVIS_SELECTED);
    }

    InstrumentTestJob job;
    // Belongs to the job; the fixture only borrows it.
    XYZDevice* tracker = nullptr;
    BlobRef group;
    platform::Process simulator;
};

TEST_F(MultiMeasureRun, AutomaticRunMeasuresSkipsAndReportsPartialSuccess)
{
    // The upper limit is off and the lower one is -0.1, so a deviation of -0.2 is out of tolerance
    // while +0.2 is accepted.
    DMultiMeasure& dialog = Open(true, false, 0.0, -0.1);
    EXPECT_FALSE(dialog.IsAutomatic()); // manual: the operator starts
    VectorContainer* results = dialog.GetResultVectorGroup();
    ASSERT_TRUE(results);
    EXPECT_EQ(results->GetName(), CString("MM_Vec"));
    EXPECT_EQ(results->m_beginLabel, CString("Actual"));
    EXPECT_EQ(results->m_endLabel, CString("Nominal"));
    CString header;
    platform::UserActions::Control(dialog, IDC_MM_HEADER).GetWindowText(header);
    EXPECT_EQ(header, CString("Measuring Vector Group 'Skin', Output to 'MM_Vec'"));
    ASSERT_EQ(List(dialog).GetItemCount(), 4);
    EXPECT_EQ(List(dialog).GetItemText(0, 1), CString("   -----   "));
    EXPECT_EQ(Selected(dialog), 0);

    // The answer has to be registered before "Start" is clicked, because the box appears while the
    // run is being carried out.
    job.host.AnswerMessageBox(IDOK, "All Done!");
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_MM_START));
    ASSERT_TRUE(RunUntil([&] { return !dialog.IsAutomatic(); }));
    EXPECT_FALSE(platform::UserActions::Control(dialog, IDC_MM_STOP).IsWindowEnabled());
    EXPECT_TRUE(platform::UserActions::Control(dialog, IDC_MM_START).IsWindowEnabled());

    const std::vector<Item>& items = dialog.GetItems();
    const int statuses[] = {Item::measured, Item::measured, Item::skipped, Item::measured};
    // The sign tells on which side of the nominal the measured point lies. For V1 actual minus
    // nominal is (0, 0, 0.2), which against the direction (0, 0, -1) gives -0.2.
    const double errors[] = {-0.2, -0.2, 0.0, 0.2}; // V4's deviation is across its normal: length 0.2
    const int tolerances[] = {Item::outMinus, Item::outMinus, Item::ok, Item::ok};
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].status, statuses[i]) << i;
        // A skipped row carries no value, so its error and tolerance are not compared below.
        EXPECT_EQ(items[i].hasValue, statuses[i] == Item::measured) << i;
        if (items[i].hasValue) {
            EXPECT_NEAR(items[i].error, errors[i], 1e-6) << i;
            EXPECT_EQ(items[i].tolerance, tolerances[i]) << i;
        }
    }
    EXPECT_EQ(List(dialog).GetItemText(0, 1), CString("Measured"));
    EXPECT_EQ(List(dialog).GetItemText(0, 2), CString("-0.2000"));
    EXPECT_EQ(List(dialog).GetItemText(0, 3), CString("OUT -"));
    EXPECT_EQ(List(dialog).GetItemText(2, 1), CString("Skipped"));
    EXPECT_EQ(List(dialog).GetItemText(2, 2), CString("   -----   "));
    EXPECT_EQ(Selected(dialog), -1); // after the last row
    CString progress;
    platform::UserActions::Control(dialog, IDC_MM_PROGRESS_TEXT).GetWindowText(progress);
    // The skipped row counts in the total but not among the measured ones.
    EXPECT_EQ(progress, CString("4 Total Points, 3 Measured"));

    // "From Actual to Nominal": V1's vector starts at the measured point and ends at the nominal.
    ASSERT_EQ(results->GetVectors().GetCount(), 3);
    const GVector& v1 = *results->GetVectors().GetAt(0);
    EXPECT_EQ(v1.m_name, CString("V1"));
    EXPECT_NEAR(v1.m_base.Distance(Vector(100, 0, 10.2)), 0.0, 1e-6);
    EXPECT_NEAR((v1.m_base + v1.m_vector).Distance(Vector(100, 0, 10)), 0.0, 1e-6);
    // The sign survives in the stored vector too: its plain length is 0.2, its signed length -0.2.
    EXPECT_NEAR(v1.GetSignedLength(), -0.2, 1e-6);

    // Nothing is selected any more: "Start" does nothing.
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_MM_START));
    EXPECT_FALSE(dialog.IsAutomatic());

    // Finishing takes the dialog away from the document, so the reference `dialog` must not be
    // used after this click.
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_MM_FINISHED));
    EXPECT_EQ(job.doc.GetMultiMeasure(), nullptr);
    BlobIndex kept;
    EXPECT_TRUE(job.ActiveCollection().GetBlobs().FindVectorGroup("MM_Vec", kept)); // the results stay
}

TEST_F(MultiMeasureRun, SinglePointsReplaceTheirVectorAndClearResultsStartsOver)
{
    // Vectors now run from nominal to actual and are projected onto the nominal direction; both
    // limits are zero, so tolerance plays no part.
    DMultiMeasure& dialog = Open(false, true, 0.0, 0.0);
    VectorContainer* results = dialog.GetResultVectorGroup();
    EXPECT_EQ(results->m_beginLabel, CString("Nominal"));

    // V4 projected onto its normal: no deviation along it.
    Select(dialog, 3);
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_MM_SINGLE_POINT));
    // The measurement arrives through the event loop, so the click alone does not yet change the
    // status.
    ASSERT_TRUE(RunUntil([&] { return dialog.GetItems()[3].status == Item::measured; }));
    EXPECT_NEAR(dialog.GetItems()[3].error, 0.0, 1e-9);

    // V1 twice: one vector, from the nominal to the projected actual.
    for (int pass = 0; pass < 2; ++pass) {
        Select(dialog, 0);
        ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_MM_SINGLE_POINT));
        // The move of the selection to the next row marks the end of a measurement. The status
        // would not do in the second pass, since row 0 is already measured from the first. It is
        // also why row 0 is selected anew in each pass.
        ASSERT_TRUE(RunUntil([&] { return Selected(dialog) == 1; }));
    }
    // One vector for V4 and one for V1, although V1 was measured twice.
    ASSERT_EQ(results->GetVectors().GetCount(), 2);
    VectorIndex found;
    // V4 was measured before V1, so the vector is looked up by name and not by its row number.
    ASSERT_TRUE(results->GetVectors().FindVector("V1", &found));
    const GVector& v1 = *results->GetVectors().GetVector(found);
    EXPECT_NEAR(v1.m_base.Distance(Vector(100, 0, 10)), 0.0, 1e-6);
    EXPECT_NEAR(v1.m_vector.Distance(Vector(0, 0, 0.2)), 0.0, 1e-6);
    EXPECT_NEAR(dialog.GetItems()[0].error, -0.2, 1e-6); // against the nominal direction

    // The facing-away row is skipped with a message.
    Select(dialog, 2);
    job.host.AnswerMessageBox(IDOK,
                              "The angle between the nominal vector\nand the instrument vector exceeds the threshold.");
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_MM_SINGLE_POINT));
    // Checked without waiting: the angle test has to refuse the row during the click itself.
    EXPECT_EQ(dialog.GetItems()[2].status, Item::skipped);

    // The interface program reports the point failed: marked, and the row below is chosen.
    Select(dialog, 1);
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_MM_SINGLE_POINT));
    // Reports the failure directly on the tracker, with no wait after the click, so the test does
    // not depend on the simulator producing a failed point.
    tracker->NotifyMeasurementFailed();
    EXPECT_EQ(dialog.GetItems()[1].status, Item::failed);
    EXPECT_EQ(Selected(dialog), 2);

    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_MM_CLEAR_RESULTS));
    EXPECT_EQ(results->GetVectors().GetCount(), 0);
    // Clearing also resets the skipped and the failed row, not just those that had a vector.
    for (const Item& item : dialog.GetItems()) {
        EXPECT_EQ(item.status, Item::none);
        EXPECT_FALSE(item.hasValue);
    }
    EXPECT_EQ(Selected(dialog), 0);
    CString progress;
    platform::UserActions::Control(dialog, IDC_MM_PROGRESS_TEXT).GetWindowText(progress);
    EXPECT_EQ(progress, CString("4 Total Points, 0 Measured"));
}

TEST_F(MultiMeasureRun, MakeVectorGroupCopiesTheTickedStatuses)
{
    // The same setup as the first automatic run: V1 and V2 end measured and below the limit, V3
    // skipped, V4 measured and ok.
    DMultiMeasure& dialog = Open(true, false, 0.0, -0.1);
    job.host.AnswerMessageBox(IDOK, "All Done!");
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_MM_START));
    ASSERT_TRUE(RunUntil([&] { return !dialog.IsAutomatic(); }));

    // Only "Skipped": the facing-away vector.
    CString name;
    job.host.AnswerModal<DMultiMeasureMakeVG>([&](DMultiMeasureMakeVG& options) {
        // The proposed name has to be read while the options dialog is open; it is compared after
        // the dialog has closed.
        platform::UserActions::Control(options, IDC_MMVG_NAME).GetWindowText(name);
        EXPECT_FALSE(platform::UserActions::Control(options, IDC_MMVG_OUT_MINUS).IsWindowEnabled());
        // A click toggles a box. "None", "Failed" and "Skipped" are ticked when the dialog opens,
        // so these two clicks leave just "Skipped".
        platform::UserActions::Click(options, IDC_MMVG_NONE);
        platform::UserActions::Click(options, IDC_MMVG_FAILED);
        platform::UserActions::Click(options, IDOK);
    });
    job.host.AnswerMessageBox(IDOK, "New Vector Group created with 1 vectors.\nName: ");
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_MM_MAKE_VECTOR_GROUP));
    EXPECT_EQ(name, CString("Skin1"));
    BlobIndex made;
    ASSERT_TRUE(job.ActiveCollection().GetBlobs().FindVectorGroup("Skin1", made));
    auto* copy = dynamic_cast<VectorContainer*>(job.ActiveCollection().GetBlobs().GetAt(made));
    ASSERT_EQ(copy->GetVectors().GetCount(), 1);
    EXPECT_EQ(copy->GetVectors().GetAt(0)->m_name, CString("V3"));
    EXPECT_EQ(copy->GetVectors().GetAt(0)->m_base, Vector(0, -100, 10)); // the nominal, not a result

    // Measured and out of tolerance (V1, V2), with "Ok" cleared.
    job.host.AnswerModal<DMultiMeasureMakeVG>([&](DMultiMeasureMakeVG& options) {
        platform::UserActions::Click(options, IDC_MMVG_NONE);
        platform::UserActions::Click(options, IDC_MMVG_FAILED);
        platform::UserActions::Click(options, IDC_MMVG_SKIPPED);
        platform::UserActions::Click(options, IDC_MMVG_MEASURED);
        // The tolerance boxes can be used once "Measured" is ticked, since rows without a value
        // have no tolerance result.
        EXPECT_TRUE(platform::UserActions::Control(options, IDC_MMVG_OUT_MINUS).IsWindowEnabled());
        // Unticking "Ok" drops V4 and leaves the two rows below the lower limit.
        platform::UserActions::Click(options, IDC_MMVG_OK);
        platform::UserActions::Click(options, IDOK);
    });
    job.host.AnswerMessageBox(IDOK, "New Vector Group created with 2 vectors.\nName: ");
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_MM_MAKE_VECTOR_GROUP));

    // Nothing matches (no failed rows): no group is left behind.
    const unsigned long before = job.ActiveCollection().GetBlobs().GetSize();
    // Leaves "Failed" as the one ticked status, and the run above produced no failed row.
    job.host.AnswerModal<DMultiMeasureMakeVG>([&](DMultiMeasureMakeVG& options) {
        platform::UserActions::Click(options, IDC_MMVG_NONE);
        platform::UserActions::Click(options, IDC_MMVG_SKIPPED);
        platform::UserActions::Click(options, IDOK);
    });
    job.host.AnswerMessageBox(IDOK, "There are no vectors with this criteria.");
    ASSERT_TRUE(platform::UserActions::Click(dialog, IDC_MM_MAKE_VECTOR_GROUP));
    EXPECT_EQ(job.ActiveCollection().GetBlobs().GetSize(), before);
}

TEST_F(MultiMeasureRun, OutsideManualModeTheRunStartsAndClosesByItself)
{
    // Has to be set before the start, which is when the run decides whether to wait for the
    // operator.
    job.doc.m_userInteractionMode.m_mode = VXIPUserInteractionMode::automatic;
    // Started without Open, which hands back a reference to the dialog: in this mode the dialog
    // closes by itself. No answer to a message box is prepared either, unlike in the manual runs.
    ASSERT_EQ(job.doc.StartMultiMeasure(group, tracker->GetRef(), "Plan", true, false, 90.0, 0.0, 0.0, 5, nullptr),
              1);
    ASSERT_TRUE(RunUntil([&] { return job.doc.GetMultiMeasure() == nullptr; }));
    BlobIndex found;
    ASSERT_TRUE(job.ActiveCollection().GetBlobs().FindVectorGroup("Plan_Vec", found));
    auto* results = dynamic_cast<VectorContainer*>(job.ActiveCollection().GetBlobs().GetAt(found));
    EXPECT_EQ(results->GetVectors().GetCount(), 3); // the skipped row is no failure
}

} // namespace
