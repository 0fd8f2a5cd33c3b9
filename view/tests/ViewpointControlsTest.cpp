// The "Point of View" spin buttons and the 3-D mouse acting on the 200 x 150 test view: zoom and pan
// steps, turns about the working frame's axes through the rotation centre, the zoom law of the
// 3-D mouse and its Autoscale button.
#include "document/database/items/CollectionCallouts.h"
#include "document/settings/UserDefaultParameters.h"
#include "platform/ui/UserActions.h"
#include "reports/CalloutPageView.h"
#include "reports/CalloutWrapper.h"
#include "res/resource.h"
#include "view/dialogs/Dview.h"
#include "view/navigation/SpaceBallHandler.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// A dialog that tells when it is freed.
class WatchedDview : public Dview
{
public:
    explicit WatchedDview(bool& freed) : m_freed(freed) {}
    ~WatchedDview() override { m_freed = true; }

private:
    bool& m_freed;
};

// A 3-D mouse the test moves by hand.
class FakeSpaceBall : public SpaceBallDeviceBase
{
public:
    FakeSpaceBall() { SpaceBall::InstallDevice(this); }
    ~FakeSpaceBall() override { SpaceBall::InstallDevice(nullptr); }
    void Move(const Transform& delta, double zoom) { SendMotion(delta, zoom); }
    void Still() { SendZero(); }
    void Press(int button)
    {
        SendButton(button, true);
        SendButton(button, false);
    }
};

class ViewpointControls : public testing::Test
{
protected:
    void SetUp() override
    {
        job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 50, 40), Vector(-30, 20, -10)});
        job.view.SetRotationAngles(Vector(0, 0, 0));
        job.view.Render();
        SetCurrentDoc(&job.document);
        SetCurrentView(&job.view);
    }
    void TearDown() override
    {
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }

    Dview& Open()
    {
        auto* dialog = new Dview;
        EXPECT_TRUE(dialog->Create(Dview::IDD));
        dialog->ShowWindow(SW_SHOW);
        return *dialog;
    }

    // One click of the up arrow: the control's default range runs from 100 down to 0, so the delta is -1.
    static void ClickUp(Dview& dialog, UINT id) { ASSERT_TRUE(platform::UserActions::Spin(dialog, int(id), 1)); }
    static void ClickDown(Dview& dialog, UINT id) { ASSERT_TRUE(platform::UserActions::Spin(dialog, int(id), -1)); }

    PresetView Camera() const
    {
        PresetView camera;
        job.view.CapturePresetView(camera);
        return camera;
    }

    // The signed angle (degrees) of the turn that takes the old view onto the new one, about the world axis.
    static double TurnAbout(const Vector& before, const Vector& after, const Vector& worldAxis)
    {
        Transform b, a;
        b.SetRotation(before);
        a.SetRotation(after);
        Transform relative;
        relative.Multiply(b.GetInverse(), a);
        Vector axis;
        double angle = 0.0;
        relative.GetRotation(axis, angle);
        if (axis.Length() == 0.0)
            return 0.0;
        Vector unit = worldAxis;
        unit.Normalize();
        const double along = axis.Dot(unit);
        EXPECT_NEAR(std::fabs(along), 1.0, 1e-9) << "the turn is not about the axis";
        return along > 0 ? angle : -angle;
    }

    ViewTestJob job;
};
} // namespace

// One way multiplies the scale by 1.2, the other divides it by 1.2.
TEST_F(ViewpointControls, ZoomClicksMultiplyOrDivideTheScaleBySixFifths)
{
    Dview& dialog = Open();
    const double scale = job.view.GetScale();
    ClickUp(dialog, IDC_POV_ZOOM);
    EXPECT_EQ(job.view.GetScale(), scale * 1.2);
    ClickDown(dialog, IDC_POV_ZOOM);
    EXPECT_EQ(job.view.GetScale(), scale * 1.2 / 1.2);
    EXPECT_DOUBLE_EQ(job.view.GetScale(), scale);
    ClickDown(dialog, IDC_POV_ZOOM);
    EXPECT_EQ(job.view.GetScale(), scale * 1.2 / 1.2 / 1.2);
    dialog.DestroyWindow();
}

