// Objects moved in 6D from several instruments' readings, through the mode's picks: once every instrument
// has reported, the best fit of the followed points onto the readings moves the objects; restoring puts
// them back; an instrument with an invalid reading is told where its target must be now.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/modes/DSlaveObjsToMultInstUpdates.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "olmarek/packets/VXIPBeamRecovery.h"
#include "olmarek/packets/VXIPMeasDataXYZ.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace std::chrono_literals;

namespace multi_instrument_updates_test
{

const Vector kNominals[] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}};

class MultiInstrumentUpdates : public ::testing::Test
{
protected:
    // The mode's picks: count instruments, as many points (or fewer), the frame "Part" and the other
    // objects given; the window it opened, null when none.
    DSlaveObjsToMultInstUpdates* Pick(int count, bool linkLast = false, int points = -1,
                                      const std::vector<BlobRef>& others = {})
    {
        auto* group = new Container;
        group->SetName("Attached");
        job.ActiveCollection().GetBlobs().Add(group);
        SelectionWrapper& selection = *job.doc.m_pSelection;
        selection.Clear();
        for (int i = 0; i < count; ++i) {
            XYZDevice& tracker = job.AddTracker(linkLast && i == count - 1);
            tracker.SetPlacement(Transform());
            trackers.push_back(&tracker);
            selection.firstStagePicks.Add(new InstrumentRef(tracker.GetRef()));
            if (points < 0 || i < points)
                selection.pointPicks.Add(new TargetRef(group->GetRef(), group->AddTarget(kNominals[i], "N", 0.0)));
        }
        object = new Frame;
        object->SetName("Part");
        job.ActiveCollection().GetBlobs().Add(object);
        object->UpdateGeometry();
        selection.SetSelectedRefAt(0, object->GetRef());
        for (size_t i = 0; i < others.size(); ++i)
            selection.SetSelectedRefAt(int(i + 1), others[i]);
        SelectionBodyCall call(job.doc, view, SelectionMode::EditMoveObjectsTransformIn6DUsingMultipleInstrument);
        EXPECT_TRUE(SelectionBodies::Run("CTDoc::OnEditMoveObjectsTransformIn6DUsingMultipleInstrument", call));
        return dynamic_cast<DSlaveObjsToMultInstUpdates*>(job.doc.GetMultiInstrumentTracker().GetDlg());
    }
    void Open(int count, bool linkLast = false, const std::vector<BlobRef>& others = {})
    {
        window = Pick(count, linkLast, -1, others);
        ASSERT_NE(window, nullptr);
    }
    // A frame at the origin in the collection, made when missing.
    Frame& AddFrame(const char* collection, const char* name)
    {
        CollectionArray& database = job.doc.GetDatabase();
        auto* frame = new Frame;
        frame->SetName(name);
        database.GetCollection(database.FindOrCreateCollection(collection))->GetBlobs().Add(frame);
        frame->UpdateGeometry();
        return *frame;
    }
    // The instruments read their points carried by the motion (the last one's reading invalid when asked).
    void ReadAll(const Transform& motion, bool lastInvalid = false)
    {
        for (size_t i = 0; i < trackers.size(); ++i) {
            VXIPMeasDataXYZ data;
            data.m_point = motion * kNominals[i];
            const bool invalid = lastInvalid && i + 1 == trackers.size();
            data.m_valid = invalid ? 0 : 1;
            trackers[i]->OnLiveReading(data, 0.0, 0.0);
            // An invalid reading notifies nobody by itself: the window hears of it with the others.
            if (invalid)
                window->OnLiveReading(trackers[i]->GetRef());
            platform::EventLoop::Get().RunUntil([] { return false; }, 10ms);
        }
    }

    InstrumentTestJob job;
    CTView view;
    std::vector<XYZDevice*> trackers;
    Frame* object = nullptr;
    DSlaveObjsToMultInstUpdates* window = nullptr;
};

