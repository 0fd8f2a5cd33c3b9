#pragma once
// The calling thread's CPU time as a std::chrono clock: single-threaded peers and programs timed
// with it are not charged for the time other processes on a shared machine take from them.
#include <chrono>
#include <ctime>

struct ThreadCpuClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadCpuClock>;
    static constexpr bool is_steady = true;

    static time_point now() noexcept
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return time_point(duration(rep(t.tv_sec) * 1'000'000'000 + t.tv_nsec));
    }
};
