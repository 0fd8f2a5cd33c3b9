// The document's services around instruments: multi-measure from the picks, the saved watch-window
// styles, the info packet for interface programs and the first connected instrument.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/WatchConfiguration.h"
#include "instruments/WatchPoint.h"
#include "instruments/WatchText.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/dialogs/DMultiMeasure.h"
#include "instruments/dialogs/DMultiMeasureOptions.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/VectorContainer.h"
#include "olmarek/CTEMaterialList.h"
#include "olmarek/packets/VXIPInfo.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/UserActions.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

namespace
{

// Sets up one tracker, a vector group to measure, and a second group that occupies the name Vector
// Results, so the options dialog has to propose another.
class MultiMeasureStart : public ::testing::Test
{
protected:
    MultiMeasureStart()
    {
        tracker = &job.AddTracker();
        Collection& collection = job.ActiveCollection();
        auto* used = new VectorContainer;
        used->SetName("Vector Results");
        collection.GetBlobs().Add(used);
        auto* nominals = new VectorContainer;
        nominals->SetName("Nominal Vectors");
        collection.GetBlobs().Add(nominals);
        // Taken after the group was added, so the reference names it by its place in the
        // collection.
        vectorGroup = nominals->GetRef();
    }
    ~MultiMeasureStart() override
    {
        // Runs before the job and view members are destroyed, so a window left open by a test is
        // closed while its document still exists.
        if (DMultiMeasure* open = job.doc.GetMultiMeasure())
            open->DestroyWindow();
    }

    void RunFromMenu()
    {
        job.doc.m_pSelection->Clear();
        // The order of the picks matters: the command takes the instrument from the first place
        // and the vector group from the second.
        job.doc.m_pSelection->SetSelectedRefAt(0, tracker->GetRef());
        job.doc.m_pSelection->SetSelectedRefAt(1, vectorGroup);
        SelectionBodyCall call(job.doc, view, SelectionMode::InstrumentAutomaticMeasurementAutoMeasureAVectorGroup);
        // The command is looked up by this text, which has to match its registered name. A failed
        // assertion returns from this helper only, not from the test.
        ASSERT_TRUE(SelectionBodies::Run("CTDoc::OnInstrumentAutomaticMeasurementAutoMeasureAVectorGroup", call));
    }

