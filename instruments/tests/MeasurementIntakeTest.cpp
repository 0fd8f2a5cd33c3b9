// Measurements and live readings from an interface program becoming records bound to named points.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AuxiliaryDataWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "instruments/devices/theo/Theodolite.h"
#include "instruments/devices/xyz/UncertXyzShot.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DServoView.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/packets/VXIPAuxDataWhammy.h"
#include "olmarek/packets/VXIPMeasDataEDMTheo.h"
#include "olmarek/packets/VXIPMeasDataTheo.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPUpdate.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace
{

// Feeds instruments with packets built in memory and checks the records, named points and live
// state that result. The helpers make readings and packets, which go to the packet and live
// reading handlers of a tracker, theodolite or total station; the tests then look up records by
// index and points by name. Slot 0 of an instrument's measurements holds its live record, so
// stored records start at 1 and a count is one more than the number stored. The use mode set on
// the document decides which records of a point stay active, and so where the point lies.
VXIPMeasDataUncertXYZ* Reading(double x, double y, double z, bool valid = true)
{
    auto* data = new VXIPMeasDataUncertXYZ;
    data->m_point.Set(x, y, z);
    data->m_uncertainty.Set(0.5, 0.5, 1.0);
    data->m_valid = valid ? 1 : 0;
    return data;
}

// Observation i is placed at (i + 1, 0, 0), so the x of a resulting point tells which observations
// it came from: three give x = 1, 2 and 3. An increment of 0 leaves the target name the same for
// every observation.
VXIPMeasurement Packet(const char* collection, const char* group, const char* target, int observations,
                       int increment = 0)
{
    VXIPMeasurement packet;
    packet.m_collection = collection;
    packet.m_group = group;
    packet.m_target = target;
    packet.m_targetIncrement = increment;
    for (int i = 0; i < observations; ++i)
        packet.m_data.Add(Reading(i + 1.0, 0, 0));
    return packet;
}

// One point's readings, each "name value units".
VXIPAuxDataPoint* AuxPoint(std::initializer_list<std::tuple<const char*, double, const char*>> readings)
{
    auto* point = new VXIPAuxDataPoint;
    for (const auto& reading : readings) {
        auto* item = new AuxiliaryDataItem;
        item->m_name = std::get<0>(reading);
        item->m_value = std::get<1>(reading);
        item->m_units = std::get<2>(reading);
        // Each reading carries one note, so that a test can see whether notes travel along with
        // the value.
        item->m_notes.Add("from the probe");
        point->m_readings.Add(item);
    }
    return point;
}

class Intake : public testing::Test
{
protected:
    // A blank collection name stands for the active collection. Gives null when the point is not
    // found, which the tests also use to show that nothing was made.
    Target* Point(const char* collection, const char* group, const char* name)
    {
        TargetRef found;
        if (!job.doc.GetDatabase().FindTarget(collection, group, name, found))
            return nullptr;
        return job.doc.GetDatabase().GetTarget(found);
    }
    // Index 0 is the live record, the first stored one is 1. The index is not checked, so the
    // count has to be known first.
    Measurement& Record(unsigned long index) { return *tracker.GetMeasurements().GetAt(index); }

    InstrumentTestJob job;
    // Has to stay below job: members are initialised in the order they are declared, and this one
    // calls into it.
    XYZDevice& tracker = job.AddTracker();
};

} // namespace

TEST_F(Intake, EachObservationGoesToTheNextNameOfItsPacket)
{
    // Starting at P1 with a step of 1, the three observations go to P1, P2 and P3, one record
    // each.
    VXIPMeasurement packet = Packet("", "G", "P1", 3, 1);
    tracker.OnMeasurementPacket(packet);
    ASSERT_EQ(tracker.GetMeasurements().GetSize(), 4u);
    const char* names[] = {"P1", "P2", "P3"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Record(i + 1).GetTargetName(), names[i]);
        Target* point = Point("", "G", names[i]);
        ASSERT_TRUE(point) << names[i];
        // Point P1 sits at x = 1, P2 at 2 and P3 at 3, so the observations were handed out in
        // packet order.
        EXPECT_EQ(*point->GetPosition(), Vector(i + 1.0, 0, 0));
        EXPECT_TRUE(point->IsMeasured());
    }
    EXPECT_EQ(packet.m_target, "P4"); // what is handed on after the records were made
    EXPECT_TRUE(tracker.HasReadingArrived());
    // A measurement packet also moves the live point, which ends up at the last observation.
    EXPECT_EQ(tracker.GetLivePoint(), Vector(3, 0, 0));
}

