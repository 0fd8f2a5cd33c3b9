// Context-sensitive measurement: the interface program hears of the operator's job-tree selection and asks for
// it to be measured, over the real link.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/ContextSensitiveMeasurementWrapper.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DBig.h"
#include "instruments/dialogs/DMultiMeasure.h"
#include "instruments/dialogs/DStreamAutoMeas.h"
#include "instruments/dialogs/DSyncMeasPoll.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "instruments/tests/RunUntil.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Perimeter.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "olmarek/packets/VXIPContextSensitiveMeasurement.h"
#include "olmarek/packets/VXIPGeomCircle.h"
#include "olmarek/packets/VXIPMeasGroup.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPScanPerimeter.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowList.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace std::chrono_literals;

namespace
{

class ContextMeasurement : public testing::Test
{
protected:
    void SetUp() override
    {
        tracker = &job.AddTracker(true);
        Transform placement;
        placement.SetTranslation(10, 0, 0);
        tracker->SetPlacement(placement);
        ASSERT_TRUE(LinkProgram(program, *tracker));
        group = AddObject(new Container, "Holes");
        group->AddTarget(Vector(1, 0, 0), "H1", 0.0);
        group->AddTarget(Vector(2, 0, 0), "H2", 0.0);
        auto* ring = new Perimeter;
        ring->AddPoint(Vector(0, 0, 0));
        ring->AddPoint(Vector(1, 0, 0));
        ring->AddPoint(Vector(1, 1, 0));
        ring->SetClosed(true);
        perimeter = AddObject(ring, "Edge");
    }
    template <class T> T* AddObject(T* object, const char* name)
    {
        object->SetName(name);
        job.ActiveCollection().GetBlobs().Add(object);
        return object;
    }
    // The program's packet: a mode switch or a measurement request.
    bool FromProgram(LONG enable, LONG request, LONG perPoint = 0)
    {
        VXIPContextSensitiveMeasurement packet;
        packet.m_enable = enable;
        packet.m_request = request;
        packet.m_perPoint = perPoint;
        ContextSensitiveMeasurementWrapper& context = tracker->GetContextMeasurement();
        return program.Send(packet) && RunUntil([&] { return request != 0 || context.IsEnabled() == (enable != 0); });
    }
    void Select(DatabaseItem* item) { job.doc.GetDatabase().NotifyItemSelected(item); }
    std::vector<VXIPContextSensitiveMeasurement*> Told() const
    {
        return program.Received<VXIPContextSensitiveMeasurement>();
    }
    void Settle() { RunUntil([] { return false; }, 150ms); }

    InstrumentTestJob job;
    XYZDevice* tracker = nullptr;
    InterfaceProgram program;
    Container* group = nullptr;
    Perimeter* perimeter = nullptr;
};

} // namespace

TEST_F(ContextMeasurement, TheProgramHearsOfSelectionsOnlyWhileTheModeIsOn)
{
    Select(group);
    Settle();
    EXPECT_TRUE(Told().empty()) << "the mode starts off";
    EXPECT_EQ(tracker->GetContextMeasurement().GetCurrentObject(), nullptr);

    ASSERT_TRUE(FromProgram(1, 0));
    Select(perimeter);
    ASSERT_TRUE(RunUntil([&] { return Told().size() == 1; }));
    EXPECT_EQ(Told()[0]->m_className, "Perimeter CLOSED");
    EXPECT_EQ(Told()[0]->m_objectName, job.ActiveCollection().GetName() + "::Edge");
    perimeter->SetClosed(false);
    Select(perimeter);
    ASSERT_TRUE(RunUntil([&] { return Told().size() == 2; }));
    EXPECT_EQ(Told()[1]->m_className, "Perimeter OPEN");
    Select(group);
    ASSERT_TRUE(RunUntil([&] { return Told().size() == 3; }));
    EXPECT_EQ(Told()[2]->m_className, "Container");
    EXPECT_EQ(tracker->GetContextMeasurement().GetCurrentObject(), group);

    ASSERT_TRUE(FromProgram(0, 0));
    EXPECT_EQ(tracker->GetContextMeasurement().GetCurrentObject(), nullptr);
    Select(perimeter);
    Settle();
    EXPECT_EQ(Told().size(), 3u);
}

