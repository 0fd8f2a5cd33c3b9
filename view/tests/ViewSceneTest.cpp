// What the scene holds besides objects: the corner axis indicator, instruments by their 3-D model or
// marked at their placement,
// and the items that draw themselves through the scene's hooks (relationships, annotations, datums,
// feature checks), checked by pixels of the offscreen view.
#include <gtest/gtest.h>

#include <cmath>

#include "document/database/items/CollectionAnnotations.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "document/database/items/CollectionGDTDatums.h"
#include "document/display/ShotGraphicsOptions.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentGraphics.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/NetworkElement.h"
#include "instruments/devices/xyz/UncertXyzNetworkShot.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"
#include "olmarek/BKWObArray.h"
#include "olmarek/packets/VXIPMeasDataUncertXYZ.h"
#include "relationships/RelationshipWrapper.h"
#include "testsupport/app/ModelFileWriter.h"
#include "testsupport/platform/ScratchFolder.h"
#include "view/render/Painter2D.h"
#include "view/tests/ViewTestJob.h"

namespace
{

// Whether a lit pixel near the window point is clearly of the hue: channel `main` (0 red, 1 green,
// 2 blue) well above the other two.
bool HueNear(const render::OffscreenGLSurface& surface, CPoint at, int main, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx) {
            COLORREF c = surface.GetPixel(at.x + dx, at.y + dy);
            int channel[3] = {GetRValue(c), GetGValue(c), GetBValue(c)};
            if (channel[main] > 60 && channel[main] > channel[(main + 1) % 3] + 40 &&
                channel[main] > channel[(main + 2) % 3] + 40)
                return true;
        }
    return false;
}

bool AnythingNear(const render::OffscreenGLSurface& surface, CPoint at, int radius)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (surface.GetPixel(at.x + dx, at.y + dy) != ViewTestJob::kBackground)
                return true;
    return false;
}

// A short closed cylinder facing the eye at a world point, as an item's own drawing would put it
// into the scene through the view's services.
void DrawDot(CTView* view, const Vector& at, COLORREF color)
{
    view->SetMaterialColor(color, 1.0f, 75.0f);
    view->DrawCylinder(at - Vector(0, 0, 1), at + Vector(0, 0, 1), 3.0, true, 3.0, 16);
}

struct DotRelationship : Relationship {
    void DrawInView(CTView* view) override { DrawDot(view, Vector(20, 20, 0), RGB(255, 255, 0)); }
};
struct DotAnnotation : Annotation {
    void Draw(CTView* view) override { DrawDot(view, Vector(80, 20, 0), RGB(0, 255, 255)); }
};
struct DotDatum : DatumBase {
    void DrawFeatures(CTView* view) override { DrawDot(view, Vector(20, 80, 0), RGB(255, 0, 255)); }
};
struct DotCheck : FeatureCheckBase {
    void DrawFeatures(CTView* view) override { DrawDot(view, Vector(80, 80, 0), RGB(255, 128, 0)); }
};

// A relationship whose own drawing is one closed cylinder between two world points.
struct CylinderRelationship : Relationship {
    CylinderRelationship(const Vector& a, const Vector& b) : from(a), to(b) {}
    void DrawInView(CTView* view) override
    {
        view->SetMaterialColor(RGB(255, 255, 0), 1.0f, 75.0f);
        view->DrawCylinder(from, to, 2.0, true, 2.0, 16);
    }
    Vector from, to;
};

} // namespace

// The window point a fraction of the way from one world point to another.
CPoint Along(const ViewTestJob& job, const Vector& from, const Vector& to, double fraction)
{
    return job.Screen(from + (to - from) * fraction);
}

