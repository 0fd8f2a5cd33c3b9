// The instrument base: stored form, placement moves, labels and time-out; measurement records: stored
// form, copies, list texts and the upkeep of their point references.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/xyz/UncertXyzShot.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "reports/ReportOptionsInstrument.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

// An instrument owns its records, sockets and model: a copy would free them twice.
static_assert(!std::is_copy_constructible_v<Instrument> && !std::is_copy_assignable_v<Instrument>);

namespace
{

Transform Placement(double x, double y, double z, double rz = 0)
{
    Transform t;
    t.SetRotation(0, 0, rz);
    t.SetTranslation(x, y, z);
    return t;
}

void ExpectNear(const Transform& a, const Transform& b)
{
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(a.Get(r, c), b.Get(r, c), 1e-9) << r << "," << c;
}

// The start of a stored instrument up to its placement, for versions before 3.
Golden OldInstrument(BYTE version)
{
    Golden bytes;
    bytes.Byte(version).Word(6).String("Old");
    bytes.Byte(1).Byte(1);
    if (version >= 1)
        bytes.Double(2.5);
    return bytes;
}

Golden& Identity(Golden& bytes)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            bytes.Double(r == c ? 1.0 : 0.0);
    return bytes;
}

} // namespace

TEST(InstrumentRecord, ANewInstrumentReadsBackFieldForField)
{
    XYZDevice device;
    device.SetTypeCode(42);
    device.SetModelCode(39);
    device.SetName("Tracker");
    device.SetPlacement(Placement(1, 2, 3, 30));
    device.GetMeasurements().EnsureLiveRecord();
    RecordBytes bytes = Store(device);
    EXPECT_EQ(bytes[0], 12); // the version

    XYZDevice read;
    Load(bytes, read);
    EXPECT_EQ(read.GetTypeCode(), 42);
    EXPECT_EQ(read.GetModelCode(), 39);
    EXPECT_EQ(read.GetName(), "Tracker");
    EXPECT_TRUE(read.IsShown());
    EXPECT_DOUBLE_EQ(read.GetScaleFactor(), 1.0);
    EXPECT_TRUE(read.AreMeasurementsUsed());
    EXPECT_TRUE(read.IsInCompositeReport());
    EXPECT_DOUBLE_EQ(read.GetResponseTimeout(), 60.0);
    EXPECT_EQ(read.GetLog().GetCount(), 0);
    EXPECT_TRUE(read.GetReportOptions() == ReportOptionsInstrument());
    ExpectNear(read.GetPlacement(), Placement(1, 2, 3, 30));
    ASSERT_EQ(read.GetMeasurements().GetSize(), 1u);
    EXPECT_TRUE(read.GetMeasurements().GetAt(0ul)->IsKindOf(RUNTIME_CLASS(UncertXyzShot)));
    EXPECT_TRUE(EveryPrefixThrows<XYZDevice>(bytes));
}

TEST(InstrumentRecord, OlderVersionsReadWhatTheyHold)
{
    // Version 2: no model code, records as a plain object array, then ten retired word arrays.
    for (BYTE version : {BYTE(0), BYTE(1), BYTE(2)}) {
        Golden bytes = OldInstrument(version);
        Identity(bytes).Word(0); // no records
        for (int i = 0, retired = version <= 1 ? 5 : 10; i < retired; ++i)
            bytes.Word(1).Word(7); // a word array of one element
        bytes.Dword(0xC0FFEE);     // what follows in the archive
        Instrument read;
        DWORD next = 0;
        LoadRecord(bytes, [&](CArchive& ar) {
            read.Serialize(ar);
            ar >> next;
        });
        EXPECT_EQ(next, 0xC0FFEEu) << int(version);
        EXPECT_EQ(read.GetTypeCode(), 6);
        EXPECT_EQ(read.GetModelCode(), 0);
        EXPECT_TRUE(read.AreMeasurementsUsed());
        EXPECT_DOUBLE_EQ(read.GetResponseTimeout(), 60.0);
        EXPECT_DOUBLE_EQ(read.GetScaleFactor(), version == 0 ? 1.0 : 2.5);
    }

    // Version 5: the retired report items stand before the log's place; the records follow as a plain
    // object array.
    Golden five;
    five.Byte(5).Word(6).String("Five").Byte(1).Byte(0).Double(1.0).Word(3).Int(0);
    five.Word(0); // the retired report item array, empty
    Identity(five).Word(0);
    Instrument read;
    Load(five, read);
    EXPECT_EQ(read.GetModelCode(), 3);
    EXPECT_FALSE(read.AreMeasurementsUsed());
}

