// Refusals on the instrument link: a flood becomes one entry and a count per interval.
#include "instruments/LinkRefusalLog.h"
#include "olmarek/LogWrapper.h"
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

TEST(LinkRefusalLog, WritesTheFirstAtOnceAndCountsTheRestOncePerInterval)
{
    LogWrapper log;
    LinkRefusalLog refusals(log, 100);
    for (int i = 0; i < 50; ++i) {
        CString text;
        text.Format("refused %d", i);
        refusals.Report(text);
    }
    ASSERT_EQ(log.GetCount(), 1);
    EXPECT_EQ(log.GetEntry(0).GetTitle(), "refused 0");

    platform::EventLoop& loop = platform::EventLoop::Get();
    ASSERT_TRUE(loop.RunUntil([&] { return log.GetCount() == 2; }, 2s));
    EXPECT_EQ(log.GetEntry(1).GetTitle(), "49 more packet batches or connections refused; the last: refused 49");

    // A quiet interval ends the counting: the next one is written at once.
    loop.RunUntil([] { return false; }, 250ms);
    refusals.Report("after the quiet");
    ASSERT_EQ(log.GetCount(), 3);
    EXPECT_EQ(log.GetEntry(2).GetTitle(), "after the quiet");
}
