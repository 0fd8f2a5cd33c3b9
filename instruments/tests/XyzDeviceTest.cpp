// XYZ devices and XYZ networks: their records with per-axis uncertainty and observing elements.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/MeasurementRef.h"
#include "instruments/devices/DEDMTheoShot.h"
#include "instruments/devices/xyz/UncertXyzNetworkShot.h"
#include "instruments/devices/xyz/UncertXyzShot.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Target.h"
#include "olmarek/Ray.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{

using platform::UserActions;

// Builds a list with one element per name, in the order given, spaced 10 apart along X. The order
// matters to callers, because later checks compare element positions such as 1 for "E1".
VXIPNetworkElementList Elements(std::initializer_list<const char*> names)
{
    VXIPNetworkElementList list;
    double x = 0;
    for (const char* name : names) {
        Transform pose;
        // The increment runs before the value is passed, so the first element sits at x = 10 and
        // none at the origin: three names give 10, 20 and 30.
        pose.SetTranslation(x += 10, 0, 0);
        list.Add(new VXIPNetworkElement(name, pose));
    }
    return list;
}

} // namespace

TEST(UncertXyzShot, PerturbationStartsFromTheSavedReading)
{
    UncertXyzShot record;
    record.RestoreReading();
    EXPECT_EQ(record.GetReading(), Vector()); // nothing saved yet

    record.SetReading(Vector(1, 2, 3));
    record.SaveReading();
    // With no spread set, the draw must give back the saved reading exactly, which is why the next
    // check compares with plain equality.
    record.PerturbReading(); // zero uncertainty
    EXPECT_EQ(record.GetReading(), Vector(1, 2, 3));

    // The saved reading stays (1, 2, 3) while the uncertainty changes, so no second SaveReading is
    // needed before the next perturbation.
    record.SetUncertainty(Vector(0.1, 0.2, 0.3));
    record.PerturbReading();
    Vector first = record.GetReading();
    EXPECT_NE(first, Vector(1, 2, 3));
    record.PerturbReading();
    // Each perturbation is a fresh draw about the saved reading, not about the previous one.
    EXPECT_NE(record.GetReading(), first);
    // The draw is random, so the test bounds it loosely. The root sum of squares of 0.1, 0.2 and
    // 0.3 is about 0.37, and 3.0 is some eight times that.
    EXPECT_LT(record.GetReading().Distance(Vector(1, 2, 3)), 3.0);
    record.RestoreReading();
    EXPECT_EQ(record.GetReading(), Vector(1, 2, 3));
}

TEST(XYZDevice, RecordsPointsAndTexts)
{
    InstrumentTestJob job;
    XYZDevice& tracker = job.AddTracker();
    CString text;
    tracker.GetLiveReadingText(text);
    EXPECT_EQ(text, "X = 0.000000  Y = 0.000000  Z = 0.000000");

    Transform placement;
    placement.SetRotation(0, 0, 90);
    placement.SetTranslation(5, 0, 0);
    tracker.SetPlacement(placement);
    tracker.SetScaleFactor(2.0);
    // The world point is taken back into the device's own frame before it is stored. (5, 4, 0)
    // less the translation is (0, 4, 0), turning back 90 degrees about Z gives (4, 0, 0), and
    // dividing by the scale 2 gives (2, 0, 0). The caller owns the returned record.
    std::unique_ptr<Measurement> record(tracker.MakeMeasurementToPoint(Vector(5, 4, 0)));
    auto* xyz = DYNAMIC_DOWNCAST(UncertXyzShot, record.get());
    ASSERT_TRUE(xyz);
    EXPECT_NEAR(xyz->GetReading().Distance(Vector(2, 0, 0)), 0.0, 1e-12);
    Vector world;
    // The reverse path: (2, 0, 0) times 2 is (4, 0, 0), rotated it is (0, 4, 0), and the
    // translation brings it to (5, 4, 0). The return value 1 reports that a point was produced.
    EXPECT_EQ(tracker.PointAtTargetXYZ(*record, world), 1);
    EXPECT_NEAR(world.Distance(Vector(5, 4, 0)), 0.0, 1e-12);

    Ray ray;
    EXPECT_EQ(tracker.RayToTarget(MeasurementIndex(0), ray), 0); // no rays for XYZ records
    VXIPMeasDataUncertXYZ reading;
    reading.m_point.Set(1, 1, 1);
    tracker.OnLiveReading(reading, 0, 0);
    // Measurement index 0 stands for the live reading, so this lookup must follow OnLiveReading
    // and agree with GetLivePoint.
    EXPECT_EQ(tracker.PointAtTarget(MeasurementIndex(0), world), 1);
    EXPECT_EQ(world, tracker.GetLivePoint());
    tracker.GetLiveReadingText(text);
    EXPECT_EQ(text, "X = 1.000000  Y = 1.000000  Z = 1.000000"); // neither placed nor scaled
}