TEST(ViewScene, TheAxisIndicatorSitsInTheLowerLeftCornerAtItsPixelSizeWhateverTheZoom)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 60, 0)});
    job.view.OnInitialUpdate();

    auto check = [&](int height) {
        BKWObArray<Vector> axes;
        job.view.ComputeAxisIndicator(axes);
        ASSERT_EQ(axes.GetSize(), 4u);
        // Inset by 1.1 sizes from the left and bottom edges, each axis 35 pixels long.
        CPoint origin = job.Screen(axes[0]);
        EXPECT_NEAR(origin.x, 38, 1);
        EXPECT_NEAR(origin.y, height - 38, 1);
        const COLORREF letters[3] = {RGB(255, 30, 30), RGB(30, 255, 30), RGB(30, 30, 255)};
        for (int k = 0; k < 3; ++k) {
            EXPECT_NEAR(axes[0].Distance(axes[k + 1]) * job.view.GetScale(), 35.0, 1e-9);
            // The shaft in the axis hue, its letter at the tip.
            EXPECT_TRUE(HueNear(*job.surface, Along(job, axes[0], axes[k + 1], 0.4), k, 1)) << k;
            EXPECT_TRUE(ColorNear(*job.surface, job.Screen(axes[k + 1]), letters[k], 7)) << k;
        }
    };
    check(150);
    job.view.OnMouseWheel(0, 240, {150, 40});
    check(150);
    // A surface of another size: the same place from its own lower-left corner.
    job.view.MoveWindow(0, 0, 300, 220);
    job.view.ForceUpdate(0);
    check(220);
}

TEST(ViewScene, AnEmptyJobStillShowsTheAxisIndicator)
{
    ViewTestJob job;
    job.view.OnInitialUpdate();
    BKWObArray<Vector> axes;
    job.view.ComputeAxisIndicator(axes);
    for (int k = 0; k < 3; ++k)
        EXPECT_TRUE(HueNear(*job.surface, Along(job, axes[0], axes[k + 1], 0.4), k, 1)) << k;
}

TEST(ViewScene, TheWorkingFramesAxesAreDrawnInTheirOwnColoursAtItsOrigin)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 100, 0)});
    BlobRef frame;
    Transform placement;
    placement.SetTranslation(Vector(50, 50, 0));
    job.document.AddNamedFrame(frame, placement, "F");
    ASSERT_TRUE(job.document.SetWorkingFrame(frame));
    job.view.OnInitialUpdate();

    Blob* object = job.document.GetDatabase().GetBlob(frame);
    // X and Y lie across the screen; Z points at the eye.
    for (int k = 0; k < 2; ++k) {
        const BlobEdge& edge = object->GetEdge(k);
        const Vector& origin = object->GetVertex(edge.first);
        const Vector& tip = object->GetVertex(edge.second);
        EXPECT_TRUE(HueNear(*job.surface, Along(job, origin, tip, 0.4), k, 1)) << k;
    }
}

TEST(ViewScene, ShownInstrumentsAreMarkedAtTheirPlacement)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 100, 0)});
    Instrument& instrument = job.AddInstrument(Vector(70, 60, 0));
    job.view.OnInitialUpdate();
    Vector origin, tips[3];
    job.view.GetInstrumentMark(instrument, origin, tips);
    EXPECT_EQ(origin, Vector(70, 60, 0));
    for (int k = 0; k < 3; ++k) {
        EXPECT_NEAR(origin.Distance(tips[k]) * job.view.GetScale(), 20.0, 1e-9);
        EXPECT_TRUE(HueNear(*job.surface, Along(job, origin, tips[k], 0.4), k, 1)) << k;
    }
    // Highlighted: the shafts leave their hues for the contrast colour.
    instrument.ShowModel(true);
    job.view.ForceUpdate(0);
    for (int k = 0; k < 3; ++k)
        EXPECT_FALSE(HueNear(*job.surface, Along(job, origin, tips[k], 0.4), k, 1)) << k;
    EXPECT_TRUE(AnythingNear(*job.surface, Along(job, origin, tips[0], 0.4), 1));
    instrument.ShowModel(false);

    struct Case {
        const char* what;
        bool shown;
        BYTE jobShowsInstruments;
    };
    for (const Case& c : {Case{"instrument switched off", false, 1}, Case{"job hides instruments", true, 0}}) {
        instrument.SetShown(c.shown);
        job.document.m_bShowInstruments = c.jobShowsInstruments;
        job.view.ForceUpdate(0);
        for (int k = 0; k < 3; ++k)
            EXPECT_FALSE(AnythingNear(*job.surface, Along(job, origin, tips[k], 0.4), 2)) << c.what;
    }
}

