/*
 * Minimises a sum of squared residuals by repeated damped steps. Solve calls Move until the RMS
 * settles; Move evaluates the residuals and the Jacobian, solves the normal equations and keeps a
 * trial point only if it lowers the sum. All of them work in place on m_parameters and
 * m_residuals, so a Jacobian is valid only when the residuals belong to the current parameters.
 * The damping m_lambda carries over from one Move to the next, and 0 means that it has yet to be
 * chosen. ComputeCovariance evaluates everything afresh at the point reached.
 */
#include "olmarek/SystemSolver.h"

#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/StopNow.h"

#include <Eigen/Cholesky>
#include <Eigen/Core>
#include <Eigen/LU>
#include <algorithm>
#include <cmath>

namespace
{
// Prepare refuses Jacobians larger than this many elements.
constexpr long long kMaxJacobianElements = 100'000'000;
// A step that does not improve is retried with this many larger dampings before Move gives up.
constexpr int kStepAttempts = 16;
// Sixteen failed attempts in one Move raise the damping by 4 to the 16th, about 4.3e9, which
// shrinks the last steps to almost nothing.
constexpr double kDampingRaise = 4.0;
constexpr double kDampingLower = 3.0;
// The first damping, relative to the diagonal of the normal equations, per unit of the damping setting.
constexpr double kInitialLambda = 1e-3;

double SumOfSquares(const std::vector<double>& values)
{
    double sum = 0.0;
    for (double v : values)
        sum += v * v;
    return sum;
}
} // namespace

SystemSolver::SystemSolver()
    : m_maxIterations(100), m_tolerance(1e-7), m_damping(1.0), m_showProgress(1), m_title(BKWLang.Get("Optimizing...")),
      m_lambda(0.0)
{
}

SystemSolver::~SystemSolver() = default;

int SystemSolver::Update(double)
{
    return 1;
}

bool SystemSolver::Prepare(int residualCount, int parameterCount)
{
    // The product is formed in long long because it can exceed int, as 50000 by 50000 does.
    // Testing before the first assign leaves the old sizes intact on refusal.
    if (residualCount < 0 || parameterCount < 0 ||
        (long long)residualCount * (long long)parameterCount > kMaxJacobianElements)
        return false;
    m_parameters.assign(std::size_t(parameterCount), 0.0);
    m_perturbations.assign(std::size_t(parameterCount), 0.0);
    m_deltas.assign(std::size_t(parameterCount), 0.0);
    m_residuals.assign(std::size_t(residualCount), 0.0);
    m_jacobian.assign(std::size_t(residualCount), std::vector<double>(std::size_t(parameterCount), 0.0));
    m_lambda = 0.0;
    return true;
}

void SystemSolver::Clear()
{
    m_parameters.clear();
    m_perturbations.clear();
    m_deltas.clear();
    m_residuals.clear();
    m_jacobian.clear();
}

void SystemSolver::SetParameters(const OptimizationParameters& parameters, int toleranceKind)
{
    m_tolerance = parameters.GetTolerance(toleranceKind);
    m_damping = parameters.m_damping;
    m_maxIterations = parameters.m_maxIterations;
}

// With recompute, m_residuals is overwritten; without it, the sum belongs to whichever point was
// evaluated last.
double SystemSolver::SumRhs(int recompute)
{
    if (recompute)
        ComputeResiduals(m_residuals.data());
    return SumOfSquares(m_residuals);
}

void SystemSolver::Jacobian()
{
    std::vector<double> shifted(m_residuals.size());
    for (std::size_t j = 0; j < m_parameters.size(); ++j) {
        double step = j < m_perturbations.size() ? m_perturbations[j] : 0.0;
        double original = m_parameters[j];
        if (step != 0.0) {
            m_parameters[j] = original + step;
            ComputeResiduals(shifted.data());
            // Putting back the saved value, rather than subtracting the step, leaves no rounding
            // error in the parameter.
            m_parameters[j] = original;
        }
        for (std::size_t i = 0; i < m_residuals.size(); ++i)
            m_jacobian[i][j] = step != 0.0 ? (shifted[i] - m_residuals[i]) / step : 0.0;
    }
}

void SystemSolver::MapDeltasBeforeMove() {}

