// Measuring with the simulated instrument program as a separate process: stored records, the points
// computed from them, the read-out, an open wizard's samples and the live readings it is told of.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstQuickSock.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/WatchItemList.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "controls/grid/DIMeasMultiStep.h"
#include "instruments/modes/DSlaveObjsToInst.h"
#include "instruments/modes/DWatchWindow.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/wizards/IMeas.h"
#include "instruments/wizards/IMeas2PtPinHole.h"
#include "instruments/wizards/IMeas3PlanePoint.h"
#include "instruments/wizards/IMeasPinHole.h"
#include "instruments/wizards/IMeasRoundSlot.h"
#include "instruments/wizards/IMeasSquareSlot.h"
#include "instruments/wizards/IMeasWrap.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "olmarek/CAppLauncher.h"
#include "olmarek/packets/MPResult.h"
#include "platform/loop/EventLoop.h"
#include "platform/process/Process.h"
#include "platform/ui/UserActions.h"
#include "reports/TextBox.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>

using namespace std::chrono_literals;

namespace
{

class CountingWizard : public IMeas
{
public:
    explicit CountingWizard(IMeasWrap& wrap) : IMeas(&wrap)
    {
        m_steps.Add(new IMeasStep(this, "Points"));
        SetCurrentStep(0);
    }
    bool OnLiveReading(const InstrumentRef& instrument) override
    {
        liveReadings += IMeas::OnLiveReading(instrument) ? 1 : 0;
        return true;
    }
    int liveReadings = 0;
};

class MeasuringOverTheLink : public ::testing::Test
{
protected:
    void Start(std::vector<std::string> extra)
    {
        ASSERT_TRUE(std::filesystem::exists(SimulatorPath())) << SimulatorPath();
        job.doc.CreateDefaultWatchWindows(); // a new job's read-out boxes
        tracker = &job.AddTracker(true);
        std::vector<std::string> args = CAppLauncher::SplitArguments(tracker->GetInterfaceCommandLine(false, ""));
        for (const char* target : {"T1,10,20,30", "T2,13,24,30"}) {
            args.push_back("--target");
            args.push_back(target);
        }
        args.insert(args.end(), extra.begin(), extra.end());
        tracker->ExpectInterface([this] { return simulator.IsRunning(); });
        std::string error;
        ASSERT_TRUE(simulator.Start(SimulatorPath(), args, "", &error)) << error;
        ASSERT_TRUE(platform::EventLoop::Get().RunUntil(
            [this] {
                return tracker->IsInterfaceConnected() && tracker->GetQuickSock().GetDestinationAddress().IsSet();
            },
            10s));
    }
    Target* Point(const char* name)
    {
        TargetRef point;
        return job.doc.GetDatabase().FindTarget("", "G", name, point) ? job.doc.GetDatabase().GetTarget(point)
                                                                      : nullptr;
    }

    InstrumentTestJob job;
    platform::Process simulator;
    XYZDevice* tracker = nullptr;
    const double timeout = 10.0;
};

TEST_F(MeasuringOverTheLink, MeasureAndRemeasure)
{
    Start({});
    IMeasWrap& wrap = job.doc.GetMeasWrap();
    auto* wizard = new CountingWizard(wrap);
    wizard->SetInstrument(tracker->GetRef());
    wrap.Add(wizard);

    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "T1", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "T2", &timeout), MPResult::kSuccessful);
    EXPECT_EQ(tracker->MeasureHereAndWait("", "G", "T2", &timeout), MPResult::kSuccessful); // again

    ASSERT_TRUE(Point("T1") && Point("T2"));
    EXPECT_EQ(*Point("T1")->GetPosition(), Vector(10, 20, 30));
    EXPECT_EQ(Point("T2")->GetMeasurementList().GetSize(), 2ul);
    ASSERT_EQ(tracker->GetMeasurements().GetSize(), 4ul);
    // Only the newest record of a point counts (the job's default use of prior measurements).
    EXPECT_FALSE(tracker->GetMeasurements().GetAt(2ul)->IsActive());
    EXPECT_TRUE(tracker->GetMeasurements().GetAt(3ul)->IsActive());

    EXPECT_EQ(wizard->GetSteps().GetAt(0ul)->GetSamples().GetSize(), 3ul);
    EXPECT_EQ(job.doc.m_textBoxes.GetAt(0ul)->m_lines.GetAt(0), CString("G::T2"));
    const CString distance = job.doc.m_textBoxes.GetAt(7ul)->m_lines.GetAt(0);
    EXPECT_NE(distance.Find("G::T1 X 3.0000 Y 4.0000 Z 0.0000 Mag. 5.0000"), -1) << distance;
}

