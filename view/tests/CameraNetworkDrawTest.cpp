// The viewing volumes of a camera network in the offscreen test view: drawn for every shown camera
// whose own switch and the network's are on, in the camera's colour, or the contrast colour while the
// camera is highlighted; never for a network of a single camera.
#include <gtest/gtest.h>

#include "instruments/InstrumentGraphics.h"
#include "instruments/NetworkElement.h"
#include "instruments/devices/xyz/CameraXYZNetworkDevice.h"
#include "olmarek/packets/VXIPNetworkElementList.h"
#include "view/tests/ViewTestJob.h"

namespace
{

struct VolumeCase {
    const char* name;
    bool networkSwitch;
    bool cameraSwitch;
    bool cameraShown;
    bool highlighted;
    int cameras;
    bool model;
    // What is seen inside the first camera's volume.
    enum { None, CameraColour, Contrast } seen;
};

class CameraNetworkDraw : public ::testing::TestWithParam<VolumeCase>
{
protected:
    void SetUp() override
    {
        SetCurrentDoc(&job.document);
        s = job.document.InchesToUnitsFactor();
        // Corner points fix the zoom whatever the volumes add to the extents.
        job.AddGroup("Frame", {Vector(-160 * s, -40 * s, 0), Vector(160 * s, 200 * s, 0)}, RGB(0, 0, 255));
        network = new CameraXYZNetworkDevice;
        network->SetName("Cameras");
        job.collection->GetInstruments().Add(network);
    }
    void TearDown() override { SetCurrentDoc(nullptr); }

    // Camera 1 at the origin looking along +Y; the others far off to the side with their volumes off.
    void PlaceCameras(int count)
    {
        VXIPNetworkElementList cameras;
        for (int i = 0; i < count; ++i) {
            Transform pose;
            pose.SetTranslation(-150 * s * i, -30 * s, 0);
            if (i == 0)
                pose.SetTranslation(0, 0, 0);
            cameras.Add(new VXIPNetworkElement(CString("Camera ") + char('1' + i), pose));
        }
        network->SetNetworkElements(cameras);
        for (unsigned long i = 0; i < network->GetNetworkElements().GetSize(); ++i) {
            NetworkElement& camera = *network->GetNetworkElements().GetAt(i);
            camera.SetColor(RGB(255, 0, 0));
            camera.SetFieldOfViewShown(i == 0);
        }
    }

    void Render()
    {
        job.view.OnInitialUpdate();
        job.view.SetRotationAngles(Vector(0, 0, 0)); // looking down Z: the volume is a triangle on screen
        job.view.ZoomToFit();
        job.view.Render();
    }

    // Pixels around the window point that are light grey or white.
    int BrightPixels(CPoint at, int radius) const
    {
        int count = 0;
        for (int dy = -radius; dy <= radius; ++dy)
            for (int dx = -radius; dx <= radius; ++dx) {
                const COLORREF pixel = job.surface->GetPixel(at.x + dx, at.y + dy);
                const int r = GetRValue(pixel), g = GetGValue(pixel), b = GetBValue(pixel);
                if (r > 60 && std::abs(r - g) < 20 && std::abs(r - b) < 20)
                    ++count;
            }
        return count;
    }

    ViewTestJob job;
    CameraXYZNetworkDevice* network = nullptr;
    double s = 1.0;
};

TEST_P(CameraNetworkDraw, TheVolumeIsDrawnOnlyWhenEverySwitchIsOn)
{
    const VolumeCase& c = GetParam();
    if (c.model)
        network->GetGraphics().AddGroup(); // an (empty) 3-D model, drawn by the network itself
    PlaceCameras(c.cameras);
    NetworkElement& first = *network->GetNetworkElements().GetAt(0);
    first.SetFieldOfViewShown(c.cameraSwitch);
    first.SetShown(c.cameraShown);
    first.SetHighlight(c.highlighted);
    bool shown = false;
    network->GetFieldOfViewShown(shown);
    if (shown != c.networkSwitch)
        network->ToggleFieldOfView();
    Render();

    // Halfway out along the camera's axis, well inside the volume (half width 0.8 of the distance);
    // and beside it, outside.
    const CPoint inside = job.Screen(Vector(0, 70 * s, 0));
    const CPoint outside = job.Screen(Vector(-100 * s, 70 * s, 0));
    EXPECT_EQ(job.ReddishPixels(outside, 3), 0);
    switch (c.seen) {
    case VolumeCase::None:
        EXPECT_EQ(job.ReddishPixels(inside, 3), 0);
        EXPECT_EQ(BrightPixels(inside, 3), 0);
        break;
    case VolumeCase::CameraColour:
        // A checkerboard: about half the pixels carry the translucent colour.
        EXPECT_GT(job.ReddishPixels(inside, 3), 10);
        EXPECT_EQ(BrightPixels(inside, 3), 0);
        break;
    case VolumeCase::Contrast:
        EXPECT_EQ(job.ReddishPixels(inside, 3), 0);
        EXPECT_GT(BrightPixels(inside, 3), 10);
        break;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Switches, CameraNetworkDraw,
    ::testing::Values(VolumeCase{"AllOn", true, true, true, false, 2, true, VolumeCase::CameraColour},
                      VolumeCase{"AllOnWithoutAModel", true, true, true, false, 2, false, VolumeCase::CameraColour},
                      VolumeCase{"NetworkSwitchOff", false, true, true, false, 2, true, VolumeCase::None},
                      VolumeCase{"CameraSwitchOff", true, false, true, false, 2, true, VolumeCase::None},
                      VolumeCase{"CameraHidden", true, true, false, false, 2, true, VolumeCase::None},
                      VolumeCase{"SingleCamera", true, true, true, false, 1, true, VolumeCase::None},
                      VolumeCase{"SingleCameraWithoutAModel", true, true, true, false, 1, false, VolumeCase::None},
                      VolumeCase{"HighlightedCamera", true, true, true, true, 2, true, VolumeCase::Contrast}),
    [](const ::testing::TestParamInfo<VolumeCase>& info) { return std::string(info.param.name); });

TEST_F(CameraNetworkDraw, TheFarRectangleLiesAtTheFarRange)
{
    // Seen from the side (looking down Z) the far rectangle is an edge at Y = range max, drawn in the
    // contrast colour; nothing of the volume reaches beyond it.
    network->GetGraphics().AddGroup();
    PlaceCameras(2);
    network->m_rangeMax = 120.0;
    Render();
    EXPECT_GT(BrightPixels(job.Screen(Vector(0, 120 * s, 0)), 1), 0);
    EXPECT_EQ(job.ReddishPixels(job.Screen(Vector(0, 140 * s, 0)), 3), 0);
    EXPECT_GT(job.ReddishPixels(job.Screen(Vector(0, 110 * s, 0)), 3), 10);
}

} // namespace
