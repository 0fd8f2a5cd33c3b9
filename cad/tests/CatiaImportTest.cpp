#include "SampleModels.h"
#include "cad/DCADImportOptions.h"
#include "cad/catia/TTFTools.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/files/CADFlags.h"
#include "document/settings/LayerItem.h"
#include "document/settings/VXLayerManager.h"
#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrep.h"
#include "kernel/IwBrepConstructor.h"
#include "kernel/IwContext.h"
#include "kernel/IwPolyBrep.h"
#include "objects/BSCurve.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/PolySurf.h"
#include "objects/Target.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/ProgressSink.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/WinMessages.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/app/FaceIds.h"
#include "testsupport/app/LoadedLanguage.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <dlfcn.h>
#include <map>
#include <memory>
#include <string>

namespace {

constexpr const char* kTranslatorFolder = VELTRANE_TRANSLATORS_DIR;

class CatiaImport : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.SetRegistryKey("Brackwater");
        ASSERT_TRUE(doc.OnNewDocument());
        doc.m_nUnits = 2; // millimetres, as the model
    }

    std::string Model(const char* firstLine = "FAKE-CATIA")
    {
        const std::string path = folder / "part.CATPart";
        ScratchFolder::Write(path, std::string(firstLine) + "\n");
        return path;
    }
    template <class T> std::vector<T*> Objects()
    {
        std::vector<T*> found;
        CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize(); ++b)
            if (auto* object = dynamic_cast<T*>(blobs.BKWObArray<Blob>::GetAt(b)))
                found.push_back(object);
        return found;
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
    bool LogHas(const char* text)
    {
        for (int i = 0; i < doc.GetJobLog().GetCount(); ++i)
            if (doc.GetJobLog().GetEntry(i).GetTitle().Find(text) != -1)
                return true;
        return false;
    }

    ScratchFolder folder{true};
    CWinApp app{"Veltrane"};
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    MainWindowOnDocument mainWindow{app, doc};
};

TEST_F(CatiaImport, WithoutTheTranslatorNothingIsImported)
{
    const auto sources = doc.m_objectSourceNames.GetSize();
    const size_t objects = Objects<Blob>().size();
    ui.AnswerMessageBox(IDOK, "The CATIA translator is not installed");
    EXPECT_EQ(doc.ImportNativeCADFile(Model().c_str(), true, 3), 0);
    EXPECT_EQ(ui.PendingAnswers(), 0);
    EXPECT_EQ(doc.m_objectSourceNames.GetSize(), sources);
    EXPECT_EQ(Objects<Blob>().size(), objects);
}

