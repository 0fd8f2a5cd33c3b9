// Auxiliary sensor readings: merging readings of one name, the stored forms, and the auxiliary device
// over the link with its interface program played by the test: live readings and the watch window,
// stored records, the point's readings at recomputation and the device's properties.
#include "instruments/devices/auxiliary/AuxiliaryDevice.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/AuxiliaryDataWrapper.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/WatchItem.h"
#include "instruments/WatchItemList.h"
#include "instruments/devices/auxiliary/AuxShot.h"
#include "instruments/devices/auxiliary/DAuxInstrumentProp.h"
#include "instruments/devices/auxiliary/DAuxShot.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DSyncMeas.h"
#include "instruments/modes/DWatchWindow.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "instruments/tests/InterfaceProgram.h"
#include "instruments/tests/RunUntil.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/Ray.h"
#include "olmarek/packets/AuxiliaryDataItem.h"
#include "olmarek/packets/VXIPAuxDataPoint.h"
#include "olmarek/packets/VXIPAuxDataWhammy.h"
#include "olmarek/packets/VXIPMeasDataAux.h"
#include "olmarek/packets/VXIPMeasDataXYZ.h"
#include "olmarek/packets/VXIPMeasurement.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/UserActions.h"
#include "reports/TextBox.h"
#include "testsupport/platform/StoredRecord.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{

using platform::UserActions;

// Plain aggregate, so that a test can write a reading as a braced literal such as {"Temp", 20,
// "C", {"probe 1"}}. The strings are borrowed pointers, which is enough because the tests pass
// literals.
struct Reading {
    const char* name;
    double value;
    const char* units;
    std::vector<const char*> notes;
};

AuxiliaryShotData MakeReading(const Reading& r)
{
    AuxiliaryShotData reading;
    reading.m_name = r.name;
    reading.m_value = r.value;
    reading.m_units = r.units;
    for (const char* note : r.notes)
        reading.m_notes.Add(note);
    return reading;
}

// Flattens each reading to one string so that whole lists compare with a single EXPECT_EQ and a
// mismatch prints readably. GetText leaves the notes out, so they are appended here after " | ";
// without that a lost or misplaced note would go unnoticed.
std::vector<std::string> Texts(const BKWObArray<AuxiliaryShotData>& readings)
{
    std::vector<std::string> texts;
    for (unsigned long i = 0; i < readings.GetSize(); ++i) {
        std::string text(readings[i].GetText().GetString());
        for (INT_PTR n = 0; n < readings[i].m_notes.GetSize(); ++n)
            text += std::string(" | ") + readings[i].m_notes[n].GetString();
        texts.push_back(text);
    }
    return texts;
}

// The caller takes over the returned object: SendLive holds it in a unique_ptr, SendMeasurement
// hands it to its packet. Items go through FillItem, the same conversion a record uses when it
// fills packet data.
VXIPMeasDataAux* NewData(std::initializer_list<Reading> readings)
{
    auto* data = new VXIPMeasDataAux;
    for (const Reading& r : readings) {
        auto* item = new AuxiliaryDataItem;
        MakeReading(r).FillItem(*item);
        data->m_items.Add(item);
    }
    return data;
}

// Builds the expected texts through the same MakeReading and Texts as the actual ones, so it
// checks content and order but not the number format. The format is pinned by the literal strings
// in other tests.
std::vector<std::string> Expected(std::initializer_list<Reading> readings)
{
    BKWObArray<AuxiliaryShotData> list;
    for (const Reading& r : readings)
        list.Add(MakeReading(r));
    return Texts(list);
}

} // namespace