TEST_F(Intake, ObservationsWithoutIncrementShareOnePoint)
{
    VXIPMeasurement packet = Packet("", "G", "P1", 3);
    tracker.OnMeasurementPacket(packet);
    Target* point = Point("", "G", "P1");
    ASSERT_TRUE(point);
    // The inactive records stay in the point's list; being superseded takes them out of the
    // position, not off the point.
    EXPECT_EQ(point->GetMeasurementList().GetSize(), 3u);
    // Mode 0: only the newest observation counts.
    EXPECT_FALSE(Record(1).IsActive());
    EXPECT_FALSE(Record(2).IsActive());
    EXPECT_TRUE(Record(3).IsActive());
    EXPECT_EQ(*point->GetPosition(), Vector(3, 0, 0));
}

TEST_F(Intake, MeasurementUseModes)
{
    // With mode 2 the second observation does not disable the first, so the point lies at (1 + 2)
    // / 2 = 1.5.
    job.doc.SetMeasurementUseMode(2);
    VXIPMeasurement first = Packet("", "G", "P1", 2);
    tracker.OnMeasurementPacket(first);
    EXPECT_TRUE(Record(1).IsActive());
    EXPECT_TRUE(Record(2).IsActive());
    EXPECT_EQ(*Point("", "G", "P1")->GetPosition(), Vector(1.5, 0, 0)); // both count

    // Mode 3 makes a new point for each measurement, adding "*" while the name is taken.
    job.doc.SetMeasurementUseMode(3);
    Container& group = *job.doc.GetDatabase().GetTargetGroup(Record(1).GetTargetRef());
    // Takes the first substitute name in advance. The search then has to go on from P1 past P1* to
    // P1**, which shows that the star is added repeatedly.
    group.AddTarget(Vector(), "P1*", 0.0);
    VXIPMeasurement again = Packet("", "G", "P1", 1);
    tracker.OnMeasurementPacket(again);
    EXPECT_EQ(Record(3).GetTargetName(), "P1**");
    ASSERT_TRUE(Point("", "G", "P1**"));
}

TEST_F(Intake, ALockedGroupAlwaysGetsNewPoints)
{
    // The first packet has to come before the lock, because it is what creates the group.
    VXIPMeasurement first = Packet("", "Locked", "A", 1);
    tracker.OnMeasurementPacket(first);
    tracker.SetContainerLock(true, "locked");
    VXIPMeasurement second = Packet("", "Locked", "A", 1);
    tracker.OnMeasurementPacket(second);
    Container& group = *job.doc.GetDatabase().GetTargetGroup(Record(1).GetTargetRef());
    ASSERT_EQ(group.GetTargets().GetSize(), 2u);
    // The new point carries the same name as the first, so the group now holds two points called A
    // and a search by name cannot tell them apart.
    EXPECT_EQ(group.GetTargets().GetAt(1ul)->GetName(), "A");
    // Compared by reference for that reason: the names agree, the points do not.
    EXPECT_NE(Record(1).GetTargetRef(), Record(2).GetTargetRef());
}

TEST_F(Intake, NamesFindOrMakeCollectionsGroupsAndPoints)
{
    VXIPMeasurement blank = Packet("", "G", "P", 1);
    tracker.OnMeasurementPacket(blank);
    EXPECT_EQ(Record(1).GetCollectionName(), job.ActiveCollection().GetName());

    // Neither the collection nor the group exists yet; the one packet brings both into being along
    // with the point.
    VXIPMeasurement elsewhere = Packet("Other", "New Group", "Q", 1);
    tracker.OnMeasurementPacket(elsewhere);
    CollectionRef other;
    ASSERT_TRUE(job.doc.GetDatabase().FindCollection("Other", other));
    ASSERT_TRUE(Point("Other", "New Group", "Q"));
    // The record is tied to the point inside the new collection, not to one of the same name in
    // the active collection.
    EXPECT_EQ(Record(2).GetTargetRef().GetCollectionIndex(), other.GetCollectionIndex());
}

