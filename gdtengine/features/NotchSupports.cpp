#include "gdtengine/features/NotchSupports.h"

#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CompoundNotchFeature.h"
#include "gdtengine/features/NotchFeature.h"
#include "gdtengine/features/NotchGeometry.h"
#include "gdtengine/features/PositionZoneSize.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/model/ErrorCodes.h"
#include "gdtengine/tolerances/DepthTolerance.h"
#include "gdtengine/tolerances/OrientationTolerance.h"
#include "gdtengine/tolerances/PositionTolerance.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
constexpr int NotchSphericalZone = 26;
constexpr int NotchDiameterZone = 48;
constexpr int NotchRadialZone = 49;
constexpr int NotchPositionIncomplete = 27;
constexpr int NotchNoIntersection = 100;

CPoint NotchInFrame(const CPoint& p, const CTransform& frame)
{
    return p.InverseTransform(frame);
}

CVector NotchInFrame(const CVector& v, const CTransform& frame)
{
    return v.InverseTransform(frame);
}
} // namespace

template <class Owner> bool CNotchPositionSupport<Owner>::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTPosition>(annotation, GDTIds::PositionType);
    if (!tolerance)
        return false;
    const bool datums = tolerance->CheckDatums(false);
    const bool notDatum = tolerance->CheckNotDatum(&this->m_owner);
    switch (tolerance->GetZoneType()) {
    case 2:
        return Refuse(NotchSphericalZone, this->m_owner);
    case 0:
        return Refuse(NotchDiameterZone, this->m_owner);
    case 3:
        return Refuse(NotchRadialZone, this->m_owner);
    default:
        break;
    }
    double size = 0.0;
    if (tolerance->GetMaterialCondition() == 1 && !this->m_owner.GetMMCSize(size))
        return false;
    if (tolerance->GetMaterialCondition() == 2 && !this->m_owner.GetLMCSize(size))
        return false;
    return datums && notDatum;
}

template <class Owner> bool CNotchPositionSupport<Owner>::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTPosition>(annotation, GDTIds::PositionType);
    if (!tolerance)
        return false;
    if (!this->m_owner.GetActualNotch().IsValid())
        this->m_owner.Solve();
    bool done = false;
    if (this->m_owner.GetNominalNotch().IsValid() && this->m_owner.GetActualNotch().IsValid())
        done = CFittingGDT().EvaluatePosition(tolerance);
    else
        Refuse(NotchPositionIncomplete, this->m_owner);
    if (!done)
        tolerance->SetStatus(3);
    return done;
}

template <class Owner> bool CNotchPositionSupport<Owner>::ZoneEnds(IGDTPosition& tolerance, CPoint& first, CPoint& second)
{
    const CNotch actual = this->m_owner.GetActualNotch();
    if (!this->m_owner.GetAxisEndPoints(actual, false, first, second))
        return false;
    CPoint start, end;
    if (tolerance.IsProjectedZone() && this->m_owner.GetAxisEndPoints(actual, true, start, end)) {
        second = start;
        first = start + CVector(actual.GetAxis()) * tolerance.GetProjectedZoneHeight();
    }
    return true;
}

template <class Owner> bool CNotchPositionSupport<Owner>::GetCylindricalZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                                   std::vector<IGDTFeature*>& features, std::vector<CPoint>& axisPoints,
                                                   std::vector<CVector>& directions, std::vector<CPoint>& firstEnds,
                                                   std::vector<CPoint>& secondEnds, std::vector<double>& tolerances)
{
    CPoint first, second;
    if (!tolerance || !evaluator || !ZoneEnds(*tolerance, first, second))
        return false;
    const CTransform f0 = evaluator->GetFrame0(), f1 = evaluator->GetFrame1();
    const CNotch nominal = this->m_owner.GetNominalNotch();
    double size = 0.0;
    const bool ok = PositionZoneSize(this->m_owner, *tolerance, size);
    axisPoints.push_back(NotchInFrame(nominal.GetPoint(), f0));
    directions.push_back(NotchInFrame(CVector(nominal.GetAxis()), f0));
    firstEnds.push_back(NotchInFrame(first, f1));
    secondEnds.push_back(NotchInFrame(second, f1));
    tolerances.push_back(size);
    features.push_back(&this->m_owner);
    return ok;
}

