#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/HighPoint.h"

#include <array>
#include <cmath>

namespace GDTAnalysis
{

double TriangleArea(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return 0.5 * std::fabs(x1 * y2 + y1 * x3 + x2 * y3 - x1 * y3 - y2 * x3 - y1 * x2);
}

double MaxHeightAbovePlane(const CVector& v, const CPlane& plane, const Points& points, int& index)
{
    CVector normal = plane.GetNormal();
    if (normal.Dot(v) < 0.0)
        normal = normal * -1.0;
    double best = -HugeValue;
    index = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        double h = normal.Dot(CVector(plane.GetPoint(), points[i]));
        if (h > best) {
            best = h;
            index = static_cast<int>(i);
        }
    }
    return best;
}

namespace
{
// Area of a triangle from its longest side and the foot of the opposite corner on it.
double AreaFromLongestSide(const CPoint& a, const CPoint& b, const CPoint& c)
{
    double ab = a.DistanceTo(b), ac = a.DistanceTo(c), bc = b.DistanceTo(c);
    auto footOn = [](const CPoint& p, const CPoint& from, const CPoint& to) {
        return ProjectPointOnLine(p, CLine(from, CVector(from, to)));
    };
    if (ac < ab && ab > bc) {
        auto f = footOn(c, a, b);
        return f.empty() ? 0.0 : 0.5 * b.DistanceTo(f[0]) * c.DistanceTo(f[0]) + 0.5 * c.DistanceTo(f[0]) * a.DistanceTo(f[0]);
    }
    if (ab < ac && ac > bc) {
        auto f = footOn(b, a, c);
        return f.empty() ? 0.0 : 0.5 * b.DistanceTo(f[0]) * a.DistanceTo(f[0]) + 0.5 * c.DistanceTo(f[0]) * b.DistanceTo(f[0]);
    }
    auto f = footOn(a, b, c);
    return f.empty() ? 0.0 : 0.5 * c.DistanceTo(f[0]) * a.DistanceTo(f[0]) + 0.5 * a.DistanceTo(f[0]) * b.DistanceTo(f[0]);
}
} // namespace

bool PointInTriangle(const CPoint& p, const CVector& n, const CPoint& a, const CPoint& b, const CPoint& c,
                     double& area)
{
    CPlane plane(p, n);
    CVector x = n.GetPerpendicular();
    CTransform frame(p, x, n.Cross(x));
    auto flat = [&](const CPoint& q) {
        auto foot = ProjectPointOnPlane(q, plane);
        return (foot.empty() ? q : foot[0]).InverseTransform(frame);
    };
    CPoint pl = p.InverseTransform(frame), al = flat(a), bl = flat(b), cl = flat(c);
    auto areaOf = [](const CPoint& q1, const CPoint& q2, const CPoint& q3) {
        return TriangleArea(q1.GetX(), q1.GetY(), q2.GetX(), q2.GetY(), q3.GetX(), q3.GetY());
    };
    bool inside = std::fabs(areaOf(al, bl, cl) - (areaOf(pl, al, bl) + areaOf(pl, al, cl) + areaOf(pl, bl, cl))) < 1e-10;
    area = AreaFromLongestSide(a, b, c);
    return inside;
}

void CHighPoint::FillDistances(const Points& points, const CLine& line)
{
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(line.DistanceTo(p));
    ComputeStatistics(residuals, 2);
    SetRange(GetMaximum());
}

bool CHighPoint::FitPoint(const Points& points, const CVector& v, CPoint& point)
{
    Reset(points.size());
    if (points.empty())
        return false;
    double best = -HugeValue;
    for (const CPoint& p : points) {
        double height = v.Dot(CVector(CPoint(), p));
        if (points.size() == 1 || height > best) {
            best = height;
            point = p;
        }
    }
    return true;
}

namespace
{
// Index of the point highest along u measured from `from`, and its height.
int Highest(const Points& points, const CVector& u, const CPoint& from, double& height)
{
    height = -HugeValue;
    int index = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        double h = u.Dot(CVector(from, points[i]));
        if (h > height) {
            height = h;
            index = static_cast<int>(i);
        }
    }
    return index;
}
} // namespace