TEST(InstrumentRecord, RecordsOfVersionSixComeAsAPlainObjectArray)
{
    UncertXyzShot shot;
    shot.SetNames("A", "G", "P");
    LogWrapper log;
    auto job = [&](const CObject& element) {
        Golden bytes;
        bytes.Byte(6).Word(6).String("Six").Byte(1).Byte(1).Double(1.0).Word(3).Int(1).Bytes(Store(log));
        Identity(bytes).Bytes(StoreRecord([&](CArchive& ar) {
            ar.WriteCount(1);
            ar.WriteObject(&element);
        }));
        return bytes;
    };
    Instrument read;
    Load(job(shot), read);
    ASSERT_EQ(read.GetMeasurements().GetSize(), 1u);
    EXPECT_EQ(read.GetMeasurements().GetAt(0ul)->GetTargetName(), "P");

    // Only records may stand in the list.
    Instrument refused;
    EXPECT_THROW(LoadRecord(job(log), [&](CArchive& ar) { refused.Serialize(ar); }), CArchiveException);
}

TEST(InstrumentMoves, MovesStartFromTheRememberedPlacement)
{
    XYZDevice device;
    Transform start = Placement(10, 0, 0, 90);
    device.SetPlacement(start);
    device.SetScaleFactor(1.5);
    device.BeginMove();

    device.MoveRelative(Transform());
    ExpectNear(device.GetPlacement(), start);

    Transform target = Placement(-3, 4, 5, 45);
    device.MoveAbsolute(target);
    ExpectNear(device.GetPlacement(), target);
    device.SetScaleFactor(3.0);
    device.CancelMove();
    ExpectNear(device.GetPlacement(), start);
    EXPECT_DOUBLE_EQ(device.GetScaleFactor(), 1.5);

    // Scaling by 2 about c takes the start translation p to c + 2 (p - c) before the motion.
    device.BeginMove();
    device.ApplyMoveScaled(Placement(0, 0, 1), 2.0, Vector(4, 0, 0));
    EXPECT_NEAR(device.GetPlacement().GetTranslation().Distance(Vector(16, 0, 1)), 0.0, 1e-9);

    // Aligning the axis keeps the origin and takes the frame's Z axis.
    Transform tilted;
    tilted.SetRotation(90, 0, 0);
    device.SetPlacement(start);
    device.AlignAxisWith(tilted);
    EXPECT_NEAR(device.GetPlacement().GetZAxis().Distance(tilted.GetZAxis()), 0.0, 1e-9);
    EXPECT_NEAR(device.GetPlacement().GetTranslation().Distance(start.GetTranslation()), 0.0, 1e-9);
}

// An old X axis along (or against) the frame's Z axis has no cross product with it: the placement
// must still come out a rotation, with the frame's Z axis and the origin kept.
TEST(InstrumentMoves, AligningAnAxisThatLiesAlongTheNewZStillGivesARotation)
{
    const struct {
        const char* name;
        Vector x, y, z; // the instrument's axes before
    } cases[] = {
        {"X along the new Z", Vector(0, 0, 1), Vector(0, 1, 0), Vector(-1, 0, 0)},
        {"X against the new Z", Vector(0, 0, -1), Vector(1, 0, 0), Vector(0, -1, 0)},
        {"X oblique to the new Z", Vector(0.6, 0, 0.8), Vector(0, 1, 0), Vector(-0.8, 0, 0.6)},
    };
    for (const auto& c : cases) {
        XYZDevice device;
        Transform before;
        before.SetAxes(c.x, c.y, c.z);
        before.SetTranslation(Vector(5, -2, 7));
        device.SetPlacement(before);
        device.AlignAxisWith(Transform()); // the world frame: its Z is (0, 0, 1)
        const Transform& after = device.GetPlacement();
        const Vector x = after.GetXAxis(), y = after.GetYAxis(), z = after.GetZAxis();
        EXPECT_NEAR(x.Length(), 1.0, 1e-9) << c.name;
        EXPECT_NEAR(y.Length(), 1.0, 1e-9) << c.name;
        EXPECT_NEAR(x.Dot(y), 0.0, 1e-9) << c.name;
        EXPECT_NEAR(x.Cross(y).Distance(z), 0.0, 1e-9) << c.name << ": right-handed";
        EXPECT_NEAR(z.Distance(Vector(0, 0, 1)), 0.0, 1e-9) << c.name;
        EXPECT_NEAR(after.GetTranslation().Distance(Vector(5, -2, 7)), 0.0, 1e-9) << c.name;
    }
}

