// The 3-D mouse on the desktop beside a spacenav daemon of the test's own: one that hangs up on the
// program as soon as it connects, met by the built program as it starts; and one that floods the
// desktop's view with motions, which the desktop takes a few at a time between its other work.
#include "gui/tests/DesktopProgram.h"
#include "gui/tests/OperatorDesk.h"
#include "testsupport/platform/FakeSpaceNavDaemon.h"
#include "view/navigation/SpaceBallHandler.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{

using spacenav_test::DaemonSocket;
using spacenav_test::FakeDaemon;

using SpaceMouseProgram = desktopprogram::DesktopProgram;

// The view's window asks the daemon for its device while the program starts; the daemon's closed
// connection ends nothing: the program opens its job and goes on.
TEST_F(SpaceMouseProgram, TheDesktopStartsBesideADaemonThatHangsUpAtOnce)
{
    ASSERT_FALSE(BuiltProgram("veltrane").empty()) << "the program is not built";
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display for the desktop program";
    const std::string job = home / "plate.dov";
    SaveEmptyJob(job);
    DaemonSocket socket;
    FakeDaemon daemon(socket.path(), {.hangsUpAtOnce = true});
    const std::string output = home / "running.txt";
    const pid_t running = Start(job, output);
    int ended = 0;
    ASSERT_TRUE(HoldsTheJob(running, job, &ended))
        << (WIFSIGNALED(ended) ? "ended by signal " + std::to_string(WTERMSIG(ended)) : std::string()) << "\n"
        << ScratchFolder::Read(output);
    EXPECT_GT(daemon.Accepted(), 0) << "the program asked the daemon";
    EXPECT_EQ(::waitpid(running, nullptr, WNOHANG), 0) << "the program goes on";
}

class SpaceMouseFlood : public operatordesk::OperatorDesk
{
protected:
    double ProbeX() const
    {
        double at[2];
        View()->WorldToScreenD(Vector(100, 0, 0), at);
        return at[0];
    }

    DaemonSocket socket;
    FakeDaemon daemon{socket.path(), {}};
};

// Motions that wait in the daemon's socket all at once are taken a few at a time: work posted after
// the first of them runs before the rest are taken, and in the end every motion has moved the view.
// Each pushes the cap fully right for 0.1 s, which moves the scene 60 pixels.
TEST_F(SpaceMouseFlood, AFloodOfMotionsLeavesTheDesktopItsTurns)
{
    Start();
    ASSERT_NE(View(), nullptr);
    ASSERT_TRUE(View()->GetSpaceBall().IsInstalled());
    const double before = ProbeX();
    constexpr int kMotions = 256;
    std::vector<int32_t> flood;
    for (int i = 0; i < kMotions; ++i) {
        const std::vector<int32_t> motion = FakeDaemon::Event(spacenav_test::kMotion, {350, 0, 0, 0, 0, 0, 100});
        flood.insert(flood.end(), motion.begin(), motion.end());
    }
    ASSERT_TRUE(daemon.WriteAtOnce(flood)) << "the whole flood waits in the socket";
    auto taken = [&] { return (ProbeX() - before) / 60.0; };

    platform::EventLoop& loop = platform::EventLoop::Get();
    ASSERT_TRUE(loop.RunUntil([&] { return taken() > 0.5; }, std::chrono::seconds(60)));
    double takenWhenOtherWorkRan = -1;
    loop.PostTask([&] { takenWhenOtherWorkRan = taken(); });
    ASSERT_TRUE(loop.RunUntil([&] { return takenWhenOtherWorkRan >= 0; }, std::chrono::seconds(60)));
    EXPECT_LT(takenWhenOtherWorkRan, kMotions - 0.5) << "the work posted ran while motions waited";

    ASSERT_TRUE(loop.RunUntil([&] { return taken() > kMotions - 0.5; }, std::chrono::seconds(120)));
    EXPECT_NEAR(taken(), kMotions, 1e-6) << "every motion moved the view once";
}

} // namespace
