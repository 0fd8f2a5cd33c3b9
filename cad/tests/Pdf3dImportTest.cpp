#include "cad/pdf3d/A3DTexts.h"
#include "cad/pdf3d/APEXWrapper.h"
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionAnnotations.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/LayerItem.h"
#include "document/VXLayerManager.h"
#include "gdt/AnnotationPRC.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinMessages.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <pugixml.hpp>
#include <set>

namespace {

constexpr const char* kToolkitFolder = VELTRANE_TRANSLATORS_DIR;

// Stands in for the operator watching the progress display.
class WatchingSink : public ProgressSink
{
public:
    explicit WatchingSink(std::function<void(const BKWProgress&)> watch) : m_watch(std::move(watch))
    {
        ProgressSink::Install(this);
    }
    ~WatchingSink() override { ProgressSink::Install(nullptr); }
    void OnProgressOpened(const BKWProgress& progress) override { m_watch(progress); }
    void OnProgressChanged(const BKWProgress& progress) override { m_watch(progress); }
    void OnProgressClosed(const BKWProgress&) override {}

private:
    std::function<void(const BKWProgress&)> m_watch;
};

class Pdf3dImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.SetRegistryKey("Brackwater");
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2; // millimetres
        SetCurrentDoc(&doc);
        StopNow = 0;
    }
    void TearDown() override
    {
        SetCurrentDoc(nullptr);
        StopNow = 0;
    }

    void UseToolkitIn(const std::string& folder)
    {
        app.WriteProfileString("Translators", "PDF3DToolkitFolder", folder.c_str());
    }
    std::string Model(const std::string& extra = "")
    {
        const std::string path = folder / "assembly.CATProduct";
        ScratchFolder::Write(path, "FAKE-PRC\n" + extra);
        return path;
    }

    Collection& Active() { return *doc.GetDatabase().GetActiveCollection(); }
    std::vector<TrimmedSurf*> Surfaces()
    {
        std::vector<TrimmedSurf*> surfaces;
        CollectionBlobs& blobs = Active().GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (auto* surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b)))
                surfaces.push_back(surface);
        return surfaces;
    }
    CString LayerName(Blob& object)
    {
        const CDWordArray& ids = object.GetLayerData().GetLayerIds();
        if (ids.GetSize() != 1)
            return "(not on one layer)";
        for (unsigned long i = 0; i < doc.GetLayerManager().m_layers.GetSize(); ++i)
            if (DWORD(doc.GetLayerManager().m_layers[i].m_nId) == ids[0])
                return doc.GetLayerManager().m_layers[i].m_strName;
        return "(unknown layer)";
    }

    ScratchFolder folder{true};
    CWinApp app{"Veltrane"};
    platform::testing::ScriptedUi ui;
    CTDoc doc;
};

IwExtent3d WorldBox(const TrimmedSurf& surface)
{
    std::unique_ptr<IwBrep> world(surface.CopyBrepToWorld());
    return world->CalculateBoundingBox();
}

void ExpectPoint(const IwVector3d& actual, double x, double y, double z)
{
    EXPECT_NEAR(actual.x, x, 1e-6);
    EXPECT_NEAR(actual.y, y, 1e-6);
    EXPECT_NEAR(actual.z, z, 1e-6);
}

TEST_F(Pdf3dImport, WithoutTheToolkitTheCommandSaysSoAndAsksForNoFile)
{
    const std::string emptyFolder = folder / "empty";
    const std::string dirNamedLikeLibrary = folder / "impostor";
    std::filesystem::create_directories(emptyFolder);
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
        ui.AnswerMessageBox(IDOK, c.text);
        doc.OnCmdMsg(ID_FILE_IMPORT_CAD_VIA_APEX, CN_COMMAND, nullptr, nullptr);
        EXPECT_EQ(ui.PendingAnswers(), 0);
        EXPECT_NE(ui.MessageTexts().back().Find("be installed on your machine"), -1);
    }
    EXPECT_TRUE(Surfaces().empty());
}

