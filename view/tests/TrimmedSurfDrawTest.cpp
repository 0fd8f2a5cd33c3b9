// Trimmed surfaces in the offscreen view: faces only in the shaded modes, edges in wireframe.
#include <GL/gl.h>
#include <GL/osmesa.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

#include "SampleModels.h"
#include "document/display/PresetView.h"
#include "kernel/IwBrep.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/CDibSection.h"
#include "olmarek/GLRCLocalStorage.h"
#include "olmarek/ProgressSink.h"
#include "surfacing/TessOptions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/tests/ViewTestJob.h"

namespace
{

TrimmedSurf& AddPlate(ViewTestJob& job)
{
    auto* plate = new TrimmedSurf;
    plate->SetBrep(sample::PlateWithHole().release());
    plate->GetColor() = ObjectColor(255, 0, 0);
    job.collection->GetBlobs().Add(plate);
    plate->UpdateGeometry();
    return *plate;
}

TEST(TrimmedSurfDraw, SolidModeFillsTheFacesAndLeavesTheHoleOpen)
{
    ViewTestJob job;
    TrimmedSurf& plate = AddPlate(job);
    job.view.OnInitialUpdate(); // wireframe: no faces are tessellated
    EXPECT_FALSE(plate.IsFacesListValid());
    PresetView top; // looking down the hole
    top.m_rotation = Vector(0, 0, 0);
    job.view.ApplyPresetView(top, TRUE, TRUE);
    job.view.SetDisplayMode(4);
    job.view.Render();
    EXPECT_TRUE(plate.IsFacesListValid());
    EXPECT_NE(ViewTestJob::kBackground, job.surface->GetPixel(job.Screen(Vector(20, 20, 5)).x,
                                                                job.Screen(Vector(20, 20, 5)).y));
    CPoint hole = job.Screen(Vector(50, 30, 5));
    EXPECT_EQ(ViewTestJob::kBackground, job.surface->GetPixel(hole.x, hole.y));
}

// The faces follow the job's facet edge length and aspect ratio (the mesher alone leaves facets
// across the plate's whole 160 x 5 sides).
TEST(TrimmedSurfDraw, TheFacesKeepTheJobsFacetLimits)
{
    ViewTestJob job;
    job.document.m_pTessOptions->m_dMaxEdgeLength = 4.0;
    job.document.m_pTessOptions->m_dMaxAspectRatio = 3.0;
    TrimmedSurf& plate = AddPlate(job);
    job.view.OnInitialUpdate();
    job.view.SetDisplayMode(4);
    job.view.Render();
    const IwMesh* mesh = plate.GetFacesMesh();
    ASSERT_NE(mesh, nullptr);
    ASSERT_FALSE(mesh->triangles.empty());
    double area = 0.0, overAspect = 0.0;
    for (const auto& t : mesh->triangles) {
        const IwVector3d a = mesh->nodes[size_t(t[0])], b = mesh->nodes[size_t(t[1])], c = mesh->nodes[size_t(t[2])];
        const double longest = std::max({(b - a).Length(), (c - b).Length(), (a - c).Length()});
        const double twiceArea = (b - a).Cross(c - a).Length();
        EXPECT_LE(longest, 4.0 + 1e-9);
        area += twiceArea / 2;
        if (longest * longest > 3.0 * twiceArea)
            overAspect += twiceArea / 2;
    }
    // Facets at the model's corners may stay over the ratio.
    EXPECT_LE(overAspect, 0.03 * area);
}

TEST(TrimmedSurfDraw, TheMaterialOfBothSidesIsTheObjectsColour)
{
    ViewTestJob job;
    TrimmedSurf& plate = AddPlate(job);
    plate.GetColor() = ObjectColor(0, 128, 255);
    job.view.Render();
    ASSERT_TRUE(job.surface->MakeCurrent());
    plate.ApplyMaterial();
    for (GLenum side : {GLenum(GL_FRONT), GLenum(GL_BACK)}) {
        GLfloat diffuse[4], ambient[4], specular[4], emission[4], shininess = 0;
        glGetMaterialfv(side, GL_DIFFUSE, diffuse);
        glGetMaterialfv(side, GL_AMBIENT, ambient);
        glGetMaterialfv(side, GL_SPECULAR, specular);
        glGetMaterialfv(side, GL_EMISSION, emission);
        glGetMaterialfv(side, GL_SHININESS, &shininess);
        const GLfloat colour[4] = {0.0f, 128 / 255.0f, 1.0f, 1.0f};
        for (int i = 0; i < 4; ++i) {
            EXPECT_NEAR(diffuse[i], colour[i], 1e-6) << i;
            EXPECT_NEAR(ambient[i], colour[i], 1e-6) << i;
            EXPECT_EQ(specular[i], 1.0f) << i;
            EXPECT_EQ(emission[i], i == 3 ? 1.0f : 0.0f) << i;
        }
        EXPECT_EQ(shininess, 75.0f);
    }
}

// Drawing takes the object's colour, or the background's contrast colour while highlighted, as
// the view's current colour and material.
TEST(TrimmedSurfDraw, DrawingSetsTheViewsColourFromTheObjectOrTheHighlight)
{
    ViewTestJob job;
    TrimmedSurf& plate = AddPlate(job);
    plate.GetColor() = ObjectColor(0, 128, 255);
    job.view.Render();
    ASSERT_TRUE(job.surface->MakeCurrent());
    const COLORREF contrast = job.document.GetBackground().GetContrastColor();
    ASSERT_NE(contrast, RGB(0, 128, 255));
    for (const bool highlighted : {false, true}) {
        plate.SetHighlighted(highlighted);
        job.view.SetMaterialColor(RGB(1, 2, 3), 1.0f, 75.0f);
        plate.Draw(&job.view);
        EXPECT_EQ(job.view.GetCurrentColor(), highlighted ? contrast : RGB(0, 128, 255)) << highlighted;
    }
}

TEST(TrimmedSurfDraw, WireframeDrawsOnlyTheEdges)
{
    ViewTestJob job;
    AddPlate(job);
    job.view.OnInitialUpdate(); // wireframe
    CPoint inside = job.Screen(Vector(20, 20, 5));
    EXPECT_EQ(ViewTestJob::kBackground, job.surface->GetPixel(inside.x, inside.y));
    EXPECT_TRUE(ColorNear(*job.surface, job.Screen(Vector(50, 20, 5)), RGB(255, 0, 0), 2)); // the hole's rim
}
// The heights of the points of a surface's visible curves.
std::pair<double, double> CurveHeights(const TrimmedSurf& surface)
{
    double low = 1e9, high = -1e9;
    for (const auto& polyline : surface.GetViewDependentCurves())
        for (const Vector& p : polyline) {
            low = std::min(low, p.z);
            high = std::max(high, p.z);
        }
    return {low, high};
}

TEST(TrimmedSurfDraw, HiddenLineWithSilhouettesDrawsTheCurvesSeenFromTheView)
{
    ViewTestJob job;
    TrimmedSurf& plate = AddPlate(job);
    job.view.OnInitialUpdate();
    PresetView top;
    top.m_rotation = Vector(0, 0, 0);
    job.view.ApplyPresetView(top, TRUE, TRUE);

    // With the option off the command only switches the mode.
    job.view.SetShading(5);
    EXPECT_FALSE(plate.AreViewDependentCurvesValid());

    job.document.m_bDrawSilhouettes = 1;
    job.view.SetShading(5);
    ASSERT_TRUE(plate.AreViewDependentCurvesValid());
    ASSERT_FALSE(plate.GetViewDependentCurves().empty());
    auto [low, high] = CurveHeights(plate);
    EXPECT_NEAR(5.0, low, 1e-6); // from above only the top's rim and the hole's upper rim show
    EXPECT_NEAR(5.0, high, 1e-6);
    job.view.Render();
    EXPECT_TRUE(ColorNear(*job.surface, job.Screen(Vector(50, 20, 5)), RGB(255, 0, 0), 2)); // the hole's rim
    job.view.Render();
    EXPECT_EQ(1, job.view.GetDrawProgress()) << "the faces list is kept; the curves' pass counts in every scene";

    // Turned over, the command computes them again for the new view.
    PresetView bottom;
    bottom.m_rotation = Vector(180, 0, 0);
    job.view.ApplyPresetView(bottom, TRUE, TRUE);
    job.view.SetShading(5);
    std::tie(low, high) = CurveHeights(plate);
    EXPECT_NEAR(0.0, low, 1e-6);
    EXPECT_NEAR(0.0, high, 1e-6);
}
} // namespace

