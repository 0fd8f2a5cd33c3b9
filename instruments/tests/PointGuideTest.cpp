// Objects guided by point measurements: the relocation onto the measured points (a known rigid
// motion), the motion still required to reach the goal, the refusals and the restore on cancel.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/modes/DSlaveObjsToInstPoints.h"
#include "instruments/modes/DWatchTransformInAlt.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPUpdate.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CListCtrl.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <utility>

namespace
{

// Fixture with a four-point part in "Moving", its target position in "Goal" and a line that is not
// a member of either group. Tests fill "M1" with simulated measurements, open the dialog through
// the document and then compare positions with values worked out from two known motions, `placed`
// and `goalMotion`.
class PointGuide : public ::testing::Test
{
protected:
    void SetUp() override
    {
        tracker = &job.AddTracker();
        // The motion that put the part where it is measured: a quarter turn about Z, then 5 along X.
        placed.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        placed.SetTranslation(Vector(5, 0, 0));
        // The goal lies 20 above the original part along Z, with no rotation. A measured point p
        // therefore has to move by goalMotion * inverse(placed): B, measured at (5, 10, 0), goes
        // back to (10, 0, 0) and then up to (10, 0, 20).
        goalMotion.SetTranslation(Vector(0, 0, 20));
        Container& moving = Group("Moving");
        Container& goal = Group("Goal");
        // A, B and C do not lie on one line, so these three pairs fix a rigid motion. D lies off
        // their plane and no test measures it, which shows that the motion found from the others
        // carries it along. The order here gives the list rows: A is row 0, D is row 3.
        for (auto [name, at] : {std::pair{"A", Vector(0, 0, 0)}, {"B", Vector(10, 0, 0)}, {"C", Vector(0, 10, 0)},
                                {"D", Vector(0, 0, 10)}}) {
            moving.AddTarget(at, name, 0.0);
            goal.AddTarget(goalMotion * at, name, 0.0);
        }
        movingRef = moving.GetRef();
        goalRef = goal.GetRef();
        // The line is handed over as a separate object to move, so its end points show whether the
        // motion reaches more than the moving group. It starts on A and ends on B.
        line = new Line;
        line->SetName("Edge");
        line->SetFromPoints(Vector(0, 0, 0), Vector(10, 0, 0));
        job.ActiveCollection().GetBlobs().Add(line);
        line->UpdateGeometry();
    }
    Container& Group(const char* name)
    {
        CollectionBlobs& blobs = job.ActiveCollection().GetBlobs();
        return *dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup(name, true)));
    }
    // The moving points of the names where the instrument measured them, into "M1".
    void Measured(std::initializer_list<const char*> names)
    {
        // Repeated calls add to the same "M1" group, which lets a test deliver a missing point
        // later.
        Container& measured = Group("M1");
        Container& moving = Group("Moving");
        for (const char* name : names) {
            TargetIndex index;
            ASSERT_TRUE(moving.GetTargets().FindTarget(name, index));
            // The position is read from the moving group as it stands now, so call this only while
            // the part is at its original place. After a relocation `placed` would be applied
            // twice: B would come out at (-5, 5, 0) instead of (5, 10, 0).
            measured.AddTarget(placed * *moving.GetTargets().GetTarget(index)->GetPosition(), name, 0.0);
        }
    }
    DSlaveObjsToInstPoints* Open()
    {
        BKWObArray<BlobRef> objects;
        objects.Add(new BlobRef(line->GetRef()));
        const CString group = "M1";
        job.doc.GuideObjectsUsingPointMeasurements(tracker->GetRef(), movingRef, objects, goalRef, &group, nullptr,
                                                   nullptr, nullptr);
        // The dialog is fetched from the instrument, not returned by the command. When a second
        // guide is refused, this therefore yields the one already open. Each call overwrites
        // `dialog`, which must not be used after the dialog has been closed.
        dialog = tracker->GetPointGuideDialog();
        EXPECT_TRUE(dialog);
        return dialog;
    }
    CString Cell(int row, int column) const
    {
        return dynamic_cast<CListCtrl*>(dialog->GetDlgItem(IDC_GUIDE_POINTS))->GetItemText(row, column);
    }
    // Looks the point up afresh and returns a copy, so a value taken before a motion does not
    // change with it.
    Vector MovingPoint(const char* name)
    {
        TargetIndex index;
        Container& moving = Group("Moving");
        EXPECT_TRUE(moving.GetTargets().FindTarget(name, index));
        return *moving.GetTargets().GetTarget(index)->GetPosition();
    }

    // The fixture deletes none of the raw pointers below; they refer to objects reached through
    // the job.
    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    Transform placed, goalMotion;
    BlobRef movingRef, goalRef;
    Line* line = nullptr;
    DSlaveObjsToInstPoints* dialog = nullptr;
};

