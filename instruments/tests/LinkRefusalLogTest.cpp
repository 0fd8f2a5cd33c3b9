// Refusals on the instrument link: a flood becomes one entry and a count per interval.
#include "instruments/LinkRefusalLog.h"
#include "olmarek/LogWrapper.h"
#include "platform/loop/EventLoop.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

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

TEST(LinkRefusalLog, WithABurstWritesThatManyAtOnceToItsWriter)
{
    std::vector<CString> written;
    LinkRefusalLog refusals([&](const CString& text) { written.push_back(text); }, 3, 100);
    for (int i = 0; i < 10; ++i) {
        CString text;
        text.Format("refused %d", i);
        refusals.Report(text);
    }
    ASSERT_EQ(written.size(), 3u);
    EXPECT_EQ(written[2], "refused 2");

    platform::EventLoop& loop = platform::EventLoop::Get();
    ASSERT_TRUE(loop.RunUntil([&] { return written.size() == 4; }, 2s));
    EXPECT_EQ(written[3], "7 more packet batches or connections refused; the last: refused 9");
    // The flood goes on: the next interval writes only its count.
    refusals.Report("still refused");
    EXPECT_EQ(written.size(), 4u);
    ASSERT_TRUE(loop.RunUntil([&] { return written.size() == 5; }, 2s));
    EXPECT_EQ(written[4], "1 more packet batches or connections refused; the last: still refused");
}
