// The guidance beep: its interval shrinks with the error, and it beeps only while started.
#include "olmarek/AudibleError.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/MessageBeep.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

TEST(AudibleError, IntervalFollowsTheErrorBetweenToleranceAndFarError)
{
    AudibleError sound;
    sound.SetParams(0.5, 0.0); // far error: 20 tolerances
    struct Case {
        double error;
        unsigned ms;
    } cases[] = {
        {0.0, AudibleError::kShortestMs},
        {0.5, AudibleError::kShortestMs},
        {10.0, AudibleError::kLongestMs},
        {50.0, AudibleError::kLongestMs},
        {5.25, (AudibleError::kShortestMs + AudibleError::kLongestMs) / 2},
    };
    for (const Case& c : cases) {
        sound.SetError(c.error);
        EXPECT_EQ(sound.GetIntervalMs(), c.ms) << c.error;
    }
    // A parameter sets the far error itself.
    sound.SetParams(1.0, 3.0);
    sound.SetError(2.0);
    EXPECT_EQ(sound.GetIntervalMs(), (AudibleError::kShortestMs + AudibleError::kLongestMs) / 2);
}

TEST(AudibleError, BeepsOnlyWhileStarted)
{
    int beeps = 0;
    auto previous = platform::SetBeepPlayer([&beeps](UINT) { ++beeps; });
    {
        AudibleError sound;
        sound.SetParams(1.0, 0.0);
        sound.SetError(0.0);
        platform::EventLoop::Get().RunUntil([] { return false; }, 250ms);
        EXPECT_EQ(beeps, 0);
        sound.Start();
        platform::EventLoop::Get().RunUntil([&beeps] { return beeps >= 2; }, 2000ms);
        EXPECT_GE(beeps, 2);
        sound.Stop();
        const int stopped = beeps;
        platform::EventLoop::Get().RunUntil([] { return false; }, 250ms);
        EXPECT_EQ(beeps, stopped);
        sound.Start();
    }
    // Destroyed while running: no more beeps.
    const int destroyed = beeps;
    platform::EventLoop::Get().RunUntil([] { return false; }, 250ms);
    EXPECT_EQ(beeps, destroyed);
    platform::SetBeepPlayer(previous);
}
