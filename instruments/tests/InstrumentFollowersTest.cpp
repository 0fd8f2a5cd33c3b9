// Commands in which one instrument's readings drive the job, through their picks: the master-slave
// measurement (the slave stores its live reading whenever the master measures, and "Done" can locate
// one from the common points), the objects carried by an instrument's live point or live frame, and the
// vector batch handed to the interface program.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/DBestFitPoints.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/theo/Theodolite.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DSyncMeas.h"
#include "instruments/modes/DSlaveObjsToInst.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/GVector.h"
#include "objects/VectorContainer.h"
#include "olmarek/packets/VXIPGeomFrame.h"
#include "olmarek/packets/VXIPMeasBatchVectors.h"
#include "olmarek/packets/VXIPMeasDataXYZ.h"
#include "olmarek/packets/VXIPMeasRequest.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

using namespace std::chrono_literals;

namespace instrument_followers_test
{

class InstrumentFollowers : public ::testing::Test
{
protected:
    bool Run(const char* operation, SelectionMode mode, std::initializer_list<const CollectionRef*> picks)
    {
        SelectionWrapper& selection = *job.doc.m_pSelection;
        selection.Clear();
        int i = 0;
        for (const CollectionRef* pick : picks)
            selection.SetSelectedRefAt(i++, *pick);
        SelectionBodyCall call(job.doc, view, mode);
        return SelectionBodies::Run(operation, call);
    }
    static void Reading(Instrument& instrument, const Vector& point)
    {
        VXIPMeasDataXYZ data;
        data.m_point = point;
        instrument.OnLiveReading(data, 0.0, 0.0);
        Settle();
    }
    static void Settle() { platform::EventLoop::Get().RunUntil([] { return false; }, 20ms); }
    bool Position(const char* group, const char* point, Vector& at)
    {
        return job.doc.FindTarget("", group, point, &at);
    }
    void AnswerName(const char* expected, const char* answer)
    {
        job.host.AnswerModal<DAskUser>([expected, answer](DAskUser& ask) {
            EXPECT_EQ(ask.m_strText, CString(expected));
            platform::UserActions::Type(ask, olmarek::IDC_ASK_VALUE, answer);
            platform::UserActions::Click(ask, IDOK);
        });
    }