TEST_F(ViewpointControls, PanClicksMoveTheCentreByThePanStepOfTheJob)
{
    job.document.m_pUserDefaults->m_fLinearSpinStep = 2.5f;
    Dview& dialog = Open();
    const PresetView before = Camera();
    ClickUp(dialog, IDC_POV_PAN_X); // delta -1
    EXPECT_DOUBLE_EQ(Camera().m_viewCenter.x, before.m_viewCenter.x - 2.5);
    EXPECT_DOUBLE_EQ(Camera().m_viewCenter.y, before.m_viewCenter.y);
    ClickDown(dialog, IDC_POV_PAN_Y);
    ClickDown(dialog, IDC_POV_PAN_Y);
    EXPECT_DOUBLE_EQ(Camera().m_viewCenter.y, before.m_viewCenter.y + 5.0);
    EXPECT_DOUBLE_EQ(job.view.GetScale(), before.m_viewScale);
    dialog.DestroyWindow();
}

// Each rotation button turns about one axis of the working frame by the rotation step per click, and
// the rotation centre keeps its window position.
TEST_F(ViewpointControls, TurnButtonsTurnAboutTheWorkingFrameAxesThroughTheRotationCentre)
{
    Transform working;
    working.SetRotation(0.0, 0.0, 90.0); // working X is world Y, working Y is world -X
    BlobRef frame;
    job.document.AddNamedFrame(frame, working, "W");
    ASSERT_TRUE(job.document.SetWorkingFrame(frame));
    job.document.m_pUserDefaults->m_fAngularSpinStep = 15.0f;
    job.view.SetRotationAngles(Vector(-70, -45, -15));
    job.view.Render();
    Dview& dialog = Open();
    struct Case {
        UINT button;
        Vector worldAxis;
    };
    const Case cases[] = {{IDC_POV_TURN_X, Vector(0, 1, 0)}, {IDC_POV_TURN_Y, Vector(-1, 0, 0)},
                          {IDC_POV_TURN_Z, Vector(0, 0, 1)}};
    for (const Case& c : cases) {
        job.view.RefreshRotationCenterIfStale();
        const Vector centre = job.document.m_viewRotationCenter;
        double pivot[2];
        job.view.WorldToScreenD(centre, pivot);
        const Vector before = job.view.GetRotationAngles();
        ClickUp(dialog, c.button);
        const double angle = TurnAbout(before, job.view.GetRotationAngles(), c.worldAxis);
        EXPECT_NEAR(std::fabs(angle), 15.0, 1e-9) << c.button;
        double after[2];
        job.view.WorldToScreenD(job.document.m_viewRotationCenter, after);
        EXPECT_NEAR(after[0], pivot[0], 1e-6) << c.button;
        EXPECT_NEAR(after[1], pivot[1], 1e-6) << c.button;
        // The other arrow turns back.
        ClickDown(dialog, c.button);
        const Vector back = job.view.GetRotationAngles();
        EXPECT_NEAR(back.x, before.x, 1e-9) << c.button;
        EXPECT_NEAR(back.y, before.y, 1e-9) << c.button;
        EXPECT_NEAR(back.z, before.z, 1e-9) << c.button;
    }
    dialog.DestroyWindow();
}

// "Front of Sphere Interpretation" turns the X and Y buttons the other way and leaves Z as it is.
TEST_F(ViewpointControls, FrontOfSphereReversesTheXAndYButtonsOnly)
{
    Dview& dialog = Open();
    const Vector axes[3] = {Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 1)};
    const UINT buttons[3] = {IDC_POV_TURN_X, IDC_POV_TURN_Y, IDC_POV_TURN_Z};
    for (int k = 0; k < 3; ++k) {
        double angle[2];
        for (int front = 0; front < 2; ++front) {
            job.document.m_bFrontOfSphereRotation = front;
            job.view.SetRotationAngles(Vector(-70, -45, -15));
            const Vector before = job.view.GetRotationAngles();
            ClickUp(dialog, buttons[k]);
            angle[front] = TurnAbout(before, job.view.GetRotationAngles(), axes[k]);
        }
        EXPECT_NEAR(std::fabs(angle[0]), 10.0, 1e-9) << k;
        EXPECT_NEAR(angle[1], k < 2 ? -angle[0] : angle[0], 1e-9) << k;
    }
    dialog.DestroyWindow();
}

