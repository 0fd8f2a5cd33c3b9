// One instrument's interface program asking for another instrument's measurements, over the real link.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/InstCaptureMeasWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "instruments/tests/RunUntil.h"
#include "olmarek/packets/VXIPCaptureAnotherInstsMeasurements.h"
#include "olmarek/packets/VXIPHitMeasureButton.h"
#include "olmarek/packets/VXIPMeasDataXYZ.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace
{

// With add false the request asks for removal. It does not say who is asking: that follows from
// the instrument whose wrapper receives it.
VXIPCaptureAnotherInstsMeasurements CaptureRequest(const CString& collection, LONG index, bool add, bool trigger = false)
{
    VXIPCaptureAnotherInstsMeasurements request;
    request.m_collection = collection;
    request.m_instrumentIndex = index;
    request.m_add = add ? 1 : 0;
    request.m_trigger = trigger ? 1 : 0;
    return request;
}

// Observation i lies at (i, 2, 3), so the X value shows which observation a copy holds and whether
// their order was kept.
VXIPMeasurement MeasurementPacket(const char* group, const char* target, int observations, int increment)
{
    VXIPMeasurement packet;
    packet.m_group = group;
    packet.m_target = target;
    packet.m_targetIncrement = increment;
    for (int i = 0; i < observations; ++i) {
        auto* data = new VXIPMeasDataXYZ;
        data->m_point = Vector(i, 2, 3);
        packet.m_data.Add(data);
    }
    return packet;
}

class MeasurementCapture : public testing::Test
{
protected:
    // A request as it comes off the link of the capturing instrument.
    void Receive(Instrument& capturing, VXIPCaptureAnotherInstsMeasurements sent)
    {
        // The handler gets a packet rebuilt from the stored record, so a field that Serialize left
        // out would not reach it.
        VXIPCaptureAnotherInstsMeasurements packet;
        // A failed ASSERT leaves only this helper, before the wrapper sees the packet; the calling
        // test carries on.
        ASSERT_EQ(LoadRecord(Store(sent), [&](CArchive& ar) { packet.Serialize(ar); }), 0u);
        capturing.GetCaptureWrapper().OnCaptureRequest(packet);
    }
    // The list belongs to the instrument being measured with and names those who want its
    // measurements. It does not say what the instrument itself captures.
    const BKWObArray<InstrumentRef>& CapturesOf(Instrument& instrument)
    {
        return instrument.GetCaptureWrapper().GetCaptures();
    }
    CString Active() { return job.ActiveCollection().GetName(); }

    InstrumentTestJob job;
};

} // namespace

TEST_F(MeasurementCapture, RequestsAddOnceAndRemoveOnlyWhatIsListed)
{
    XYZDevice& a = job.AddTracker();
    XYZDevice& b = job.AddTracker();
    XYZDevice& c = job.AddTracker();
    const LONG indexOfB = b.GetIndex().GetIndex();

    Receive(a, CaptureRequest("", indexOfB, true)); // blank: the active collection
    // Naming the active collection outright reaches the same instrument as the blank name, so this
    // is a duplicate of the request before it.
    Receive(a, CaptureRequest(Active(), indexOfB, true));
    ASSERT_EQ(CapturesOf(b).GetSize(), 1u) << "the same capturing instrument is listed once";
    EXPECT_TRUE(*CapturesOf(b).GetAt(0ul) == a.GetRef());
    Receive(c, CaptureRequest("", indexOfB, true));
    ASSERT_EQ(CapturesOf(b).GetSize(), 2u);
    EXPECT_EQ(CapturesOf(a).GetSize(), 0u) << "the request goes to the named instrument, not the asking one";

    // Removing an entry that is not there has to leave the list as it is, here empty.
    Receive(c, CaptureRequest("", a.GetIndex().GetIndex(), false)); // c is not listed on a
    EXPECT_EQ(CapturesOf(a).GetSize(), 0u);
    // Only A's entry goes. C's, which stood at position 1, moves up to 0.
    Receive(a, CaptureRequest("", indexOfB, false));
    ASSERT_EQ(CapturesOf(b).GetSize(), 1u);
    EXPECT_TRUE(*CapturesOf(b).GetAt(0ul) == c.GetRef());
}

TEST_F(MeasurementCapture, RequestsNamingNoInstrumentChangeNothing)
{
    XYZDevice& a = job.AddTracker();
    XYZDevice& b = job.AddTracker();
    // The two trackers have the indexes 0 and 1. The first row pairs a valid index with an unknown
    // collection; the others use the active collection with the first index past the end, one far
    // beyond it and a negative one.
    const struct {
        const char* collection;
        LONG index;
    } cases[] = {{"No Such Collection", 1}, {"", 2}, {"", 1000}, {"", -1}};
    for (const auto& request : cases) {
        Receive(a, CaptureRequest(request.collection, request.index, true));
        // Nothing is reset between rows, so an entry added by one request would also fail the rows
        // after it. The sizes are unsigned, so their sum is 0 only if both lists are empty.
        EXPECT_EQ(CapturesOf(a).GetSize() + CapturesOf(b).GetSize(), 0u)
            << request.collection << " " << request.index;
    }
}

