/*
 * Fits a circle to probed points and hands out the interfaces through which the circle and its
 * tolerance supports are reached. Fit takes the stored comparison points, or has
 * BuildComparisonPoints make them from the probes, then passes them to FitByKind and stores the
 * circle, its shape, the kind used and the residual statistics. BuildComparisonPoints relies on
 * FitByKind too, since the direction of probe compensation depends on the circle being fitted.
 * Stored comparison points are reused until they are cleared, as Reset does.
 */
#include "gdtengine/features/CircleFeature.h"

#include "gdtengine/features/Convergence.h"
#include "gdtengine/features/RoundFeatures.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/numerics/ExtremeFits.h"
#include "gdtengine/numerics/MinimumSeparation.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int MaxCircleCompensationFits = 100;
constexpr int CircleExtremeRadiusFit = 4;
constexpr int CircleShape = 3;

// Distances to this line are radii: they leave out how far a point lies above or below the
// circle's plane.
CLine CircleAxis(const CCircle& circle)
{
    return CLine(circle.GetCenter(), circle.GetNormal());
}

// Compares seven differences, the components of centre and normal and the radius, each against the
// same limit. The normals are compared with their sense, not just as lines.
bool SameCircle(const CCircle& a, const CCircle& b)
{
    const CVector d(a.GetCenter(), b.GetCenter());
    const CVector n = a.GetNormal() - b.GetNormal();
    for (double v : {d.GetX(), d.GetY(), d.GetZ(), n.GetX(), n.GetY(), n.GetZ(), a.GetRadius() - b.GetRadius()})
        if (std::fabs(v) >= ConvergedWithin)
            return false;
    return true;
}

// Distance of the first point from `axis`, then the smallest of all for a hole, the largest for a boss.
double ExtremeCircleRadius(const std::vector<CPoint>& points, const CLine& axis, bool internal)
{
    // Needs at least one point; FitByKind calls it only with a non-empty list. For distances 5.02,
    // 4.98 and 5.01 a hole gives 4.98 and a boss 5.02.
    double radius = axis.DistanceTo(points.front());
    for (const CPoint& p : points)
    {
        const double d = axis.DistanceTo(p);
        if (internal ? d < radius : d > radius)
            radius = d;
    }
    return radius;
}
} // namespace

CPoint IGDTProjectionPlane::Project(const CPoint& p) const
{
    const CPlane& plane = m_secondPlane.IsValid() ? m_secondPlane : m_firstPlane;
    if (!plane.IsValid())
        return p;
    const PointList foot = ProjectPointOnPlane(p, plane);
    // Without a foot point the input is kept, so each call yields one point and lists built from
    // it keep their length.
    return foot.empty() ? p : foot.front();
}

