#include "gdtengine/evaluation/RunoutObjectives.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
// Normals within 1 degree of the axis mark a face; within 1 degree of square to it, a radial surface.
constexpr double FaceCosine = 0.9825475935627165;
constexpr double RunoutRadialCosine = 0.01745240643728351;
} // namespace

void CRunoutObjectiveFunction::ChooseSurface(const std::vector<CCompPt>& points, int fallback)
{
    m_surface = fallback;
    if (points.empty())
        return;
    const double c = std::fabs(points.front().GetNormal2().Dot(m_axis.GetDirection()));
    if (c > FaceCosine)
        m_surface = FaceSurface;
    else if (c < RunoutRadialCosine)
        m_surface = RadialSurface;
}

double CRunoutObjectiveFunction::Deviation(const CCompPt& point, const CTransform& transform) const
{
    if (m_surface == RadialSurface)
        return m_axis.InverseTransform(transform).DistanceTo(point.GetPoint1());
    const CUnitVector normal(point.GetNormal2().InverseTransform(transform));
    const CPoint nominal = point.GetPoint2().InverseTransform(transform);
    return normal.Dot(CVector(nominal, point.GetPoint1()));
}

double CRunoutObjectiveFunction::Spread(const std::vector<CCompPt>& points, const CTransform& transform) const
{
    double high = -HugeValue, low = HugeValue;
    for (const CCompPt& point : points) {
        const double d = Deviation(point, transform);
        high = std::max(high, d);
        low = std::min(low, d);
    }
    return high - low;
}

CTotalRunoutObjectiveFunction::CTotalRunoutObjectiveFunction(CDatumEvaluator* evaluator,
                                                             const std::vector<CCompPt>& points, const CLine& axis,
                                                             double tolerance)
    : CRunoutObjectiveFunction(evaluator, axis, tolerance), m_points(points)
{
    ChooseSurface(m_points, NormalSurface);
}

void CTotalRunoutObjectiveFunction::FillResults(const std::vector<double>& solution, CTransform& fit, double& runout)
{
    fit = MakeTransform(solution.data());
    runout = EvaluateAtTransform(fit);
}

CCircularRunoutObjectiveFunction::CCircularRunoutObjectiveFunction(CDatumEvaluator* evaluator,
                                                                   const std::vector<std::vector<CCompPt>>& elements,
                                                                   const CLine& axis, bool radial, double tolerance)
    : CRunoutObjectiveFunction(evaluator, axis, tolerance), m_elements(elements)
{
    ChooseSurface(m_elements.empty() ? std::vector<CCompPt>() : m_elements.front(),
                  radial ? RadialSurface : NormalSurface);
}

double CCircularRunoutObjectiveFunction::EvaluateAtTransform(const CTransform& transform)
{
    double worst = -HugeValue;
    for (const auto& element : m_elements)
        worst = std::max(worst, Spread(element, transform));
    return worst;
}

void CCircularRunoutObjectiveFunction::FillResults(const std::vector<double>& solution, CTransform& fit,
                                                   std::vector<double>& runouts)
{
    fit = MakeTransform(solution.data());
    ElementRunouts(fit, runouts);
}

void CCircularRunoutObjectiveFunction::ElementRunouts(const CTransform& transform, std::vector<double>& runouts) const
{
    runouts.clear();
    for (const auto& element : m_elements)
        runouts.push_back(Spread(element, transform));
}
} // namespace GDTAnalysis
