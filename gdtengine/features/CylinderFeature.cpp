#include "gdtengine/features/CylinderFeature.h"

#include "gdtengine/features/Convergence.h"
#include "gdtengine/features/RoundFeatures.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/model/InterfaceIds.h"
#include "gdtengine/numerics/ExtremeFits.h"
#include "gdtengine/numerics/MinimumSeparation.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

namespace
{
// Points whose least-squares plane leaves a range below this (mm, the engine's unit; a quarter
// of a smaller nominal radius) lie in one cross-section.
constexpr double PlanarRange = 0.5;
constexpr int MaxCompensationFits = 100;
constexpr int ExtremeRadiusFit = 4;

enum Shape
{
    NoShape = 0,
    CylinderShape = 1,
    CircleShape = 3,
};

// Runs `fit` on a scratch record of the fit type's class.
template <class Fit>
bool WithFitter(int fitType, Fit fit)
{
    switch (fitType)
    {
    case 1: { CMinCircumscribe f; return fit(f); }
    case 2: { CMaxInscribe f; return fit(f); }
    case 3: { CMinimumSeparation f; return fit(f); }
    default: { CLeastSquares f; return fit(f); }
    }
}

// Largest distance of a point from `axis`, the smallest for a hole (first point first).
double ExtremeRadius(const std::vector<CPoint>& points, const CLine& axis, bool internal)
{
    double radius = axis.DistanceTo(points.front());
    for (const CPoint& p : points)
    {
        const double d = axis.DistanceTo(p);
        if (internal ? d < radius : d > radius)
            radius = d;
    }
    return radius;
}

CLine AxisOf(const CCylinder& cylinder)
{
    return CLine(cylinder.GetAxisPoint(), cylinder.GetAxis());
}

bool SameCylinder(const CCylinder& a, const CCylinder& b)
{
    const CVector d(a.GetAxisPoint(), b.GetAxisPoint());
    const CVector n = a.GetAxis() - b.GetAxis();
    for (double v : {d.GetX(), d.GetY(), d.GetZ(), n.GetX(), n.GetY(), n.GetZ(), a.GetRadius() - b.GetRadius()})
        if (std::fabs(v) >= ConvergedWithin)
            return false;
    return true;
}
} // namespace

bool CGDTCylinder::QueryInterface(int id, void** out)
{
    switch (id)
    {
    case GDTIds::Object:
    case GDTIds::Feature:
    case GDTIds::CylinderType:
        *out = static_cast<IGDTObject*>(this);
        return true;
    case GDTIds::SimpleCylinder:
        *out = static_cast<IGDTSimpleCylinder*>(this);
        return true;
    case GDTIds::MeasurePoints:
        *out = static_cast<IMeasurePoints*>(this);
        return true;
    case GDTIds::Prismatic:
        *out = static_cast<IGDTPrismatic*>(this);
        return true;
    case GDTIds::ConstructPoints:
        *out = static_cast<IGDTConstructPoints*>(this);
        return true;
    case GDTIds::FeatureOfSize:
        *out = static_cast<IGDTFeatureOfSize*>(this);
        return true;
    case GDTIds::DistanceBetweenOrigin:
        *out = static_cast<ISupportGDTDistanceBetweenOrigin*>(this);
        return true;
    case GDTIds::AngleBetweenOrigin:
        *out = static_cast<ISupportGDTAngleBetweenOrigin*>(this);
        return true;
    case GDTIds::DatumLine:
        *out = static_cast<ISupportDatumLine*>(this);
        return true;
    case GDTIds::PointReducible:
        *out = static_cast<ISupportPointReducible*>(this);
        return true;
    case GDTIds::LineReducible:
        *out = static_cast<ISupportLineReducible*>(this);
        return true;
    case CCylinderCylindricitySupport::Id:
        return AnswerWith<CCylinderCylindricitySupport>(*this, out);
    case CCylinderDiameterSupport::Id:
        return AnswerWith<CCylinderDiameterSupport>(*this, out);
    case CCylinderRadiusSupport::Id:
        return AnswerWith<CCylinderRadiusSupport>(*this, out);
    case GDTIds::SupportFor(GDTIds::DatumType):
        return AnswerWith<CDatumLabelSupport<CGDTCylinder>>(*this, out);
    case GDTIds::SupportFor(GDTIds::PositionType):
        *out = static_cast<ISupportGDTBase*>(static_cast<CCylinderPositionSupport*>(this));
        return true;
    case CCylinderCompositePositionSupport::Id:
        return AnswerWith<CCylinderCompositePositionSupport>(*this, out);
    case CCylinderAngularitySupport::Id:
        return AnswerWith<CCylinderAngularitySupport>(*this, out);
    case CCylinderPerpendicularitySupport::Id:
        return AnswerWith<CCylinderPerpendicularitySupport>(*this, out);
    case CCylinderParallelismSupport::Id:
        return AnswerWith<CCylinderParallelismSupport>(*this, out);
    case CCylinderStraightnessSupport::Id:
        return AnswerWith<CCylinderStraightnessSupport>(*this, out);
    case CCylinderCircularitySupport::Id:
        return AnswerWith<CCylinderCircularitySupport>(*this, out);
    case CCylinderCircularRunoutSupport::Id:
        return AnswerWith<CCylinderCircularRunoutSupport>(*this, out);
    case CCylinderTotalRunoutSupport::Id:
        return AnswerWith<CCylinderTotalRunoutSupport>(*this, out);
    case CCylinderConcentricitySupport::Id:
        return AnswerWith<CCylinderConcentricitySupport>(*this, out);
    case CCylinderSymmetrySupport::Id:
        return AnswerWith<CCylinderSymmetrySupport>(*this, out);
    case CCylinderSurfaceProfileSupport::Id:
        return AnswerWith<CCylinderSurfaceProfileSupport>(*this, out);
    case CLineProfileSupport<CGDTCylinder>::Id:
        return AnswerWith<CLineProfileSupport<CGDTCylinder>>(*this, out);
    case CCompositeProfileSupport<CGDTCylinder>::Id:
        return AnswerWith<CCompositeProfileSupport<CGDTCylinder>>(*this, out);
    case CCompositeLineProfileSupport<CGDTCylinder>::Id:
        return AnswerWith<CCompositeLineProfileSupport<CGDTCylinder>>(*this, out);
    case CCorTolSupport<CGDTCylinder>::Id:
        return AnswerWith<CCorTolSupport<CGDTCylinder>>(*this, out);
    case CDistanceBetweenSupport<CGDTCylinder>::Id:
        return AnswerWith<CDistanceBetweenSupport<CGDTCylinder>>(*this, out);
    case CAngleBetweenSupport<CGDTCylinder>::Id:
        return AnswerWith<CAngleBetweenSupport<CGDTCylinder>>(*this, out);
    case CCylinderDepthSupport::Id:
        return AnswerWith<CCylinderDepthSupport>(*this, out);
    case GDTIds::SupportFor(GDTIds::SurfaceFinishType):
        return AnswerWith<CSurfaceFinishSupport<CGDTCylinder>>(*this, out);
    case CCylinderTangencySupport::Id:
        return AnswerWith<CCylinderTangencySupport>(*this, out);
    default:
        return false;
    }
}