TEST_F(ContextMeasurement, ADeletedSelectionIsWithdrawnAndNotMeasured)
{
    ASSERT_TRUE(FromProgram(1, 0));
    Select(group);
    ASSERT_TRUE(RunUntil([&] { return Told().size() == 1; }));
    job.doc.GetDatabase().RemoveBlob(group->GetRef());
    ASSERT_TRUE(RunUntil([&] { return Told().size() == 2; }));
    EXPECT_TRUE(Told()[1]->m_className.IsEmpty());
    EXPECT_TRUE(Told()[1]->m_objectName.IsEmpty());
    ASSERT_TRUE(FromProgram(1, 1, 1));
    Settle();
    EXPECT_TRUE(program.Received<VXIPMeasGroup>().empty());
    EXPECT_EQ(job.doc.GetStreamAutoMeas(), nullptr);
}

TEST_F(ContextMeasurement, ASelectionInARemovedCollectionIsWithdrawnAndNotMeasured)
{
    // The selected group lies in another collection than the instrument's; that collection goes.
    auto* other = new Collection;
    other->SetName("Other");
    const CollectionRef otherRef = job.doc.GetDatabase().AddCollection(other);
    auto* elsewhere = new Container;
    elsewhere->SetName("Far");
    elsewhere->AddTarget(Vector(5, 0, 0), "F1", 0.0);
    other->GetBlobs().Add(elsewhere);
    ASSERT_TRUE(FromProgram(1, 0));
    Select(elsewhere);
    ASSERT_TRUE(RunUntil([&] { return Told().size() == 1; }));
    ASSERT_EQ(tracker->GetContextMeasurement().GetCurrentObject(), elsewhere);

    ASSERT_TRUE(job.doc.GetDatabase().RemoveCollection(otherRef));
    EXPECT_EQ(tracker->GetContextMeasurement().GetCurrentObject(), nullptr);
    ASSERT_TRUE(RunUntil([&] { return Told().size() == 2; }));
    EXPECT_TRUE(Told()[1]->m_className.IsEmpty());
    ASSERT_TRUE(FromProgram(1, 1, 1));
    Settle();
    EXPECT_TRUE(program.Received<VXIPMeasGroup>().empty());
}

TEST_F(ContextMeasurement, ASelectedPointIsAnnouncedButNeverHeldForARequest)
{
    ASSERT_TRUE(FromProgram(1, 0));
    Select(group->GetTargets().GetAt(0ul));
    ASSERT_TRUE(RunUntil([&] { return Told().size() == 1; }));
    EXPECT_EQ(Told()[0]->m_className, "Target");
    EXPECT_TRUE(Told()[0]->m_objectName.IsEmpty()) << "a point is no geometric object";
    EXPECT_EQ(tracker->GetContextMeasurement().GetCurrentObject(), nullptr);
    // The point goes without the job announcing it; a request afterwards touches nothing.
    BKWObArray<TargetRef> points;
    group->GetTargets().GetTargetRefs(points);
    job.doc.GetDatabase().RemoveTargets(points);
    ASSERT_TRUE(FromProgram(1, 1, 1));
    Settle();
    EXPECT_TRUE(program.Received<VXIPMeasGroup>().empty());
    EXPECT_EQ(job.doc.GetStreamAutoMeas(), nullptr);
}