    InstrumentTestJob job;
    CTView view;
};

TEST_F(InstrumentFollowers, TheSlaveMeasuresWithTheMasterIntoTheSuffixedGroup)
{
    XYZDevice& master = job.AddTracker();
    XYZDevice& slave = job.AddTracker();
    slave.SetName("Slave");
    master.SetPlacement(Transform());
    slave.SetPlacement(Transform());
    const InstrumentRef masterRef = master.GetRef(), slaveRef = slave.GetRef();
    CString offered;
    offered.Format("_(%s)", slave.GetFullName().GetString());
    AnswerName(offered, "_S");
    ASSERT_TRUE(Run("CTDoc::OnInstrumentSynchronizedMeasurementMasterSlave",
                    SelectionMode::InstrumentSynchronizedMeasurementMasterSlave, {&masterRef, &slaveRef}));
    DSyncMeas* window = job.doc.GetSyncMeas();
    ASSERT_NE(window, nullptr);

    // The slave sits 5 along X from where the master is: its readings of the same points are 5 less.
    const Vector points[] = {{10, 0, 0}, {0, 10, 0}, {0, 0, 10}};
    const char* names[] = {"P1", "P2", "P3"};
    for (int i = 0; i < 3; ++i) {
        Reading(master, points[i]);
        Reading(slave, points[i] - Vector(5, 0, 0));
        ASSERT_TRUE(master.StoreCurrentReading("", "G", names[i]));
        Settle();
        Vector at;
        ASSERT_TRUE(Position("G_S", names[i], at)) << names[i];
        EXPECT_NEAR(at.Distance(points[i] - Vector(5, 0, 0)), 0.0, 1e-9) << at.x << " " << at.y << " " << at.z;
        if (i == 0) {
            // A measurement by the slave adds no pair; "Done" wants three points.
            ASSERT_TRUE(slave.StoreCurrentReading("", "H", "Q"));
            Settle();
            EXPECT_EQ(window->GetPointList().GetCount(), 1);
            job.host.AnswerMessageBox(IDOK, "You must have 3 common points to locate an instrument.");
            platform::UserActions::Click(*window, IDCANCEL);
            ASSERT_EQ(job.doc.GetSyncMeas(), window);
        }
    }
    ASSERT_EQ(window->GetPointList().GetCount(), 3);

    // Locating the slave fits its group onto the master's: it moves by 5 along X.
    platform::UserActions::Click(*window, IDC_SYNC_LOCATE_SLAVE);
    job.host.AnswerModal<DBestFitPoints>([](DBestFitPoints& fit) {
        platform::UserActions::Click(fit, IDC_BFP_REFIT);
        platform::UserActions::Click(fit, IDOK);
    });
    platform::UserActions::Click(*window, IDCANCEL);
    EXPECT_EQ(job.doc.GetSyncMeas(), nullptr);
    EXPECT_NEAR(slave.GetPlacement().GetTranslation().Distance(Vector(5, 0, 0)), 0.0, 1e-6);
    EXPECT_NEAR(master.GetPlacement().GetTranslation().Length(), 0.0, 1e-12);
}

TEST_F(InstrumentFollowers, MasterSlaveRefusesTheSameInstrumentAndPlainTheodolites)
{
    XYZDevice& tracker = job.AddTracker();
    Theodolite& theodolite = job.AddTheodolite();
    const InstrumentRef trackerRef = tracker.GetRef(), theodoliteRef = theodolite.GetRef();
    job.host.AnswerMessageBox(IDOK, "You must select two DIFFERENT instruments!");
    Run("CTDoc::OnInstrumentSynchronizedMeasurementMasterSlave",
        SelectionMode::InstrumentSynchronizedMeasurementMasterSlave, {&trackerRef, &trackerRef});
    job.host.AnswerMessageBox(IDOK, "At least one of the selected instruments is a Theodolite.");
    Run("CTDoc::OnInstrumentSynchronizedMeasurementMasterSlave",
        SelectionMode::InstrumentSynchronizedMeasurementMasterSlave, {&trackerRef, &theodoliteRef});
    // An empty suffix is asked again; cancelling opens nothing.
    XYZDevice& other = job.AddTracker();
    const InstrumentRef otherRef = other.GetRef();
    CString offered;
    offered.Format("_(%s)", other.GetFullName().GetString());
    AnswerName(offered, "");
    job.host.AnswerMessageBox(IDOK, "You must have a non-blank suffix!");
    job.host.AnswerModal<DAskUser>([](DAskUser& ask) { platform::UserActions::Click(ask, IDCANCEL); });
    Run("CTDoc::OnInstrumentSynchronizedMeasurementMasterSlave",
        SelectionMode::InstrumentSynchronizedMeasurementMasterSlave, {&trackerRef, &otherRef});
    EXPECT_EQ(job.doc.GetSyncMeas(), nullptr);

    // Blanks are a suffix as any other text. An open window goes with its slave instrument.
    AnswerName(offered, "  ");
    Run("CTDoc::OnInstrumentSynchronizedMeasurementMasterSlave",
        SelectionMode::InstrumentSynchronizedMeasurementMasterSlave, {&trackerRef, &otherRef});
    ASSERT_NE(job.doc.GetSyncMeas(), nullptr);
    EXPECT_EQ(job.doc.GetSyncMeas()->m_suffix, CString("  "));
    job.doc.GetDatabase().RemoveInstrument(otherRef);
    EXPECT_EQ(job.doc.GetSyncMeas(), nullptr);
}

TEST_F(InstrumentFollowers, MasterSlaveGoesWithTheCollectionOfItsSlave)
{
    XYZDevice& master = job.AddTracker();
    CollectionArray& database = job.doc.GetDatabase();
    const CollectionRef first = database.GetActiveCollectionRef();
    const CollectionRef other = database.FindOrCreateCollection("Other");
    database.SetActiveCollection(other);
    XYZDevice& slave = job.AddTracker();
    database.SetActiveCollection(first);
    const InstrumentRef masterRef = master.GetRef(), slaveRef = slave.GetRef();
    CString offered;
    offered.Format("_(%s)", slave.GetFullName().GetString());
    AnswerName(offered, "_S");
    Run("CTDoc::OnInstrumentSynchronizedMeasurementMasterSlave",
        SelectionMode::InstrumentSynchronizedMeasurementMasterSlave, {&masterRef, &slaveRef});
    ASSERT_NE(job.doc.GetSyncMeas(), nullptr);
    ASSERT_TRUE(database.RemoveCollection(other));
    EXPECT_EQ(job.doc.GetSyncMeas(), nullptr);
}

// A frame object at the origin, for the objects to carry.
Frame& AddFrame(InstrumentTestJob& job, const char* name)
{
    auto* frame = new Frame;
    frame->SetName(name);
    job.ActiveCollection().GetBlobs().Add(frame);
    frame->UpdateGeometry();
    return *frame;
}

TEST_F(InstrumentFollowers, ObjectsFollowTheLivePointAndGoBackOnRestore)
{
    XYZDevice& tracker = job.AddTracker();
    Reading(tracker, {1, 1, 1});
    Frame& a = AddFrame(job, "A");
    const InstrumentRef trackerRef = tracker.GetRef();
    const BlobRef aRef = a.GetRef();
    Run("CTDoc::OnEditMoveObjectsTranslateUsingInstrumentUpdates",
        SelectionMode::EditMoveObjectsTranslateUsingInstrumentUpdates, {&trackerRef, &aRef});
    DSlaveObjsToInst* mover = tracker.GetSlaveObjectsDialog();
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(mover->GetTitle(), "Translate Objects");
    Reading(tracker, {4, 5, 1});
    EXPECT_NEAR(a.GetTranslation().Distance(Vector(3, 4, 0)), 0.0, 1e-12);
    // Delta and its magnitude in the read-out.
    EXPECT_EQ(mover->GetMotionList().GetItemText(3, 1), "3.0000");
    EXPECT_EQ(mover->GetMotionList().GetItemText(4, 1), "5.0000");
    // The numbers are printed as they are, with the job's decimals.
    Reading(tracker, {1.0 - 1e-5, 1, 1});
    EXPECT_EQ(mover->GetMotionList().GetItemText(3, 1), "-0.0000");
    Reading(tracker, {4, 5, 1});

    // A second mover on the same instrument is refused; the open one stays.
    job.host.AnswerMessageBox(IDOK, "This instrument is already moving objects!");
    Run("CTDoc::OnEditMoveObjectsTranslateUsingInstrumentUpdates",
        SelectionMode::EditMoveObjectsTranslateUsingInstrumentUpdates, {&trackerRef, &aRef});
    EXPECT_EQ(tracker.GetSlaveObjectsDialog(), mover);

    platform::UserActions::Click(*mover, IDCANCEL);
    EXPECT_EQ(tracker.GetSlaveObjectsDialog(), nullptr);
    EXPECT_NEAR(a.GetTranslation().Length(), 0.0, 1e-12);
    // Closed: readings move nothing.
    Reading(tracker, {9, 9, 9});
    EXPECT_NEAR(a.GetTranslation().Length(), 0.0, 1e-12);
}

// An object deleted from the job while the dialog is open is no longer there to move or to put back.
TEST_F(InstrumentFollowers, AnObjectDeletedWhileTheObjectsFollowIsLeftOut)
{
    XYZDevice& tracker = job.AddTracker();
    Reading(tracker, {1, 1, 1});
    Frame& a = AddFrame(job, "A");
    Frame& b = AddFrame(job, "B");
    const InstrumentRef trackerRef = tracker.GetRef();
    const BlobRef aRef = a.GetRef(), bRef = b.GetRef();
    Run("CTDoc::OnEditMoveObjectsTranslateUsingInstrumentUpdates",
        SelectionMode::EditMoveObjectsTranslateUsingInstrumentUpdates, {&trackerRef, &aRef, &bRef});
    DSlaveObjsToInst* mover = tracker.GetSlaveObjectsDialog();
    ASSERT_NE(mover, nullptr);

    job.host.AnswerMessageBox(IDYES, "Are you sure you want to DELETE");
    b.Delete();
    ASSERT_FALSE(job.doc.GetDatabase().IsValidBlobRef(bRef));
    Reading(tracker, {4, 5, 1});
    EXPECT_NEAR(a.GetTranslation().Distance(Vector(3, 4, 0)), 0.0, 1e-12);
    platform::UserActions::Click(*mover, IDCANCEL);
    EXPECT_NEAR(a.GetTranslation().Length(), 0.0, 1e-12);
    EXPECT_EQ(tracker.GetSlaveObjectsDialog(), nullptr);
}

TEST_F(InstrumentFollowers, InSixDTheFirstFrameIsTheReferenceAndEachFrameAsksForTheNext)
{
    XYZDevice& tracker = job.AddTracker(true);
    InterfaceProgram program;
    ASSERT_TRUE(LinkProgram(program, tracker));
    Frame& a = AddFrame(job, "A");
    Transform start;
    start.SetTranslation(2, 0, 0);
    a.SetTransform(start);
    const InstrumentRef trackerRef = tracker.GetRef();
    const BlobRef aRef = a.GetRef();
    Run("CTDoc::OnEditMoveObjectsTranslateUsingInstrumentUpdates",
        SelectionMode::EditMoveObjectsTranslateUsingInstrumentUpdates177, {&trackerRef, &aRef});
    ASSERT_NE(tracker.GetSlaveObjectsDialog(), nullptr);
    EXPECT_EQ(tracker.GetSlaveObjectsDialog()->GetTitle(), "Transform (6D) Objects");
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPMeasRequest>().size() == 1; }));
    EXPECT_EQ(program.Received<VXIPMeasRequest>()[0]->m_requestKind, 2);

    auto frame = [&](const Transform& pose) {
        VXIPGeomFrame packet;
        packet.m_transform = pose;
        tracker.OnGeomFramePacket(packet);
    };
    Transform first;
    first.SetTranslation(10, 0, 0);
    frame(first);
    EXPECT_NEAR(a.GetTranslation().Distance(Vector(2, 0, 0)), 0.0, 1e-12); // the reference: nothing moves
    // The part turned 90 degrees about Z around the reference's origin.
    Transform turned;
    turned.SetRotation(Vector(0, 0, 1), 90.0);
    turned.SetTranslation(10, 0, 0);
    frame(turned);
    // The object at (2, 0, 0) is 8 from the centre of the turn along -X: it ends 8 along -Y from it.
    EXPECT_NEAR(a.GetTranslation().Distance(Vector(10, -8, 0)), 0.0, 1e-9);
    EXPECT_NEAR(a.GetTransform().GetXAxis().Distance(Vector(0, 1, 0)), 0.0, 1e-9);
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPMeasRequest>().size() == 3; }));

    // Leave keeps the objects where they are.
    platform::UserActions::Click(*tracker.GetSlaveObjectsDialog(), IDOK);
    EXPECT_EQ(tracker.GetSlaveObjectsDialog(), nullptr);
    EXPECT_NEAR(a.GetTranslation().Distance(Vector(10, -8, 0)), 0.0, 1e-9);
}

