#include "gdtengine/evaluation/SymmetryObjective.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
double Widest(const std::vector<double>& zones)
{
    double widest = 0.0;
    for (double z : zones)
        widest = std::max(widest, z);
    return widest;
}
} // namespace

CSymmetryObjectiveFunction::CSymmetryObjectiveFunction(CDatumEvaluator* evaluator,
                                                       const std::vector<std::vector<CCompPt>>& groups,
                                                       const CLine& datumLine, const std::vector<double>& zones)
    : m_evaluator(evaluator), m_datumLine(datumLine), m_groups(groups), m_zones(zones), m_widest(Widest(zones))
{
}

double CSymmetryObjectiveFunction::LargestDeviation(const std::vector<CCompPt>& group,
                                                    const CTransform& transform) const
{
    double largest = -HugeValue;
    for (const CCompPt& point : group) {
        const CUnitVector normal(point.GetNormal2().InverseTransform(transform));
        const CPoint nominal = point.GetPoint2().InverseTransform(transform);
        largest = std::max(largest, std::fabs(normal.Dot(CVector(nominal, point.GetPoint1()))));
    }
    return largest;
}

double CSymmetryObjectiveFunction::EvaluateAtTransform(const CTransform& transform)
{
    double excess = -HugeValue, width = -HugeValue;
    for (size_t g = 0; g < m_groups.size() && g < m_zones.size(); ++g) {
        const double d = LargestDeviation(m_groups[g], transform);
        excess = std::max(excess, d - 0.5 * m_zones[g]);
        width = std::max(width, 2.0 * d);
    }
    return excess > 0.0 ? excess : width - m_widest;
}

void CSymmetryObjectiveFunction::FillResults(const std::vector<double>& solution, CTransform& fit, double& width,
                                             std::vector<double>& widths, std::vector<double>& halfExcesses,
                                             std::vector<double>& zones)
{
    fit = MakeTransform(solution.data());
    double largest = -HugeValue;
    for (size_t g = 0; g < m_groups.size() && g < m_zones.size(); ++g) {
        const double d = LargestDeviation(m_groups[g], fit);
        largest = std::max(largest, d);
        widths.push_back(2.0 * d);
        halfExcesses.push_back((2.0 * d - m_zones[g]) / 2.0);
        zones.push_back(m_zones[g]);
    }
    width = 2.0 * largest;
}
} // namespace GDTAnalysis