TEST_F(CatiaImport, UnattendedImportMakesTheModelsObjectsAndShowsItsWarnings)
{
    app.WriteProfileString("Translators", "CATIATranslatorFolder", kTranslatorFolder);
    const auto sources = doc.m_objectSourceNames.GetSize();
    // An unattended import asks nothing but shows its warnings as an attended one does.
    ui.AnswerMessageBox(IDOK, "Entity Type 1000999 not processed");
    ui.AnswerMessageBox(IDOK, "Validate Brep Issue");
    ASSERT_EQ(doc.ImportNativeCADFile(Model().c_str(), true, 3), 1);
    EXPECT_EQ(ui.PendingAnswers(), 0);
    EXPECT_TRUE(LogHas("CAD file imported: "));
    ASSERT_EQ(doc.m_objectSourceNames.GetSize(), sources + 1);
    EXPECT_EQ(CString(doc.m_objectSourceNames[sources]), CString(Model().c_str()));

    // Both points, the second from inside a geometric set, in one group; the group follows the last point's layer.
    std::vector<Container*> groups = Objects<Container>();
    ASSERT_EQ(groups.size(), 1u);
    ContainerTargetArray& points = groups[0]->GetTargets();
    ASSERT_EQ(points.GetSize(), 2u);
    EXPECT_EQ(points.GetTarget(TargetIndex(0))->GetName(), "P1");
    EXPECT_LT((*points.GetTarget(TargetIndex(0))->GetPosition() - Vector(1, 2, 3)).Length(), 1e-9);
    EXPECT_LT((*points.GetTarget(TargetIndex(1))->GetPosition() - Vector(4, 5, 6)).Length(), 1e-9);
    EXPECT_EQ(LayerName(*groups[0]), "Default");

    std::vector<Line*> lines;
    for (Line* candidate : Objects<Line>())
        if (candidate->GetName() == "Edge")
            lines.push_back(candidate);
    ASSERT_EQ(lines.size(), 1u);
    Vector begin, end;
    lines[0]->GetEndPoints(begin, end);
    EXPECT_LT((end - Vector(10, 0, 0)).Length(), 1e-9);
    EXPECT_EQ(lines[0]->GetColor().GetColorRef(), COLORREF(0x0000FF)); // red 1, green 0, blue 0
    EXPECT_EQ(lines[0]->GetSourceIndex(), sources);

    std::vector<Circle*> circles = Objects<Circle>();
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_DOUBLE_EQ(circles[0]->m_radius, 5.0);
    EXPECT_NEAR(circles[0]->m_sweep, 360.0, 1e-9);
    EXPECT_EQ(circles[0]->GetColor().GetColorRef(), COLORREF(0x7F7F7F));

    Frame* frame = nullptr;
    for (Frame* candidate : Objects<Frame>())
        if (candidate->GetName() == "Datum frame")
            frame = candidate;
    ASSERT_NE(frame, nullptr);
    Vector x, y, z;
    frame->GetTransform().GetAxes(x, y, z);
    EXPECT_LT((x - Vector(0, 1, 0)).Length(), 1e-9);
    EXPECT_LT((frame->GetTransform().GetTranslation() - Vector(10, 0, 0)).Length(), 1e-9);

    std::vector<Plane*> planes = Objects<Plane>();
    ASSERT_EQ(planes.size(), 1u);
    EXPECT_NEAR(planes[0]->GetTransform().GetTranslation().z, 10.0, 1e-9);

    // The body named "MechanicalTool.1" takes the model's part number; it comes in hidden on layer "0".
    std::vector<TrimmedSurf*> surfaces;
    for (TrimmedSurf* surface : Objects<TrimmedSurf>())
        if (surface->GetName() == "PN-77")
            surfaces.push_back(surface);
    ASSERT_EQ(surfaces.size(), 1u);
    EXPECT_FALSE(surfaces[0]->IsVisible());
    EXPECT_EQ(LayerName(*surfaces[0]), "0");
    std::unique_ptr<IwBrep> world(surfaces[0]->CopyBrepToWorld());
    EXPECT_NEAR(world->CalculateBoundingBox().max.x, 10.0, 1e-6);
    EXPECT_NE(FaceIdsOf(*surfaces[0]).front(), 0u);
}

TEST_F(CatiaImport, AttendedImportTellsOfUnsupportedVersionsAndUnprocessedEntities)
{
    app.WriteProfileString("Translators", "CATIATranslatorFolder", kTranslatorFolder);
    const auto sources = doc.m_objectSourceNames.GetSize();
    const size_t objects = Objects<Blob>().size();
    ui.AnswerModal<DCADImportOptions>([](DCADImportOptions& dialog) { dialog.EndDialog(IDOK); });
    ui.AnswerMessageBox(IDOK, "File version not supported");
    EXPECT_EQ(doc.ImportNativeCADFile(Model("FAKE-CATIA-OLD").c_str(), false, 3), 1);
    EXPECT_EQ(doc.m_objectSourceNames.GetSize(), sources);
    EXPECT_EQ(Objects<Blob>().size(), objects);

    ui.AnswerModal<DCADImportOptions>([](DCADImportOptions& dialog) { dialog.EndDialog(IDOK); });
    ui.AnswerMessageBox(IDOK, "Entity Type 1000999 not processed");
    ui.AnswerMessageBox(IDOK, "Validate Brep Issue");
    EXPECT_EQ(doc.ImportNativeCADFile(Model().c_str(), false, 3), 1);
    EXPECT_EQ(ui.PendingAnswers(), 0);
}