template <class Owner> bool CNotchPositionSupport<Owner>::GetPlanarZoneData(IGDTPosition* tolerance, CDatumEvaluator* evaluator,
                                              const CVector& direction, std::vector<IGDTFeature*>& features,
                                              std::vector<CPoint>& points, std::vector<CVector>& directions,
                                              std::vector<CPoint>& pointsA, std::vector<CPoint>& pointsB,
                                              std::vector<CPoint>& pointsC, std::vector<CPoint>& pointsD,
                                              std::vector<double>& tolerances)
{
    CPoint first, second;
    if (!tolerance || !evaluator || !ZoneEnds(*tolerance, first, second))
        return false;
    CPlane centrePlane;
    this->m_owner.GetNominalDatumPlane(centrePlane);
    const CUnitVector n(centrePlane.GetNormal()), d(direction);
    const CTransform f0 = evaluator->GetFrame0(), f1 = evaluator->GetFrame1();
    const CNotch nominal = this->m_owner.GetNominalNotch(), actual = this->m_owner.GetActualNotch();
    const std::vector<CPoint> corners = CentrePlaneCorners(actual, first, second);
    const std::vector<CPoint> ends = {first, first, second, second};
    double size = 0.0;
    const bool ok = PositionZoneSize(this->m_owner, *tolerance, size);
    const auto entry = [&](const CVector& zoneDirection, const std::vector<CPoint>& at) {
        points.push_back(NotchInFrame(nominal.GetPoint(), f0));
        directions.push_back(NotchInFrame(zoneDirection, f0));
        pointsA.push_back(NotchInFrame(at[0], f1));
        pointsB.push_back(NotchInFrame(at[1], f1));
        pointsC.push_back(NotchInFrame(at[2], f1));
        pointsD.push_back(NotchInFrame(at[3], f1));
        tolerances.push_back(size);
        features.push_back(&this->m_owner);
    };
    if (d.IsValid()) {
        entry(direction, std::fabs(CVector(d).Dot(CVector(n))) > SupportParallelCosine ? corners : ends);
    } else {
        entry(CVector(n), corners);
        entry(CVector(nominal.GetLengthAxis()), ends);
    }
    return ok;
}

template class CNotchPositionSupport<CGDTNotch>;
template class CNotchPositionSupport<CGDTCompoundNotch>;

namespace
{
constexpr int NotchOrientationZoneRefused = 52;
constexpr int NotchTangentPlaneRefused = 110;
constexpr double NotchSinOneDegree = 0.01745240643728351;

// The incomplete-definition code of each orientation kind, and its misalignment code.
constexpr int OrientationIncomplete(int type)
{
    return type == GDTIds::AngularityType ? 53 : type == GDTIds::PerpendicularityType ? 57 : 59;
}
constexpr int OrientationMisaligned(int type)
{
    return type == GDTIds::PerpendicularityType ? 125 : 124;
}
} // namespace

template <class Owner, int ToleranceType> bool CNotchOrientationSupport<Owner, ToleranceType>::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTOrientation>(annotation, GDTIds::Orientation);
    if (!tolerance)
        return false;
    Owner& notch = this->m_owner;
    bool ok = tolerance->CheckDatums(true);
    if (!tolerance->CheckNotDatum(&notch))
        ok = false;
    if (tolerance->GetZoneType() != 1)
        ok = Refuse(NotchOrientationZoneRefused, notch);
    if (ToleranceType == GDTIds::AngularityType && tolerance->IsTangentPlane())
        ok = Refuse(NotchTangentPlaneRefused, *tolerance);
    double size = 0.0;
    if (tolerance->GetMaterialCondition() == 1 && !notch.GetMMCSize(size))
        ok = false;
    if (tolerance->GetMaterialCondition() == 2 && !notch.GetLMCSize(size))
        ok = false;
    return ok;
}

