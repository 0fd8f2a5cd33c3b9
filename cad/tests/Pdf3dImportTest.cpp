/*
 * Exercises the import of PRC assemblies into a CTDoc job at three depths. Some tests send the
 * import command or call the document, with message boxes, file choice and progress scripted;
 * others run APEXWrapper themselves so that its text, graph and topology logs can be read; the
 * last group feeds single wrapper functions with records served by the test. The toolkit library,
 * its environment variables, the A3DApi function table and StopNow are process-wide, so what one
 * test changes has to be undone before the next one runs. In the first two groups the toolkit
 * folder must be written to the profile before a wrapper loads the library, and the job that gets
 * filled is the one behind the application's main window.
 */
#include "SampleModels.h"
#include "cad/pdf3d/A3DTexts.h"
#include "cad/pdf3d/APEXWrapper.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionAnnotations.h"
#include "document/settings/LayerItem.h"
#include "document/settings/VXLayerManager.h"
#include "gdt/AnnotationPRC.h"
#include "kernel/IwBrep.h"
#include "kernel/IwBrepFromSurfaces.h"
#include "kernel/IwContext.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinMessages.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/app/FaceIds.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <functional>
#include <map>
#include <gtest/gtest.h>
#include <memory>
#include <set>
#include <sys/stat.h>

namespace {

// Supplied by the build. The library is looked for here under the name libA3DLIB.so, both by the
// imports and by ToolkitLoaded, so the folder must contain a file of that name.
constexpr const char* kToolkitFolder = VELTRANE_TRANSLATORS_DIR;

// Stands in for the operator watching the progress display.
class WatchingSink : public ProgressSink
{
public:
    // The callback runs when a progress display opens and when it changes, but not when it closes,
    // so a test can step in at a chosen stage by comparing the message or the position.
    explicit WatchingSink(std::function<void(const BKWProgress&)> watch) : m_watch(std::move(watch))
    {
        // Installed in the body, after m_watch has been initialised, so a progress call that
        // arrives at once finds a callback to run.
        ProgressSink::Install(this);
    }
    // Clears the installed sink and does not bring back an earlier one, so two of these must not
    // be nested in one test.
    ~WatchingSink() override { ProgressSink::Install(nullptr); }
    void OnProgressOpened(const BKWProgress& progress) override { m_watch(progress); }
    void OnProgressChanged(const BKWProgress& progress) override { m_watch(progress); }
    void OnProgressClosed(const BKWProgress&) override {}

private:
    // The lambdas given by the tests capture locals by reference or the fixture by pointer; those
    // must outlive the sink, which is why such locals are declared before it.
    std::function<void(const BKWProgress&)> m_watch;
};

// Gives a test its own application, empty job, main window and scratch folder. The tests share the
// job across several imports where they loop, so surfaces pile up from pass to pass within one
// test.
class Pdf3dImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Done before a test calls UseToolkitIn, because in MFC the registry key decides where
        // profile strings are kept.
        app.SetRegistryKey("Brackwater");
        ASSERT_TRUE(doc.OnNewDocument());
        // The sample assembly is in millimetres too, so its plate arrives as 100 x 50 x 10
        // unscaled. Tests of other units overwrite this value before they import.
        doc.m_nUnits = 2; // millimetres
        // A global that outlives the test. Left at 1 it would make the next import that loads a
        // file end as cancelled by the user.
        StopNow = 0;
    }
    void TearDown() override
    {
        // Cleared here as well, since some tests set it to 1 from their progress callback and end
        // with it still set.
        StopNow = 0;
    }

    void UseToolkitIn(const std::string& folder)
    {
        // Takes effect when a wrapper next loads the library; a library that is already loaded is
        // used as it is, whatever the folder says by then. An empty string makes a fresh load fail
        // for want of an install directory.
        app.WriteProfileString("Translators", "PDF3DToolkitFolder", folder.c_str());
    }
    std::string Model(const std::string& extra = "")
    {
        // The name is the same for each call, so a second Model() replaces the file of the first.
        // Tests that loop over models therefore import right after writing.
        const std::string path = folder / "assembly.CATProduct";
        // The first line is what gets the file accepted as a model; a file starting otherwise is
        // refused for its format. The lines in extra choose the content or behaviour, such as
        // "model cube", "unit 25.4" or "delay 300".
        ScratchFolder::Write(path, "FAKE-PRC\n" + extra);
        return path;
    }

    // Relies on SetUp having opened a new document: the active collection is dereferenced without
    // a test for null.
    Collection& Active() { return *doc.GetDatabase().GetActiveCollection(); }
    // Lists the surfaces in the order the collection holds them, which is the order the import
    // added them; the tests pick plate and bolts by index on that basis. The pointers are borrowed
    // from the collection and must not be deleted.
    std::vector<TrimmedSurf*> Surfaces()
    {
        std::vector<TrimmedSurf*> surfaces;
        CollectionBlobs& blobs = Active().GetBlobs();
        // Blobs of other kinds are skipped, so an index into the result is not an index into the
        // collection.
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b)))
                surfaces.push_back(surface);
        return surfaces;
    }
    // Turns the object's single layer id into the layer's name. The two bracketed results keep a
    // wrong number of ids apart from an id the layer manager does not know, so a failed comparison
    // shows which of them happened.
    CString LayerName(Blob& object)
    {
        const CDWordArray& ids = object.GetLayerData().GetLayerIds();
        if (ids.GetSize() != 1)
            return "(not on one layer)";
        // Ids are matched against m_nId and not used as positions in m_layers, since nothing here
        // ties a layer's id to its place in the array.
        for (unsigned long i = 0; i < doc.GetLayerManager().m_layers.GetSize(); ++i)
            if (DWORD(doc.GetLayerManager().m_layers[i].m_nId) == ids[0])
                return doc.GetLayerManager().m_layers[i].m_strName;
        return "(unknown layer)";
    }

    // Members are built in this order and destroyed in reverse: the scratch files outlast the
    // rest, and app and doc exist before mainWindow, which takes references to both.
    ScratchFolder folder{true};
    CWinApp app{"Veltrane"};
    // Answers are queued before the action that needs them. PendingAnswers() at 0 afterwards shows
    // that the expected box really came up, and MessageTexts() keeps the texts shown so far in the
    // test.
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    // Makes doc the program's current job. The import finds its job through app.m_pMainWnd, so
    // clearing that pointer takes the job away although doc itself lives on.
    MainWindowOnDocument mainWindow{app, doc};
};

// Measures the surface where its placement puts it. A prototype used by two occurrences has the
// same B-rep shape in both, so the boxes differ by the placement alone.
IwExtent3d WorldBox(const TrimmedSurf& surface)
{
    // The copy belongs to the caller, hence the unique_ptr; the surface's own B-rep is left as it
    // was.
    std::unique_ptr<IwBrep> world(surface.CopyBrepToWorld());
    return world->CalculateBoundingBox();
}

// Uses non-fatal checks, so a wrong point reports its three coordinates at once. The tolerance is
// absolute, 1e-6 in the job's unit.
void ExpectPoint(const IwVector3d& actual, double x, double y, double z)
{
    EXPECT_NEAR(actual.x, x, 1e-6);
    EXPECT_NEAR(actual.y, y, 1e-6);
    EXPECT_NEAR(actual.z, z, 1e-6);
}

// Notes at each message box whether the wait cursor was shown.
class WaitCursorAtMessages : public platform::testing::ScriptedUi
{
public:
    int MessageBox(const platform::MessageBoxRequest& request) override
    {
        // Recorded before the base class answers the box, because the command goes on as soon as
        // it has the answer and may then change the cursor.
        waitCursor.push_back(platform::UiHost::IsWaitCursorShown());
        return ScriptedUi::MessageBox(request);
    }
    // One entry per box, so comparing the whole vector checks the number of boxes along with the
    // cursor.
    std::vector<bool> waitCursor;
};

