/*
 * Searches for the smallest sum of squares by trying parameter changes, without a Jacobian. Each
 * round of SolveHookeAndJeeves lets Explore probe the parameters one at a time, then either
 * extrapolates the gain or halves the steps. Prepare sizes m_steps, and the perturbations must be
 * set before the search because both the first and the final step lengths derive from them.
 */
#include "olmarek/SystemWithHookeJeeves.h"

#include "olmarek/BKWProgress.h"
#include "olmarek/StopNow.h"

#include <cmath>

namespace
{
constexpr int kRoundsPerIteration = 20;
} // namespace

SystemWithHookeJeeves::~SystemWithHookeJeeves() = default;

bool SystemWithHookeJeeves::Prepare(int residualCount, int parameterCount)
{
    if (!SystemSolver::Prepare(residualCount, parameterCount))
        return false;
    m_steps.assign(std::size_t(parameterCount), 0.0);
    return true;
}

// Changes are kept as they are found, so later parameters are tried from the improved point. On
// return m_residuals holds the last trial, which may have been rejected.
double SystemWithHookeJeeves::Explore(double sum)
{
    for (std::size_t j = 0; j < m_parameters.size(); ++j) {
        if (m_steps[j] == 0.0)
            continue;
        const double original = m_parameters[j];
        for (double direction : {1.0, -1.0}) {
            m_parameters[j] = original + direction * m_steps[j];
            const double trial = SumRhs(1);
            if (std::isfinite(trial) && trial < sum) {
                sum = trial;
                break;
            }
            m_parameters[j] = original;
        }
        if (StopNow)
            break;
    }
    return sum;
}

int SystemWithHookeJeeves::SolveHookeAndJeeves()
{
    for (std::size_t j = 0; j < m_parameters.size(); ++j)
        m_steps[j] = std::fabs(m_perturbations[j]) * kStartSteps;
    double sum = SumRhs(1);
    if (!std::isfinite(sum))
        return 0;
    BKWProgress progress;
    if (m_showProgress)
        progress.Start(m_title);
    // A limit of 100 iterations allows 2000 rounds.
    const long rounds = long(m_maxIterations) * kRoundsPerIteration;
    bool converged = false;
    for (long round = 0; round < rounds && !converged; ++round) {
        if (StopNow)
            break;
        progress.Update(round, rounds);
        const std::vector<double> base = m_parameters;
        const double explored = Explore(sum);
        if (explored < sum) {
            // Pattern move: repeat the successful change and explore around it; keep it only when better.
            sum = explored;
            const std::vector<double> reached = m_parameters;
            // A parameter that went from 1 to 3 is tried at 2 * 3 - 1 = 5.
            for (std::size_t j = 0; j < m_parameters.size(); ++j)
                m_parameters[j] = 2.0 * reached[j] - base[j];
            // If the extrapolated point has no finite sum, no trial compares as smaller; the
            // result stays not finite and the point reached is restored.
            const double patterned = Explore(SumRhs(1));
            if (std::isfinite(patterned) && patterned < sum)
                sum = patterned;
            else
                m_parameters = reached;
        } else {
            // Getting from 1000 perturbations to below 0.001 takes 20 halvings, as 1000 / 2^20 is
            // about 0.00095.
            converged = true;
            for (std::size_t j = 0; j < m_steps.size(); ++j) {
                m_steps[j] *= 0.5;
                if (m_steps[j] != 0.0 && m_steps[j] >= std::fabs(m_perturbations[j]) * kEndSteps)
                    converged = false;
            }
        }
        if (!Update(std::sqrt(sum / double(std::max<std::size_t>(m_residuals.size(), 1)))))
            break;
    }
    // The residuals and what the system keeps of them are left at the parameters returned.
    SumRhs(1);
    // StopNow can cut Explore short before an improvement is found, so shrunken steps do not count
    // as convergence then.
    return converged && !StopNow ? 1 : 0;
}
