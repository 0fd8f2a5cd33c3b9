#pragma once
// Statistics of an individual X / moving range chart: one point per subgroup (the mean of its
// values). Sigmas, limits and indices that the data cannot give stay empty.
#include <optional>
#include <vector>

struct SpcLimitSettings {
    double ordinate = 3.0;           // control limits at centre +- ordinate x process sigma
    std::optional<double> centre;    // the centre line; empty: the average
    std::optional<double> highLimit; // USL when shown
    std::optional<double> lowLimit;  // LSL when shown
};

struct SpcStatistics {
    int count = 0;
    std::optional<double> average, minimum, maximum;
    std::optional<double> sampleSigma;  // standard deviation, divisor n - 1
    std::optional<double> movingRange;  // mean of |x[i] - x[i-1]|
    std::optional<double> processSigma; // mean moving range / d2 (1.128)
    std::optional<double> centre, ucl, lcl;
    std::optional<double> movingRangeUcl; // D4 (3.267) x mean moving range
    std::optional<double> cp, cpk;
    std::optional<double> skewness; // third central moment / m2^1.5
    std::optional<double> kurtosis; // excess: fourth central moment / m2^2 - 3
};

SpcStatistics ComputeSpcStatistics(const std::vector<double>& points, const SpcLimitSettings& limits);