TEST(XYZDevice, OldJobsKeptElementsOnThePlainDevice)
{
    for (BYTE version : {BYTE(0), BYTE(2)}) {
        XYZDevice device;
        RecordBytes bytes = StoreRecord([&](CArchive& ar) {
            // The qualified call writes just the base part, and the version byte follows by hand.
            // This lets the test produce an older layout without going through the device's own
            // Serialize. For versions 0 and 2 nothing follows the byte, so the load must not
            // expect an element list there.
            device.Instrument::Serialize(ar);
            ar << version;
        });
        XYZDevice read;
        Load(bytes, read);
        EXPECT_FALSE(read.GetLegacyElements());
    }

    // Version 1: the device and its records kept elements by value; they become a network device whose
    // records name the elements by position.
    XYZDevice old;
    old.SetName("Old Network");
    old.SetTypeCode(28);
    VXIPNetworkElementList elements = Elements({"E0", "E1", "E2"});
    auto* record = static_cast<UncertXyzShot*>(old.NewMeasurement());
    record->SetNames("A", "G", "P");
    old.GetMeasurements().Add(static_cast<Measurement*>(old.NewMeasurement()));
    old.GetMeasurements().Add(record);
    VXIPNetworkElementList observed = Elements({"E0", "E1", "E2"});
    // Dropping E0 makes positions in the record's list differ from positions in the device's: E1
    // is 0 here but 1 there. A conversion that copied positions instead of matching names would
    // fail the index checks below.
    observed.DeleteAt(0); // the record saw E1 and E2
    observed.Add(new VXIPNetworkElement("Gone", Transform()));
    RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        old.Instrument::Serialize(ar);
        ar << BYTE(1);
        elements.Serialize(ar);
    });
    XYZDevice read;
    Load(bytes, read);
    // Loading alone does not convert anything. The elements wait on the plain device until
    // FromLegacyDevice picks them up.
    ASSERT_TRUE(read.GetLegacyElements());
    EXPECT_EQ(read.GetLegacyElements()->GetSize(), 3u);
    RecordBytes recordBytes = StoreRecord([&](CArchive& ar) {
        // The version 1 record layout is the XyzShot part, the version byte, the observing
        // elements by value and then the uncertainty. The order must match what the load reads.
        record->XyzShot::Serialize(ar);
        ar << BYTE(1);
        observed.Serialize(ar);
        Vector(0.1, 0.1, 0.1).Serialize(ar);
    });
    auto* oldRecord = new UncertXyzShot;
    Load(recordBytes, *oldRecord);
    EXPECT_TRUE(oldRecord->HasLegacyElements());
    // The record is attached by hand after its own load, and it goes in last, which is why the
    // converted one is looked up at the end of the array.
    read.GetMeasurements().Add(oldRecord);
    read.SetMeasurementsOwner();

    // The result is a new device that the caller owns. The elements are moved rather than shared:
    // the old device no longer reports any afterwards.
    std::unique_ptr<XYZNetworkDevice> network(XYZNetworkDevice::FromLegacyDevice(read));
    EXPECT_EQ(network->GetName(), "Old Network");
    ASSERT_EQ(network->GetNetworkElements().GetSize(), 3u);
    EXPECT_EQ(network->GetNetworkElements().GetAt(1ul)->GetName(), "E1");
    EXPECT_FALSE(read.GetLegacyElements());
    InstrumentMeasurementArray& records = network->GetMeasurements();
    auto* converted = DYNAMIC_DOWNCAST(UncertXyzNetworkShot, records.GetAt(records.GetSize() - 1));
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->GetInstrument(), network.get());
    const NetworkElementsDeviceMapper& seen = converted->GetObservingElements();
    ASSERT_EQ(seen.GetSize(), 2u); // "Gone" matched nothing
    // Indices refer to the network device's list, so E1 becomes 1 and E2 becomes 2.
    EXPECT_EQ(seen.GetAt(0ul)->GetIndex(), 1);
    EXPECT_EQ(seen.GetAt(1ul)->GetIndex(), 2);
    // The old record still exists after the conversion but has given up its elements, while its
    // uncertainty has been carried over to the new record.
    EXPECT_FALSE(oldRecord->HasLegacyElements());
    EXPECT_EQ(converted->GetUncertainty(), Vector(0.1, 0.1, 0.1));
}