TEST_F(Pdf3dImport, CommandImportsTheAssemblyWithFacesPlacementsLayersAndMarkup)
{
    UseToolkitIn(kToolkitFolder);
    doc.m_nNextFaceId = 100;
    ui.AnswerFile(CString(Model().c_str()));
    doc.OnCmdMsg(ID_FILE_IMPORT_CAD_VIA_APEX, CN_COMMAND, nullptr, nullptr);
    EXPECT_TRUE(ui.MessageTexts().empty());
    EXPECT_FALSE(doc.IsImportRunning());

    // One surface per B-rep model: the plate and the bolt prototype under each of its two occurrences.
    std::vector<TrimmedSurf*> surfaces = Surfaces();
    ASSERT_EQ(surfaces.size(), 3u);
    TrimmedSurf& plate = *surfaces[0];
    TrimmedSurf& hiddenBolt = *surfaces[1];
    TrimmedSurf& shownBolt = *surfaces[2];
    EXPECT_EQ(plate.GetName(), "Plate");
    EXPECT_EQ(hiddenBolt.GetName(), "Bolt");
    EXPECT_EQ(plate.GetBrep()->GetFaceCount(), 2);
    EXPECT_EQ(hiddenBolt.GetBrep()->GetFaceCount(), 1);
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
        for (unsigned id : surface->GetFaceIds())
            ids.insert(id);
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_GE(*ids.begin(), 100u);

    // The note's markup becomes one annotation holding its drawing items in stream order.
    CollectionAnnotations& annotations = Active().GetAnnotations();
    ASSERT_EQ(annotations.GetSize(), 1u);
    auto* note = dynamic_cast<AnnotationPRC*>(annotations.BKWObArray<Annotation>::GetAt(0));
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->GetAnnotationName(), "Note 1");
    BKWObArray<PRCMarkupItem>& items = note->m_markupItems;
    ASSERT_EQ(items.GetSize(), 6u);
    auto* matrix = dynamic_cast<PRCMarkupMatrix*>(items.GetAt(0));
    ASSERT_NE(matrix, nullptr);
    EXPECT_NEAR(matrix->m_transform.GetTranslation().x, 10.0, 1e-12);
    auto* color = dynamic_cast<PRCMarkupColor*>(items.GetAt(1));
    ASSERT_NE(color, nullptr);
    EXPECT_EQ(color->m_color, COLORREF(32767));
    auto* font = dynamic_cast<PRCMarkupFont*>(items.GetAt(2));
    ASSERT_NE(font, nullptr);
    EXPECT_EQ(font->m_familyName, "Myriad Pro");
    EXPECT_EQ(std::vector<int>({font->m_bold, font->m_italic, font->m_underlined, font->m_wired, font->m_fixedWidth}),
              std::vector<int>({1, 1, 0, 0, 0})); // attribute byte 0x06
    auto* text = dynamic_cast<PRCMarkupText*>(items.GetAt(3));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->m_text, "\xC3\x98" "10");
    EXPECT_DOUBLE_EQ(text->m_width, 4.5);
    EXPECT_DOUBLE_EQ(text->m_height, 1.5);
    EXPECT_NEAR(text->m_textScale, 0.2 * 25.4, 1e-12); // 0.2 inch in millimetres
    auto* polyline = dynamic_cast<PRCMarkupPolyline*>(items.GetAt(4));
    ASSERT_NE(polyline, nullptr);
    ASSERT_EQ(polyline->m_points.GetSize(), 2u);
    EXPECT_DOUBLE_EQ(polyline->m_points[1].x, 20.0);
    EXPECT_NE(dynamic_cast<PRCMarkupMatrixEnd*>(items.GetAt(5)), nullptr);
}

