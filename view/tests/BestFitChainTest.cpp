// The best-fit transformation as the operator runs it in the view: Ctrl+B and two group picks, the
// best-fit window and its options, then the picks of the objects and instruments that follow the
// fitted group, and the undo of the whole chain.
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "fitting/BestFitOperationWrapper.h"
#include "fitting/DBestFitPoints.h"
#include "fitting/DGenBFTOptions.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

using platform::UserActions;

// Carries the measured points onto the nominals: a turn about Z and a shift across the view.
Transform Motion()
{
    Transform motion;
    motion.SetTranslationRotation(Vector(60, -60, 0), Vector(0, 0, 5));
    return motion;
}

// Compares what two transforms do to points instead of comparing their entries. The origin and one
// point 100 out on each axis are enough to fix a whole affine motion, and the distance of 100
// magnifies a small turn: an angle error of 1e-9 radians already shifts such a point by 1e-7,
// which is over the limit.
bool SameMotion(const Transform& a, const Transform& b)
{
    for (const Vector& p : {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 0), Vector(0, 0, 100)})
        if ((a * p).Distance(b * p) > 1e-8)
            return false;
    return true;
}

// The measured group is the nominal one moved by the inverse of Motion(), so the fit has a known
// exact answer. Tests compare against Motion() instead of against stored numbers.
class BestFitChain : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The four points do not lie on one line, so the pairs determine the rotation as well as
        // the shift.
        const std::vector<Vector> nominal = {{60, 0, 0}, {100, 0, 5}, {60, 40, -5}, {100, 40, 0}};
        std::vector<Vector> measured;
        for (const Vector& p : nominal)
            measured.push_back(Motion().GetInverse() * p);
        nominals = &job.AddGroup("Nominal", {nominal[0], nominal[1], nominal[2], nominal[3]});
        actuals = &job.AddGroup("Measured", {measured[0], measured[1], measured[2], measured[3]});
        part = &job.AddSegment("Part", Vector(0, 0, 0), Vector(20, 0, 0));
        tracker = &job.AddInstrument(Vector(30, 30, 0));
        job.AddInstrument(Vector(0, 40, 0)); // stays where it is
        // A copy taken before the fit moves the group. It serves as the place to click and, after
        // the undo, as the place the point must be back at.
        measuredPoint = measured[0];
        job.view.OnInitialUpdate();
        job.view.ForceUpdate(0);
    }

    void DoubleClick(const Vector& at) { job.view.OnLButtonDblClk(0, job.Screen(at)); }

    // Reads the live position through the group, so the same call gives the place before the fit,
    // after it and after the undo. The index counts from 0 and must stay below 4.
    Vector MeasuredAt(unsigned long i) const
    {
        return *actuals->GetTargets().BKWObArray<Target>::GetAt(i)->GetPosition();
    }

    // Declared before the job, so it is constructed first and destroyed last.
    platform::testing::ScriptedUi host;
    ViewTestJob job;
    Container* nominals = nullptr;
    Container* actuals = nullptr;
    Blob* part = nullptr;
    Instrument* tracker = nullptr;
    Vector measuredPoint;
};