template <class Owner, int ToleranceType>
bool CNotchOrientationSupport<Owner, ToleranceType>::Prepare(IGDTAnnotation* annotation, int, int alignment)
{
    auto* tolerance = ToleranceOfKind<IGDTOrientation>(annotation, GDTIds::Orientation);
    if (ToleranceType == GDTIds::AngularityType || !tolerance || !alignment)
        return true;
    CUnitVector datum;
    bool isAxis = false;
    if (!tolerance->GetPrimaryDatumDirection(datum, isAxis))
        return true;
    Owner& notch = this->m_owner;
    if (!notch.GetNominalNotch().IsValid())
        return Refuse(OrientationIncomplete(ToleranceType), notch);
    const double c = std::fabs(CGDTNotch::CentrePlane(notch.GetNominalNotch()).GetNormal().Dot(CVector(datum)));
    const bool across = c <= NotchSinOneDegree, along = c >= SupportParallelCosine;
    const bool perpendicular = ToleranceType == GDTIds::PerpendicularityType;
    const bool aligned = perpendicular ? (isAxis ? along : across) : (isAxis ? across : along);
    return aligned || Refuse(OrientationMisaligned(ToleranceType), *tolerance);
}

template <class Owner, int ToleranceType> bool CNotchOrientationSupport<Owner, ToleranceType>::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTOrientation>(annotation, GDTIds::Orientation);
    Owner& notch = this->m_owner;
    if (!tolerance)
        return Refuse(OrientationIncomplete(ToleranceType), notch);
    if (!notch.GetActualNotch().IsValid())
        notch.Solve();
    bool result = false;
    std::vector<CPoint> points;
    if (!notch.GetActualNotch().IsValid() || !notch.GetNominalNotch().IsValid()) {
        Refuse(OrientationIncomplete(ToleranceType), notch);
    } else if (notch.ConstructPoints(true, points)) {
        double bonus = 0.0, value = tolerance->GetTolerance();
        notch.GetBonusTolerance(tolerance->GetMaterialCondition(), &bonus, false, 0.0);
        if (tolerance->HasMaxTolerance() && tolerance->GetMaxTolerance() < value + bonus) {
            value = tolerance->GetMaxTolerance();
            bonus = 0.0;
        }
        const CUnitVector normal(CGDTNotch::CentrePlane(notch.GetNominalNotch()).GetNormal());
        result = CFittingGDT().EvaluateOrientation(tolerance, normal, CUnitVector(), points, value + bonus);
    }
    if (!result)
        tolerance->SetStatus(3);
    return result;
}

template class CNotchOrientationSupport<CGDTNotch, GDTIds::AngularityType>;
template class CNotchOrientationSupport<CGDTNotch, GDTIds::PerpendicularityType>;
template class CNotchOrientationSupport<CGDTNotch, GDTIds::ParallelismType>;
template class CNotchOrientationSupport<CGDTCompoundNotch, GDTIds::AngularityType>;
template class CNotchOrientationSupport<CGDTCompoundNotch, GDTIds::PerpendicularityType>;
template class CNotchOrientationSupport<CGDTCompoundNotch, GDTIds::ParallelismType>;

bool CNotchDepthSupport::Check(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTDepth>(annotation, GDTIds::DepthType);
    double lower = 0.0, upper = 0.0;
    bool ok = tolerance && tolerance->ComputeLimits(&lower, &upper);
    if (!m_owner.GetNominalEndPlane().IsValid())
        ok = Refuse(ErrorCodes::NoNominalDefinition, m_owner);
    if (!m_owner.GetReferenceFeature())
        return Refuse(ErrorCodes::NoReferenceFeature, m_owner);
    return ok;
}