TEST_F(PointGuide, ThreeMeasuredPointsRelocateThePartAndGiveTheRequiredMotion)
{
    Measured({"A", "B", "C"});
    ASSERT_TRUE(Open());
    // The part is where it was measured.
    Vector begin, end;
    line->GetEndPoints(begin, end);
    // The line's ends coincide with A and B, so they must land where those were measured: (0, 0,
    // 0) goes to (5, 0, 0), and the quarter turn takes (10, 0, 0) to (5, 10, 0).
    EXPECT_LT(begin.Distance(Vector(5, 0, 0)), 1e-9);
    EXPECT_LT(end.Distance(Vector(5, 10, 0)), 1e-9);
    EXPECT_LT(MovingPoint("D").Distance(Vector(5, 0, 10)), 1e-9);
    // The measurements are the exact image of the part under one rigid motion, so the fit leaves
    // no residual.
    EXPECT_EQ(dialog->GetHealthAverageText(), CString("AVG Mag: 0.000000"));
    EXPECT_EQ(dialog->GetHealthMaximumText(), CString("MAX Mag: 0.000000"));

    // From where the points are now to the goal: the goal motion after undoing the placement.
    ASSERT_TRUE(dialog->IsRequiredMotionValid());
    const Transform required = goalMotion * placed.GetInverse();
    for (const Vector& probe : {Vector(1, 2, 3), Vector(-7, 4, 9)})
        EXPECT_LT((dialog->GetRequiredMotion() * probe).Distance(required * probe), 1e-9);
    // Row B: goal (10, 0, 20) minus measured (5, 10, 0); D has no measured point and stays empty.
    EXPECT_EQ(Cell(1, 1), CString("5.0000"));
    EXPECT_EQ(Cell(1, 2), CString("-10.0000"));
    EXPECT_EQ(Cell(1, 3), CString("20.0000"));
    // An unmeasured point in a solved fit has blank cells. That differs from kNoValue, which the
    // next test expects even in measured rows while the fit has too few points.
    EXPECT_EQ(Cell(3, 1), CString(""));
    EXPECT_EQ(Cell(3, 4), CString(""));
    EXPECT_NE(dialog->GetRequiredMotionText().Find("Move: X "), -1) << dialog->GetRequiredMotionText();
    // The read-out opened with the dialog shows the required motion.
    auto* readout = dynamic_cast<DWatchTransformInAlt*>(dialog->GetReadoutTracker().GetDlg());
    ASSERT_TRUE(readout);
    EXPECT_EQ(readout->m_bHasTransform, 1);
}

TEST_F(PointGuide, TwoPointsAreTooFewAndAMeasurementIntoTheGroupRecomputes)
{
    Measured({"A", "B"});
    ASSERT_TRUE(Open());
    EXPECT_EQ(Cell(0, 1), CString(DSlaveObjsToInstPoints::kNoValue));
    EXPECT_EQ(Cell(1, 4), CString(DSlaveObjsToInstPoints::kNoValue));
    EXPECT_EQ(dialog->GetHealthAverageText(), CString("Insufficient data."));
    EXPECT_EQ(dialog->GetHealthMaximumText(), CString("Measure more points."));
    EXPECT_FALSE(dialog->IsRequiredMotionValid());
    EXPECT_TRUE(dialog->GetRequiredMotionText().IsEmpty());
    Vector begin, end;
    line->GetEndPoints(begin, end);
    // Exact comparison is intended: without a solution the line must not be touched at all, not
    // even by rounding.
    EXPECT_EQ(begin, Vector(0, 0, 0)); // not moved

    // The third point arrives as a stored measurement of the measurement group.
    Measured({"C"});
    TargetRef third;
    ASSERT_TRUE(job.doc.GetDatabase().FindTarget("", "M1", "C", third));
    tracker->NotifyTargetMeasured(third, false);
    // Storing the point is not enough; the instrument has to announce it. The test then runs the
    // event loop until the motion becomes valid, so the recomputation may happen later than the
    // notification. Five seconds bounds the wait if it never comes.
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return dialog->IsRequiredMotionValid(); },
                                                   std::chrono::seconds(5)));
    line->GetEndPoints(begin, end);
    EXPECT_LT(begin.Distance(Vector(5, 0, 0)), 1e-9);
}