TEST_F(BestFitChain, TheFitMovesTheGroupThenThePickedObjectsAndInstrumentsAndUndoRestoresThem)
{
    // Counted up front so that the later check can ask for exactly one more frame, whatever number
    // the job starts with.
    const int framesBefore = [&] {
        BKWObArray<BlobRef> frames;
        job.collection->GetBlobs().CollectRefsOfClass(frames, RUNTIME_CLASS(Frame));
        return int(frames.GetSize());
    }();
    // Both dialog answers are queued before the command runs, because the dialogs come up inside
    // the second group pick and must find their answers waiting.
    host.AnswerModal<DBestFitPoints>([](DBestFitPoints& dialog) {
        EXPECT_EQ(dialog.m_pairs.GetSize(), 4u);
        UserActions::Click(dialog, IDC_BFP_REFIT);
        // The points differ by a pure rigid motion, so the residual left after a refit is rounding
        // alone.
        EXPECT_LT(dialog.m_statistics.rmsAllMagnitude, 1e-9);
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerModal<DGenBFTOptions>([](DGenBFTOptions& options) {
        // These three choices drive the rest of the test: objects and instruments each get a
        // picking step of their own, and the alternate frame is the one counted further down.
        UserActions::Click(options, IDC_BFT_MOVE_OBJECTS);
        UserActions::Click(options, IDC_BFT_MOVE_INSTRUMENTS);
        UserActions::Click(options, IDC_BFT_ALTERNATE_FRAME);
        UserActions::Click(options, IDOK);
    });
    job.view.SendMessage(WM_COMMAND, ID_KEY_CTRL_B, 0);
    ASSERT_EQ(job.Selection().mode, SelectionMode::AnalysisBestFitTransformationPointsToPoints);
    DoubleClick(Vector(60, 0, 0)); // a nominal point stands for its group
    DoubleClick(measuredPoint);
    host.VerifyAllAnswersUsed();

    // The group sits on its nominals; the objects to follow are picked next.
    EXPECT_LT(MeasuredAt(1).Distance(Vector(100, 0, 5)), 1e-9);
    ASSERT_EQ(job.Selection().mode, SelectionMode::TransformSelectedObjects);
    // The middle of the segment from (0, 0, 0) to (20, 0, 0). This mode goes on collecting picks
    // until FinishSelection ends it.
    DoubleClick(Vector(10, 0, 0));
    job.view.FinishSelection();
    // The segment starts at identity, so after following the group its transform is the motion
    // itself.
    EXPECT_TRUE(SameMotion(part->GetTransform(), Motion()));

    // Instruments follow the objects.
    ASSERT_EQ(job.Selection().mode, SelectionMode::SelectInstrumentsToTransform);
    DoubleClick(Vector(30, 30, 0));
    job.view.FinishSelection();
    EXPECT_LT(tracker->GetPlacement().GetTranslation().Distance(Motion() * Vector(30, 30, 0)), 1e-9);

    const BestFitOperationWrapper& record = job.document.GetBestFitOperation();
    // The record lists the fitted group first and the picked segment after it; the nominal group
    // did not move and is not in it.
    ASSERT_EQ(record.m_objects.GetSize(), 2u);
    EXPECT_EQ(record.m_objects[0], actuals->GetRef());
    EXPECT_EQ(record.m_objects[1], part->GetRef());
    EXPECT_EQ(record.m_instruments.GetSize(), 1u);
    BKWObArray<BlobRef> frames;
    job.collection->GetBlobs().CollectRefsOfClass(frames, RUNTIME_CLASS(Frame));
    ASSERT_EQ(int(frames.GetSize()), framesBefore + 1);
    // Takes the last collected frame to be the new one.
    Blob* alternate = job.document.GetDatabase().GetBlob(*frames.GetAt(frames.GetSize() - 1));
    EXPECT_NE(alternate->GetName().Find("(alt. reference)"), -1);
    // A point p moved to Motion * p has the same coordinates in the working frame as the unmoved p
    // has in this frame, which is why the inverse stands on the left.
    EXPECT_TRUE(SameMotion(alternate->GetTransform(), Motion().GetInverse() * job.document.GetWorkingTransform()));

    // No leaves the fit in place.
    host.AnswerMessageBox(IDNO, "Do you really want to undo the last Best-Fit Transform?");
    job.view.SendMessage(WM_COMMAND, ID_ANALYSIS_UNDO_LAST_BEST_FIT, 0);
    EXPECT_FALSE(part->GetTransform().IsIdentity());
    host.AnswerMessageBox(IDYES, "Do you really want to undo the last Best-Fit Transform?");
    // The view asks, then the job undoes.
    job.view.SendMessage(WM_COMMAND, ID_ANALYSIS_UNDO_LAST_BEST_FIT, 0);
    host.VerifyAllAnswersUsed();
    // One undo has to bring back what three separate steps moved: the group, the segment and the
    // instrument.
    EXPECT_LT(MeasuredAt(0).Distance(measuredPoint), 1e-9);
    EXPECT_TRUE(part->GetTransform().IsIdentity());
    EXPECT_LT(tracker->GetPlacement().GetTranslation().Distance(Vector(30, 30, 0)), 1e-9);
}

} // namespace
