#include "gdtengine/evaluation/ConcentricityObjective.h"

#include "gdtengine/model/Plane.h"

#include <algorithm>

namespace GDTAnalysis
{

CConcentricityObjectiveFunction::CConcentricityObjectiveFunction(CDatumEvaluator* evaluator,
                                                                 const std::vector<CPoint>& points,
                                                                 const CLine& datumAxis,
                                                                 const std::vector<double>& diameters)
    : m_evaluator(evaluator), m_datumAxis(datumAxis), m_points(points), m_diameters(diameters),
      m_largest(LargestTolerance(diameters))
{
}

CLine CConcentricityObjectiveFunction::MovedDatumAxis(const CTransform& transform) const
{
    return CLine(m_datumAxis.GetPoint().InverseTransform(transform),
                 m_datumAxis.GetDirection().InverseTransform(transform));
}

double CConcentricityObjectiveFunction::EvaluateAtTransform(const CTransform& transform)
{
    const CLine axis = MovedDatumAxis(transform);
    double excess = -HugeValue, width = -HugeValue;
    for (size_t i = 0; i < m_points.size() && i < m_diameters.size(); ++i) {
        const double r = axis.DistanceTo(m_points[i]);
        excess = std::max(excess, r - 0.5 * m_diameters[i]);
        width = std::max(width, 2.0 * r);
    }
    return excess > 0.0 ? excess : width - m_largest;
}

void CConcentricityObjectiveFunction::FillResults(const std::vector<double>& solution, CTransform& fit,
                                                  double& measured, std::vector<double>& widths,
                                                  std::vector<double>& halfExcesses, std::vector<double>& diameters)
{
    fit = MakeTransform(solution.data());
    const CLine axis = MovedDatumAxis(fit);
    widths.clear();
    measured = 0.0;
    for (size_t i = 0; i < m_points.size() && i < m_diameters.size(); ++i) {
        const double w = 2.0 * axis.DistanceTo(m_points[i]);
        widths.push_back(w);
        halfExcesses.push_back((w - m_diameters[i]) / 2.0);
        diameters.push_back(m_diameters[i]);
        measured = std::max(measured, w);
    }
}
} // namespace GDTAnalysis
