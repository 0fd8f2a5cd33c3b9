// The overlay's texts drawn over the offscreen test view: label sizes from the job's label font, value
// labels of vector groups, network stations, and the View menu's switches.
#include <gtest/gtest.h>

#include "instruments/NetworkElement.h"
#include "instruments/devices/xyz/XYZNetworkDevice.h"
#include "objects/Frame.h"
#include "objects/VectorContainer.h"
#include "platform/ui/CCmdUI.h"
#include "res/resource.h"
#include "view/render/Painter2D.h"
#include "view/render/RenderContext2D.h"
#include "view/tests/ViewTestJob.h"

namespace
{

// A colour that neither the scene nor a colour scale draws.
constexpr COLORREF kLabel = RGB(201, 77, 133);

// The box of every pixel of text of the colour inside the region; empty when there is none.
CRect BoxOf(const render::OffscreenGLSurface& surface, COLORREF color, const CRect& region)
{
    CRect box(1 << 30, 1 << 30, -1, -1);
    for (int y = region.top; y < region.bottom; ++y)
        for (int x = region.left; x < region.right; ++x)
            if (IsInkOf(surface.GetPixel(x, y), color)) {
                box.left = std::min<LONG>(box.left, x);
                box.top = std::min<LONG>(box.top, y);
                box.right = std::max<LONG>(box.right, x + 1);
                box.bottom = std::max<LONG>(box.bottom, y + 1);
            }
    return box;
}

const CRect kWholeView(0, 0, 200, 150);

// Labels of point groups and instruments written in the label colour.
class ViewLabels : public ::testing::Test
{
protected:
    void SetUp() override
    {
        job.document.m_labelFontColor = kLabel;
        job.document.m_bShowPointLabels = 1;
        job.document.m_bUseFullNames = 0;
    }
    bool LabelBelow(const Vector& world) const
    {
        return InkNear(*job.surface, job.Screen(world) + CPoint(0, 5), kLabel, 5);
    }

    ViewTestJob job;
};

// The state the view's update handler gives a menu item.
struct ItemState : CCmdUI {
    void SetCheck(int value) override { check = value; }
    int check = -1;
};

} // namespace

// The label is written in the job's label font: its height, of either sign, is the characters'
// height, times the surface's scale (a printed page's overlay writes larger labels).
TEST_F(ViewLabels, TheLabelSizeFollowsTheFontHeightWhateverItsSignAndTheSurfacesScale)
{
    job.AddGroup("G", {Vector(0, 0, 0)}, RGB(0, 255, 0));
    job.view.OnInitialUpdate();
    // The overlay alone, as a printed page draws it, over an empty picture.
    auto labelBox = [&](LONG height, double scale) {
        job.document.m_labelFont.lfHeight = height;
        EXPECT_TRUE(job.surface->MakeCurrent());
        {
            render::Painter2D painter(job.surface->GetSize());
            painter.SetColor(ViewTestJob::kBackground);
            painter.FillRect(kWholeView);
            job.view.DrawOverlay(painter, RenderContext2D(2, 200, 150, scale));
        }
        job.surface->Present();
        return BoxOf(*job.surface, kLabel, kWholeView);
    };
    const CRect negative = labelBox(-24, 1.0), positive = labelBox(24, 1.0), small = labelBox(-12, 1.0);
    const CRect printed = labelBox(-12, 2.0);
    EXPECT_EQ(negative, positive);
    ASSERT_GT(small.Height(), 0);
    EXPECT_NEAR(double(negative.Height()) / small.Height(), 2.0, 0.35);
    EXPECT_NEAR(double(negative.Width()) / small.Width(), 2.0, 0.35);
    EXPECT_EQ(printed, negative) << "twice the height at twice the scale";
    // The rest of the font is the job's too: a bold one writes wider strokes.
    job.document.m_labelFont.lfWeight = FW_BOLD;
    EXPECT_GT(labelBox(-24, 1.0).Width(), negative.Width());
}

// A left-handed frame labels its axis tips "Lx", "Ly", "Lz": wider texts than the "x", "y", "z" of a
// right-handed frame at the same place.
TEST_F(ViewLabels, ALeftHandedFramesAxesAreLabelledLxLyLz)
{
    BlobRef ref;
    job.document.AddNamedFrame(ref, Transform(), "F");
    auto* frame = static_cast<Frame*>(job.document.GetDatabase().GetBlob(ref));
    ASSERT_NE(frame, nullptr);
    job.view.OnInitialUpdate();
    auto labelWidth = [&](bool left) {
        frame->SetLeftHanded(left);
        frame->UpdateGeometry();
        job.view.Render();
        const CPoint tip = job.Screen(frame->GetVertex(1));
        return BoxOf(*job.surface, kLabel, CRect(tip.x - 20, tip.y - 12, tip.x + 20, tip.y + 12)).Width();
    };
    const int right = labelWidth(false), left = labelWidth(true);
    EXPECT_GT(right, 0);
    EXPECT_GT(left, right);
}

