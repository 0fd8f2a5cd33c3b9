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

// The cost the start's linearised residuals predict at their minimum.
template <class Model> double PredictedMinimum(const Model& model, const typename Model::State& start)
{
    detail::Linearised<Model> at;
    at.At(model, start);
    const typename detail::Linearised<Model>::Vec step = at.Step();
    return step.allFinite() ? std::max(0.0, at.cost - at.Predicted(step)) : at.cost;
}

// Runs a model from its start of least cost and keeps that minimum unless a cheap test doubts it:
// its cost lies far above what the start's linearised residuals predicted (the start lay outside
// the minimum's basin) or above `doubtfulCost`. Then every other start runs too and the least
// minimum is kept; so it is when a run does not converge. One solve where BestMinimum makes one per
// start. A stop of the monitor ends it without a minimum (outcome.stopped).
template <class Model>
bool CheapestStartMinimum(const Model& model, const std::vector<typename Model::State>& starts, int maxIterations,
                          typename Model::State& best, SolveOutcome& outcome, SolveMonitor* monitor = nullptr,
                          double doubtfulCost = HUGE_VAL)
{
    // A minimum this many times the predicted cost did not come from the start's basin.
    constexpr double farAbovePrediction = 4.0;
    std::vector<std::pair<double, size_t>> order;
    for (size_t i = 0; i < starts.size(); ++i) {
        const double cost = model.Cost(starts[i]);
        order.emplace_back(std::isfinite(cost) ? cost : HUGE_VAL, i);
    }
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    bool found = false, doubted = false;
    const int count = int(order.size());
    for (int k = 0; k < count && (!found || doubted); ++k) {
        const typename Model::State& start = starts[order[size_t(k)].second];
        typename Model::State state = start;
        const bool stopped = monitor && !monitor->StartBegins(k, count);
        const SolveOutcome trial = stopped ? SolveOutcome() : Minimise(model, state, maxIterations, monitor);
        if (stopped || trial.stopped) {
            outcome.stopped = true;
            return false;
        }
        if (!trial.converged || !std::isfinite(trial.cost))
            continue;
        if (!found)
            doubted = trial.cost > doubtfulCost ||
                      trial.cost > farAbovePrediction * PredictedMinimum(model, start) + 1e-14 * order[size_t(k)].first;
        if (!found || trial.cost < outcome.cost) {
            best = state;
            outcome = trial;
            found = true;
        }
    }
    return found;
}

} // namespace tessagar
