#pragma once
// Statistics of a series of numbers, shared by the library's number arrays. An empty series gives 0.
#include <span>

namespace olmarek
{
double Average(std::span<const double> values);
double AverageAbs(std::span<const double> values);
double Min(std::span<const double> values);
double Max(std::span<const double> values);
double AbsMax(std::span<const double> values);
// Root mean square: the spread about zero.
double RMS(std::span<const double> values);
// Sample standard deviation about the mean (divides by n - 1; 0 for fewer than two values).
double StandardDeviation(std::span<const double> values);
} // namespace olmarek