bool CNotchDepthSupport::Evaluate(IGDTAnnotation* annotation)
{
    auto* tolerance = ToleranceOfKind<IGDTDepth>(annotation, GDTIds::DepthType);
    if (!tolerance)
        return false;
    double lower = 0.0, upper = 0.0;
    bool ok = tolerance->ComputeLimits(&lower, &upper);
    const CNotch actual = m_owner.GetActualNotch();
    const CPlane end = m_owner.GetActualEndPlane();
    if (!end.IsValid() || !actual.IsValid())
        ok = Refuse(ErrorCodes::FeatureNotEvaluated, m_owner);
    if (!ok)
        return false;
    IGDTFeature* reference = m_owner.GetReferenceFeature();
    void* out = nullptr;
    CPoint r;
    if (reference && reference->QueryInterface(GDTIds::PlaneReducible, &out) && out) {
        CPlane plane;
        if (!static_cast<ISupportPlaneReducible*>(out)->GetActualPlane(plane))
            return Refuse(ErrorCodes::FeatureNotEvaluated, m_owner);
        r = plane.GetPoint();
    } else if (reference && reference->QueryInterface(GDTIds::PointReducible, &out) && out) {
        CUnitVector direction;
        static_cast<ISupportPointReducible*>(out)->GetActualPoint(r, direction);
    } else {
        return Refuse(ErrorCodes::FeatureNotEvaluated, m_owner);
    }
    const CLine axis(actual.GetPoint(), actual.GetAxis());
    const PointList foot = ProjectPointOnLine(r, axis), cut = IntersectLinePlane(axis, end);
    if (foot.empty() || cut.empty())
        return Refuse(NotchNoIntersection, m_owner);
    const double depth = foot.front().DistanceTo(cut.front());
    tolerance->SetMeasuredValue(depth);
    tolerance->SetStatus(WithinLimits(depth, lower, upper) ? 1 : 2);
    tolerance->SetResults({CDepthResult(tolerance->GetFeature(), depth, LimitExcess(depth, lower, upper))});
    return true;
}

namespace
{
bool NotchLocation(const CNotch& notch, CPoint& location)
{
    if (!notch.IsValid())
        return false;
    location = notch.GetPoint();
    return true;
}

template <class Notch> bool NotchBetweenGeometry(Notch& feature, int side, CBetweenGeometry& geometry)
{
    const CNotch shape = side == 1 ? feature.GetActualNotch() : feature.GetNominalNotch();
    if (!shape.IsValid())
        return false;
    geometry = {BetweenKind::Planar, shape.GetPoint(), CUnitVector(CGDTNotch::CentrePlane(shape).GetNormal()),
                shape.GetWidth() * 0.5};
    return true;
}
} // namespace

bool NominalLocation(CGDTNotch& notch, CPoint& location)
{
    return NotchLocation(notch.GetNominalNotch(), location);
}

bool ActualLocation(CGDTNotch& notch, CPoint& location)
{
    return NotchLocation(notch.GetActualNotch(), location);
}

bool NominalLocation(CGDTCompoundNotch& notch, CPoint& location)
{
    return NotchLocation(notch.GetNominalNotch(), location);
}

bool ActualLocation(CGDTCompoundNotch& notch, CPoint& location)
{
    return NotchLocation(notch.GetActualNotch(), location);
}

bool BetweenGeometryOf(CGDTNotch& notch, int side, CBetweenGeometry& geometry)
{
    return NotchBetweenGeometry(notch, side, geometry);
}

bool BetweenGeometryOf(CGDTCompoundNotch& notch, int side, CBetweenGeometry& geometry)
{
    return NotchBetweenGeometry(notch, side, geometry);
}

bool BetweenPointsOf(CGDTNotch& notch, int side, std::vector<CPoint>& points)
{
    return notch.ConstructPoints(side == 1, points);
}

bool BetweenPointsOf(CGDTCompoundNotch& notch, int side, std::vector<CPoint>& points)
{
    return notch.ConstructPoints(side == 1, points);
}
} // namespace GDTAnalysis