// Each pointer is cast to the interface asked for before it becomes a void pointer, because the
// bases of this class can lie at different addresses. The caller must turn it back into exactly
// that interface. For an unknown id, out is left as it was.
bool CGDTCircle::QueryInterface(int id, void** out)
{
    switch (id)
    {
    case GDTIds::Object:
    case GDTIds::Feature:
    case GDTIds::CircleType:
        *out = static_cast<IGDTObject*>(this);
        return true;
    case GDTIds::SimpleCircle:
        *out = static_cast<IGDTSimpleCircle*>(this);
        return true;
    case GDTIds::DistanceBetweenOrigin:
        *out = static_cast<ISupportGDTDistanceBetweenOrigin*>(this);
        return true;
    case GDTIds::AngleBetweenOrigin:
        *out = static_cast<ISupportGDTAngleBetweenOrigin*>(this);
        return true;
    case GDTIds::MeasurePoints:
        *out = static_cast<IMeasurePoints*>(this);
        return true;
    case GDTIds::Prismatic:
        *out = static_cast<IGDTPrismatic*>(this);
        return true;
    case GDTIds::ProjectionPlane:
        *out = static_cast<IGDTProjectionPlane*>(this);
        return true;
    case GDTIds::ConstructPoints:
        *out = static_cast<IGDTConstructPoints*>(this);
        return true;
    case GDTIds::FeatureOfSize:
        *out = static_cast<IGDTFeatureOfSize*>(this);
        return true;
    case GDTIds::DatumLine:
        *out = static_cast<ISupportDatumLine*>(this);
        return true;
    case GDTIds::PointReducible:
        *out = static_cast<ISupportPointReducible*>(this);
        return true;
    case CCircleDiameterSupport::Id:
        return AnswerWith<CCircleDiameterSupport>(*this, out);
    case CCircleRadiusSupport::Id:
        return AnswerWith<CCircleRadiusSupport>(*this, out);
    case CCircleDatumSupport::Id:
        return AnswerWith<CCircleDatumSupport>(*this, out);
    // The cast passes through the position support first, so the ISupportGDTBase handed out is
    // that support's own and not another base's.
    case GDTIds::SupportFor(GDTIds::PositionType):
        *out = static_cast<ISupportGDTBase*>(static_cast<CCirclePositionSupport*>(this));
        return true;
    case GDTIds::SupportFor(GDTIds::CompositePositionType):
        *out = static_cast<ISupportGDTBase*>(static_cast<CCircleCompositePositionSupport*>(this));
        return true;
    case CCircleCircularitySupport::Id:
        return AnswerWith<CCircleCircularitySupport>(*this, out);
    case CCircleCircularRunoutSupport::Id:
        return AnswerWith<CCircleCircularRunoutSupport>(*this, out);
    case CCircleTotalRunoutSupport::Id:
        return AnswerWith<CCircleTotalRunoutSupport>(*this, out);
    case CCircleConcentricitySupport::Id:
        return AnswerWith<CCircleConcentricitySupport>(*this, out);
    case CCircleSymmetrySupport::Id:
        return AnswerWith<CCircleSymmetrySupport>(*this, out);
    case CLineProfileSupport<CGDTCircle>::Id:
        return AnswerWith<CLineProfileSupport<CGDTCircle>>(*this, out);
    case CCircleSurfaceProfileSupport::Id:
        return AnswerWith<CCircleSurfaceProfileSupport>(*this, out);
    case CCompositeLineProfileSupport<CGDTCircle>::Id:
        return AnswerWith<CCompositeLineProfileSupport<CGDTCircle>>(*this, out);
    case CCompositeProfileSupport<CGDTCircle>::Id:
        return AnswerWith<CCompositeProfileSupport<CGDTCircle>>(*this, out);
    case CCorTolSupport<CGDTCircle>::Id:
        return AnswerWith<CCorTolSupport<CGDTCircle>>(*this, out);
    case CDistanceBetweenSupport<CGDTCircle>::Id:
        return AnswerWith<CDistanceBetweenSupport<CGDTCircle>>(*this, out);
    case CCircleCylindricitySupport::Id:
        return AnswerWith<CCircleCylindricitySupport>(*this, out);
    case CAngleBetweenSupport<CGDTCircle>::Id:
        return AnswerWith<CAngleBetweenSupport<CGDTCircle>>(*this, out);
    case GDTIds::SupportFor(GDTIds::SurfaceFinishType):
        return AnswerWith<CSurfaceFinishSupport<CGDTCircle>>(*this, out);
    default:
        return false;
    }
}

int CGDTCircle::GetTypeId()
{
    return GDTIds::CircleType;
}

CLine CGDTCircle::GetNominalAxis()
{
    return CircleAxis(GetNominalCircle());
}

CLine CGDTCircle::GetActualAxis()
{
    return CircleAxis(GetActualCircle());
}

bool CGDTCircle::GetAxisExtent(const CCircle& circle, int, CPoint* start, CPoint* end)
{
    // Tests the feature's own actual circle, whichever circle is passed: even for the nominal one
    // the answer is false, with start and end untouched, until there is an actual circle.
    if (!GetActualCircle().IsValid())
        return false;
    *start = *end = circle.GetCenter();
    return true;
}

bool CGDTCircle::GetAxisEndPoints(CPoint& first, CPoint& second)
{
    return GetAxisExtent(GetActualCircle(), 0, &first, &second);
}

bool CGDTCircle::ConstructPoints(bool actual, std::vector<CPoint>& out)
{
    const CCircle circle = actual ? GetActualCircle() : GetNominalCircle();
    if (!circle.IsValid())
    {
        GetErrorList()->emplace_back(actual ? ErrorCodes::FeatureNotEvaluated : ErrorCodes::NoNominalDefinition,
                                     GetName());
        return false;
    }
    out.push_back(circle.GetCenter());
    return true;
}

