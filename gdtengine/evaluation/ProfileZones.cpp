#include "gdtengine/evaluation/ProfileZones.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
// A point whose direction from the surface lies within 30 degrees of the normal is measured
// radially; one more than 3 degrees off the normal counts whole in point mode.
constexpr double RadialCosine = 0.8660254037844386;
constexpr double PointModeCosine = 0.9986295347545738;

// The foot of p on the line through `origin` along the unit `axis`.
CPoint Foot(const CPoint& p, const CPoint& origin, const CVector& axis)
{
    return origin + axis * axis.Dot(CVector(origin, p));
}

double DistanceFromLine(const CPoint& p, const CPoint& origin, const CVector& axis)
{
    return CVector(Foot(p, origin, axis), p).Length();
}

// Unit direction from `from` to `to`, reversed for an inward zone.
CUnitVector Outward(const CPoint& from, const CPoint& to, bool inward)
{
    return inward ? CUnitVector(to, from) : CUnitVector(from, to);
}
} // namespace

CProfileZone::CProfileZone(const CCompPt& point, IGDTFeature* feature, double lower, double upper, int deviationMode)
    : m_lower(lower), m_upper(upper), m_point(point), m_feature(feature), m_deviationMode(deviationMode)
{
}

void CProfileZone::SetLimits(double lower, double upper)
{
    m_lower = lower;
    m_upper = upper;
}

double CProfileZone::TangentPlaneDeviation(const CTransform& transform) const
{
    const CPoint origin = m_point.GetPoint2().InverseTransform(transform);
    const CVector normal = m_point.GetNormal2().InverseTransform(transform);
    return normal.Dot(CVector(origin, m_point.GetPoint1()));
}

double CProfileZone::ZoneExcess(const CTransform& transform, double& width, double& deviation)
{
    deviation = SurfaceDeviation(transform);
    if (m_deviationMode == 1) {
        const CPoint a = m_point.GetPoint1(), b = m_point.GetPoint2();
        const CVector nb = m_point.GetNormal2();
        const CUnitVector u(b, a);
        const double c = u.Dot(nb);
        const CUnitVector across(u.Cross(nb));
        if (u.IsValid() && std::fabs(c) < PointModeCosine && across.IsValid()) {
            const double distance =
                DistanceFromLine(a, b.InverseTransform(transform), CVector(across).InverseTransform(transform));
            deviation = c < 0.0 ? -distance : distance;
        }
    }
    const double excess = std::fabs(deviation - GetMidOffset()) - 0.5 * GetWidth();
    width = GetWidth() + 2.0 * excess;
    return excess;
}

double CProfileZone::LateralDistance(const CTransform& transform) const
{
    const CUnitVector normal(m_point.GetNormal2().InverseTransform(transform));
    if (!normal.IsValid())
        return m_point.GetPoint1().DistanceTo(m_point.GetPoint2().InverseTransform(transform));
    return DistanceFromLine(m_point.GetPoint1(), m_point.GetPoint2().InverseTransform(transform), normal);
}

void CProfileZone::MoveNominalSide(const CTransform& transform)
{
    m_point.SetPoint2(m_point.GetPoint2().InverseTransform(transform));
    m_point.SetNormal2(CUnitVector(m_point.GetNormal2().InverseTransform(transform)));
}

CProfileZonePlanar::CProfileZonePlanar(const CPlane& plane, const CCompPt& point, IGDTFeature* feature, double lower,
                                       double upper, int deviationMode)
    : CProfileZone(point, feature, lower, upper, deviationMode), m_plane(plane)
{
}

double CProfileZonePlanar::SurfaceDeviation(const CTransform& transform)
{
    const CPlane plane = m_plane.InverseTransform(transform);
    return plane.GetNormal().Dot(CVector(plane.GetPoint(), m_point.GetPoint1()));
}

void CProfileZonePlanar::MoveIntoFrame(const CTransform& transform)
{
    m_plane = m_plane.InverseTransform(transform);
    MoveNominalSide(transform);
}

