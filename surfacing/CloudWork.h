#pragma once
// Splitting work on a cloud's points over threads: as many as the parallel-processing setting allows,
// but none for fewer than a quarter million points each, where starting a thread costs more than it saves.
#include <cstddef>
#include <thread>
#include <vector>

// How many threads should share work on this many points.
int CloudWorkerCount(std::size_t points);

// Runs work(part) for every part from 0 to parts - 1, each on its own thread (part 0 on the caller's),
// and returns when all are done.
template <class Work> void RunCloudParts(int parts, const Work& work)
{
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(parts > 1 ? parts - 1 : 0));
    for (int part = 1; part < parts; ++part)
        threads.emplace_back([&work, part] { work(part); });
    work(0);
    for (std::thread& thread : threads)
        thread.join();
}

// The first of the items of part `part` when `count` items are shared out as evenly as possible.
inline std::size_t CloudPartStart(std::size_t count, int parts, int part)
{
    return count * std::size_t(part) / std::size_t(parts);
}
