// Trimmed surfaces in the offscreen view: faces only in the shaded modes, edges in wireframe.
#include <gtest/gtest.h>

#include "SampleModels.h"
#include "document/display/PresetView.h"
#include "objects/TrimmedSurf.h"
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

TEST(TrimmedSurfDraw, WireframeDrawsOnlyTheEdges)
{
    ViewTestJob job;
    AddPlate(job);
    job.view.OnInitialUpdate(); // wireframe
    CPoint inside = job.Screen(Vector(20, 20, 5));
    EXPECT_EQ(ViewTestJob::kBackground, job.surface->GetPixel(inside.x, inside.y));
    EXPECT_TRUE(ColorNear(*job.surface, job.Screen(Vector(50, 20, 5)), RGB(255, 0, 0), 2)); // the hole's rim
}
} // namespace