TEST_F(MeasurementCapture, ReferenceChangesEndEveryCapture)
{
    XYZDevice& a = job.AddTracker();
    XYZDevice& b = job.AddTracker();
    job.AddTracker();
    // Kept by value, so that B can be looked up again after the removal. B is at index 1, and
    // removing index 2 behind it leaves its reference valid.
    const InstrumentRef refOfB = b.GetRef();
    Receive(a, CaptureRequest("", refOfB.GetInstrumentIndex().GetIndex(), true));
    ASSERT_EQ(CapturesOf(b).GetSize(), 1u);
    // Removing another instrument of the job ends it.
    job.doc.GetDatabase().RemoveInstrument(InstrumentRef(refOfB, InstrumentIndex(2)));
    EXPECT_EQ(CapturesOf(*job.doc.GetDatabase().GetInstrument(refOfB)).GetSize(), 0u);

    // The removal ended the first capture, so it has to be set up again before the second half can
    // show anything.
    Receive(a, CaptureRequest("", refOfB.GetInstrumentIndex().GetIndex(), true));
    ASSERT_EQ(CapturesOf(b).GetSize(), 1u);
    // No instrument is ever put in this collection. Its removal ends the capture even though
    // neither A nor B is in it.
    const CollectionRef other = job.doc.GetDatabase().FindOrCreateCollection("Other");
    ASSERT_TRUE(job.doc.GetDatabase().RemoveCollection(other));
    EXPECT_EQ(CapturesOf(b).GetSize(), 0u) << "a removed collection ends it";
}

// B's measurements reach the programs of the instruments that asked for them, while those are connected.
TEST_F(MeasurementCapture, MeasurementsAreForwardedToTheConnectedCapturingPrograms)
{
    XYZDevice& a = job.AddTracker(true);
    XYZDevice& b = job.AddTracker(true);
    XYZDevice& c = job.AddTracker(true);
    InterfaceProgram programA, programB, programC;
    ASSERT_TRUE(LinkProgram(programA, a));
    ASSERT_TRUE(LinkProgram(programB, b));
    ASSERT_TRUE(LinkProgram(programC, c));

    // A's program asks for B's measurements and to trigger B at once; C's program only asks.
    VXIPCaptureAnotherInstsMeasurements ask = CaptureRequest(Active(), b.GetIndex().GetIndex(), true, true);
    ASSERT_TRUE(programA.Send(ask));
    // The request travels over the link, so its effect appears only once the event loop has run;
    // checking straight after Send would be too early.
    ASSERT_TRUE(RunUntil([&] { return CapturesOf(b).GetSize() == 1; }));
    ASSERT_TRUE(RunUntil([&] { return !programB.Received<VXIPHitMeasureButton>().empty(); }));
    EXPECT_EQ(programB.Received<VXIPHitMeasureButton>()[0]->m_value, 1) << "the measure button is pressed";
    VXIPCaptureAnotherInstsMeasurements quietly = CaptureRequest("", b.GetIndex().GetIndex(), true);
    ASSERT_TRUE(programC.Send(quietly));
    // Waiting for the second entry shows that C's request has been handled, so the count of button
    // presses that follows is taken after it.
    ASSERT_TRUE(RunUntil([&] { return CapturesOf(b).GetSize() == 2; }));
    EXPECT_EQ(programB.Received<VXIPHitMeasureButton>().size(), 1u);
    // The link is closed only after C's request was listed, so the check on programC below
    // concerns the lost connection and not a request that never arrived.
    c.CloseInterfaceLink();

    // Three observations with an increment of 1 take the name from P1 through P2 and P3 to P4,
    // which is the name the copy carries.
    VXIPMeasurement measured = MeasurementPacket("G", "P1", 3, 1);
    ASSERT_TRUE(programB.Send(measured));
    ASSERT_TRUE(RunUntil([&] { return !programA.Received<VXIPCaptureAnotherInstsMeasurements>().empty(); }));
    // The condition is never true, so this simply runs the event loop for the full time and gives
    // an unwanted second copy the chance to arrive before the count is checked.
    RunUntil([] { return false; }, 200ms);
    ASSERT_EQ(programA.Received<VXIPCaptureAnotherInstsMeasurements>().size(), 1u);
    const VXIPCaptureAnotherInstsMeasurements& copy = *programA.Received<VXIPCaptureAnotherInstsMeasurements>()[0];
    EXPECT_EQ(copy.m_instrumentIndex, b.GetIndex().GetIndex());
    EXPECT_EQ(copy.m_collection, Active());
    EXPECT_EQ(copy.m_measurement.m_group, "G");
    EXPECT_EQ(copy.m_measurement.m_target, "P4") << "the name left after the three observations";
    ASSERT_EQ(copy.m_measurement.m_data.GetSize(), 3u);
    // The array hands out base pointers, hence the cast. Element 2 is the third observation, at
    // (2, 2, 3).
    EXPECT_EQ(static_cast<VXIPMeasDataXYZ*>(copy.m_measurement.m_data.GetAt(2ul))->m_point, Vector(2, 2, 3));
    EXPECT_TRUE(programC.Received<VXIPCaptureAnotherInstsMeasurements>().empty())
        << "a disconnected capturing instrument gets nothing";
    EXPECT_TRUE(programB.Received<VXIPCaptureAnotherInstsMeasurements>().empty());

    // A live reading of B is not a measurement and is not forwarded.
    auto* live = new VXIPMeasDataXYZ;
    live->m_point = Vector(7, 7, 7);
    CObArray batch;
    // CObArray does not own what its pointers refer to, so the reading is deleted by hand, and
    // only after SendPackets has returned.
    batch.Add(live);
    ASSERT_TRUE(programB.SendPackets(batch));
    delete live;
    // The program sends the point in the instrument's own frame, while the live point includes its
    // placement. Seeing it arrive proves that the reading was handled, so the unchanged count
    // below is not just a matter of timing.
    ASSERT_TRUE(RunUntil([&] { return b.GetLivePoint() == b.GetPlacement() * Vector(7, 7, 7); }));
    RunUntil([] { return false; }, 100ms);
    EXPECT_EQ(programA.Received<VXIPCaptureAnotherInstsMeasurements>().size(), 1u);
}

