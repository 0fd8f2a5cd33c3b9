#pragma once
// Mean and standard deviation of a list of samples, from a first index on; an empty list gives 0
// for both. The standard deviation is the sample one (divisor n - 1; 0 for a single sample).
#include "olmarek/GenVec.h"

#include <vector>

struct SampleStatistics {
    SampleStatistics(const GenVec& values, int first = 0);
    int count = 0;
    double mean = 0.0;
    double sd = 0.0;
};

// The values in ascending order.
std::vector<double> SortedValues(const GenVec& values);
// The sorted value at index (int)(fraction x n), without interpolation; 0 for no values.
double PercentileOfSorted(const std::vector<double>& sorted, double fraction);
