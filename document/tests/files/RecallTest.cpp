// What an opened job is given before use: records that know their instrument, an arm's plain records
// turned into arm records, and every collection filed in the folder tree.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionFolder.h"
#include "document/database/CollectionRefFolderItem.h"
#include "document/display/PresetView.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/devices/arm/CMM.h"
#include "instruments/devices/arm/CMMShot.h"
#include "instruments/devices/theo/EDMTheodolite.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "instruments/devices/xyz/UncertXyzNetworkShot.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"
#include "instruments/devices/xyz/XyzShot.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/ui/ScriptedUiHost.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{

class Recall : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        doc.GetDatabase().GetAt(0)->SetName("A");
        auto* second = new Collection;
        second->SetName("B");
        doc.GetDatabase().AddCollection(second);
    }
    // Saves the job and opens it into a new document.
    void Reopen()
    {
        const CString path((folder / "recall.dov").c_str());
        ASSERT_TRUE(doc.SaveTo(path));
        ASSERT_TRUE(reopened.OnOpenDocument(path));
    }
    // The names of the root folder's items in order: collections by name, sub-folders by theirs.
    std::vector<CString> TopLevel(CTDoc& job)
    {
        std::vector<CString> names;
        CollectionFolder& root = job.GetRootFolder();
        for (unsigned long i = 0; i < root.GetSize(); ++i) {
            FolderItemObject* item = root.GetAt(i);
            if (auto* entry = DYNAMIC_DOWNCAST(CollectionRefFolderItem, item))
                names.push_back(job.GetDatabase().GetCollection(entry->GetCollectionRef())->GetName());
            else if (auto* sub = DYNAMIC_DOWNCAST(CollectionFolder, item))
                names.push_back("/" + sub->GetName());
        }
        return names;
    }

    platform::ScriptedUiHost host;
    ScratchFolder folder;
    CTDoc doc;
    CTDoc reopened;
};

TEST_F(Recall, RecordsKnowTheirInstrumentAndAnArmsPlainRecordsBecomeArmRecords)
{
    auto* arm = new CMM;
    arm->SetName("Arm");
    doc.GetDatabase().GetAt(0)->GetInstruments().Add(arm);
    arm->GetMeasurements().EnsureLiveRecord();
    auto* plain = new XyzShot;
    plain->SetReading(Vector(1, 2, 3));
    arm->GetMeasurements().Add(plain);
    Reopen();

    Instrument* read = reopened.GetDatabase().GetAt(0)->GetInstruments().GetAt(0);
    ASSERT_TRUE(read->IsKindOf(RUNTIME_CLASS(CMM)));
    InstrumentMeasurementArray& records = read->GetMeasurements();
    ASSERT_EQ(records.GetSize(), 2u);
    for (unsigned long i = 0; i < records.GetSize(); ++i) {
        EXPECT_EQ(records.GetAt(i)->GetInstrument(), read) << i;
        EXPECT_TRUE(records.GetAt(i)->IsKindOf(RUNTIME_CLASS(CMMShot))) << i;
    }
    auto* shot = static_cast<CMMShot*>(records.GetAt(1));
    EXPECT_EQ(shot->GetReading(), Vector(1, 2, 3));
}

