#include "gdtengine/features/CylinderFeature.h"
#include "gdtengine/model/Constructions.h"

#include <algorithm>

namespace GDTAnalysis
{

namespace
{
bool AxisLineOf(const CCylinder& cylinder, CLine& line)
{
    if (!cylinder.IsValid())
        return false;
    line = cylinder.GetAxisLine();
    return true;
}

// Where the line meets both planes; false unless both are valid and met.
bool BetweenPlanes(const CLine& line, const CPlane& first, const CPlane& second, CPoint& p1, CPoint& p2)
{
    if (!first.IsValid() || !second.IsValid())
        return false;
    const PointList a = IntersectLinePlane(line, first), b = IntersectLinePlane(line, second);
    if (a.empty() || b.empty())
        return false;
    p1 = a.front();
    p2 = b.front();
    return true;
}

// The middle of the axis between the two planes, with the axis direction.
bool MiddleBetween(const CCylinder& cylinder, const CPlane& first, const CPlane& second, CPoint& point,
                   CUnitVector& direction)
{
    CPoint a, b;
    if (!cylinder.IsValid() || !BetweenPlanes(cylinder.GetAxisLine(), first, second, a, b))
        return false;
    point = CPoint((a.GetX() + b.GetX()) / 2.0, (a.GetY() + b.GetY()) / 2.0, (a.GetZ() + b.GetZ()) / 2.0);
    direction = CUnitVector(cylinder.GetAxis());
    return true;
}
} // namespace

bool CGDTCylinder::GetAxisExtent(const CCylinder& cylinder, bool forcePlanes, CPoint& p1, CPoint& p2)
{
    if (!GetActualCylinder().IsValid())
        return false;
    const bool hasPoints = !GetComparisonPoints().empty();
    const bool usePoints = hasPoints && !GetUseBoundingPlanes() && !forcePlanes;
    const CLine axis(cylinder.GetAxisPoint(), cylinder.GetAxis());
    if (!usePoints) {
        if (GetActualBoundingPlane1().IsValid() && GetActualBoundingPlane2().IsValid())
            return BetweenPlanes(axis, GetActualBoundingPlane1(), GetActualBoundingPlane2(), p1, p2);
        if (GetNominalBoundingPlane1().IsValid() && GetNominalBoundingPlane2().IsValid())
            return BetweenPlanes(axis, GetNominalBoundingPlane1(), GetNominalBoundingPlane2(), p1, p2);
    }
    if (hasPoints)
        return GetPointExtent(cylinder, p1, p2);
    p1 = p2 = cylinder.GetAxisPoint();
    return true;
}

bool CGDTCylinder::GetPointExtent(const CCylinder& cylinder, CPoint& p1, CPoint& p2)
{
    const std::vector<CCompPt> points = GetComparisonPoints();
    if (points.empty() || !cylinder.IsValid())
        return false;
    const CPoint a = cylinder.GetAxisPoint();
    const CUnitVector axis(cylinder.GetAxis());
    double low = HugeValue, high = -HugeValue;
    for (const CCompPt& p : points) {
        const double t = CVector(a, p.GetPoint1()).Dot(axis);
        low = std::min(low, t);
        high = std::max(high, t);
    }
    p1 = a + axis * high;
    p2 = a + axis * low;
    return true;
}

bool CGDTCylinder::GetAxisSegment(bool projected, double height, CPoint& p1, CPoint& p2)
{
    if (!GetAxisExtent(GetActualCylinder(), false, p1, p2))
        return false;
    CPoint start, end;
    if (projected && GetAxisExtent(GetActualCylinder(), true, start, end)) {
        p1 = start + CUnitVector(end, start) * height;
        p2 = start;
    }
    return true;
}

bool CGDTCylinder::GetAxisEndPoints(CPoint& first, CPoint& second)
{
    if (GetAxisExtent(GetActualCylinder(), false, first, second))
        return true;
    if (!GetActualCylinder().IsValid())
        return false;
    first = second = GetActualCylinder().GetAxisPoint();
    return true;
}

bool CGDTCylinder::GetNominalLine(CLine& line)
{
    return AxisLineOf(GetNominalCylinder(), line);
}

bool CGDTCylinder::GetActualLine(CLine& line)
{
    return AxisLineOf(GetActualCylinder(), line);
}

bool CGDTCylinder::GetNominalPoint(CPoint& point, CUnitVector& direction)
{
    return MiddleBetween(GetNominalCylinder(), GetNominalBoundingPlane1(), GetNominalBoundingPlane2(), point,
                         direction);
}

bool CGDTCylinder::GetActualPoint(CPoint& point, CUnitVector& direction)
{
    const bool actualPlanes = GetActualBoundingPlane1().IsValid() && GetActualBoundingPlane2().IsValid();
    return MiddleBetween(GetActualCylinder(), actualPlanes ? GetActualBoundingPlane1() : GetNominalBoundingPlane1(),
                         actualPlanes ? GetActualBoundingPlane2() : GetNominalBoundingPlane2(), point, direction);
}
} // namespace GDTAnalysis
