#pragma once

#include "gdtengine/numerics/LeastSquaresSolver.h"

#include <vector>

namespace GDTAnalysis
{

class CProfileObjectiveFunction;

// The residuals of the selected group of a profile objective, the parameters counted from a
// base solution.
class CProfileLeastSquares : public ISupportLeastSquaresSolver
{
public:
    CProfileLeastSquares(CProfileObjectiveFunction* objective, const std::vector<double>& base)
        : m_objective(objective), m_base(base)
    {
    }
    double Residual(int index, const std::vector<double>& parameters) override;
    // Every |step| at most 1e-7.
    bool IsConverged(const std::vector<double>& step) override;

private:
    CProfileObjectiveFunction* m_objective;
    std::vector<double> m_base;
};

// Least-squares fit of a profile objective's selected group over its free parameters: solver
// runs repeated from the accumulated solution until a run's increment is negligible.
class CLeastSquaresFunction
{
public:
    virtual ~CLeastSquaresFunction() = default;
    // False as soon as a solver run fails.
    bool Solve(int count, CProfileObjectiveFunction& objective);
    std::vector<double> GetParameters() const { return m_solution; }

private:
    std::vector<double> m_solution;
};
} // namespace GDTAnalysis
