#pragma once
// Exact minimum zones by enumerating the point sets that can bound them.

#include "gdtengine/numerics/Statistics.h"

#include <algorithm>
#include <cstddef>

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

} // namespace GDTAnalysis
