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

int RunoutSurfaceOf(const std::vector<CCompPt>& points, const CLine& axis, int fallback)
{
    if (points.empty())
        return fallback;
    const double c = std::fabs(points.front().GetNormal2().Dot(axis.GetDirection()));
    if (c > FaceCosine)
        return FaceSurface;
    if (c < RunoutRadialCosine)
        return RadialSurface;
    return fallback;
}

namespace
{
double Deviation(const CCompPt& point, const CLine& axis, int surface, const CTransform& transform)
{
    if (surface == RadialSurface)
        return axis.InverseTransform(transform).DistanceTo(point.GetPoint1());
    const CUnitVector normal(point.GetNormal2().InverseTransform(transform));
    const CPoint nominal = point.GetPoint2().InverseTransform(transform);
    return normal.Dot(CVector(nominal, point.GetPoint1()));
}
} // namespace

double RunoutSpread(const std::vector<CCompPt>& points, const CLine& axis, int surface, const CTransform& transform)
{
    double high = -HugeValue, low = HugeValue;
    for (const CCompPt& point : points) {
        const double d = Deviation(point, axis, surface, transform);
        high = std::max(high, d);
        low = std::min(low, d);
    }
    return high - low;
}

CTotalRunoutObjectiveFunction::CTotalRunoutObjectiveFunction(CDatumEvaluator* evaluator,
                                                             const std::vector<CCompPt>& points, const CLine& axis,
                                                             double tolerance)
    : m_evaluator(evaluator), m_axis(axis), m_points(points), m_surface(RunoutSurfaceOf(points, axis, NormalSurface)),
      m_tolerance(tolerance)
{
}

void CTotalRunoutObjectiveFunction::FillResults(const std::vector<double>& solution, CTransform& fit, double& runout)
{
    fit = MakeTransform(solution.data());
    runout = EvaluateAtTransform(fit);
}

CCircularRunoutObjectiveFunction::CCircularRunoutObjectiveFunction(CDatumEvaluator* evaluator,
                                                                   const std::vector<std::vector<CCompPt>>& elements,
                                                                   const CLine& axis, bool radial, double tolerance)
    : m_evaluator(evaluator), m_axis(axis), m_elements(elements),
      m_surface(RunoutSurfaceOf(elements.empty() ? std::vector<CCompPt>() : elements.front(), axis,
                                radial ? RadialSurface : NormalSurface)),
      m_tolerance(tolerance)
{
}

double CCircularRunoutObjectiveFunction::EvaluateAtTransform(const CTransform& transform)
{
    double worst = -HugeValue;
    for (const auto& element : m_elements)
        worst = std::max(worst, RunoutSpread(element, m_axis, m_surface, transform));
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
        runouts.push_back(RunoutSpread(element, m_axis, m_surface, transform));
}
} // namespace GDTAnalysis
