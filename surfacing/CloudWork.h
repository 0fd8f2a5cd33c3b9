#pragma once
// Splitting work on a cloud's points over threads: as many as the parallel-processing setting allows,
// but none for fewer than a quarter million points each, where starting a thread costs more than it saves.
#include "surfacing/WorkerThreads.h"

#include <cstddef>

// How many threads should share work on this many points.
int CloudWorkerCount(std::size_t points);

// Runs work(part) for every part from 0 to parts - 1, each on its own thread (part 0 on the caller's),
// and returns when all are done.
template <class Work> void RunCloudParts(int parts, const Work& work)
{
    RunOnWorkerThreads(parts, [&work](int part) { work(part); });
}

// The first of the items of part `part` when `count` items are shared out as evenly as possible.
inline std::size_t CloudPartStart(std::size_t count, int parts, int part)
{
    return count * std::size_t(part) / std::size_t(parts);
}
