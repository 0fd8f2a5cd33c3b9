#include "gdtengine/evaluation/RunoutObjectives.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
// Trial motions that change the datum shift and the runout by less than this change nothing.
constexpr double Unchanged = 1e-7;
// Normals within 1 degree of the axis mark a face; within 1 degree of square to it, a radial surface.
constexpr double FaceCosine = 0.9825475935627165;
constexpr double RadialCosine = 0.01745240643728351;

CTransform Trial(int freedom, double value)
{
    double v[6] = {0, 0, 0, 0, 0, 0};
    v[freedom] = value;
    return CTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
}

bool Same(double a, double b, double c)
{
    return std::fabs(a - b) < Unchanged && std::fabs(b - c) < Unchanged;
}
} // namespace

void CRunoutObjectiveFunction::ChooseSurface(const std::vector<CCompPt>& points, int fallback)
{
    m_surface = fallback;
    if (points.empty())
        return;
    const double c = std::fabs(points.front().GetNormal2().Dot(m_axis.GetDirection()));
    if (c > FaceCosine)
        m_surface = FaceSurface;
    else if (c < RadialCosine)
        m_surface = RadialSurface;
}

CTransform CRunoutObjectiveFunction::MakeTransform(const double* parameters) const
{
    double v[6] = {0, 0, 0, 0, 0, 0};
    for (int j = 0, taken = 0; j < 6; ++j)
        if (m_free[static_cast<size_t>(j)])
            v[j] = parameters[taken++];
    return CTransform(v[0], v[1], v[2], v[3], v[4], v[5]);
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

double CRunoutObjectiveFunction::Evaluate(const double* parameters)
{
    CTransform transform = MakeTransform(parameters);
    double penalty = 0.0;
    if (m_evaluator) {
        const double shift = m_evaluator->GetDatumShift(transform);
        if (shift > 0.0) {
            const double slope = m_tolerance > 0.0 ? std::max(25.0, 2.5 / m_tolerance) : 25.0;
            penalty = std::max(1.0, m_tolerance) + shift * slope;
        }
    }
    return EvaluateAtTransform(transform) + penalty;
}

int CRunoutObjectiveFunction::Initialise(std::vector<int>& kinds)
{
    kinds.clear();
    bool shiftInPlay = false;
    if (m_evaluator) {
        bool flags[6];
        m_evaluator->GetDOFFlags(flags);
        std::copy(flags, flags + 6, m_free.begin());
        shiftInPlay = m_evaluator->CanFitDatumShift();
    }
    for (int j = 0; j < 6; ++j) {
        if (!m_free[static_cast<size_t>(j)])
            continue;
        CTransform t[3] = {CTransform(), Trial(j, 0.1), Trial(j, 0.2)};
        double g[3] = {0, 0, 0};
        if (shiftInPlay)
            for (int i = 0; i < 3; ++i)
                g[i] = m_evaluator->GetDatumShift(t[i]);
        if (Same(g[0], g[1], g[2]) &&
            Same(EvaluateAtTransform(t[0]), EvaluateAtTransform(t[1]), EvaluateAtTransform(t[2])))
            m_free[static_cast<size_t>(j)] = false;
    }
    m_free[3] = m_free[5] = false;
    m_count = 0;
    for (int j = 0; j < 6; ++j)
        if (m_free[static_cast<size_t>(j)]) {
            ++m_count;
            kinds.push_back(j < 3 ? TranslationKind : RotationKind);
        }
    return m_count;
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
