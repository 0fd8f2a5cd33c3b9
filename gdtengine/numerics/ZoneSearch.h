#pragma once

#include "gdtengine/numerics/Minimizer.h"

#include <cmath>
#include <vector>

namespace GDTAnalysis
{

// How MinimiseZone searches.
struct ZoneSearch {
    // Take the zero parameters as they are.
    bool skip = false;
    // Replaces the minimiser's convergence tolerance when above 0.
    double tolerance = 0.0;
    // Searches again about each better shape, at most this often and to a tolerance of 1e-13,
    // until a search gains nothing.
    int restarts = 0;
};

// Minimises the objective that make(shape) builds about the start shape and turns the best
// parameters into the shape.
template <typename Shape, typename Make, typename Convert>
bool MinimiseZone(Shape& shape, Make make, Convert convert, ZoneSearch search = {})
{
    double best = 0.0;
    for (int round = 0; round <= search.restarts; ++round) {
        auto objective = make(shape);
        std::vector<int> kinds;
        int count = objective.Initialise(kinds);
        std::vector<double> solution(static_cast<size_t>(count), 0.0);
        if (search.skip) {
            shape = convert(objective, solution);
            return true;
        }
        CMinimizeFunction minimizer(count, kinds, &objective);
        if (round > 0)
            minimizer.SetConvergenceTolerance(1e-13);
        else if (search.tolerance > 0.0)
            minimizer.SetConvergenceTolerance(search.tolerance);
        if (!minimizer.Minimize())
            return round > 0;
        solution = minimizer.GetSolution();
        double value = minimizer.GetValue(solution);
        if (round > 0 && !(value < best))
            return true;
        best = value;
        shape = convert(objective, solution);
    }
    return true;
}

} // namespace GDTAnalysis