TEST_F(ContextMeasurement, APointGroupIsMeasuredIntoTheNextFreeMeasuredName)
{
    AddObject(new Container, "Holes_measured");
    ASSERT_TRUE(FromProgram(1, 0));
    Select(group);
    ASSERT_TRUE(FromProgram(1, 1, 1)); // point by point
    ASSERT_TRUE(RunUntil([&] { return !program.Received<VXIPMeasGroup>().empty(); }));
    const VXIPMeasGroup& batch = *program.Received<VXIPMeasGroup>()[0];
    const CString name = job.ActiveCollection().GetBlobs().MakeUniqueGroupName("Holes_measured", TRUE);
    ASSERT_NE(name, "Holes_measured");
    EXPECT_EQ(batch.m_groupSuffix, name.Mid(name.ReverseFind('_')));
    EXPECT_TRUE(batch.m_targetSuffix.IsEmpty());
    ASSERT_EQ(batch.m_points.GetSize(), 2u);
    EXPECT_EQ(batch.m_points.GetAt(1ul)->m_target, "H2");

    // Without the per-point flag the streaming measurement of the group opens.
    ASSERT_TRUE(FromProgram(1, 1, 0));
    ASSERT_TRUE(RunUntil([&] { return job.doc.GetStreamAutoMeas() != nullptr; }));
    job.doc.GetStreamAutoMeas()->DestroyWindow();
}

TEST_F(ContextMeasurement, VectorGroupsPerimetersAndCirclesAreMeasuredTheirWay)
{
    auto* vectors = AddObject(new VectorContainer, "Normals");
    vectors->AddNamedVector("N1", Vector(0, 0, 0), Vector(0, 0, 1));
    ASSERT_TRUE(FromProgram(1, 0));
    Select(vectors);
    ASSERT_TRUE(FromProgram(1, 1));
    ASSERT_TRUE(RunUntil([&] { return job.doc.GetMultiMeasure() != nullptr; }));
    const DMultiMeasure::Settings& settings = job.doc.GetMultiMeasure()->GetSettings();
    EXPECT_EQ(settings.resultPointGroup, CString("Normals_measured"));
    EXPECT_TRUE(settings.actualToNominal);
    EXPECT_FALSE(settings.projectOntoNormal);
    EXPECT_EQ(settings.skipAngle, 90.0);
    EXPECT_EQ(settings.instrument, tracker->GetRef());
    job.doc.GetMultiMeasure()->DestroyWindow();

    Select(perimeter);
    ASSERT_TRUE(FromProgram(1, 1));
    ASSERT_TRUE(RunUntil([&] { return !program.Received<VXIPScanPerimeter>().empty(); }));
    EXPECT_EQ(program.Received<VXIPScanPerimeter>()[0]->m_name, "Edge");

    auto* circle = AddObject(new Circle, "Bore");
    Transform at;
    at.SetTranslation(12, 3, 0);
    circle->SetTransform(at);
    circle->m_radius = 0.5;
    job.doc.m_nUnits = 2; // millimetres: the circle goes out in inches
    Select(circle);
    ASSERT_TRUE(FromProgram(1, 1));
    ASSERT_TRUE(RunUntil([&] { return !program.Received<VXIPGeomCircle>().empty(); }));
    const VXIPGeomCircle& sent = *program.Received<VXIPGeomCircle>()[0];
    EXPECT_EQ(sent.m_name, "Bore");
    EXPECT_DOUBLE_EQ(sent.m_radius, 0.5 / 25.4);
    EXPECT_NEAR(sent.m_transform.GetTranslation().x, 2 / 25.4, 1e-12) << "in the instrument frame";
    EXPECT_NEAR(sent.m_transform.GetTranslation().y, 3 / 25.4, 1e-12);
}

TEST_F(ContextMeasurement, ACollectionIsNotMeasured)
{
    Collection& collection = job.ActiveCollection();
    ASSERT_TRUE(FromProgram(1, 0));
    Select(&collection);
    ASSERT_TRUE(RunUntil([&] { return Told().size() == 1; }));
    for (LONG perPoint : {0, 1}) {
        ASSERT_TRUE(FromProgram(1, 1, perPoint));
        Settle();
        EXPECT_TRUE(program.Received<VXIPMeasGroup>().empty());
        EXPECT_TRUE(program.Received<VXIPMeasurement>().empty());
        EXPECT_EQ(job.doc.GetStreamAutoMeas(), nullptr);
        EXPECT_EQ(job.doc.GetMultiMeasure(), nullptr);
    }
}