TEST_F(Intake, LengthsArriveInInchesAndAreStoredInJobUnits)
{
    job.doc.m_nUnits = 2; // millimetres
    // An offset of 100 and a scale of 2 make it visible at which stage each is applied: the stored
    // reading must show neither of them, the world point both.
    Transform placement;
    placement.SetTranslation(100, 0, 0);
    tracker.SetPlacement(placement);
    tracker.SetScaleFactor(2.0);
    VXIPMeasurement packet = Packet("", "G", "P", 1);
    packet.m_planarOffset = 1.0;
    tracker.OnMeasurementPacket(packet);
    // The cast relies on the tracker making this record type from the reading type that Packet
    // supplies.
    auto& record = static_cast<UncertXyzShot&>(Record(1));
    EXPECT_DOUBLE_EQ(record.GetReading().x, 25.4);
    // The uncertainty of 1 inch becomes 25.4 as well: it is converted to job units but not
    // multiplied by the scale factor.
    EXPECT_DOUBLE_EQ(record.GetUncertainty().z, 25.4);
    EXPECT_DOUBLE_EQ(record.GetPlanarOffset(), 25.4);
    EXPECT_DOUBLE_EQ(tracker.GetCurrentPlanarOffset(), 25.4);
    // The world point is placement x (reading x scale factor).
    EXPECT_DOUBLE_EQ(Point("", "G", "P")->GetPosition()->x, 100 + 2 * 25.4);
}

TEST_F(Intake, LiveReadingsReachTheOpenServoView)
{
    // The view must be open before the reading comes in, as it is the arrival that passes the
    // point on to it.
    tracker.ShowServoView(Vector(1, 1, 1), "P1", 0.1, 0.0, nullptr);
    const DServoView* servo = tracker.GetServoView();
    ASSERT_NE(servo, nullptr);
    VXIPMeasData* reading = Reading(4, 5, 6);
    tracker.OnLiveReading(*reading, 0.5, 0);
    // A single reading stays with the caller, unlike those in a packet's list, so the test deletes
    // it. Whatever the view needs has to be taken over during the call.
    delete reading;
    EXPECT_EQ(servo->GetLivePoint(), tracker.GetLivePoint());
    // Guards the comparison above, which would also hold if both points had stayed at the origin.
    EXPECT_NE(servo->GetLivePoint(), Vector(0, 0, 0));
    EXPECT_DOUBLE_EQ(servo->GetTargetRadius(), tracker.GetCurrentPlanarOffset());
    tracker.CloseServoView();
    // The servo pointer taken earlier must not be used from here on.
    EXPECT_EQ(tracker.GetServoView(), nullptr);
}

TEST_F(Intake, LiveReadings)
{
    // An invalid reading still moves the live point; it is marked by the flag instead of being
    // dropped.
    VXIPMeasData* invalid = Reading(7, 8, 9, false);
    tracker.OnLiveReading(*invalid, 0, 0);
    delete invalid;
    EXPECT_TRUE(tracker.IsLastReadingInvalid());
    EXPECT_EQ(tracker.GetLivePoint(), Vector(7, 8, 9));
    EXPECT_EQ(tracker.GetMeasurements().GetSize(), 1u); // only the live record

    VXIPUpdate update;
    // Of the five readings in the update the last one stands, so the live point is (5, 5, 5). As
    // it is valid, it also clears the flag left by the invalid reading.
    for (int i = 1; i <= 5; ++i)
        update.m_data.Add(Reading(i, i, i));
    update.m_planarOffset = 2.0;
    tracker.OnUpdatePacket(update);
    EXPECT_EQ(tracker.GetLivePoint(), Vector(5, 5, 5));
    EXPECT_FALSE(tracker.IsLastReadingInvalid());
    EXPECT_DOUBLE_EQ(tracker.GetCurrentPlanarOffset(), 2.0);

    // Storing the live reading makes a record of the named point from it.
    EXPECT_TRUE(tracker.StoreCurrentReading("", "G", "Live"));
    EXPECT_EQ(*Point("", "G", "Live")->GetPosition(), Vector(5, 5, 5));
}

TEST_F(Intake, EmptyPacketsChangeNothing)
{
    // Names are given but there are no observations, so not even an empty point may appear under
    // them.
    VXIPMeasurement empty = Packet("", "G", "P", 0);
    tracker.OnMeasurementPacket(empty);
    VXIPUpdate update;
    tracker.OnUpdatePacket(update);
    EXPECT_EQ(tracker.GetMeasurements().GetSize(), 1u);
    // The flag marks a reading that came in, not a packet, and so stays false.
    EXPECT_FALSE(tracker.HasReadingArrived());
    EXPECT_FALSE(Point("", "G", "P"));
}