TEST_F(Recall, PlainXyzDevicesOfTheNetworkTypeCodesBecomeNetworkDevices)
{
    struct Case {
        const char* name;
        WORD typeCode;
        bool network; // stored as a network device already
        const CRuntimeClass* opened;
    } cases[] = {
        {"Transmitters", 28, false, RUNTIME_CLASS(XYZNetworkDevice)},
        {"Cameras", 2, false, RUNTIME_CLASS(CameraXYZNetworkDevice)},
        {"Tracker", 42, false, RUNTIME_CLASS(XYZDevice)},
        {"Stored Cameras", 2, true, RUNTIME_CLASS(CameraXYZNetworkDevice)},
        {"Stored Network", 28, true, RUNTIME_CLASS(XYZNetworkDevice)},
    };
    CollectionInstruments& stored = doc.GetDatabase().GetAt(0)->GetInstruments();
    for (const Case& c : cases) {
        XYZDevice* device = c.network ? (c.typeCode == 2 ? new CameraXYZNetworkDevice : new XYZNetworkDevice)
                                      : new XYZDevice;
        device->SetName(c.name);
        device->SetTypeCode(c.typeCode);
        device->SetModelCode(7);
        stored.Add(device);
        device->GetMeasurements().Add(static_cast<Measurement*>(device->NewMeasurement()));
    }
    Reopen();

    CollectionInstruments& read = reopened.GetDatabase().GetAt(0)->GetInstruments();
    ASSERT_EQ(read.GetSize(), std::size(cases));
    for (unsigned long i = 0; i < read.GetSize(); ++i) {
        const Case& c = cases[i];
        Instrument* instrument = read.GetAt(InstrumentIndex(int(i)));
        EXPECT_EQ(instrument->GetRuntimeClass(), c.opened) << c.name;
        EXPECT_EQ(instrument->GetName(), CString(c.name));
        EXPECT_EQ(instrument->GetTypeCode(), c.typeCode) << c.name;
        EXPECT_EQ(instrument->GetModelCode(), 7) << c.name;
        EXPECT_EQ(instrument->GetIndex(), InstrumentIndex(int(i))) << c.name;
        ASSERT_EQ(instrument->GetMeasurements().GetSize(), 1u) << c.name;
        EXPECT_EQ(instrument->GetMeasurements().GetAt(0ul)->GetInstrument(), instrument) << c.name;
    }
}

TEST_F(Recall, AnotherKindOfInstrumentUnderTheNetworkCodeBecomesANetworkDeviceMeasuringTheSamePoints)
{
    Transform placement;
    placement.SetRotation(10, -20, 30);
    placement.SetTranslation(100, -50, 25);
    auto* theodolite = new EDMTheodolite;
    theodolite->SetName("Old Network");
    theodolite->SetTypeCode(28);
    theodolite->SetModelCode(3);
    theodolite->SetPlacement(placement);
    doc.GetDatabase().GetAt(0)->GetInstruments().Add(theodolite);
    const std::vector<Vector> points = {Vector(0, 0, 0), Vector(120, 40, -10), Vector(-30, 75, 60)};
    for (std::size_t i = 0; i < points.size(); ++i) {
        Measurement* record = theodolite->MakeMeasurementToPoint(points[i]);
        record->SetNames("A", "G", CString(("P" + std::to_string(i)).c_str()));
        record->SetOffsets(0.5 + double(i), 0.25 * double(i));
        theodolite->GetMeasurements().Add(record);
    }
    Reopen();

    Instrument* read = reopened.GetDatabase().GetAt(0)->GetInstruments().GetAt(InstrumentIndex(0));
    ASSERT_EQ(read->GetRuntimeClass(), RUNTIME_CLASS(XYZNetworkDevice));
    EXPECT_EQ(read->GetName(), "Old Network");
    EXPECT_EQ(read->GetTypeCode(), 28);
    EXPECT_EQ(read->GetModelCode(), 3);
    EXPECT_EQ(read->GetIndex(), InstrumentIndex(0));
    InstrumentMeasurementArray& records = read->GetMeasurements();
    ASSERT_EQ(records.GetSize(), points.size());
    for (unsigned long i = 0; i < records.GetSize(); ++i) {
        const Measurement& record = *records.GetAt(i);
        EXPECT_TRUE(record.IsKindOf(RUNTIME_CLASS(UncertXyzNetworkShot))) << i;
        EXPECT_EQ(record.GetInstrument(), read) << i;
        EXPECT_EQ(record.GetTargetName(), CString(("P" + std::to_string(i)).c_str()));
        EXPECT_EQ(record.GetGroupName(), "G");
        EXPECT_DOUBLE_EQ(record.GetPlanarOffset(), 0.5 + double(i));
        EXPECT_DOUBLE_EQ(record.GetRadialOffset(), 0.25 * double(i));
        Vector measured;
        ASSERT_TRUE(read->PointAtTarget(MeasurementIndex(int(i)), measured));
        EXPECT_NEAR((measured - points[i]).Length(), 0.0, 1e-9) << i;
    }
}