TEST_F(CatiaImport, UnattendedImportShowsWhyTheTranslatorRefusedTheFile)
{
    app.WriteProfileString("Translators", "CATIATranslatorFolder", kTranslatorFolder);
    const struct
    {
        const char* firstLine;
        const char* message;
    } refusals[] = {
        {"FAKE-CATIA-OLD", "File version not supported"},
        {"NOT-A-MODEL", "Error loading file"},
    };
    for (const auto& refused : refusals) {
        const auto sources = doc.m_objectSourceNames.GetSize();
        const size_t objects = Objects<Blob>().size();
        const size_t shown = ui.MessageTexts().size();
        ui.AnswerMessageBox(IDOK, refused.message);
        doc.ImportNativeCADFile(Model(refused.firstLine).c_str(), true, 3);
        EXPECT_EQ(ui.PendingAnswers(), 0) << refused.firstLine;
        const std::vector<CString> texts = ui.MessageTexts();
        ASSERT_EQ(texts.size(), shown + 1) << refused.firstLine;
        EXPECT_EQ(texts.back(), refused.message);
        EXPECT_EQ(doc.m_objectSourceNames.GetSize(), sources) << refused.firstLine;
        EXPECT_EQ(Objects<Blob>().size(), objects) << refused.firstLine;
    }
}

// What the entity display of an import says, message by message.
class EntityMessages : public ProgressSink
{
public:
    void OnProgressOpened(const BKWProgress&) override {}
    void OnProgressChanged(const BKWProgress& progress) override
    {
        if (progress.GetTitle() == "Processing Entities" && (shown.empty() || shown.back() != progress.GetMsg()))
            shown.push_back(progress.GetMsg());
    }
    void OnProgressClosed(const BKWProgress&) override {}
    std::vector<CString> shown;
};

TEST_F(CatiaImport, TheMenuImportCountsItsItemsInTheProgramsLanguage)
{
    app.WriteProfileString("Translators", "CATIATranslatorFolder", kTranslatorFolder);
    const LoadedLanguage language("Item %d of %d \\n\tPosten %d von %d \\n\n");
    EntityMessages display;
    ProgressSink* previous = ProgressSink::Installed();
    ProgressSink::Install(&display);
    ui.AnswerFile(CString(Model().c_str()));
    ui.AnswerModal<DCADImportOptions>([](DCADImportOptions& dialog) {
        platform::UserActions::Click(dialog, IDOK);
    });
    ui.AnswerMessageBox(IDOK, "Entity Type 1000999 not processed");
    ui.AnswerMessageBox(IDOK, "Validate Brep Issue");
    doc.OnCmdMsg(ID_FILE_IMPORT_CATIA_V5, CN_COMMAND, nullptr, nullptr);
    ProgressSink::Install(previous);
    EXPECT_EQ(ui.PendingAnswers(), 0);
    ASSERT_GT(display.shown.size(), 1u);
    std::vector<CString> expected;
    for (std::size_t i = 0; i < display.shown.size(); ++i) {
        expected.emplace_back();
        expected.back().Format("Posten %d von %d \n", int(i) + 1, int(display.shown.size()));
    }
    EXPECT_EQ(display.shown, expected);
}

TEST_F(CatiaImport, FreeFormCurvesBecomeSplinesOrLines)
{
    app.WriteProfileString("Translators", "CATIATranslatorFolder", kTranslatorFolder);
    doc.m_nUnits = 1; // centimetres: model lengths shrink tenfold
    ui.AnswerMessageBox(IDOK, "Entity Type 1000999 not processed");
    ui.AnswerMessageBox(IDOK, "Validate Brep Issue");
    ASSERT_EQ(doc.ImportNativeCADFile(Model().c_str(), true, 3), 1);
    BSCurve* spline = nullptr;
    for (BSCurve* candidate : Objects<BSCurve>())
        if (candidate->GetName() == "Spline")
            spline = candidate;
    ASSERT_NE(spline, nullptr);
    std::unique_ptr<IwBSplineCurve> world;
    spline->GetPlacedKernelCurve(world);
    ASSERT_NE(world, nullptr);
    EXPECT_EQ(world->GetControlPointCount(), 3);
    // The quadratic's midpoint lies halfway up to its middle pole: (5, 2.5, 0) mm.
    double first = 0, last = 0;
    world->GetNaturalInterval(first, last);
    const IwVector3d middle = world->EvaluatePoint(0.5 * (first + last));
    EXPECT_NEAR(middle.x, 0.5, 1e-9);
    EXPECT_NEAR(middle.y, 0.25, 1e-9);
    EXPECT_NEAR(world->EvaluatePoint(last).x, 1.0, 1e-9);

    Line* straight = nullptr;
    for (Line* candidate : Objects<Line>())
        if (candidate->GetName() == "Straight")
            straight = candidate;
    ASSERT_NE(straight, nullptr);
    Vector begin, end;
    straight->GetEndPoints(begin, end);
    EXPECT_LT((begin - Vector(0, 0, 0.5)).Length(), 1e-9);
    EXPECT_LT((end - Vector(2, 0, 0.5)).Length(), 1e-9);
}

