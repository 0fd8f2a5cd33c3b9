#pragma once

#include <cstddef>
#include <vector>

namespace GDTAnalysis
{

// A model for the Gauss-Newton solver: parameters are increments from a start shape.
class ISupportLeastSquaresSolver
{
public:
    virtual double Residual(int index, const std::vector<double>& parameters) = 0;
    virtual bool IsConverged(const std::vector<double>& step) = 0;
};

// Gauss-Newton with central-difference Jacobians, each step solved by singular value decomposition.
class CLeastSquaresSolver
{
public:
    CLeastSquaresSolver(ISupportLeastSquaresSolver* model, int residuals, int parameters, int iterationLimit)
        : m_residuals(residuals), m_count(parameters), m_limit(iterationLimit),
          m_parameters(static_cast<std::size_t>(parameters > 0 ? parameters : 0), 0.0), m_model(model)
    {
    }

    // True when the model accepted a step within the iteration limit; false for a count below zero.
    bool Solve();
    std::vector<double> GetParameters() const { return m_parameters; }

private:
    int m_residuals;
    int m_count;
    int m_limit;
    std::vector<double> m_parameters;
    ISupportLeastSquaresSolver* m_model;
};

// Every |step_i| strictly below its limit.
bool StepsBelow(const std::vector<double>& step, const std::vector<double>& limits);

} // namespace GDTAnalysis