TEST_F(MultiInstrumentUpdates, TheObjectsFollowTheFitWhileQueryingAndGoBackOnRestore)
{
    Open(3);
    Transform motion;
    motion.SetRotation(Vector(0, 0, 1), 30.0);
    motion.SetTranslation(1, 2, 3);
    // Not querying: a complete set of readings moves nothing.
    ReadAll(motion);
    EXPECT_NEAR(object->GetTranslation().Length(), 0.0, 1e-12);

    platform::UserActions::Click(*window, IDC_MULTI_INSTRUMENT_QUERY);
    ASSERT_TRUE(window->IsQuerying());
    ReadAll(motion);
    EXPECT_NEAR(object->GetTranslation().Distance(Vector(1, 2, 3)), 0.0, 1e-9);
    EXPECT_NEAR(object->GetTransform().GetXAxis().Distance(motion.GetXAxis()), 0.0, 1e-9);
    for (const auto& entry : window->GetEntries())
        EXPECT_NEAR(entry.fitError, 0.0, 1e-9);
    // The readings of the next round wait for all three again.
    ASSERT_TRUE(RunUntil([&] { return window->GetEntries()[0].updated == 0; }, 3s));

    platform::UserActions::Click(*window, IDCANCEL);
    EXPECT_EQ(job.doc.GetMultiInstrumentTracker().GetDlg(), nullptr);
    EXPECT_NEAR(object->GetTranslation().Length(), 0.0, 1e-12);
}

TEST_F(MultiInstrumentUpdates, ALostInstrumentIsToldWhereItsTargetMustBe)
{
    Open(4, true);
    InterfaceProgram program;
    ASSERT_TRUE(LinkProgram(program, *trackers.back()));
    platform::UserActions::Click(*window, IDC_MULTI_INSTRUMENT_QUERY);
    Transform motion;
    motion.SetTranslation(0, 0, 5);
    // The fourth instrument lost its beam: the operator is asked and tries a recovery.
    job.host.AnswerMessageBox(IDYES, "Do you wish to attempt recovery?");
    ReadAll(motion, true);
    EXPECT_FALSE(window->IsQuerying());
    EXPECT_TRUE(window->IsRecoveryPending());
    // The next complete set starts it: the lost instrument hears the predicted point of its target.
    ReadAll(motion, true);
    EXPECT_TRUE(window->IsRecoveryInProgress());
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPBeamRecovery>().size() == 1; }));
    const VXIPBeamRecovery& recovery = *program.Received<VXIPBeamRecovery>()[0];
    EXPECT_EQ(recovery.m_mode, 1);
    EXPECT_NEAR(recovery.m_points[2].Distance(Vector(10, 10, 5)), 0.0, 1e-9);
    // The readings that showed the loss do not decide the recovery: one fresh reading of another
    // instrument leaves it waiting for the lost one (decided on the old set it would have failed).
    VXIPMeasDataXYZ first;
    first.m_point = motion * kNominals[0];
    first.m_valid = 1;
    trackers[0]->OnLiveReading(first, 0.0, 0.0);
    EXPECT_TRUE(window->IsRecoveryInProgress());
    EXPECT_FALSE(window->IsQuerying());
    // All four report again: the query loop resumes and the objects move.
    ReadAll(motion);
    EXPECT_FALSE(window->IsRecoveryInProgress());
    EXPECT_TRUE(window->IsQuerying());
    EXPECT_NEAR(object->GetTranslation().Distance(Vector(0, 0, 5)), 0.0, 1e-9);
    platform::UserActions::Click(*window, IDOK);
    EXPECT_NEAR(object->GetTranslation().Distance(Vector(0, 0, 5)), 0.0, 1e-9);
}

