#pragma once
// Base of the iterative least-squares systems. A system supplies the residuals of its current parameter
// vector (and, where it can, their Jacobian); the base moves the parameters to minimise the sum of squared
// residuals with damped Gauss-Newton steps (Levenberg-Marquardt).
//
// Calling order: Prepare (residuals, parameters) and SetParameters in either order; write the start values
// into m_parameters and a perturbation per parameter into m_perturbations (0 holds a parameter fixed);
// Solve, or a loop of Move and SumRhs; read m_parameters.
#include "olmarek/BKWMatrix.h"
#include "platform/core/CString.h"

#include <vector>

class OptimizationParameters;

class SystemSolver
{
public:
    SystemSolver();
    SystemSolver(const SystemSolver&) = delete;
    SystemSolver& operator=(const SystemSolver&) = delete;

    // Called after each step of Solve with the RMS of the residuals; returning 0 ends the iteration.
    virtual int Update(double rms);
    // Sizes the parameter, perturbation and residual vectors (zero-filled) and the Jacobian. False, with
    // nothing changed, for negative or unreasonably large sizes.
    virtual bool Prepare(int residualCount, int parameterCount);
    // Releases what Prepare allocated.
    virtual void Clear();
    // Takes the convergence tolerance of the kind (OptimizationParameters::ToleranceKind), the damping and
    // the iteration limit.
    virtual void SetParameters(const OptimizationParameters& parameters, int toleranceKind);
    // Fills one residual per equation for the current parameters; must not change them.
    virtual void ComputeResiduals(double* residuals) = 0;
    // Iterates until the RMS of the residuals changes by less than the tolerance (nonzero), or until the
    // iteration limit, a failed step, StopNow or Update ends it (0). The parameters hold the best point found.
    virtual int Solve();
    // One damped step from the current parameters; the residuals are left at the new point. Returns their
    // RMS, unchanged when no step improves on them, or a negative value when the residuals cannot be
    // evaluated.
    virtual double Move();
    // Hook between computing a step (m_deltas) and applying it.
    virtual void MapDeltasBeforeMove();
    // Fills m_jacobian (one row per residual) at the current parameters, whose residuals are in
    // m_residuals. The base differentiates numerically with forward steps of m_perturbations.
    virtual void Jacobian();
    virtual ~SystemSolver();

    // The covariance of the parameters at the current point: s2 (J^T J)^-1, with s2 the residuals' sum of
    // squares over the redundancy (1 without redundancy). Held parameters get zero rows and columns; false
    // (covariance emptied) when the residuals cannot be evaluated or J^T J is singular.
    bool ComputeCovariance(BKWMatrix& covariance);
    // The sum of the squared residuals in m_residuals; with recompute nonzero they are evaluated first.
    double SumRhs(int recompute);
    int GetResidualCount() const { return int(m_residuals.size()); }
    int GetParameterCount() const { return int(m_parameters.size()); }
    // Steps taken by the last Solve.
    int GetIterationCount() const { return m_iterations; }

    int m_maxIterations;
    double m_tolerance;
    double m_damping;
    std::vector<double> m_parameters;
    std::vector<double> m_perturbations;
    std::vector<double> m_residuals;
    std::vector<double> m_deltas;
    std::vector<std::vector<double>> m_jacobian;
    // Nonzero: Solve shows a progress display titled m_title.
    int m_showProgress;
    // Nonzero: the caller allows the solver to work on several threads. The base solves on the
    // calling thread, which every residual evaluation of a system that moves job items needs.
    int m_parallel = 0;
    CString m_title;

private:
    double m_lambda;
    int m_iterations = 0;
};