TEST(XYZNetworkDevice, RecordsNameTheElementsThatSawThePoint)
{
    InstrumentTestJob job;
    XYZNetworkDevice& network = job.AddNetwork();
    network.SetNetworkElements(Elements({"T1", "T2", "T3"}));
    ASSERT_EQ(network.GetNetworkElements().GetSize(), 3u);
    EXPECT_TRUE(network.GetNetworkElements().GetAt(0ul)->AreShotRaysShown());

    VXIPMeasurement packet;
    packet.m_group = "G";
    packet.m_target = "P";
    auto* data = new VXIPMeasDataUncertXYZ;
    // With three elements the valid numbers are 0 to 2, so 7 is dropped. The numbers are
    // deliberately out of order: the record must keep 2 before 0 and not sort them.
    for (WORD number : {WORD(2), WORD(7), WORD(0)})
        data->m_elements.Add(number);
    packet.m_data.Add(data);
    network.OnMeasurementPacket(packet);
    // Position 0 is taken by the live reading, so the first measured record is at 1 and the one
    // stored later in this test at 2.
    auto* record = DYNAMIC_DOWNCAST(UncertXyzNetworkShot, network.GetMeasurements().GetAt(1ul));
    ASSERT_TRUE(record);
    const NetworkElementsDeviceMapper& seen = record->GetObservingElements();
    ASSERT_EQ(seen.GetSize(), 2u); // 7 is no element of the device
    EXPECT_EQ(seen.GetAt(0ul)->GetIndex(), 2);
    EXPECT_EQ(seen.GetAt(1ul)->GetIndex(), 0);

    RecordBytes bytes = Store(*record);
    UncertXyzNetworkShot read;
    Load(bytes, read);
    // This copy belongs to no device, so the count shows that the element numbers come from the
    // stored record itself.
    EXPECT_EQ(read.GetObservingElements().GetSize(), 2u);
    EXPECT_TRUE(EveryPrefixThrows<UncertXyzNetworkShot>(bytes));

    // The stored copy of the live reading names no elements; a plain device's network record takes none.
    EXPECT_TRUE(network.StoreCurrentReading("", "G", "Q"));
    Measurement* stored = network.GetMeasurements().GetAt(2ul);
    EXPECT_FALSE(stored->IsKindOf(RUNTIME_CLASS(UncertXyzNetworkShot)));
    XYZDevice& plain = job.AddTracker();
    UncertXyzNetworkShot orphan;
    // The instrument must be set before the indices are taken, because they are checked against
    // its elements. A plain device has none, so even number 0 is refused. The packet is still in
    // scope, which keeps data usable here.
    orphan.SetInstrument(&plain);
    orphan.TakeElementIndices(data->m_elements);
    EXPECT_EQ(orphan.GetObservingElements().GetSize(), 0u);

    // The device keeps its elements in the job.
    RecordBytes device = Store(network);
    XYZNetworkDevice reread;
    Load(device, reread);
    ASSERT_EQ(reread.GetNetworkElements().GetSize(), 3u);
    EXPECT_EQ(reread.GetNetworkElements().GetAt(2ul)->GetName(), "T3");
}

