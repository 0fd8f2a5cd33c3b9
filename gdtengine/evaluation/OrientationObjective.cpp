#include "gdtengine/evaluation/OrientationObjective.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
struct Range {
    double low = HugeValue;
    double high = -HugeValue;
    void Add(double v)
    {
        low = std::min(low, v);
        high = std::max(high, v);
    }
    double Width() const { return high - low; }
};
} // namespace

// Past its datum shift a motion costs 25 per unit and 1 more.
COrientationObjectiveFunction::COrientationObjectiveFunction(CDatumEvaluator* evaluator, int zoneKind,
                                                             const CUnitVector& zoneDirection,
                                                             const CUnitVector& axisDirection,
                                                             const std::vector<CPoint>& points)
    : m_evaluator(evaluator), m_zoneDirection(zoneDirection), m_axisDirection(axisDirection), m_points(points),
      m_zoneKind(zoneKind)
{
}

void COrientationObjectiveFunction::DropBeforeProbe(FreedomFlags& free) const
{
    if (m_zoneKind == 1 && m_axisDirection.IsValid())
        free[3] = free[4] = free[5] = false;
}

double COrientationObjectiveFunction::PlanarZone(const CTransform& transform) const
{
    const CUnitVector m(m_zoneDirection.InverseTransform(transform));
    Range range;
    for (const CPoint& p : m_points)
        range.Add(m.Dot(CVector(p.GetX(), p.GetY(), p.GetZ())));
    return range.Width();
}

double COrientationObjectiveFunction::CylindricalZone(const CTransform& transform) const
{
    if (m_points.empty())
        return 0.0;
    const CUnitVector d(m_axisDirection.InverseTransform(transform));
    const CUnitVector e1(d.GetPerpendicular());
    const CUnitVector e2(d.Cross(e1));
    Range a, b;
    for (const CPoint& p : m_points) {
        const CVector v(m_points.front(), p);
        a.Add(v.Dot(e1));
        b.Add(v.Dot(e2));
    }
    const double sum = a.Width() * a.Width() + b.Width() * b.Width();
    return sum > 0.0 ? std::sqrt(sum) : 0.0;
}

double COrientationObjectiveFunction::EvaluateAtTransform(const CTransform& transform)
{
    return m_zoneKind == 1 ? PlanarZone(transform) : CylindricalZone(transform);
}

void COrientationObjectiveFunction::FillResults(const std::vector<double>& solution, IGDTFeature* feature,
                                                double tolerance, std::vector<COrientationResult>& results,
                                                CTransform& fit)
{
    fit = MakeTransform(solution.data());
    const double zone = EvaluateAtTransform(fit);
    results.emplace_back(feature, zone, zone - tolerance, tolerance);
}
} // namespace GDTAnalysis
