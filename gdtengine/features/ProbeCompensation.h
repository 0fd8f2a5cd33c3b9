#pragma once
// Probe-radius compensation of a notch or slot: the probe centres moved back by the probe radius,
// first against the probe's own direction, then against the wall normal of the fitted shape, and
// refitted until two fits agree.

#include "gdtengine/features/Convergence.h"
#include "gdtengine/model/MeasuredPoints.h"

#include <cmath>
#include <initializer_list>
#include <vector>

namespace GDTAnalysis
{

inline constexpr int MaxCompensationPasses = 100;

template <class Shape> struct CCompensatedFit {
    // False when the first fit gave no valid shape; the points are then the first compensation.
    bool fitted = false;
    Shape shape;
    // The status of the last fit call.
    int status = 0;
    int passes = 0;
    std::vector<CPoint> points;
    std::vector<CUnitVector> normals;
};

// `fit(points, shape, status)` fits a shape; `wall(shape, centre, normal)` gives the unit normal
// of the wall nearest a probe centre pointing away from the groove's middle (false when there is
// none); `same(a, b)` tells two fits apart; `place(point)` maps a compensated point into the
// fitting space. With `internal` the wall normals are reversed.
template <class Shape, class Fit, class Wall, class Same, class Place>
CCompensatedFit<Shape> CompensateAgainstWalls(const std::vector<CProbePoint>& probes, bool internal, Fit fit,
                                              Wall wall, Same same, Place place)
{
    CCompensatedFit<Shape> result;
    for (const CProbePoint& probe : probes) {
        const CUnitVector n(probe.GetActualNormal());
        result.points.push_back(place(probe.GetActualPoint() + CVector(n) * -probe.GetProbeRadius()));
        result.normals.push_back(n);
    }
    Shape current;
    fit(result.points, current, result.status);
    if (!current.IsValid())
        return result;
    result.fitted = true;
    for (bool converged = false; result.passes < MaxCompensationPasses && !converged; ++result.passes) {
        result.points.clear();
        result.normals.clear();
        for (const CProbePoint& probe : probes) {
            CUnitVector n;
            if (!wall(current, probe.GetActualPoint(), n))
                continue;
            if (internal)
                n = CUnitVector(CVector(n) * -1.0);
            result.points.push_back(place(probe.GetActualPoint() + CVector(n) * -probe.GetProbeRadius()));
            result.normals.push_back(n);
        }
        Shape next;
        fit(result.points, next, result.status);
        if (next.IsValid()) {
            converged = same(current, next);
            current = next;
        }
    }
    result.shape = current;
    return result;
}

// Every difference below the convergence limit.
inline bool AllConverged(std::initializer_list<double> differences)
{
    for (double d : differences)
        if (!(std::fabs(d) < ConvergedWithin))
            return false;
    return true;
}
} // namespace GDTAnalysis