TEST(XYZNetworkDevice, AnOldJobsDeviceWithElementsIsOpenedAsANetworkDevice)
{
    InstrumentTestJob job;
    // An ordinary device goes in first, so the old one lands at index 1. The checks below then
    // show that conversion replaces it in its own slot and leaves its neighbour alone.
    XYZDevice& plain = job.AddTracker();
    XYZDevice old;
    old.SetName("Old Network");
    old.SetTypeCode(InstrumentTestJob::kNetworkCode);
    VXIPNetworkElementList elements = Elements({"E0", "E1"});
    RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        old.Instrument::Serialize(ar);
        ar << BYTE(1);
        elements.Serialize(ar);
    });
    auto* read = new XYZDevice;
    Load(bytes, *read);
    CollectionInstruments& instruments = job.ActiveCollection().GetInstruments();
    instruments.Add(read);
    VXIPMeasurement packet;
    packet.m_group = "G";
    packet.m_target = "P";
    auto* data = new VXIPMeasDataUncertXYZ;
    data->m_point = Vector(1, 2, 3);
    packet.m_data.Add(data);
    // The measurement is recorded before the conversion, so the database already refers to a
    // record of the old device when that device is replaced.
    read->OnMeasurementPacket(packet);

    // The loader's step after reading a job (this job in memory has no working frame yet).
    job.host.AnswerMessageBox(IDOK, "Working frame object invalid!");
    // The device in slot 1 is exchanged during this call, so the read pointer must not be used
    // after it. The message box answer has to be queued beforehand because the box appears while
    // the call runs.
    job.doc.RecallInstruments();
    ASSERT_EQ(instruments.GetSize(), 2u);
    EXPECT_EQ(instruments.GetAt(InstrumentIndex(0)), &plain);
    auto* network = DYNAMIC_DOWNCAST(XYZNetworkDevice, instruments.GetAt(InstrumentIndex(1)));
    ASSERT_TRUE(network);
    EXPECT_EQ(network->GetName(), "Old Network");
    EXPECT_EQ(network->GetIndex(), InstrumentIndex(1));
    ASSERT_EQ(network->GetNetworkElements().GetSize(), 2u);
    EXPECT_EQ(network->GetNetworkElements().GetAt(1ul)->GetName(), "E1");
    EXPECT_FALSE(network->GetLegacyElements());

    // The point's measurement now resolves to the network device's record.
    TargetRef point;
    ASSERT_TRUE(job.doc.GetDatabase().FindTarget("", "G", "P", point));
    const Target& target = *job.doc.GetDatabase().GetTarget(point);
    // One measurement, not two: conversion must not register the point's record a second time.
    ASSERT_EQ(target.GetMeasurementList().GetSize(), 1u);
    Measurement* record = job.doc.GetDatabase().GetMeasurement(*target.GetMeasurementList().GetAt(0ul));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetInstrument(), network);
    EXPECT_TRUE(record->IsKindOf(RUNTIME_CLASS(UncertXyzNetworkShot)));
}