bool CGDTCylinder::GetNominalSize(double* size, int, double)
{
    if (!GetNominalCylinder().IsValid()) {
        GetErrorList()->emplace_back(ErrorCodes::NoNominalDefinition, GetName());
        return false;
    }
    *size = GetNominalCylinder().GetDiameter();
    return true;
}

int CGDTCylinder::GetTypeId()
{
    return GDTIds::CylinderType;
}

bool CGDTCylinder::Reset()
{
    SetActualCylinder(CCylinder());
    SetFittedShape(NoShape);
    SetFitTypeUsed(0);
    SetComparisonPoints({});
    ClearSpread();
    return true;
}

void CGDTCylinder::RecordResiduals(const std::vector<CPoint>& points, const CCylinder& cylinder)
{
    const CLine axis = AxisOf(cylinder);
    std::vector<double> residuals;
    for (const CPoint& p : points)
    {
        const double r = axis.DistanceTo(p) - cylinder.GetRadius();
        residuals.push_back(IsInternal() ? -r : r);
    }
    ComputeStatistics(residuals, 5);
}

bool CGDTCylinder::Fit(bool keepRadius, bool keepAxis)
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
    for (const CCompPt& c : comparison)
        points.push_back(c.GetPoint1());
    CCylinder cylinder = GetNominalCylinder();
    int shape = NoShape;
    int used = GetFitType();
    FitCylinder(points, GetFitType(), cylinder, shape, keepRadius, keepAxis);
    // No fit of the chosen kind: least squares in its place, recorded as the kind used.
    if (!cylinder.IsValid())
    {
        FitCylinder(points, 0, cylinder, shape, keepRadius, keepAxis);
        used = 0;
    }
    if (!cylinder.IsValid())
    {
        GetErrorList()->emplace_back(ErrorCodes::InvalidPointDistribution, GetName());
        return false;
    }
    SetActualCylinder(cylinder);
    SetFittedShape(shape);
    SetFitTypeUsed(used);
    RecordResiduals(points, cylinder);
    return true;
}

bool CGDTCylinder::FitCircleStep(const std::vector<CPoint>& points, int fitType, const CCylinder& start,
                                 const CPlane& plane, bool keepRadius, bool keepAxis, CCylinder& result)
{
    std::vector<CPoint> circlePoints;
    if (keepAxis)
    {
        for (const CPoint& p : points)
            for (const CPoint& q : ProjectPointOnPlane(p, plane))
                circlePoints.push_back(q);
    }
    else
        circlePoints = points;
    if (circlePoints.empty())
        return false;
    CCircle circle(start.GetAxisPoint(), start.GetAxis(), start.GetRadius());
    if (!WithFitter(fitType, [&](auto& fitter) { return fitter.FitCircle(circlePoints, circle, keepRadius, false); }))
        return false;
    double radius = circle.GetRadius();
    if (fitType == ExtremeRadiusFit && !keepRadius)
        radius = ExtremeRadius(circlePoints, CLine(circle.GetCenter(), circle.GetNormal()), IsInternal());
    CVector normal = circle.GetNormal();
    const CCylinder nominal = GetNominalCylinder();
    if (nominal.IsValid() && nominal.GetAxis().Dot(normal) < 0.0)
        normal = normal * -1.0;
    result = CCylinder(circle.GetCenter(), normal, radius);
    return result.IsValid();
}