// The tracker stands 100 mm along X, turned 90 degrees about Z; the program reports frames in inches.
Transform TurnedPlacement()
{
    Transform placement;
    placement.SetRotation(Vector(0, 0, 1), 90.0);
    placement.SetTranslation(100, 0, 0);
    return placement;
}

TEST_F(InstrumentFollowers, FramesFromTheProgramMoveTranslatedObjectsByTheLivePoint)
{
    job.doc.m_nUnits = 2; // millimetres
    XYZDevice& tracker = job.AddTracker(true);
    tracker.SetPlacement(TurnedPlacement());
    InterfaceProgram program;
    ASSERT_TRUE(LinkProgram(program, tracker));
    auto send = [&](const Vector& inches) {
        VXIPGeomFrame packet;
        packet.m_transform.SetTranslation(inches);
        ASSERT_TRUE(program.Send(packet));
    };
    send({1, 2, 3});
    // Where the tracker sees (1, 2, 3) inches: turned, in millimetres, then moved by its position.
    const Vector first(100 - 2 * 25.4, 25.4, 3 * 25.4);
    ASSERT_TRUE(RunUntil([&] { return tracker.GetLivePoint().Distance(first) < 1e-9; }));

    Frame& a = AddFrame(job, "A");
    const InstrumentRef trackerRef = tracker.GetRef();
    const BlobRef aRef = a.GetRef();
    Run("CTDoc::OnEditMoveObjectsTranslateUsingInstrumentUpdates",
        SelectionMode::EditMoveObjectsTranslateUsingInstrumentUpdates, {&trackerRef, &aRef});
    DSlaveObjsToInst* mover = tracker.GetSlaveObjectsDialog();
    ASSERT_NE(mover, nullptr);
    EXPECT_LT(mover->GetStartPoint().Distance(first), 1e-9);

    // The part moved (3, 4, 0) inches in the tracker's frame: (-4, 3, 0) inches in the job's.
    send({4, 6, 3});
    const Vector moved(-4 * 25.4, 3 * 25.4, 0);
    EXPECT_TRUE(RunUntil([&] { return a.GetTranslation().Distance(moved) < 1e-9; }))
        << a.GetTranslation().x << " " << a.GetTranslation().y << " " << a.GetTranslation().z;
    EXPECT_NEAR(a.GetTransform().GetXAxis().Distance(Vector(1, 0, 0)), 0.0, 1e-12); // translated only
    EXPECT_EQ(mover->GetMotionList().GetItemText(4, 1), "127.0000"); // |(-4, 3, 0)| inches
    platform::UserActions::Click(*mover, IDOK);
    EXPECT_NEAR(a.GetTranslation().Distance(moved), 0.0, 1e-9);
}

