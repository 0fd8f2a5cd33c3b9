#pragma once
// The wait of "Delay for specified time": a time in the unit ("Minutes", exactly, or seconds) as
// whole milliseconds, truncated toward zero; a negative time waits nothing and a time beyond the
// 32-bit count waits its largest value.
#include "platform/core/CString.h"

#include <cstdint>

uint32_t DelayMilliseconds(double time, const CString& unit);