TEST_F(Recall, ANetworkDeviceUnderTheCameraCodeBecomesACameraNetworkWithItsElementsAndRecords)
{
    auto* network = new XYZNetworkDevice;
    network->SetName("Cameras");
    network->SetTypeCode(2);
    network->SetModelCode(5);
    Transform placement;
    placement.SetTranslation(1, 2, 3);
    network->SetPlacement(placement);
    for (const char* name : {"C1", "C2", "C3"}) {
        auto* element = new NetworkElement;
        element->SetName(name);
        network->GetNetworkElements().Add(element);
    }
    doc.GetDatabase().GetAt(0)->GetInstruments().Add(network);
    for (const Vector& point : {Vector(0, 0, 0), Vector(4, 5, 6)})
        network->GetMeasurements().Add(network->MakeMeasurementToPoint(point));
    Reopen();

    Instrument* read = reopened.GetDatabase().GetAt(0)->GetInstruments().GetAt(InstrumentIndex(0));
    ASSERT_EQ(read->GetRuntimeClass(), RUNTIME_CLASS(CameraXYZNetworkDevice));
    auto* camera = static_cast<CameraXYZNetworkDevice*>(read);
    EXPECT_EQ(camera->GetName(), "Cameras");
    EXPECT_EQ(camera->GetModelCode(), 5);
    EXPECT_EQ(camera->GetPlacement().GetTranslation(), Vector(1, 2, 3));
    ASSERT_EQ(camera->GetNetworkElements().GetSize(), 3u);
    EXPECT_EQ(camera->GetNetworkElements().GetAt(2ul)->GetName(), "C3");
    InstrumentMeasurementArray& records = camera->GetMeasurements();
    ASSERT_EQ(records.GetSize(), 2u);
    for (unsigned long i = 0; i < records.GetSize(); ++i)
        EXPECT_EQ(records.GetAt(i)->GetInstrument(), camera) << i;
    Vector measured;
    ASSERT_TRUE(camera->PointAtTarget(MeasurementIndex(1), measured));
    EXPECT_NEAR((measured - Vector(4, 5, 6)).Length(), 0.0, 1e-9);
}

TEST_F(Recall, AJobWithoutFolderTreeFilesEveryCollectionAtTheTop)
{
    // Jobs written before the folder tree existed read with an empty root.
    doc.GetRootFolder().DeleteAll();
    Reopen();
    EXPECT_EQ(TopLevel(reopened), (std::vector<CString>{"A", "B", "/" + BKWLang.Get("Default Folder")}));
    for (unsigned long i = 0; i < reopened.GetRootFolder().GetSize(); ++i)
        EXPECT_EQ(reopened.GetRootFolder().GetAt(i)->GetParentFolder(), &reopened.GetRootFolder());
}

TEST_F(Recall, AFolderTreeGetsItsParentsBackAndEveryCollectionOnce)
{
    // The new job filed "A"; "B" was added without an entry.
    Reopen();
    const std::vector<CString> top = TopLevel(reopened);
    EXPECT_EQ(std::count(top.begin(), top.end(), CString("A")), 1);
    EXPECT_EQ(std::count(top.begin(), top.end(), CString("B")), 1);
    for (unsigned long i = 0; i < reopened.GetRootFolder().GetSize(); ++i)
        EXPECT_EQ(reopened.GetRootFolder().GetAt(i)->GetParentFolder(), &reopened.GetRootFolder());
}

// A new job has its own four views; a job read without stored views gets the standard four.
TEST_F(Recall, ANewJobsViewsAndThoseOfAJobReadWithoutViews)
{
    struct View {
        const char* name;
        Vector rotation;
    };
    const auto expect = [](const CTDoc& job, const std::vector<View>& views) {
        ASSERT_EQ(job.m_presetViews.GetSize(), INT_PTR(views.size()));
        for (std::size_t i = 0; i < views.size(); ++i) {
            const PresetView& view = *job.m_presetViews.GetAt(INT_PTR(i));
            EXPECT_EQ(view.m_strName, views[i].name);
            EXPECT_EQ(view.m_rotation.Distance(views[i].rotation), 0.0) << views[i].name;
        }
    };
    expect(doc, {{"Top", Vector(0, 0, -90)},
                 {"Front", Vector(-90, -90, 0)},
                 {"Side", Vector(-90, -180, 0)},
                 {"Oblique", Vector(-120, -135, 20)}});
    doc.m_presetViews.RemoveAll();
    Reopen();
    expect(reopened, {{"Top", Vector(0, 0, 0)},
                      {"Front", Vector(-90, 0, 0)},
                      {"Side", Vector(-90, -90, 0)},
                      {"Oblique", Vector(-70, -45, -15)}});
}

} // namespace