TEST_F(MeasuringOverTheLink, LiveReadingsReachTheWizardWithoutBlockingTheLoop)
{
    Start({"--live-interval", "1"});
    IMeasWrap& wrap = job.doc.GetMeasWrap();
    auto* wizard = new CountingWizard(wrap);
    wizard->SetInstrument(tracker->GetRef());
    wrap.Add(wizard);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return wizard->liveReadings >= 1000; }, 30s));
    EXPECT_TRUE(tracker->HasReadingArrived());
    EXPECT_EQ(wizard->GetSteps().GetAt(0ul)->GetSamples().GetSize(), 0ul); // live readings are not samples
}

TEST_F(MeasuringOverTheLink, EveryReadingOfAThousandIsTakenAndTheWatchShowsTheLast)
{
    // Reading k lies k thousandths of an inch along X from T1 at (10, 20, 30).
    Start({"--live-interval", "1", "--live-count", "1000", "--live-step", "0.001"});
    IMeasWrap& wrap = job.doc.GetMeasWrap();
    auto* wizard = new CountingWizard(wrap);
    wizard->SetInstrument(tracker->GetRef());
    wrap.Add(wizard);
    job.doc.AddInstrumentWatch(tracker->GetRef(), -1);
    ASSERT_EQ(tracker->GetWatchItems().GetSize(), 1ul);

    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return wizard->liveReadings >= 1000; }, 30s));
    // The stream has ended: nothing more comes, nothing was lost or taken twice.
    platform::EventLoop::Get().RunUntil([] { return false; }, 300ms);
    EXPECT_EQ(wizard->liveReadings, 1000);
    EXPECT_LT(tracker->GetLivePoint().Distance(Vector(10.999, 20, 30)), 1e-9);
    DWatchWindow* window = tracker->GetWatchItems()[0].GetWindow().GetWindow();
    ASSERT_TRUE(window);
    EXPECT_EQ(window->GetTextBoxes()[1].m_lines[0], CString("   10.9990"));
    job.doc.ClearAllWatchWindows();
}

TEST_F(MeasuringOverTheLink, ObjectsOfTheTranslationMoverFollowTheLiveReadings)
{
    // Forty readings 5 ms apart, reading k half an inch times k along X from T1 at (10, 20, 30).
    Start({"--live-interval", "5", "--live-count", "40", "--live-step", "0.5"});
    // The tracker stands at (100, 0, 0), turned 90 degrees about Z.
    Transform placement;
    placement.SetRotation(Vector(0, 0, 1), 90.0);
    placement.SetTranslation(100, 0, 0);
    tracker->SetPlacement(placement);
    auto* carried = new Frame;
    carried->SetName("Carried");
    job.ActiveCollection().GetBlobs().Add(carried);
    carried->UpdateGeometry();
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return tracker->HasReadingArrived(); }, 10s));

    SelectionWrapper& selection = *job.doc.m_pSelection;
    selection.Clear();
    selection.SetSelectedRefAt(0, tracker->GetRef());
    selection.SetSelectedRefAt(1, carried->GetRef());
    CTView view;
    SelectionBodyCall call(job.doc, view, SelectionMode::EditMoveObjectsTranslateUsingInstrumentUpdates);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnEditMoveObjectsTranslateUsingInstrumentUpdates", call));
    DSlaveObjsToInst* mover = tracker->GetSlaveObjectsDialog();
    ASSERT_NE(mover, nullptr);
    const Vector start = mover->GetStartPoint();

    // The last reading, (29.5, 20, 30) in the tracker's frame, lies at (80, 29.5, 30) in the job.
    const Vector last(80, 29.5, 30);
    ASSERT_TRUE(
        platform::EventLoop::Get().RunUntil([&] { return tracker->GetLivePoint().Distance(last) < 1e-9; }, 10s));
    platform::EventLoop::Get().RunUntil([] { return false; }, 100ms);
    ASSERT_GT(start.Distance(last), 0.1) << "the stream ended before the mover opened";
    EXPECT_NEAR(carried->GetTranslation().Distance(last - start), 0.0, 1e-9);
    // Along the job's Y only: the readings move along the tracker's X.
    EXPECT_NEAR(carried->GetTranslation().x, 0.0, 1e-9);
    EXPECT_NEAR(carried->GetTranslation().z, 0.0, 1e-9);
    platform::UserActions::Click(*mover, IDCANCEL);
    EXPECT_NEAR(carried->GetTranslation().Length(), 0.0, 1e-12);
}