TEST(InstrumentIdentity, LabelsAndTimeOut)
{
    InstrumentTestJob job;
    job.AddTracker();
    XYZDevice& second = job.AddTracker();
    EXPECT_EQ(second.GetFullName(), "A::1 - Laser Tracker");
    EXPECT_EQ(second.GetIndexLabel(), "1-Laser Tracker");
    EXPECT_EQ(second.GetRef(), InstrumentRef(job.ActiveCollection().GetRef(), InstrumentIndex(1)));
    EXPECT_EQ(job.doc.GetDatabase().GetInstrument(second.GetRef()), &second);

    EXPECT_FALSE(second.IsHidden());
    job.doc.m_bShowInstruments = 0;
    EXPECT_TRUE(second.IsHidden());

    EXPECT_TRUE(second.SetResponseTimeout(0));
    EXPECT_TRUE(second.SetResponseTimeout(4294967));
    EXPECT_FALSE(second.SetResponseTimeout(4294967.5));
    EXPECT_FALSE(second.SetResponseTimeout(-1));
    EXPECT_DOUBLE_EQ(second.GetResponseTimeout(), 4294967);
}

TEST(MeasurementRecord, StoredFormAndOlderVersions)
{
    UncertXyzShot record;
    record.SetNames("C", "G", "P");
    record.SetActive(false);
    record.SetUser("ann");
    record.SetOffsets(0.5, 0.25);
    record.GetInfoLines().Add("info");
    record.SetTargetRef(TargetRef(CollectionIndex(1), BlobIndex(2), TargetIndex(3)));
    record.SetReading(Vector(1, 2, 3));
    record.SetUncertainty(Vector(0.1, 0.2, 0.3));
    RecordBytes bytes = Store(record);
    EXPECT_EQ(bytes[0], 9);
    UncertXyzShot read;
    Load(bytes, read);
    EXPECT_EQ(read.GetCollectionName(), "C");
    EXPECT_EQ(read.GetTargetName(), "P");
    EXPECT_FALSE(read.IsActive());
    EXPECT_EQ(read.GetTime(), record.GetTime());
    EXPECT_EQ(read.GetUser(), "ann");
    EXPECT_DOUBLE_EQ(read.GetRadialOffset(), 0.25);
    EXPECT_EQ(read.GetTargetRef(), record.GetTargetRef());
    EXPECT_EQ(read.GetReading(), Vector(1, 2, 3));
    EXPECT_EQ(read.GetUncertainty(), Vector(0.1, 0.2, 0.3));
    EXPECT_EQ(read.GetSavedReading(), Vector());
    EXPECT_TRUE(EveryPrefixThrows<UncertXyzShot>(bytes));

    // Version 1: a time text, no radial offset, weather, collection, info lines, direction or reference.
    Measurement v1;
    Load(Golden()
             .Byte(1)
             .String("G")
             .String("P")
             .Byte(1)
             .String("03/04/21 05:06:07")
             .String("bob")
             .Byte(1)
             .Dword(0xFF)
             .Double(0.5),
         v1);
    EXPECT_EQ(v1.GetTimeText(), "03/04/21 05:06:07");
    EXPECT_TRUE(v1.GetCollectionName().IsEmpty());
    EXPECT_EQ(v1.GetInfoLines().GetSize(), 0);
    EXPECT_EQ(v1.GetTargetRef().GetCollectionIndex().GetIndex(), -1);

    // Version 4: the one info text becomes the only info line.
    Measurement v4;
    WeatherMan noWeather;
    Golden four;
    four.Byte(4).String("G").String("P").Byte(1).String("bad time").String("").Byte(1).Dword(0).Double(0);
    four.String("the info").Bytes(Store(noWeather)).Double(1.5);
    LONGLONG before = v4.GetTime();
    Load(four, v4);
    ASSERT_EQ(v4.GetInfoLines().GetSize(), 1);
    EXPECT_EQ(v4.GetInfoLines()[0], "the info");
    EXPECT_EQ(v4.GetTime(), before); // a time text that does not read keeps the construction time
    EXPECT_DOUBLE_EQ(v4.GetRadialOffset(), 1.5);
}

