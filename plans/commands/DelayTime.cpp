/*
 * Turns a delay into whole milliseconds, clamping both ends first because casting an out-of-range
 * double to an unsigned integer is undefined.
 */
#include "plans/commands/DelayTime.h"

#include <cmath>
#include <limits>

uint32_t DelayMilliseconds(double time, const CString& unit)
{
    const double milliseconds = (unit == "Minutes" ? time * 60.0 : time) * 1000.0;
    if (!(milliseconds > 0.0)) // also NaN
        return 0;
    if (milliseconds >= double(std::numeric_limits<uint32_t>::max()))
        return std::numeric_limits<uint32_t>::max();
    return uint32_t(std::trunc(milliseconds));
}
