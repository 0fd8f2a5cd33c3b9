#include "gdtengine/numerics/LeastSquaresSolver.h"

#include "gdtengine/numerics/Decompositions.h"

#include <cmath>

namespace GDTAnalysis
{

bool CLeastSquaresSolver::Solve()
{
    if (!m_model || m_residuals < 0 || m_count < 0)
        return false;
    const size_t n = static_cast<size_t>(m_count), m = static_cast<size_t>(m_residuals);
    m_parameters.assign(n, 0.0);
    std::vector<double> step(n, 0.0), jacobian(m * n), r(m);
    if (m_limit <= 0)
        return false;
    for (int iteration = 0; iteration < m_limit; ++iteration) {
        for (size_t u = 0; u < m; ++u) {
            const int index = static_cast<int>(u);
            r[u] = m_model->Residual(index, m_parameters);
            for (size_t i = 0; i < n; ++i) {
                double& p = m_parameters[i];
                double h = std::fabs(p) > 1.0 ? std::fabs(p) * 1e-6 : 1e-6, kept = p;
                p = kept + h;
                double plus = m_model->Residual(index, m_parameters);
                p = kept - h;
                double minus = m_model->Residual(index, m_parameters);
                p = kept;
                jacobian[u * n + i] = (plus - minus) / (h + h);
            }
        }
        CSVD svd(jacobian.data(), m_residuals, m_count);
        if (!svd.IsValid())
            return false;
        svd.Solve(jacobian.data(), m_residuals, r, step, 1e-6);
        for (size_t i = 0; i < n; ++i)
            m_parameters[i] -= step[i];
        if (m_model->IsConverged(step))
            return true;
    }
    return false;
}

bool StepsBelow(const std::vector<double>& step, const std::vector<double>& limits)
{
    for (size_t i = 0; i < step.size() && i < limits.size(); ++i)
        if (!(std::fabs(step[i]) < limits[i]))
            return false;
    return true;
}

} // namespace GDTAnalysis