TEST_F(ViewpointControls, WithoutAJobTheButtonsDoNothing)
{
    Dview& dialog = Open();
    SetCurrentDoc(nullptr);
    const PresetView before = Camera();
    for (UINT id : {IDC_POV_ZOOM, IDC_POV_PAN_X, IDC_POV_PAN_Y, IDC_POV_TURN_X, IDC_POV_TURN_Y, IDC_POV_TURN_Z})
        ClickUp(dialog, id);
    const PresetView after = Camera();
    EXPECT_EQ(job.view.GetScale(), before.m_viewScale);
    EXPECT_EQ(after.m_viewCenter.x, before.m_viewCenter.x);
    EXPECT_EQ(after.m_viewCenter.y, before.m_viewCenter.y);
    EXPECT_EQ(after.m_rotation.x, before.m_rotation.x);
    EXPECT_EQ(after.m_rotation.y, before.m_rotation.y);
    dialog.DestroyWindow();
}

// The View command opens another dialog each time; OK, Cancel and the close box each free theirs.
TEST_F(ViewpointControls, ViewpointControlOpensIndependentDialogsThatFreeThemselves)
{
    job.view.OnCmdMsg(ID_VIEWPOINT_CONTROL, 0, nullptr, nullptr);
    auto* first = dynamic_cast<Dview*>(CWnd::GetActiveWindow());
    ASSERT_NE(first, nullptr);
    job.view.OnCmdMsg(ID_VIEWPOINT_CONTROL, 0, nullptr, nullptr);
    auto* second = dynamic_cast<Dview*>(CWnd::GetActiveWindow());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    const double scale = job.view.GetScale();
    ClickUp(*first, IDC_POV_ZOOM);
    ClickUp(*second, IDC_POV_ZOOM);
    EXPECT_DOUBLE_EQ(job.view.GetScale(), scale * 1.44);
    first->DestroyWindow();
    second->DestroyWindow();

    for (int how = 0; how < 3; ++how) {
        bool freed = false;
        auto* dialog = new WatchedDview(freed);
        ASSERT_TRUE(dialog->Create(Dview::IDD));
        dialog->ShowWindow(SW_SHOW);
        if (how == 0)
            dialog->SendMessage(WM_COMMAND, IDOK, 0);
        else if (how == 1)
            dialog->SendMessage(WM_COMMAND, IDCANCEL, 0);
        else
            dialog->SendMessage(WM_CLOSE, 0, 0);
        EXPECT_TRUE(freed) << how;
    }
}

TEST(SpaceBall, WithoutAnInstalledDriverTheViewGetsNoEvents)
{
    ASSERT_EQ(SpaceBall::GetInstalledDevice(), nullptr);
    ViewTestJob job;
    EXPECT_FALSE(job.view.GetSpaceBall().Init());
    EXPECT_FALSE(job.view.GetSpaceBall().IsInstalled());
}

// Zoom value z gives p = 0.05 z: p > 0 scales by (1/1.01)^p unless that factor is 0.05 or less, p <= 0
// by 1.01^-p unless that factor is 6 or more.
TEST_F(ViewpointControls, SpaceBallZoomFollowsItsLawAndIgnoresExtremeFactors)
{
    FakeSpaceBall device;
    ASSERT_TRUE(job.view.GetSpaceBall().Init());
    struct Case {
        double zoom, factor;
    };
    const Case cases[] = {{0.0, 1.0},
                          {20.0, 1.0 / 1.01},
                          {-40.0, 1.01 * 1.01},
                          {200.0, std::pow(1.01, -10.0)},
                          {20.0 * 302.0, std::pow(1.01, -302.0)}, // 0.0496: too small, unchanged
                          {20.0 * 301.0, std::pow(1.01, -301.0)}, // 0.0501
                          {-20.0 * 181.0, std::pow(1.01, 181.0)}, // 6.05: too large, unchanged
                          {-20.0 * 180.0, std::pow(1.01, 180.0)}};
    for (const Case& c : cases) {
        const double scale = job.view.GetScale();
        device.Move(Transform(), c.zoom);
        const double expected = (c.factor <= 0.05 || c.factor >= 6.0) ? scale : scale * c.factor;
        EXPECT_NEAR(job.view.GetScale() / expected, 1.0, 1e-12) << c.zoom;
    }
}

