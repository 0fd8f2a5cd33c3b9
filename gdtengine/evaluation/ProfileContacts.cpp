#include "gdtengine/evaluation/ProfileContacts.h"

#include "gdtengine/evaluation/ProfileObjective.h"
#include "gdtengine/numerics/Decompositions.h"
#include "gdtengine/numerics/SpreadProgram.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
// The group's residuals and their negatives, so that their spread is twice the largest
// |residual|. The program's steps are lengths (a turn is given as the shift it makes at the points'
// farthest reach) along the directions of the parameters that move some residual: a motion the
// zones do not see (a slide along a cylinder's axis) leaves the programs unbounded.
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
        FindDirections();
    }

    size_t Dimensions() const { return m_directions.size(); }

    void Linearise(std::vector<double>& values, std::vector<double>& slopes) const
    {
        const std::vector<double> r = Residuals(m_parameters);
        std::vector<std::vector<double>> columns;
        for (const std::vector<double>& direction : m_directions)
            columns.push_back(Slopes(direction));
        for (double sign : {1.0, -1.0})
            for (size_t i = 0; i < r.size(); ++i) {
                values.push_back(sign * r[i]);
                for (const std::vector<double>& column : columns)
                    slopes.push_back(sign * column[i]);
            }
    }

    void Move(const std::vector<double>& step, double scale)
    {
        for (size_t j = 0; j < m_directions.size(); ++j)
            for (size_t c = 0; c < m_parameters.size(); ++c)
                m_parameters[c] += step[j] * scale * m_directions[j][c] * m_units[c];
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

    // The residuals' slopes along a unit direction of the scaled parameters, by central differences
    // over a step that keeps rounding well below them.
    std::vector<double> Slopes(const std::vector<double>& direction) const
    {
        const double step = 1e-6 * m_reach;
        std::vector<double> ahead = m_parameters, behind = m_parameters;
        for (size_t c = 0; c < m_parameters.size(); ++c) {
            ahead[c] += step * direction[c] * m_units[c];
            behind[c] -= step * direction[c] * m_units[c];
        }
        const std::vector<double> a = Residuals(ahead), b = Residuals(behind);
        std::vector<double> slopes(a.size());
        for (size_t i = 0; i < a.size(); ++i)
            slopes[i] = (a[i] - b[i]) / (2.0 * step);
        return slopes;
    }

    // The parameters, or when some combination of them leaves the residuals still, the right
    // singular vectors of the slopes at the start that move them.
    void FindDirections()
    {
        const size_t k = m_parameters.size();
        std::vector<std::vector<double>> columns;
        for (size_t c = 0; c < k; ++c) {
            std::vector<double> unit(k, 0.0);
            unit[c] = 1.0;
            columns.push_back(Slopes(unit));
        }
        const size_t n = columns.front().size();
        std::vector<double> matrix(n * k);
        for (size_t i = 0; i < n; ++i)
            for (size_t c = 0; c < k; ++c)
                matrix[i * k + c] = columns[c][i];
        const CSVD svd(matrix.data(), static_cast<int>(n), static_cast<int>(k));
        if (!svd.IsValid())
            return;
        const std::vector<double>& w = svd.GetSingularValues();
        const double largest = *std::max_element(w.begin(), w.end());
        // Parameters that all move the residuals are the directions themselves.
        if (std::all_of(w.begin(), w.end(), [&](double s) { return s > 1e-7 * largest; })) {
            for (size_t c = 0; c < k; ++c) {
                std::vector<double> unit(k, 0.0);
                unit[c] = 1.0;
                m_directions.push_back(std::move(unit));
            }
            return;
        }
        for (size_t j = 0; j < k; ++j) {
            if (!(w[j] > 1e-7 * largest))
                continue;
            std::vector<double> direction(k);
            for (size_t c = 0; c < k; ++c)
                direction[c] = svd.GetVMatrix()[c][j];
            m_directions.push_back(std::move(direction));
        }
    }

    CProfileObjectiveFunction* m_objective;
    std::vector<double> m_parameters;
    std::vector<double> m_units;
    std::vector<std::vector<double>> m_directions;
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
    const auto dimensions = static_cast<int>(shape.Dimensions());
    if (dimensions == 0 || !NarrowSpread(shape, dimensions).solved)
        return;
    std::vector<double> polished = shape.Parameters();
    if (objective.Evaluate(polished.data()) <= objective.Evaluate(parameters.data()))
        parameters = std::move(polished);
}

} // namespace GDTAnalysis
