#pragma once
// The parallel-processing settings: whether work may be split over threads, and into how many.
class ParallelProcessingWrapper
{
public:
    // "Settings"/"Parallel Processing", on unless switched off.
    static bool IsEnabled();
    // "Settings"/"Process Limit" (default: the processor count) when enabled, else 1; at least 1.
    static int GetProcessLimit();
};