// A translation in pixels moves the scene by those pixels; a turn keeps the rotation centre in place.
TEST_F(ViewpointControls, SpaceBallMotionMovesByPixelsAndTurnsAboutTheRotationCentre)
{
    FakeSpaceBall device;
    ASSERT_TRUE(job.view.GetSpaceBall().Init());
    const Vector probe(100, 0, 0);
    double before[2];
    job.view.WorldToScreenD(probe, before);
    Transform shift;
    shift.SetTranslation(12.0, 0.0, 0.0);
    device.Move(shift, 0.0);
    double after[2];
    job.view.WorldToScreenD(probe, after);
    EXPECT_NEAR(std::fabs(after[0] - before[0]), 12.0, 1e-6);
    EXPECT_NEAR(after[1], before[1], 1e-6);

    job.view.RefreshRotationCenterIfStale();
    const Vector centre = job.document.m_viewRotationCenter;
    double pivot[2];
    job.view.WorldToScreenD(centre, pivot);
    const Vector angles = job.view.GetRotationAngles();
    Transform turn;
    turn.SetRotation(5.0, -3.0, 2.0);
    device.Move(turn, 0.0);
    device.Still();
    double moved[2];
    job.view.WorldToScreenD(centre, moved);
    EXPECT_NEAR(moved[0], pivot[0], 1e-6);
    EXPECT_NEAR(moved[1], pivot[1], 1e-6);
    EXPECT_GT(std::fabs(job.view.GetRotationAngles().x - angles.x) + std::fabs(job.view.GetRotationAngles().y - angles.y),
              1.0);
}

// Button 1 is "Autoscale": the whole job comes into view; other buttons do nothing.
TEST_F(ViewpointControls, SpaceBallButtonOneAutoscalesAndOtherButtonsDoNothing)
{
    FakeSpaceBall device;
    ASSERT_TRUE(job.view.GetSpaceBall().Init());
    job.view.ZoomBy(30.0);
    job.view.Render();
    const double zoomed = job.view.GetScale();
    for (int button : {0, 2, 3, 8}) {
        device.Press(button);
        job.view.Render();
        EXPECT_EQ(job.view.GetScale(), zoomed) << button;
    }
    device.Press(1);
    job.view.Render();
    EXPECT_LT(job.view.GetScale(), zoomed);
    for (const Vector& p : {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 50, 40), Vector(-30, 20, -10)}) {
        double at[2];
        job.view.WorldToScreenD(p, at);
        EXPECT_TRUE(at[0] >= 0 && at[0] <= 200 && at[1] >= 0 && at[1] <= 150);
    }
}

// While a callout page with a locked viewpoint is shown, the 3-D mouse (its motion or its Autoscale
// button) does not move the view.
TEST_F(ViewpointControls, ALockedCalloutPageKeepsTheViewWhereItIs)
{
    auto* page = new CalloutPageView;
    page->SetName("Locked");
    job.collection->GetCallouts().Add(page);
    ASSERT_TRUE(job.document.GetCalloutManager().ShowCalloutView(page->MakeRef()));
    page->m_lockViewpoint = 1;
    job.view.Render();
    ASSERT_TRUE(job.view.IsNavigationLocked());
    FakeSpaceBall device;
    ASSERT_TRUE(job.view.GetSpaceBall().Init());
    const PresetView before = Camera();
    Transform motion;
    motion.SetRotation(5.0, 5.0, 0.0);
    motion.SetTranslation(10.0, 10.0, 0.0);
    device.Move(motion, 100.0);
    device.Press(1);
    job.view.Render();
    const PresetView after = Camera();
    EXPECT_EQ(after.m_viewScale, before.m_viewScale);
    EXPECT_EQ(after.m_viewCenter.x, before.m_viewCenter.x);
    EXPECT_EQ(after.m_viewCenter.y, before.m_viewCenter.y);
    EXPECT_EQ(after.m_rotation.x, before.m_rotation.x);
    EXPECT_EQ(after.m_rotation.y, before.m_rotation.y);
    EXPECT_EQ(after.m_rotation.z, before.m_rotation.z);
}