TEST_F(InstrumentFollowers, InSixDTheProgramAnswersEachRequestWithTheNextFrame)
{
    job.doc.m_nUnits = 2; // millimetres
    XYZDevice& tracker = job.AddTracker(true);
    tracker.SetPlacement(TurnedPlacement());
    InterfaceProgram program;
    // Three poses in the tracker's frame (inches): the reference, a turn of 45 degrees and one of 90
    // degrees about the tracker's Z, each at (1, 0, 0).
    std::vector<Transform> poses(3);
    for (int i = 0; i < 3; ++i) {
        poses[i].SetRotation(Vector(0, 0, 1), 45.0 * i);
        poses[i].SetTranslation(1, 0, 0);
    }
    size_t answered = 0;
    program.onPacket = [&](InterfaceProgram& self, CObject& packet) {
        if (DYNAMIC_DOWNCAST(VXIPMeasRequest, &packet) && answered < poses.size()) {
            VXIPGeomFrame frame;
            frame.m_transform = poses[answered++];
            self.Send(frame);
        }
    };
    Frame& a = AddFrame(job, "A");
    const InstrumentRef trackerRef = tracker.GetRef();
    const BlobRef aRef = a.GetRef();
    ASSERT_TRUE(LinkProgram(program, tracker));
    Run("CTDoc::OnEditMoveObjectsTranslateUsingInstrumentUpdates",
        SelectionMode::EditMoveObjectsTranslateUsingInstrumentUpdates177, {&trackerRef, &aRef});
    ASSERT_NE(tracker.GetSlaveObjectsDialog(), nullptr);
    // One request at opening and one after each frame.
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPMeasRequest>().size() == 4; }));
    // The reference pose sits at (100, 25.4, 0) in the job; the part turned 90 degrees about the job's Z
    // around that point, carrying the frame A from the origin to (125.4, -74.6, 0).
    EXPECT_NEAR(a.GetTranslation().Distance(Vector(125.4, -74.6, 0)), 0.0, 1e-9)
        << a.GetTranslation().x << " " << a.GetTranslation().y << " " << a.GetTranslation().z;
    EXPECT_NEAR(a.GetTransform().GetXAxis().Distance(Vector(0, 1, 0)), 0.0, 1e-9);
    platform::UserActions::Click(*tracker.GetSlaveObjectsDialog(), IDCANCEL);
    EXPECT_NEAR(a.GetTranslation().Length(), 0.0, 1e-12);
    EXPECT_NEAR(a.GetTransform().GetXAxis().Distance(Vector(1, 0, 0)), 0.0, 1e-12);
}