TEST(MeasurementRecord, CopiesAndListTexts)
{
    VXIPMeasurement packet;
    packet.m_weather.SetTemperature(70);
    UncertXyzShot source;
    source.SetFromPacket(packet);
    source.SetUser("eve");
    source.SetReading(Vector(1, 0, 0));
    UncertXyzShot copy;
    copy.CopyFrom(source);
    EXPECT_EQ(copy.GetUser(), "eve");
    EXPECT_EQ(copy.GetReading(), Vector(1, 0, 0));
    WeatherMan weather;
    EXPECT_FALSE(copy.GetWeather(weather)); // the weather stays behind
    EXPECT_TRUE(source.GetWeather(weather));

    CString text;
    copy.SetActive(false);
    copy.GetListText(text);
    EXPECT_EQ(text.Right(12), "eve (Ignore)");
    EXPECT_EQ(text.Left(2), "X=");
    text.Empty();
    copy.SetActive(true);
    copy.GetListText(text);
    EXPECT_EQ(text.Right(9), "eve (Use)");
}

TEST(MeasurementRecord, RemovingACollectionDropsItsRecordsAndRenumbersTheRest)
{
    InstrumentTestJob job;
    XYZDevice& tracker = job.AddTracker();
    CollectionRef other = job.doc.GetDatabase().FindOrCreateCollection("B");
    const char* collections[] = {"A", "B", "B", "A"};
    for (int i = 0; i < 4; ++i) {
        VXIPMeasurement packet;
        packet.m_collection = collections[i];
        packet.m_group = "G";
        packet.m_target.Format("P%d", i + 1);
        packet.m_data.Add(new VXIPMeasDataUncertXYZ);
        tracker.OnMeasurementPacket(packet);
    }
    ASSERT_EQ(tracker.GetMeasurements().GetSize(), 5u);

    ASSERT_TRUE(job.doc.GetDatabase().RemoveCollection(other));
    InstrumentMeasurementArray& records = tracker.GetMeasurements();
    ASSERT_EQ(records.GetSize(), 3u); // the live record and the records of P1 and P4
    EXPECT_EQ(records.GetAt(1ul)->GetTargetName(), "P1");
    EXPECT_EQ(records.GetAt(2ul)->GetTargetName(), "P4");
    TargetRef p4;
    ASSERT_TRUE(job.doc.GetDatabase().FindTarget("A", "G", "P4", p4));
    const TargetShotList& shots = job.doc.GetDatabase().GetTarget(p4)->GetMeasurementList();
    ASSERT_EQ(shots.GetSize(), 1u);
    EXPECT_EQ(shots.GetAt(0)->GetMeasurementIndex().GetIndex(), 2);
    EXPECT_EQ(job.doc.GetDatabase().GetMeasurement(*shots.GetAt(0)), records.GetAt(2ul));

    // Removing a point drops its record too; the live record stays through every upkeep.
    TargetRef p1;
    ASSERT_TRUE(job.doc.GetDatabase().FindTarget("A", "G", "P1", p1));
    job.doc.GetDatabase().RemoveTarget(p1);
    ASSERT_EQ(records.GetSize(), 2u);
    EXPECT_EQ(records.GetAt(1ul)->GetTargetName(), "P4");
    TargetRef moved;
    ASSERT_TRUE(job.doc.GetDatabase().FindTarget("A", "G", "P4", moved));
    EXPECT_EQ(records.GetAt(1ul)->GetTargetRef(), moved);
}
