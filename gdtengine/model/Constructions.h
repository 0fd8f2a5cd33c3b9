#pragma once

#include "gdtengine/model/Ellipse.h"
#include "gdtengine/model/Shapes.h"
#include "gdtengine/model/Slots.h"

#include <vector>

namespace GDTAnalysis
{

// Each construction returns its points in a stated order, or an empty list when it has no answer.
using PointList = std::vector<CPoint>;

// A point's coordinate along a direction, measured from the origin.
inline double Along(const CVector& direction, const CPoint& p)
{
    return direction.Dot(CVector(CPoint(), p));
}

PointList ProjectPointOnPlane(const CPoint& p, const CPlane& plane);
PointList ProjectPointOnLine(const CPoint& p, const CLine& line);
// Their one point, for a valid plane or line.
CPoint FootOnPlane(const CPoint& p, const CPlane& plane);
CPoint FootOnLine(const CPoint& p, const CLine& line);
PointList IntersectLinePlane(const CLine& line, const CPlane& plane);
// Midpoint of the closest pair, the point of a nearest b, the point of b nearest a.
PointList ClosestPointsOfLines(const CLine& a, const CLine& b);
// Two meeting points, or (midpoint, nearest shape point, nearest line point) when the line misses.
PointList IntersectLineCylinder(const CLine& line, const CCylinder& cylinder);
PointList IntersectLineCircle(const CLine& line, const CCircle& circle);
PointList IntersectLineSphere(const CLine& line, const CSphere& sphere);
// Two crossing points, or (midpoint, nearest point of c1, nearest point of c2) when they do not cross.
PointList IntersectCircles(const CCircle& c1, const CCircle& c2);
// Points where the line meets the nappe of the cone into which its axis points.
PointList IntersectLineCone(const CLine& line, const CCone& cone);

std::vector<CLine> ProjectLineOnPlane(const CLine& line, const CPlane& plane);
std::vector<CCircle> ProjectCircleOnPlane(const CCircle& circle, const CPlane& plane);
// The ellipse re-seated in the plane (not foreshortened).
std::vector<CEllipse> ProjectEllipseOnPlane(const CEllipse& ellipse, const CPlane& plane);
// The slot or notch re-seated in the plane, its length axis laid into it; empty for an invalid
// shape or plane, or a length axis along the plane's normal.
std::vector<CClosedSlot> ProjectClosedSlotOnPlane(const CClosedSlot& slot, const CPlane& plane);
std::vector<CNotch> ProjectNotchOnPlane(const CNotch& notch, const CPlane& plane);
std::vector<CLine> IntersectPlanes(const CPlane& plane1, const CPlane& plane2);
// The line halfway between two lines, through the middle of their common perpendicular.
std::vector<CLine> BisectLines(const CLine& line1, const CLine& line2);

// The least and largest offsets of the points from `centre` along a and along b (HugeValue and
// -HugeValue without points).
struct ExtentRange {
    double aMin, aMax, bMin, bMax;
};
ExtentRange ExtentAlong(const std::vector<CPoint>& points, const CPoint& centre, const CVector& a, const CVector& b);

// The corners, about `centre` along a and l, of the rectangle bounding the points: (a max, l max),
// (a min, l max), (a min, l min), (a max, l min); the centre four times without points.
void ExtentCorners(const std::vector<CPoint>& points, const CPoint& centre, const CVector& a, const CVector& l,
                   CPoint& c1, CPoint& c2, CPoint& c3, CPoint& c4);

// sqrt(a² + b²) for a > 0; |b| when a is 0; negative for a < 0.
double Hypot(double a, double b);

} // namespace GDTAnalysis
