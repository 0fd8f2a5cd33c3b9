#pragma once
// The outcome of a geometry fit in figures: what callers read after GeomFit::Stats.
#include "platform/core/CString.h"

class FitSummary
{
public:
    enum Status { ok = 0, failed = 1, pointsExcluded = 2 };

    // Status bits: failed, or points left out of the fit.
    int m_status = failed;
    int m_numPoints = 0;
    int m_numUsed = 0;
    int m_iterations = 0;
    // Residuals of the used points, in the fit's output unit.
    double m_rms = 0.0;
    double m_maxAbs = 0.0;
    double m_min = 0.0;
    double m_max = 0.0;
    double m_stdDev = 0.0;
    // Why the fit failed; empty on success.
    CString m_reason;
};
