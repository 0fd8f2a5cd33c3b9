// The 3-D mouse through the spacenav daemon: a daemon of our own on a socket of the test's, speaking
// the daemon's protocol, drives the test view through the event loop.
#include "view/navigation/SpaceBallHandler.h"
#include "view/tests/ViewTestJob.h"

#include "document/display/PresetView.h"
#include "platform/loop/EventLoop.h"
#include "testsupport/platform/FakeSpaceNavDaemon.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace
{

using namespace std::chrono_literals;

using spacenav_test::DaemonSocket;
using spacenav_test::FakeDaemon;

bool Serve(const std::function<bool()>& done)
{
    return platform::EventLoop::Get().RunUntil(done, 5s);
}

struct Screen {
    double x, y;
};

Screen At(ViewTestJob& job, const Vector& point)
{
    double at[2];
    job.view.WorldToScreenD(point, at);
    return {at[0], at[1]};
}

TEST(SpaceNavDaemon, TheViewTakesTheDaemonsDeviceOnlyWhenOneIsThere)
{
    const struct {
        const char* what;
        bool daemonRuns;
        FakeDaemon::Options options;
        bool installed;
    } rows[] = {{"no daemon", false, {}, false},
                {"a daemon without a device", true, {true, false}, false},
                {"a daemon with a device", true, {true, true}, true},
                {"a daemon of the first protocol", true, {false, true}, true}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        DaemonSocket socket;
        std::unique_ptr<FakeDaemon> daemon;
        if (row.daemonRuns)
            daemon = std::make_unique<FakeDaemon>(socket.path(), row.options);
        ViewTestJob job;
        EXPECT_EQ(job.view.GetSpaceBall().IsInstalled(), row.installed);
        if (daemon) {
            EXPECT_TRUE(daemon->Connected());
        }
    }
}

// A daemon that takes the connection and closes it at once: the library's request meets a closed
// socket, which ends no program; the view goes without a device.
TEST(SpaceNavDaemon, ADaemonThatHangsUpAtOnceLeavesTheViewWithoutADevice)
{
    DaemonSocket socket;
    FakeDaemon daemon(socket.path(), {.hangsUpAtOnce = true});
    ViewTestJob job;
    EXPECT_TRUE(Serve([&] { return daemon.Accepted() > 0 && !job.view.GetSpaceBall().IsInstalled(); }));
    job.view.ZoomBy(2.0);
    job.view.Render();
}

class SpaceNavDaemonView : public testing::Test
{
protected:
    void SetUp() override
    {
        job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 50, 40), Vector(-30, 20, -10)});
        job.view.SetRotationAngles(Vector(0, 0, 0));
        job.view.Render();
        ASSERT_TRUE(job.view.GetSpaceBall().IsInstalled());
        job.view.RefreshRotationCenterIfStale();
        centre = job.document.m_viewRotationCenter;
    }
    PresetView Camera() const
    {
        PresetView camera;
        job.view.CapturePresetView(camera);
        return camera;
    }
    // Runs the loop until the view's camera differs from before.
    bool ServeUntilMoved(const PresetView& before)
    {
        return Serve([&] {
            const PresetView now = Camera();
            return now.m_viewScale != before.m_viewScale || now.m_viewCenter.x != before.m_viewCenter.x ||
                   now.m_viewCenter.y != before.m_viewCenter.y || now.m_rotation.x != before.m_rotation.x ||
                   now.m_rotation.y != before.m_rotation.y || now.m_rotation.z != before.m_rotation.z;
        });
    }

    DaemonSocket socket;
    FakeDaemon daemon{socket.path(), {}};
    ViewTestJob job;
    Vector centre;
};