TEST(AuxiliaryDataWrapper, AveragingMergesReadingsOfOneName)
{
    struct Case {
        const char* what;
        std::vector<Reading> readings;
        std::vector<std::string> expected;
    } cases[] = {
        {"a single reading keeps its notes", {{"Temp", 20, "C", {"probe 1"}}}, {"Temp 20.000000 C | probe 1"}},
        {"distinct names stay in order with their notes",
         {{"Gap", 1.5, "mm", {"left"}}, {"Flush", -0.25, "mm", {}}},
         {"Gap 1.500000 mm | left", "Flush -0.250000 mm"}},
        // Sample deviation of 1, 3 and 5 is 2; names compare without case; the first of a name leads.
        {"three of a name among others",
         {{"Temp", 1, "C", {"old note"}}, {"Gap", 7, "mm", {"kept"}}, {"temp", 3, "F", {}}, {"TEMP", 5, "K", {}}},
         {"Temp 3.000000 C | Count: 3 StdDev: 2.000000", "Gap 7.000000 mm | kept"}},
        // Equal values: rounding may leave a tiny negative variance, which must not become NaN.
        {"equal values",
         {{"Gap", 0.1, "mm", {}}, {"Gap", 0.1, "mm", {}}, {"Gap", 0.1, "mm", {}}},
         {"Gap 0.100000 mm | Count: 3 StdDev: 0.000000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AuxiliaryDataWrapper wrapper;
        // AddCopy reports 1 for a repeated name too: it only appends, and merging is left to
        // AverageDuplicates below.
        for (const Reading& r : c.readings)
            EXPECT_EQ(wrapper.AddCopy(MakeReading(r)), 1);
        // Values are averaged as bare numbers, with no unit conversion: 1 C, 3 F and 5 K become (1
        // + 3 + 5) / 3 = 3 C. A merged reading swaps its notes for the count and deviation line,
        // so "old note" disappears, while a name that occurs once keeps its notes.
        wrapper.AverageDuplicates();
        EXPECT_EQ(Texts(wrapper), c.expected);
    }
}

TEST(AuxShot, StoredFormsAndPacketData)
{
    AuxShot written;
    written.SetNames("C", "G", "P1");
    written.GetReadings().Add(MakeReading({"Temp", 21.5, "C", {"n1", "n2"}}));
    written.GetReadings().Add(MakeReading({"Gap", 0.75, "mm", {}}));
    const RecordBytes bytes = Store(written);
    // A base record with the same names stores exactly the bytes that the sensor record must start
    // with, so the test need not spell out the base layout. Different names here would make the
    // two prefixes differ.
    Measurement base;
    base.SetNames("C", "G", "P1");
    const RecordBytes baseBytes = Store(base);
    // Must stay a fatal check: the range below reads one byte past the base part, which exists
    // only if the sensor record is longer.
    ASSERT_GT(bytes.size(), baseBytes.size());
    EXPECT_EQ(RecordBytes(bytes.begin(), bytes.begin() + long(baseBytes.size()) + 1),
              Golden().Bytes(baseBytes).Byte(0).bytes());
    AuxShot read;
    Load(bytes, read);
    EXPECT_EQ(Texts(read.GetReadings()), Texts(written.GetReadings()));
    EXPECT_EQ(read.GetTargetName(), "P1");
    // A record cut short at any point has to raise an error instead of loading as a shorter list
    // of readings.
    EXPECT_TRUE(EveryPrefixThrows<AuxShot>(bytes));

    // The device adds a version byte to the instrument record and nothing else.
    AuxiliaryDevice device;
    Instrument plain;
    EXPECT_EQ(Store(device), Golden().Bytes(Store(plain)).Byte(0).bytes());

    // To packet data and back, through the link's record.
    VXIPMeasDataAux data;
    written.FillMeasData(data);
    const RecordBytes packet = Store(data);
    VXIPMeasDataAux received;
    Load(packet, received);
    EXPECT_TRUE(EveryPrefixThrows<VXIPMeasDataAux>(packet));
    // A count larger than the packet can hold is refused before anything is made.
    VXIPMeasDataAux empty;
    RecordBytes hostile = Store(empty);
    // With no items the record ends in a two-byte count of zero. Checking the last byte first
    // confirms that the two bytes cut off next are that count.
    ASSERT_EQ(hostile.back(), 0);
    hostile.resize(hostile.size() - 2);
    // Uses the archive's long count form: the word 0xFFFF says that a 32-bit count follows, here
    // 2147483647 items with no item data behind it. The load must end in an archive exception, not
    // in an attempt to create that many items.
    hostile = Golden().Bytes(hostile).Word(0xFFFF).Dword(0x7FFFFFFF).bytes();
    EXPECT_THROW(LoadRecord(hostile,
                            [](CArchive& ar) {
                                VXIPMeasDataAux data;
                                data.Serialize(ar);
                            }),
                 CArchiveException);

    AuxShot filled;
    // Gives the target record a reading of its own, to show that SetFromMeasData replaces the
    // list; if it appended, "Stale" would still lead it.
    filled.GetReadings().Add(MakeReading({"Stale", 1, "x", {}}));
    filled.SetFromMeasData(received);
    EXPECT_EQ(Texts(filled.GetReadings()), Texts(written.GetReadings()));

    CStringArray lines;
    // The array starts non-empty because GetReadingLines has to clear it first. The result is one
    // line for each reading, and the notes n1 and n2 do not appear in it.
    lines.Add("left over");
    filled.GetReadingLines(lines);
    ASSERT_EQ(lines.GetSize(), 2);
    EXPECT_EQ(lines[0], CString("Temp 21.500000 C"));
    EXPECT_EQ(lines[1], CString("Gap 0.750000 mm"));
}

// Edit returns whether the point must be computed again. That is true only when OK confirms a
// changed use flag: OK without a change and Cancel after a change both return false.
TEST(AuxShot, EditingChangesOnlyTheUseFlag)
{
    struct Case {
        const char* what;
        std::function<void(DAuxShot&)> operatorDoes;
        bool recompute;
        bool activeAfter;
    } cases[] = {
        {"OK untouched", [](DAuxShot& d) { UserActions::Click(d, IDOK); }, false, true},
        {"use flag cleared",
         [](DAuxShot& d) {
             UserActions::Click(d, IDC_SHOT_ACTIVE);
             UserActions::Click(d, IDOK);
         },
         true, false},
        {"cancel",
         [](DAuxShot& d) {
             UserActions::Click(d, IDC_SHOT_ACTIVE);
             UserActions::Click(d, IDCANCEL);
         },
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentTestJob job;
        // The test owns the new record. It is declared after the job, so it is destroyed before
        // the device it refers to.
        std::unique_ptr<Measurement> owner(job.AddAuxiliary().NewMeasurement());
        auto& shot = dynamic_cast<AuxShot&>(*owner);
        shot.GetReadings().Add(MakeReading({"Temp", 20, "C", {}}));
        // Fixes the starting state, since a click on the check box toggles it: one click must mean
        // "no longer in use".
        shot.SetActive(true);
        // The answer has to be registered before Edit is called, because Edit opens the dialog and
        // returns only after it has closed.
        job.host.AnswerModal<DAuxShot>([&c](DAuxShot& dialog) {
            DAuxShot::AuxDataFancyList& list = dialog.GetList();
            ASSERT_EQ(list.GetItemCount(), 1);
            EXPECT_EQ(list.GetItemText(0, 0), CString("Temp"));
            EXPECT_EQ(list.GetItemText(0, 1), CString("20.000000"));
            EXPECT_EQ(list.GetItemText(0, 2), CString("C"));
            EXPECT_EQ(list.GetItemData(0), 0u);
            EXPECT_GT(dialog.m_detailLines.GetSize(), 0);
            auto* details = dynamic_cast<CListBox*>(dialog.GetDlgItem(IDC_SHOT_DETAILS));
            ASSERT_NE(details, nullptr);
            EXPECT_EQ(details->GetCount(), int(dialog.m_detailLines.GetSize()));
            c.operatorDoes(dialog);
        });
        EXPECT_EQ(shot.Edit(), c.recompute);
        EXPECT_EQ(shot.IsActive(), c.activeAfter);
        EXPECT_EQ(shot.GetReadings().GetSize(), 1ul);
    }
}

// An empty reading list is valid for the dialog: the table has no rows, yet the details box still
// has lines, as these do not depend on readings being present.
TEST(AuxShot, WithoutItemsOnlyTheDescriptionLinesShow)
{
    InstrumentTestJob job;
    std::unique_ptr<Measurement> owner(job.AddAuxiliary().NewMeasurement());
    auto& shot = dynamic_cast<AuxShot&>(*owner);
    job.host.AnswerModal<DAuxShot>([](DAuxShot& dialog) {
        EXPECT_EQ(dialog.GetList().GetItemCount(), 0);
        auto* details = dynamic_cast<CListBox*>(dialog.GetDlgItem(IDC_SHOT_DETAILS));
        ASSERT_NE(details, nullptr);
        EXPECT_GT(details->GetCount(), 0);
        UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_FALSE(shot.Edit());
}

class AuxiliaryOverTheLink : public ::testing::Test
{
protected:
    // A fatal failure here keeps the test body from running, so the tests can use the device and
    // the link without checking them again.
    void SetUp() override
    {
        device = &job.AddAuxiliary(true);
        ASSERT_TRUE(LinkProgram(program, *device));
    }

    // The program sends readings as a live reading.
    void SendLive(std::initializer_list<Reading> readings)
    {
        std::unique_ptr<VXIPMeasData> data(NewData(readings));
        const std::vector<std::string> expected = Expected(readings);
        ASSERT_TRUE(program.Send(*data));
        // Sending does not wait for the device, so events are run until the live record shows the
        // new texts. The wait proves arrival only if the readings differ from the current ones;
        // sending the same set twice would satisfy it at once.
        ASSERT_TRUE(RunUntil([&] { return Texts(LiveReadings()) == expected; }));
    }

    // The program sends one measurement packet of several records.
    void SendMeasurement(const char* point, LONG increment, std::vector<std::initializer_list<Reading>> records)
    {
        VXIPMeasurement packet;
        packet.m_group = "Sensors";
        packet.m_target = point;
        packet.m_targetIncrement = increment;
        for (const auto& readings : records)
            packet.m_data.Add(NewData(readings));
        // Taken before sending, so that the wait counts only growth. The condition is "at least"
        // because the list can also gain its live record besides the records sent.
        const unsigned long before = device->GetMeasurements().GetSize();
        ASSERT_TRUE(program.Send(packet));
        ASSERT_TRUE(RunUntil([&] { return device->GetMeasurements().GetSize() >= before + records.size(); }));
    }

    // The live record sits at index 0, so stored records start at index 1. EnsureLiveRecord comes
    // first so that index 0 exists even before the first reading has arrived.
    BKWObArray<AuxiliaryShotData>& LiveReadings()
    {
        device->GetMeasurements().EnsureLiveRecord();
        return dynamic_cast<AuxShot&>(*device->GetMeasurements().GetAt(0ul)).GetReadings();
    }

    // Returns null while the point does not exist, which lets it serve inside wait conditions. The
    // lookup is repeated on each call, so no pointer is kept while events run. The coordinates are
    // ignored because sensor records supply none.
    Target* Point(const char* name)
    {
        Vector unused;
        TargetRef ref;
        return job.doc.FindTarget("", "Sensors", name, &unused, &ref) ? job.doc.GetDatabase().GetTarget(ref) : nullptr;
    }

    InstrumentTestJob job;
    AuxiliaryDevice* device = nullptr;
    InterfaceProgram program;
};

TEST_F(AuxiliaryOverTheLink, LiveReadingsFillTheLiveRecordAndTheWatchWindow)
{
    job.doc.AddInstrumentWatch(device->GetRef(), -1);
    // Fatal, because the window is reached through element 0 further down.
    ASSERT_EQ(device->GetWatchItems().GetSize(), 1ul);
    SendLive({{"Temp", 20.5, "C", {}}, {"Gap", 1.25, "mm", {}}});
    EXPECT_EQ(Texts(LiveReadings()), Expected({{"Temp", 20.5, "C", {}}, {"Gap", 1.25, "mm", {}}}));
    // A later reading replaces the live readings, it does not add to them.
    SendLive({{"Flush", -0.5, "mm", {}}});
    EXPECT_EQ(Texts(LiveReadings()), Expected({{"Flush", -0.5, "mm", {}}}));
    DWatchWindow* window = device->GetWatchItems()[0].GetWindow().GetWindow();
    ASSERT_TRUE(window);
    ASSERT_EQ(window->GetTextBoxes().GetSize(), 1ul);
    ASSERT_EQ(window->GetTextBoxes()[0].m_lines.GetSize(), 1);
    EXPECT_EQ(window->GetTextBoxes()[0].m_lines[0], CString("Flush -0.500000 mm"));
    // Closes the watch window while the device and document it belongs to still exist.
    job.doc.ClearAllWatchWindows();
}

TEST_F(AuxiliaryOverTheLink, StoredRecordsGiveThePointReadingsButNoCoordinates)
{
    job.doc.SetMeasurementUseMode(2); // every record of a point counts
    // Two records for S1 and S2 (the name steps by one), then a stored live reading for S1 again.
    SendMeasurement("S1", 1, {{{"Temp", 20, "C", {}}, {"Gap", 2, "mm", {"left"}}}, {{"Temp", 30, "C", {}}}});
    SendLive({{"temp", 22, "F", {}}});
    EXPECT_TRUE(device->StoreCurrentReading("", "Sensors", "S1"));

    // Index 0 is the live record, 1 and 2 came from the packet for S1 and S2, and 3 is the stored
    // copy of the live reading.
    ASSERT_EQ(device->GetMeasurements().GetSize(), 4ul);
    Target* s1 = Point("S1");
    Target* s2 = Point("S2");
    ASSERT_TRUE(s1 && s2);
    // Two records belong to S1, numbers 1 and 3, yet the point does not count as measured: sensor
    // records bring readings and no position.
    EXPECT_FALSE(s1->IsMeasured());
    EXPECT_EQ(s1->GetMeasurementList().GetSize(), 2ul);
    // Sample deviation of 20 and 22 is sqrt(2).
    EXPECT_EQ(Texts(s1->GetAuxiliaryData()),
              (std::vector<std::string>{"Temp 21.000000 C | Count: 2 StdDev: 1.414214", "Gap 2.000000 mm | left"}));
    EXPECT_EQ(Texts(s2->GetAuxiliaryData()), Expected({{"Temp", 30, "C", {}}}));

    // A record no longer in use drops its readings at the next computation of its point.
    device->GetMeasurements().GetAt(3ul)->SetActive(false);
    // Clearing the flag alone leaves the point as it was; the computation rebuilds its readings
    // from the records in use. Only record 1 is left, so Temp goes from the mean (20 + 22) / 2 =
    // 21 back to 20 and loses its count note.
    job.doc.ComputeTargetFromMeasurements(*s1, nullptr, true);
    EXPECT_EQ(Texts(s1->GetAuxiliaryData()), (std::vector<std::string>{"Temp 20.000000 C", "Gap 2.000000 mm | left"}));
}

TEST_F(AuxiliaryOverTheLink, ReadingsMergedFromTheLinkLastUntilThePointIsComputedAgain)
{
    SendMeasurement("S1", 0, {{{"Temp", 20, "C", {}}}});
    // This packet attaches readings to an existing point directly, without creating a measurement
    // record. Computing the point rebuilds its readings from records alone, which is why Probe
    // vanishes and Temp stays.
    VXIPAuxDataWhammy whammy;
    whammy.m_group = "Sensors";
    whammy.m_target = "S1";
    auto* item = new VXIPAuxDataPoint;
    auto* probe = new AuxiliaryDataItem;
    MakeReading({"Probe", 4, "V", {}}).FillItem(*probe);
    item->m_readings.Add(probe);
    whammy.m_items.Add(item);
    ASSERT_TRUE(program.Send(whammy));
    // Two readings means that Probe was added beside Temp instead of replacing it.
    ASSERT_TRUE(RunUntil([&] { return Point("S1") && Point("S1")->GetAuxiliaryData().GetSize() == 2; }));
    job.doc.ComputeTargetFromMeasurements(*Point("S1"), nullptr, true);
    EXPECT_EQ(Texts(Point("S1")->GetAuxiliaryData()), Expected({{"Temp", 20, "C", {}}}));
}

TEST_F(AuxiliaryOverTheLink, StoringBeforeAnyReadingStoresARecordWithoutReadings)
{
    EXPECT_TRUE(device->StoreCurrentReading("", "Sensors", "Early"));
    // Storing creates the live record as well, so the first stored record has index 1. The point
    // is created too, although it has no readings.
    ASSERT_EQ(device->GetMeasurements().GetSize(), 2ul);
    auto* stored = dynamic_cast<AuxShot*>(device->GetMeasurements().GetAt(1ul));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetReadings().GetSize(), 0ul);
    ASSERT_TRUE(Point("Early"));
    EXPECT_EQ(Point("Early")->GetAuxiliaryData().GetSize(), 0ul);
    EXPECT_EQ(stored->GetInstrument(), device);
}

TEST_F(AuxiliaryOverTheLink, PropertiesSwitchTheDevicesReadingsOffAndOn)
{
    SendMeasurement("S1", 0, {{{"Temp", 20, "C", {}}}});
    ASSERT_EQ(Point("S1")->GetAuxiliaryData().GetSize(), 1ul);
    const UINT port = device->GetListeningPort();
    job.host.AnswerModal<DAuxInstrumentProp>([&](DAuxInstrumentProp& dialog) {
        const auto line = [&dialog](int id) {
            CString text;
            dialog.GetDlgItemText(id, text);
            return std::string(text.GetString());
        };
        EXPECT_EQ(line(IDC_AUX_PROP_NUMBER), "Instrument Number:  " + std::to_string(device->GetIndex().GetIndex()));
        EXPECT_EQ(line(IDC_AUX_PROP_MODEL), "Model:  Auxiliary Device 59");
        EXPECT_EQ(line(IDC_AUX_PROP_PORT), "Socket Port = " + std::to_string(port));
        EXPECT_EQ(dialog.m_measurementsActive, 1);
        // The box starts checked, so this click switches the device's measurements off.
        UserActions::Click(dialog, IDC_AUX_PROP_ACTIVE);
        UserActions::Click(dialog, IDOK);
    });
    device->ShowProperties();
    EXPECT_FALSE(device->AreMeasurementsUsed());
    // The switch takes effect at the next computation. The record's own use flag is untouched; its
    // readings drop out because the whole device is excluded.
    job.doc.ComputeTargetFromMeasurements(*Point("S1"), nullptr, true);
    EXPECT_EQ(Point("S1")->GetAuxiliaryData().GetSize(), 0ul);

    job.host.AnswerModal<DAuxInstrumentProp>([](DAuxInstrumentProp& dialog) {
        // The click would switch the measurements on again, but Cancel discards it, so the device
        // stays off.
        UserActions::Click(dialog, IDC_AUX_PROP_ACTIVE);
        UserActions::Click(dialog, IDCANCEL);
    });
    device->ShowProperties();
    EXPECT_FALSE(device->AreMeasurementsUsed());
}

TEST(AuxiliaryDevice, MeasuresNothingAndHasNoUncertainties)
{
    InstrumentTestJob job;
    AuxiliaryDevice& device = job.AddAuxiliary();
    // No dialog and no message: the scripted host fails on any.
    device.EditUncertaintyParameters();
    // The coordinates passed in leave no trace: the result is an empty sensor record that already
    // belongs to the device.
    std::unique_ptr<Measurement> record(device.MakeMeasurementToPoint(Vector(1, 2, 3)));
    auto* shot = dynamic_cast<AuxShot*>(record.get());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->GetInstrument(), &device);
    EXPECT_EQ(shot->GetReadings().GetSize(), 0ul);
    std::unique_ptr<VXIPMeasData> data(device.NewMeasData());
    EXPECT_TRUE(DYNAMIC_DOWNCAST(VXIPMeasDataAux, data.get()));
    Ray ray;
    Vector point;
    // Both calls return 0 because a sensor record has neither a direction nor a position to offer.
    EXPECT_EQ(device.RayToTarget(MeasurementIndex(0), ray), 0);
    EXPECT_EQ(device.PointAtTarget(MeasurementIndex(0), point), 0);
}

TEST(AuxiliaryDevice, AsMasterSlaveSlaveItTakesTheMastersPointNames)
{
    InstrumentTestJob job;
    CTView view;
    XYZDevice& master = job.AddTracker();
    // With the default placement the tracker's reading (1, 2, 3) is also (1, 2, 3) in the
    // document, which the coordinate check at the end relies on.
    master.SetPlacement(Transform());
    AuxiliaryDevice& slave = job.AddAuxiliary();
    std::unique_ptr<VXIPMeasDataAux> readings(NewData({{"Temp", 19.5, "C", {}}}));
    // The sensor needs a live reading before the master stores, because that is what gets stored
    // for the slave.
    slave.OnLiveReading(*readings, 0.0, 0.0);

    // No suffix is asked for (the scripted host fails on any question); names stay, no locating.
    SelectionWrapper& selection = *job.doc.m_pSelection;
    selection.Clear();
    const InstrumentRef masterRef = master.GetRef(), slaveRef = slave.GetRef();
    // Selection order decides the roles: the first instrument becomes the master, the second the
    // slave.
    selection.SetSelectedRefAt(0, masterRef);
    selection.SetSelectedRefAt(1, slaveRef);
    SelectionBodyCall call(job.doc, view, SelectionMode::InstrumentSynchronizedMeasurementMasterSlave);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnInstrumentSynchronizedMeasurementMasterSlave", call));
    DSyncMeas* window = job.doc.GetSyncMeas();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->m_sameNames, 1);
    EXPECT_FALSE(window->m_locate);
    ASSERT_TRUE(window->GetDlgItem(IDC_SYNC_LOCATE));
    EXPECT_FALSE(window->GetDlgItem(IDC_SYNC_LOCATE)->IsWindowEnabled());

    VXIPMeasDataXYZ reading;
    reading.m_point = Vector(1, 2, 3);
    master.OnLiveReading(reading, 0.0, 0.0);
    ASSERT_TRUE(master.StoreCurrentReading("", "G", "P1"));
    // The condition is never true, so the loop runs for the full 20 ms. This gives the slave time
    // to store its reading in response to the master's.
    platform::EventLoop::Get().RunUntil([] { return false; }, std::chrono::milliseconds(20));

    // The point has the tracker's coordinates and the sensor's reading.
    Vector at;
    TargetRef ref;
    ASSERT_TRUE(job.doc.FindTarget("", "G", "P1", &at, &ref));
    EXPECT_EQ(at, Vector(1, 2, 3));
    Target& point = *job.doc.GetDatabase().GetTarget(ref);
    // One record from the tracker and one from the sensor, joined on a single point because the
    // slave stored under the master's name unchanged.
    EXPECT_EQ(point.GetMeasurementList().GetSize(), 2ul);
    EXPECT_EQ(Texts(point.GetAuxiliaryData()), Expected({{"Temp", 19.5, "C", {}}}));
    // Cancel ends the synchronized measurement and the document drops its window, so the pointer
    // must not be used after this.
    platform::UserActions::Click(*window, IDCANCEL);
    EXPECT_EQ(job.doc.GetSyncMeas(), nullptr);
}