TEST_F(MultiInstrumentUpdates, WithTwoValidReadingsTheLostInstrumentGetsBothReferences)
{
    Open(3, true);
    InterfaceProgram program;
    ASSERT_TRUE(LinkProgram(program, *trackers.back()));
    platform::UserActions::Click(*window, IDC_MULTI_INSTRUMENT_QUERY);
    Transform motion;
    motion.SetTranslation(1, 0, 0);
    job.host.AnswerMessageBox(IDYES, "Do you wish to attempt recovery?");
    ReadAll(motion, true);
    ReadAll(motion, true);
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPBeamRecovery>().size() == 1; }));
    const VXIPBeamRecovery& recovery = *program.Received<VXIPBeamRecovery>()[0];
    EXPECT_EQ(recovery.m_mode, 0);
    // Both references' nominals and readings, the lost point's nominal and last reading.
    const Vector expected[6] = {kNominals[0], kNominals[1], kNominals[2],
                                kNominals[0] + Vector(1, 0, 0), kNominals[1] + Vector(1, 0, 0),
                                kNominals[2] + Vector(1, 0, 0)};
    for (int i = 0; i < 6; ++i)
        EXPECT_NEAR(recovery.m_points[i].Distance(expected[i]), 0.0, 1e-9) << i;
    // Nothing moved while a reading was missing.
    EXPECT_NEAR(object->GetTranslation().Length(), 0.0, 1e-12);
}

TEST_F(MultiInstrumentUpdates, TwoInstrumentsOpenTheWindowButMoveNothing)
{
    Open(2);
    platform::UserActions::Click(*window, IDC_MULTI_INSTRUMENT_QUERY);
    Transform motion;
    motion.SetTranslation(1, 2, 3);
    ReadAll(motion);
    EXPECT_NEAR(object->GetTranslation().Length(), 0.0, 1e-12) << "two points fit no motion";
    for (const auto& entry : window->GetEntries())
        EXPECT_TRUE(entry.IsValid());
    platform::UserActions::Click(*window, IDOK);
}

TEST_F(MultiInstrumentUpdates, AnInstrumentWithoutItsPointOpensNothingThatCouldMoveTheObjectsWrongly)
{
    // Three instruments, two points: the third instrument has no point to follow.
    window = Pick(3, false, 2);
    if (window) {
        platform::UserActions::Click(*window, IDC_MULTI_INSTRUMENT_QUERY);
        Transform motion;
        motion.SetTranslation(1, 2, 3);
        ReadAll(motion);
        EXPECT_LT(object->GetTranslation().Distance(Vector(1, 2, 3)), 1e-9) << "a fit on a point never picked";
        platform::UserActions::Click(*window, IDOK);
    }
    EXPECT_EQ(window, nullptr);
}

TEST_F(MultiInstrumentUpdates, AnObjectOfARemovedCollectionIsDroppedAndNoOtherObjectMovesInItsPlace)
{
    // "Loose" and "Other" have the same place in their collections; "Other"'s collection takes the
    // removed one's place.
    Frame& loose = AddFrame("Gone", "Loose");
    Frame& other = AddFrame("Bystander", "Other");
    Open(3, false, {loose.GetRef()});
    CollectionArray& database = job.doc.GetDatabase();
    CollectionRef gone;
    ASSERT_TRUE(database.FindCollection("Gone", gone));
    ASSERT_TRUE(database.RemoveCollection(gone));

    platform::UserActions::Click(*window, IDC_MULTI_INSTRUMENT_QUERY);
    Transform motion;
    motion.SetTranslation(1, 2, 3);
    ReadAll(motion);
    EXPECT_NEAR(object->GetTranslation().Distance(Vector(1, 2, 3)), 0.0, 1e-9);
    EXPECT_NEAR(other.GetTranslation().Length(), 0.0, 1e-12) << "a bystander moved";
    EXPECT_EQ(window->GetEntries().size(), 3u);
    platform::UserActions::Click(*window, IDCANCEL);
    EXPECT_NEAR(other.GetTranslation().Length(), 0.0, 1e-12);
}

TEST_F(MultiInstrumentUpdates, RemovingOneOfItsInstrumentsClosesTheWindow)
{
    Open(3);
    // The removal of another instrument leaves it open.
    XYZDevice& bystander = job.AddTracker();
    job.doc.GetDatabase().RemoveInstrument(bystander.GetRef());
    ASSERT_EQ(job.doc.GetMultiInstrumentTracker().GetDlg(), window);

    job.doc.GetDatabase().RemoveInstrument(trackers[0]->GetRef());
    platform::EventLoop::Get().RunUntil([] { return false; }, 10ms);
    EXPECT_EQ(job.doc.GetMultiInstrumentTracker().GetDlg(), nullptr);
}