// Five settings fail at two different stages. An empty setting, a plain file and a missing path
// are no directory and fail at the folder check; the empty folder and the one with a wrongly made
// library pass that check and fail when the library is loaded. No file choice is scripted, since
// the command must end before asking for one.
TEST_F(Pdf3dImport, WithoutTheToolkitTheCommandSaysSoAndAsksForNoFile)
{
    const std::string emptyFolder = folder / "empty";
    const std::string dirNamedLikeLibrary = folder / "impostor";
    std::filesystem::create_directories(emptyFolder);
    // A directory bearing the library's name: looking for the name alone would find it, and only
    // the attempt to load it shows that it is no library.
    std::filesystem::create_directories(dirNamedLikeLibrary + "/libA3DLIB.so");
    const std::string plainFile = folder / "file.txt";
    ScratchFolder::Write(plainFile, "x");
    const struct
    {
        std::string setting;
        const char* text;
    } cases[] = {
        {"", "(ERROR: Unable to locate the APEX install directory)"},
        {plainFile, "(ERROR: Unable to locate the APEX install directory)"},
        {folder / "missing", "(ERROR: Unable to locate the APEX install directory)"},
        {emptyFolder, "(ERROR: Unable to load the APEX runtime library, ensure APEX is properly installed.)"},
        {dirNamedLikeLibrary, "(ERROR: Unable to load the APEX runtime library, ensure APEX is properly installed.)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setting);
        UseToolkitIn(c.setting);
        // The expected text goes in with the answer, ahead of the command, so the box has to carry
        // this reason for the answer to be used up.
        ui.AnswerMessageBox(IDOK, c.text);
        doc.OnCmdMsg(ID_FILE_IMPORT_CAD_VIA_APEX, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(ui.PendingAnswers(), 0);
        // Find gives -1 when the text is absent. The last text is taken because MessageTexts()
        // grows with each pass of the loop.
        EXPECT_NE(ui.MessageTexts().back().Find("be installed on your machine"), -1);
    }
    // The reason is shown while the wait cursor is still on; the command then ends it.
    WaitCursorAtMessages watcher;
    // This second script takes the place of the fixture's ui while it exists, so the answer has to
    // be queued on it and not on ui.
    watcher.AnswerMessageBox(IDOK, "(ERROR: Unable to locate the APEX install directory)");
    UseToolkitIn("");
    doc.OnCmdMsg(ID_FILE_IMPORT_CAD_VIA_APEX, CN_COMMAND, nullptr, nullptr);
    // Exactly one box, shown while the wait cursor was on. A second box would make the vector
    // longer and fail the comparison.
    EXPECT_EQ(watcher.waitCursor, std::vector<bool>{true});
    EXPECT_FALSE(platform::UiHost::IsWaitCursorShown());
    EXPECT_TRUE(Surfaces().empty());
}

// Whether the toolkit library is loaded in this process.
bool ToolkitLoaded()
{
    // RTLD_NOLOAD asks for the library without loading it, so the question does not change the
    // answer: the result is null unless something else in the process already holds it.
    void* handle = dlopen((std::string(kToolkitFolder) + "/libA3DLIB.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    // A successful dlopen adds a reference even with RTLD_NOLOAD. Without this dlclose the check
    // itself would keep the library loaded, and later checks for its unloading would fail.
    if (handle)
        dlclose(handle);
    return handle != nullptr;
}

// Sets an environment variable that the toolkit stand-in reads, for one scope.
class ToolkitAnswer
{
public:
    // The 1 lets setenv replace a value that is already there. The environment gets its own copy
    // of the value, but m_name keeps just the pointer.
    ToolkitAnswer(const char* name, const char* value) : m_name(name) { setenv(name, value, 1); }
    // Removes the variable and does not restore a former value, so scopes for the same name must
    // not overlap.
    ~ToolkitAnswer() { unsetenv(m_name); }

private:
    // Borrowed until the destructor runs; string literals, as the tests pass, live long enough.
    const char* m_name;
};

TEST_F(Pdf3dImport, TheLibraryVersionAndItsInitialisationDecideWhetherItIsUsable)
{
    UseToolkitIn(kToolkitFolder);
    const struct
    {
        const char* version;
        const char* initialize; // null: the stand-in's own answer
        const char* error;      // null: usable
    } cases[] = {
        {"2.1", nullptr,
         "Minor Version mismatch for APEX library, expected >= 2, got 1\nSelect Help>>Check for Updates from within "
         "APEX"},
        {"3.0", nullptr,
         "Major Version mismatch for APEX library, expected 2, got 3\nSelect Help>>Check for Updates from within APEX"},
        {"2.2", "-1", "Error initializing APEX library (A3D_ERROR), APEXWrapper:1403"},
        {"2.2", "-200", nullptr}, // initialised before: usable
        {"2.5", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.version);
        ToolkitAnswer version("FAKE_A3D_VERSION", c.version);
        // Held by pointer so that the variable is set just for the cases that name an answer, yet
        // stays set until the end of the pass, after the wrapper declared below it is gone.
        std::unique_ptr<ToolkitAnswer> initialize;
        if (c.initialize)
            initialize = std::make_unique<ToolkitAnswer>("FAKE_A3D_INITIALIZE", c.initialize);
        // Made anew in each pass. Its destruction unloads the library, and without that the next
        // case would take over the loaded one and its version would not be examined.
        APEXWrapper wrapper;
        CString error;
        EXPECT_EQ(wrapper.Initialize(error), c.error == nullptr);
        EXPECT_STREQ(error.GetString(), c.error ? c.error : "");
        // Asked while the wrapper still exists: a refused library has to be released by Initialize
        // itself, not at the wrapper's destruction.
        EXPECT_EQ(ToolkitLoaded(), c.error == nullptr);
    }
    // The last case succeeded, so this shows that destroying a wrapper that was in use lets the
    // library go as well.
    EXPECT_FALSE(ToolkitLoaded());
}

// The loaded library is shared by the wrappers and goes with the last of them. The one that loaded
// it is destroyed first here, to show that the loader has no special standing.
TEST_F(Pdf3dImport, TheLibraryStaysLoadedWhileAnyWrapperHoldsIt)
{
    UseToolkitIn(kToolkitFolder);
    auto first = std::make_unique<APEXWrapper>();
    auto second = std::make_unique<APEXWrapper>();
    CString error;
    ASSERT_TRUE(first->Initialize(error)) << error.GetString();
    {
        // A second wrapper takes the loaded library as it is: neither the folder nor the version is looked at.
        UseToolkitIn("");
        // A fresh load would be refused with this version, as with the empty folder, so success
        // proves that neither was consulted.
        ToolkitAnswer version("FAKE_A3D_VERSION", "3.0");
        EXPECT_TRUE(second->Initialize(error)) << error.GetString();
    }
    first.reset();
    EXPECT_TRUE(ToolkitLoaded());
    second.reset();
    EXPECT_FALSE(ToolkitLoaded());
}

// Runs the whole path of the menu command: file choice, load, walk of the assembly, faces,
// placements, layers and markup. The checks by index further down depend on the walk adding the
// plate first and the bolts in the order of their occurrences.
TEST_F(Pdf3dImport, CommandImportsTheAssemblyWithFacesPlacementsLayersAndMarkup)
{
    UseToolkitIn(kToolkitFolder);
    // A start value well above the face count makes it visible that the new ids are drawn from the
    // job's own counter.
    doc.m_nNextFaceId = 100;
    ui.AnswerFile(CString(Model().c_str()));
    doc.OnCmdMsg(ID_FILE_IMPORT_CAD_VIA_APEX, CN_COMMAND, nullptr, nullptr);
    // A successful import says nothing. The job, locked while it is being filled, must be free
    // again afterwards.
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_FALSE(doc.IsImportRunning());

    // One surface per B-rep model: the plate and the bolt prototype under each of its two occurrences.
    std::vector<TrimmedSurf*> surfaces = Surfaces();
    // Fatal on a mismatch, because the next lines index the vector without checking its size.
    ASSERT_EQ(surfaces.size(), 3u);
    TrimmedSurf& plate = *surfaces[0];
    TrimmedSurf& hiddenBolt = *surfaces[1];
    TrimmedSurf& shownBolt = *surfaces[2];
    EXPECT_EQ(plate.GetName(), "Plate");
    EXPECT_EQ(hiddenBolt.GetName(), "Bolt");
    EXPECT_EQ(plate.GetBrep()->GetFaceCount(), 2);
    EXPECT_EQ(hiddenBolt.GetBrep()->GetFaceCount(), 1);
    // A COLORREF carries red in its lowest byte, then green, then blue. Green 0.5 of 255 is 127.5
    // and is cut to 127, so the value is 255 + 32512 = 32767.
    EXPECT_EQ(plate.GetColor().GetColorRef(), COLORREF(255 + 256 * 127)); // red 1, green 0.5, blue 0
    ExpectPoint(WorldBox(plate).min, 0, 0, 0);
    ExpectPoint(WorldBox(plate).max, 100, 50, 10);
    ExpectPoint(WorldBox(hiddenBolt).min, 10, 20, 30); // general transformation
    ExpectPoint(WorldBox(shownBolt).min, 50, 0, 0);    // cartesian, axes (2,0,0) and (0,3,0) normalised

    // The hidden occurrence's layer and show flag reach its bolt; the others lie on the model's layer 0.
    EXPECT_FALSE(hiddenBolt.IsVisible());
    EXPECT_TRUE(shownBolt.IsVisible());
    EXPECT_EQ(LayerName(hiddenBolt), "3");
    EXPECT_EQ(LayerName(plate), "0");

    // New faces get job-wide ids.
    std::set<unsigned> ids;
    for (TrimmedSurf* surface : surfaces)
        for (unsigned id : FaceIdsOf(*surface))
            ids.insert(id);
    // Two faces on the plate and one on each bolt. Bolts made from one prototype must not share an
    // id; if they did, the set would hold 3.
    EXPECT_EQ(ids.size(), 4u);
    // The set is sorted, so checking its smallest id covers the others too.
    EXPECT_GE(*ids.begin(), 100u);

    // The note's markup becomes one annotation holding its drawing items in stream order.
    CollectionAnnotations& annotations = Active().GetAnnotations();
    ASSERT_EQ(annotations.GetSize(), 1u);
    auto* note = dynamic_cast<AnnotationPRC*>(annotations.BKWObArray<Annotation>::GetAt(0));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetAnnotationName(), "Note 1");
    BKWObArray<PRCMarkupItem>& items = note->m_bodyMarkup;
    // In order: matrix, colour, font, text, polyline, matrix end. The order carries meaning, since
    // the placement applies to what stands between its opening and its closing item.
    ASSERT_EQ(items.GetSize(), 6u);
    auto* matrix = dynamic_cast<PRCMarkupMatrix*>(items.GetAt(0));
    ASSERT_NE(matrix, nullptr);
    EXPECT_NEAR(matrix->m_matrix.GetTranslation().x, 10.0, 1e-12);
    auto* color = dynamic_cast<PRCMarkupColor*>(items.GetAt(1));
    ASSERT_NE(color, nullptr);
    // The same red 1, green 0.5, blue 0 as the plate's colour: 255 + 256 * 127.
    EXPECT_EQ(color->m_color, COLORREF(32767));
    auto* font = dynamic_cast<PRCMarkupFont*>(items.GetAt(2));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->m_familyName, "Myriad Pro");
    // Flag i stands for bit i + 1 of the attribute byte. 0x06 has bits 1 and 2 set, so flags 0 and
    // 1 are on and the others looked at here are off.
    EXPECT_EQ(std::vector<int>({font->m_styleFlags[0], font->m_styleFlags[1], font->m_styleFlags[2], font->m_styleFlags[6],
                                font->m_styleFlags[7]}),
              std::vector<int>({1, 1, 0, 0, 0})); // attribute byte 0x06
    auto* text = dynamic_cast<PRCMarkupText*>(items.GetAt(3));
    ASSERT_NE(text, nullptr);
    // The literal is split because a hex escape takes in as many hex digits as follow: joined, the
    // 10 would become part of the \x98. The two bytes are the UTF-8 form of the diameter sign
    // letter U+00D8.
    EXPECT_EQ(text->m_text, "\xC3\x98" "10");
    EXPECT_DOUBLE_EQ(text->m_width, 4.5);
    EXPECT_DOUBLE_EQ(text->m_height, 1.5);
    // The font size is converted from inches while width and height above stay as they are given:
    // 0.2 inch becomes 5.08.
    EXPECT_NEAR(text->m_size, 0.2 * 25.4, 1e-12); // 0.2 inch in millimetres
    auto* polyline = dynamic_cast<PRCMarkupPolyline*>(items.GetAt(4));
    ASSERT_NE(polyline, nullptr);
    ASSERT_EQ(polyline->m_points.GetSize(), 2u);
    EXPECT_DOUBLE_EQ(polyline->m_points[1].x, 20.0);
    EXPECT_NE(dynamic_cast<PRCMarkupMatrixEnd*>(items.GetAt(5)), nullptr);
}

// Calls the wrapper itself because the logs are its members and would be out of reach after the
// command.
TEST_F(Pdf3dImport, LengthsFollowTheJobUnitAndTheWalkIsLogged)
{
    UseToolkitIn(kToolkitFolder);
    doc.m_nUnits = 4; // inches; the model is in millimetres
    APEXWrapper wrapper;
    CString error;
    ASSERT_TRUE(wrapper.Initialize(error)) << error.GetString();
    // No document is passed: the wrapper fills the program's current job, which is doc by way of
    // mainWindow.
    ASSERT_TRUE(wrapper.ImportCADFile(Model().c_str(), APEXWrapper::CADImportSettings(), error)) << error.GetString();

    std::vector<TrimmedSurf*> surfaces = Surfaces();
    ASSERT_EQ(surfaces.size(), 3u);
    // The plate's 100 mm come to about 3.937 inches. Size, placement and markup must go through
    // the same factor, or notes would drift away from the geometry; hence the three kinds of
    // checks below.
    ExpectPoint(WorldBox(*surfaces[0]).max, 100 / 25.4, 50 / 25.4, 10 / 25.4);
    ExpectPoint(WorldBox(*surfaces[1]).min, 10 / 25.4, 20 / 25.4, 30 / 25.4);
    auto* note = dynamic_cast<AnnotationPRC*>(Active().GetAnnotations().BKWObArray<Annotation>::GetAt(0));
    ASSERT_NE(note, nullptr);
    auto* polyline = dynamic_cast<PRCMarkupPolyline*>(note->m_bodyMarkup.GetAt(4));
    ASSERT_NE(polyline, nullptr);
    EXPECT_NEAR(polyline->m_points[1].x, 20 / 25.4, 1e-12);

    const std::string text = wrapper.m_textLog.GetText().GetString();
    // Bodies are counted per occurrence, so the bolt counts twice: 1 plate + 2 bolts give 3 breps,
    // 2 + 1 + 1 give 4 faces. The text log writes the non-ASCII character as its code in brackets.
    for (const char* line : {"total num breps: 3", "total num faces: 4", "|||4 points", "Brep Import: SUCCEEDED",
                             "text: [0xd8]10", "color value: R=255, G=127, B=0", "has faces: true"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The two bolt occurrences, their prototype and its B-rep get names of their own in the graph.
    const std::string graph = wrapper.m_graphLog.GetText().GetString();
    // rfind with position 0 can match at the very start alone, which makes it a "begins with"
    // test.
    EXPECT_EQ(graph.rfind("digraph G {\n", 0), 0u);
    EXPECT_EQ(graph.substr(graph.size() - 2), "}\n");
    // Nodes of a DOT graph are identified by their name, so equal names would merge into one node.
    // Repeated names get a number; both occurrences, "Bolt" and "Bolt (4)", point to the one
    // prototype "Bolt (2)".
    EXPECT_NE(graph.find("\"Bolt (4)\" [shape=box,style=rounded]"), std::string::npos);
    EXPECT_NE(graph.find("\"Bolt\" -> \"Bolt (2)\" [style=dotted]"), std::string::npos);
    EXPECT_NE(graph.find("\"Bolt (4)\" -> \"Bolt (2)\" [style=dotted]"), std::string::npos);
}

// A unit is tried past each end of the table, since either one used as an index would read outside
// it. The factor then has to be the one for inches: 1 / 25.4 = 0.03937, logged as 0.0394.
TEST_F(Pdf3dImport, AJobUnitOutsideTheTableImportsAndIsNamedAsInches)
{
    UseToolkitIn(kToolkitFolder);
    for (int unit : {7, -1}) {
        SCOPED_TRACE(unit);
        doc.m_nUnits = unit; // as a damaged job file may hold it
        APEXWrapper wrapper;
        CString error;
        ASSERT_TRUE(wrapper.Initialize(error)) << error.GetString();
        ASSERT_TRUE(wrapper.ImportCADFile(Model().c_str(), APEXWrapper::CADImportSettings(), error)) << error.GetString();
        const std::string text = wrapper.m_textLog.GetText().GetString();
        EXPECT_NE(text.find("Job Units: Inches"), std::string::npos);
        EXPECT_NE(text.find("CAD Units to Job Units: 0.0394"), std::string::npos);
        const std::vector<TrimmedSurf*> surfaces = Surfaces(); // each import adds the plate and both bolts
        // The second pass finds six surfaces. Counting from the end reaches the latest import in
        // both passes: index 1 of 3, then index 4 of 6 is its hidden bolt.
        ASSERT_GE(surfaces.size(), 3u);
        ExpectPoint(WorldBox(*surfaces[surfaces.size() - 2]).min, 10 / 25.4, 20 / 25.4, 30 / 25.4);
    }
}

// The job is present when the import starts and gone once the file has loaded. The import must
// notice the change before it adds anything, because a document remembered from the start might no
// longer exist.
TEST_F(Pdf3dImport, AJobClosedWhileTheFileLoadsEndsTheImportWithNothingAdded)
{
    UseToolkitIn(kToolkitFolder);
    // The main window goes, and with it the program's current job.
    WatchingSink closeTheJob([this](const BKWProgress& progress) {
        // This message marks the stage after loading, so the file has been read when the window
        // disappears.
        if (progress.GetMsg() == "Importing data from loaded CAD file...")
            app.m_pMainWnd = nullptr;
    });
    // The same words as when no job is there to begin with, as the next test shows.
    ui.AnswerMessageBox(IDOK, "CAD import via APEX failed.\n\ninvalid args");
    EXPECT_EQ(doc.ImportCADViaAPEX(Model().c_str()), 0);
    // Put back before the fixture is torn down, so that window, application and document are taken
    // apart in their usual state.
    app.m_pMainWnd = &mainWindow.Frame();
    EXPECT_TRUE(Surfaces().empty());
}

TEST_F(Pdf3dImport, WithoutACurrentJobNothingIsLoaded)
{
    UseToolkitIn(kToolkitFolder);
    app.m_pMainWnd = nullptr; // no main window: no current job to lock, fill and refresh
    ui.AnswerMessageBox(IDOK, "CAD import via APEX failed.\n\ninvalid args");
    EXPECT_EQ(doc.ImportCADViaAPEX(Model().c_str()), 0);
    app.m_pMainWnd = &mainWindow.Frame();
    EXPECT_EQ(ui.PendingAnswers(), 0);
    EXPECT_TRUE(Surfaces().empty());
}

// Stop is heeded while the file loads but not while the job is being filled, so the job is not
// left with half an assembly: the result is 1 and the three surfaces are there.
TEST_F(Pdf3dImport, AStopAfterTheFileHasLoadedIsNotHeeded)
{
    UseToolkitIn(kToolkitFolder);
    // Handed over to the collection by Add and not deleted here. It shows that the import appends
    // to what the job already holds.
    auto* existing = new AnnotationPRC;
    existing->SetAnnotationName("Existing");
    Active().GetAnnotations().Add(existing);
    bool sawJobLocked = false;
    WatchingSink stopAtSecondFace([&](const BKWProgress& progress) {
        // Waits for the second face, so the stop comes when part of the model has already been
        // handled.
        if (progress.GetPosition() >= 2 && progress.GetMsg() == "Importing data from loaded CAD file...") {
            // Sampled inside the callback because the lock exists just while the import runs;
            // after the call it can no longer be seen.
            sawJobLocked = doc.IsImportRunning();
            StopNow = 1;
        }
    });
    EXPECT_EQ(doc.ImportCADViaAPEX(Model().c_str()), 1);
    EXPECT_EQ(ui.MessageTexts().size(), 0u);
    EXPECT_TRUE(sawJobLocked);
    EXPECT_FALSE(doc.IsImportRunning());
    EXPECT_EQ(Surfaces().size(), 3u); // the plate and both bolts
    // The annotation from before plus the sample's one note, with the old one still in first
    // place.
    ASSERT_EQ(Active().GetAnnotations().GetSize(), 2u);
    EXPECT_EQ(Active().GetAnnotations().BKWObArray<Annotation>::GetAt(0), existing);
}

TEST_F(Pdf3dImport, StopWhileLoadingWaitsForTheLoaderAndAddsNothing)
{
    UseToolkitIn(kToolkitFolder);
    // The operator presses the progress display's Stop while the file loads: the display offers one.
    WatchingSink stopWhileLoading([](const BKWProgress& progress) {
        // StopNow is set only if the display offers a button. Were there none, the import would
        // succeed and the checks below would fail, so the button is tested along with the stop.
        if (progress.GetMsg() == "Loading CAD File..." && progress.HasStopButton())
            StopNow = 1;
    });
    ui.AnswerMessageBox(IDOK, "user cancelled");
    // The delay line draws the loading out, so the progress display is reported while the loader
    // is still at work and the stop can take effect.
    EXPECT_EQ(doc.ImportCADViaAPEX(Model("delay 300\n").c_str()), 0);
    EXPECT_TRUE(Surfaces().empty());
    EXPECT_EQ(Active().GetAnnotations().GetSize(), 0u);
}

// The three paths fail at two stages. The text file exists and is turned down by the loader for
// its format, with the toolkit's status in the message; the other two are turned down before the
// loader is called.
TEST_F(Pdf3dImport, ImportFailuresNameTheirCause)
{
    UseToolkitIn(kToolkitFolder);
    const std::string notPrc = folder / "part.stp";
    ScratchFolder::Write(notPrc, "ISO-10303-21;\n");
    // A pipe names no file: the loader reading it would wait for a writer for ever.
    const std::string pipe = folder / "pipe.prc";
    // The entry exists, yet it is reported like the missing file: what counts is whether the path
    // names an ordinary file, not whether something is there.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct
    {
        std::string path;
        const char* text;
    } cases[] = {
        {notPrc, "unable to load CAD file (A3D_INVALID_FILE_FORMAT), APEXWrapper:1621"},
        {folder / "missing.prc", "specified file does not exist"},
        {pipe, "specified file does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ui.AnswerMessageBox(IDOK, CString("CAD import via APEX failed.\n\n") + c.text);
        EXPECT_EQ(doc.ImportCADViaAPEX(c.path.c_str()), 0);
        EXPECT_EQ(ui.PendingAnswers(), 0);
    }
    EXPECT_TRUE(Surfaces().empty());
}

// Moves on by one character after a match, so overlapping matches count too: "aa" is found twice
// in "aaa".
size_t Occurrences(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Gives null both for an index past the end and for an item of another kind, so one check at the
// caller covers the two. The item stays with the array.
template <class Item> Item* ItemAt(BKWObArray<PRCMarkupItem>& items, unsigned long index)
{
    return index < items.GetSize() ? dynamic_cast<Item*>(items.GetAt(index)) : nullptr;
}

// Follows markups from the part, its annotation set and its view into the job. The expected table
// lists the results in the order of the walk, so a change in that order shows up as a wrong class
// or name.
TEST_F(Pdf3dImport, MarkupsBecomeAnnotationsOfTheirKindTiedToTheFacesTheyReferTo)
{
    UseToolkitIn(kToolkitFolder);
    doc.m_nNextFaceId = 500;
    APEXWrapper wrapper;
    CString error;
    ASSERT_TRUE(wrapper.Initialize(error)) << error.GetString();
    ASSERT_TRUE(wrapper.ImportCADFile(Model("model pmi\n").c_str(), APEXWrapper::CADImportSettings(), error))
        << error.GetString();

    // The part's annotations, those of its set, then the view's: the dimension listed by both the part
    // and the view is made once; markups of other kinds, without a known subtype or without a
    // tessellation make nothing.
    CollectionAnnotations& annotations = Active().GetAnnotations();
    ASSERT_EQ(annotations.GetSize(), 4u);
    auto at = [&](unsigned long i) { return dynamic_cast<AnnotationPRC*>(annotations.BKWObArray<Annotation>::GetAt(i)); };
    const struct
    {
        const char* className;
        const char* name;
    } expected[] = {{"AnnotationPRCDimensionDiameter", "D1"},
                    {"AnnotationPRCText", ""},
                    {"AnnotationPRCDatumTarget", "B"},
                    {"AnnotationPRCDatumIdent", "A"}};
    for (unsigned long i = 0; i < 4; ++i) {
        ASSERT_NE(at(i), nullptr);
        // The exact runtime class is compared by name; a dynamic_cast would also accept a class
        // derived from the expected one.
        EXPECT_STREQ(at(i)->GetRuntimeClass()->m_lpszClassName, expected[i].className);
        EXPECT_EQ(at(i)->GetAnnotationName(), expected[i].name);
    }

    // The dimension: its two leaders' drawing items in leader order, its markup's own items apart.
    AnnotationPRC& hole = *at(0);
    // Leader items are kept apart from the body's, and the point counts 2 and 3 tell the two
    // leaders from one another, so a swap would be noticed.
    ASSERT_EQ(hole.m_leaderMarkup.GetSize(), 2u);
    ASSERT_NE(ItemAt<PRCMarkupPolyline>(hole.m_leaderMarkup, 0), nullptr);
    ASSERT_NE(ItemAt<PRCMarkupPolyline>(hole.m_leaderMarkup, 1), nullptr);
    EXPECT_EQ(ItemAt<PRCMarkupPolyline>(hole.m_leaderMarkup, 0)->m_points.GetSize(), 2u);
    EXPECT_EQ(ItemAt<PRCMarkupPolyline>(hole.m_leaderMarkup, 1)->m_points.GetSize(), 3u);
    ASSERT_EQ(hole.m_bodyMarkup.GetSize(), 1u);
    ASSERT_NE(ItemAt<PRCMarkupPolyline>(hole.m_bodyMarkup, 0), nullptr);
    EXPECT_DOUBLE_EQ(ItemAt<PRCMarkupPolyline>(hole.m_bodyMarkup, 0)->m_points[1].x, 6.0);
    EXPECT_EQ(at(1)->m_leaderMarkup.GetSize(), 0u);

    // Its links name the block's second face twice, the first face of the second shell, and a face past
    // the last: the annotation keeps the two faces, each once, under their new job-wide ids.
    std::vector<TrimmedSurf*> surfaces = Surfaces();
    ASSERT_EQ(surfaces.size(), 1u);
    const std::vector<unsigned> faceIds = FaceIdsOf(*surfaces[0]);
    // Faces are numbered straight through the shells: two in the first at 0 and 1, then the second
    // shell's first face at 2.
    ASSERT_EQ(faceIds.size(), 3u);
    EXPECT_GE(faceIds[0], 500u);
    // Four links give two ids: the second face named twice is kept once, the second shell's face
    // is added, and the one past the last is dropped.
    ASSERT_EQ(hole.m_faceIds.GetSize(), 2);
    EXPECT_EQ(hole.m_faceIds[0], faceIds[1]);
    EXPECT_EQ(hole.m_faceIds[1], faceIds[2]);
    EXPECT_EQ(at(1)->m_faceIds.GetSize(), 0);

    const std::string text = wrapper.m_textLog.GetText().GetString();
    EXPECT_EQ(Occurrences(text, "markup type: Dimension"), 3u); // the repeated dimension is not read again
    // The log has a line per link that finds a face, repeats included: 2 + 1 = 3, against the two
    // ids that the annotation keeps.
    EXPECT_EQ(Occurrences(text, "associated face persistent ID: "), 3u);
    for (const char* line :
         {"bounding box max: 10.0000,5.0000,9.0000", "unexpected annotation type encountered, TessMarkup",
          "annot ref # linked items: 2", "markup subtype: Unknown", "markup has tessellation: false",
          "dummy plane: true", "IsAnnotationView: true", "IsDefaultView: false", "4 linked items",
          "1 display filters", "IsActive: true", "|||filter by layer", "3 layer indices", "2 entity references",
          "product ocurrence: NULL", "entity reference: MiscReferenceOnTopology", "referenced entity type: TopoFace",
          "associated face persistent ID: 21", "markup # leaders: 2"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    const std::string graph = wrapper.m_graphLog.GetText().GetString();
    EXPECT_NE(graph.find("\"Block part\" -> \"Front\" "), std::string::npos);
    EXPECT_NE(graph.find("\"Front\" -> \"Filter\" "), std::string::npos);
    EXPECT_NE(graph.find("\"Note list\" -> \"Datum B\" "), std::string::npos);
}

// A markup that cannot be read ends the import with an error, unlike one of an unsupported kind,
// which is passed over. The error handed back is also written to the text log.
TEST_F(Pdf3dImport, AnUnreadableMarkupStopsTheWalkWithItsError)
{
    UseToolkitIn(kToolkitFolder);
    APEXWrapper wrapper;
    CString error;
    ASSERT_TRUE(wrapper.Initialize(error)) << error.GetString();
    EXPECT_FALSE(
        wrapper.ImportCADFile(Model("model pmi-broken\n").c_str(), APEXWrapper::CADImportSettings(), error));
    EXPECT_EQ(error, "unable to query markup data (A3D_INVALID_ENTITY_TYPE), APEXWrapper:3201");
    const std::string text = wrapper.m_textLog.GetText().GetString();
    EXPECT_NE(text.find("ERROR: unable to query markup data"), std::string::npos);
    EXPECT_EQ(text.find("markup type: Gdt"), std::string::npos); // the set's fourth is never reached
    // What the walk added before the unreadable markup stays in the job.
    EXPECT_EQ(Active().GetAnnotations().GetSize(), 2u);
}

// Checks the mapping at its edges. Text ignores the subtype; dimensions accept 1 to 19 at their
// ends, with 0 and 20 outside; type 7 knows 1 and 2, type 9 just 1. Other types make nothing.
TEST(Pdf3dMarkupKinds, EachTypeAndSubtypeMakesItsOwnClass)
{
    const struct
    {
        int32_t type, subType;
        const char* className; // null: nothing is made
    } cases[] = {
        {1, 0, "AnnotationPRCText"},
        {1, 9, "AnnotationPRCText"},
        {2, 0, nullptr},
        {2, 1, "AnnotationPRCDimensionDistance"},
        {2, 4, "AnnotationPRCDimensionChamfer"},
        {2, 11, "AnnotationPRCDimensionDiameter"},
        {2, 15, "AnnotationPRCDimensionDiameterCone"},
        {2, 19, "AnnotationPRCDimensionAngle"},
        {2, 20, nullptr},
        {7, 1, "AnnotationPRCDatumIdent"},
        {7, 2, "AnnotationPRCDatumTarget"},
        {7, 3, nullptr},
        {9, 1, "AnnotationPRCGdt"},
        {9, 2, nullptr},
        {0, 0, nullptr},
        {3, 1, nullptr},
        {13, 1, nullptr},
        {15, 4, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.subType);
        const char* name = APEXWrapper::AnnotationClassName(c.type, c.subType);
        if (!c.className) {
            EXPECT_EQ(name, nullptr);
            continue;
        }
        ASSERT_NE(name, nullptr);
        EXPECT_STREQ(name, c.className);
    }
    // Every kind is made by its name and is an imported annotation.
    for (int32_t type : {1, 2, 7, 9})
        for (int32_t subType = 0; subType <= 20; ++subType)
            if (const char* name = APEXWrapper::AnnotationClassName(type, subType)) {
                // A class found by name has to be registered under exactly that string. A
                // misspelled or unregistered name gives null here, where in an import it would
                // cost the annotation.
                const CRuntimeClass* kind = CRuntimeClass::FromName(name);
                ASSERT_NE(kind, nullptr) << name;
                // CreateObject hands over a new object that the caller must delete.
                std::unique_ptr<CObject> made(kind->CreateObject());
                EXPECT_NE(dynamic_cast<AnnotationPRC*>(made.get()), nullptr) << name;
            }
}

// Two squares of side 10 lie side by side from x 5 to 25 and y 5 to 15. The file's unit of 25.4 mm
// is applied as well, so x runs from 127 to 635 in the job.
TEST_F(Pdf3dImport, TrimmedFacesAreRebuiltFromTheirTopologyWithSharedEdges)
{
    UseToolkitIn(kToolkitFolder);
    doc.m_nNextFaceId = 700;
    APEXWrapper wrapper;
    CString error;
    ASSERT_TRUE(wrapper.Initialize(error)) << error.GetString();
    ASSERT_TRUE(wrapper.ImportCADFile(Model("model trimmed\nunit 25.4\n").c_str(),
                                      APEXWrapper::CADImportSettings(), error))
        << error.GetString();
    std::vector<TrimmedSurf*> surfaces = Surfaces();
    ASSERT_EQ(surfaces.size(), 1u);
    IwBrep& brep = *surfaces[0]->GetBrep();
    EXPECT_EQ(brep.GetFaceCount(), 2);
    // 4 + 4 edges less the shared one make 7, and 4 + 4 vertices less its two ends make 6. Squares
    // built without joining would give 8 and 8.
    EXPECT_EQ(brep.GetEdgeCount(), 7); // the two squares share one edge
    EXPECT_EQ(brep.GetVertexCount(), 6);
    // The squares, not the larger surfaces they lie on; the multiple vertex sits at its points' mean.
    const IwExtent3d box = WorldBox(*surfaces[0]);
    ExpectPoint(box.min, 5 * 25.4, 5 * 25.4, 0);
    ExpectPoint(box.max, 25 * 25.4, 15 * 25.4, 0);
    for (unsigned id : FaceIdsOf(*surfaces[0]))
        EXPECT_GE(id, 700u);

    const std::string topology = wrapper.m_topologyLog.GetText().GetString();
    // The eight coedges of the two squares lead to seven new edges and one that is found again.
    EXPECT_EQ(Occurrences(topology, "creating new edge"), 7u);
    EXPECT_EQ(Occurrences(topology, "edge exists"), 1u);
    EXPECT_NE(topology.find("1 shells"), std::string::npos);
    EXPECT_NE(topology.find("num neighbors:                  2"), std::string::npos);
    EXPECT_NE(wrapper.m_textLog.GetText().Find("Brep Import: SUCCEEDED"), -1);
}

// Without a curve in space an edge is described by its curves on the faces, which meet just within
// a tolerance. That tolerance is a length and must be scaled like the geometry: 0.01 model units
// become 0.254 mm.
TEST_F(Pdf3dImport, AnEdgeKnownOnlyByItsCurvesOnTheFacesKeepsItsScaledTolerance)
{
    UseToolkitIn(kToolkitFolder);
    APEXWrapper wrapper;
    CString error;
    ASSERT_TRUE(wrapper.Initialize(error)) << error.GetString();
    ASSERT_TRUE(wrapper.ImportCADFile(Model("model trimmed-uv\nunit 25.4\n").c_str(),
                                      APEXWrapper::CADImportSettings(), error))
        << error.GetString();
    std::vector<TrimmedSurf*> surfaces = Surfaces();
    ASSERT_EQ(surfaces.size(), 1u) << wrapper.m_textLog.GetText().GetString();
    const std::vector<double> tolerances = sample::EdgeTolerances(*surfaces[0]->GetBrep());
    ASSERT_EQ(tolerances.size(), 7u);
    // A lower bound with a tiny relative margin, so that rounding in the multiplication does not
    // fail an edge whose tolerance is exactly the scaled one.
    for (double tolerance : tolerances)
        EXPECT_GE(tolerance, 0.01 * 25.4 * (1 - 1e-9)) << "the edge record's tolerance in the job's unit";
}

// A cube's 6 faces have 24 coedges on 12 edges, so 12 edges are made and 12 found again. The holed
// square has 4 outer and 4 inner edges, none of them shared, and an area of 256 - 16 = 240 with no
// volume.
TEST_F(Pdf3dImport, AClosedShellBecomesASolidAndAnInnerLoopAHole)
{
    UseToolkitIn(kToolkitFolder);
    const struct
    {
        const char* model;
        int faces, edges, vertices, shared;
        double area, volume;
    } cases[] = {
        {"model cube\n", 6, 12, 8, 12, 6 * 100.0, 1000.0},
        {"model cube-flipped\n", 6, 12, 8, 12, 6 * 100.0, 1000.0}, // a face against its surface
        {"model holed\n", 1, 8, 8, 0, 16 * 16 - 4 * 4, 0.0},
    };
    // The passes import into the same job, so the number of surfaces grows by one each time and
    // the newest is at the back.
    size_t made = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        APEXWrapper wrapper;
        CString error;
        ASSERT_TRUE(wrapper.Initialize(error)) << error.GetString();
        ASSERT_TRUE(wrapper.ImportCADFile(Model(c.model).c_str(), APEXWrapper::CADImportSettings(), error))
            << error.GetString();
        std::vector<TrimmedSurf*> surfaces = Surfaces();
        ASSERT_EQ(surfaces.size(), ++made) << wrapper.m_textLog.GetText().GetString();
        std::unique_ptr<IwBrep> world(surfaces.back()->CopyBrepToWorld());
        EXPECT_EQ(world->GetFaceCount(), c.faces);
        EXPECT_EQ(world->GetEdgeCount(), c.edges);
        EXPECT_EQ(world->GetVertexCount(), c.vertices);
        double area = 0, volume = 0;
        ASSERT_EQ(world->ComputePreciseMassProperties(1e-6, area, volume), IW_SUCCESS);
        EXPECT_NEAR(area, c.area, 1e-6 * c.area);
        // An absolute tolerance of 0.001, because one relative to the expected volume would be
        // zero for the holed face. The flipped cube must come out as +1000 too, which it would not
        // with a face turned inward.
        EXPECT_NEAR(volume, c.volume, 1e-6 * 1000); // faces outward: a positive volume
        // Each shared edge is made once and found again from its other coedge.
        const std::string topology = wrapper.m_topologyLog.GetText().GetString();
        EXPECT_EQ(Occurrences(topology, "creating new edge"), size_t(c.edges));
        EXPECT_EQ(Occurrences(topology, "edge exists"), size_t(c.shared));
    }
}

// A body that cannot be built does not fail the import: the call returns true, the cause is found
// in the text log alone, and no partial surface is added to the job.
TEST_F(Pdf3dImport, TopologyThatCannotBeBuiltIsLoggedAndPassedOver)
{
    UseToolkitIn(kToolkitFolder);
    const struct
    {
        const char* model;
        const char* error;
    } cases[] = {
        {"model trimmed-void\n", "ERROR: void topology, APEXWrapperTopo:124"},
        {"model trimmed-unknown\n", "ERROR: unknown face orientation, APEXWrapperTopo:301"},
        {"model trimmed-limits\n", "ERROR: SetLimits failed, APEXWrapperTopo:915"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.model);
        APEXWrapper wrapper;
        CString error;
        ASSERT_TRUE(wrapper.Initialize(error)) << error.GetString();
        EXPECT_TRUE(wrapper.ImportCADFile(Model(c.model).c_str(), APEXWrapper::CADImportSettings(), error));
        const std::string text = wrapper.m_textLog.GetText().GetString();
        EXPECT_NE(text.find(c.error), std::string::npos);
        EXPECT_NE(text.find("Brep Import: FAILED"), std::string::npos);
        EXPECT_TRUE(Surfaces().empty());
    }
}

// A few toolkit entities served straight from the test, in place of the toolkit's entry points.
class TopologyRecords : public ::testing::Test
{
protected:
    // Has room for each record kind that the fixture serves; type says what the entity claims to
    // be, and a test fills the record that goes with it.
    struct Served
    {
        int32_t type = 0;
        A3DTopoUniqueVertexData unique = A3DRecord<A3DTopoUniqueVertexData>();
        A3DTopoMultipleVertexData multiple = A3DRecord<A3DTopoMultipleVertexData>();
        A3DTopoCoEdgeData coedge = A3DRecord<A3DTopoCoEdgeData>();
        A3DTopoEdgeData edge = A3DRecord<A3DTopoEdgeData>();
    };
    // Static, because the table takes plain functions: the lambdas put into it cannot capture the
    // fixture and have to reach their data without it.
    static std::map<const A3DEntity*, Served>& Entities()
    {
        static std::map<const A3DEntity*, Served> entities;
        return entities;
    }
    // The member pointer picks the record to copy, so one body serves the four entry points. A
    // null entity succeeds and leaves the record alone; a handle that was not registered gives
    // -102, which the wrapper reports as A3D_INVALID_ENTITY_NULL.
    template <class Record> static A3DStatus Serve(const A3DEntity* entity, Record* record, Record Served::*field)
    {
        if (!entity)
            return A3D_SUCCESS;
        auto found = Entities().find(entity);
        if (found == Entities().end())
            return -102;
        *record = found->second.*field;
        return A3D_SUCCESS;
    }
    void SetUp() override
    {
        // Copies the whole table before an entry is replaced, so TearDown can put it back in one
        // assignment.
        saved = A3DApi;
        // The map outlives the fixture, so entities of the previous test would otherwise still
        // answer.
        Entities().clear();
        A3DApi.A3DEntityGetType = [](const A3DEntity* entity, int32_t* type) -> A3DStatus {
            auto found = Entities().find(entity);
            if (found == Entities().end())
                return -102;
            *type = found->second.type;
            return A3D_SUCCESS;
        };
        A3DApi.A3DTopoUniqueVertexGet = [](const A3DEntity* e, A3DTopoUniqueVertexData* r) {
            return Serve(e, r, &Served::unique);
        };
        A3DApi.A3DTopoMultipleVertexGet = [](const A3DEntity* e, A3DTopoMultipleVertexData* r) {
            return Serve(e, r, &Served::multiple);
        };
        A3DApi.A3DTopoCoEdgeGet = [](const A3DEntity* e, A3DTopoCoEdgeData* r) { return Serve(e, r, &Served::coedge); };
        A3DApi.A3DTopoEdgeGet = [](const A3DEntity* e, A3DTopoEdgeData* r) { return Serve(e, r, &Served::edge); };
        // No library is initialised in these tests, and the expected errors contain status names,
        // so the name table has to be filled here.
        InitA3DStatusTexts();
    }
    void TearDown() override { A3DApi = saved; }
    // Made-up addresses, distinct for each number: Handle(1) is 0x1010. They serve as keys of the
    // map and as non-null values and must not be dereferenced.
    const A3DEntity* Handle(int n) { return reinterpret_cast<const A3DEntity*>(uintptr_t(0x1000 + 16 * n)); }
    // Makes the entity on first use; a repeated call changes the type and keeps the records. The
    // reference stays valid when further entities are added, because a std::map does not move its
    // elements.
    Served& Entity(int n, int32_t type)
    {
        Served& served = Entities()[Handle(n)];
        served.type = type;
        return served;
    }

    A3DEntryPoints saved;
    // The tests do not call Initialize on it; what it reads comes from the entries SetUp has put
    // into A3DApi.
    APEXWrapper wrapper;
};

// A multiple vertex is reduced to a point and a tolerance: (0,0,0) and (2,0,0) have the mean
// (1,0,0), and half their distance is 1. A unique vertex passes on its own values. Entity 5 is
// deliberately not registered, so its type query fails.
TEST_F(TopologyRecords, VerticesAreReadAsPointAndToleranceInModelUnits)
{
    // The first number of a vector record stands ahead of x, y and z, so {0, 2, 0, 0} is the point
    // (2, 0, 0). The array has to live until the reads below, as the record holds a pointer to it.
    A3DVector3dData two[] = {{0, 0, 0, 0}, {0, 2, 0, 0}};
    Entity(1, kA3DTypeTopoMultipleVertex).multiple = {sizeof(A3DTopoMultipleVertexData), 2, two};
    Entity(2, kA3DTypeTopoUniqueVertex).unique = {sizeof(A3DTopoUniqueVertexData), {0, 3, 4, 5}, 0.25};
    Entity(3, kA3DTypeTopoMultipleVertex).multiple = {sizeof(A3DTopoMultipleVertexData), 0, nullptr};
    Entity(4, kA3DTypeTopoShell);
    const struct
    {
        int entity;
        double x, y, z, tolerance;
        const char* error; // null: read
    } cases[] = {
        {1, 1, 0, 0, 1.0, nullptr}, // the points' mean; half the distance of the farthest two
        {2, 3, 4, 5, 0.25, nullptr},
        {3, 0, 0, 0, 0, "multiple vertex contains no entries, APEXWrapperTopo:49"},
        {4, 0, 0, 0, 0, "unexpected vertex type, APEXWrapperTopo:78"},
        {5, 0, 0, 0, 0, "unable to query the base vertex type (A3D_INVALID_ENTITY_NULL), APEXWrapperTopo:16"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entity);
        // Started at 9 so that the failing cases show that point and tolerance are reset to zero
        // and not left as they came in.
        IwVector3d point(9, 9, 9);
        double tolerance = 9;
        CString error;
        EXPECT_EQ(wrapper.ReadTopoVertex(Handle(c.entity), point, tolerance, error), c.error ? 0 : 1);
        EXPECT_EQ(error, c.error ? c.error : "");
        ExpectPoint(point, c.x, c.y, c.z);
        EXPECT_DOUBLE_EQ(tolerance, c.tolerance);
    }
}

// The ring is collected by following neighbour links from the start. It ends at a missing
// neighbour, on returning to the start, which is then included, or at a coedge that was collected
// before.
TEST_F(TopologyRecords, NeighbourRingsStopWhereTheyCloseOrComeBack)
{
    auto coedge = [&](int n, int neighbour) {
        Entity(n, kA3DTypeTopoCoEdge).coedge.m_pNeighbor = neighbour ? const_cast<A3DEntity*>(Handle(neighbour)) : nullptr;
    };
    coedge(1, 2); // 1 and 2 each other's neighbours: an ordinary shared edge
    coedge(2, 1);
    // Here the links never lead back to 3, so comparing with the start alone would go round
    // between 4 and 5 without end.
    coedge(3, 4); // 3 -> 4 -> 5 -> 4: comes back to a coedge already collected
    coedge(4, 5);
    coedge(5, 4);
    coedge(6, 0);
    const struct
    {
        int start;
        std::vector<int> ring;
    } cases[] = {{1, {2, 1}}, {3, {4, 5}}, {6, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        std::vector<const A3DEntity*> ring, expected;
        for (int n : c.ring)
            expected.push_back(Handle(n));
        CString error;
        EXPECT_EQ(wrapper.CollectNeighbourRing(Handle(c.start), Handle(c.start), ring, error), 1);
        EXPECT_EQ(ring, expected);
    }
    // Only the ring's coedges of faces already mapped are partners, in ring order.
    std::vector<const A3DEntity*> partners;
    CString error;
    // The ring of 3 is {4, 5}. Coedge 4 is not in the map, and 1 is mapped but not in the ring,
    // which leaves 5 as the partner.
    EXPECT_EQ(wrapper.FindPartnerCoedges(Handle(3), {{Handle(5), 0}, {Handle(1), 0}}, partners, error), 1);
    EXPECT_EQ(partners, std::vector<const A3DEntity*>({Handle(5)}));
    std::vector<const A3DEntity*> ring;
    // Neighbour 8 is not registered, so the walk fails on its first step away from 7.
    coedge(7, 8);
    EXPECT_EQ(wrapper.CollectNeighbourRing(Handle(7), Handle(7), ring, error), 0);
    EXPECT_EQ(error, "unable to query coedge (A3D_INVALID_ENTITY_NULL), APEXWrapperTopo:647");
    // Filled beforehand to show that a failed search empties the list and does not leave an old
    // partner behind.
    partners = {Handle(1)};
    EXPECT_EQ(wrapper.FindPartnerCoedges(Handle(7), {{Handle(7), 0}}, partners, error), 0);
    EXPECT_TRUE(partners.empty());
}

TEST_F(TopologyRecords, SurfacesKeepTheirParameterDomainAndTurnTheirPolesVFastest)
{
    // A bilinear patch over u in [0.25, 0.75] and v in [0, 0.5] of the knot range, poles U fastest.
    A3DApi.A3DSurfBaseGetAsNurbs = [](const A3DEntity* surface, double, A3DBool, A3DSurfNurbsData* record) {
        // x grows with u, y with v.
        static A3DVector3dData poles[] = {{0, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 1, 1, 0}};
        // Static because the record hands out pointers to the arrays that are read after this
        // function has returned.
        static double knots[] = {0, 0, 1, 1};
        if (surface) {
            record->m_uiUDegree = record->m_uiVDegree = 1;
            // Two poles of degree 1 in each direction need 2 + 1 + 1 = 4 knots, the length of the
            // array above.
            record->m_uiUCtrlSize = record->m_uiVCtrlSize = 2;
            record->m_pCtrlPts = poles;
            record->m_uiUKnotSize = record->m_uiVKnotSize = 4;
            record->m_pdUKnots = record->m_pdVKnots = knots;
            // After its size the domain lists both lower bounds and then both upper ones: u from
            // 0.25 to 0.75, v from 0.0 to 0.5.
            record->m_sDomain = {sizeof(A3DDomainData), 0.25, 0.0, 0.75, 0.5};
        }
        return A3D_SUCCESS;
    };
    IwContext context;
    IwNurbsSurfaceData made;
    CString error;
    // The factor 2.0 applies to lengths, so the poles are doubled while the parameter bounds must
    // stay as they are; scaled bounds would no longer fit the knots.
    ASSERT_EQ(wrapper.MakeNurbsSurface(Handle(1), 2.0, context, made, error), 1) << error.GetString();
    EXPECT_EQ(made.uFirst, 0.25);
    EXPECT_EQ(made.uLast, 0.75);
    EXPECT_EQ(made.vFirst, 0.0);
    EXPECT_EQ(made.vLast, 0.5);
    // The poles come as (u0,v0), (u1,v0), (u0,v1), (u1,v1) and leave with v running fastest, so
    // the middle two change places.
    ASSERT_EQ(made.poles.size(), 4u);
    ExpectPoint(made.poles[1], 0, 2, 0); // pole (u 0, v 1), scaled
    ExpectPoint(made.poles[2], 2, 0, 0); // pole (u 1, v 0)
}

// Coedge 10 meets the conditions together; each of the others breaks exactly one: 20 has a curve
// on the face, 30 a curve in space, and 40 ends on a different vertex from the one it starts at.
TEST_F(TopologyRecords, OnlyAOneCoedgeLoopWithoutCurvesOnOneVertexIsAVertexLoop)
{
    Entity(1, kA3DTypeTopoUniqueVertex);
    Entity(2, kA3DTypeTopoUniqueVertex);
    auto loopOf = [&](int coedge, int edge, bool uv, int start, int end, bool curve) {
        Served& c = Entity(coedge, kA3DTypeTopoCoEdge);
        // The edge is given by handle before it is registered a few lines down; that is enough,
        // since it is looked up when the loop is examined. Handles 98 and 99 stay unregistered, as
        // it matters only that the curve pointers are not null.
        c.coedge.m_pEdge = const_cast<A3DEntity*>(Handle(edge));
        c.coedge.m_pUVCurve = uv ? const_cast<A3DEntity*>(Handle(99)) : nullptr;
        Served& e = Entity(edge, kA3DTypeTopoEdge);
        e.edge.m_pStartVertex = const_cast<A3DEntity*>(Handle(start));
        e.edge.m_pEndVertex = const_cast<A3DEntity*>(Handle(end));
        e.edge.m_p3dCurve = curve ? const_cast<A3DEntity*>(Handle(98)) : nullptr;
    };
    loopOf(10, 11, false, 1, 1, false);
    loopOf(20, 21, true, 1, 1, false);
    loopOf(30, 31, false, 1, 1, true);
    loopOf(40, 41, false, 1, 2, false);
    A3DEntity* coedges[] = {const_cast<A3DEntity*>(Handle(10)), const_cast<A3DEntity*>(Handle(40))};
    auto loop = A3DRecord<A3DTopoLoopData>();
    // The array has two entries, but the size restricts the loop to the first one until the end of
    // the test raises it to 2.
    loop.m_uiCoEdgeSize = 1;
    loop.m_ppCoEdges = coedges;
    EXPECT_EQ(APEXWrapper::FindLoopVertex(loop), Handle(1));
    for (int other : {20, 30, 40}) {
        A3DEntity* one[] = {const_cast<A3DEntity*>(Handle(other))};
        loop.m_ppCoEdges = one;
        EXPECT_EQ(APEXWrapper::FindLoopVertex(loop), nullptr) << other;
    }
    loop.m_ppCoEdges = coedges;
    // The first coedge would still qualify by itself; the size alone rules the loop out.
    loop.m_uiCoEdgeSize = 2;
    EXPECT_EQ(APEXWrapper::FindLoopVertex(loop), nullptr);
}

TEST(Pdf3dSettings, TheXmlSettingsTextHoldsEveryOptionLineByLine)
{
    APEXWrapper::CADImportSettings settings;
    const char* const expected = "<A3D_Settings\n"
                                 "   SettingsCenterAtOriginFlag=\"false\"\n"
                                 "   SettingsMeshQualityValue=\"100\"\n"
                                 "   SettingsMeshQualityFlag=\"false\"\n"
                                 "   SettingsPRCCompressTessFlag=\"false\"\n"
                                 "   SettingsPRCCompressBrepValue=\"0\"\n"
                                 "   SettingsPRCCompressBrepFlag=\"false\"\n"
                                 "   SettingsWritingBinaryMode=\"false\"\n"
                                 "   SettingsTriangleMinimumAngle=\"20\"\n"
                                 "   SettingsSurfaceMaximumChord=\"1\"\n"
                                 "   SettingsNormalTolValue=\"40\"\n"
                                 "   SettingsSurfaceTolValue=\"600\"\n"
                                 "   SettingsTessellationTolValue=\"2\"\n"
                                 "   SettingsStreamValue=\"1\"\n"
                                 "   SettingsModelUnitsType=\"7\"\n"
                                 "   SettingsModelUnitsValue=\"1\"\n"
                                 "   SettingsModelUnitsFlag=\"false\"\n"
                                 "   SettingsImportFileViewsFlag=\"false\"\n"
                                 "   SettingsImport3DDrawingsFlag=\"false\"\n"
                                 "   SettingsImportActiveFilterFlag=\"true\"\n"
                                 "   SettingsImportConstructionFlag=\"false\"\n"
                                 "   SettingsImportHiddenFlag=\"false\"\n"
                                 "   SettingsImportAnimationFlag=\"true\"\n"
                                 "   SettingsImportAttributesFlag=\"true\"\n"
                                 "   SettingsDisplayUnits=\"2\"\n"
                                 "   SettingsNumberOfPMIDigits=\"2\"\n"
                                 "   SettingsSubstitutionFont=\"Myriad Pro\"\n"
                                 "   SettingsAlwaysSubstituteFontFlag=\"false\"\n"
                                 "   SettingsImportTextFlag=\"true\"\n"
                                 "   SettingsImportWireFlag=\"true\"\n"
                                 "   SettingsImportSurfacesFlag=\"true\"\n"
                                 "   SettingsImportSolidsFlag=\"true\"\n"
                                 "   SettingsDefaultShowToolbarFlag=\"true\"\n"
                                 "   SettingsDefaultOpenTreeFlag=\"false\"\n"
                                 "   SettingsDefaultAnimationFlag=\"1\"\n"
                                 "   SettingsDefaultViewsValue=\"5\"\n"
                                 "   SettingsDefaultViewsFlag=\"true\"\n"
                                 "   SettingsDefaultLightingValue=\"0\"\n"
                                 "   SettingsDefaultRenderingValue=\"8\"\n"
                                 "   SettingsBackgroundBlueValue=\"16384\"\n"
                                 "   SettingsBackgroundGreenValue=\"16384\"\n"
                                 "   SettingsBackgroundRedValue=\"16384\"\n"
                                 "   SettingsVersionLowValue=\"0\"\n"
                                 "   SettingsVersionHighValue=\"9\"\n"
                                 ">\n"
                                 "   <assemblyOptions>\n"
                                 "      <UseRootDirectory value=\"true\"/>\n"
                                 "      <Recursive value=\"false\"/>\n"
                                 "      <cacheActivation value=\"false\"/>\n"
                                 "   </assemblyOptions>\n"
                                 "</A3D_Settings>\n";
    // Compares the complete text, so the order of the attributes, the indentation and the line
    // ends are fixed along with the default values.
    EXPECT_EQ(settings.GetXMLSettings(), CString(expected));

    // Every option reaches its own attribute; the font name goes in as it stands.
    settings.m_centerAtOrigin = 1, settings.m_streamValue = 3, settings.m_compressBrepLevel = 7;
    settings.m_importSolids = 0, settings.m_surfaceTolerance = 250;
    settings.m_substitutionFont = "Sans \"Bold\" <Narrow> & Co";
    const std::string text = settings.GetXMLSettings().GetString();
    // The patterns include the leading spaces and the line end, so a value with something extra
    // after it would not match.
    for (const char* line : {"   SettingsCenterAtOriginFlag=\"true\"\n", "   SettingsStreamValue=\"3\"\n",
                             "   SettingsPRCCompressBrepValue=\"7\"\n", "   SettingsImportSolidsFlag=\"false\"\n",
                             "   SettingsSurfaceTolValue=\"250\"\n",
                             "   SettingsSubstitutionFont=\"Sans \"Bold\" <Narrow> & Co\"\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST(Pdf3dTexts, StatusEnumerationAndFlagTexts)
{
    // This test has no fixture and loads no library, so it fills the table of status names itself.
    InitA3DStatusTexts();
    // Codes without a name fall back to a text with the number, as -1505 does between two known
    // ones. Flags are joined with " | ": 0x05 gives two names, and style byte 0x82 has bits 1 and
    // 7 set and gives BOLD and WIRED. Bit 0 of a style byte has no name.
    const struct
    {
        CString actual;
        const char* expected;
    } cases[] = {
        {A3DStatusText(0), "A3D_SUCCESS"},
        {A3DStatusText(-1504), "A3D_SRF_NURBS_TOO_TINY_TOLERANCE"},
        {A3DStatusText(-1505), "UNKNOWN ERROR (-1505)"},
        {A3DStatusText(-1503), "A3D_SRF_NURBS_CANNOT_KEEP_PARAMETERIZATION"},
        {A3DStatusText(-900002), "A3D_MISC_INVALID_CONFIGURATION"},
        {A3DStatusText(255), "A3D_DEFAULT_TRANSPARENCY"},
        {A3DStatusText(65535), "A3D_DEFAULT_LAYER"},
        {A3DEntityTypeText(232), "RiBrepModel"},
        {A3DEntityTypeText(173), ""},
        {A3DMarkupSubTypeText(1, 0), "Unknown"},
        {A3DMarkupSubTypeText(1, 1), ""},
        {A3DMarkupSubTypeText(2, 1), "DimensionDistance"},
        {A3DMarkupSubTypeText(13, 2), "WeldingSpot"},
        {A3DCharsetText(-2), ""},
        {A3DCharsetText(31), "ExtendedArabic"},
        {A3DProductFlagsText(0x20), "REGULAR"},
        {A3DProductFlagsText(0x05), "DEFAULT | CONTAINER"},
        {A3DFontStyleText(0x01), ""},
        {A3DFontStyleText(0x82), "BOLD | WIRED"},
        {A3DCallError("unable to load CAD file", -104, 1621), "unable to load CAD file (A3D_INVALID_FILE_FORMAT), APEXWrapper:1621"},
        {A3DCheckError("unexpected transform type", 2144), "unexpected transform type, APEXWrapper:2144"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.actual, c.expected);
    // The value goes in as an untyped pointer, so its kind has to match what it points to: kind 2
    // is read as a float and written with four decimals.
    const float real = 1.5f;
    EXPECT_EQ(A3DAttributeValueText(2, &real), "1.5000");
    // An attribute the toolkit gives without its value is logged empty, not read through null.
    for (int32_t kind : {1, 2, 3, 4})
        EXPECT_EQ(A3DAttributeValueText(kind, nullptr), "") << kind;
    EXPECT_EQ(A3DAttributeValueText(0, nullptr), "NULL");
}

// Serves one markup tessellation through the toolkit's table: its code stream and its doubles.
class MarkupStream : public ::testing::Test
{
protected:
    // Reached through static functions because the lambdas in the table cannot capture the
    // fixture. A test fills both vectors before Decode and leaves them alone while it runs, since
    // the records point into them.
    static std::vector<uint32_t>& Codes()
    {
        static std::vector<uint32_t> codes;
        return codes;
    }
    static std::vector<double>& Doubles()
    {
        static std::vector<double> doubles;
        return doubles;
    }
    void SetUp() override
    {
        saved = A3DApi;
        // Whatever entity is asked about is called a markup tessellation, so the address of a
        // plain int will do as its handle.
        A3DApi.A3DEntityGetType = [](const A3DEntity*, int32_t* type) -> A3DStatus {
            *type = kA3DTypeTessMarkup;
            return A3D_SUCCESS;
        };
        A3DApi.A3DTessBaseGet = [](const A3DEntity* entity, A3DTessBaseData* record) -> A3DStatus {
            if (entity) {
                record->m_uiCoordSize = uint32_t(Doubles().size());
                record->m_pdCoords = Doubles().data();
            }
            return A3D_SUCCESS;
        };
        A3DApi.A3DTessMarkupGet = [](const A3DEntity* entity, A3DTessMarkupData* record) -> A3DStatus {
            if (entity) {
                record->m_uiCodesSize = uint32_t(Codes().size());
                record->m_puiCodes = Codes().data();
            }
            return A3D_SUCCESS;
        };
        A3DApi.A3DGlobalFontKeyGet = [](const A3DFontKeyData* key, A3DFontData* font) -> A3DStatus {
            // Static because the font record keeps a pointer to the name after the call.
            static char family[] = "Sans";
            font->m_pcFamilyName = family;
            font->m_uiSize = 12;
            // The attributes come straight back from the key, so a test chooses the font style by
            // the code it puts into the stream.
            font->m_cAttributes = key->m_cAttributes;
            return A3D_SUCCESS;
        };
    }
    void TearDown() override { A3DApi = saved; }

    // Expects success for each stream, also for one that is cut short: a decoding that ends early
    // keeps the items made so far and is no error.
    void Decode(double scale, BKWObArray<PRCMarkupItem>& items)
    {
        APEXWrapper wrapper;
        CString error;
        EXPECT_EQ(wrapper.ReadTessellation(&tessellation, nullptr, scale, "", error, items), 1) << error.GetString();
    }

    A3DEntryPoints saved;
    int tessellation = 0;
};

constexpr uint32_t kMatrixEntity = 1u << 27;
// Bit 26 marks extra data, the kind sits from bit 21 upward and the number of inner codes in the
// low bits. ExtraData(13, 2) is 0x05A00002. In the streams this word is followed by the number of
// doubles and then by the inner codes.
constexpr uint32_t ExtraData(uint32_t kind, uint32_t innerCodes) { return (1u << 26) | (kind << 21) | innerCodes; }

TEST_F(MarkupStream, EntitiesConsumeWhatTheirKindSaysAndFontFlagsAreBitsOneToSevenThenSevenAgain)
{
    // Both entries of a matrix, the opening and the closing one, are told apart by their number of
    // doubles: 16 opens it, 0 closes it.
    const uint32_t font = 13, frameDraw = 7;
    // The announced counts cannot be trusted for moving through the doubles. The matrix uses 16
    // and the frame 3 of its 6, so the polyline starts at the 20th. Skipping all 6 would make its
    // first x 4 and not 1.
    Codes() = {
        kMatrixEntity | 5, 16,                          // announces 5 inner codes, consumes none
        ExtraData(font, 2), 0, 0, (1u << 12) | 0x82,    // bold and wired
        ExtraData(frameDraw, 4), 6,                     // announces 4 codes and 6 doubles, consumes 3 doubles
        0, 7,                                           // polyline of 7 doubles: two points
        ExtraData(font, 2), 0, 0, (1u << 12) | 0x06,    // bold and italic
        kMatrixEntity, 0,                               // closes the matrix
    };
    std::vector<double> doubles = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 10, 0, 0, 1}; // translation (10, 0, 0)
    doubles.insert(doubles.end(), {9, 9, 9});                                         // the frame's three
    doubles.insert(doubles.end(), {1, 2, 3, 4, 5, 6, 7});
    Doubles() = doubles;

    BKWObArray<PRCMarkupItem> items;
    Decode(25.4, items);
    // Matrix, font, polyline, font and matrix end. The frame uses up codes and doubles but leaves
    // no item.
    ASSERT_EQ(items.GetSize(), 5u);
    auto* matrix = ItemAt<PRCMarkupMatrix>(items, 0);
    ASSERT_NE(matrix, nullptr);
    EXPECT_NEAR(matrix->m_matrix.GetTranslation().x, 254.0, 1e-9);
    auto* polyline = ItemAt<PRCMarkupPolyline>(items, 2);
    ASSERT_NE(polyline, nullptr);
    // Seven doubles hold two full points, (1,2,3) and (4,5,6); the seventh is left over and makes
    // none.
    ASSERT_EQ(polyline->m_points.GetSize(), 2u);
    EXPECT_NEAR(polyline->m_points[0].x, 25.4, 1e-9);
    EXPECT_NEAR(polyline->m_points[1].z, 6 * 25.4, 1e-9);
    EXPECT_NE(ItemAt<PRCMarkupMatrixEnd>(items, 4), nullptr);

    const struct
    {
        unsigned long index;
        std::vector<int> flags; // bits 1 to 7 of the style byte, then bit 7 again
    } fonts[] = {{1, {1, 0, 0, 0, 0, 0, 1, 1}}, {3, {1, 1, 0, 0, 0, 0, 0, 0}}};
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.index);
        auto* item = ItemAt<PRCMarkupFont>(items, f.index);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->m_familyName, "Sans");
        // Takes the flags as a range, so the kStyleFlags entries are compared in one step with the
        // expected eight.
        EXPECT_EQ(std::vector<int>(item->m_styleFlags, item->m_styleFlags + PRCMarkupFont::kStyleFlags), f.flags);
    }
}

// A markup matrix is PRC's column-major 4x4: values 1-4 the first column, 13-15 the translation.
// The decoded placement puts each markup point where that matrix puts it; the transposed reading
// (each PRC column into a row of the transform) turns the rotation the other way and loses the
// translation.
TEST_F(MarkupStream, AMarkupMatrixPlacesItsPointsAsPRCsColumnsSay)
{
    // The smallest stream with a placement: an opening matrix of 16 doubles and the entry that
    // closes it, hence two items.
    Codes() = {kMatrixEntity | 0, 16, kMatrixEntity, 0};
    // A quarter turn about z (x goes to y), then a move by (10, 20, 30).
    const std::vector<double> prc = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 10, 20, 30, 1};
    Doubles() = prc;
    BKWObArray<PRCMarkupItem> items;
    // The factor 2.0 must reach the translation and leave the rotation alone; otherwise the
    // placement would stretch points that are already scaled.
    Decode(2.0, items);
    ASSERT_EQ(items.GetSize(), 2u);
    auto* matrix = ItemAt<PRCMarkupMatrix>(items, 0);
    ASSERT_NE(matrix, nullptr);

    // Works the expected place out directly from the 16 values, without Transform. For (1, 0, 0)
    // it is the first column plus twice the move: (0, 1, 0) + (20, 40, 60) = (20, 41, 60).
    auto byColumns = [&](const Vector& p, double lengthFactor) {
        double out[3];
        for (int i = 0; i < 3; ++i)
            out[i] = prc[size_t(i)] * p.x + prc[size_t(4 + i)] * p.y + prc[size_t(8 + i)] * p.z +
                     prc[size_t(12 + i)] * lengthFactor;
        return Vector(out[0], out[1], out[2]);
    };
    double rows[4][4];
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            rows[j][i] = prc[size_t(4 * j + i)];
    Transform transposed(rows);
    for (int i = 0; i < 3; ++i)
        rows[i][3] *= 2.0;
    // Set again because the rows were changed after the transform was built from them. The fourth
    // entries of these rows are zero, so scaling them still gives no move.
    transposed.Set(rows);

    for (const Vector& p : {Vector(1, 0, 0), Vector(0, 3, 0), Vector(2, -1, 5)}) {
        const Vector expected = byColumns(p, 2.0);
        EXPECT_LT(matrix->m_matrix.Multiply(p).Distance(expected), 1e-9) << p.x << " " << p.y << " " << p.z;
        // A control on the test itself: if both readings put a point in nearly the same place, the
        // check above could not tell them apart.
        EXPECT_GT(transposed.Multiply(p).Distance(expected), 10.0) << "the transposed reading misplaces it";
    }
}

TEST_F(MarkupStream, DoubleCountsThatWouldWrapPastTheCoordinatesEndTheDecoding)
{
    const uint32_t pattern = 0;
    // The polyline takes 3 doubles. Then 3 + 0xFFFFFFF0 + 16 is 2^32 + 3, which in 32 bits comes
    // out as 3 and would pass a comparison with the pool's 19, so the count has to be checked
    // without letting the sum wrap.
    Codes() = {
        0, 3,                                   // a polyline of one point
        ExtraData(pattern, 0), 0xFFFFFFF0u,     // announces almost 2^32 doubles
        kMatrixEntity, 16,                      // would read 16 doubles far past the pool
    };
    // 19 is exactly what the polyline and the matrix would need by themselves, 3 + 16, so nothing
    // but the huge count between them can end the decoding.
    Doubles() = std::vector<double>(19, 1.0);

    BKWObArray<PRCMarkupItem> items;
    Decode(1.0, items);
    // The polyline read before the impossible count is kept, and the matrix after it is not made.
    ASSERT_EQ(items.GetSize(), 1u);
    EXPECT_NE(ItemAt<PRCMarkupPolyline>(items, 0), nullptr);
}

} // namespace
