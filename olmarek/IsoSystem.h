#pragma once
// A least-squares system solved one parameter at a time: each step takes a Gauss-Newton step along a
// single parameter (its derivative from its perturbation), halving it until the sum of squared residuals
// drops. Suits small systems whose parameters are loosely coupled, such as surface coordinates.
//
// Calling order as for SystemSolver: Prepare, SetParameters, start values and perturbations, Solve.
#include "platform/core/CString.h"

#include <vector>

class OptimizationParameters;

class IsoSystem
{
public:
    IsoSystem();
    IsoSystem(const IsoSystem&) = delete;
    IsoSystem& operator=(const IsoSystem&) = delete;

    // Called after each sweep with the RMS of the residuals; returning 0 ends Solve.
    virtual int Update(double rms);
    // Sizes the parameter, perturbation and residual vectors (zero-filled); false for negative sizes.
    virtual bool Prepare(int residualCount, int parameterCount);
    // Takes the convergence tolerance of the kind and the iteration limit.
    virtual void SetParameters(const OptimizationParameters& parameters, int toleranceKind);
    // Fills one residual per equation for the current parameters; must not change them.
    virtual void ComputeResiduals(double* residuals) = 0;
    // Sweeps until the RMS changes by less than the tolerance (nonzero) or the limit, StopNow, Update or
    // residuals that cannot be evaluated end it (0).
    virtual int Solve();
    // One sweep of MoveSingle over every parameter with its perturbation, then OptimizeSlaveVariables.
    // 1 when the sum dropped, 0 when not, -1 when the residuals cannot be evaluated.
    virtual int Move();
    // A Gauss-Newton step along one parameter, its derivative taken with the step given; returns the sum
    // of squared residuals afterwards (unchanged parameters when no step improves).
    virtual double MoveSingle(int index, double perturbation);
    // Hook after each sweep for systems with dependent variables; returns the sum of squared residuals.
    virtual double OptimizeSlaveVariables(int sweep);
    virtual ~IsoSystem();

    double SumOfSquares();
    int GetIterationCount() const { return m_iterations; }

    int m_maxIterations;
    double m_tolerance;
    std::vector<double> m_parameters;
    std::vector<double> m_perturbations;
    std::vector<double> m_residuals;

private:
    int m_iterations = 0;
};
