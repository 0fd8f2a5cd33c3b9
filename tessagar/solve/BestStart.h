#pragma once
// Runs a model from several starts and keeps the converged minimum of least cost (with the
// iterations of that run).
#include "tessagar/solve/LeastSquares.h"

#include <vector>

namespace tessagar
{

template <class Model>
bool BestMinimum(const Model& model, const std::vector<typename Model::State>& starts, int maxIterations,
                 typename Model::State& best, SolveOutcome& outcome)
{
    bool found = false;
    for (typename Model::State state : starts) {
        const SolveOutcome trial = Minimise(model, state, maxIterations);
        if (trial.converged && std::isfinite(trial.cost) && (!found || trial.cost < outcome.cost)) {
            best = state;
            outcome = trial;
            found = true;
        }
    }
    return found;
}

} // namespace tessagar
