#pragma once
// Runs a model from several starts and keeps the converged minimum of least cost (with the
// iterations of that run). A stop of the monitor ends it without a minimum (outcome.stopped).
#include "tessagar/solve/LeastSquares.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace tessagar
{

template <class Model>
bool BestMinimum(const Model& model, const std::vector<typename Model::State>& starts, int maxIterations,
                 typename Model::State& best, SolveOutcome& outcome, SolveMonitor* monitor = nullptr)
{
    bool found = false;
    const int count = int(starts.size());
    for (int i = 0; i < count; ++i) {
        typename Model::State state = starts[size_t(i)];
        const bool stopped = monitor && !monitor->StartBegins(i, count);
        const SolveOutcome trial = stopped ? SolveOutcome() : Minimise(model, state, maxIterations, monitor);
        if (stopped || trial.stopped) {
            outcome.stopped = true;
            return false;
        }
        if (trial.converged && std::isfinite(trial.cost) && (!found || trial.cost < outcome.cost)) {
            best = state;
            outcome = trial;
            found = true;
        }
    }
    return found;
}

// Runs a model from its start of least cost, going on to the next cheapest only when a run does not
// converge: one solve where BestMinimum makes one per start. Suits starts of which the right one
// stands out by its cost. A stop of the monitor ends it without a minimum (outcome.stopped).
template <class Model>
bool CheapestStartMinimum(const Model& model, const std::vector<typename Model::State>& starts, int maxIterations,
                          typename Model::State& best, SolveOutcome& outcome, SolveMonitor* monitor = nullptr)
{
    std::vector<std::pair<double, size_t>> order;
    for (size_t i = 0; i < starts.size(); ++i) {
        const double cost = model.Cost(starts[i]);
        order.emplace_back(std::isfinite(cost) ? cost : HUGE_VAL, i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    const int count = int(order.size());
    for (int k = 0; k < count; ++k) {
        typename Model::State state = starts[order[size_t(k)].second];
        const bool stopped = monitor && !monitor->StartBegins(k, count);
        const SolveOutcome trial = stopped ? SolveOutcome() : Minimise(model, state, maxIterations, monitor);
        if (stopped || trial.stopped) {
            outcome.stopped = true;
            return false;
        }
        if (trial.converged && std::isfinite(trial.cost)) {
            best = state;
            outcome = trial;
            return true;
        }
    }
    return false;
}

} // namespace tessagar