// Three planes meeting at (10, 20, 30): z = 30, x = 10 and y = 20, three points on each.
const std::vector<std::string> kCornerTargets = {
    "--target", "A1,11,21,30", "--target", "A2,15,21,30", "--target", "A3,11,25,30",
    "--target", "B1,10,21,31", "--target", "B2,10,25,31", "--target", "B3,10,21,35",
    "--target", "C1,11,20,31", "--target", "C2,15,20,31", "--target", "C3,11,20,35",
    // A vertical line through (12, 22) that pierces the plane z = 30.
    "--target", "P1,12,22,35", "--target", "P2,12,22,31",
    // Round (20, 30) with radius 5: the K points at different heights (a pin's side), the Q points in z = 33.
    "--target", "K1,23,34,31", "--target", "K2,16,33,33", "--target", "K3,17,26,34", "--target", "K4,25,30,32",
    "--target", "Q1,23,34,33", "--target", "Q2,16,33,33", "--target", "Q3,17,26,33",
    // The same round about (60, 30, 33): with the Q round the ends of a slot.
    "--target", "R1,63,34,33", "--target", "R2,56,33,33", "--target", "R3,57,26,33",
    // Two points on each side of the rectangle x 35 to 65, y 55 to 65 in z = 40.
    "--target", "S1,40,55,40", "--target", "S2,58,55,40", "--target", "S3,65,57,40", "--target", "S4,65,63,40",
    "--target", "S5,60,65,40", "--target", "S6,42,65,40", "--target", "S7,35,62,40", "--target", "S8,35,58,40"};

class CornerWizardOverTheLink : public MeasuringOverTheLink
{
protected:
    template <typename Wizard = IMeas3PlanePoint> Wizard& Open(bool (IMeasWrap::*start)(const InstrumentRef&) =
                                                                   &IMeasWrap::StartThreePlanePoint)
    {
        return OpenWith<Wizard>([start](IMeasWrap& wrap, const InstrumentRef& instrument) {
            return (wrap.*start)(instrument);
        });
    }
    IMeasPinHole& OpenPinHole(int hole)
    {
        return OpenWith<IMeasPinHole>(
            [hole](IMeasWrap& wrap, const InstrumentRef& instrument) { return wrap.StartPinHole(instrument, hole); });
    }
    template <typename Wizard, typename StartCall> Wizard& OpenWith(StartCall start)
    {
        Start(kCornerTargets);
        IMeasWrap& wrap = job.doc.GetMeasWrap();
        EXPECT_TRUE(start(wrap, tracker->GetRef()));
        EXPECT_EQ(wrap.GetSize(), 1);
        auto* wizard = dynamic_cast<Wizard*>(wrap.GetAt(0));
        dialog = wizard ? dynamic_cast<DIMeasMultiStep*>(wizard->GetTracker().GetDlg()) : nullptr;
        EXPECT_TRUE(dialog);
        return *wizard;
    }
    void Measure(std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            ASSERT_EQ(tracker->MeasureHereAndWait("", "G", name, &timeout), MPResult::kSuccessful) << name;
    }
    // The operator clicks the step's row in the dialog.
    void ClickStep(int step) { dialog->GetGrid().ClickCellByOperator(ROWCOL(step) + 1, 1); }
    CString Cell(ROWCOL row, ROWCOL col) { return dialog->GetGrid().GetValueRowCol(row, col); }
    static unsigned long Samples(IMeas& wizard, unsigned long step)
    {
        return wizard.GetSteps().GetAt(step)->GetSamples().GetSize();
    }

