/*
 * Drives a PollLoop with posted messages, tasks, timers, idle calls and watched pipes, and checks
 * what runs, in which order and how often. The fixture's message filter writes window-less
 * messages into seen, and some tasks push their own marks there, so one vector shows how both
 * interleave. Handlers run when a test pumps the loop with PumpWaiting, Run or RunUntil; Run goes
 * on until PostQuit and returns its code.
 */
#include "platform/loop/PollLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

using namespace std::chrono_literals;
using platform::EventLoop;
using platform::PollLoop;

namespace {

// A loop of the test's own; thread messages (no window) reach its message filter.
class LoopTest : public ::testing::Test {
protected:
    // The filter stores a message as its distance from WM_USER, so WM_USER + 3 appears in seen as
    // 3.
    LoopTest()
    {
        loop.SetMessageFilter([this](MSG& msg) {
            seen.push_back(int(msg.message - WM_USER));
            return true;
        });
    }
    // Returns true once done holds and false after five seconds, so an event that does not come
    // fails the test instead of hanging it.
    bool RunFor(const std::function<bool()>& done) { return loop.RunUntil(done, 5s); }

    PollLoop loop;
    std::vector<int> seen;
};

TEST_F(LoopTest, PostedMessagesArriveInOrderAfterTheSenderReturns)
{
    loop.PostTask([this] {
        loop.Post(nullptr, WM_USER + 1, 0, 0);
        loop.Post(nullptr, WM_USER + 2, 0, 0);
        seen.push_back(0); // the sender finishes before anything it posted arrives
    });
    // The queue now holds the task and then message 3. The task runs first, puts 1 and 2 behind 3
    // and pushes 0, which gives 0, 3, 1, 2 within a single pump.
    loop.Post(nullptr, WM_USER + 3, 0, 0);
    loop.PumpWaiting();
    EXPECT_EQ(seen, (std::vector<int>{0, 3, 1, 2}));
}

TEST_F(LoopTest, PumpInsideAHandlerDeliversWaitingMessagesAndTimers)
{
    int ticks = 0;
    loop.SetTimer(nullptr, 0, 1, [&] { ++ticks; });
    // The sleep makes the 1 ms timer due before the pump starts. Several periods have passed by
    // then, yet one tick is expected.
    std::this_thread::sleep_for(5ms);
    loop.PostTask([&] {
        loop.Post(nullptr, WM_USER + 7, 0, 0);
        // Post has only queued the message; the nested pump below delivers it.
        EXPECT_TRUE(seen.empty());
        loop.PumpWaiting(); // a long operation lets waiting messages run
        EXPECT_EQ(seen, std::vector<int>{7});
        EXPECT_EQ(ticks, 1);
        // This mark follows the nested pump, so 7 before 8 shows that the message ran inside the
        // task.
        seen.push_back(8);
    });
    loop.PumpWaiting();
    EXPECT_EQ(seen, (std::vector<int>{7, 8}));
}

TEST_F(LoopTest, TimersFireRepeatedlyUntilKilledAndAreReplacedById)
{
    int fired = 0;
    // With no window, the id that SetTimer returns is the one KillTimer and HasTimer take, not the
    // 0 passed in.
    const UINT_PTR id = loop.SetTimer(nullptr, 0, 1, [&] { ++fired; });
    EXPECT_TRUE(RunFor([&] { return fired >= 3; }));
    EXPECT_TRUE(loop.KillTimer(nullptr, id));
    EXPECT_FALSE(loop.KillTimer(nullptr, id));
    EXPECT_FALSE(loop.HasTimer(nullptr, id));

    // A window's timer of the same id is replaced, not doubled.
    auto* window = reinterpret_cast<HWND>(std::uintptr_t(0x10));
    int first = 0, second = 0;
    loop.SetTimer(window, 5, 100000, [&] { ++first; });
    // The earlier timer would need 100 seconds, so a tick within RunFor's five seconds comes from
    // this call's period and callback.
    loop.SetTimer(window, 5, 1, [&] { ++second; });
    EXPECT_TRUE(RunFor([&] { return second >= 1; }));
    EXPECT_EQ(first, 0);
    loop.KillTimers(window);
    EXPECT_FALSE(loop.HasTimer(window, 5));
}

TEST_F(LoopTest, IdleCountGrowsWhileNothingWaitsAndRestartsAfterAMessage)
{
    std::vector<LONG> counts;
    loop.SetIdleHandler([&](LONG count) {
        counts.push_back(count);
        // The third call, with count 2, posts a message, which sends the count back to 0; the
        // sixth call quits. The count does not get past 2, so the limit of 5 in the return value
        // plays no part.
        if (counts.size() == 3)
            loop.Post(nullptr, WM_USER + 1, 0, 0);
        if (counts.size() == 6)
            loop.PostQuit(4);
        return count < 5;
    });
    EXPECT_EQ(loop.Run(), 4);
    EXPECT_EQ(counts, (std::vector<LONG>{0, 1, 2, 0, 1, 2}));
    EXPECT_EQ(seen, std::vector<int>{1});
}

TEST_F(LoopTest, IdlePhaseEndsWhenTheHandlerWantsNoMore)
{
    int calls = 0;
    loop.SetIdleHandler([&](LONG count) {
        ++calls;
        // True for counts 0 and 1, false for 2: three calls.
        return count < 2;
    });
    // The idle phase ends after three calls; only the later task starts another.
    loop.SetTimer(nullptr, 0, 20, [&] {
        EXPECT_EQ(calls, 3);
        loop.PostQuit(0);
    });
    loop.Run();
    // The timer and the quit it posts have added no idle call before Run returns.
    EXPECT_EQ(calls, 3);
}

// A descriptor that becomes ready while idle work goes on is served within that idle phase, and the
// count restarts after it.
TEST_F(LoopTest, ADescriptorReadyDuringIdleWorkIsServedAndRestartsTheCount)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::vector<LONG> countsAfterRead;
    bool read = false;
    loop.WatchFd(fds[0], EventLoop::FdRead, [&](int fd, unsigned) {
        char c;
        EXPECT_EQ(::read(fd, &c, 1), 1);
        read = true;
    });
    loop.SetIdleHandler([&](LONG count) {
        // The byte is written in the fourth idle call, so the descriptor becomes ready with the
        // phase already under way.
        if (count == 3 && !read) {
            EXPECT_EQ(write(fds[1], "x", 1), 1);
        }
        if (read)
            countsAfterRead.push_back(count);
        // Two counts are enough: 0 shows the restart and 1 shows that counting goes on from there.
        if (countsAfterRead.size() == 2)
            loop.PostQuit(0);
        return count < 100000; // the phase would last long without the descriptor
    });
    loop.Run();
    EXPECT_TRUE(read);
    EXPECT_EQ(countsAfterRead, (std::vector<LONG>{0, 1}));
    close(fds[0]);
    close(fds[1]);
}