// A plain device of any other code that an old job stored with network elements keeps them: as a
// plain device it would write no elements, and the next save would lose them.
TEST(XYZNetworkDevice, AnOldJobsPlainDeviceOfAnotherCodeKeepsItsElementsThroughASave)
{
    InstrumentTestJob job;
    XYZDevice old;
    old.SetName("Old Tracker");
    old.SetTypeCode(InstrumentTestJob::kTrackerCode);
    VXIPNetworkElementList elements = Elements({"E0", "E1"});
    RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        old.Instrument::Serialize(ar);
        ar << BYTE(1);
        elements.Serialize(ar);
    });
    auto* read = new XYZDevice;
    Load(bytes, *read);
    CollectionInstruments& instruments = job.ActiveCollection().GetInstruments();
    instruments.Add(read);
    job.host.AnswerMessageBox(IDOK, "Working frame reference invalid!"); // this job in memory has none
    job.doc.RecallInstruments();

    // What a save writes of the job's instrument, read back as a later open reads it.
    const Instrument* kept = instruments.GetAt(InstrumentIndex(0));
    // WriteObject stores the class along with the data, so ReadObject creates whatever class was
    // saved. The cast below therefore tests the kind of device that reached the archive, not just
    // its contents.
    const RecordBytes saved = StoreRecord([&](CArchive& ar) { ar.WriteObject(kept); });
    std::unique_ptr<CObject> reopened;
    LoadRecord(saved, [&](CArchive& ar) { reopened.reset(ar.ReadObject(RUNTIME_CLASS(Instrument))); });
    auto* network = dynamic_cast<XYZNetworkDevice*>(reopened.get());
    ASSERT_TRUE(network);
    EXPECT_EQ(network->GetName(), "Old Tracker");
    ASSERT_EQ(network->GetNetworkElements().GetSize(), 2u);
    EXPECT_EQ(network->GetNetworkElements().GetAt(1ul)->GetName(), "E1");
}

TEST(XYZNetworkDevice, AnOldJobsNetworkRecordsFindTheirElementsByName)
{
    InstrumentTestJob job;
    XYZNetworkDevice& network = job.AddNetwork();
    network.SetNetworkElements(Elements({"T1", "T2", "T3"}));
    // A record of an older job: the elements that saw the point kept by value.
    UncertXyzShot common;
    // Version 0 of the network record is the whole UncertXyzShot part, the version byte and then
    // the elements by value.
    RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        common.Serialize(ar);
        ar << BYTE(0);
        Elements({"T3", "Gone", "T1"}).Serialize(ar);
    });
    auto* old = new UncertXyzNetworkShot;
    Load(bytes, *old);
    // Names cannot be turned into indices while the record has no device, so the list stays empty
    // until RecallInstruments runs with the record attached.
    ASSERT_EQ(old->GetObservingElements().GetSize(), 0u);
    network.GetMeasurements().Add(old);

    // The loader's step after reading a job (this job in memory has no working frame yet).
    job.host.AnswerMessageBox(IDOK, "Working frame reference invalid!");
    job.doc.RecallInstruments();
    const InstrumentMeasurementArray& records = network.GetMeasurements();
    auto* record = DYNAMIC_DOWNCAST(UncertXyzNetworkShot, records.GetAt(records.GetSize() - 1));
    // Unlike a plain device's records, this one is already of the network class, so it is resolved
    // in place and stays the same object.
    ASSERT_EQ(record, old);
    const NetworkElementsDeviceMapper& seen = record->GetObservingElements();
    ASSERT_EQ(seen.GetSize(), 2u); // "Gone" is no element of the device
    // Order follows the record's list, not the device's: T3 comes first with index 2, then T1 with
    // index 0.
    EXPECT_EQ(seen.GetAt(0ul)->GetIndex(), 2);
    EXPECT_EQ(seen.GetAt(1ul)->GetIndex(), 0);
}