bool CGDTCylinder::FitCylinder(const std::vector<CPoint>& points, int fitType, CCylinder& cylinder, int& shape,
                               bool keepRadius, bool keepAxis)
{
    const CCylinder start = cylinder;
    CCylinder result;
    shape = NoShape;
    if (points.empty())
    {
        cylinder = result;
        return true;
    }
    const CCylinder nominal = GetNominalCylinder();
    double threshold = PlanarRange;
    if (nominal.IsValid() && nominal.GetRadius() / 4.0 < PlanarRange)
        threshold = nominal.GetRadius() / 4.0;

    CLeastSquares planeFit;
    CPlane plane;
    if (planeFit.FitPlane(points, plane, false, keepAxis) && planeFit.GetRange() < threshold &&
        FitCircleStep(points, fitType, start, plane, keepRadius, keepAxis, result))
    {
        shape = CircleShape;
        cylinder = result;
        return true;
    }

    const bool extreme = fitType == ExtremeRadiusFit && !keepRadius;
    CCylinder fitted = start;
    bool ok = false;
    if (nominal.IsValid())
    {
        ok = WithFitter(fitType, [&](auto& fitter) {
            return fitter.FitCylinder(points, nominal.GetAxis(), fitted, keepRadius, keepAxis);
        });
        if (ok && nominal.GetAxis().Dot(fitted.GetAxis()) < 0.0)
            fitted = CCylinder(fitted.GetAxisPoint(), fitted.GetAxis() * -1.0, fitted.GetRadius());
    }
    else if (!keepRadius && !keepAxis)
    {
        fitted = CCylinder();
        ok = WithFitter(fitType, [&](auto& fitter) { return fitter.FitCylinder(points, fitted); });
    }
    if (ok && extreme)
        fitted = CCylinder(fitted.GetAxisPoint(), fitted.GetAxis(), ExtremeRadius(points, AxisOf(fitted), IsInternal()));
    if (ok && fitted.IsValid())
    {
        result = fitted;
        shape = CylinderShape;
    }
    else if (FitCircleStep(points, fitType, start, plane, keepRadius, keepAxis, result))
        shape = CircleShape;
    else
        result = CCylinder();
    cylinder = result;
    return true;
}

bool CGDTCylinder::BuildComparisonPoints()
{
    const std::vector<CProbePoint> probes = GetProbePoints();
    std::vector<CPoint> compensated;
    std::vector<CUnitVector> directions;
    std::vector<CCompPt> provisional;
    for (const CProbePoint& probe : probes)
    {
        const CUnitVector n(probe.GetActualNormal());
        compensated.push_back(probe.GetActualPoint() + n * -probe.GetProbeRadius());
        directions.push_back(n);
        provisional.emplace_back(probe.GetActualPoint(), n, probe.GetActualPoint(), n);
    }
    UpdateNominalSides(provisional);
    CCylinder current;
    int shape = NoShape;
    FitCylinder(compensated, 0, current, shape, false, false);
    if (!current.IsValid())
    {
        SetComparisonPoints(provisional);
        return true;
    }
    for (int fit = 0; fit < MaxCompensationFits; ++fit)
    {
        CompensateAboutAxis(probes, AxisOf(current), IsInternal(), [](const CPoint& p) { return p; }, compensated, directions);
        CCylinder next;
        FitCylinder(compensated, 0, next, shape, false, false);
        if (!next.IsValid())
            continue;
        const bool converged = SameCylinder(current, next);
        current = next;
        if (converged)
            break;
    }
    std::vector<CCompPt> comparison;
    for (size_t i = 0; i < compensated.size(); ++i)
        comparison.emplace_back(compensated[i], directions[i], compensated[i], directions[i]);
    SetActualCylinder(current);
    SetFittedShape(shape);
    RecordResiduals(compensated, current);
    UpdateNominalSides(comparison);
    SetFitTypeUsed(0);
    SetComparisonPoints(comparison);
    return true;
}

bool CGDTCylinder::UpdateNominalSides(std::vector<CCompPt>& points)
{
    const CCylinder nominal = GetNominalCylinder();
    if (!nominal.IsValid())
        return false;
    const CCylinder actual = GetActualCylinder();
    const CLine actualAxis = AxisOf(actual);
    SetRadialNominalSides(points, AxisOf(nominal), nominal.GetRadius(), actual.IsValid() ? &actualAxis : nullptr,
                          IsInternal());
    return true;
}
} // namespace GDTAnalysis