TEST(ViewScene, InstrumentsWithAModelAreDrawnAndPickedByIt)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 100, 0)});
    Instrument& instrument = job.AddInstrument(Vector(10, 10, 0));
    // A green square from 60, 40 to 80, 60, facing the eye, away from the placement.
    ScratchFolder folder;
    WriteModel(folder / "square.nbx", {{RGB(0, 220, 0),
                                        {Vector(50, 30, 0), Vector(70, 30, 0), Vector(70, 50, 0), Vector(50, 50, 0)},
                                        {{false, {0, 1, 2, 3}}}}});
    ASSERT_TRUE(instrument.GetGraphics().AddGroup().ReadModelFile((folder / "square.nbx").c_str(), 1.0));
    instrument.SetModelPartTransform(0, instrument.GetPlacement());
    job.view.OnInitialUpdate();

    EXPECT_TRUE(HueNear(*job.surface, job.Screen(Vector(70, 50, 0)), 1, 1));
    // The placement's axis mark gives way to the model.
    Vector origin, tips[3];
    job.view.GetInstrumentMark(instrument, origin, tips);
    EXPECT_FALSE(HueNear(*job.surface, Along(job, origin, tips[0], 0.4), 0, 2));

    // Picked by the model's corners, not by the placement.
    InstrumentRef picked;
    double squared = 0.0;
    const CPoint corner = job.Screen(Vector(80, 60, 0));
    ASSERT_TRUE(job.view.PickNearestInstrument(corner, picked, squared));
    EXPECT_EQ(picked, instrument.GetRef());
    EXPECT_LE(squared, 1.0);
    ASSERT_TRUE(job.view.PickNearestInstrument(job.Screen(origin), picked, squared));
    EXPECT_GT(squared, 100.0);
}

// A network device at the origin of the job whose model, a blue square from 50, 30 to 70, 50, is drawn
// once per network element placed in it.
class NetworkDeviceScene : public testing::Test
{
protected:
    void SetUp() override
    {
        // The group's points stay clear of the elements and their rays.
        job.AddGroup("G", {Vector(100, -40, 0), Vector(100, 100, 0)});
        device = new XYZNetworkDevice;
        job.collection->GetInstruments().Add(device);
        WriteModel(folder / "square.nbx",
                   {{RGB(0, 0, 220),
                     {Vector(50, 30, 0), Vector(70, 30, 0), Vector(70, 50, 0), Vector(50, 50, 0)},
                     {{false, {0, 1, 2, 3}}}}});
        ASSERT_TRUE(device->GetGraphics().AddGroup().ReadModelFile((folder / "square.nbx").c_str(), 1.0));
    }

    NetworkElement& AddElement(const Vector& at)
    {
        auto* element = new NetworkElement;
        element->GetTransform().SetTranslation(at);
        device->GetNetworkElements().Add(element);
        return *element;
    }

    bool BlueAt(const Vector& world) const { return HueNear(*job.surface, job.Screen(world), 2, 1); }

    ViewTestJob job;
    ScratchFolder folder;
    XYZNetworkDevice* device = nullptr;
};

TEST_F(NetworkDeviceScene, TheModelIsDrawnAndPickedAtEveryElementAndHiddenElementsStillPick)
{
    AddElement(Vector(0, 0, 0));
    NetworkElement& lower = AddElement(Vector(0, -30, 0));
    job.view.OnInitialUpdate();
    EXPECT_TRUE(BlueAt(Vector(60, 40, 0)));
    EXPECT_TRUE(BlueAt(Vector(60, 10, 0)));

    lower.SetShown(false);
    job.view.ForceUpdate(0);
    EXPECT_TRUE(BlueAt(Vector(60, 40, 0)));
    EXPECT_FALSE(BlueAt(Vector(60, 10, 0)));
    InstrumentRef picked;
    double squared = 0.0;
    ASSERT_TRUE(job.view.PickNearestInstrument(job.Screen(Vector(70, 0, 0)), picked, squared));
    EXPECT_EQ(picked, device->GetRef());
    EXPECT_LE(squared, 1.0);
    // The model is back at the placement after drawing and picking.
    EXPECT_EQ(device->GetGraphics().GetGroup(0).GetTransform().GetTranslation(), Vector(0, 0, 0));
}