TEST_F(CatiaImport, BodiesAreRebuiltFaceByFace)
{
    app.WriteProfileString("Translators", "CATIATranslatorFolder", kTranslatorFolder);
    ui.AnswerMessageBox(IDOK, "Entity Type 1000999 not processed");
    ui.AnswerMessageBox(IDOK, "Validate Brep Issue");
    ASSERT_EQ(doc.ImportNativeCADFile(Model().c_str(), true, 3), 1);
    std::map<CString, TrimmedSurf*> surfaces;
    for (TrimmedSurf* surface : Objects<TrimmedSurf>())
        surfaces[surface->GetName()] = surface;
    // A loop on an untrimmed surface, a face of orientation 2, a face without outer loop or with one
    // beyond its loops, a loop of orientation 2, a region without shells, a refused body and coedges
    // whose neighbour ring never comes back to them drop their items.
    for (const char* dropped : {"Looped patch", "Broken", "No outer loop", "Outer loop out of range",
                                "Loop of orientation 2", "No shells", "Refused", "Ring without its start",
                                "Broken ring"})
        EXPECT_EQ(surfaces.count(dropped), 0u) << dropped;
    EXPECT_EQ(ui.PendingAnswers(), 0);

    // New edges known only by their curves on the face keep the edge record's tolerance.
    ASSERT_EQ(surfaces.count("Curves on the face"), 1u);
    const IwBrep& onFace = *surfaces["Curves on the face"]->GetBrep();
    EXPECT_NEAR(onFace.ComputeFaceArea(0, 1e-6), 25.0, 1e-6);
    const std::vector<double> tolerances = sample::EdgeTolerances(onFace);
    ASSERT_EQ(tolerances.size(), 4u);
    for (double tolerance : tolerances)
        EXPECT_GE(tolerance, 0.01 * (1 - 1e-9));

    ASSERT_EQ(surfaces.count("Patch"), 1u);
    const IwBrep& patch = *surfaces["Patch"]->GetBrep();
    ASSERT_EQ(patch.GetFaceCount(), 1);
    // The face spans the surface's domain, half of its 5 x 5 control net.
    EXPECT_NEAR(patch.ComputeFaceArea(0, 1e-6), 12.5, 1e-6);
    EXPECT_NEAR(patch.CalculateBoundingBox().max.x, 2.5, 1e-6);
    EXPECT_NEAR(patch.CalculateBoundingBox().min.z, 30.0, 1e-6);

    ASSERT_EQ(surfaces.count("Bracket"), 1u);
    const IwBrep& bracket = *surfaces["Bracket"]->GetBrep();
    ASSERT_EQ(bracket.GetFaceCount(), 3);
    // Ten vertices in the first shell and four in the second; edges: eight of the holed face, three
    // more of the face that shares one with it, and four of the second shell's face, which shares none
    // although its first coedge names a neighbour in the first shell.
    EXPECT_EQ(bracket.GetVertexCount(), 14);
    EXPECT_EQ(bracket.GetEdgeCount(), 15);
    int holed = -1, side = -1;
    for (int f = 0; f < 3; ++f) {
        const IwExtent3d box = bracket.CalculateFaceBoundingBox(f);
        if (box.max.z < 1e-6)
            holed = f;
        else if (box.min.x > 10 - 1e-6)
            side = f;
    }
    ASSERT_GE(holed, 0);
    ASSERT_GE(side, 0);
    // The side's copy of the shared edge runs against it: its curve in the parameter plane is turned
    // round, and the face stays the whole 10 x 10 square.
    EXPECT_NEAR(bracket.ComputeFaceArea(side, 1e-6), 100.0, 1e-6);
    // The hole, given first, is the inner loop: 10 x 10 less 2 x 2.
    EXPECT_NEAR(bracket.ComputeFaceArea(holed, 1e-6), 96.0, 1e-6);
    EXPECT_EQ(bracket.GetFaceEdgeCount(holed), 8);

    // A face closed along its seam is split there: two faces, neither running an edge twice, that make
    // up the whole cylinder side of radius 5 and height 10.
    ASSERT_EQ(surfaces.count("Tube"), 1u);
    const IwBrep& tube = *surfaces["Tube"]->GetBrep();
    ASSERT_EQ(tube.GetFaceCount(), 2);
    EXPECT_NEAR(tube.ComputeFaceArea(0, 1e-7) + tube.ComputeFaceArea(1, 1e-7), 2 * 3.14159265358979323846 * 5 * 10, 1e-4);
    for (int e = 0; e < tube.GetEdgeCount(); ++e) {
        const std::vector<int> loop = tube.GetEdgeLoop(e);
        EXPECT_LE(std::count(loop.begin(), loop.end(), e), 1) << "edge " << e << " is still a seam";
    }

    // A closed shell becomes a solid: a 10 mm cube.
    ASSERT_EQ(surfaces.count("Cube"), 1u);
    const IwBrep& cube = *surfaces["Cube"]->GetBrep();
    EXPECT_EQ(cube.GetFaceCount(), 6);
    EXPECT_EQ(cube.GetEdgeCount(), 12);
    EXPECT_EQ(cube.GetVertexCount(), 8);
    double area = 0, volume = 0;
    ASSERT_EQ(cube.ComputePreciseMassProperties(1e-6, area, volume), IW_SUCCESS);
    EXPECT_NEAR(area, 600.0, 1e-6);
    EXPECT_NEAR(volume, 1000.0, 1e-6);
}

