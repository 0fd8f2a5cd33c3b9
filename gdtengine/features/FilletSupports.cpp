/*
 * Checks and evaluates the radius, profile and composite profile tolerances of a fillet from its
 * comparison points. Check tests whether a tolerance is complete enough, while Evaluate solves the
 * fillet if it has no points yet and then judges. The radius is fitted and compared with the size
 * limits here; the profile kinds share one guard and pass the work to CFittingGDT. Zones are built
 * from the points by the surface profile support, and the line profile support borrows them.
 */
#include "gdtengine/features/FilletSupports.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/FilletFeature.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/numerics/Statistics.h"
#include "gdtengine/tolerances/LineProfileTolerances.h"
#include "gdtengine/tolerances/ProfileTolerances.h"
#include "gdtengine/tolerances/SizeTolerances.h"

#include <cmath>
#include <memory>

namespace GDTAnalysis
{

namespace
{
constexpr double FilletRadiusAllowance = 1e-12;
constexpr int FilletNoPlanarDirection = 79;

// The fitted radius of the fillet judged against the size limits of `tolerance`; false, with
// the reason in the error list, when it cannot be.
bool FitAndJudgeRadius(CGDTFillet& fillet, IGDTAnnotation& tolerance)
{
    // Points that already exist are used again, so only a fillet without them is solved here.
    if (fillet.GetComparisonPoints().empty())
        fillet.Solve();
    // The nominal radius starts at 0, so a fillet whose design radius was never set stops here.
    if (fillet.GetNominalRadius() <= 0.0)
        return Refuse(ErrorCodes::FeatureNotEvaluated, fillet);
    IGDTSizeTolerance* size = SizeToleranceOf(&tolerance);
    auto* radius = ToleranceOfKind<IGDTRadius>(&tolerance, GDTIds::RadiusType);
    if (!size || !radius)
        return false;
    double lower = 0.0, upper = 0.0;
    if (!size->GetSizeLimits(lower, upper, false, 0.0))
        return Refuse(ErrorCodes::DimensionValuesUndefined, tolerance);
    Points points;
    for (const CCompPt& point : fillet.GetComparisonPoints())
        points.push_back(point.GetPoint1());
    CStatistics statistics;
    CCircle circle;
    if (!statistics.FitCircle(points, circle, false, false))
        return Refuse(ErrorCodes::InvalidPointDistribution, fillet);
    // The limits are diameters; the record speaks of radii.
    const double fitted = circle.GetRadius(), diameter = 2.0 * fitted;
    // The allowance widens both limits, so rounding in the doubled radius can't reject a diameter
    // lying exactly on a limit.
    const bool passes = lower - FilletRadiusAllowance <= diameter && diameter <= upper + FilletRadiusAllowance;
    radius->SetMeasuredValue(fitted);
    // Out of limits is still a completed evaluation: status 2 with a true return. False is kept
    // for a radius that could not be judged.
    radius->SetStatus(passes ? 1 : 2);
    // Distance of the diameter from the middle of the limits, less half their width, halved to
    // speak of radii. With limits 9.8 and 10.2, a fitted radius of 5.2 gives (0.4 - 0.2) / 2 = 0.1
    // outside; a radius of 5.05 gives (0.1 - 0.2) / 2 = -0.05, negative because it lies inside.
    const double excess = (std::fabs((lower + upper) / 2.0 - diameter) - (upper - lower) / 2.0) * 0.5;
    radius->SetResults({CRadiusResult(radius->GetFeature(), fitted, excess, fillet.GetNominalRadius())});
    return true;
}

// A profile evaluation on the fillet's comparison points, built first when there are none;
// without any, error 5 naming the tolerance. Status 3 on failure.
template <class Tolerance, class Body> bool EvaluateOnPoints(CGDTFillet& fillet, Tolerance* tolerance, Body body)
{
    // Null also stands for an annotation of another kind, as ToleranceOfKind returns it; there is
    // then no tolerance to mark with a status.
    if (!tolerance)
        return false;
    if (fillet.GetComparisonPoints().empty())
        fillet.Solve();
    if (fillet.GetComparisonPoints().empty()) {
        Refuse(ErrorCodes::InvalidNumberOfPointsForTolerance, *tolerance);
        tolerance->SetStatus(3);
        return false;
    }
    CFittingGDT fitting;
    if (body(fitting))
        return true;
    tolerance->SetStatus(3);
    return false;
}

bool CheckLineProfileOn(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTLineProfile>(annotation, GDTIds::LineProfileType);
    if (!tolerance)
        return false;
    // The datum check runs even when the direction is missing. Its answer is held back, so an
    // invalid direction decides the result first.
    const bool framed = tolerance->CheckDatums(false);
    if (!tolerance->GetPlanarDirection().IsValid())
        return Refuse(FilletNoPlanarDirection, *tolerance);
    return framed;
}
} // namespace

bool CFilletRadiusSupport::Check(IGDTAnnotation* tolerance)
{
    // Asks for the limits with the same arguments as the evaluation, so limits missing there are
    // already noticed here.
    IGDTSizeTolerance* size = SizeToleranceOf(tolerance);
    double lower = 0.0, upper = 0.0;
    return size && size->GetSizeLimits(lower, upper, false, 0.0);
}

bool CFilletRadiusSupport::Evaluate(IGDTAnnotation* tolerance)
{
    // Without a tolerance the error can only name the fillet, and no status is set.
    if (!tolerance)
        return Refuse(ErrorCodes::FeatureNotEvaluated, m_owner);
    if (FitAndJudgeRadius(m_owner, *tolerance))
        return true;
    tolerance->SetStatus(3);
    return false;
}

bool CFilletSurfaceProfileSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTSurfaceProfile>(annotation, GDTIds::SurfaceProfileType);
    return tolerance && tolerance->CheckDatums(false);
}

bool CFilletSurfaceProfileSupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTSurfaceProfile>(annotation, GDTIds::SurfaceProfileType);
    return EvaluateOnPoints(m_owner, tolerance,
                            [&](CFittingGDT& fitting) { return fitting.EvaluateSurfaceProfile(tolerance); });
}

bool CFilletSurfaceProfileSupport::GetZoneCount(IGDTProfile*, int& count)
{
    // One zone per comparison point, matching what CreateZones appends. Nothing is solved here, so
    // a fillet without points answers true with a count of 0.
    count = static_cast<int>(m_owner.GetComparisonPoints().size());
    return true;
}

bool CFilletSurfaceProfileSupport::CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator,
                                               ProfileZones& zones)
{
    if (!tolerance || !evaluator)
        return false;
    const CTransform frame0 = evaluator->GetFrame0(), frame1 = evaluator->GetFrame1();
    const double lower = tolerance->GetLowerOffset(), upper = tolerance->GetUpperOffset();
    for (const CCompPt& point : m_owner.GetComparisonPoints()) {
        // The first point and normal go into frame 1, the second pair into frame 0. Keep each pair
        // with its own frame, since the zone plane below is laid through the second point.
        const CCompPt inFrames(
            point.GetPoint1().InverseTransform(frame1), CUnitVector(point.GetNormal1().InverseTransform(frame1)),
            point.GetPoint2().InverseTransform(frame0), CUnitVector(point.GetNormal2().InverseTransform(frame0)));
        const CPlane plane(inFrames.GetPoint2(), inFrames.GetNormal2());
        // Appended in the order of the points; zones already in the list stay.
        zones.push_back(std::make_unique<CProfileZonePlanar>(plane, inFrames, &m_owner, lower, upper,
                                                             tolerance->GetDeviationMode()));
    }
    return true;
}

bool CFilletLineProfileSupport::Check(IGDTAnnotation* tolerance)
{
    return CheckLineProfileOn(tolerance);
}

bool CFilletLineProfileSupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTLineProfile>(annotation, GDTIds::LineProfileType);
    return EvaluateOnPoints(m_owner, tolerance,
                            [&](CFittingGDT& fitting) { return fitting.EvaluateLineProfile(tolerance); });
}

// The line zones are the surface zones, grouped by the evaluation.
bool CFilletLineProfileSupport::GetZoneCount(IGDTProfile* tolerance, int& count)
{
    // The line tolerance itself is handed on, so the zones take their offsets and deviation mode
    // from it.
    ISupportGDTSurfaceProfile* surface = SurfaceProfileSupportOf(&m_owner);
    return surface && surface->GetZoneCount(tolerance, count);
}

bool CFilletLineProfileSupport::CreateZones(IGDTProfile* tolerance, CDatumEvaluator* evaluator, ProfileZones& zones)
{
    ISupportGDTSurfaceProfile* surface = SurfaceProfileSupportOf(&m_owner);
    return surface && surface->CreateZones(tolerance, evaluator, zones);
}

bool CFilletCompositeLineProfileSupport::Check(IGDTAnnotation* tolerance)
{
    // The shared check asks for the line profile interface, so an annotation that doesn't answer
    // that id fails here, whereas Evaluate asks for the composite one.
    return CheckLineProfileOn(tolerance);
}

bool CFilletCompositeLineProfileSupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTCompositeLineProfile>(annotation, GDTIds::CompositeLineProfileType);
    return EvaluateOnPoints(m_owner, tolerance,
                            [&](CFittingGDT& fitting) { return fitting.EvaluateCompositeLineProfile(tolerance); });
}

bool CFilletCompositeSurfaceProfileSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance =
        ToleranceOfKind<IGDTCompositeSurfaceProfile>(annotation, GDTIds::CompositeSurfaceProfileType);
    // Unlike the line kinds, no planar direction is needed; the datums alone decide.
    return tolerance && tolerance->CheckDatums(false);
}

bool CFilletCompositeSurfaceProfileSupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance =
        ToleranceOfKind<IGDTCompositeSurfaceProfile>(annotation, GDTIds::CompositeSurfaceProfileType);
    // Capturing by reference is sound because the body runs before EvaluateOnPoints returns, and
    // only with a tolerance that isn't null.
    return EvaluateOnPoints(m_owner, tolerance, [&](CFittingGDT& fitting) {
        return fitting.EvaluateCompositeSurfaceProfile(tolerance);
    });
}
} // namespace GDTAnalysis
