#pragma once
// Runs a model from several starts and keeps the converged minimum of least cost (with the
// iterations of that run). A stop of the monitor ends it without a minimum (outcome.stopped).
#include "tessagar/solve/LeastSquares.h"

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

} // namespace tessagar
