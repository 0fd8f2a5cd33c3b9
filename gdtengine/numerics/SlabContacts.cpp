#include "gdtengine/numerics/SlabContacts.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace GDTAnalysis
{

namespace
{
// Bands about the two faces, as fractions of the current width.
constexpr double ContactBands[] = {1e-3, 1e-2, 1e-1, 1.0};
// Most configurations tried in one pass.
constexpr double MaxContactConfigurations = 2e6;
// Most passes in one band, each about the narrower slab the previous one found.
constexpr int MaxContactPasses = 8;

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

    // Tries the configurations about the best slab in widening bands until one holds every point.
    void Run()
    {
        if (!(m_bestWidth > m_tolerance))
            return;
        for (double band : ContactBands) {
            bool improved = true;
            for (int pass = 0; improved && pass < MaxContactPasses; ++pass) {
                double before = m_bestWidth;
                if (!Pass(band * m_bestWidth))
                    return;
                improved = m_bestWidth < before;
            }
            if (m_contained)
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
                        Try(CVector(a, m_points[top[j]]), CVector(c, m_points[bottom[l]]), a, c);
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
                        if (faceOnTop)
                            Try(e, f, a, m_points[l]);
                        else
                            Try(e, f, m_points[l], a);
                    }
    }

    // The slab across e × f through `upper` and `lower`, kept when it holds every point and is
    // narrower than the best.
    void Try(const CVector& e, const CVector& f, const CPoint& upper, const CPoint& lower)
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
        m_contained = true;
        if (high - low < m_bestWidth) {
            m_bestWidth = high - low;
            m_best = n;
        }
    }

    const Points& m_points;
    CPoint m_origin;
    CVector m_side, m_best;
    double m_tolerance = 0.0, m_bestWidth = 0.0;
    bool m_contained = false;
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
