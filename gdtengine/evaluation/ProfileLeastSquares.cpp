#include "gdtengine/evaluation/ProfileLeastSquares.h"

#include "gdtengine/evaluation/ProfileObjective.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int PassLimit = 200;
constexpr int IterationLimit = 200;
constexpr double NegligibleStep = 1e-7;
} // namespace

double CProfileLeastSquares::Residual(int index, const std::vector<double>& parameters)
{
    std::vector<double> q = m_base;
    for (size_t i = 0; i < q.size() && i < parameters.size(); ++i)
        q[i] += parameters[i];
    return m_objective->GetResidual(index, m_objective->TransformFromParameters(q.data()));
}

bool CProfileLeastSquares::IsConverged(const std::vector<double>& step)
{
    for (double s : step)
        if (std::fabs(s) > NegligibleStep)
            return false;
    return true;
}

bool CLeastSquaresFunction::Solve(int count, CProfileObjectiveFunction& objective)
{
    m_solution.assign(static_cast<size_t>(std::max(count, 0)), 0.0);
    for (int pass = 0; pass < PassLimit; ++pass) {
        CProfileLeastSquares model(&objective, m_solution);
        CLeastSquaresSolver solver(&model, objective.GetGroupZoneCount(), count, IterationLimit);
        if (!solver.Solve())
            return false;
        const std::vector<double> increment = solver.GetParameters();
        for (size_t i = 0; i < m_solution.size(); ++i)
            m_solution[i] += increment[i];
        if (model.IsConverged(increment))
            return true;
    }
    return true;
}
} // namespace GDTAnalysis