TEST_F(CatiaImport, APlaneBodyReadOutsideAJobMakesNoPlane)
{
    // The translator bound for the test's own calls, with the model loaded.
    void* library = dlopen((std::string(kTranslatorFolder) + "/libTfFundationsU.so").c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library, nullptr);
#define TFU_BIND(name, result, args) TfuApi.name = reinterpret_cast<decltype(TfuApi.name)>(dlsym(library, #name));
    TFU_ENTRY_POINTS(TFU_BIND)
#undef TFU_BIND
    TfuEntity model = 0;
    ASSERT_EQ(TfuApi.TfuLoadModel(Model().c_str(), 0, 3, &model), 0);
    TfuEntity body = 0;
    for (TfuEntity item = 1; item < 10000 && !body; ++item) {
        const char* name = nullptr;
        if (TfuApi.TfuIsKindOf(item, KE_PLANE) && TfuApi.TfuGetName(item, &name) == 0 && name &&
            std::string(name) == "Top")
            TfuApi.TfuGetBody(item, &body);
    }
    ASSERT_NE(body, 0u);

    app.m_pMainWnd = nullptr; // no main window: no current job
    CADFlags flags;
    TTFTools tools(flags);
    Plane* plane = nullptr;
    EXPECT_EQ(tools.MakePlaneFromBody(body, plane), -1);
    EXPECT_EQ(plane, nullptr);
    app.m_pMainWnd = &mainWindow.Frame();
    // In the job the same body makes the plane.
    ASSERT_EQ(tools.MakePlaneFromBody(body, plane), 0);
    std::unique_ptr<Plane> made(plane);

    TfuApi.TfuFreeModel(model);
    TfuApi = TfuEntryPoints();
    dlclose(library);
}

