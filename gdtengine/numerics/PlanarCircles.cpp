#include "gdtengine/numerics/PlanarCircles.h"

#include "gdtengine/numerics/SpreadProgram.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <random>

namespace GDTAnalysis
{

// Named, not anonymous: the unity batches join this file with others that have helpers of the
// same names.
namespace PlanarCircleDetail
{
constexpr double Infinite = std::numeric_limits<double>::infinity();
// Points within this fraction of the extent of the set count as equally far.
constexpr double RelativeContact = 1e-12;

PlanarPoint Minus(PlanarPoint a, PlanarPoint b)
{
    return {a.x - b.x, a.y - b.y};
}

double Dot(PlanarPoint a, PlanarPoint b)
{
    return a.x * b.x + a.y * b.y;
}

double Distance(PlanarPoint a, PlanarPoint b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

double Extent(const std::vector<PlanarPoint>& points, PlanarPoint about)
{
    double extent = 0.0;
    for (const PlanarPoint& p : points)
        extent = std::max(extent, Distance(p, about));
    return extent;
}

// The centre of the circle through a, b and c; nothing when they lie on one line.
std::optional<PlanarPoint> Circumcentre(PlanarPoint a, PlanarPoint b, PlanarPoint c)
{
    const PlanarPoint u = Minus(b, a), v = Minus(c, a);
    const double det = 2.0 * (u.x * v.y - u.y * v.x);
    const double scale = Dot(u, u) + Dot(v, v);
    if (!(std::fabs(det) > 1e-14 * scale))
        return std::nullopt;
    const double uu = Dot(u, u), vv = Dot(v, v);
    return PlanarPoint{a.x + (v.y * uu - u.y * vv) / det, a.y + (u.x * vv - v.x * uu) / det};
}

// The centre equally far from a and b and from c and d; nothing when the bisectors are parallel.
std::optional<PlanarPoint> BisectorsMeet(PlanarPoint a, PlanarPoint b, PlanarPoint c, PlanarPoint d)
{
    // About a as origin: e.x = |e|² / 2 and f.x = (|h|² - |g|²) / 2.
    const PlanarPoint e = Minus(b, a), f = Minus(d, c), g = Minus(c, a), h = Minus(d, a);
    const double r1 = Dot(e, e) / 2.0, r2 = (Dot(h, h) - Dot(g, g)) / 2.0;
    const double det = e.x * f.y - e.y * f.x;
    if (!(std::fabs(det) > 1e-14 * std::sqrt(Dot(e, e) * Dot(f, f))))
        return std::nullopt;
    return PlanarPoint{a.x + (r1 * f.y - r2 * e.y) / det, a.y + (e.x * r2 - f.x * r1) / det};
}

// Distances from a centre; the program's slopes move the centre.
class CAnnulusShape
{
public:
    CAnnulusShape(const std::vector<PlanarPoint>& points, PlanarPoint centre)
        : m_points(&points), m_centre(centre), m_extent(Extent(points, centre))
    {
    }

    void Linearise(std::vector<double>& values, std::vector<double>& slopes) const
    {
        for (const PlanarPoint& p : *m_points) {
            const double d = Distance(m_centre, p);
            const PlanarPoint away = d > 0.0 ? PlanarPoint{(p.x - m_centre.x) / d, (p.y - m_centre.y) / d} : PlanarPoint{};
            values.push_back(d);
            slopes.push_back(-away.x);
            slopes.push_back(-away.y);
        }
    }

    void Move(const std::vector<double>& step, double scale)
    {
        m_centre.x += step[0] * scale;
        m_centre.y += step[1] * scale;
    }

    double Spread() const { return SpreadAbout(m_centre); }

    double SpreadAbout(PlanarPoint centre) const
    {
        double low = Infinite, high = -Infinite;
        for (const PlanarPoint& p : *m_points) {
            const double d = Distance(centre, p);
            low = std::min(low, d);
            high = std::max(high, d);
        }
        return high - low;
    }

    double Scale() const { return m_extent; }
    double Resolution() const { return 1e-12 * m_extent; }
    PlanarPoint Centre() const { return m_centre; }
    void SetCentre(PlanarPoint centre) { m_centre = centre; }

private:
    const std::vector<PlanarPoint>* m_points;
    PlanarPoint m_centre;
    double m_extent;
};

// The centre the four contacts define: equally far from the two outer and from the two inner
// points, or the circumcentre of three on one circle.
std::optional<PlanarPoint> ContactCentre(const std::vector<PlanarPoint>& points, const std::vector<size_t>& contacts)
{
    const size_t n = points.size();
    std::vector<PlanarPoint> outer, inner;
    for (size_t c : contacts)
        (c < n ? outer : inner).push_back(points[c < n ? c : c - n]);
    if (outer.size() == 2 && inner.size() == 2)
        return BisectorsMeet(outer[0], outer[1], inner[0], inner[1]);
    if (outer.size() == 3)
        return Circumcentre(outer[0], outer[1], outer[2]);
    if (inner.size() == 3)
        return Circumcentre(inner[0], inner[1], inner[2]);
    return std::nullopt;
}

double Cross(PlanarPoint a, PlanarPoint b)
{
    return a.x * b.y - a.y * b.x;
}
} // namespace PlanarCircleDetail

std::vector<PlanarPoint> ConvexHull(std::vector<PlanarPoint> p)
{
    using PlanarCircleDetail::Cross;
    using PlanarCircleDetail::Minus;
    std::sort(p.begin(), p.end(), [](PlanarPoint a, PlanarPoint b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    if (p.size() < 3)
        return p;
    std::vector<PlanarPoint> hull(2 * p.size());
    size_t k = 0;
    auto add = [&](PlanarPoint q, size_t floor) {
        while (k >= floor && Cross(Minus(hull[k - 1], hull[k - 2]), Minus(q, hull[k - 2])) <= 0.0)
            --k;
        hull[k++] = q;
    };
    for (const PlanarPoint& q : p)
        add(q, 2);
    const size_t lower = k + 1;
    for (size_t i = p.size() - 1; i-- > 0;)
        add(p[i], lower);
    hull.resize(k - 1);
    return hull;
}

std::optional<PlanarCircle> SmallestEnclosingCircle(const std::vector<PlanarPoint>& points)
{
    using namespace PlanarCircleDetail;
    if (points.empty())
        return std::nullopt;
    // Incremental construction in a shuffled order: expected linear time.
    std::vector<PlanarPoint> p = points;
    std::mt19937 order(0x5eed);
    std::shuffle(p.begin(), p.end(), order);
    const double slack = RelativeContact * Extent(p, p.front());
    auto outside = [&](const PlanarCircle& c, PlanarPoint q) { return Distance(c.centre, q) > c.radius + slack; };
    auto diametral = [](PlanarPoint a, PlanarPoint b) {
        const PlanarPoint m{(a.x + b.x) / 2.0, (a.y + b.y) / 2.0};
        return PlanarCircle{m, Distance(m, a)};
    };
    PlanarCircle c{p.front(), 0.0};
    for (size_t i = 1; i < p.size(); ++i) {
        if (!outside(c, p[i]))
            continue;
        c = {p[i], 0.0};
        for (size_t j = 0; j < i; ++j) {
            if (!outside(c, p[j]))
                continue;
            c = diametral(p[i], p[j]);
            for (size_t k = 0; k < j; ++k) {
                if (!outside(c, p[k]))
                    continue;
                if (auto centre = Circumcentre(p[i], p[j], p[k]))
                    c = {*centre, Distance(*centre, p[i])};
                else {
                    // On one line: the two farthest apart span the circle.
                    const PlanarCircle ij = diametral(p[i], p[j]), ik = diametral(p[i], p[k]),
                                       jk = diametral(p[j], p[k]);
                    c = ij.radius >= ik.radius && ij.radius >= jk.radius ? ij : ik.radius >= jk.radius ? ik : jk;
                }
            }
        }
    }
    c.radius = Extent(points, c.centre);
    return c;
}

std::optional<PlanarPoint> NarrowestAnnulusCentre(const std::vector<PlanarPoint>& points, PlanarPoint start)
{
    using namespace PlanarCircleDetail;
    if (points.size() < 3)
        return std::nullopt;
    CAnnulusShape shape(points, start);
    const SpreadSearch search = NarrowSpread(shape, 2);
    if (!search.solved)
        return std::nullopt;
    // The chain ends at the contacts' own centre up to its resolution; their closed form ends it exactly.
    if (const std::optional<PlanarPoint> exact = ContactCentre(points, search.contacts))
        if (shape.SpreadAbout(*exact) <= shape.Spread())
            shape.SetCentre(*exact);
    return shape.Centre();
}

} // namespace GDTAnalysis
