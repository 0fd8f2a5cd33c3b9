// File > Import and File > Export > "AIMS TDF" with the TDF library the settings name (its stand-in here,
// which keeps a data set as text files of a directory): the program loads it and reads and writes the
// directory the operator chooses through it.
#include "app/CTApp.h"
#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/Annotation.h"
#include "gdt/AnnotationRef.h"
#include "gdt/PointBucketPoint.h"
#include "gdt/tests/MeasuredPlate.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace aims_library_files_test
{

// Drives the AIMS TDF import and export of a document end to end, with scripted answers in place
// of the operator. The fixture puts the library folder into the settings and opens a new document.
// Each test writes a plan.tdf into a scratch folder, queues the dialog answers and only then
// starts the command, because the dialogs come up while it runs. The import is judged by the
// objects and collections it leaves in the job, the export by parsing the pieces.tdf it writes.
constexpr const char* kLibraryFolder = VELTRANE_TRANSLATORS_DIR;

class AimsLibraryFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The key comes before the profile write below, so the setting is stored under it.
        app.SetRegistryKey("Brackwater");
        ASSERT_TRUE(doc.OnNewDocument());
        app.WriteProfileString("Translators", "AIMSLibraryFolder", kLibraryFolder);
    }
    void TearDown() override
    {
        // Clears what SetUp stored, so the folder does not stay in the settings for a later test.
        app.WriteProfileString("Translators", "AIMSLibraryFolder", "");
    }
    // Linear search by exact name: the first match wins, and nullptr means no such collection. The
    // document keeps ownership of the result.
    Collection* Named(const char* name)
    {
        CollectionArray& job = doc.GetDatabase();
        for (unsigned long i = 0; i < job.GetSize(); ++i)
            if (job.GetAt(i)->GetName() == name)
                return job.GetAt(i);
        return nullptr;
    }

    platform::testing::ScriptedUi ui;
    CTApp app;
    CTDoc doc;
    // Built from app and doc, so it must stay declared after both; members are constructed in
    // declaration order and destroyed in reverse.
    MainWindowOnDocument mainWindow{app, doc};
    ScratchFolder folder;
};

TEST_F(AimsLibraryFiles, TheLibraryOfTheSettingsReadsTheChosenDirectory)
{
    ScratchFolder::Write(folder / "plan.tdf", "AIMS TDF\n"
                                              "units 2\n"
                                              "point 1 2 3\n"
                                              "hole 0 0 0 0 0 1 0.5 1\n"
                                              "operation OP1\n"
                                              "feature PT_1 4 point 0\n");
    doc.m_nUnits = 2; // millimetres; the data set is in inches
    // Kept from before the import, which adds a collection for OP1; the last check of the
    // successful import needs the earlier active one.
    Collection* start = doc.GetDatabase().GetActiveCollection();
    ui.AnswerFolder(CString(folder.path().c_str()));
    ui.AnswerModal<DResiduals>([](DResiduals& report) {
        bool inches = false;
        // The flag gathers over the whole report, so the unit line may stand anywhere in it.
        for (const CString& line : *report.m_pLines)
            inches |= line == "TDF units: INCH";
        EXPECT_TRUE(inches);
        // Ends the modal report so that the import command can return.
        platform::UserActions::Click(report, IDCANCEL);
    });
    doc.OnCmdMsg(ID_FILE_IMPORT_AIMS_TDF, CN_COMMAND, nullptr, nullptr);

    CollectionBlobs& blobs = start->GetBlobs();
    BlobIndex found;
    ASSERT_TRUE(blobs.FindGroup("AIMS", found));
    // The cast yields null if the object found under the group's name is not a Container, which
    // the next assertion catches.
    const auto* group = dynamic_cast<const Container*>(blobs.GetAt(found));
    ASSERT_TRUE(group);
    ASSERT_EQ(1u, group->GetTargets().GetSize());
    // The plan's point 1 2 3 in inches, times 25.4, gives 25.4, 50.8, 76.2 in the job's
    // millimetres.
    EXPECT_LT(group->GetTargets().GetAt(0ul)->GetPosition()->Distance(Vector(25.4, 50.8, 76.2)), 1e-9);
    EXPECT_TRUE(blobs.FindByName("AIMS Hole0", found, RUNTIME_CLASS(TrimmedSurf)));
    EXPECT_NE(Named("OP1"), nullptr) << "the operation's collection";
    EXPECT_EQ(doc.GetDatabase().GetActiveCollection(), start) << "the collection active before";

    // A directory whose plan the library cannot read: the read failure is said, the job stays.
    const unsigned long objects = blobs.GetSize();
    // Left empty, so it has no plan.tdf to read.
    ScratchFolder other;
    ui.AnswerFolder(CString(other.path().c_str()));
    ui.AnswerMessageBox(IDOK, "AIMS ReadTDFFile call failed - Verify path and file extensions");
    doc.OnCmdMsg(ID_FILE_IMPORT_AIMS_TDF, CN_COMMAND, nullptr, nullptr);
    // Counts the objects of the starting collection only.
    EXPECT_EQ(objects, blobs.GetSize());
}