double SystemSolver::Move()
{
    const std::size_t m = m_residuals.size(), n = m_parameters.size();
    double sum = SumRhs(1);
    if (!std::isfinite(sum))
        return -1.0;
    auto rmsOf = [m](double s) { return m ? std::sqrt(s / double(m)) : 0.0; };
    Jacobian();

    // Normal equations over the parameters that move the residuals at all; the others stay where they are.
    Eigen::MatrixXd jacobian(m, n);
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < n; ++j)
            jacobian(Eigen::Index(i), Eigen::Index(j)) = m_jacobian[i][j];
    Eigen::Map<const Eigen::VectorXd> residuals(m_residuals.data(), Eigen::Index(m));
    Eigen::MatrixXd normal = jacobian.transpose() * jacobian;
    Eigen::VectorXd gradient = jacobian.transpose() * residuals;
    std::vector<Eigen::Index> active;
    // A column of zeros gives a zero diagonal, which the multiplicative damping below cannot lift,
    // so such a parameter would make the system singular.
    for (Eigen::Index j = 0; j < Eigen::Index(n); ++j)
        if (normal(j, j) > 0.0 && std::isfinite(normal(j, j)) && std::isfinite(gradient(j)))
            active.push_back(j);
    if (active.empty())
        return rmsOf(sum);

    const auto k = Eigen::Index(active.size());
    Eigen::MatrixXd a(k, k);
    Eigen::VectorXd b(k);
    for (Eigen::Index r = 0; r < k; ++r) {
        // Rows of the reduced system map back through active: with parameter 1 of 0, 1 and 2 held,
        // active is {0, 2} and row 1 stands for parameter 2.
        b(r) = -gradient(active[std::size_t(r)]);
        for (Eigen::Index c = 0; c < k; ++c)
            a(r, c) = normal(active[std::size_t(r)], active[std::size_t(c)]);
    }
    if (m_lambda <= 0.0)
        m_lambda = kInitialLambda *
                   std::clamp(m_damping, OptimizationParameters::kMinDamping, OptimizationParameters::kMaxDamping);

    const std::vector<double> start = m_parameters, startResiduals = m_residuals;
    // The damping grows in the loop header so that a failed factorisation, which continues, raises
    // it too.
    for (int attempt = 0; attempt < kStepAttempts; ++attempt, m_lambda *= kDampingRaise) {
        Eigen::MatrixXd damped = a;
        // Scaling the diagonal, instead of adding a constant, damps each parameter in proportion
        // to its own size in the equations.
        damped.diagonal() *= 1.0 + m_lambda;
        Eigen::LDLT<Eigen::MatrixXd> solver(damped);
        if (solver.info() != Eigen::Success)
            continue;
        Eigen::VectorXd step = solver.solve(b);
        // Parameters outside active get a zero step, and nothing remains from the previous
        // attempt.
        std::fill(m_deltas.begin(), m_deltas.end(), 0.0);
        for (Eigen::Index r = 0; r < k; ++r)
            m_deltas[std::size_t(active[std::size_t(r)])] = step(r);
        MapDeltasBeforeMove();
        for (std::size_t j = 0; j < n; ++j)
            m_parameters[j] = start[j] + m_deltas[j];
        double trial = SumRhs(1);
        // A sum that is not finite or merely equal is rejected. After a success the damping drops
        // for the next Move, with a floor that keeps it above 0, the value that would start it
        // anew.
        if (std::isfinite(trial) && trial < sum) {
            m_lambda = std::max(m_lambda / kDampingLower, 1e-15);
            return rmsOf(trial);
        }
        m_parameters = start;
    }
    // The parameters are already back at start; the matching residuals are restored from the copy
    // without another evaluation.
    m_residuals = startResiduals;
    return rmsOf(sum);
}

int SystemSolver::Solve()
{
    m_iterations = 0;
    m_lambda = 0.0;
    const double count = double(std::max<std::size_t>(m_residuals.size(), 1));
    double rms = std::sqrt(SumRhs(1) / count);
    if (!std::isfinite(rms))
        return 0;
    if (m_parameters.empty())
        return 1;
    BKWProgress progress;
    if (m_showProgress)
        progress.Start(m_title);
    while (m_iterations < m_maxIterations) {
        if (StopNow)
            return 0;
        double next = Move();
        ++m_iterations;
        if (next < 0.0)
            return 0;
        progress.Update(m_iterations, m_maxIterations);
        if (!Update(next))
            return 0;
        // A Move that found no improvement returns the same RMS, so it ends here as converged.
        // With a tolerance of 1e-7, a change from 0.5 to 0.49999995 is enough as well.
        if (std::fabs(rms - next) <= m_tolerance)
            return 1;
        rms = next;
    }
    return 0;
}

bool SystemSolver::ComputeCovariance(BKWMatrix& covariance)
{
    covariance.Clear();
    const std::size_t m = m_residuals.size(), n = m_parameters.size();
    const double sum = SumRhs(1);
    if (!std::isfinite(sum))
        return false;
    Jacobian();
    std::vector<Eigen::Index> active;
    // Chosen by perturbation, not by effect as in Move: a free parameter that moves no residual
    // makes the matrix singular and the result false.
    for (std::size_t j = 0; j < n; ++j)
        if (j < m_perturbations.size() && m_perturbations[j] != 0.0)
            active.push_back(Eigen::Index(j));
    const auto k = Eigen::Index(active.size());
    Eigen::MatrixXd normal = Eigen::MatrixXd::Zero(k, k);
    for (std::size_t i = 0; i < m; ++i)
        for (Eigen::Index r = 0; r < k; ++r)
            for (Eigen::Index c = 0; c < k; ++c)
                normal(r, c) += m_jacobian[i][std::size_t(active[std::size_t(r)])] *
                                m_jacobian[i][std::size_t(active[std::size_t(c)])];
    Eigen::FullPivLU<Eigen::MatrixXd> lu(normal);
    if (k > 0 && !lu.isInvertible())
        return false;
    // Ten residuals, three free parameters and a sum of 14 give 14 / 7 = 2.
    const double variance = m > std::size_t(k) ? sum / double(m - std::size_t(k)) : 1.0;
    const Eigen::MatrixXd inverse = k > 0 ? Eigen::MatrixXd(lu.inverse()) : Eigen::MatrixXd();
    covariance.SetSize(int(n), int(n));
    for (Eigen::Index r = 0; r < k; ++r)
        for (Eigen::Index c = 0; c < k; ++c)
            covariance(int(active[std::size_t(r)]), int(active[std::size_t(c)])) = variance * inverse(r, c);
    return true;
}