    DIMeasMultiStep* dialog = nullptr;
};

TEST_F(CornerWizardOverTheLink, WalkedForwardAndBackItFindsTheCornerAndDoneClosesIt)
{
    IMeas3PlanePoint& wizard = Open();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(wizard.GetCurrentStep(), 0);
    EXPECT_EQ(Cell(1, 1), CString("#BMP(128)")); // the current step's marker
    EXPECT_EQ(Cell(2, 1), CString("#BMP(129)"));

    Measure({"A1", "A2"});
    ClickStep(1); // forward: the first plane is not complete, so nothing is computed yet
    EXPECT_EQ(wizard.GetCurrentStep(), 1);
    EXPECT_FALSE(wizard.HasResult());
    Measure({"B1", "B2", "B3"});
    ClickStep(2);
    Measure({"C1", "C2", "C3"});
    ClickStep(0); // back to the first plane for its third point
    EXPECT_EQ(wizard.GetCurrentStep(), 0);
    EXPECT_FALSE(wizard.HasResult());
    Measure({"A3"});
    EXPECT_EQ(Samples(wizard, 0), 3ul);
    EXPECT_EQ(Samples(wizard, 1), 3ul);
    EXPECT_EQ(Samples(wizard, 2), 3ul);

    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_COMPUTE));
    ASSERT_TRUE(wizard.HasResult());
    const Vector corner = wizard.GetResultPoint();
    EXPECT_NEAR(corner.x, 10.0, 1e-9);
    EXPECT_NEAR(corner.y, 20.0, 1e-9);
    EXPECT_NEAR(corner.z, 30.0, 1e-9);
    EXPECT_NE(wizard.GetActualText().Find("10.0000"), -1) << wizard.GetActualText();
    for (int step = 0; step < 3; ++step) {
        EXPECT_NE(wizard.GetResultText(step).Find("RMS="), -1) << step;
        EXPECT_GT(wizard.GetFitDetails(step).GetSize(), 0) << step;
    }

    // Back to the second plane: a further reading goes there, not to the last step.
    ClickStep(1);
    Measure({"B1"});
    EXPECT_EQ(Samples(wizard, 1), 4ul);
    EXPECT_EQ(Samples(wizard, 2), 3ul);

    // "Clear Item" on the selected row empties that step only; the corner is then undetermined.
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_CLEAR_ITEM));
    EXPECT_EQ(Samples(wizard, 1), 0ul);
    EXPECT_EQ(Samples(wizard, 0), 3ul);
    ClickStep(2);
    EXPECT_FALSE(wizard.HasResult());

    platform::UserActions::Click(*dialog, IDCANCEL);
    EXPECT_EQ(job.doc.GetMeasWrap().GetSize(), 0);
}

TEST_F(CornerWizardOverTheLink, TwoParallelPlanesGiveTheMessageAndNoCorner)
{
    IMeas3PlanePoint& wizard = Open();
    ASSERT_TRUE(dialog);
    Measure({"A1", "A2", "A3"});
    ClickStep(1);
    Measure({"A1", "A2", "A3"}); // the same plane again
    ClickStep(2);
    job.host.AnswerMessageBox(IDOK, "Error Intersecting 3 planes to form a point.");
    Measure({"C1", "C2", "C3"});
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_COMPUTE));
    job.host.VerifyAllAnswersUsed();
    EXPECT_FALSE(wizard.HasResult());
    EXPECT_NE(wizard.GetResultText(2).Find("RMS="), -1); // texts computed before the failure stay
}

