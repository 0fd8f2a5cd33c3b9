#include "gdtengine/evaluation/ProfileContacts.h"

#include "gdtengine/evaluation/ProfileObjective.h"
#include "gdtengine/numerics/SpreadProgram.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
// The group's residuals and their negatives, so that their spread is twice the largest
// |residual|. The program's steps are lengths: a turn is given as the shift it makes at the
// points' farthest reach.
class CProfileShape
{
public:
    CProfileShape(CProfileObjectiveFunction& objective, const std::vector<int>& kinds,
                  const std::vector<double>& parameters)
        : m_objective(&objective), m_parameters(parameters)
    {
        for (int i = 0; i < objective.GetGroupZoneCount(); ++i)
            m_reach = std::max(m_reach, CVector(CPoint(), objective.GetGroupZone(i).GetCompPt().GetPoint1()).Length());
        m_reach = std::max(m_reach, 1.0);
        for (int kind : kinds)
            m_units.push_back(kind == RotationKind ? 1.0 / m_reach : 1.0);
    }

    void Linearise(std::vector<double>& values, std::vector<double>& slopes) const
    {
        const size_t k = m_parameters.size();
        const std::vector<double> r = Residuals(m_parameters);
        std::vector<std::vector<double>> columns;
        // Central differences over a step that keeps rounding well below the slopes.
        const double step = 1e-6 * m_reach;
        for (size_t j = 0; j < k; ++j) {
            std::vector<double> ahead = m_parameters, behind = m_parameters;
            ahead[j] += step * m_units[j];
            behind[j] -= step * m_units[j];
            const std::vector<double> a = Residuals(ahead), b = Residuals(behind);
            std::vector<double> column(r.size());
            for (size_t i = 0; i < r.size(); ++i)
                column[i] = (a[i] - b[i]) / (2.0 * step);
            columns.push_back(std::move(column));
        }
        for (double sign : {1.0, -1.0})
            for (size_t i = 0; i < r.size(); ++i) {
                values.push_back(sign * r[i]);
                for (size_t j = 0; j < k; ++j)
                    slopes.push_back(sign * columns[j][i]);
            }
    }

    void Move(const std::vector<double>& step, double scale)
    {
        for (size_t j = 0; j < m_parameters.size(); ++j)
            m_parameters[j] += step[j] * scale * m_units[j];
    }

    double Spread() const
    {
        double largest = 0.0;
        for (double r : Residuals(m_parameters))
            largest = std::max(largest, std::fabs(r));
        return 2.0 * largest;
    }

    double Scale() const { return m_reach; }
    double Resolution() const { return 1e-12 * m_reach; }
    const std::vector<double>& Parameters() const { return m_parameters; }

private:
    std::vector<double> Residuals(const std::vector<double>& parameters) const
    {
        const CTransform transform = m_objective->TransformFromParameters(parameters.data());
        std::vector<double> residuals;
        for (int i = 0; i < m_objective->GetGroupZoneCount(); ++i)
            residuals.push_back(m_objective->GetResidual(i, transform));
        return residuals;
    }

    CProfileObjectiveFunction* m_objective;
    std::vector<double> m_parameters;
    std::vector<double> m_units;
    double m_reach = 0.0;
};

bool ShareOneWidth(const CProfileObjectiveFunction& objective)
{
    const int count = objective.GetGroupZoneCount();
    if (count == 0)
        return false;
    const double width = objective.GetGroupZone(0).GetWidth();
    for (int i = 1; i < count; ++i)
        if (std::fabs(objective.GetGroupZone(i).GetWidth() - width) > 1e-12 * std::fabs(width))
            return false;
    return true;
}
} // namespace

void PolishProfileContacts(CProfileObjectiveFunction& objective, const std::vector<int>& kinds,
                           std::vector<double>& parameters)
{
    const int k = static_cast<int>(parameters.size());
    if (k == 0 || kinds.size() != parameters.size() || objective.GetGroupZoneCount() < k + 1 ||
        !ShareOneWidth(objective))
        return;
    CProfileShape shape(objective, kinds, parameters);
    if (!NarrowSpread(shape, k).solved)
        return;
    std::vector<double> polished = shape.Parameters();
    if (objective.Evaluate(polished.data()) <= objective.Evaluate(parameters.data()))
        parameters = std::move(polished);
}

} // namespace GDTAnalysis