bool CHighPoint::FitLine(const Points& points, const CVector& v, CLine& line, bool keepDirection)
{
    Reset(points.size());
    if (keepDirection && !points.empty()) {
        CVector d = line.GetDirection(), u = d.Cross(v).Cross(d);
        double height;
        line = CLine(points[static_cast<size_t>(Highest(points, u, line.GetPoint(), height))], d);
        auto foot = ProjectPointOnLine(Centroid(points), line);
        if (!foot.empty())
            line = CLine(foot[0], d);
        if (!line.IsValid())
            return false;
        FillDistances(points, line);
        return true;
    }
    if (points.size() < 2)
        return false;
    if (points.size() == 2) {
        line = CLine((points[0] + points[1]) / 2.0, CUnitVector(points[0], points[1]));
        if (!line.IsValid())
            return false;
        FillDistances(points, line);
        return true;
    }

    CLeastSquares start;
    CLine s;
    if (!start.FitLine(points, s, false, false))
        s = CLine(points[0], CVector(points[0], points[1]));
    const CPoint q = s.GetPoint();
    const CVector e = s.GetDirection();
    size_t lo = 0, hi = 0;
    double low = HugeValue, high = -HugeValue;
    for (size_t i = 0; i < points.size(); ++i) {
        double t = e.Dot(CVector(CPoint(), points[i]));
        if (t < low) {
            low = t;
            lo = i;
        }
        if (t > high) {
            high = t;
            hi = i;
        }
    }
    for (size_t j = 0;; ++j) {
        if (!s.IsValid())
            return false;
        s = CLine((points[lo] + points[hi]) / 2.0, CVector(points[lo], points[hi]));
        auto foot = ProjectPointOnLine(q, s);
        if (!foot.empty())
            s = CLine(foot[0], s.GetDirection());
        CVector d = s.GetDirection(), u = d.Cross(v).Cross(d);
        double height;
        size_t k = static_cast<size_t>(Highest(points, u, s.GetPoint(), height));
        if (!(height > 1e-12) || k == lo || k == hi)
            break;
        if (d.Dot(CVector(s.GetPoint(), points[k])) < 0.0)
            lo = k;
        else
            hi = k;
        if (j + 1 > 3 * points.size()) {
            line = s;
            if (!s.IsValid())
                return false;
            FillDistances(points, line);
            return true;
        }
    }
    line = s;
    FillDistances(points, line);
    return true;
}

bool CHighPoint::FitPlane(const Points& points, const CVector& v, CPlane& plane, CVector& direction, bool keepNormal)
{
    Reset(points.size());
    CLeastSquares start;
    CPlane leastSquares;
    if (!start.FitPlaneAndDirection(points, leastSquares, direction, false, false))
        return false;
    const CPoint c = leastSquares.GetPoint();
    // The plane through `at` with `normal` facing v, moved to the foot of the centroid.
    auto facing = [&](const CPoint& at, const CVector& normal) {
        CPlane t(at, normal.Dot(v) < 0.0 ? normal * -1.0 : normal);
        auto foot = ProjectPointOnPlane(c, t);
        return foot.empty() ? t : CPlane(foot[0], t.GetNormal());
    };

    if (keepNormal) {
        CPlane t = facing(points[0], plane.GetNormal());
        int h;
        MaxHeightAbovePlane(v, t, points, h);
        plane = CPlane(points[static_cast<size_t>(h)], plane.GetNormal());
    } else {
        plane = CPlane();
        const size_t n = points.size();
        std::array<size_t, 3> contact{};
        bool found = false;
        double area;
        for (size_t i = 0; i < n && !found; ++i)
            for (size_t j = i + 1; j < n && !found; ++j)
                for (size_t k = j + 1; k < n && !found; ++k)
                    if (PointInTriangle(c, leastSquares.GetNormal(), points[i], points[j], points[k], area)) {
                        contact = {i, j, k};
                        found = true;
                    }
        if (!found)
            return false;
        bool resting = false;
        for (int pass = 0; pass < 1000 && !resting; ++pass) {
            const CPoint &pi = points[contact[0]], &pj = points[contact[1]], &pk = points[contact[2]];
            CPlane t = facing(pi, CVector(pi, pj).Cross(CVector(pi, pk)));
            int highest;
            double height = MaxHeightAbovePlane(v, t, points, highest);
            size_t d = static_cast<size_t>(highest);
            if (height > 1e-12 && d != contact[0] && d != contact[1] && d != contact[2]) {
                double best = HugeValue;
                int replaced = -1;
                for (int slot = 0; slot < 3; ++slot) {
                    std::array<size_t, 3> trial = contact;
                    trial[static_cast<size_t>(slot)] = d;
                    const CPoint &a = points[trial[0]], &b = points[trial[1]], &e = points[trial[2]];
                    if (!PointInTriangle(t.GetPoint(), t.GetNormal(), a, b, e, area))
                        continue;
                    int ignored;
                    double score = MaxHeightAbovePlane(v, CPlane(a, CVector(a, b).Cross(CVector(a, e))), points, ignored);
                    if (score < best) {
                        best = score;
                        replaced = slot;
                    }
                }
                if (replaced < 0)
                    return false;
                contact[static_cast<size_t>(replaced)] = d;
            } else {
                plane = t;
                resting = true;
            }
        }
        if (!resting)
            return false;
    }
    if (!plane.IsValid())
        return false;
    std::vector<double> residuals;
    for (const CPoint& p : points)
        residuals.push_back(CVector(plane.GetPoint(), p).Dot(plane.GetNormal()));
    ComputeStatistics(residuals, 3);
    return true;
}

bool CHighPoint::FitPlane(const Points& points, const CVector& v, CPlane& plane, bool keepNormal)
{
    CVector direction;
    return FitPlane(points, v, plane, direction, keepNormal);
}

} // namespace GDTAnalysis
