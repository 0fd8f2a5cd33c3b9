#include "gdtengine/evaluation/PositionObjectives.h"

#include "gdtengine/evaluation/TrialMotion.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

CPositionObjectiveFunction::CPositionObjectiveFunction(CDatumEvaluator* evaluator, const std::vector<double>& tolerances)
    : m_tolerances(tolerances), m_largest(LargestTolerance(tolerances)), m_evaluator(evaluator)
{
}

void CPositionObjectiveFunction::SetTolerances(const std::vector<double>& tolerances)
{
    m_tolerances = tolerances;
    m_largest = LargestTolerance(tolerances);
}

void CPositionObjectiveFunction::ZoneScore::Add(double distance, double tolerance)
{
    m_excess = std::max(m_excess, distance - 0.5 * tolerance);
    m_width = std::max(m_width, 2.0 * distance);
}

CTransform CPositionObjectiveFunction::MotionOf(const ZoneFreedoms& zone, const double* parameters)
{
    return FreeMotion(zone.free, parameters);
}

double CPositionObjectiveFunction::DatumShiftTerm(CTransform& motion) const
{
    if (!m_evaluator)
        return 0.0;
    const double shift = m_evaluator->GetDatumShift(motion);
    if (!(shift > 0.0))
        return 0.0;
    const double slope = m_largest > 0.0 ? std::max(25.0, 2.5 / m_largest) : 25.0;
    return std::max(1.0, m_largest) + shift * slope;
}

void CPositionObjectiveFunction::StoreDatumFrame(ZoneFreedoms& zone, int count, const bool* flags)
{
    zone.active = count;
    std::copy(flags, flags + 6, zone.free.begin());
}

int CPositionObjectiveFunction::KeepMovingFreedoms(ZoneFreedoms& zone, std::vector<int>& kinds)
{
    kinds.clear();
    if (!m_evaluator)
        return -1;
    bool flags[6];
    m_evaluator->GetDOFFlags(flags);
    std::copy(flags, flags + 6, zone.free.begin());
    const bool shiftInPlay = m_evaluator->CanFitDatumShift();
    for (int j = 0; j < 6; ++j) {
        if (!zone.free[j])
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
            zone.free[j] = false;
    }
    zone.active = AppendFreeKinds(zone.free, kinds);
    return zone.active;
}

CTransform CPositionObjectiveFunction::SolutionMotion(const ZoneFreedoms& zone, const std::vector<double>& parameters,
                                                      double& measured) const
{
    CTransform motion = MotionOf(zone, parameters.data());
    if (m_evaluator)
        m_evaluator->GetDatumShift(motion);
    measured = 0.0;
    return motion;
}

void CPositionObjectiveFunction::AppendResult(const ZoneFreedoms& zone, size_t k, std::initializer_list<double> distances,
                                              std::initializer_list<CPoint> points, const CTransform& frame1,
                                              std::vector<CPositionResult>& results, double& measured) const
{
    double width = -HugeValue, deviation = -HugeValue;
    for (double d : distances) {
        width = std::max(width, 2.0 * d);
        deviation = std::max(deviation, d - 0.5 * m_tolerances[k]);
        measured = std::max(measured, 2.0 * d);
    }
    std::vector<CPoint> partPoints;
    for (const CPoint& p : points)
        partPoints.push_back(p.Transform(frame1));
    results.emplace_back(zone.features[k], width, deviation, m_tolerances[k], partPoints);
}

CCylindricalPositionObjectiveFunction::CCylindricalPositionObjectiveFunction(
    CDatumEvaluator* evaluator, const std::vector<IGDTFeature*>& features, const std::vector<CPoint>& axisPoints,
    const std::vector<CVector>& axisDirections, const std::vector<CPoint>& endsA, const std::vector<CPoint>& endsB,
    const std::vector<double>& tolerances)
    : CPositionObjectiveFunction(evaluator, tolerances), m_points(axisPoints), m_directions(axisDirections),
      m_endsA(endsA), m_endsB(endsB), m_zone{features}
{
    m_zone.described = std::min({m_points.size(), m_directions.size(), m_endsA.size(), m_endsB.size()});
}

CLine CCylindricalPositionObjectiveFunction::MovedAxis(size_t k, const CTransform& transform) const
{
    return CLine(m_points[k].InverseTransform(transform), m_directions[k].InverseTransform(transform));
}

double CCylindricalPositionObjectiveFunction::Evaluate(const double* parameters)
{
    CTransform motion = MotionOf(m_zone, parameters);
    const double penalty = DatumShiftTerm(motion);
    return EvaluateAtTransform(motion) + penalty;
}

void CCylindricalPositionObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    count = KeepMovingFreedoms(m_zone, kinds);
}

void CCylindricalPositionObjectiveFunction::SetDatumFrame(int count, const bool* flags)
{
    StoreDatumFrame(m_zone, count, flags);
}