TEST_F(CornerWizardOverTheLink, APickedNominalGivesTheDifferenceAndIsNamedInTheDialog)
{
    IMeas3PlanePoint& wizard = Open();
    ASSERT_TRUE(dialog);
    Measure({"T1"}); // the nominal (10, 20, 30), then taken out of the first step again
    ClickStep(0);
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_CLEAR_ITEM));
    Measure({"A1", "A2", "A3"});
    ClickStep(1);
    Measure({"B1", "B2", "B3"});
    ClickStep(2);
    Measure({"C1", "C2", "C3"});
    TargetRef nominal;
    ASSERT_TRUE(job.doc.GetDatabase().FindTarget("", "G", "T1", nominal));
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_PICK_NOMINAL));
    EXPECT_EQ(job.doc.GetMeasWrap().GetPending(), 0);
    job.doc.GetMeasWrap().SetNominalOfPending(nominal);
    EXPECT_EQ(job.doc.GetMeasWrap().GetPending(), -1);
    ASSERT_TRUE(wizard.HasResult());
    EXPECT_EQ(wizard.GetDifferenceText(), CString("    0.0000     0.0000     0.0000"));
    CString shown;
    dialog->GetDlgItemText(IDC_IMEAS_NOMINAL_NAME, shown);
    EXPECT_EQ(shown, CString("A::G::T1"));
}

TEST_F(CornerWizardOverTheLink, TwoPointCentreIsWhereTheLineOfItsPointsPiercesThePlane)
{
    auto& wizard = Open<IMeas2PtPinHole>(&IMeasWrap::StartTwoPointPinHole);
    ASSERT_TRUE(dialog);
    Measure({"A1", "A2", "A3"});
    ClickStep(1);
    Measure({"B1"}); // a reading into "Point 1" moves on to "Point 2"
    EXPECT_EQ(wizard.GetCurrentStep(), 2);
    EXPECT_FALSE(wizard.HasResult());
    ClickStep(1); // back: the new reading replaces the old one
    Measure({"P1"});
    EXPECT_EQ(Samples(wizard, 1), 1ul);
    EXPECT_EQ(wizard.GetCurrentStep(), 2);
    EXPECT_FALSE(wizard.HasResult());
    Measure({"P2"}); // computed at once
    ASSERT_TRUE(wizard.HasResult());
    EXPECT_NEAR(wizard.GetResultPoint().Distance(Vector(12, 22, 30)), 0.0, 1e-9);
    EXPECT_EQ(wizard.GetResultText(1), CString("   12.0000     22.0000     35.0000")); // two blanks apart
}

TEST_F(CornerWizardOverTheLink, TwoPointCentreWithoutAPlaneIsTheNominalsFootOnTheLine)
{
    auto& wizard = Open<IMeas2PtPinHole>(&IMeasWrap::StartTwoPointPinHole);
    ASSERT_TRUE(dialog);
    auto* nominals = new Container;
    nominals->SetName("N");
    job.doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(nominals);
    nominals->AddTarget(Vector(15, 22, 33), "N1", 0.0);
    TargetRef nominal;
    ASSERT_TRUE(job.doc.GetDatabase().FindTarget("", "N", "N1", nominal));
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_PICK_NOMINAL));
    job.doc.GetMeasWrap().SetNominalOfPending(nominal);
    EXPECT_EQ(wizard.GetCurrentStep(), 1) << "without plane samples the points come next";
    Measure({"P1", "P2"}); // the vertical line through (12, 22)
    ASSERT_TRUE(wizard.HasResult());
    EXPECT_NEAR(wizard.GetResultPoint().Distance(Vector(12, 22, 33)), 0.0, 1e-9);
    EXPECT_EQ(wizard.GetDifferenceText(), CString("   -3.0000     0.0000     0.0000")); // across the line
}

