#pragma once

#include "gdtengine/numerics/Minimizer.h"

#include <vector>

namespace GDTAnalysis
{

// How MinimiseZone searches.
struct ZoneSearch {
    // Take the zero parameters as they are.
    bool skip = false;
    // Replaces the minimiser's convergence tolerance when above 0.
    double tolerance = 0.0;
};

// Minimises the objective that make(shape) builds about the start shape and turns the best
// parameters into the shape.
template <typename Shape, typename Make, typename Convert>
bool MinimiseZone(Shape& shape, Make make, Convert convert, ZoneSearch search = {})
{
    auto objective = make(shape);
    std::vector<int> kinds;
    int count = 0;
    objective.Initialise(count, kinds);
    if (search.skip) {
        shape = convert(objective, std::vector<double>(static_cast<size_t>(count), 0.0));
        return true;
    }
    CMinimizeFunction minimizer(count, kinds, &objective);
    if (search.tolerance > 0.0)
        minimizer.SetConvergenceTolerance(search.tolerance);
    if (!minimizer.Minimize())
        return false;
    shape = convert(objective, minimizer.GetSolution());
    return true;
}

// The zone width of `shape` itself: the objective make(shape) builds about it, unmoved.
template <typename Shape, typename Make> double ZoneWidth(const Shape& shape, Make make)
{
    auto objective = make(shape);
    std::vector<int> kinds;
    int count = 0;
    objective.Initialise(count, kinds);
    const std::vector<double> unmoved(static_cast<size_t>(count), 0.0);
    return objective.Evaluate(unmoved.data());
}

// The search can stop short of the narrowest zone, and the zone solved exactly from its contacts can
// settle in a wider one than the search's: `found` becomes `exact` when the search failed or
// `exact` holds the points in a narrower zone.
template <typename Shape, typename Make> void KeepNarrower(Shape& found, bool searched, const Shape& exact, Make make)
{
    if (!searched || ZoneWidth(exact, make) < ZoneWidth(found, make))
        found = exact;
}

} // namespace GDTAnalysis