double CCylindricalPositionObjectiveFunction::EvaluateAtTransform(const CTransform& transform)
{
    ZoneScore score;
    for (size_t k = 0; k < FeatureCount(m_zone); ++k) {
        const CLine axis = MovedAxis(k, transform);
        score.Add(axis.DistanceTo(m_endsA[k]), ZoneSize(k));
        score.Add(axis.DistanceTo(m_endsB[k]), ZoneSize(k));
    }
    return score.Value(GetTolerance());
}

void CCylindricalPositionObjectiveFunction::FillResults(const std::vector<double>& parameters,
                                                        std::vector<CPositionResult>& results, double& measured,
                                                        CTransform& fit, CTransform frame1)
{
    fit = SolutionMotion(m_zone, parameters, measured);
    for (size_t k = 0; k < FeatureCount(m_zone); ++k) {
        const CLine axis = MovedAxis(k, fit);
        AppendResult(m_zone, k, {axis.DistanceTo(m_endsA[k]), axis.DistanceTo(m_endsB[k])}, {m_endsA[k], m_endsB[k]}, frame1,
                     results, measured);
    }
}

void CCylindricalPositionObjectiveFunction::TransformNominal(const CTransform& transform)
{
    for (CPoint& p : m_points)
        p = p.InverseTransform(transform);
    for (CVector& v : m_directions)
        v = v.InverseTransform(transform);
}

CRadialArcPositionObjectiveFunction::CRadialArcPositionObjectiveFunction(
    CDatumEvaluator* evaluator, const std::vector<IGDTFeature*>& features, const std::vector<CPoint>& points,
    const std::vector<CVector>& directions, const std::vector<CPoint>& endsA, const std::vector<CPoint>& endsB,
    const std::vector<double>& tolerances)
    : CPositionObjectiveFunction(evaluator, tolerances), m_points(points), m_directions(directions), m_endsA(endsA),
      m_endsB(endsB), m_zone{features}
{
    m_zone.described = std::min({m_points.size(), m_directions.size(), m_endsA.size(), m_endsB.size()});
}

CLine CRadialArcPositionObjectiveFunction::MovedDatumAxis(const CTransform& transform)
{
    return CLine(CPoint().InverseTransform(transform), CVector(0, 0, 1).InverseTransform(transform));
}

double CRadialArcPositionObjectiveFunction::NominalRadius(size_t k, const CLine& datumAxis,
                                                          const CTransform& transform) const
{
    return datumAxis.DistanceTo(m_points[k].InverseTransform(transform));
}

double CRadialArcPositionObjectiveFunction::Evaluate(const double* parameters)
{
    CTransform motion = MotionOf(m_zone, parameters);
    const double penalty = DatumShiftTerm(motion);
    return EvaluateAtTransform(motion) + penalty;
}

void CRadialArcPositionObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    count = KeepMovingFreedoms(m_zone, kinds);
}

void CRadialArcPositionObjectiveFunction::SetDatumFrame(int count, const bool* flags)
{
    StoreDatumFrame(m_zone, count, flags);
}

double CRadialArcPositionObjectiveFunction::EvaluateAtTransform(const CTransform& transform)
{
    const CLine datumAxis = MovedDatumAxis(transform);
    ZoneScore score;
    for (size_t k = 0; k < FeatureCount(m_zone); ++k) {
        const double radius = NominalRadius(k, datumAxis, transform);
        score.Add(std::fabs(datumAxis.DistanceTo(m_endsA[k]) - radius), ZoneSize(k));
        score.Add(std::fabs(datumAxis.DistanceTo(m_endsB[k]) - radius), ZoneSize(k));
    }
    return score.Value(GetTolerance());
}

void CRadialArcPositionObjectiveFunction::FillResults(const std::vector<double>& parameters,
                                                      std::vector<CPositionResult>& results, double& measured,
                                                      CTransform& fit, CTransform frame1)
{
    fit = SolutionMotion(m_zone, parameters, measured);
    const CLine datumAxis = MovedDatumAxis(fit);
    for (size_t k = 0; k < FeatureCount(m_zone); ++k) {
        const double radius = NominalRadius(k, datumAxis, fit);
        AppendResult(m_zone, k,
                     {std::fabs(datumAxis.DistanceTo(m_endsA[k]) - radius),
                      std::fabs(datumAxis.DistanceTo(m_endsB[k]) - radius)},
                     {m_endsA[k], m_endsB[k]}, frame1, results, measured);
    }
}

void CRadialArcPositionObjectiveFunction::TransformNominal(const CTransform& transform)
{
    for (CPoint& p : m_points)
        p = p.InverseTransform(transform);
    for (CVector& v : m_directions)
        v = v.InverseTransform(transform);
}

CSphericalPositionObjectiveFunction::CSphericalPositionObjectiveFunction(CDatumEvaluator* evaluator,
                                                                         const std::vector<IGDTFeature*>& features,
                                                                         const std::vector<CPoint>& nominalCentres,
                                                                         const std::vector<CPoint>& measuredCentres,
                                                                         const std::vector<double>& tolerances)
    : CPositionObjectiveFunction(evaluator, tolerances), m_nominal(nominalCentres), m_measured(measuredCentres),
      m_zone{features}
{
    m_zone.described = std::min(m_nominal.size(), m_measured.size());
}