TEST_F(CornerWizardOverTheLink, HoleCentreAndRadiusFromTheCircleProjectedOntoThePlane)
{
    IMeasPinHole& wizard = OpenPinHole(1);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(wizard.GetCurrentStep(), 1); // the circle first
    CString caption, group;
    dialog->GetWindowText(caption);
    EXPECT_NE(caption.Find(" - Hole Measurement"), -1) << caption;
    dialog->GetDlgItemText(IDC_IMEAS_GROUP, group);
    EXPECT_EQ(group, CString("Hole Centers"));

    ClickStep(0);
    Measure({"A1", "A2", "A3"}); // the plane z = 30
    ClickStep(1);
    Measure({"K1", "K2"});
    EXPECT_NE(wizard.GetResultText(0).Find("RMS="), -1);
    EXPECT_FALSE(wizard.HasResult());
    Measure({"K3"}); // the third sample is taken in; the centre waits for "Compute"
    EXPECT_FALSE(wizard.HasResult());
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_COMPUTE));
    ASSERT_TRUE(wizard.HasResult());
    // Heights 31 to 34 all project onto z = 30, where the round lies.
    EXPECT_NEAR(wizard.GetResultPoint().Distance(Vector(20, 30, 30)), 0.0, 1e-9);
    EXPECT_NEAR(wizard.GetCircle().radius, 5.0, 1e-9);
    EXPECT_NEAR(std::abs(wizard.GetCircle().normal.z), 1.0, 1e-9);
    EXPECT_NE(wizard.GetActualText().Find(CString("Radius = ") + "    5.0000"), -1) << wizard.GetActualText();
    EXPECT_NE(wizard.GetResultText(1).Find("RMS="), -1);
    const int notesOfOneFit = wizard.GetGeometryNotes().GetSize();
    EXPECT_GT(notesOfOneFit, 0);

    Measure({"K4"});
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_COMPUTE));
    EXPECT_NEAR(wizard.GetCircle().radius, 5.0, 1e-9);
    EXPECT_EQ(wizard.GetGeometryNotes().GetSize(), 2 * notesOfOneFit); // the notes keep every fit
}

TEST_F(CornerWizardOverTheLink, PinWithoutPlaneSamplesTakesThePlaneFromItsCircle)
{
    IMeasPinHole& wizard = OpenPinHole(0);
    ASSERT_TRUE(dialog);
    CString group;
    dialog->GetDlgItemText(IDC_IMEAS_GROUP, group);
    EXPECT_EQ(group, CString("Pin Centers"));
    Measure({"Q1", "Q2", "Q3"});
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_COMPUTE));
    ASSERT_TRUE(wizard.HasResult());
    EXPECT_NEAR(wizard.GetResultPoint().Distance(Vector(20, 30, 33)), 0.0, 1e-9);
    EXPECT_NEAR(wizard.GetCircle().radius, 5.0, 1e-9);

    // The first reading of a new plane computes at once: one plane sample fits nothing, the result goes.
    ClickStep(0);
    Measure({"A1"});
    EXPECT_FALSE(wizard.HasResult());
    EXPECT_TRUE(wizard.GetResultText(0).IsEmpty());
}

TEST_F(CornerWizardOverTheLink, RoundedSlotFromItsTwoEndsWithThePlaneOfBoth)
{
    auto& wizard = Open<IMeasRoundSlot>(&IMeasWrap::StartRoundSlot);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(wizard.GetCurrentStep(), 1);
    Measure({"Q1", "Q2", "Q3"});
    ClickStep(2); // computes: the plane from the first end, the second end still missing
    EXPECT_NE(wizard.GetResultText(0).Find("RMS="), -1);
    EXPECT_NE(wizard.GetResultText(1).Find("RMS="), -1);
    EXPECT_FALSE(wizard.HasResult());
    Measure({"R1", "R2", "R3"});
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_COMPUTE));
    ASSERT_TRUE(wizard.HasResult());
    EXPECT_NEAR(wizard.GetResultPoint().Distance(Vector(40, 30, 33)), 0.0, 1e-9);
    EXPECT_NEAR(wizard.GetCircle(1).centre.Distance(Vector(60, 30, 33)), 0.0, 1e-9);
    EXPECT_EQ(wizard.GetSizeText(), CString("   10.0000 x    50.0000")); // width 5 + 5, length 5 + 40 + 5
    const ROWCOL last = dialog->GetGrid().GetRowCount();
    EXPECT_EQ(Cell(last, 1), CString("Slot Size"));
    EXPECT_EQ(Cell(last, 3), CString("   10.0000 x    50.0000"));
    EXPECT_GT(wizard.GetGeometryNotes(0).GetSize(), 0);
    EXPECT_GT(wizard.GetGeometryNotes(1).GetSize(), 0);
}

