#pragma once
// The spread of a Monte Carlo uncertainty field: the standard deviation along each axis (about the
// nominal, i.e. the root mean square of the samples' components) and of the sample lengths.
#include "olmarek/Vector.h"

class UncertaintyStatistics
{
public:
    // Both scale together (a confidence factor).
    void Scale(double factor)
    {
        m_axes *= factor;
        m_magnitude *= factor;
    }

    Vector m_axes;
    double m_magnitude = 0.0;
};
