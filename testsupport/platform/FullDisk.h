#pragma once
// Runs the writes as on a full disk: files take no byte (a write fails with EFBIG, and no signal
// ends the test), as every process shares the limit, then the limits return.
#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

template <class Writes> void OnAFullDisk(Writes writes)
{
    struct rlimit kept {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &kept), 0);
    const auto keptHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit none = kept;
    none.rlim_cur = 0;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &none), 0);
    writes();
    ::setrlimit(RLIMIT_FSIZE, &kept);
    std::signal(SIGXFSZ, keptHandler);
}