TEST_F(ContextMeasurement, AStreamedGroupFollowsRemovalsAndALostMeasurementCollectionStopsIt)
{
    job.doc.m_userInteractionMode.m_mode = VXIPUserInteractionMode::manual;
    Container* later = AddObject(new Container, "Later");
    later->AddTarget(Vector(3, 0, 0), "L1", 0.0);
    CollectionArray& database = job.doc.GetDatabase();
    const CollectionRef otherRef = database.FindOrCreateCollection("Other");
    DStreamAutoMeas* dialog = job.doc.StartStreamAutoMeasure(tracker->GetRef(), later->GetRef(), "LaterMeas", -1,
                                                             database.GetCollection(otherRef));
    ASSERT_NE(dialog, nullptr);
    RunUntil([] { return false; }, 50ms);
    auto requests = [&] { return program.Received<VXIPMeasurement>(); };

    // An object before the group goes: the dialog still measures its own group's point.
    database.RemoveBlob(perimeter->GetRef());
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_STREAM_SINGLE_POINT));
    ASSERT_TRUE(RunUntil([&] { return requests().size() == 1; }));
    EXPECT_EQ(requests()[0]->m_target, "L1");
    EXPECT_EQ(requests()[0]->m_collection, "Other");

    // The measurement collection goes: nothing more is asked for, and closing reaches nothing gone.
    ASSERT_TRUE(database.RemoveCollection(otherRef));
    ASSERT_TRUE(platform::UserActions::Click(*dialog, IDC_STREAM_SINGLE_POINT));
    Settle();
    EXPECT_EQ(requests().size(), 1u);
    platform::UserActions::Close(*dialog);
    EXPECT_EQ(job.doc.GetStreamAutoMeas(), nullptr);
}

TEST(MeasurementWindows, CloseWithTheirJob)
{
    platform::ScriptedUiHost host;
    auto doc = std::make_unique<CTDoc>();
    ASSERT_TRUE(doc->OnNewDocument());
    doc->OpenSyncMeasPolling();
    const std::vector<const CWnd*> windows = {doc->StartStreamAutoMeasure(InstrumentRef(), BlobRef(), "G"),
                                              doc->GetSyncMeasPoll(), doc->ShowBigTextWindow()};
    auto open = [](const CWnd* window) {
        const std::vector<CWnd*> all = platform::AllWindows();
        return std::find(all.begin(), all.end(), window) != all.end();
    };
    for (const CWnd* window : windows) {
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(open(window));
    }
    // A new job in the same document: the measuring windows go, and so does the big-text read-out,
    // whose entries go with the job.
    ASSERT_TRUE(doc->OnNewDocument());
    for (const CWnd* window : windows)
        EXPECT_FALSE(open(window));
    EXPECT_EQ(doc->GetStreamAutoMeas(), nullptr);
    EXPECT_EQ(doc->GetSyncMeasPoll(), nullptr);
    EXPECT_EQ(doc->GetBigWindow(), nullptr);

    // The document's end closes a window opened since.
    const CWnd* big = doc->ShowBigTextWindow();
    ASSERT_NE(big, nullptr);
    doc.reset();
    EXPECT_FALSE(open(big)) << "a window left open would work on a job that is gone";
}

TEST(ContextMeasurementPacket, SurvivesItsRecord)
{
    VXIPContextSensitiveMeasurement sent;
    sent.m_enable = 1;
    sent.m_request = 1;
    sent.m_className = "Container";
    sent.m_objectName = "A::B";
    sent.m_perPoint = 1;
    VXIPContextSensitiveMeasurement read;
    ASSERT_EQ(LoadRecord(Store(sent), [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_className, "Container");
    EXPECT_EQ(read.m_objectName, "A::B");
    EXPECT_EQ(read.m_enable + read.m_request + read.m_perPoint, 3);
}
