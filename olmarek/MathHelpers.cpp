/*
 * Small numeric helpers that settle the edge cases of rounding, overflow and angle wrapping.
 */
#include "olmarek/MathHelpers.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

double SafeSqrt(double value)
{
    return value > 0.0 ? std::sqrt(value) : 0.0;
}

double SafeACos(double value)
{
    return std::acos(std::isnan(value) ? value : std::clamp(value, -1.0, 1.0));
}

int PrintableDecimals(long long decimals)
{
    return int(std::clamp<long long>(decimals, 0, kMostDecimals));
}

double prec(double value, int decimals)
{
    double scale = std::pow(10.0, PrintableDecimals(decimals));
    double scaled = value * scale;
    // A huge value can overflow when scaled; it is returned unrounded.
    if (!std::isfinite(scaled))
        return value;
    return std::round(scaled) / scale;
}

double AdjustDoubleForRounding(double value)
{
    // Negative zero also compares equal to 0.0, so its sign is dropped here.
    if (value == 0.0)
        return 0.0;
    return value + value * (8 * DBL_EPSILON);
}

double UnwrapAngle(double degrees)
{
    double angle = std::fmod(degrees, 360.0);
    // fmod keeps the sign: -90 stays -90 and becomes 270.
    if (angle < 0.0)
        angle += 360.0;
    // A tiny negative angle such as -1e-20 rounds to exactly 360 after the addition, which must
    // read as 0.
    return angle >= 360.0 ? 0.0 : angle;
}

double UnwrapAngle180(double degrees)
{
    double angle = UnwrapAngle(degrees);
    return angle > 180.0 ? angle - 360.0 : angle;
}