TEST_F(NetworkDeviceScene, WithOneElementTheDeviceIsDrawnAndFramedAsAPlainInstrument)
{
    AddElement(Vector(0, -30, 0));
    job.view.OnInitialUpdate();
    EXPECT_TRUE(BlueAt(Vector(60, 40, 0)));
    EXPECT_FALSE(BlueAt(Vector(60, 10, 0)));

    Vector minimum(1e9, 1e9, 1e9), maximum(-1e9, -1e9, -1e9);
    device->GetExtents(Transform(), minimum, maximum, false);
    const double metre = 1.0 / 0.0254 * job.document.InchesToUnitsFactor();
    EXPECT_NEAR(maximum.y, metre, 1e-9);
    AddElement(Vector(400, 0, 0));
    minimum = Vector(1e9, 1e9, 1e9);
    maximum = Vector(-1e9, -1e9, -1e9);
    device->GetExtents(Transform(), minimum, maximum, false);
    EXPECT_NEAR(maximum.x, 400 + metre, 1e-9);
    EXPECT_NEAR(minimum.y, -30 - metre, 1e-9);
}

TEST_F(NetworkDeviceScene, StoredRecordsDrawRaysFromTheirObservingElementsInTheirShotColour)
{
    AddElement(Vector(0, 0, 0));
    AddElement(Vector(0, -30, 0)).SetShotRaysShown(false);
    device->GetMeasurements().EnsureLiveRecord();
    auto* shot = DYNAMIC_DOWNCAST(UncertXyzNetworkShot, device->NewMeasurement());
    ASSERT_NE(shot, nullptr);
    shot->SetReading(Vector(10, 90, 0));
    CWordArray observers;
    observers.Add(0);
    observers.Add(1);
    observers.Add(7); // not an element of the device
    shot->TakeElementIndices(observers);
    shot->SetActive(false);
    device->GetMeasurements().Add(shot);
    job.document.m_pShotGraphics->m_nMode = ShotGraphicsOptions::allShots;
    job.view.OnInitialUpdate();
    // Inactive shots are red; the element whose rays are off draws none.
    EXPECT_TRUE(HueNear(*job.surface, Along(job, Vector(0, 0, 0), Vector(10, 90, 0), 0.5), 0, 1));
    EXPECT_FALSE(HueNear(*job.surface, Along(job, Vector(0, -30, 0), Vector(10, 90, 0), 0.2), 0, 1));

    job.document.m_pShotGraphics->m_nMode = ShotGraphicsOptions::activeOnly;
    job.view.ForceUpdate(0);
    EXPECT_FALSE(HueNear(*job.surface, Along(job, Vector(0, 0, 0), Vector(10, 90, 0), 0.5), 0, 1));
}

TEST(ViewScene, ModelPolygonsAreLitFlatOrWithTheirVertexNormals)
{
    for (bool smooth : {false, true}) {
        ViewTestJob job;
        job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 100, 0)});
        Instrument& instrument = job.AddInstrument(Vector(0, 0, 0));
        // A square facing the eye whose right-hand corners' normals lean far to the side.
        const Vector front(0, 0, 1), aside(1, 0, 0.1);
        ScratchFolder folder;
        WriteModel(folder / "square.nbx",
                   {{RGB(200, 200, 200),
                     {Vector(20, 20, 0), Vector(80, 20, 0), Vector(80, 80, 0), Vector(20, 80, 0)},
                     {{smooth, {0, 1, 2, 3}}},
                     {front, aside, aside, front}}});
        ASSERT_TRUE(instrument.GetGraphics().AddGroup().ReadModelFile((folder / "square.nbx").c_str(), 1.0));
        job.view.OnInitialUpdate();
        const COLORREF left = job.surface->GetPixel(job.Screen(Vector(25, 50, 0)).x, job.Screen(Vector(25, 50, 0)).y);
        const COLORREF right = job.surface->GetPixel(job.Screen(Vector(75, 50, 0)).x, job.Screen(Vector(75, 50, 0)).y);
        EXPECT_NE(left, ViewTestJob::kBackground);
        EXPECT_EQ(left == right, !smooth) << (smooth ? "smooth" : "flat");
    }
}

TEST(ViewScene, ZoomToFitTakesInstrumentsWithTheirReach)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 100, 0)});
    Instrument& instrument = job.AddInstrument(Vector(400, 50, 0));
    job.view.OnInitialUpdate();
    job.view.ZoomToFit();
    job.view.ForceUpdate(0);
    // One metre around the instrument's origin is in the window; hidden, it no longer counts.
    for (const Vector& at : {Vector(0, 0, 0), Vector(400 + 39, 50, 0)}) {
        const CPoint window = job.Screen(at);
        EXPECT_TRUE(window.x >= 0 && window.x < 200 && window.y >= 0 && window.y < 150) << at.x;
    }
    instrument.SetShown(false);
    job.view.ZoomToFit();
    const CPoint window = job.Screen(Vector(400, 50, 0));
    EXPECT_GE(window.x, 200);
}