TEST_F(PointGuide, CancelRestoresTheOriginalPositionAndDoneKeepsTheNewOne)
{
    Measured({"A", "B", "C"});
    ASSERT_TRUE(Open());
    // Opening has already moved the line and the points, so cancelling has to undo a real motion:
    // B returns from (5, 10, 0) to (10, 0, 0).
    platform::UserActions::Click(*dialog, IDCANCEL);
    EXPECT_EQ(tracker->GetPointGuideDialog(), nullptr);
    Vector begin, end;
    line->GetEndPoints(begin, end);
    EXPECT_LT(begin.Distance(Vector(0, 0, 0)), 1e-9);
    EXPECT_LT(MovingPoint("B").Distance(Vector(10, 0, 0)), 1e-9);

    // The first dialog is gone; Open() replaces the stale pointer before the next click.
    ASSERT_TRUE(Open());
    platform::UserActions::Click(*dialog, IDOK);
    EXPECT_EQ(tracker->GetPointGuideDialog(), nullptr);
    EXPECT_LT(MovingPoint("B").Distance(Vector(5, 10, 0)), 1e-9);
}

TEST_F(PointGuide, InRealTimeTheLiveReadingsTranslateEverythingFromTheFirstOne)
{
    Measured({"A", "B", "C"});
    ASSERT_TRUE(Open());
    auto* list = dynamic_cast<CListCtrl*>(dialog->GetDlgItem(IDC_GUIDE_POINTS));
    // Row 3 has to be selected before the click, because real-time mode asks for a point to
    // monitor when nothing is selected.
    list->SetItemState(3, LVIS_SELECTED, LVIS_SELECTED); // the monitored point D
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_GUIDE_REAL_TIME));
    ASSERT_TRUE(dialog->IsRealTime());
    EXPECT_FALSE(dialog->GetDlgItem(IDC_GUIDE_CYCLE_ALL)->IsWindowEnabled());
    auto live = [&](const Vector& at) {
        VXIPUpdate update;
        auto* data = new VXIPMeasDataUncertXYZ;
        data->m_point.Set(at.x, at.y, at.z);
        data->m_valid = 1;
        update.m_data.Add(data);
        tracker->OnUpdatePacket(update);
        // Lets work that the packet left waiting in the event loop run before positions are
        // checked.
        platform::EventLoop::Get().PumpWaiting();
    };
    // The first reading serves only as the reference. Later ones count by their difference from
    // it: (3, 1, 4) minus (1, 1, 1) gives (2, 0, 3), whatever the distance between the reading and
    // D.
    live(Vector(1, 1, 1)); // the start: nothing moves
    EXPECT_LT(MovingPoint("D").Distance(Vector(5, 0, 10)), 1e-9);
    live(Vector(3, 1, 4));
    // The translation by (2, 0, 3) after the relocation found before real-time mode.
    EXPECT_LT(MovingPoint("D").Distance(Vector(7, 0, 13)), 1e-9);
    Vector begin, end;
    line->GetEndPoints(begin, end);
    EXPECT_LT(begin.Distance(Vector(7, 0, 3)), 1e-9);
    // The moving group stands for the measured points: the required motion follows the translation.
    ASSERT_TRUE(dialog->IsRequiredMotionValid());
    const Transform required = goalMotion * placed.GetInverse();
    // A was at (5, 0, 0) and is now at (7, 0, 3). The motion must still bring it to its goal (0,
    // 0, 20), which is what `required` gives for the old position.
    EXPECT_LT((dialog->GetRequiredMotion() * Vector(7, 0, 3)).Distance(required * Vector(5, 0, 0)), 1e-9);
}

TEST_F(PointGuide, ASecondGuideForTheInstrumentIsRefusedAndSelectionsAreChecked)
{
    // No measurements exist in this test; the dialog opens all the same.
    ASSERT_TRUE(Open());
    DSlaveObjsToInstPoints* first = dialog;
    // The answer is queued before the action that raises the message box, and VerifyAllAnswersUsed
    // then proves that the box appeared.
    job.host.AnswerMessageBox(IDOK, "This instrument is already moving objects using points!");
    Open();
    job.host.VerifyAllAnswersUsed();
    EXPECT_EQ(tracker->GetPointGuideDialog(), first);

    // Nothing selected: measuring and real-time mode ask for a row first.
    job.host.AnswerMessageBox(IDOK, "Select the point you wish to measure.");
    platform::UserActions::Click(*first, IDC_GUIDE_MEASURE_SELECTED);
    job.host.AnswerMessageBox(IDOK, "Select the point you will be monitoring first.");
    platform::UserActions::Click(*first, IDC_GUIDE_REAL_TIME);
    job.host.VerifyAllAnswersUsed();
    EXPECT_FALSE(first->IsRealTime());
}

} // namespace