// Messages posted one after another (each handler posts the next, as a plan's steps do) leave the
// descriptors their turn: a descriptor made ready meanwhile is served after a few of them.
TEST_F(LoopTest, ADescriptorReadyWhileMessagesFollowEachOtherIsServedAmongThem)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    int posted = 0;
    // Stays -1 if the descriptor is not served, which the lower bound below catches.
    int postedBeforeRead = -1;
    loop.WatchFd(fds[0], EventLoop::FdRead, [&](int fd, unsigned) {
        char c;
        EXPECT_EQ(::read(fd, &c, 1), 1);
        postedBeforeRead = posted;
        loop.PostQuit(0);
    });
    std::function<void()> step = [&] {
        if (++posted == 1) {
            EXPECT_EQ(write(fds[1], "x", 1), 1);
        }
        // The limit ends the chain even if the descriptor has to wait for all of it; the test then
        // fails on the bound of 64 instead of running on.
        if (posted < 100000)
            loop.PostTask(step);
    };
    loop.PostTask(step);
    loop.Run();
    EXPECT_GE(postedBeforeRead, 1);
    EXPECT_LE(postedBeforeRead, 64) << "the descriptor waited for the messages to end";
    close(fds[0]);
    close(fds[1]);
}

// A driver that counts its waits.
class CountingLoop : public PollLoop {
public:
    int waits = 0;

protected:
    // Counts the wait and then leaves it to PollLoop, so the loop behaves as it does without the
    // counter.
    void WaitForEvents(int timeoutMs) override
    {
        ++waits;
        PollLoop::WaitForEvents(timeoutMs);
    }
};

// Idle work asks the system for ready descriptors now and then, not before every idle call.
TEST(LoopIdle, ALongIdlePhaseDoesNotWaitBeforeEveryCall)
{
    CountingLoop loop;
    loop.SetIdleHandler([&](LONG count) {
        // The handler always asks for more, so the quit ends the phase after counts 0 to 12000.
        // Fewer than 1200 waits means less than one for ten calls.
        if (count == 12000)
            loop.PostQuit(0);
        return true;
    });
    loop.Run();
    EXPECT_LT(loop.waits, 12000 / 10);
}