TEST(ViewScene, RelationshipsAnnotationsDatumsAndChecksDrawThemselvesIntoTheScene)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 100, 0)});
    job.collection->GetRelationships().AddRelationship(new DotRelationship);
    job.collection->GetAnnotations().Add(new DotAnnotation);
    job.collection->GetDatums().Add(new DotDatum);
    job.collection->GetFeatureChecks().Add(new DotCheck);
    job.view.OnInitialUpdate();

    for (const Vector& at : {Vector(20, 20, 0), Vector(80, 20, 0), Vector(20, 80, 0), Vector(80, 80, 0)})
        EXPECT_TRUE(AnythingNear(*job.surface, job.Screen(at), 1)) << at.x << "," << at.y;
    EXPECT_FALSE(AnythingNear(*job.surface, job.Screen(Vector(50, 50, 0)), 8));
}

TEST(ViewScene, CylindersRunFromTheirStartToTheirEndInEveryDirection)
{
    struct Case {
        const char* what;
        Vector from, to;
    };
    // Straight back along -Z is the direction whose turn from +Z has no axis of its own.
    for (const Case& c :
         {Case{"+Z", Vector(50, 50, -30), Vector(50, 50, 30)}, Case{"-Z", Vector(50, 50, 30), Vector(50, 50, -30)},
          Case{"+X", Vector(20, 50, 0), Vector(80, 50, 0)}}) {
        ViewTestJob job;
        job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 100, 0)});
        job.collection->GetRelationships().AddRelationship(new CylinderRelationship(c.from, c.to));
        job.view.OnInitialUpdate();
        for (double f : {0.2, 0.5, 0.8})
            EXPECT_TRUE(AnythingNear(*job.surface, Along(job, c.from, c.to, f), 1)) << c.what << " at " << f;
        // Nothing beyond either end.
        EXPECT_FALSE(AnythingNear(*job.surface, Along(job, c.from, c.to, 1.4), 1)) << c.what;
        EXPECT_FALSE(AnythingNear(*job.surface, Along(job, c.from, c.to, -0.4), 1)) << c.what;
    }
}

// A live reading's sphere is drawn translucent over the scene: an item inside it shows through, and
// the sphere goes with its instrument when that is hidden.
TEST(ViewScene, TheLiveReadingsSphereLetsWhatLiesInsideItShowThrough)
{
    ViewTestJob job;
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 100, 0)});
    job.collection->GetRelationships().AddRelationship(new DotRelationship); // yellow, at 20, 20
    auto* tracker = new XYZDevice;
    job.collection->GetInstruments().Add(tracker);
    VXIPMeasDataUncertXYZ reading;
    reading.m_point.Set(20, 20, 0);
    reading.m_valid = 1;
    tracker->OnLiveReading(reading, 15.0 / job.document.InchesToUnitsFactor(), 0);
    ASSERT_TRUE(tracker->HasReadingArrived());
    ASSERT_NEAR(tracker->GetLivePoint().Distance(Vector(20, 20, 0)), 0.0, 1e-9);
    job.view.OnInitialUpdate();
    job.view.ForceUpdate(0);

    const CPoint dot = job.Screen(Vector(20, 20, 0));
    const COLORREF seen = job.surface->GetPixel(dot.x, dot.y);
    EXPECT_GT(GetRValue(seen), GetBValue(seen) + 60) << "the dot is seen through the sphere";
    EXPECT_GT(GetGValue(seen), GetBValue(seen) + 60);
    const CPoint inSphere = job.Screen(Vector(20 + 10, 20, 0));
    EXPECT_NE(job.surface->GetPixel(inSphere.x, inSphere.y), ViewTestJob::kBackground);

    for (bool jobShowsInstruments : {true, false}) {
        tracker->SetShown(!jobShowsInstruments);
        job.document.m_bShowInstruments = jobShowsInstruments ? 1 : 0;
        job.view.ForceUpdate(0);
        EXPECT_EQ(job.surface->GetPixel(inSphere.x, inSphere.y), ViewTestJob::kBackground)
            << (jobShowsInstruments ? "instrument switched off" : "job hides instruments");
    }
}
