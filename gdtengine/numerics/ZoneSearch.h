#pragma once

#include "gdtengine/numerics/Minimizer.h"

#include <vector>

namespace GDTAnalysis
{

// Minimises the objective that make(shape) builds about the start shape and turns the best
// parameters into the shape; with `skip` the zero parameters are taken as they are.
template <typename Shape, typename Make, typename Convert>
bool MinimiseZone(Shape& shape, Make make, Convert convert, bool skip = false)
{
    auto objective = make(shape);
    std::vector<int> kinds;
    int count = objective.Initialise(kinds);
    std::vector<double> solution(static_cast<size_t>(count), 0.0);
    if (!skip) {
        CMinimizeFunction minimizer(count, kinds, &objective);
        if (!minimizer.Minimize())
            return false;
        solution = minimizer.GetSolution();
    }
    shape = convert(objective, solution);
    return true;
}

} // namespace GDTAnalysis