double CSphericalPositionObjectiveFunction::CentreDistance(size_t k, const CTransform& transform) const
{
    return m_nominal[k].InverseTransform(transform).DistanceTo(m_measured[k]);
}

double CSphericalPositionObjectiveFunction::Evaluate(const double* parameters)
{
    CTransform motion = MotionOf(m_zone, parameters);
    const double penalty = DatumShiftTerm(motion);
    return EvaluateAtTransform(motion) + penalty;
}

void CSphericalPositionObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    count = KeepMovingFreedoms(m_zone, kinds);
}

void CSphericalPositionObjectiveFunction::SetDatumFrame(int count, const bool* flags)
{
    StoreDatumFrame(m_zone, count, flags);
}

double CSphericalPositionObjectiveFunction::EvaluateAtTransform(const CTransform& transform)
{
    ZoneScore score;
    for (size_t k = 0; k < FeatureCount(m_zone); ++k)
        score.Add(CentreDistance(k, transform), ZoneSize(k));
    return score.Value(GetTolerance());
}

void CSphericalPositionObjectiveFunction::FillResults(const std::vector<double>& parameters,
                                                      std::vector<CPositionResult>& results, double& measured,
                                                      CTransform& fit, CTransform frame1)
{
    fit = SolutionMotion(m_zone, parameters, measured);
    for (size_t k = 0; k < FeatureCount(m_zone); ++k)
        AppendResult(m_zone, k, {CentreDistance(k, fit)}, {m_measured[k]}, frame1, results, measured);
}

void CSphericalPositionObjectiveFunction::TransformNominal(const CTransform& transform)
{
    for (CPoint& p : m_nominal)
        p = p.InverseTransform(transform);
}

CPlanarPositionObjectiveFunction::CPlanarPositionObjectiveFunction(
    CDatumEvaluator* evaluator, const std::vector<IGDTFeature*>& features, const std::vector<CPoint>& planePoints,
    const std::vector<CVector>& planeNormals, const std::vector<CPoint>& pointsA, const std::vector<CPoint>& pointsB,
    const std::vector<CPoint>& pointsC, const std::vector<CPoint>& pointsD, const std::vector<double>& tolerances)
    : CPositionObjectiveFunction(evaluator, tolerances), m_points(planePoints), m_normals(planeNormals), m_a(pointsA),
      m_b(pointsB), m_c(pointsC), m_d(pointsD), m_zone{features}
{
    m_zone.described =
        std::min({m_points.size(), m_normals.size(), m_a.size(), m_b.size(), m_c.size(), m_d.size()});
}

CPlane CPlanarPositionObjectiveFunction::MovedPlane(size_t k, const CTransform& transform) const
{
    return CPlane(m_points[k].InverseTransform(transform), m_normals[k].InverseTransform(transform));
}

double CPlanarPositionObjectiveFunction::Evaluate(const double* parameters)
{
    CTransform motion = MotionOf(m_zone, parameters);
    const double penalty = DatumShiftTerm(motion);
    return EvaluateAtTransform(motion) + penalty;
}

void CPlanarPositionObjectiveFunction::Initialise(int& count, std::vector<int>& kinds)
{
    count = KeepMovingFreedoms(m_zone, kinds);
}

void CPlanarPositionObjectiveFunction::SetDatumFrame(int count, const bool* flags)
{
    StoreDatumFrame(m_zone, count, flags);
}

double CPlanarPositionObjectiveFunction::EvaluateAtTransform(const CTransform& transform)
{
    ZoneScore score;
    for (size_t k = 0; k < FeatureCount(m_zone); ++k) {
        const CPlane plane = MovedPlane(k, transform);
        for (const CPoint* p : {&m_a[k], &m_b[k], &m_c[k], &m_d[k]})
            score.Add(plane.DistanceTo(*p), ZoneSize(k));
    }
    return score.Value(GetTolerance());
}

void CPlanarPositionObjectiveFunction::FillResults(const std::vector<double>& parameters,
                                                   std::vector<CPositionResult>& results, double& measured,
                                                   CTransform& fit, CTransform frame1)
{
    fit = SolutionMotion(m_zone, parameters, measured);
    for (size_t k = 0; k < FeatureCount(m_zone); ++k) {
        const CPlane plane = MovedPlane(k, fit);
        AppendResult(m_zone, k, {plane.DistanceTo(m_a[k]), plane.DistanceTo(m_b[k]), plane.DistanceTo(m_c[k]), plane.DistanceTo(m_d[k])},
            {m_a[k], m_b[k], m_c[k], m_d[k]}, frame1, results, measured);
    }
}

void CPlanarPositionObjectiveFunction::TransformNominal(const CTransform& transform)
{
    for (CPoint& p : m_points)
        p = p.InverseTransform(transform);
    for (CVector& v : m_normals)
        v = v.InverseTransform(transform);
}

} // namespace GDTAnalysis