    InstrumentTestJob job;
    CTView view;
    XYZDevice* tracker = nullptr;
    BlobRef vectorGroup;
};

TEST_F(MultiMeasureStart, OptionsFromTheMenuReachTheWindow)
{
    CString proposed;
    // Queued ahead of the command: the function runs while the dialog is open inside RunFromMenu
    // and hands the proposed name out through the captured variable.
    job.host.AnswerModal<DMultiMeasureOptions>([&](DMultiMeasureOptions& options) {
        platform::UserActions::Control(options, IDC_MM_RESULT_NAME).GetWindowText(proposed);
        // Choosing nominal to actual is what makes actualToNominal false in the settings below.
        platform::UserActions::Click(options, IDC_MM_NOMINAL_TO_ACTUAL);
        platform::UserActions::Click(options, IDC_MM_PROJECT);
        platform::UserActions::Click(options, IDOK);
    });
    RunFromMenu();

    EXPECT_NE(proposed, CString("Vector Results")); // taken by a vector group of the collection
    // The proposal extends the taken name instead of replacing it. How it is extended is left
    // open.
    EXPECT_EQ(proposed.Find("Vector Results"), 0) << proposed;
    DMultiMeasure* window = job.doc.GetMultiMeasure();
    ASSERT_TRUE(window);
    const DMultiMeasure::Settings& settings = window->GetSettings();
    EXPECT_EQ(settings.resultPointGroup, proposed);
    // The vector group's name is derived from the point group's by adding a suffix.
    EXPECT_EQ(settings.resultVectorGroup, proposed + "_Vec");
    EXPECT_EQ(settings.vectorGroup, vectorGroup);
    EXPECT_EQ(settings.instrument, tracker->GetRef());
    EXPECT_FALSE(settings.actualToNominal);
    EXPECT_TRUE(settings.projectOntoNormal);
    // This value and the ones below were not touched in the dialog, so they are what a start from
    // the menu uses by itself.
    EXPECT_EQ(settings.skipAngle, 90.0);
    EXPECT_EQ(settings.upperLimit, 0.0);
    EXPECT_EQ(settings.lowerLimit, 0.0);
    // A start from the menu belongs to no plan step, hence -1; the plan start in the next test
    // passes 7.
    EXPECT_EQ(settings.stepIndex, -1);
    EXPECT_EQ(settings.collection, nullptr);

    window->DestroyWindow(); // "Finished" or the close box
    // Destroying the window also clears the document's pointer to it, which is what lets a later
    // start go through.
    EXPECT_EQ(job.doc.GetMultiMeasure(), nullptr);
}

TEST_F(MultiMeasureStart, SecondStartIsRefusedWithoutOptions)
{
    // StartMultiMeasure returns 1 when the window was opened and 0 when it was refused.
    ASSERT_EQ(job.doc.StartMultiMeasure(vectorGroup, tracker->GetRef(), "Plan", true, false, 45.0, 1.0, -1.0, 7,
                                        nullptr),
              1);
    DMultiMeasure* planWindow = job.doc.GetMultiMeasure();
    // The step index travels on into the result, so the outcome can be matched to its plan step.
    EXPECT_EQ(planWindow->GetResult().GetStepIndex(), 7);

    // Each refused start shows one message, so one answer is queued for the menu and another for
    // the direct call.
    job.host.AnswerMessageBox(IDOK, "Multi-Measure already in progress!");
    RunFromMenu(); // no options dialog is answered: none may open
    job.host.AnswerMessageBox(IDOK, "Multi-Measure already in progress!");
    EXPECT_EQ(job.doc.StartMultiMeasure(vectorGroup, tracker->GetRef(), "Again", true, false, 90.0, 0.0, 0.0, -1,
                                        nullptr),
              0);
    EXPECT_EQ(job.doc.GetMultiMeasure(), planWindow);
    // The refused call named its group Again. Finding Plan shows that the running measurement's
    // settings were not overwritten.
    EXPECT_EQ(planWindow->GetSettings().resultPointGroup, CString("Plan"));
}

TEST_F(MultiMeasureStart, CancelledOptionsOpenNothing)
{
    job.host.AnswerModal<DMultiMeasureOptions>(
        [](DMultiMeasureOptions& options) { platform::UserActions::Click(options, IDCANCEL); });
    RunFromMenu();
    EXPECT_EQ(job.doc.GetMultiMeasure(), nullptr);
}

// Captures the item's current style under a name, without text boxes. The caller passes the
// returned object on to the document's list.
WatchConfiguration* Configuration(const char* name, const WatchItem& item)
{
    auto* configuration = new WatchConfiguration;
    configuration->Capture(name, item, BKWObArray<TextBox>());
    return configuration;
}

TEST(WatchConfigurations, OneEntryPerNameAndKind)
{
    InstrumentTestJob job;
    WatchPoint point;
    WatchText text;
    point.m_nCoordinateMode = WatchItem::cylindrical;
    job.doc.StoreWatchConfiguration(Configuration("Default", point));
    job.doc.StoreWatchConfiguration(Configuration("Default", text));
    // The mode is changed between the captures, so the entry that is found tells which of the two
    // was kept.
    point.m_nCoordinateMode = WatchItem::spherical;
    // Differs from the first entry in case alone and still replaces it.
    WatchConfiguration* second = Configuration("default", point); // names compare as the library does
    job.doc.StoreWatchConfiguration(second);
    job.doc.m_watchConfigurations.InsertAt(0, static_cast<WatchConfiguration*>(nullptr)); // an empty entry

    // The text entry, the second point entry and the empty one; the first point entry is gone.
    ASSERT_EQ(job.doc.m_watchConfigurations.GetSize(), 3ul);
    WatchConfiguration* found = nullptr;
    ASSERT_EQ(job.doc.FindWatchConfiguration("Default", WatchConfiguration::point, found), 1);
    EXPECT_EQ(found, second);
    EXPECT_EQ(found->GetTemplate().m_nCoordinateMode, int(WatchItem::spherical));
    // The search itself removes empty entries, so looking something up can shorten the list and
    // shift its indexes.
    EXPECT_EQ(job.doc.m_watchConfigurations.GetSize(), 2ul); // the empty entry was dropped
    ASSERT_EQ(job.doc.FindWatchConfiguration("Default", WatchConfiguration::text, found), 1);
    EXPECT_EQ(found->m_nKind, int(WatchConfiguration::text));
    found = nullptr;
    EXPECT_EQ(job.doc.FindWatchConfiguration("Other", WatchConfiguration::point, found), 0);
    // The name exists, but not for this kind. On failure the result pointer stays null, as it was
    // set above.
    EXPECT_EQ(job.doc.FindWatchConfiguration("Default", WatchConfiguration::objects, found), 0);
    EXPECT_EQ(found, nullptr);
}

TEST(WatchConfigurations, StoringRemovesEveryDuplicateOfNameAndKind)
{
    InstrumentTestJob job;
    WatchPoint point;
    WatchText text;
    // a job file may hold several entries of one name and kind
    job.doc.m_watchConfigurations.Add(Configuration("Default", point));
    // Put between the two point entries to show that a different kind under the same name survives
    // the removal.
    job.doc.m_watchConfigurations.Add(Configuration("Default", text));
    job.doc.m_watchConfigurations.Add(Configuration("DEFAULT", point));
    WatchConfiguration* latest = Configuration("Default", point);
    job.doc.StoreWatchConfiguration(latest);

    ASSERT_EQ(job.doc.m_watchConfigurations.GetSize(), 2ul);
    EXPECT_EQ(job.doc.m_watchConfigurations.GetAt(0)->m_nKind, int(WatchConfiguration::text));
    // Both older point entries are removed and the new one is appended, so it follows the text
    // entry.
    EXPECT_EQ(job.doc.m_watchConfigurations.GetAt(1), latest);
}

TEST(InfoPacket, CarriesUnitsPrecisionAndMaterials)
{
    InstrumentTestJob job;
    // This list belongs to the application, not to the job, so it is emptied before the test and
    // again at its end to keep other tests independent of it.
    CTEMaterialList& materials = CTEMaterialList::GetApplicationList();
    materials.m_materials.DeleteAll();
    materials.m_materials.Add(new CTEMaterial("Steel", 6.5e-6));
    struct Case {
        BYTE units;
        BYTE celsius;
        LONG unitCode;
        LONG temperatureCode;
    };
    // The packet's unit code is the document's unit plus one: 4 becomes 5 and 0 becomes 1. The
    // Celsius flag selects one of the two temperature codes.
    for (const Case& c : {Case{4, 1, 5, VXIPInfo::celsius}, Case{0, 0, 1, VXIPInfo::fahrenheit},
                          Case{2, 1, 3, VXIPInfo::celsius}, Case{3, 0, 4, VXIPInfo::fahrenheit}}) {
        job.doc.m_nUnits = c.units;
        job.doc.m_bTemperatureCelsius = c.celsius;
        job.doc.m_nDecimalPlaces = 3;
        VXIPInfo packet;
        job.doc.FillInfoPacket(packet);
        EXPECT_EQ(packet.m_lengthUnitCode, c.unitCode);
        EXPECT_EQ(packet.m_temperatureCode, c.temperatureCode);
        EXPECT_EQ(packet.m_precision, 3);
        ASSERT_EQ(packet.m_materials.m_materials.GetSize(), 1ul);
        // Compared by value, so both the name and the expansion number have to arrive.
        EXPECT_EQ(packet.m_materials.m_materials[0], CTEMaterial("Steel", 6.5e-6));
    }
    materials.m_materials.DeleteAll();
}

TEST(InfoPacket, StoresAndReadsBack)
{
    VXIPInfo packet;
    packet.m_materials.m_materials.Add(new CTEMaterial("Aluminium", 12.8e-6));
    packet.m_materials.m_materials.Add(new CTEMaterial("Invar", 0.7e-6));
    packet.m_lengthUnitCode = 3;
    packet.m_precision = 4;
    packet.m_temperatureCode = VXIPInfo::celsius;
    CMemFile file;
    {
        // The inner scope ends the storing archive, whose destructor flushes its buffer into the
        // file; without that the load below could find too little data.
        CArchive ar(&file, CArchive::store);
        packet.Serialize(ar);
    }
    // Writing leaves the position at the end, so the file is rewound before it is read.
    file.SeekToBegin();
    VXIPInfo read;
    CArchive ar(&file, CArchive::load);
    read.Serialize(ar);
    ASSERT_EQ(read.m_materials.m_materials.GetSize(), 2ul);
    // Checking the second material covers the order of the list as well as its content.
    EXPECT_EQ(read.m_materials.m_materials[1], CTEMaterial("Invar", 0.7e-6));
    EXPECT_EQ(read.m_lengthUnitCode, 3);
    EXPECT_EQ(read.m_precision, 4);
    EXPECT_EQ(read.m_temperatureCode, LONG(VXIPInfo::celsius));
}

TEST(FirstConnectedInstrument, NoneLeavesTheReferenceAlone)
{
    InstrumentTestJob job;
    // The tracker exists but was never linked, so the search has a candidate that it must pass
    // over.
    job.AddTracker();
    // Values that differ from the job's single tracker, so that an overwritten or reset reference
    // would be noticed.
    const InstrumentRef before(CollectionIndex(3), InstrumentIndex(5));
    InstrumentRef found = before;
    EXPECT_FALSE(job.doc.FindFirstConnectedInstrument(found));
    EXPECT_EQ(found, before);
}

} // namespace