TEST_F(LoopTest, QuitEndsRunAndNestedLoops)
{
    bool nestedReturned = false;
    loop.PostTask([&] {
        loop.PostTask([&] { loop.PostQuit(9); });
        // The condition stays false and no timeout is given, so the quit posted just before has to
        // end this inner loop. The same quit then ends the outer Run, which returns 9.
        EXPECT_FALSE(loop.RunUntil([] { return false; }));
        nestedReturned = true;
    });
    EXPECT_EQ(loop.Run(), 9);
    EXPECT_TRUE(nestedReturned);
    // The quit is used up once Run has returned.
    EXPECT_FALSE(loop.IsQuitting());
}

TEST_F(LoopTest, RunUntilGivesUpAtItsTimeout)
{
    EXPECT_FALSE(loop.RunUntil([] { return false; }, 10ms));
}

TEST_F(LoopTest, SocketReadinessCallbacksFireOnAPipe)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    std::string received;
    const int watch = loop.WatchFd(fds[0], EventLoop::FdRead, [&](int fd, unsigned events) {
        EXPECT_TRUE(events & EventLoop::FdRead);
        char buffer[16];
        const ssize_t n = read(fd, buffer, sizeof buffer);
        // A failed read gives -1, which must not become a huge length in the conversion to size_t.
        received.append(buffer, std::size_t(n > 0 ? n : 0));
    });
    bool writable = false;
    // The callback reads writeWatch by reference, so it must not run before WatchFd has returned
    // and the id is stored.
    const int writeWatch = loop.WatchFd(fds[1], EventLoop::FdWrite, [&](int, unsigned events) {
        writable = events & EventLoop::FdWrite;
        // An empty pipe stays writable, so without this the callback would be due again on every
        // turn of the loop.
        loop.SetFdEvents(writeWatch, 0);
    });
    EXPECT_TRUE(RunFor([&] { return writable; }));

    loop.PumpWaiting();
    EXPECT_EQ(received, "");
    ASSERT_EQ(write(fds[1], "ping", 4), 4);
    EXPECT_TRUE(RunFor([&] { return received == "ping"; }));

    loop.UnwatchFd(watch);
    // These bytes stay in the pipe: with the watch gone, nobody reads them and received keeps its
    // old text.
    ASSERT_EQ(write(fds[1], "more", 4), 4);
    loop.PumpWaiting();
    EXPECT_EQ(received, "ping");
    close(fds[0]);
    close(fds[1]);
}

TEST_F(LoopTest, AWatchIsNotReenteredByAPumpInsideItsCallback)
{
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    int calls = 0;
    const int watch = loop.WatchFd(fds[0], EventLoop::FdRead, [&](int fd, unsigned) {
        ++calls;
        // If the nested pump entered the callback again, that call would pump too, and none would
        // get as far as the read.
        loop.PumpWaiting(); // the descriptor is still readable here
        char c;
        EXPECT_EQ(read(fd, &c, 1), 1);
    });
    ASSERT_EQ(write(fds[1], "x", 1), 1);
    EXPECT_TRUE(RunFor([&] { return calls > 0; }));
    loop.PumpWaiting();
    EXPECT_EQ(calls, 1);
    loop.UnwatchFd(watch);
    close(fds[0]);
    close(fds[1]);
}

TEST_F(LoopTest, AWorkerThreadsResultArrivesOnTheLoopThread)
{
    std::thread::id ranOn;
    int result = 0;
    std::thread worker([&] {
        int computed = 6 * 7;
        // computed is copied because it is a local of the worker's function, which may have ended
        // when the task runs.
        loop.PostTask([&, computed] {
            ranOn = std::this_thread::get_id();
            result = computed;
        });
        // Posted after the task, so once this message is in seen the task has run and result is
        // set.
        loop.Post(nullptr, WM_USER + 5, 0, 0);
    });
    EXPECT_TRUE(RunFor([&] { return seen.size() == 1; }));
    worker.join();
    EXPECT_EQ(result, 42);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(loop.IsLoopThread());
}

TEST_F(LoopTest, AQuitPostedByAWorkerWakesABlockedRun)
{
    std::thread worker([&] {
        // The pause gives Run time to block with nothing to do, so the quit has to wake it.
        std::this_thread::sleep_for(10ms);
        loop.PostQuit(3);
    });
    EXPECT_EQ(loop.Run(), 3);
    worker.join();
}

} // namespace