bool CGDTCircle::GetNominalSize(double* size, int, double)
{
    if (!GetNominalCircle().IsValid())
    {
        GetErrorList()->emplace_back(ErrorCodes::NoNominalDefinition, GetName());
        return false;
    }
    *size = GetNominalCircle().GetDiameter();
    return true;
}

bool CGDTCircle::GetNominalPoint(CPoint& point, CUnitVector& direction)
{
    const CCircle circle = GetNominalCircle();
    if (!circle.IsValid())
        return false;
    point = circle.GetCenter();
    direction = CUnitVector(circle.GetNormal());
    return true;
}

bool CGDTCircle::GetActualPoint(CPoint& point, CUnitVector& direction)
{
    const CCircle circle = GetActualCircle();
    if (!circle.IsValid())
        return false;
    point = circle.GetCenter();
    direction = CUnitVector(circle.GetNormal());
    return true;
}

// Emptying the comparison points is what makes the next Fit compensate the probes afresh; while
// they are present, Fit works from them.
bool CGDTCircle::Reset()
{
    SetActualCircle(CCircle());
    SetFitTypeUsed(0);
    SetFittedShape(0);
    SetComparisonPoints({});
    ClearSpread();
    return true;
}

void CGDTCircle::RecordResiduals(const std::vector<CPoint>& points, const CCircle& circle)
{
    const CLine axis = CircleAxis(circle);
    std::vector<double> residuals;
    for (const CPoint& p : points)
    {
        // A point 5.02 from the axis of a circle of radius 5 gives 0.02 for a boss and -0.02 for a
        // hole, whose material lies outside the circle.
        const double r = axis.DistanceTo(p) - circle.GetRadius();
        residuals.push_back(IsInternal() ? -r : r);
    }
    ComputeStatistics(residuals, 3);
}

bool CGDTCircle::Fit(bool keepRadius, bool keepCentre)
{
    GetErrorList()->clear();
    SetSolved(false);
    if (GetComparisonPoints().empty())
        BuildComparisonPoints();
    const std::vector<CCompPt> comparison = GetComparisonPoints();
    if (comparison.empty())
    {
        GetErrorList()->emplace_back(ErrorCodes::InvalidNumberOfPoints, GetName());
        return false;
    }
    std::vector<CPoint> points;
    // Projected here too, because BuildComparisonPoints stores bare probe points when its first
    // fit fails, and those have not been through the plane.
    for (const CCompPt& c : comparison)
        points.push_back(Project(c.GetPoint1()));
    CCircle circle = GetNominalCircle();
    int shape = 0;
    int used = GetFitType();
    FitByKind(points, GetFitType(), circle, shape, keepRadius, keepCentre);
    // No fit of the chosen kind: least squares in its place, recorded as the kind used.
    if (!circle.IsValid())
    {
        FitByKind(points, 0, circle, shape, keepRadius, keepCentre);
        used = 0;
    }
    if (!circle.IsValid())
    {
        GetErrorList()->emplace_back(ErrorCodes::InvalidPointDistribution, GetName());
        return false;
    }
    // Replaces the least-squares result that BuildComparisonPoints may have stored. The residuals
    // use the same projected points as the fit, so the statistics belong to this circle.
    SetActualCircle(circle);
    SetFittedShape(shape);
    SetFitTypeUsed(used);
    RecordResiduals(points, circle);
    return true;
}