TEST_F(Intake, AuxiliaryReadingsMergeIntoTheNamedPointsByName)
{
    auto* group = new Container;
    group->SetName("Aux");
    job.ActiveCollection().GetBlobs().Add(group);
    group->AddTarget(Vector(1, 1, 1), "A1", 0.0);
    // Two entries of the same name are already held, to show which of them an incoming reading
    // replaces. They are spelled TEMP and the packet says Temp, so the match has to ignore case.
    for (double value : {15.0, 16.0}) {
        AuxiliaryShotData held;
        held.m_name = "TEMP";
        held.m_value = value;
        Point("", "Aux", "A1")->GetAuxiliaryData().Add(held);
    }

    VXIPAuxDataWhammy sent;
    sent.m_group = "Aux";
    sent.m_target = "A1";
    // Makes the second item go to A2, which does not exist yet.
    sent.m_targetIncrement = 1;
    sent.m_items.Add(AuxPoint({{"Temp", 20.0, "C"}, {"Gap", 0.5, "mm"}}));
    sent.m_items.Add(AuxPoint({{"Temp", 21.0, "C"}}));
    VXIPAuxDataWhammy packet; // as it comes off the link
    // The packet is written out and read back, so the items the handler sees are those rebuilt by
    // Serialize, not the ones made above.
    ASSERT_EQ(LoadRecord(Store(sent), [&](CArchive& ar) { packet.Serialize(ar); }), 0u);
    tracker.OnAuxDataPacket(packet);

    // The first reading of a name is overwritten, a new name appended; the next item goes to the next name.
    const AuxiliaryDataWrapper& a1 = Point("", "Aux", "A1")->GetAuxiliaryData();
    // The two entries held before and the appended Gap; Temp replaced one and added none.
    ASSERT_EQ(a1.GetSize(), 3u);
    // Not only the value changes: the name takes the incoming spelling as well, and units and
    // notes come with it.
    EXPECT_EQ(a1.GetAt(0ul)->GetText(), "Temp 20.000000 C");
    ASSERT_EQ(a1.GetAt(0ul)->m_notes.GetSize(), 1);
    EXPECT_EQ(a1.GetAt(0ul)->m_notes[0], "from the probe");
    // The second entry of the same name keeps its 16, as the match stops at the first.
    EXPECT_EQ(a1.GetAt(1ul)->m_value, 16.0);
    EXPECT_EQ(a1.GetAt(2ul)->GetText(), "Gap 0.500000 mm");
    // An auxiliary item is enough to create a missing point, even though no measurement record
    // comes with it.
    Target* a2 = Point("", "Aux", "A2");
    ASSERT_TRUE(a2);
    ASSERT_EQ(a2->GetAuxiliaryData().GetSize(), 1u);
    EXPECT_EQ(a2->GetAuxiliaryData().GetAt(0ul)->m_value, 21.0);

    // No record is made and positions stay; the blank collection name became the active one's.
    EXPECT_EQ(tracker.GetMeasurements().GetSize(), 1u);
    EXPECT_EQ(*Point("", "Aux", "A1")->GetPosition(), Vector(1, 1, 1));
    EXPECT_EQ(packet.m_collection, job.ActiveCollection().GetName());
    // Two items moved the name on twice, from A1 by way of A2 to A3.
    EXPECT_EQ(packet.m_target, "A3");

    VXIPAuxDataWhammy empty;
    empty.m_group = "Nothing";
    empty.m_target = "N1";
    // With no items there is nothing to attach, so the named point is not created.
    tracker.OnAuxDataPacket(empty);
    EXPECT_FALSE(Point("", "Nothing", "N1"));
}