// The cap pushed right and up moves the scene right and up; full deflection for 0.1 s moves it 60 pixels.
TEST_F(SpaceNavDaemonView, ThePushedCapMovesTheSceneItsWay)
{
    const Vector probe(100, 0, 0);
    const Screen before = At(job, probe);
    daemon.Motion(350, 0, 0, 0, 0, 0, 100);
    ASSERT_TRUE(ServeUntilMoved(Camera()));
    const Screen right = At(job, probe);
    EXPECT_NEAR(right.x - before.x, 60.0, 1e-6);
    EXPECT_NEAR(right.y, before.y, 1e-6);

    daemon.Motion(0, 350, 0, 0, 0, 0, 100);
    ASSERT_TRUE(ServeUntilMoved(Camera()));
    const Screen up = At(job, probe);
    EXPECT_NEAR(up.x, right.x, 1e-6);
    EXPECT_NEAR(up.y - right.y, -60.0, 1e-6); // window rows grow downwards
}

// Pushed into the screen the cap zooms in, pulled out it zooms out.
TEST_F(SpaceNavDaemonView, PushingTheCapInZoomsIn)
{
    const double scale = job.view.GetScale();
    daemon.Motion(0, 0, 200, 0, 0, 0);
    ASSERT_TRUE(ServeUntilMoved(Camera()));
    const double in = job.view.GetScale();
    EXPECT_GT(in, scale);
    daemon.Motion(0, 0, -200, 0, 0, 0);
    ASSERT_TRUE(ServeUntilMoved(Camera()));
    EXPECT_LT(job.view.GetScale(), in);
}

// The model follows the cap's twist about the screen's normal (a point right of the centre goes down for
// a clockwise twist) and keeps the rotation centre where it is on the screen.
TEST_F(SpaceNavDaemonView, TheModelTurnsWithTheCapAboutTheRotationCentre)
{
    const Screen pivot = At(job, centre);
    const Vector right = centre + Vector(50, 0, 0);
    const Screen before = At(job, right);
    ASSERT_GT(before.x, pivot.x);
    daemon.Motion(0, 0, 0, 0, 0, 300, 50);
    ASSERT_TRUE(ServeUntilMoved(Camera()));
    const Screen after = At(job, right);
    EXPECT_GT(after.y, before.y);
    // 300 units for 50 ms: 300 * 50 * 90 / 350000 degrees.
    const double turned = std::atan2(after.y - pivot.y, after.x - pivot.x) - std::atan2(before.y - pivot.y, before.x - pivot.x);
    EXPECT_NEAR(turned * 180.0 / M_PI, 300.0 * 50.0 * 90.0 / 350000.0, 1e-6);
    const Screen stays = At(job, centre);
    EXPECT_NEAR(stays.x, pivot.x, 1e-6);
    EXPECT_NEAR(stays.y, pivot.y, 1e-6);
}

// The cap let go is the no-motion event: the view stays. The first button is "Autoscale", the others do
// nothing.
TEST_F(SpaceNavDaemonView, TheFirstButtonAutoscalesAndTheRestDoesNothing)
{
    job.view.ZoomBy(30.0);
    job.view.Render();
    const double zoomed = job.view.GetScale();
    daemon.Motion(0, 0, 0, 0, 0, 0);
    daemon.Button(1);
    daemon.Button(2);
    daemon.Button(0);
    ASSERT_TRUE(Serve([&] {
        job.view.Render();
        return job.view.GetScale() != zoomed;
    }));
    EXPECT_LT(job.view.GetScale(), zoomed);
    for (const Vector& p : {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 50, 40), Vector(-30, 20, -10)}) {
        const Screen at = At(job, p);
        EXPECT_TRUE(at.x >= 0 && at.x <= 200 && at.y >= 0 && at.y <= 150);
    }
}

// A daemon that goes takes its device with it; the view keeps working.
TEST_F(SpaceNavDaemonView, ADaemonThatGoesLeavesTheViewWithoutADevice)
{
    daemon.Hang();
    ASSERT_TRUE(Serve([&] { return !job.view.GetSpaceBall().IsInstalled(); }));
    job.view.ZoomBy(2.0);
    job.view.Render();
}

} // namespace