// Success shows in the validity of circle, not in the return value: an empty list or a failed fit
// leaves a default circle and shape 0. The fit itself runs on a copy of the incoming circle.
bool CGDTCircle::FitByKind(const std::vector<CPoint>& points, int fitType, CCircle& circle, int& shape,
                           bool keepRadius, bool keepCentre)
{
    shape = 0;
    CCircle result;
    CCircle work = circle;
    bool fitted = false;
    if (!points.empty())
    {
        switch (fitType)
        {
        case 1: {
            CMinCircumscribe fit;
            fitted = fit.FitCircle(points, work, keepRadius, keepCentre);
            break;
        }
        case 2: {
            CMaxInscribe fit;
            fitted = fit.FitCircle(points, work, keepRadius, keepCentre);
            break;
        }
        case 3: {
            CMinimumSeparation fit;
            fitted = fit.FitCircle(points, work, keepRadius, keepCentre);
            break;
        }
        default: {
            CLeastSquares fit;
            fitted = fit.FitCircle(points, work, keepRadius, keepCentre);
            // Only the radius changes; centre and normal stay those of least squares. A held
            // radius is left alone, since replacing it would undo keepRadius.
            if (fitted && fitType == CircleExtremeRadiusFit && !keepRadius)
                work = CCircle(work.GetCenter(), work.GetNormal(),
                               ExtremeCircleRadius(points, CircleAxis(work), IsInternal()));
            break;
        }
        }
    }
    if (fitted)
    {
        CVector normal = work.GetNormal();
        const CCircle nominal = GetNominalCircle();
        // Turns the fitted normal to the nominal side: against a nominal (0, 0, 1), a fitted (0,
        // 0, -1) has a dot product of -1 and is reversed. Centre and radius do not depend on the
        // sense.
        if (nominal.IsValid() && nominal.GetNormal().Dot(normal) < 0.0)
            normal = normal * -1.0;
        result = CCircle(work.GetCenter(), normal, work.GetRadius());
        shape = CircleShape;
    }
    circle = result;
    return true;
}

// Compensation and fit depend on each other: the radial direction at a probe needs the axis, and
// the axis comes from the compensated points. A first circle from the probes' own normals starts
// the process, then compensation about the axis and refitting alternate until the circle settles
// or the pass limit is reached. Least squares is used throughout, whatever fit type is set.
bool CGDTCircle::BuildComparisonPoints()
{
    const std::vector<CProbePoint> probes = GetProbePoints();
    std::vector<CPoint> compensated;
    std::vector<CUnitVector> directions;
    std::vector<CCompPt> provisional;
    for (const CProbePoint& probe : probes)
    {
        const CUnitVector n(probe.GetActualNormal());
        // A reading at x = 6 with normal +x and probe radius 1 gives x = 5; the projection comes
        // after this shift.
        compensated.push_back(Project(probe.GetActualPoint() + n * -probe.GetProbeRadius()));
        directions.push_back(n);
        provisional.emplace_back(probe.GetActualPoint(), n, probe.GetActualPoint(), n);
    }
    SetNominalSides(provisional);
    CCircle current;
    int shape = 0;
    FitByKind(compensated, 0, current, shape, false, false);
    if (!current.IsValid())
    {
        // There is no axis to compensate about, so the uncompensated readings are stored; Fit then
        // still has points to try with its own fit type.
        SetComparisonPoints(provisional);
        return true;
    }
    for (int fit = 0; fit < MaxCircleCompensationFits; ++fit)
    {
        // The probes go in unchanged on each pass, with the newest axis; the points and directions
        // that come back feed the next fit and, after the last pass, the comparison points.
        CompensateAboutAxis(probes, CircleAxis(current), IsInternal(), [this](const CPoint& p) { return Project(p); },
                            compensated, directions);
        // The status is the last fit's, even where a failed refit keeps the current circle.
        CCircle next;
        FitByKind(compensated, 0, next, shape, false, false);
        if (!next.IsValid())
            continue;
        const bool converged = SameCircle(current, next);
        current = next;
        if (converged)
            break;
    }
    std::vector<CCompPt> comparison;
    for (size_t i = 0; i < compensated.size(); ++i)
        comparison.emplace_back(compensated[i], directions[i], compensated[i], directions[i]);
    // Must come before SetNominalSides, which reads the actual circle for its axis.
    SetActualCircle(current);
    SetFittedShape(shape);
    RecordResiduals(compensated, current);
    SetNominalSides(comparison);
    SetFitTypeUsed(0);
    SetComparisonPoints(comparison);
    return true;
}

bool CGDTCircle::SetNominalSides(std::vector<CCompPt>& points)
{
    const CCircle nominal = GetNominalCircle();
    if (!nominal.IsValid())
        return false;
    const CCircle actual = GetActualCircle();
    const CLine actualAxis = CircleAxis(actual);
    // The actual axis is passed only when there is an actual circle, and null otherwise. The
    // pointer refers to a local line, so it is good only for the duration of this call.
    SetRadialNominalSides(points, CircleAxis(nominal), nominal.GetRadius(), actual.IsValid() ? &actualAxis : nullptr,
                          IsInternal());
    return true;
}
} // namespace GDTAnalysis