namespace
{
// A second view of the same job with a rendering context of its own.
struct SecondView
{
    explicit SecondView(ViewTestJob& job)
    {
        auto offscreen = std::make_unique<render::OffscreenGLSurface>(CSize(200, 150));
        surface = offscreen.get();
        view.SetSurface(std::move(offscreen));
        job.document.AddView(&view);
        view.Create(nullptr, "second view", WS_POPUP, CRect(0, 0, 200, 150), nullptr, 0);
        view.OnInitialUpdate();
    }
    ~SecondView() { view.DestroyWindow(); }
    CTView view;
    render::OffscreenGLSurface* surface = nullptr;
};

TEST(TrimmedSurfDraw, EachRenderingContextKeepsItsOwnFacesListAndFollowsChanges)
{
    ViewTestJob job;
    TrimmedSurf& plate = AddPlate(job);
    job.view.OnInitialUpdate();
    job.view.SetDisplayMode(4);
    job.view.Render();
    ASSERT_TRUE(job.surface->MakeCurrent());
    ASSERT_TRUE(plate.IsFacesListValid());

    // The first draw in a context builds the list and counts it; later scenes only call it.
    EXPECT_EQ(1, job.view.GetDrawProgress());
    job.view.Render();
    EXPECT_EQ(0, job.view.GetDrawProgress());

    SecondView second(job);
    ASSERT_TRUE(second.surface->MakeCurrent());
    EXPECT_FALSE(plate.IsFacesListValid()); // a new context has none yet
    second.view.SetDisplayMode(4);
    second.view.Render();
    ASSERT_TRUE(second.surface->MakeCurrent());
    EXPECT_TRUE(plate.IsFacesListValid());
    EXPECT_EQ(1, second.view.GetDrawProgress());

    // A change of the geometry records the current context's list again at once; the other
    // context's list no longer shows the surface as it is.
    Transform unchanged = plate.GetTransform();
    plate.ScaleGeometry(0.5);
    plate.UpdateGeometry();
    plate.SetTransform(unchanged);
    EXPECT_TRUE(plate.IsFacesListValid());
    ASSERT_TRUE(job.surface->MakeCurrent());
    EXPECT_FALSE(plate.IsFacesListValid());
    job.view.Render();
    // The plate now spans (0, 0) to (50, 30) with its hole about (25, 15): (45, 28) is on it and
    // (70, 50), on it before, is not.
    EXPECT_NE(ViewTestJob::kBackground, job.surface->GetPixel(job.Screen(Vector(45, 28, 2.5)).x,
                                                                job.Screen(Vector(45, 28, 2.5)).y));
    EXPECT_EQ(ViewTestJob::kBackground, job.surface->GetPixel(job.Screen(Vector(70, 50, 2.5)).x,
                                                                job.Screen(Vector(70, 50, 2.5)).y));
}

// Tearing a rendering context down tells every per-context store that this context is gone,
// so that no list of it is called in a context made later (which may get the same name).
TEST(TrimmedSurfDraw, TearingTheContextDownForgetsTheListsKeptForIt)
{
    struct Store : GLRCLocalStorage {
        std::vector<const void*> forgotten;
        void ForgetContext(const void* context) override { forgotten.push_back(context); }
    };
    ViewTestJob job;
    TrimmedSurf& plate = AddPlate(job);
    job.view.OnInitialUpdate();
    job.view.SetDisplayMode(4);
    job.view.Render();
    ASSERT_TRUE(job.surface->MakeCurrent());
    ASSERT_TRUE(plate.IsFacesListValid());
    const void* context = OSMesaGetCurrentContext();
    Store store;
    // A picture of the view is drawn in a context of its own, which goes once the picture is taken.
    CDibSection picture;
    ASSERT_TRUE(job.view.RenderToDibSection(picture, 0));
    ASSERT_EQ(store.forgotten.size(), 1u);
    EXPECT_NE(store.forgotten[0], context);
    job.view.TearDownOpenGL();
    ASSERT_EQ(store.forgotten.size(), 2u);
    EXPECT_EQ(store.forgotten[1], context);
}

// What a progress display shows while it is open.
struct ProgressRecorder : ProgressSink {
    ProgressRecorder() { ProgressSink::Install(this); }
    ~ProgressRecorder() override { ProgressSink::Install(nullptr); }
    void OnProgressOpened(const BKWProgress& progress) override { titles.push_back(progress.GetTitle()); }
    void OnProgressChanged(const BKWProgress& progress) override
    {
        positions.emplace_back(progress.GetPosition(), progress.GetTotal());
    }
    void OnProgressClosed(const BKWProgress&) override {}
    std::vector<CString> titles;
    std::vector<std::pair<long, long>> positions;
};

// The first scene that shows surfaces as faces builds their topology under a progress display that
// counts them; later scenes, and scenes in wireframe, show none.
TEST(TrimmedSurfDraw, BuildingTheTopologyShowsItsProgressOnce)
{
    ViewTestJob job;
    AddPlate(job);
    AddPlate(job);
    job.view.OnInitialUpdate();
    ProgressRecorder recorder;
    job.view.SetDisplayMode(2);
    job.view.Render();
    EXPECT_TRUE(recorder.titles.empty());
    job.view.SetDisplayMode(4);
    job.view.Render();
    ASSERT_EQ(recorder.titles, std::vector<CString>{"Generating surface topology for the first time..."});
    ASSERT_FALSE(recorder.positions.empty());
    EXPECT_EQ(recorder.positions.back(), (std::pair<long, long>(2, 2)));
    job.view.Render();
    EXPECT_EQ(recorder.titles.size(), 1u);
}

TEST(TrimmedSurfDraw, HiddenLineCurvesFollowTheSurfacesPlacement)
{
    ViewTestJob job;
    TrimmedSurf& plate = AddPlate(job);
    job.view.OnInitialUpdate();
    PresetView top;
    top.m_rotation = Vector(0, 0, 0);
    job.view.ApplyPresetView(top, TRUE, TRUE);
    job.document.m_bDrawSilhouettes = 1;
    job.view.SetShading(5);
    ASSERT_TRUE(plate.AreViewDependentCurvesValid());
    Transform lifted;
    lifted.SetTranslation(0, 0, 7);
    plate.SetTransform(lifted);
    EXPECT_FALSE(plate.AreViewDependentCurvesValid());
    job.view.Render(); // the draw computes them again, in job coordinates
    EXPECT_TRUE(plate.AreViewDependentCurvesValid());
    auto [low, high] = CurveHeights(plate);
    EXPECT_NEAR(12.0, low, 1e-6);
    EXPECT_NEAR(12.0, high, 1e-6);
}

TEST(TrimmedSurfDraw, AnImportedStepModelDrawsItsFacesAndItsHole)
{
    ScratchFolder folder(true);
    const std::string path = folder / "plate.stp";
    std::unique_ptr<IwBrep> plate = sample::PlateWithHole();
    ASSERT_TRUE(sample::Write({plate.get()}, path, sample::Format::Step));
    ViewTestJob job;
    job.document.GetDatabase().SetActiveCollection(job.collection->GetRef());
    job.document.m_nUnits = 2;
    ASSERT_EQ(1, job.document.ImportSTEPFile(path.c_str(), true, true));
    job.RenderFromAbove(4);
    const CPoint onPlate = job.Screen(Vector(20, 20, 5)), inHole = job.Screen(Vector(50, 30, 5));
    EXPECT_NE(ViewTestJob::kBackground, job.surface->GetPixel(onPlate.x, onPlate.y));
    EXPECT_EQ(ViewTestJob::kBackground, job.surface->GetPixel(inHole.x, inHole.y));
}
} // namespace
