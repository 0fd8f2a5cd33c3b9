#include "gdtengine/model/Constructions.h"

#include <algorithm>
#include <cmath>

namespace GDTAnalysis
{

CPoint FootOnPlane(const CPoint& p, const CPlane& plane)
{
    CPoint o = plane.GetPoint();
    CVector b(o, p);
    CUnitVector c(b.Cross(plane.GetNormal()).Cross(plane.GetNormal()));
    if (!c.IsValid())
        return o;
    return o + c * b.Dot(c);
}

CPoint FootOnLine(const CPoint& p, const CLine& line)
{
    CVector u = line.GetDirection();
    return line.GetPoint() + u * CVector(line.GetPoint(), p).Dot(u);
}

PointList ProjectPointOnPlane(const CPoint& p, const CPlane& plane)
{
    if (!plane.IsValid())
        return {};
    return {FootOnPlane(p, plane)};
}

PointList ProjectPointOnLine(const CPoint& p, const CLine& line)
{
    if (!line.IsValid())
        return {};
    return {FootOnLine(p, line)};
}

PointList IntersectLinePlane(const CLine& line, const CPlane& plane)
{
    if (!line.IsValid() || !plane.IsValid())
        return {};
    CPoint f = ProjectPointOnPlane(line.GetPoint(), plane)[0];
    double c = f.DistanceTo(line.GetPoint());
    if (c == 0.0)
        return {f};
    CVector n = plane.GetNormal(), u = line.GetDirection();
    double d = n.Dot(u);
    if (d == 0.0)
        return {};
    double s = c / d;
    if (CVector(line.GetPoint(), f).Dot(n) < 0.0)
        s = -s;
    return {line.GetPoint() + u * s};
}

PointList ClosestPointsOfLines(const CLine& a, const CLine& b)
{
    if (!a.IsValid() || !b.IsValid())
        return {};
    CVector ua = a.GetDirection(), ub = b.GetDirection();
    CVector m = ua.Cross(ub);
    CPlane planeA(a.GetPoint(), m.Cross(ua)), planeB(b.GetPoint(), m.Cross(ub));
    if (!planeA.IsValid() || !planeB.IsValid())
        return {};
    PointList qb = IntersectLinePlane(b, planeA), qa = IntersectLinePlane(a, planeB);
    PointList result;
    if (!qa.empty() && !qb.empty())
        result.push_back((qb[0] + qa[0]) / 2.0);
    if (!qa.empty())
        result.push_back(qa[0]);
    if (!qb.empty())
        result.push_back(qb[0]);
    return result;
}

namespace
{
// The two points F ± w·s where a line meets a round shape, or the near points when it misses.
PointList MeetRound(const CPoint& f, double d, double r, const CVector& w, double scale, const CPoint& centre)
{
    if (r >= d) {
        double s = std::sqrt(r * r - d * d) * scale;
        return {f + w * s, f + w * -s};
    }
    CPoint nearest = centre + CVector(CUnitVector(centre, f)) * r;
    return {(f + nearest) / 2.0, nearest, f};
}
} // namespace

PointList IntersectLineCylinder(const CLine& line, const CCylinder& cylinder)
{
    if (!line.IsValid() || !cylinder.IsValid())
        return {};
    PointList closest = ClosestPointsOfLines(cylinder.GetAxisLine(), line);
    if (closest.size() < 3)
        return {};
    CPoint onAxis = closest[1], f = closest[2];
    CVector ua = cylinder.GetAxis(), w = line.GetDirection();
    CUnitVector g(ua.Cross(w).Cross(ua));
    return MeetRound(f, f.DistanceTo(onAxis), cylinder.GetRadius(), w, 1.0 / g.Dot(w), onAxis);
}

PointList IntersectLineCircle(const CLine& line, const CCircle& circle)
{
    if (!line.IsValid() || !circle.IsValid())
        return {};
    auto projected = ProjectLineOnPlane(line, CPlane(circle.GetCenter(), circle.GetNormal()));
    if (projected.empty())
        return {};
    CPoint f = ProjectPointOnLine(circle.GetCenter(), projected[0])[0];
    return MeetRound(f, f.DistanceTo(circle.GetCenter()), circle.GetRadius(), projected[0].GetDirection(), 1.0,
                     circle.GetCenter());
}

PointList IntersectLineSphere(const CLine& line, const CSphere& sphere)
{
    if (!line.IsValid() || !sphere.IsValid())
        return {};
    CPoint f = ProjectPointOnLine(sphere.GetCenter(), line)[0];
    return MeetRound(f, f.DistanceTo(sphere.GetCenter()), sphere.GetRadius(), line.GetDirection(), 1.0,
                     sphere.GetCenter());
}

PointList IntersectCircles(const CCircle& c1, const CCircle& c2)
{
    auto projected = ProjectCircleOnPlane(c2, CPlane(c1.GetCenter(), c1.GetNormal()));
    if (projected.empty() || !projected[0].IsValid() || !c1.IsValid())
        return {};
    CPoint centre1 = c1.GetCenter(), centre2 = projected[0].GetCenter();
    CVector u = CUnitVector(centre1, centre2);
    double distance = centre1.DistanceTo(centre2), r1 = c1.GetRadius(), r2 = c2.GetRadius();
    if (distance > r1 + r2) {
        CPoint p1 = centre1 + u * r1, p2 = centre2 + u * -r2;
        return {(p1 + p2) / 2.0, p1, p2};
    }
    if (distance == 0.0)
        return {};
    if (std::fabs(r1 - r2) > distance) {
        CPoint p1 = centre1 + u * r1, p2 = centre2 + u * r2;
        return {(p1 + p2) / 2.0, p1, p2};
    }
    double a = (r1 * r1 + distance * distance - r2 * r2) / (2.0 * distance);
    double h = std::sqrt(r1 * r1 - a * a);
    CVector w = CUnitVector(c1.GetNormal().Cross(u));
    return {centre1 + u * a + w * h, centre1 + u * a + w * -h};
}

PointList IntersectLineCone(const CLine& line, const CCone& cone)
{
    if (!cone.IsValid())
        return {};
    const CPoint vertex = cone.GetVertex();
    const CVector a = CUnitVector(CVector(cone.GetAxis())), u = CUnitVector(CVector(line.GetDirection()));
    const CVector e(vertex, line.GetPoint());
    const double half = cone.GetAngle() / 2.0, s = std::sin(half), c = std::cos(half);
    if (e.Cross(u).Length() == 0.0)
        return {};
    const CVector axu = a.Cross(u);
    if (axu.Length() == 0.0) {
        const CVector m = a.Cross(CUnitVector(e.Cross(a)));
        const double d = std::fabs(e.Dot(m));
        return {vertex + a * (d * c / s) + m * d};
    }
    // The line lies in the plane parallel to the axis at the signed offset G along n.
    const double F = axu.Length();
    const CVector n = axu * (1.0 / F), b = n.Cross(a);
    const double G = e.Dot(n), L = std::fabs(G);
    const double k = e.Cross(n).Dot(u) / b.Dot(u);
    const double R = s / c * std::fabs(k);
    if ((L - R) * (L - R) < 1e-6) {
        // Touching: the line's point nearest the axis, when it lies on the nappe of the axis.
        const CPoint touch = line.GetPoint() + u * (-e.Dot(b) / u.Dot(b));
        if (CVector(vertex, touch).Dot(a) < 0.0)
            return {};
        return {touch};
    }
    // The generators g(U) = a·c + (n·cos U + b·sin U)·s coplanar with the line.
    const double S1 = s * e.Dot(u.Cross(n)), S2 = s * e.Dot(u.Cross(b));
    const double Q = S1 * S1 + S2 * S2, t = c * F * G;
    if (Q == 0.0 || t * t > Q)
        return {};
    const double D = std::acos(t / std::sqrt(Q)), U0 = std::atan2(S2, S1);
    PointList result;
    for (double U : {U0 + D, U0 - D}) {
        const CVector g = a * c + (n * std::cos(U) + b * std::sin(U)) * s;
        const double W = g.Dot(u), X = 1.0 - W * W;
        if (X == 0.0)
            return {};
        const CPoint point = vertex + g * (e.Dot(g - u * W) / X);
        // Only the nappe into which the axis points.
        if (CVector(vertex, point).Dot(a) >= 0.0)
            result.push_back(point);
    }
    return result;
}

std::vector<CLine> ProjectLineOnPlane(const CLine& line, const CPlane& plane)
{
    if (!line.IsValid() || !plane.IsValid())
        return {};
    CVector n = plane.GetNormal(), d = line.GetDirection();
    CUnitVector inPlane(d - n * d.Dot(n));
    if (!inPlane.IsValid())
        return {};
    return {CLine(ProjectPointOnPlane(line.GetPoint(), plane)[0], inPlane)};
}

std::vector<CCircle> ProjectCircleOnPlane(const CCircle& circle, const CPlane& plane)
{
    if (!plane.IsValid())
        return {};
    return {CCircle(ProjectPointOnPlane(circle.GetCenter(), plane)[0], plane.GetNormal(), circle.GetRadius())};
}

std::vector<CEllipse> ProjectEllipseOnPlane(const CEllipse& ellipse, const CPlane& plane)
{
    if (!ellipse.IsValid() || !plane.IsValid())
        return {};
    const CVector n = plane.GetNormal();
    const CUnitVector axis(n.Cross(ellipse.GetMajorAxis()).Cross(n));
    if (!axis.IsValid())
        return {};
    return {CEllipse(ProjectPointOnPlane(ellipse.GetCenter(), plane)[0], CUnitVector(n), axis,
                     ellipse.GetEccentricity(), ellipse.GetSemiMajorAxis())};
}

namespace
{
// A slot-like shape re-seated in the plane: its centre projected, its length axis laid into it.
template <class Shape> std::vector<Shape> ReseatInPlane(const Shape& shape, const CPlane& plane)
{
    if (!shape.IsValid() || !plane.IsValid())
        return {};
    const CVector n = plane.GetNormal();
    const CUnitVector axis(n.Cross(shape.GetLengthAxis()).Cross(n));
    const PointList centre = ProjectPointOnPlane(shape.GetCenter(), plane);
    if (!axis.IsValid() || centre.empty())
        return {};
    return {Shape(shape.GetShape(), centre[0], CUnitVector(n), axis, shape.GetLength(), shape.GetWidth())};
}
} // namespace

std::vector<CClosedSlot> ProjectClosedSlotOnPlane(const CClosedSlot& slot, const CPlane& plane)
{
    return ReseatInPlane(slot, plane);
}

std::vector<CNotch> ProjectNotchOnPlane(const CNotch& notch, const CPlane& plane)
{
    return ReseatInPlane(notch, plane);
}

std::vector<CLine> IntersectPlanes(const CPlane& plane1, const CPlane& plane2)
{
    if (!plane1.IsValid() || !plane2.IsValid())
        return {};
    const CUnitVector along(plane1.GetNormal().Cross(plane2.GetNormal()));
    if (!along.IsValid())
        return {};
    const auto crossing = IntersectLinePlane(CLine(plane1.GetPoint(), plane1.GetNormal().Cross(along)), plane2);
    if (crossing.empty())
        return {};
    return {CLine(crossing[0], along)};
}

std::vector<CLine> BisectLines(const CLine& line1, const CLine& line2)
{
    if (!line1.IsValid() || !line2.IsValid())
        return {};
    const CVector d1 = line1.GetDirection();
    CVector d2 = line2.GetDirection();
    if (d2.Dot(d1) < 0.0)
        d2 = d2 * -1.0;
    const auto closest = ClosestPointsOfLines(line1, line2);
    const CPoint middle = closest.empty() ? (line1.GetPoint() + line2.GetPoint()) / 2.0 : closest[0];
    return {CLine(middle, d1 + d2)};
}

double Hypot(double a, double b)
{
    if (a == 0.0)
        return std::fabs(b);
    double ratio = b / a;
    return a * std::sqrt(ratio * ratio + 1.0);
}

ExtentRange ExtentAlong(const std::vector<CPoint>& points, const CPoint& centre, const CVector& a, const CVector& b)
{
    ExtentRange range{HugeValue, -HugeValue, HugeValue, -HugeValue};
    for (const CPoint& p : points) {
        const CVector d(centre, p);
        range.aMin = std::min(range.aMin, d.Dot(a));
        range.aMax = std::max(range.aMax, d.Dot(a));
        range.bMin = std::min(range.bMin, d.Dot(b));
        range.bMax = std::max(range.bMax, d.Dot(b));
    }
    return range;
}

void ExtentCorners(const std::vector<CPoint>& points, const CPoint& centre, const CVector& a, const CVector& l,
                   CPoint& c1, CPoint& c2, CPoint& c3, CPoint& c4)
{
    if (points.empty()) {
        c1 = c2 = c3 = c4 = centre;
        return;
    }
    const ExtentRange r = ExtentAlong(points, centre, a, l);
    c1 = centre + a * r.aMax + l * r.bMax;
    c2 = centre + a * r.aMin + l * r.bMax;
    c3 = centre + a * r.aMin + l * r.bMin;
    c4 = centre + a * r.aMax + l * r.bMin;
}

} // namespace GDTAnalysis
