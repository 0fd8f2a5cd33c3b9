#include "gdtengine/evaluation/PositionObjectives.h"

#include "gdtengine/evaluation/TrialMotion.h"
#include "gdtengine/model/EngineContext.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int NoDatumReferenceFrame = 147;
} // namespace

CPositionObjectiveFunction::CPositionObjectiveFunction(CDatumEvaluator* evaluator,
                                                       const std::vector<IGDTFeature*>& features,
                                                       const std::vector<double>& tolerances)
    : m_features(features), m_tolerances(tolerances), m_largest(LargestTolerance(tolerances)), m_evaluator(evaluator)
{
}

void CPositionObjectiveFunction::SetTolerances(const std::vector<double>& tolerances)
{
    m_tolerances = tolerances;
    m_largest = LargestTolerance(tolerances);
}

void CPositionObjectiveFunction::SetDatumFrame(int count, const bool* flags)
{
    m_active = count;
    std::copy(flags, flags + 6, m_free.begin());
}

CTransform CPositionObjectiveFunction::MakeTransform(const double* parameters) const
{
    return FreeMotion(m_free, parameters);
}

double CPositionObjectiveFunction::EvaluateAtTransform(const CTransform& transform)
{
    double excess = -HugeValue, width = -HugeValue;
    for (size_t k = 0; k < Count(); ++k)
        for (double d : Distances(k, transform)) {
            excess = std::max(excess, d - 0.5 * m_tolerances[k]);
            width = std::max(width, 2.0 * d);
        }
    return excess > 0.0 ? excess : width - m_largest;
}

double CPositionObjectiveFunction::Evaluate(const double* parameters)
{
    CTransform transform = MakeTransform(parameters);
    double penalty = 0.0;
    if (m_evaluator) {
        // The datum shift may re-clock the motion; the zones are judged under the re-clocked one.
        const double shift = m_evaluator->GetDatumShift(transform);
        if (shift > 0.0) {
            const double slope = m_largest > 0.0 ? std::max(25.0, 2.5 / m_largest) : 25.0;
            penalty = std::max(1.0, m_largest) + shift * slope;
        }
    }
    return EvaluateAtTransform(transform) + penalty;
}

int CPositionObjectiveFunction::Initialise(std::vector<int>& kinds)
{
    kinds.clear();
    if (!m_evaluator) {
        GetErrorList()->emplace_back(NoDatumReferenceFrame);
        return -1;
    }
    bool flags[6];
    m_evaluator->GetDOFFlags(flags);
    std::copy(flags, flags + 6, m_free.begin());
    const bool shiftInPlay = m_evaluator->CanFitDatumShift();
    for (int j = 0; j < 6; ++j) {
        if (!m_free[j])
            continue;
        CTransform trials[3] = {TrialMotion(j, 0.0), TrialMotion(j, 0.1), TrialMotion(j, 0.2)};
        double s[3] = {0, 0, 0}, f[3];
        // The zones are judged under the trials as the datum check leaves them, as Evaluate does.
        for (int i = 0; i < 3 && shiftInPlay; ++i)
            s[i] = m_evaluator->GetDatumShift(trials[i]);
        if (!(std::fabs(s[0] - s[1]) < TrialUnchanged && std::fabs(s[1] - s[2]) < TrialUnchanged))
            continue;
        for (int i = 0; i < 3; ++i)
            f[i] = EvaluateAtTransform(trials[i]);
        if (std::fabs(f[0] - f[1]) < TrialUnchanged && std::fabs(f[1] - f[2]) < TrialUnchanged)
            m_free[j] = false;
    }
    m_active = AppendFreeKinds(m_free, kinds);
    return m_active;
}

void CPositionObjectiveFunction::FillResults(const std::vector<double>& parameters,
                                             std::vector<CPositionResult>& results, double& measured, CTransform& fit,
                                             CTransform frame1)
{
    CTransform transform = MakeTransform(parameters.data());
    if (m_evaluator)
        m_evaluator->GetDatumShift(transform);
    fit = transform;
    measured = 0.0;
    for (size_t k = 0; k < Count(); ++k) {
        double width = -HugeValue, deviation = -HugeValue;
        for (double d : Distances(k, transform)) {
            width = std::max(width, 2.0 * d);
            deviation = std::max(deviation, d - 0.5 * m_tolerances[k]);
            measured = std::max(measured, 2.0 * d);
        }
        std::vector<CPoint> points;
        for (const CPoint& p : MeasuredPoints(k))
            points.push_back(p.Transform(frame1));
        results.emplace_back(m_features[k], width, deviation, m_tolerances[k], points);
    }
}

