/*
 * Minimises the sum of squared residuals by sweeping over the parameters one at a time. Solve
 * repeats Move, which calls MoveSingle for the parameters in turn and then OptimizeSlaveVariables,
 * and compares the RMS from sweep to sweep. Start values and perturbations must be set after
 * Prepare, because it resets them to zero.
 */
#include "olmarek/IsoSystem.h"

#include "olmarek/OptimizationParameters.h"
#include "olmarek/StopNow.h"

#include <cmath>

namespace
{
constexpr int kHalvings = 30;
} // namespace

IsoSystem::IsoSystem() : m_maxIterations(100), m_tolerance(1e-7) {}

IsoSystem::~IsoSystem() = default;

int IsoSystem::Update(double)
{
    return 1;
}

bool IsoSystem::Prepare(int residualCount, int parameterCount)
{
    if (residualCount < 0 || parameterCount < 0)
        return false;
    m_parameters.assign(std::size_t(parameterCount), 0.0);
    m_perturbations.assign(std::size_t(parameterCount), 0.0);
    m_residuals.assign(std::size_t(residualCount), 0.0);
    return true;
}

void IsoSystem::SetParameters(const OptimizationParameters& parameters, int toleranceKind)
{
    m_tolerance = parameters.GetTolerance(toleranceKind);
    m_maxIterations = parameters.m_maxIterations;
}

double IsoSystem::SumOfSquares()
{
    ComputeResiduals(m_residuals.data());
    double sum = 0.0;
    for (double r : m_residuals)
        sum += r * r;
    return sum;
}

double IsoSystem::MoveSingle(int index, double perturbation)
{
    const auto j = std::size_t(index);
    const double sum = SumOfSquares();
    if (perturbation == 0.0 || !std::isfinite(sum))
        return sum;
    // Needed for the derivative and for the way back, as the next evaluation overwrites
    // m_residuals.
    const std::vector<double> base = m_residuals;
    const double original = m_parameters[j];
    m_parameters[j] = original + perturbation;
    ComputeResiduals(m_residuals.data());
    double slope = 0.0, curvature = 0.0;
    for (std::size_t i = 0; i < base.size(); ++i) {
        // Forward difference of one residual. For a single residual 2p - 6 at p = 0, d is 2, slope
        // -12 and curvature 4, so the step is 3 and the residual becomes 0.
        const double d = (m_residuals[i] - base[i]) / perturbation;
        slope += d * base[i];
        curvature += d * d;
    }
    m_parameters[j] = original;
    // Zero curvature means that no residual responds to this parameter; the step of 0 then skips
    // the trials.
    double step = curvature > 0.0 ? -slope / curvature : 0.0;
    for (int attempt = 0; attempt < kHalvings && step != 0.0 && std::isfinite(step); ++attempt, step *= 0.5) {
        m_parameters[j] = original + step;
        const double trial = SumOfSquares();
        if (std::isfinite(trial) && trial < sum)
            return trial;
    }
    // No trial lowered the sum, so parameter and residuals go back together and still match each
    // other.
    m_parameters[j] = original;
    m_residuals = base;
    return sum;
}

double IsoSystem::OptimizeSlaveVariables(int)
{
    return SumOfSquares();
}

int IsoSystem::Move()
{
    const double before = SumOfSquares();
    if (!std::isfinite(before))
        return -1;
    // A perturbation of 0, as Prepare leaves it, makes MoveSingle keep that parameter fixed.
    for (std::size_t j = 0; j < m_parameters.size() && !StopNow; ++j)
        MoveSingle(int(j), m_perturbations[j]);
    const double after = OptimizeSlaveVariables(m_iterations);
    if (!std::isfinite(after))
        return -1;
    return after < before ? 1 : 0;
}

int IsoSystem::Solve()
{
    m_iterations = 0;
    // At least 1, so that a system without residuals has an RMS of 0 and not 0 / 0.
    const double count = double(std::max<std::size_t>(m_residuals.size(), 1));
    double rms = std::sqrt(SumOfSquares() / count);
    if (!std::isfinite(rms))
        return 0;
    while (m_iterations < m_maxIterations) {
        if (StopNow)
            return 0;
        const int moved = Move();
        ++m_iterations;
        if (moved < 0)
            return 0;
        const double next = std::sqrt(SumOfSquares() / count);
        if (!Update(next))
            return 0;
        // A sweep that gains nothing counts as converged, just like a change in RMS within the
        // tolerance.
        if (moved == 0 || std::fabs(rms - next) <= m_tolerance)
            return 1;
        rms = next;
    }
    return 0;
}