TEST_F(CatiaImport, FacetedBodyBecomesAPolygonalSurfaceWithSharedVertices)
{
    app.WriteProfileString("Translators", "CATIATranslatorFolder", kTranslatorFolder);
    const CString expectedName = doc.GetDatabase().GetActiveCollection()->GetBlobs().MakeUniqueName(
        "PolySurf", RUNTIME_CLASS(PolySurf), TRUE);
    const auto source = doc.m_objectSourceNames.GetSize();
    ui.AnswerMessageBox(IDOK, "Entity Type 1000999 not processed");
    ui.AnswerMessageBox(IDOK, "Validate Brep Issue");
    ASSERT_EQ(doc.ImportNativeCADFile(Model().c_str(), true, 3), 1);
    std::vector<PolySurf*> surfaces = Objects<PolySurf>();
    ASSERT_EQ(surfaces.size(), 1u);
    PolySurf& surface = *surfaces[0];
    EXPECT_EQ(surface.GetName(), expectedName); // the item has no name
    EXPECT_EQ(surface.GetSourceIndex(), source);
    EXPECT_TRUE(surface.IsVisible());
    EXPECT_FALSE(surface.IsSmoothShading()); // lit by the job's lights
    const IwPolyBrep* mesh = surface.GetMesh();
    ASSERT_NE(mesh, nullptr);
    EXPECT_DOUBLE_EQ(mesh->GetTolerance(), 0.254); // 0.01 inch in millimetres

    // The corners 0.1 apart, the collinear corners and the corner outside the mesh drop their
    // triangles; the two triangles given with the same corners share two vertices, and the corner
    // 0.1 from (0, 0, 0) joins that vertex. The vertex inside the fourth triangle's box is too far
    // from its corners to be used. The collinear triangle's face is made and removed again, its
    // three vertices staying in the mesh.
    ASSERT_EQ(mesh->GetPolyFaces().size(), 4u);
    EXPECT_EQ(mesh->GetPolyVertices().size(), 12u);
    const auto& vertices = mesh->GetPolyVertices();
    const IwVector3d a = vertices[9]->GetPoint(), b = vertices[10]->GetPoint(), c = vertices[11]->GetPoint();
    EXPECT_GT((b - a).Length(), 1.0);
    EXPECT_LT((b - a).Cross(c - a).Length(), 1e-9) << "the three corners of the collinear triangle";
    auto corner = [&](size_t face, size_t c) {
        return mesh->GetPolyFaces()[face]->GetPolyLoop().GetPolyEdges()[c]->GetStartVertex();
    };
    EXPECT_EQ(corner(0, 1), corner(1, 0)); // (10, 0, 0)
    EXPECT_EQ(corner(0, 2), corner(1, 2)); // (0, 10, 0)
    EXPECT_EQ(corner(2, 0), corner(0, 0)); // (0.1, 0, 0) merged into (0, 0, 0)
    EXPECT_DOUBLE_EQ(corner(2, 0)->GetPoint().x, 0.0);
    for (size_t c = 0; c < 3; ++c)
        for (size_t other = 0; other < 3; ++other)
            EXPECT_NE(corner(3, c), corner(0, other));

    // The two neighbours share one edge, each face's edge running the other way; the rest is open
    // boundary. Every face joined the shell the first one made.
    auto edge = [&](size_t face, size_t e) { return mesh->GetPolyFaces()[face]->GetPolyLoop().GetPolyEdges()[e].get(); };
    EXPECT_EQ(edge(0, 1)->GetSymmetricPolyEdge(), edge(1, 2));
    EXPECT_EQ(edge(1, 2)->GetSymmetricPolyEdge(), edge(0, 1));
    int shared = 0;
    for (size_t f = 0; f < 4; ++f)
        for (size_t e = 0; e < 3; ++e)
            shared += edge(f, e)->GetSymmetricPolyEdge() != nullptr;
    EXPECT_EQ(shared, 2);
    const IwPolyShell* shell = mesh->GetPolyFaces()[0]->GetPolyShell();
    ASSERT_NE(shell, nullptr);
    EXPECT_EQ(shell->GetPolyFaces().size(), 4u);
    for (const auto& face : mesh->GetPolyFaces())
        EXPECT_EQ(face->GetPolyShell(), shell);
}

TEST(CatiaPolySurf, TreeCapacityGrowsWithTheTriangleCount)
{
    EXPECT_EQ(TTFTools::TreeCapacity(0), 100);
    EXPECT_EQ(TTFTools::TreeCapacity(500), 100);
    EXPECT_EQ(TTFTools::TreeCapacity(1010), 101);
    EXPECT_EQ(TTFTools::TreeCapacity(5000), 500);
}

TEST(CatiaProgressBridge, ReportsMoveOnlyTheAttachedDisplay)
{
    BKWProgress display("Loading Objects");
    {
        TTFProgressBridge bridge(&display);
        TranslatorProgressBegin(2);
        EXPECT_EQ(display.GetTotal(), 100);
        TranslatorProgressStep(5);
        EXPECT_EQ(display.GetPosition(), 5);
        TranslatorProgressRange(40);
        TranslatorProgressStep(6);
        EXPECT_EQ(display.GetTotal(), 40);
        // While the translator reports state 1, totals and positions are dropped.
        TranslatorProgressBegin(1);
        TranslatorProgressRange(90);
        TranslatorProgressStep(7);
        EXPECT_EQ(display.GetPosition(), 6);
        TranslatorProgressBegin(3);
        EXPECT_EQ(display.GetPosition(), 0);
        EXPECT_EQ(display.GetTotal(), 40);
    }
    // Detached: reports reach no display.
    TranslatorProgressBegin(2);
    TranslatorProgressStep(9);
    EXPECT_EQ(display.GetPosition(), 0);
    EXPECT_EQ(TTFProgressBridge::translatorState, 2);
}

