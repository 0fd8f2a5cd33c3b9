// Mesh surfaces in the offscreen view: facets from the display list in the shaded modes, facet
// edges in wireframe, legend colours unshaded when colour-mapped.
#include <GL/osmesa.h>
#include <gtest/gtest.h>

#include "SampleModels.h"
#include "document/display/PresetView.h"
#include "kernel/IwPolyBrep.h"
#include "objects/PolySurf.h"
#include "olmarek/GLRCLocalStorage.h"
#include "view/tests/ViewTestJob.h"

namespace
{

PolySurf& AddBox(ViewTestJob& job)
{
    auto* box = new PolySurf;
    box->SetMesh(sample::BoxMesh({0, 0, 0}, {40, 30, 10}).release());
    box->GetColor() = ObjectColor(255, 0, 0);
    job.collection->GetBlobs().Add(box);
    return *box;
}

void LookFromAbove(ViewTestJob& job, BYTE mode)
{
    job.view.OnInitialUpdate();
    PresetView top;
    top.m_rotation = Vector(0, 0, 0);
    job.view.ApplyPresetView(top, TRUE, TRUE);
    job.view.SetDisplayMode(mode);
    job.view.Render();
}

TEST(PolySurfDraw, SolidFillsTheFacetsFromOneListAndWireframeDrawsTheirEdges)
{
    ViewTestJob job;
    PolySurf& box = AddBox(job);
    LookFromAbove(job, 4);
    const CPoint inside = job.Screen(Vector(20, 15, 10));
    EXPECT_NE(ViewTestJob::kBackground, job.surface->GetPixel(inside.x, inside.y));
    ASSERT_TRUE(job.surface->MakeCurrent());
    const unsigned list = box.CurrentBlock().displayList;
    EXPECT_TRUE(box.CurrentBlock().built);
    job.view.Render();
    ASSERT_TRUE(job.surface->MakeCurrent());
    EXPECT_EQ(list, box.CurrentBlock().displayList) << "replayed, not rebuilt";

    ViewTestJob wire;
    AddBox(wire);
    LookFromAbove(wire, 2);
    const CPoint middle = wire.Screen(Vector(20, 15, 10));
    EXPECT_EQ(ViewTestJob::kBackground, wire.surface->GetPixel(middle.x, middle.y));
    EXPECT_TRUE(ColorNear(*wire.surface, wire.Screen(Vector(20, 0, 10)), RGB(255, 0, 0), 2));
}

// A context that goes takes the mesh's list with it: a context made later under the same name
// records the facets again instead of taking the old block for built.
TEST(PolySurfDraw, AContextThatGoesTakesTheMeshesListWithIt)
{
    ViewTestJob job;
    PolySurf& box = AddBox(job);
    LookFromAbove(job, 4);
    ASSERT_TRUE(job.surface->MakeCurrent());
    ASSERT_TRUE(box.CurrentBlock().built);
    GLRCLocalStorage::OnGLContextDestroyed(OSMesaGetCurrentContext());
    EXPECT_FALSE(box.CurrentBlock().built);
    job.view.Render();
    ASSERT_TRUE(job.surface->MakeCurrent());
    EXPECT_TRUE(box.CurrentBlock().built);
    const CPoint inside = job.Screen(Vector(20, 15, 10));
    EXPECT_NE(ViewTestJob::kBackground, job.surface->GetPixel(inside.x, inside.y));
}

TEST(PolySurfDraw, ColourMappedFacetsShowTheLegendAndMarkValuesOutOfRange)
{
    const struct {
        double value;
        BOOL mark;
        COLORREF expected;
    } cases[] = {
        {0.5, FALSE, RGB(0, 0, 255)},                 // above the tolerance: the high colour
        {5.0, FALSE, RGB(0, 0, 255)},                 // beyond the range, not marked
        {5.0, TRUE, ViewTestJob::kContrast},          // beyond the range, marked
        {0.0, TRUE, RGB(0, 255, 0)},                  // inside the tolerance
    };
    for (const auto& c : cases) {
        ViewTestJob job;
        PolySurf& box = AddBox(job);
        box.SetColorMapped(true);
        ColorObOpt& options = box.GetColorLegend().GetOptions();
        options.m_nRangingMethod = ColorObOpt::toleranceGoNoGo;
        options.m_highColor = Vector(0, 0, 1);
        options.m_bMarkOutOfRange = c.mark;
        for (const auto& face : box.GetMesh()->GetPolyFaces())
            for (const auto& edge : face->GetPolyLoop().GetPolyEdges()) {
                edge->SetAuxData(std::make_shared<IwPolyVertAuxData>());
                box.SetVertexValue(*edge, c.value);
            }
        LookFromAbove(job, 4);
        EXPECT_TRUE(ColorNear(*job.surface, job.Screen(Vector(20, 15, 10)), c.expected, 40))
            << c.value << " " << c.mark;
    }
}

// Without smooth shading (as the CATIA import makes it) a colour-mapped surface is lit by the
// job's lights, which shade the legend colour.
TEST(PolySurfDraw, WithoutSmoothShadingTheLegendColourIsShadedByTheJobsLights)
{
    ViewTestJob job;
    PolySurf& box = AddBox(job);
    EXPECT_TRUE(box.IsSmoothShading());
    box.SetColorMapped(true);
    box.GetColorLegend().GetOptions().m_nRangingMethod = ColorObOpt::toleranceGoNoGo;
    for (const auto& face : box.GetMesh()->GetPolyFaces())
        for (const auto& edge : face->GetPolyLoop().GetPolyEdges()) {
            edge->SetAuxData(std::make_shared<IwPolyVertAuxData>());
            box.SetVertexValue(*edge, 0.0);
        }
    LookFromAbove(job, 4);
    const CPoint inside = job.Screen(Vector(20, 15, 10));
    EXPECT_TRUE(ColorNear(*job.surface, inside, RGB(0, 255, 0), 40));
    box.SetSmoothShading(false);
    job.view.Render();
    EXPECT_FALSE(ColorNear(*job.surface, inside, RGB(0, 255, 0), 40));
    EXPECT_NE(ViewTestJob::kBackground, job.surface->GetPixel(inside.x, inside.y));
}
} // namespace
