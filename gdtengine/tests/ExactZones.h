#pragma once
// Exact minimum zones by enumerating the point sets that can bound them.

#include "gdtengine/numerics/Statistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace GDTAnalysis
{

// Measured from the first point, so that points far from the origin keep their precision.
inline double SpreadAlong(const Points& points, const CVector& direction)
{
    CVector n = CUnitVector(direction);
    double low = HugeValue, high = -HugeValue;
    for (const CPoint& p : points) {
        double t = n.Dot(CVector(points[0], p));
        low = std::min(low, t);
        high = std::max(high, t);
    }
    return high - low;
}

// Exact minimum-zone flatness: the optimal normal is a face normal (three points on one plane) or
// the cross product of two edges (two points on each plane).
inline double ExactFlatness(const Points& p)
{
    double best = HugeValue;
    const size_t n = p.size();
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (size_t k = j + 1; k < n; ++k) {
                CVector normal = CVector(p[i], p[j]).Cross(CVector(p[i], p[k]));
                if (normal.Length() > 1e-12)
                    best = std::min(best, SpreadAlong(p, normal));
            }
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            for (size_t k = 0; k < n; ++k)
                for (size_t l = k + 1; l < n; ++l) {
                    CVector normal = CVector(p[i], p[j]).Cross(CVector(p[k], p[l]));
                    if (normal.Length() > 1e-12)
                        best = std::min(best, SpreadAlong(p, normal));
                }
    return best;
}

// Exact width of planar points: the narrowest strip has a side through two of the points.
inline double ExactStripWidth(const Points& p)
{
    double best = HugeValue;
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j) {
            CVector d(p[i], p[j]);
            best = std::min(best, SpreadAlong(p, CVector(-d.GetY(), d.GetX(), 0)));
        }
    return best;
}

// Exact minimum-zone sphericity: the centre of the narrowest shell is equidistant from pairs of
// its contacts on each sphere, so it is where three of the points' bisector planes meet.
inline double ExactSphericity(const Points& p)
{
    struct Bisector {
        CVector normal;
        double offset;
    };
    std::vector<Bisector> planes;
    for (size_t i = 0; i < p.size(); ++i)
        for (size_t j = i + 1; j < p.size(); ++j) {
            const CVector normal(p[i], p[j]);
            planes.push_back({normal, normal.Dot((CVector(CPoint(), p[i]) + CVector(CPoint(), p[j])) * 0.5)});
        }
    double best = HugeValue;
    for (size_t i = 0; i < planes.size(); ++i)
        for (size_t j = i + 1; j < planes.size(); ++j)
            for (size_t k = j + 1; k < planes.size(); ++k) {
                const CVector &a = planes[i].normal, &b = planes[j].normal, &c = planes[k].normal;
                const CVector bc = b.Cross(c), ca = c.Cross(a), ab = a.Cross(b);
                const double det = a.Dot(bc);
                if (std::fabs(det) < 1e-9)
                    continue;
                // Cramer's rule for the centre x with a.x, b.x, c.x given.
                const CVector x = (bc * planes[i].offset + ca * planes[j].offset + ab * planes[k].offset) * (1 / det);
                double low = HugeValue, high = -HugeValue;
                for (const CPoint& q : p) {
                    const double r = (CVector(CPoint(), q) - x).Length();
                    low = std::min(low, r);
                    high = std::max(high, r);
                }
                best = std::min(best, high - low);
            }
    return best;
}

} // namespace GDTAnalysis