TEST_F(InstrumentFollowers, AVectorBatchGoesToTheProgramInTheInstrumentsFrameAndInches)
{
    job.doc.m_nUnits = 2; // millimetres
    XYZDevice& tracker = job.AddTracker(true);
    Transform placement;
    placement.SetTranslation(25.4, 0, 0);
    placement.SetRotation(Vector(0, 0, 1), 90.0);
    tracker.SetPlacement(placement);
    auto* vectors = new VectorContainer;
    vectors->SetName("Skin");
    job.ActiveCollection().GetBlobs().Add(vectors);
    vectors->GetVectors().Add(new GVector("V1", Vector(25.4, 50.8, 0), Vector(0, 2, 0)));
    const BlobRef vectorsRef = vectors->GetRef();
    const InstrumentRef trackerRef = tracker.GetRef();

    // Only the vector-batch instrument type takes it.
    job.host.AnswerMessageBox(IDOK, "This function is not supported by the instrument you selected.");
    Run("CTDoc::OnInstrumentAutomaticMeasurementMeasureBatchOfVectors",
        SelectionMode::InstrumentAutomaticMeasurementMeasureBatchOfVectors, {&trackerRef, &vectorsRef});
    tracker.SetTypeCode(85);
    // Another object is refused.
    auto* points = new Container;
    points->SetName("Skin Measured");
    job.ActiveCollection().GetBlobs().Add(points);
    const BlobRef pointsRef = points->GetRef();
    job.host.AnswerMessageBox(IDOK, "Invalid object selected.");
    Run("CTDoc::OnInstrumentAutomaticMeasurementMeasureBatchOfVectors",
        SelectionMode::InstrumentAutomaticMeasurementMeasureBatchOfVectors, {&trackerRef, &pointsRef});

    InterfaceProgram program;
    ASSERT_TRUE(LinkProgram(program, tracker));
    // "Skin Measured" is taken: the trailing number goes up.
    AnswerName("Skin Measured1", "Skin Measured1");
    Run("CTDoc::OnInstrumentAutomaticMeasurementMeasureBatchOfVectors",
        SelectionMode::InstrumentAutomaticMeasurementMeasureBatchOfVectors, {&trackerRef, &vectorsRef});
    ASSERT_TRUE(RunUntil([&] { return program.Received<VXIPMeasBatchVectors>().size() == 1; }));
    const VXIPMeasBatchVectors& batch = *program.Received<VXIPMeasBatchVectors>()[0];
    ASSERT_EQ(batch.m_items.GetSize(), 1ul);
    const VXIPMeasBatchVectorsItem& item = batch.m_items[0];
    EXPECT_EQ(item.m_collection, job.ActiveCollection().GetName());
    EXPECT_EQ(item.m_group, "Skin Measured1");
    EXPECT_EQ(item.m_target, "V1");
    // World (1, 2, 0) inches is (2, 0, 0) from the tracker turned 90 degrees; +Y is its +X.
    EXPECT_NEAR(item.m_point.Distance(Vector(2, 0, 0)), 0.0, 1e-9);
    EXPECT_NEAR(item.m_direction.Distance(Vector(1, 0, 0)), 0.0, 1e-9);

    // Cancelling the name sends nothing.
    job.host.AnswerModal<DAskUser>([](DAskUser& ask) { platform::UserActions::Click(ask, IDCANCEL); });
    Run("CTDoc::OnInstrumentAutomaticMeasurementMeasureBatchOfVectors",
        SelectionMode::InstrumentAutomaticMeasurementMeasureBatchOfVectors, {&trackerRef, &vectorsRef});
    platform::EventLoop::Get().RunUntil([] { return false; }, 200ms);
    EXPECT_EQ(program.Received<VXIPMeasBatchVectors>().size(), 1u);
}

} // namespace instrument_followers_test