TEST_F(AimsLibraryFiles, TheLibraryOfTheSettingsWritesTheMeasuredPointsIntoTheChosenDirectory)
{
    MeasuredPlate plate(doc);
    Collection* collection = doc.GetDatabase().GetActiveCollection();
    DatumBase& datum = *plate.AddDatum("A");
    auto* annotation = new Annotation;
    annotation->SetAnnotationName("DatumA");
    collection->GetAnnotations().Add(annotation);
    // Together with the plan's line "gdt DatumA PT_A" this forms the chain the export follows:
    // datum, annotation DatumA, feature PT_A.
    datum.GetAnnotationReference() = annotation->GetAnnotationRef();
    ScratchFolder::Write(folder / "plan.tdf", "AIMS TDF\n"
                                              "units 1\n"
                                              "point 10 10 0\n"
                                              "operation OP1\n"
                                              "feature PT_A 4 point 0\n"
                                              "gdt DatumA PT_A\n");

    CTView view;
    // The export body is run directly below, so the selection is filled by hand, with the
    // collection in slot 0.
    doc.m_pSelection->SetSelectedRefAt(0, CollectionRef(collection->GetRef()));
    ui.AnswerFolder(CString(folder.path().c_str()));
    ui.AnswerMessageBox(IDOK, "Exported to AIMS TDF Successfully");
    SelectionBodyCall call(doc, view, SelectionMode::ExportAIMSTDF);
    ASSERT_TRUE(SelectionBodies::Run("CTDoc::ExportAIMSTDF", call));

    BKWObArray<PointBucketPoint> points;
    datum.GetMeasuredPoints().GatherPoints(points, &datum.GetCloudThinner());
    // Without points the mean below would divide by zero.
    ASSERT_GT(points.GetSize(), 0u);
    std::istringstream written(ScratchFolder::Read(folder / "pieces.tdf"));
    std::string word, name, feature;
    // Extraction splits at white space, so the name is compared whole only while the collection's
    // name has no blank in it.
    ASSERT_TRUE(written >> word >> name);
    EXPECT_EQ("piece", word);
    EXPECT_EQ(std::string(collection->GetName().GetString()), name);
    int kind = 0;
    std::string measuredWord;
    Vector measured;
    ASSERT_TRUE(written >> word >> feature >> kind >> measuredWord >> measured.x >> measured.y >> measured.z);
    EXPECT_EQ("measurement", word);
    EXPECT_EQ("PT_A", feature);
    EXPECT_EQ(4, kind) << "a point measurement";
    Vector mean;
    for (unsigned long i = 0; i < points.GetSize(); ++i)
        mean += points.GetAt(i)->m_position;
    // Turns the sum of the positions into their mean, the single point expected in the file.
    mean = mean * (1.0 / double(points.GetSize()));
    // The tolerance is wider than the import's 1e-9, as these coordinates have been through text.
    EXPECT_LT(measured.Distance(mean), 1e-4) << "the mean of the datum's points, in millimetres";
}

} // namespace aims_library_files_test