CCylindricalPositionObjectiveFunction::CCylindricalPositionObjectiveFunction(
    CDatumEvaluator* evaluator, const std::vector<IGDTFeature*>& features, const std::vector<CPoint>& axisPoints,
    const std::vector<CVector>& axisDirections, const std::vector<CPoint>& endsA, const std::vector<CPoint>& endsB,
    const std::vector<double>& tolerances)
    : CPositionObjectiveFunction(evaluator, features, tolerances), m_points(axisPoints), m_directions(axisDirections),
      m_endsA(endsA), m_endsB(endsB)
{
}

void CCylindricalPositionObjectiveFunction::TransformNominal(const CTransform& transform)
{
    for (CPoint& p : m_points)
        p = p.InverseTransform(transform);
    for (CVector& v : m_directions)
        v = v.InverseTransform(transform);
}

std::vector<double> CCylindricalPositionObjectiveFunction::Distances(size_t k, const CTransform& transform) const
{
    const CLine axis(m_points[k].InverseTransform(transform), m_directions[k].InverseTransform(transform));
    return {axis.DistanceTo(m_endsA[k]), axis.DistanceTo(m_endsB[k])};
}

std::vector<double> CRadialArcPositionObjectiveFunction::Distances(size_t k, const CTransform& transform) const
{
    const CLine datumAxis(CPoint().InverseTransform(transform), CVector(0, 0, 1).InverseTransform(transform));
    const double radius = datumAxis.DistanceTo(m_points[k].InverseTransform(transform));
    return {std::fabs(datumAxis.DistanceTo(m_endsA[k]) - radius), std::fabs(datumAxis.DistanceTo(m_endsB[k]) - radius)};
}

CSphericalPositionObjectiveFunction::CSphericalPositionObjectiveFunction(CDatumEvaluator* evaluator,
                                                                         const std::vector<IGDTFeature*>& features,
                                                                         const std::vector<CPoint>& nominalCentres,
                                                                         const std::vector<CPoint>& measuredCentres,
                                                                         const std::vector<double>& tolerances)
    : CPositionObjectiveFunction(evaluator, features, tolerances), m_nominal(nominalCentres),
      m_measured(measuredCentres)
{
}

void CSphericalPositionObjectiveFunction::TransformNominal(const CTransform& transform)
{
    for (CPoint& p : m_nominal)
        p = p.InverseTransform(transform);
}

std::vector<double> CSphericalPositionObjectiveFunction::Distances(size_t k, const CTransform& transform) const
{
    return {m_nominal[k].InverseTransform(transform).DistanceTo(m_measured[k])};
}

CPlanarPositionObjectiveFunction::CPlanarPositionObjectiveFunction(
    CDatumEvaluator* evaluator, const std::vector<IGDTFeature*>& features, const std::vector<CPoint>& planePoints,
    const std::vector<CVector>& planeNormals, const std::vector<CPoint>& pointsA, const std::vector<CPoint>& pointsB,
    const std::vector<CPoint>& pointsC, const std::vector<CPoint>& pointsD, const std::vector<double>& tolerances)
    : CPositionObjectiveFunction(evaluator, features, tolerances), m_points(planePoints), m_normals(planeNormals),
      m_a(pointsA), m_b(pointsB), m_c(pointsC), m_d(pointsD)
{
}

void CPlanarPositionObjectiveFunction::TransformNominal(const CTransform& transform)
{
    for (CPoint& p : m_points)
        p = p.InverseTransform(transform);
    for (CVector& v : m_normals)
        v = v.InverseTransform(transform);
}

std::vector<double> CPlanarPositionObjectiveFunction::Distances(size_t k, const CTransform& transform) const
{
    const CPlane plane(m_points[k].InverseTransform(transform), m_normals[k].InverseTransform(transform));
    return {plane.DistanceTo(m_a[k]), plane.DistanceTo(m_b[k]), plane.DistanceTo(m_c[k]), plane.DistanceTo(m_d[k])};
}

} // namespace GDTAnalysis