TEST(XyzShot, EditingAsksForRecomputationOnlyWhenTheUseFlagOrACoordinateChanged)
{
    // Each case pairs what the operator does in the dialog with the expected result of Edit and
    // the record's state afterwards. The draw flag case shows that a record can change without
    // asking for recomputation.
    struct Case {
        const char* what;
        std::function<void(DEDMTheoShot&)> operatorDoes;
        bool recompute;
        Vector reading;
        bool active;
        bool drawn;
    } cases[] = {
        {"OK with nothing changed", [](DEDMTheoShot& d) { UserActions::Click(d, IDOK); }, false, Vector(1.25, -2, 3),
         true, true},
        {"Cancel after typing",
         [](DEDMTheoShot& d) {
             UserActions::Type(d, IDC_SHOT_VALUE1, "9");
             UserActions::Click(d, IDCANCEL);
         },
         false, Vector(1.25, -2, 3), true, true},
        {"a coordinate typed",
         [](DEDMTheoShot& d) {
             UserActions::Type(d, IDC_SHOT_VALUE3, "3.5");
             UserActions::Click(d, IDOK);
         },
         true, Vector(1.25, -2, 3.5), true, true},
        {"use flag cleared",
         [](DEDMTheoShot& d) {
             // A click toggles the box. The flag starts set, as the first case shows, so one click
             // clears it.
             UserActions::Click(d, IDC_SHOT_ACTIVE);
             UserActions::Click(d, IDOK);
         },
         true, Vector(1.25, -2, 3), false, true},
        {"only the draw flag",
         [](DEDMTheoShot& d) {
             UserActions::Click(d, IDC_SHOT_DRAW);
             UserActions::Click(d, IDOK);
         },
         false, Vector(1.25, -2, 3), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentTestJob job;
        XYZDevice& tracker = job.AddTracker();
        std::unique_ptr<Measurement> record(tracker.NewMeasurement());
        auto& shot = dynamic_cast<XyzShot&>(*record);
        shot.SetReading(Vector(1.25, -2, 3));
        shot.SetOffsets(0.5, 0.25);
        CString shownX, label;
        // The handler must be queued before Edit, which opens the dialog. It reads the texts
        // before the operator acts, so shownX holds the original 1.25 even in the case that types
        // 9.
        job.host.AnswerModal<DEDMTheoShot>([&](DEDMTheoShot& dialog) {
            dialog.GetDlgItemText(IDC_SHOT_VALUE1, shownX);
            dialog.GetDlgItemText(IDC_SHOT_LABEL1, label);
            c.operatorDoes(dialog);
        });
        EXPECT_EQ(shot.Edit(), c.recompute);
        // Both strings start empty, so these two checks also fail if the dialog never opened.
        EXPECT_EQ(label, "X");
        EXPECT_EQ(shownX, "1.25");
        EXPECT_EQ(shot.GetReading(), c.reading);
        EXPECT_EQ(shot.IsActive(), c.active);
        EXPECT_EQ(shot.GetDrawMe(), c.drawn);
        EXPECT_EQ(shot.GetPlanarOffset(), 0.5);
    }
}

// A reading with more decimals than the dialog shows, confirmed as shown, is no change.
TEST(XyzShot, AValueConfirmedAsShownIsNoChange)
{
    InstrumentTestJob job;
    // At four decimals, 1.123456789 is shown as 1.1235. Comparing that text with the full stored
    // value would find a difference of about 0.00004 and report a change nobody made.
    job.app.SetDisplayPrecision(4);
    XYZDevice& tracker = job.AddTracker();
    std::unique_ptr<Measurement> record(tracker.NewMeasurement());
    auto& shot = dynamic_cast<XyzShot&>(*record);
    shot.SetReading(Vector(1.123456789, -2, 3));
    job.host.AnswerModal<DEDMTheoShot>([](DEDMTheoShot& dialog) { UserActions::Click(dialog, IDOK); });
    EXPECT_FALSE(shot.Edit());
    // Confirming still writes the shown value back, so the reading now holds 1.1235 although Edit
    // returned false.
    EXPECT_EQ(shot.GetReading().x, 1.1235);
}