TEST_F(Intake, PointsAreMeasuredAndComputedTogether)
{
    VXIPMeasurement packet = Packet("", "G", "P", 1);
    tracker.OnMeasurementPacket(packet);
    Target* point = Point("", "G", "P");
    ASSERT_TRUE(point);
    EXPECT_TRUE(point->IsMeasured());
    EXPECT_TRUE(point->IsComputed());
    // Stored and loaded again to show that both flags survive the round trip, not just the state
    // in memory.
    Target stored;
    Load(Store(*point), stored);
    EXPECT_TRUE(stored.IsMeasured());
    EXPECT_TRUE(stored.IsComputed()) << "a measured job stores its points as computed";

    // A measurement from an instrument that takes no part gives no position: both flags clear.
    XYZDevice& idle = job.AddTracker();
    idle.SetMeasurementsUsed(false);
    // In mode 2 the new record does not disable the first one, so the tracker has to be taken out
    // as well; otherwise its record would still give the point a position.
    job.doc.SetMeasurementUseMode(2);
    tracker.SetMeasurementsUsed(false);
    VXIPMeasurement unused = Packet("", "G", "P", 1);
    // The packet is what makes the point be worked out again. With both instruments out nothing
    // contributes, so the flags clear while the coordinates stay at the first reading.
    idle.OnMeasurementPacket(unused);
    EXPECT_FALSE(point->IsMeasured());
    EXPECT_FALSE(point->IsComputed());
    EXPECT_EQ(*point->GetPosition(), Vector(1, 0, 0)) << "the position stays";
}

// Mode 1 keeps the newest record of each telescope face of a point: vertical angles in [0, 180] degrees are
// face one, any other face two.
TEST(IntakeFaces, PriorShotsFromTheSameFaceAreDisabled)
{
    // One flag for each vertical angle, in the order measured. In mode 1 the shots 90, 270, 80 are
    // face one, two, one: 80 disables 90 and leaves 270 alone. The same angles in mode 0 leave
    // only the last active, and in mode 2 all three.
    const struct {
        int mode;
        std::vector<double> verticals;
        std::vector<bool> active;
    } cases[] = {
        {1, {90, 270, 80}, {false, true, true}},
        {1, {270, 90, 260}, {false, true, true}},
        {1, {10, 20, 30}, {false, false, true}},
        {1, {0, 180, 180.0001}, {false, true, true}}, // both ends belong to face one
        {1, {-0.0001, 359}, {false, true}},           // below 0 is face two
        {0, {90, 270, 80}, {false, false, true}},
        {2, {90, 270, 80}, {true, true, true}},
    };
    for (const auto& c : cases) {
        // A fresh job for each case, since records left from an earlier one would count as prior
        // shots of the same point.
        InstrumentTestJob job;
        job.doc.SetMeasurementUseMode(c.mode);
        Theodolite& theodolite = job.AddTheodolite();
        for (double vertical : c.verticals) {
            VXIPMeasurement packet;
            packet.m_group = "G";
            packet.m_target = "P";
            auto* data = new VXIPMeasDataTheo;
            data->m_horizontal = 45;
            data->m_vertical = vertical;
            packet.m_data.Add(data);
            // Each shot is sent in its own packet, so the rule is tested against records already
            // stored and not within one packet.
            theodolite.OnMeasurementPacket(packet);
        }
        // Checked before the loop reads the records by index; the extra one is the live record.
        ASSERT_EQ(theodolite.GetMeasurements().GetSize(), c.verticals.size() + 1);
        for (size_t i = 0; i < c.active.size(); ++i)
            EXPECT_EQ(theodolite.GetMeasurements().GetAt(i + 1)->IsActive(), c.active[i])
                << "mode " << c.mode << ", record " << i + 1 << " at " << c.verticals[i];
    }

    // Polar records follow the same faces; the records of another instrument are left alone.
    InstrumentTestJob job;
    job.doc.SetMeasurementUseMode(1);
    EDMTheodolite& station = job.AddTotalStation();
    EDMTheodolite& other = job.AddTotalStation();
    auto measure = [](EDMTheodolite& instrument, double vertical) {
        VXIPMeasurement packet;
        packet.m_group = "G";
        packet.m_target = "P";
        auto* data = new VXIPMeasDataEDMTheo;
        data->m_horizontal = 10;
        data->m_vertical = vertical;
        data->m_distance = 100;
        packet.m_data.Add(data);
        instrument.OnMeasurementPacket(packet);
    };
    // The station shoots 200 (face two), 100 (face one) and 210 (face two), so 210 disables 200
    // and leaves 100 active.
    measure(station, 200);
    measure(other, 100);
    measure(station, 100);
    measure(station, 210);
    EXPECT_FALSE(station.GetMeasurements().GetAt(1ul)->IsActive());
    EXPECT_TRUE(station.GetMeasurements().GetAt(2ul)->IsActive());
    EXPECT_TRUE(station.GetMeasurements().GetAt(3ul)->IsActive());
    // This shot has the same point and the same face as the station's later 100, yet stays active
    // because it belongs to another instrument.
    EXPECT_TRUE(other.GetMeasurements().GetAt(1ul)->IsActive());
}
