#include "surfacing/WorkerThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>
#include <vector>

namespace
{
// The threads each part of a run ran on.
std::vector<std::thread::id> ThreadsOfParts(int parts)
{
    std::vector<std::thread::id> threads(std::size_t(std::max(parts, 0)));
    std::vector<int> runs(threads.size(), 0);
    RunOnWorkerThreads(parts, [&](int part) {
        threads[std::size_t(part)] = std::this_thread::get_id();
        ++runs[std::size_t(part)];
    });
    for (int count : runs)
        EXPECT_EQ(count, 1);
    return threads;
}
} // namespace

TEST(WorkerThreads, EveryPartRunsOnceOnAThreadOfItsOwnAndTheFirstOnTheCaller)
{
    // Growing, shrinking and growing again, as the parallel-processing limit may change.
    for (int parts : {0, 1, 2, 7, 3, 12, 1, 5}) {
        SCOPED_TRACE(parts);
        const std::vector<std::thread::id> threads = ThreadsOfParts(parts);
        if (parts > 0) {
            EXPECT_EQ(threads[0], std::this_thread::get_id());
        }
        EXPECT_EQ(std::set<std::thread::id>(threads.begin(), threads.end()).size(), threads.size());
    }
}

TEST(WorkerThreads, ARunFromAPartOrFromAnotherThreadAtOnceStillRunsEveryPart)
{
    std::atomic<int> inner{0};
    RunOnWorkerThreads(4, [&](int) { RunOnWorkerThreads(3, [&](int) { ++inner; }); });
    EXPECT_EQ(inner.load(), 12);

    std::atomic<int> done{0};
    std::vector<std::thread> callers;
    for (int c = 0; c < 4; ++c)
        callers.emplace_back([&] {
            for (int round = 0; round < 50; ++round)
                RunOnWorkerThreads(5, [&](int) { ++done; });
        });
    for (std::thread& caller : callers)
        caller.join();
    EXPECT_EQ(done.load(), 4 * 50 * 5);
}