TEST_F(ViewLabels, VectorValuesAreLabelledAtTheirTipsAndOnlyOutOfToleranceWhenAsked)
{
    auto* group = new VectorContainer;
    group->SetName("Deviations");
    // Drawn 100 times their length: tips at x = 60, 100 and 150.
    group->AddNamedVector("Inside", Vector(0, 0, 0), Vector(0.6, 0, 0));
    group->AddNamedVector("OnTheLimit", Vector(0, 40, 0), Vector(1.0, 0, 0));
    group->AddNamedVector("Outside", Vector(0, 80, 0), Vector(1.5, 0, 0));
    group->GetColorScale().GetOptions().m_dHighTolerance = 1.0;
    group->GetColorScale().GetOptions().m_dLowTolerance = -1.0;
    group->m_bIndicateValues = 1;
    job.collection->GetBlobs().Add(group);
    job.document.m_bShowPointLabels = 0; // value labels do not depend on the label switches
    job.view.OnInitialUpdate();

    const Vector tips[] = {Vector(60, 0, 0), Vector(100, 40, 0), Vector(150, 80, 0)};
    struct Case {
        int outOfToleranceOnly;
        bool labelled[3];
    };
    const Case cases[] = {{0, {true, true, true}}, {1, {false, false, true}}};
    for (const Case& c : cases) {
        group->m_bOutOfToleranceOnly = c.outOfToleranceOnly;
        job.view.Render();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(LabelBelow(tips[i]), c.labelled[i]) << "vector " << i << ", out only " << c.outOfToleranceOnly;
    }
    group->m_bIndicateValues = 0;
    job.view.Render();
    EXPECT_FALSE(LabelBelow(tips[2]));
}

// A network of several stations is labelled at each station; with one, as a plain instrument.
TEST_F(ViewLabels, NetworkStationsAreLabelledEachAtItsPlace)
{
    job.AddGroup("G", {Vector(-100, -60, 0), Vector(100, 60, 0)}, RGB(0, 255, 0));
    job.document.m_bDisplayTargetLabels = 0; // instruments still labelled through the frame labels option
    auto* device = new XYZNetworkDevice;
    Transform placement;
    placement.SetTranslation(Vector(0, -20, 0));
    device->SetPlacement(placement);
    job.collection->GetInstruments().Add(device);
    auto addStation = [&](const Vector& at) {
        auto* element = new NetworkElement;
        element->GetTransform().SetTranslation(at);
        device->GetNetworkElements().Add(element);
    };
    addStation(Vector(-50, 0, 0));
    job.view.OnInitialUpdate();
    EXPECT_TRUE(LabelBelow(Vector(0, -20, 0)));
    EXPECT_FALSE(LabelBelow(Vector(-50, -20, 0)));

    addStation(Vector(50, 0, 0));
    job.view.Render();
    EXPECT_FALSE(LabelBelow(Vector(0, -20, 0)));
    EXPECT_TRUE(LabelBelow(Vector(-50, -20, 0)));
    EXPECT_TRUE(LabelBelow(Vector(50, -20, 0)));

    // Neither the frame nor the point labels option: no instrument labels either.
    job.document.m_bDrawFrameLabels = 0;
    job.view.Render();
    EXPECT_FALSE(LabelBelow(Vector(50, -20, 0)));
}

// The View menu's switches toggle, redraw at once and check their menu items.
TEST_F(ViewLabels, TheViewMenuSwitchesToggleAndCheckTheirItems)
{
    job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 60, 0)}, RGB(0, 255, 0));
    job.document.m_bShowPointLabels = 0;
    job.view.OnInitialUpdate();
    ASSERT_FALSE(LabelBelow(Vector(0, 0, 0)));

    struct Case {
        UINT command;
        BYTE* flag;
    };
    const Case cases[] = {{ID_VIEW_SHOW_POINT_LABELS, &job.document.m_bShowPointLabels},
                          {ID_VIEW_SHOW_OBJECT_LABELS, &job.document.m_bShowObjectLabels},
                          {ID_VIEW_SHOW_INSTRUMENT_SHOTS, &job.document.m_bShowInstrumentShots},
                          {ID_VIEW_SHOW_UNCERTAINTY_FIELDS, &job.document.m_bShowUncertaintyFields}};
    for (const Case& c : cases) {
        for (int round = 0; round < 2; ++round) {
            const BYTE before = *c.flag;
            job.view.SendMessage(WM_COMMAND, c.command, 0);
            EXPECT_EQ(*c.flag, before ? 0 : 1) << c.command;
            ItemState state;
            state.m_nID = c.command;
            state.DoUpdate(&job.view, TRUE);
            EXPECT_EQ(state.check, *c.flag) << c.command;
        }
    }
    job.view.SendMessage(WM_COMMAND, ID_VIEW_SHOW_POINT_LABELS, 0);
    EXPECT_TRUE(LabelBelow(Vector(0, 0, 0))); // drawn at once

    job.view.SendMessage(WM_COMMAND, ID_VIEW_HIDE_OBSTRUCTED_LABELS, 0);
    EXPECT_TRUE(job.view.GetHideObstructedLabels());
    EXPECT_TRUE(LabelBelow(Vector(0, 0, 0))); // no surfaces: nothing is obstructed
}

// A view without a job draws no overlay over what its surface holds.
TEST(ViewOverlay, AViewWithoutAJobDrawsNoOverlay)
{
    CTView view;
    render::OffscreenGLSurface surface({40, 30});
    ASSERT_TRUE(surface.MakeCurrent());
    {
        render::Painter2D painter(surface.GetSize());
        painter.SetColor(RGB(0, 0, 255));
        painter.FillRect(CRect(0, 0, 40, 30));
        view.DrawOverlay(painter, RenderContext2D(1, 40, 30, 1.0));
    }
    surface.Present();
    EXPECT_EQ(surface.GetPixel(20, 15), RGB(0, 0, 255));
}