TEST_F(MultiInstrumentUpdates, ReorderedCollectionsKeepTheInstrumentsAndObjects)
{
    Open(3);
    CollectionArray& database = job.doc.GetDatabase();
    const CollectionRef home = job.ActiveCollection().GetRef();
    database.FindOrCreateCollection("Later");
    database.ChangeCollectionOrder(home, 1); // the window's collection moves behind the new one
    ASSERT_NE(trackers[0]->GetRef(), InstrumentRef(home, trackers[0]->GetIndex()));
    for (size_t i = 0; i < trackers.size(); ++i)
        EXPECT_EQ(window->GetEntries()[i].instrument, trackers[i]->GetRef()) << i;

    platform::UserActions::Click(*window, IDC_MULTI_INSTRUMENT_QUERY);
    Transform motion;
    motion.SetTranslation(1, 2, 3);
    ReadAll(motion);
    EXPECT_NEAR(object->GetTranslation().Distance(Vector(1, 2, 3)), 0.0, 1e-9);
    platform::UserActions::Click(*window, IDOK);
}

TEST_F(MultiInstrumentUpdates, OpeningAgainLeavesTheOpenWindowAsItIs)
{
    Open(3);
    BKWObArray<InstrumentRef> instruments;
    BKWObArray<TargetRef> points;
    BKWObArray<BlobRef> objects;
    for (size_t i = 0; i < 2; ++i) {
        instruments.Add(trackers[i]->GetRef());
        points.Add(*job.doc.m_pSelection->pointPicks.GetAt(i));
    }
    objects.Add(object->GetRef());
    EXPECT_EQ(0, job.doc.OpenMultiInstrumentMove(instruments, points, objects));
    EXPECT_EQ(job.doc.GetMultiInstrumentTracker().GetDlg(), window);
    EXPECT_EQ(window->GetEntries().size(), 3u);
    platform::UserActions::Click(*window, IDOK);
    EXPECT_EQ(job.doc.GetMultiInstrumentTracker().GetDlg(), nullptr);
    EXPECT_EQ(1, job.doc.OpenMultiInstrumentMove(instruments, points, objects));
    auto* reopened = dynamic_cast<DSlaveObjsToMultInstUpdates*>(job.doc.GetMultiInstrumentTracker().GetDlg());
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(reopened->GetEntries().size(), 2u);
    platform::UserActions::Click(*reopened, IDOK);
}

TEST_F(MultiInstrumentUpdates, SettingsEditTheTolerancesAndTheDelayOnlyOnOk)
{
    Open(3);
    EXPECT_FALSE(window->GetDlgItem(IDC_MULTI_INSTRUMENT_HIDDEN_DEFAULT)->IsWindowVisible());
    const double fitTolerance = window->m_fitErrorTolerance;
    for (UINT button : {UINT(IDCANCEL), UINT(IDOK)}) {
        job.host.AnswerModal<DSlaveObjsToMultInstUpdatesSettings>([button](DSlaveObjsToMultInstUpdatesSettings& box) {
            CString delay;
            box.GetDlgItemText(IDC_MULTI_INSTRUMENT_DELAY, delay);
            EXPECT_DOUBLE_EQ(atof(delay), 0.5);
            platform::UserActions::Type(box, IDC_MULTI_INSTRUMENT_FIT_TOLERANCE, "0.25");
            platform::UserActions::Type(box, IDC_MULTI_INSTRUMENT_LAPSE_TOLERANCE, "0.2");
            platform::UserActions::Type(box, IDC_MULTI_INSTRUMENT_DELAY, "0.5");
            platform::UserActions::Click(box, button);
        });
        ASSERT_TRUE(platform::UserActions::Click(*window, IDC_MULTI_INSTRUMENT_SETTINGS));
        EXPECT_EQ(job.host.PendingAnswers(), 0);
        EXPECT_DOUBLE_EQ(window->m_fitErrorTolerance, button == IDOK ? 0.25 : fitTolerance) << button;
        EXPECT_DOUBLE_EQ(window->m_timeLapseTolerance, button == IDOK ? 0.2 : 0.1) << button;
    }
    platform::UserActions::Click(*window, IDOK);
}

} // namespace multi_instrument_updates_test
