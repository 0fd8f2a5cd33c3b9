#pragma once
// Work on many points shared over the threads that the parallel-processing setting allows, block by
// block: between two blocks the caller's thread alone runs, so it may look at the program's messages
// and stop requests while the data the threads read stays as it is.
#include "app/ParallelProcessingWrapper.h"
#include "surfacing/CloudWork.h"

#include <algorithm>
#include <atomic>
#include <cstddef>

// Points a block holds per thread.
constexpr std::size_t kPointsPerThreadInBlock = 64;

// Runs work(i) for every i from 0 to count - 1, on the threads when concurrent allows, else on the
// caller's; before each block asks between(done), whose false ends the run. The number done.
template <class Between, class Work>
std::size_t RunPointBlocks(std::size_t count, bool concurrent, const Between& between, const Work& work)
{
    const int threads = concurrent ? std::max(1, ParallelProcessingWrapper::Current().GetProcessLimit()) : 1;
    const std::size_t block = kPointsPerThreadInBlock * std::size_t(threads);
    for (std::size_t start = 0; start < count; start += block) {
        if (!between(start))
            return start;
        const std::size_t end = start + std::min(block, count - start);
        // Each thread takes the next point of the block when done with its last: none idles while another
        // is left with the slow ones.
        std::atomic<std::size_t> next = start;
        RunCloudParts(int(std::min(std::size_t(threads), end - start)), [&](int) {
            for (std::size_t i = next++; i < end; i = next++)
                work(i);
        });
    }
    return count;
}
