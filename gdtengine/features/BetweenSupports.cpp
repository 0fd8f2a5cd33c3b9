#include "gdtengine/features/BetweenSupports.h"

#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/features/CircleFeature.h"
#include "gdtengine/features/ClosedSlotFeature.h"
#include "gdtengine/features/CompoundClosedSlotFeature.h"
#include "gdtengine/features/CompoundNotchFeature.h"
#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/features/NotchFeature.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/features/PointFeature.h"
#include "gdtengine/tolerances/BetweenTolerances.h"

namespace GDTAnalysis
{

bool BetweenGeometryOf(CGDTPlane& plane, int side, CBetweenGeometry& geometry)
{
    const CPlane shape = side == 1 ? plane.GetActualPlane() : plane.GetNominalPlane();
    if (!shape.IsValid())
        return false;
    geometry = {BetweenKind::Planar, shape.GetPoint(), CUnitVector(shape.GetNormal()), 0.0};
    return true;
}

bool BetweenGeometryOf(CGDTCylinder& cylinder, int side, CBetweenGeometry& geometry)
{
    const CCylinder shape = side == 1 ? cylinder.GetActualCylinder() : cylinder.GetNominalCylinder();
    if (!shape.IsValid())
        return false;
    geometry = {BetweenKind::Axial, shape.GetAxisPoint(), CUnitVector(shape.GetAxis()), shape.GetRadius()};
    return true;
}

bool BetweenGeometryOf(CGDTCircle& circle, int side, CBetweenGeometry& geometry)
{
    const CCircle shape = side == 1 ? circle.GetActualCircle() : circle.GetNominalCircle();
    if (!shape.IsValid())
        return false;
    geometry = {BetweenKind::Axial, shape.GetCenter(), CUnitVector(shape.GetNormal()), shape.GetRadius()};
    return true;
}

bool BetweenGeometryOf(CGDTPoint& point, int side, CBetweenGeometry& geometry)
{
    CPoint location;
    CUnitVector vector;
    if (!(side == 1 ? point.GetActualPoint(location, vector) : point.GetNominalPoint(location, vector)))
        return false;
    geometry = {BetweenKind::PointLike, location, CUnitVector(), 0.0};
    return true;
}

bool BetweenPointsOf(CGDTPlane& plane, int side, std::vector<CPoint>& points)
{
    CBetweenGeometry geometry;
    if (!BetweenGeometryOf(plane, side, geometry))
        return false;
    // The measured points, or on the nominal side their nominal counterparts.
    for (const CCompPt& point : plane.GetComparisonPoints())
        points.push_back(side == 1 ? point.GetPoint1() : point.GetPoint2());
    return true;
}

bool BetweenPointsOf(CGDTCylinder& cylinder, int side, std::vector<CPoint>& points)
{
    return cylinder.ConstructPoints(side == 1, points);
}

bool BetweenPointsOf(CGDTCircle& circle, int side, std::vector<CPoint>& points)
{
    return circle.ConstructPoints(side == 1, points);
}

bool BetweenPointsOf(CGDTPoint& point, int side, std::vector<CPoint>& points)
{
    CBetweenGeometry geometry;
    if (!BetweenGeometryOf(point, side, geometry))
        return false;
    points.push_back(geometry.point);
    return true;
}

template <class Owner> bool CDistanceBetweenSupport<Owner>::Check(IGDTAnnotation* tolerance)
{
    auto* distance = ToleranceOfKind<IGDTDistanceBetween>(tolerance, GDTIds::DistanceBetweenType);
    double lower = 0.0, upper = 0.0;
    return distance && distance->ComputeLimits(&lower, &upper);
}

template <class Owner> bool CDistanceBetweenSupport<Owner>::Evaluate(IGDTAnnotation* tolerance)
{
    CFittingGDT fitting;
    return fitting.EvaluateDistanceBetween(
        ToleranceOfKind<IGDTDistanceBetween>(tolerance, GDTIds::DistanceBetweenType));
}

template <class Owner>
bool CDistanceBetweenSupport<Owner>::GetGeometry(int side, CPoint* point, std::vector<CPoint>& points, int* kind,
                                                 CUnitVector* direction, double* size)
{
    if constexpr (HasDistanceOrigin<Owner>) {
        return this->m_owner.GetDistanceBetweenOrigin(side, point, points, kind, direction, size);
    } else {
        *size = 0.0;
        CBetweenGeometry geometry;
        geometry.direction = *direction;
        if (!BetweenGeometryOf(this->m_owner, side, geometry))
            return false;
        *point = geometry.point;
        *kind = geometry.kind;
        *direction = geometry.direction;
        *size = geometry.halfSize;
        return BetweenPointsOf(this->m_owner, side, points);
    }
}

template <class Owner>
bool CDistanceOriginSupport<Owner>::GetOrigin(int side, int* kind, CPoint* point, CUnitVector* direction, double* size)
{
    if constexpr (HasDistanceOrigin<Owner>) {
        return m_owner.GetDistanceOrigin(side, kind, point, direction, size);
    } else {
        *size = 0.0;
        CBetweenGeometry geometry;
        geometry.direction = *direction;
        if (!BetweenGeometryOf(m_owner, side, geometry))
            return false;
        *kind = geometry.kind;
        *point = geometry.point;
        *direction = geometry.direction;
        *size = geometry.halfSize;
        return true;
    }
}

template <class Owner> bool CAngleBetweenSupport<Owner>::Check(IGDTAnnotation* tolerance)
{
    auto* angle = ToleranceOfKind<IGDTAngleBetween>(tolerance, GDTIds::AngleBetweenType);
    double lower = 0.0, upper = 0.0;
    return angle && angle->ComputeLimits(&lower, &upper);
}

template <class Owner> bool CAngleBetweenSupport<Owner>::Evaluate(IGDTAnnotation* tolerance)
{
    CFittingGDT fitting;
    return fitting.EvaluateAngleBetween(ToleranceOfKind<IGDTAngleBetween>(tolerance, GDTIds::AngleBetweenType));
}

template <class Owner>
bool CAngleBetweenSupport<Owner>::ComputeAngle(IGDTAngleBetween* tolerance, int side, double* angle)
{
    double extent = 1.0;
    CFittingGDT fitting;
    return fitting.ComputeAngleBetween(tolerance, side, angle, &extent);
}

template <class Owner> bool CAngleBetweenSupport<Owner>::GetDirection(int side, int* kind, CUnitVector* direction)
{
    CBetweenGeometry geometry;
    if (!AngleGeometryOf(this->m_owner, side, geometry))
        return false;
    *kind = geometry.kind;
    *direction = geometry.direction;
    return true;
}

template <class Owner> bool CAngleOriginSupport<Owner>::GetDirection(int side, int* kind, CUnitVector* direction)
{
    CBetweenGeometry geometry;
    if (!AngleGeometryOf(m_owner, side, geometry))
        return false;
    *kind = geometry.kind;
    *direction = geometry.direction;
    return true;
}

template class CDistanceBetweenSupport<CGDTPlane>;
template class CDistanceBetweenSupport<CGDTCylinder>;
template class CDistanceBetweenSupport<CGDTCircle>;
template class CDistanceBetweenSupport<CGDTPoint>;
template class CDistanceBetweenSupport<CGDTNotch>;
template class CDistanceBetweenSupport<CGDTCompoundNotch>;
template class CDistanceBetweenSupport<CGDTClosedSlot>;
template class CDistanceBetweenSupport<CGDTCompoundClosedSlot3D>;
template class CDistanceOriginSupport<CGDTPlane>;
template class CDistanceOriginSupport<CGDTCylinder>;
template class CDistanceOriginSupport<CGDTCircle>;
template class CDistanceOriginSupport<CGDTPoint>;
template class CDistanceOriginSupport<CGDTNotch>;
template class CDistanceOriginSupport<CGDTCompoundNotch>;
template class CDistanceOriginSupport<CGDTClosedSlot>;
template class CDistanceOriginSupport<CGDTCompoundClosedSlot3D>;
template class CAngleBetweenSupport<CGDTPlane>;
template class CAngleBetweenSupport<CGDTCylinder>;
template class CAngleBetweenSupport<CGDTCircle>;
template class CAngleBetweenSupport<CGDTNotch>;
template class CAngleBetweenSupport<CGDTCompoundNotch>;
template class CAngleBetweenSupport<CGDTClosedSlot>;
template class CAngleBetweenSupport<CGDTCompoundClosedSlot3D>;
template class CAngleOriginSupport<CGDTPlane>;
template class CAngleOriginSupport<CGDTCylinder>;
template class CAngleOriginSupport<CGDTCircle>;
template class CAngleOriginSupport<CGDTNotch>;
template class CAngleOriginSupport<CGDTCompoundNotch>;
template class CAngleOriginSupport<CGDTClosedSlot>;
template class CAngleOriginSupport<CGDTCompoundClosedSlot3D>;
} // namespace GDTAnalysis