// Reordering the collections moves the capturing instrument to another collection index: a capture
// kept by its old reference would send B's measurements to the program of whatever instrument now
// stands there.
TEST_F(MeasurementCapture, ReorderedCollectionsSendNoCopiesToAnotherInstrument)
{
    CollectionArray& database = job.doc.GetDatabase();
    XYZDevice& a = job.AddTracker(true); // collection 0, instrument 0
    XYZDevice& b = job.AddTracker(true); // collection 0, instrument 1
    const CollectionRef first = job.ActiveCollection().GetRef();
    const CollectionRef other = database.FindOrCreateCollection("Other");
    // New trackers go into the active collection, so "Other" is made active just for C. The first
    // one is restored afterwards, because the request below names the active collection and B has
    // to be found there.
    database.SetActiveCollection(other);
    XYZDevice& c = job.AddTracker(true); // collection 1, instrument 0
    database.SetActiveCollection(first);
    InterfaceProgram programA, programB, programC;
    ASSERT_TRUE(LinkProgram(programA, a));
    ASSERT_TRUE(LinkProgram(programB, b));
    ASSERT_TRUE(LinkProgram(programC, c));
    VXIPCaptureAnotherInstsMeasurements ask = CaptureRequest(Active(), b.GetIndex().GetIndex(), true);
    ASSERT_TRUE(programA.Send(ask));
    ASSERT_TRUE(RunUntil([&] { return CapturesOf(b).GetSize() == 1; }));
    // A copy of the reference, taken before the reordering, as the list may change with it.
    const InstrumentRef heldForA = *CapturesOf(b).GetAt(0ul);

    // The first collection moves from 0 to 1 and "Other" takes its place at 0. C, at collection 1,
    // instrument 0, thereby gets the reference that A had.
    database.ChangeCollectionOrder(first, 1);
    // Without this match a stale reference would not lead to C, and the empty result at the end
    // would prove nothing.
    ASSERT_TRUE(c.GetRef() == heldForA) << "C now stands where A stood";

    VXIPMeasurement measured = MeasurementPacket("G", "P1", 1, 1);
    ASSERT_TRUE(programB.Send(measured));
    // One observation was sent, yet the size waited for is 2, as the list already holds an entry
    // before it. Once it is reached, B has stored the measurement and any copy would be on its
    // way.
    ASSERT_TRUE(RunUntil([&] { return b.GetMeasurements().GetSize() == 2; }));
    RunUntil([] { return false; }, 200ms);
    EXPECT_TRUE(programC.Received<VXIPCaptureAnotherInstsMeasurements>().empty());
}

TEST(CapturePacket, SurvivesItsRecord)
{
    VXIPCaptureAnotherInstsMeasurements sent = CaptureRequest("Job", 3, true, true);
    // The measurement is a packet inside the packet, so its names and both observations have to
    // come through the outer record as well.
    sent.m_measurement = MeasurementPacket("G", "P7", 2, 0);
    VXIPCaptureAnotherInstsMeasurements read;
    ASSERT_EQ(LoadRecord(Store(sent), [&](CArchive& ar) { read.Serialize(ar); }), 0u);
    EXPECT_EQ(read.m_collection, "Job");
    EXPECT_EQ(read.m_instrumentIndex, 3);
    EXPECT_EQ(read.m_add, 1);
    EXPECT_EQ(read.m_trigger, 1);
    EXPECT_EQ(read.m_measurement.m_target, "P7");
    ASSERT_EQ(read.m_measurement.m_data.GetSize(), 2u);
    EXPECT_EQ(static_cast<VXIPMeasDataXYZ*>(read.m_measurement.m_data.GetAt(1ul))->m_point, Vector(1, 2, 3));
}
