/*
 * Derives a thread count from the number of points, capped by the process limit.
 */
#include "surfacing/CloudWork.h"

#include "app/ParallelProcessingWrapper.h"

#include <algorithm>

namespace
{
constexpr std::size_t kPointsPerWorker = std::size_t(1) << 18;
} // namespace

int CloudWorkerCount(std::size_t points)
{
    // 600000 points give 2 before the cap; small clouds still get 1.
    const std::size_t useful = std::max<std::size_t>(1, points / kPointsPerWorker);
    return int(std::min<std::size_t>(useful, std::size_t(ParallelProcessingWrapper::Current().GetProcessLimit())));
}
