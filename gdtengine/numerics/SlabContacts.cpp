#include "gdtengine/numerics/SlabContacts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace GDTAnalysis
{

namespace
{
// Bands about the two faces, as fractions of the current width; the last takes every point, so
// that one pass in it tries every configuration. The first are narrow enough that large sets stay
// within the configurations allowed.
constexpr double ContactBands[] = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1.0};
// Most configurations tried in one pass.
constexpr double MaxContactConfigurations = 2e6;
// Most passes in one band, each about the narrower slab the previous one found.
constexpr int MaxContactPasses = 8;

// Whether p and q lie on different sides of zero, or one of them within `slack` of it.
bool Opposite(double p, double q, double slack)
{
    return p * q <= 0.0 || std::min(std::fabs(p), std::fabs(q)) <= slack;
}

double Choose(double n, int r)
{
    double count = 1.0;
    for (int i = 0; i < r; ++i)
        count *= (n - i) / (i + 1);
    return std::max(count, 0.0);
}

class CSlabContactSearch
{
public:
    CSlabContactSearch(const Points& points, const CVector& start)
        : m_points(points), m_origin(points[0]), m_side(start), m_best(CUnitVector(start))
    {
        double extent = 0.0;
        for (const CPoint& p : points)
            extent = std::max(extent, p.DistanceTo(m_origin));
        m_tolerance = 1e-12 * extent;
        m_bestWidth = Width(m_best);
    }

    CVector Best() const { return m_best; }

    // Tries the configurations about the best slab in widening bands until the best is a minimum.
    void Run()
    {
        if (!(m_bestWidth > m_tolerance))
            return;
        for (double band : ContactBands) {
            bool improved = true;
            int passes = band < 1.0 ? MaxContactPasses : 1;
            for (int pass = 0; improved && pass < passes; ++pass) {
                double before = m_bestWidth;
                if (!Pass(band * m_bestWidth))
                    return;
                improved = m_bestWidth < before;
            }
            if (m_minimal)
                return;
        }
    }

private:
    double Height(const CVector& n, const CPoint& p) const { return n.Dot(CVector(m_origin, p)); }

    double Width(const CVector& n) const
    {
        double low = HugeValue, high = -HugeValue;
        for (const CPoint& p : m_points) {
            double h = Height(n, p);
            low = std::min(low, h);
            high = std::max(high, h);
        }
        return high - low;
    }

    // One pass over the points within `band` of the faces across the best normal; false when the
    // configurations are too many.
    bool Pass(double band)
    {
        std::vector<double> heights;
        for (const CPoint& p : m_points)
            heights.push_back(Height(m_best, p));
        auto [lowest, highest] = std::minmax_element(heights.begin(), heights.end());
        double low = *lowest, high = *highest;
        std::vector<size_t> top, bottom, rest;
        m_order.clear();
        for (size_t i = 0; i < heights.size(); ++i) {
            bool upper = heights[i] >= high - band, lower = heights[i] <= low + band;
            if (upper)
                top.push_back(i);
            if (lower)
                bottom.push_back(i);
            (upper || lower ? m_order : rest).push_back(i);
        }
        m_order.insert(m_order.end(), rest.begin(), rest.end());
        double t = static_cast<double>(top.size()), b = static_cast<double>(bottom.size());
        if (Choose(t, 3) * b + Choose(b, 3) * t + Choose(t, 2) * Choose(b, 2) > MaxContactConfigurations)
            return false;
        FacetVertex(top, bottom, true);
        FacetVertex(bottom, top, false);
        for (size_t i = 0; i < top.size(); ++i)
            for (size_t j = i + 1; j < top.size(); ++j)
                for (size_t k = 0; k < bottom.size(); ++k)
                    for (size_t l = k + 1; l < bottom.size(); ++l) {
                        const CPoint &a = m_points[top[i]], &c = m_points[bottom[k]];
                        CVector e(a, m_points[top[j]]), f(c, m_points[bottom[l]]), g(a, c);
                        // Minimal when the edges cross seen along the normal.
                        auto minimal = [&](const CVector& n) {
                            double slack = 1e-9 * e.Length() * f.Length();
                            return Opposite(n.Dot(e.Cross(g)), n.Dot(e.Cross(g + f)), slack) &&
                                   Opposite(n.Dot(f.Cross(g)), n.Dot(f.Cross(g - e)), slack);
                        };
                        Try(e, f, a, c, minimal);
                    }
        return true;
    }

    // Three points of `face` on one face, one point of `other` on the other.
    void FacetVertex(const std::vector<size_t>& face, const std::vector<size_t>& other, bool faceOnTop)
    {
        for (size_t i = 0; i < face.size(); ++i)
            for (size_t j = i + 1; j < face.size(); ++j)
                for (size_t k = j + 1; k < face.size(); ++k)
                    for (size_t l : other) {
                        const CPoint& a = m_points[face[i]];
                        CVector e(a, m_points[face[j]]), f(a, m_points[face[k]]);
                        const CPoint& d = m_points[l];
                        // Minimal when d lies over the triangle a, a + e, a + f.
                        auto minimal = [&](const CVector& n) {
                            double area = n.Dot(e.Cross(f)), slack = -1e-9 * area * area;
                            CVector g(a, d);
                            return n.Dot(e.Cross(g)) * area >= slack && n.Dot((f - e).Cross(g - e)) * area >= slack &&
                                   n.Dot(g.Cross(f)) * area >= slack;
                        };
                        if (faceOnTop)
                            Try(e, f, a, d, minimal);
                        else
                            Try(e, f, d, a, minimal);
                    }
    }

    // The slab across e × f through `upper` and `lower`, kept when it holds every point and is
    // narrower than the best; `minimal` tells whether no tilt narrows it.
    template <typename Minimal>
    void Try(const CVector& e, const CVector& f, const CPoint& upper, const CPoint& lower, Minimal minimal)
    {
        CVector cross = e.Cross(f);
        double length = cross.Length();
        if (!(length > 1e-12 * e.Length() * f.Length()))
            return;
        CVector n = cross * ((cross.Dot(m_side) < 0.0 ? -1.0 : 1.0) / length);
        double top = Height(n, upper), bottom = Height(n, lower);
        if (top - bottom < -m_tolerance || top - bottom > m_bestWidth + m_tolerance)
            return;
        double low = HugeValue, high = -HugeValue;
        for (size_t i : m_order) {
            double h = Height(n, m_points[i]);
            if (h > top + m_tolerance || h < bottom - m_tolerance)
                return;
            low = std::min(low, h);
            high = std::max(high, h);
        }
        if (high - low < m_bestWidth) {
            m_bestWidth = high - low;
            m_best = n;
            m_minimal = minimal(n);
        } else if (!m_minimal && high - low <= m_bestWidth + m_tolerance) {
            m_minimal = minimal(n);
        }
    }

    const Points& m_points;
    CPoint m_origin;
    CVector m_side, m_best;
    double m_tolerance = 0.0, m_bestWidth = 0.0;
    bool m_minimal = false;
    std::vector<size_t> m_order;
};
} // namespace

CVector NarrowestSlabNormal(const Points& points, const CVector& start)
{
    if (points.size() < 4 || !CUnitVector(start).IsValid())
        return start;
    CSlabContactSearch search(points, start);
    search.Run();
    return search.Best();
}

} // namespace GDTAnalysis
