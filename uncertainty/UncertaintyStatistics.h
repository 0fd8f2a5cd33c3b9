#pragma once
// The spread of a Monte Carlo uncertainty field about the nominal position (samples are deviations,
// so their mean is not subtracted).
#include "olmarek/Vector.h"

class UncertaintyStatistics
{
public:
    // A confidence factor scales the standard uncertainties only.
    void Scale(double factor)
    {
        rms *= factor;
        rmsMagnitude *= factor;
    }

    // Per axis sqrt(sum of squares / (n - 1)), and the same of the sample lengths; zero for n <= 1.
    Vector rms;
    double rmsMagnitude = 0.0;
    Vector maxAbs;
    double maxMagnitude = 0.0;
    Vector meanAbs;
    double meanMagnitude = 0.0;
    int sampleCount = 0;
};
