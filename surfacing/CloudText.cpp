/*
 * Turns a double into text through std::to_chars, after handling non-finite values by hand.
 */
#include "surfacing/CloudText.h"

#include <charconv>
#include <cmath>

std::string FormatCloudNumber(double value)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
    // The largest double takes 309 integer digits, a sign, a point and six decimals: 317
    // characters.
    char buffer[400];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 6);
    return std::string(buffer, result.ptr);
}