CProfileZoneSpherical::CProfileZoneSpherical(const CSphere& sphere, const CCompPt& point, IGDTFeature* feature,
                                             double lower, double upper, int deviationMode, bool inward)
    : CProfileZone(point, feature, lower, upper, deviationMode), m_sphere(sphere), m_inward(inward)
{
}

double CProfileZoneSpherical::SurfaceDeviation(const CTransform& transform)
{
    const CPoint a = m_point.GetPoint1();
    const CPoint centre = m_sphere.GetCenter().InverseTransform(transform);
    const CVector normal = m_point.GetNormal2().InverseTransform(transform);
    const CUnitVector d = Outward(centre, a, m_inward);
    if (d.IsValid() && d.Dot(normal) > RadialCosine) {
        const double radial = a.DistanceTo(centre) - m_sphere.GetRadius();
        return m_inward ? -radial : radial;
    }
    return TangentPlaneDeviation(transform);
}

void CProfileZoneSpherical::MoveIntoFrame(const CTransform& transform)
{
    m_sphere = CSphere(m_sphere.GetCenter().InverseTransform(transform), m_sphere.GetRadius());
    MoveNominalSide(transform);
}

CProfileZoneCylindrical::CProfileZoneCylindrical(const CCylinder& cylinder, const CCompPt& point, IGDTFeature* feature,
                                                 double lower, double upper, int deviationMode, bool inward)
    : CProfileZone(point, feature, lower, upper, deviationMode), m_cylinder(cylinder), m_inward(inward)
{
}

double CProfileZoneCylindrical::SurfaceDeviation(const CTransform& transform)
{
    const CUnitVector axis(m_cylinder.GetAxis().InverseTransform(transform));
    if (axis.IsValid()) {
        const CPoint a = m_point.GetPoint1();
        const CPoint foot = Foot(a, m_cylinder.GetAxisPoint().InverseTransform(transform), axis);
        const CVector normal = m_point.GetNormal2().InverseTransform(transform);
        const CUnitVector d = Outward(foot, a, m_inward);
        if (d.IsValid() && d.Dot(normal) > RadialCosine) {
            const double radial = a.DistanceTo(foot) - m_cylinder.GetRadius();
            return m_inward ? -radial : radial;
        }
    }
    return TangentPlaneDeviation(transform);
}

void CProfileZoneCylindrical::MoveIntoFrame(const CTransform& transform)
{
    m_cylinder = CCylinder(m_cylinder.GetAxisPoint().InverseTransform(transform),
                           m_cylinder.GetAxis().InverseTransform(transform), m_cylinder.GetRadius());
    MoveNominalSide(transform);
}

CProfileZoneConical::CProfileZoneConical(const CCone& cone, const CCompPt& point, IGDTFeature* feature, double lower,
                                         double upper, int deviationMode, bool inward)
    : CProfileZone(point, feature, lower, upper, deviationMode), m_cone(cone), m_inward(inward)
{
}

double CProfileZoneConical::SurfaceDeviation(const CTransform& transform)
{
    const CUnitVector axis(m_cone.GetAxis().InverseTransform(transform));
    if (axis.IsValid()) {
        const CPoint a = m_point.GetPoint1();
        const CPoint apex = m_cone.GetVertex().InverseTransform(transform);
        const CPoint foot = Foot(a, apex, axis);
        const double half = 0.5 * m_cone.GetAngle();
        const double excess = a.DistanceTo(foot) - std::tan(half) * foot.DistanceTo(apex);
        // The part of the measured normal across the cone's own axis.
        const CVector own = m_cone.GetAxis();
        const CUnitVector across(own.Cross(m_point.GetNormal1()).Cross(own));
        const CUnitVector d = Outward(foot, a, m_inward);
        if (d.IsValid() && across.IsValid() && d.Dot(across) > RadialCosine) {
            const double deviation = std::cos(half) * excess;
            return m_inward ? -deviation : deviation;
        }
    }
    return TangentPlaneDeviation(transform);
}

void CProfileZoneConical::MoveIntoFrame(const CTransform& transform)
{
    m_cone = CCone(m_cone.GetVertex().InverseTransform(transform), m_cone.GetAxis().InverseTransform(transform),
                   m_cone.GetAngle());
    MoveNominalSide(transform);
}
} // namespace GDTAnalysis