// Records the translator hands out, read as they stand: a count, degree or missing array that would
// send the reader past the record's own arrays is refused before anything is read.
TfuNurbsSurfaceData servedSurface;

TEST(CatiaNurbsRecords, CountsThatOverrunTheRecordAreRefused)
{
    const std::vector<double> net(3 * 9, 1.0), knots{0, 0, 1, 1};
    const TfuNurbsSurfaceData plain{0, 1, 1, 2, 2, {0, 0, 1, 1}, net.data(), nullptr, 4, 4, knots.data(), knots.data()};
    TfuApi.TfuGetKind = [](TfuEntity, int32_t* kind) -> int32_t { return *kind = KG_NURBS_SURFACE, 0; };
    TfuApi.TfuGetNurbsSurfaceData = [](TfuEntity, TfuNurbsSurfaceData* data) -> int32_t { return *data = servedSurface, 0; };
    TfuApi.TfuFreeNurbsSurfaceData = [](TfuNurbsSurfaceData*) -> int32_t { return 0; };
    const struct
    {
        const char* name;
        void (*edit)(TfuNurbsSurfaceData&);
    } surfaces[] = {
        {"no control points", [](TfuNurbsSurfaceData& s) { s.controlPoints = nullptr; }},
        {"no V knots", [](TfuNurbsSurfaceData& s) { s.vKnots = nullptr; }},
        {"three U poles on four U knots", [](TfuNurbsSurfaceData& s) { s.uCount = 3; }},
        {"a U degree beyond its knots", [](TfuNurbsSurfaceData& s) { s.uDegree = 0xFFFFFFF0u, s.uKnotCount = 0xFFFFFFF3u; }},
        {"more poles than any body holds",
         [](TfuNurbsSurfaceData& s) { s.uCount = s.vCount = 1u << 16, s.uKnotCount = s.vKnotCount = (1u << 16) + 2; }},
    };
    IwContext context;
    IwNurbsSurfaceData surface;
    servedSurface = plain;
    ASSERT_EQ(TTFTools::MakeNurbsSurface(1, 2.0, context, surface), 0);
    EXPECT_EQ(surface.poles.size(), 4u);
    EXPECT_DOUBLE_EQ(surface.poles[3].z, 2.0);
    for (const auto& hostile : surfaces) {
        servedSurface = plain;
        hostile.edit(servedSurface);
        EXPECT_EQ(TTFTools::MakeNurbsSurface(1, 1.0, context, surface), -1) << hostile.name;
    }
    TfuApi = TfuEntryPoints();

    const TfuNurbsCurveData line{0, 0.0, 1.0, 2, 1, net.data(), knots.data(), nullptr};
    const struct
    {
        const char* name;
        void (*edit)(TfuNurbsCurveData&);
    } curves[] = {
        {"no control points", [](TfuNurbsCurveData& c) { c.controlPoints = nullptr; }},
        {"no knots", [](TfuNurbsCurveData& c) { c.knots = nullptr; }},
        {"a degree beyond its poles", [](TfuNurbsCurveData& c) { c.degree = 0xFFFFFFF0u; }},
        {"more poles than any body holds", [](TfuNurbsCurveData& c) { c.controlPointCount = 1u << 30; }},
    };
    IwNurbsCurveData curve;
    ASSERT_EQ(TTFTools::MakeNurbsCurve(line, 3, 1.0, context, curve), 0);
    EXPECT_EQ(curve.knots.size(), 4u);
    for (const auto& hostile : curves) {
        TfuNurbsCurveData record = line;
        hostile.edit(record);
        EXPECT_EQ(TTFTools::MakeNurbsCurve(record, 3, 1.0, context, curve), -1) << hostile.name;
    }
}

} // namespace