TEST_F(CornerWizardOverTheLink, SquareSlotFromFourSidesWithThePlaneOfTheirSamples)
{
    auto& wizard = Open<IMeasSquareSlot>(&IMeasWrap::StartSquareSlot);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(wizard.GetCurrentStep(), 1);
    const char* sides[4][2] = {{"S1", "S2"}, {"S3", "S4"}, {"S5", "S6"}, {"S7", "S8"}};
    for (int side = 0; side < 4; ++side) {
        ClickStep(side + 1);
        Measure({sides[side][0], sides[side][1]});
    }
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_IMEAS_COMPUTE));
    ASSERT_TRUE(wizard.HasResult());
    EXPECT_NEAR(wizard.GetResultPoint().Distance(Vector(50, 60, 40)), 0.0, 1e-9);
    EXPECT_EQ(wizard.GetSizeText(), CString("   10.0000 x    30.0000"));
    for (int step = 0; step < 5; ++step)
        EXPECT_NE(wizard.GetResultText(step).Find("RMS="), -1) << step;
    EXPECT_GT(wizard.GetGeometryNotes(3).GetSize(), 0);
}

TEST(SquareSlotCorners, AreTheMidpointsOfTheShortestSegmentsBetweenNeighbouringSides)
{
    auto line = [](Vector a, Vector b) {
        GFLine l;
        l.first = a;
        l.second = b;
        return l;
    };
    // Sides 1 and 3 at z = 0, sides 2 and 4 at z = 2: each corner lies half way up. Side 4 runs parallel to
    // 3 and 1: the corner is then taken from the first point of the earlier side.
    const std::array<GFLine, 4> sides = {line({0, 0, 0}, {1, 0, 0}), line({5, 0, 2}, {5, 1, 2}),
                                         line({0, 3, 0}, {1, 3, 0}), line({7, 0, 2}, {8, 0, 2})};
    const std::array<Vector, 4> corners = IMeasSquareSlot::FindCorners(sides);
    const Vector expected[4] = {{5, 0, 1}, {5, 3, 1}, {0, 1.5, 1}, {7, 0, 1}};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(corners[std::size_t(i)].Distance(expected[i]), 0.0, 1e-12) << i;
}

TEST(TwoPointLine, MeetsThePlaneUnlessItRunsAlongIt)
{
    const Vector origin(0, 0, 5), up(0, 0, 1);
    struct Case {
        Vector p1, p2;
        bool meets;
        Vector point;
    };
    for (const Case& c : {Case{{1, 2, 9}, {1, 2, 7}, true, {1, 2, 5}},
                          Case{{0, 0, 4}, {2, 2, 6}, true, {1, 1, 5}}, // the line crosses between the points
                          Case{{1, 2, 9}, {1, 2, 8}, true, {1, 2, 5}},  // both points on one side
                          Case{{1, 2, 9}, {4, 2, 9}, false, {1, 2, 9}}}) {
        Vector point;
        EXPECT_EQ(IMeas2PtPinHole::IntersectLineWithPlane(origin, up, c.p1, c.p2, point), c.meets);
        EXPECT_NEAR(point.Distance(c.point), 0.0, 1e-12);
    }
}

} // namespace
