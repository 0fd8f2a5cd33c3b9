// Picking surfaces in the view: a trimmed surface under the pick ray beats every point and edge, the
// hit nearest the viewer wins, and a mesh surface is picked by the edges of its placed facets.
#include <gtest/gtest.h>

#include "SampleModels.h"
#include "document/database/BlobRef.h"
#include "document/display/PresetView.h"
#include "objects/PolySurf.h"
#include "objects/TrimmedSurf.h"
#include "olmarek/Transform.h"
#include "view/tests/ViewTestJob.h"

namespace
{

// A 100 x 60 x 5 plate with a hole of radius 10 about (50, 30), its bottom raised to the height and
// moved along x by the shift.
TrimmedSurf& AddPlate(ViewTestJob& job, const char* name, double shift, double height)
{
    auto* plate = new TrimmedSurf;
    plate->SetName(name);
    plate->SetBrep(sample::PlateWithHole().release());
    Transform placement;
    placement.SetTranslation(Vector(shift, 0, height));
    plate->SetTransform(placement);
    job.collection->GetBlobs().Add(plate);
    plate->UpdateGeometry();
    return *plate;
}

void LookFromAbove(ViewTestJob& job)
{
    job.view.OnInitialUpdate();
    PresetView top;
    top.m_rotation = Vector(0, 0, 0);
    job.view.ApplyPresetView(top, TRUE, TRUE);
}

Blob* PickAt(ViewTestJob& job, const Vector& world, const CRuntimeClass* filter = nullptr, double* distance = nullptr)
{
    BlobRef found;
    double d = -1.0;
    if (!job.view.PickObjectAt(job.Screen(world), found, filter, d))
        return nullptr;
    if (distance)
        *distance = d;
    return job.document.GetDatabase().GetBlob(found);
}

// The lower plate covers x 0..100 at z 0..5, the upper one x 30..130 at z 20..25.
TEST(SurfacePick, TheHitNearestTheViewerWinsWhateverTheJobOrder)
{
    for (bool upperFirst : {false, true}) {
        SCOPED_TRACE(upperFirst ? "upper plate first" : "lower plate first");
        ViewTestJob job;
        TrimmedSurf* lower = nullptr;
        TrimmedSurf* upper = nullptr;
        if (upperFirst) {
            upper = &AddPlate(job, "Upper", 30, 20);
            lower = &AddPlate(job, "Lower", 0, 0);
        } else {
            lower = &AddPlate(job, "Lower", 0, 0);
            upper = &AddPlate(job, "Upper", 30, 20);
        }
        LookFromAbove(job);
        const struct {
            double x, y;
            Blob* expected;
        } cases[] = {
            {60, 40, upper},  // over both plates
            {50, 30, upper},  // over the lower plate's hole
            {80, 30, lower},  // through the upper plate's hole onto the lower one
            {10, 10, lower},  // beside the upper plate
            {120, 50, upper}, // beside the lower plate
        };
        for (const auto& c : cases) {
            double distance = -1.0;
            EXPECT_EQ(PickAt(job, Vector(c.x, c.y, 30), nullptr, &distance), c.expected) << c.x << ", " << c.y;
            EXPECT_EQ(distance, 0.0);
        }
    }
}

TEST(SurfacePick, ASurfaceHitBeatsAPointUnderTheCursorAndAnEqualDepthKeepsTheFirst)
{
    ViewTestJob job;
    job.AddGroup("Before", {Vector(60, 40, 40)});
    TrimmedSurf& first = AddPlate(job, "First", 0, 0);
    AddPlate(job, "Same place", 0, 0);
    job.AddGroup("After", {Vector(60, 40, 40)});
    LookFromAbove(job);
    EXPECT_EQ(PickAt(job, Vector(60, 40, 40)), &first);
    // Off the plates the nearest point is found again.
    Container& far = job.AddGroup("Far", {Vector(150, 70, 0)});
    LookFromAbove(job);
    EXPECT_EQ(PickAt(job, Vector(150, 70, 0)), &far);
    // A class filter leaves surfaces out.
    EXPECT_EQ(PickAt(job, Vector(60, 40, 40), RUNTIME_CLASS(Container))->GetName(), CString("Before"));
}

TEST(SurfacePick, AMeshSurfaceIsPickedByTheEdgesOfItsPlacedFacets)
{
    ViewTestJob job;
    auto* box = new PolySurf;
    box->SetName("Box");
    box->SetMesh(sample::BoxMesh({0, 0, 0}, {40, 30, 10}).release());
    Transform placement;
    placement.SetTranslation(Vector(100, 0, 0));
    box->SetTransform(placement);
    job.collection->GetBlobs().Add(box);
    Container& marker = job.AddGroup("Marker", {Vector(0, 60, 0)});
    LookFromAbove(job);

    double distance = -1.0;
    // Beside the placed box's edge along y = 0, between its corners at x 100 and 140.
    EXPECT_EQ(PickAt(job, Vector(120, 0, 10), nullptr, &distance), box);
    EXPECT_LE(distance, 1.0);
    // On the unplaced box's edge the placed box is 80 away and the point group's point 63.
    EXPECT_EQ(PickAt(job, Vector(20, 0, 10)), &marker);
}

} // namespace
