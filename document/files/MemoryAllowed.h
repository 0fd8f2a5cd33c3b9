#pragma once
// What a job that ran out of memory while it was read is told: the memory this program may use.
#include "platform/core/CString.h"

#include <cstdint>

// The most memory this program may use, in bytes: the smallest of its address-space and data limits
// and its control group's memory limit; 0 when none is set.
std::uint64_t MemoryLimitBytes();
// "The job needs more memory than this program may use (at most ... MB, ...)." in words.
CString DescribeJobOutOfMemory();