TEST_F(Pdf3dImport, LengthsFollowTheJobUnitAndTheWalkIsLogged)
{
    UseToolkitIn(kToolkitFolder);
    doc.m_nUnits = 4; // inches; the model is in millimetres
    APEXWrapper wrapper;
    CString error;
    ASSERT_TRUE(wrapper.Initialize(error)) << error.GetString();
    ASSERT_TRUE(wrapper.ImportCADFile(Model().c_str(), APEXWrapper::CADImportSettings(), error)) << error.GetString();

    std::vector<TrimmedSurf*> surfaces = Surfaces();
    ASSERT_EQ(surfaces.size(), 3u);
    ExpectPoint(WorldBox(*surfaces[0]).max, 100 / 25.4, 50 / 25.4, 10 / 25.4);
    ExpectPoint(WorldBox(*surfaces[1]).min, 10 / 25.4, 20 / 25.4, 30 / 25.4);
    auto* note = dynamic_cast<AnnotationPRC*>(Active().GetAnnotations().BKWObArray<Annotation>::GetAt(0));
    ASSERT_NE(note, nullptr);
    auto* polyline = dynamic_cast<PRCMarkupPolyline*>(note->m_markupItems.GetAt(4));
    ASSERT_NE(polyline, nullptr);
    EXPECT_NEAR(polyline->m_points[1].x, 20 / 25.4, 1e-12);

    const std::string text = wrapper.m_textLog.GetText().GetString();
    for (const char* line : {"total num breps: 3", "total num faces: 4", "|||4 points", "Brep Import: SUCCEEDED",
                             "text: [0xd8]10", "color value: R=255, G=127, B=0", "has faces: true"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // The two bolt occurrences, their prototype and its B-rep get names of their own in the graph.
    const std::string graph = wrapper.m_graphLog.GetText().GetString();
    EXPECT_EQ(graph.rfind("digraph G {\n", 0), 0u);
    EXPECT_EQ(graph.substr(graph.size() - 2), "}\n");
    EXPECT_NE(graph.find("\"Bolt (4)\" [shape=box,style=rounded]"), std::string::npos);
    EXPECT_NE(graph.find("\"Bolt\" -> \"Bolt (2)\" [style=dotted]"), std::string::npos);
    EXPECT_NE(graph.find("\"Bolt (4)\" -> \"Bolt (2)\" [style=dotted]"), std::string::npos);
}

TEST_F(Pdf3dImport, StopDuringTheWalkLeavesTheJobAsItWas)
{
    UseToolkitIn(kToolkitFolder);
    auto* existing = new AnnotationPRC;
    existing->SetAnnotationName("Existing");
    Active().GetAnnotations().Add(existing);
    bool sawJobLocked = false;
    WatchingSink stopAtSecondFace([&](const BKWProgress& progress) {
        if (progress.GetPosition() >= 2 && progress.GetMsg() == "Importing data from loaded CAD file...") {
            sawJobLocked = doc.IsImportRunning();
            StopNow = 1;
        }
    });
    ui.AnswerMessageBox(IDOK, "CAD import via APEX failed.\n\nuser cancelled");
    EXPECT_EQ(doc.ImportCADViaAPEX(Model().c_str()), 0);
    EXPECT_TRUE(sawJobLocked);
    EXPECT_FALSE(doc.IsImportRunning());
    EXPECT_TRUE(Surfaces().empty());
    ASSERT_EQ(Active().GetAnnotations().GetSize(), 1u);
    EXPECT_EQ(Active().GetAnnotations().BKWObArray<Annotation>::GetAt(0), existing);
}

TEST_F(Pdf3dImport, StopWhileLoadingWaitsForTheLoaderAndAddsNothing)
{
    UseToolkitIn(kToolkitFolder);
    WatchingSink stopWhileLoading([](const BKWProgress& progress) {
        if (progress.GetMsg() == "Loading CAD File...")
            StopNow = 1;
    });
    ui.AnswerMessageBox(IDOK, "user cancelled");
    EXPECT_EQ(doc.ImportCADViaAPEX(Model("delay 300\n").c_str()), 0);
    EXPECT_TRUE(Surfaces().empty());
    EXPECT_EQ(Active().GetAnnotations().GetSize(), 0u);
}

TEST_F(Pdf3dImport, ImportFailuresNameTheirCause)
{
    UseToolkitIn(kToolkitFolder);
    const std::string notPrc = folder / "part.stp";
    ScratchFolder::Write(notPrc, "ISO-10303-21;\n");
    const struct
    {
        std::string path;
        const char* text;
    } cases[] = {
        {notPrc, "unable to load CAD file (A3D_INVALID_FILE_FORMAT), APEXWrapper:1621"},
        {folder / "missing.prc", "specified file does not exist"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ui.AnswerMessageBox(IDOK, CString("CAD import via APEX failed.\n\n") + c.text);
        EXPECT_EQ(doc.ImportCADViaAPEX(c.path.c_str()), 0);
        EXPECT_EQ(ui.PendingAnswers(), 0);
    }
    EXPECT_TRUE(Surfaces().empty());
}

TEST(Pdf3dSettings, TheXmlSettingsHoldEveryOptionAndAnyFontNameIntact)
{
    APEXWrapper::CADImportSettings settings;
    settings.m_substitutionFont = "Sans \"Bold\" <Narrow> & Co";
    pugi::xml_document document;
    ASSERT_TRUE(document.load_string(settings.GetXMLSettings().GetString()));
    pugi::xml_node root = document.child("A3D_Settings");
    const struct
    {
        const char* attribute;
        const char* value;
    } expected[] = {
        {"SettingsImportAttributesFlag", "true"},  {"SettingsImportActiveFilterFlag", "true"},
        {"SettingsImportSurfacesFlag", "true"},    {"SettingsImportTextFlag", "true"},
        {"SettingsImportSolidsFlag", "true"},      {"SettingsImportWireFlag", "true"},
        {"SettingsPRCCompressBrepFlag", "false"},  {"SettingsPRCCompressTessFlag", "false"},
        {"SettingsAlwaysSubstituteFontFlag", "false"}, {"SettingsImport3DDrawingsFlag", "false"},
        {"SettingsImportConstructionFlag", "false"}, {"SettingsImportHiddenFlag", "false"},
        {"SettingsCenterAtOriginFlag", "false"},   {"SettingsStreamValue", "1"},
        {"SettingsPRCCompressBrepValue", "0"},     {"SettingsNormalTolValue", "40"},
        {"SettingsSurfaceTolValue", "600"},        {"SettingsVersionHighValue", "9"},
        {"SettingsSubstitutionFont", "Sans \"Bold\" <Narrow> & Co"},
    };
    for (const auto& e : expected)
        EXPECT_STREQ(root.attribute(e.attribute).value(), e.value) << e.attribute;
    EXPECT_EQ(std::distance(root.attributes_begin(), root.attributes_end()), 43);
    EXPECT_STREQ(root.child("assemblyOptions").child("UseRootDirectory").attribute("value").value(), "true");
}

TEST(Pdf3dTexts, StatusEnumerationAndFlagTexts)
{
    InitA3DStatusTexts();
    const struct
    {
        CString actual;
        const char* expected;
    } cases[] = {
        {A3DStatusText(0), "A3D_SUCCESS"},
        {A3DStatusText(-1504), "A3D_SRF_NURBS_TOO_TINY_TOLERANCE"},
        {A3DStatusText(-1505), "UNKNOWN ERROR (-1505)"},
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
    const float real = 1.5f;
    EXPECT_EQ(A3DAttributeValueText(2, &real), "1.5000");
}

} // namespace
