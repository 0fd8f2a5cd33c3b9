#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/Statistics.h"

#include <cmath>

namespace GDTAnalysis
{

namespace
{
// The most complex shapes the simulations let the fit give: a plane through a line, or a point.
constexpr int UpToLine = 5;
constexpr int UpToPoint = 6;

// The plane through the point, its normal negated when it points against `way`.
CPlane PlaneFacing(const CPoint& point, const CVector& normal, const CVector& way)
{
    return CPlane(point, normal.Dot(way) < 0.0 ? normal * -1.0 : normal);
}

// The actual plane's point brought onto `plane`, the normal turned to agree with nA.
CPlane ThroughActualPoint(const CPlane& plane, const CPlane& actual)
{
    const PointList foot = ProjectPointOnPlane(actual.GetPoint(), plane);
    return PlaneFacing(foot.empty() ? plane.GetPoint() : foot.front(), plane.GetNormal(), actual.GetNormal());
}
} // namespace

void IGDTSimplePlane::SetBoundaryPoints(const std::vector<CPoint>& points, bool computeExtent)
{
    m_boundary = points;
    const CPlane nominal = GetNominalPlane();
    if (!computeExtent || points.size() < 3 || !nominal.IsValid())
        return;
    CPlane fitted;
    CVector principal;
    if (!CStatistics().FitPlaneAndDirection(points, fitted, principal, false, false))
        return;
    for (int pass = 0; pass < 2; ++pass) {
        const CUnitVector u(principal);
        const CUnitVector v(nominal.GetNormal().Cross(u));
        const CPoint o = nominal.GetPoint();
        const ExtentRange r = ExtentAlong(points, o, u, v);
        const double length = r.aMax - r.aMin, width = r.bMax - r.bMin;
        SetExtentDirection(u);
        SetExtentCentre(o + u * ((r.aMin + r.aMax) / 2.0) + v * ((r.bMin + r.bMax) / 2.0));
        SetExtentLength(length);
        SetExtentWidth(width);
        // A square's principal direction is any: its first side gives the rectangle.
        if (std::fabs(length - width) >= 1e-6 || points.size() != 4)
            return;
        principal = CVector(points[0], points[1]);
    }
}

bool CGDTPlane::GetCornerPoints(CPoint& c1, CPoint& c2, CPoint& c3, CPoint& c4)
{
    const CPlane plane = GetActualPlane();
    if (!plane.IsValid())
        return false;
    std::vector<CPoint> points;
    for (const CCompPt& p : GetComparisonPoints())
        points.push_back(p.GetPoint1());
    const CUnitVector u(plane.GetNormal().GetPerpendicular());
    const CUnitVector v(plane.GetNormal().Cross(u));
    ExtentCorners(points, plane.GetPoint(), u, v, c1, c2, c3, c4);
    return true;
}

CPlane CGDTPlane::GetSecondaryDatumPlane(const CPlane& reference, const CVector& d)
{
    const CPlane nominal = GetNominalPlane(), actual = GetActualPlane();
    CPlane result = PlaneFacing(nominal.GetPoint(), d.Cross(nominal.GetNormal()).Cross(d), nominal.GetNormal());
    std::vector<CPoint> carried;
    for (const CCompPt& p : GetComparisonPoints())
        for (const CPoint& q : IntersectLinePlane(CLine(p.GetPoint1(), d), reference))
            carried.push_back(q);
    CPlane fitted = result;
    int shape = UpToLine;
    FitPlaneFromPoints(carried, GetFitType(), fitted, shape, false);
    if (fitted.IsValid()) {
        const CPlane across(fitted.GetPoint(), d.Cross(fitted.GetNormal()).Cross(d));
        return actual.IsValid() ? ThroughActualPoint(across, actual) : across;
    }
    if (actual.IsValid())
        return PlaneFacing(actual.GetPoint(), d.Cross(actual.GetNormal()).Cross(d), actual.GetNormal());
    return result;
}

CPlane CGDTPlane::GetTertiaryDatumPlane(const CPlane& first, const CPlane& second, const CVector& a, const CVector& b)
{
    const CPlane nominal = GetNominalPlane(), actual = GetActualPlane();
    const CVector normal = a.Cross(b);
    CPlane result = PlaneFacing(nominal.GetPoint(), normal, nominal.GetNormal());
    std::vector<CPoint> carried;
    for (const CCompPt& p : GetComparisonPoints())
        for (const CPoint& onFirst : IntersectLinePlane(CLine(p.GetPoint1(), a), first))
            for (const CPoint& onSecond : IntersectLinePlane(CLine(onFirst, b), second))
                carried.push_back(onSecond);
    CPlane fitted = result;
    int shape = UpToPoint;
    FitPlaneFromPoints(carried, GetFitType(), fitted, shape, false);
    if (fitted.IsValid()) {
        const CPlane turned(fitted.GetPoint(), normal);
        return actual.IsValid() ? ThroughActualPoint(turned, actual) : turned;
    }
    if (actual.IsValid())
        return PlaneFacing(actual.GetPoint(), normal, nominal.GetNormal());
    return result;
}
} // namespace GDTAnalysis
