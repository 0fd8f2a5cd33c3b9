#include "gdtengine/numerics/PlanarCircles.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>
#include <random>
#include <set>

namespace GDTAnalysis
{

// Named, not anonymous: the unity batches join this file with others that have helpers of the
// same names.
namespace PlanarCircleDetail
{
constexpr double Infinite = std::numeric_limits<double>::infinity();
// Points within this fraction of the extent of the set count as equally far.
constexpr double RelativeContact = 1e-12;
// Most ascent steps of the empty-circle climb; each meets a new nearest point.
constexpr int MaxClimbSteps = 1000;
// The maxima next to the one climbed to are looked for down to this fraction of its radius, over
// at most this many vertices.
constexpr double ExploreFloor = 0.9;
constexpr size_t MaxExploredVertices = 256;
// Bands about the two circles of the annulus, as fractions of its width; the last takes every point.
constexpr double AnnulusBands[] = {1e-6, 1e-5, 1e-4, 1e-3, 1e-2, 1e-1, 1.0};
constexpr double MaxAnnulusConfigurations = 2e6;
constexpr int MaxAnnulusPasses = 8;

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

// The largest angular gap between the directions, and the angle where it starts (turning
// anticlockwise).
struct Gap {
    double size = 2.0 * std::numbers::pi, start = 0.0;
};

Gap LargestGap(const std::vector<PlanarPoint>& directions)
{
    std::vector<double> angles;
    for (const PlanarPoint& d : directions)
        angles.push_back(std::atan2(d.y, d.x));
    std::sort(angles.begin(), angles.end());
    Gap gap;
    if (angles.empty())
        return gap;
    gap.size = angles.front() + 2.0 * std::numbers::pi - angles.back();
    gap.start = angles.back();
    for (size_t i = 1; i < angles.size(); ++i)
        if (angles[i] - angles[i - 1] > gap.size)
            gap = {angles[i] - angles[i - 1], angles[i - 1]};
    return gap;
}

PlanarPoint Unit(PlanarPoint d)
{
    const double length = std::hypot(d.x, d.y);
    return length > 0.0 ? PlanarPoint{d.x / length, d.y / length} : PlanarPoint{1.0, 0.0};
}

class CAnnulusSearch
{
public:
    CAnnulusSearch(const std::vector<PlanarPoint>& points, PlanarPoint start)
        : m_points(points), m_best(start), m_tolerance(RelativeContact * Extent(points, start))
    {
        m_bestWidth = Width(m_best);
    }

    PlanarPoint Best() const { return m_best; }

    void Run()
    {
        if (!(m_bestWidth > m_tolerance))
            return;
        for (double band : AnnulusBands) {
            bool improved = true;
            const int passes = band < 1.0 ? MaxAnnulusPasses : 1;
            for (int pass = 0; improved && pass < passes; ++pass) {
                const double before = m_bestWidth;
                if (!Pass(band * m_bestWidth))
                    return;
                improved = m_bestWidth < before;
            }
            if (Minimal(m_best))
                return;
        }
    }

private:
    double Width(PlanarPoint centre) const
    {
        double low = Infinite, high = -Infinite;
        for (const PlanarPoint& p : m_points) {
            const double r = Distance(p, centre);
            low = std::min(low, r);
            high = std::max(high, r);
        }
        return high - low;
    }

    // No move narrows the annulus when the directions from the outer contacts and towards the inner
    // ones leave no open half-plane empty.
    bool Minimal(PlanarPoint centre) const
    {
        double low = Infinite, high = -Infinite;
        for (const PlanarPoint& p : m_points) {
            const double r = Distance(p, centre);
            low = std::min(low, r);
            high = std::max(high, r);
        }
        std::vector<PlanarPoint> directions;
        for (const PlanarPoint& p : m_points) {
            const double r = Distance(p, centre);
            const PlanarPoint u = Unit(Minus(centre, p));
            if (r >= high - m_tolerance)
                directions.push_back(u);
            if (r <= low + m_tolerance)
                directions.push_back({-u.x, -u.y});
        }
        return LargestGap(directions).size <= std::numbers::pi;
    }

    bool Pass(double band)
    {
        std::vector<double> radii;
        for (const PlanarPoint& p : m_points)
            radii.push_back(Distance(p, m_best));
        auto [lowest, highest] = std::minmax_element(radii.begin(), radii.end());
        const double low = *lowest, high = *highest;
        std::vector<size_t> outer, inner, rest;
        m_order.clear();
        for (size_t i = 0; i < radii.size(); ++i) {
            const bool out = radii[i] >= high - band, in = radii[i] <= low + band;
            if (out)
                outer.push_back(i);
            if (in)
                inner.push_back(i);
            (out || in ? m_order : rest).push_back(i);
        }
        m_order.insert(m_order.end(), rest.begin(), rest.end());
        const double o = static_cast<double>(outer.size()), n = static_cast<double>(inner.size());
        const double configurations = o * (o - 1) * (o - 2) / 6 * n + n * (n - 1) * (n - 2) / 6 * o +
                                      o * (o - 1) / 2 * n * (n - 1) / 2;
        if (configurations > MaxAnnulusConfigurations)
            return false;
        ThreeOnOne(outer, inner);
        ThreeOnOne(inner, outer);
        for (size_t i = 0; i < outer.size(); ++i)
            for (size_t j = i + 1; j < outer.size(); ++j)
                for (size_t k = 0; k < inner.size(); ++k)
                    for (size_t l = k + 1; l < inner.size(); ++l)
                        if (auto centre = BisectorsMeet(m_points[outer[i]], m_points[outer[j]], m_points[inner[k]],
                                                        m_points[inner[l]]))
                            Try(*centre);
        return true;
    }

    void ThreeOnOne(const std::vector<size_t>& three, const std::vector<size_t>& one)
    {
        if (one.empty())
            return;
        for (size_t i = 0; i < three.size(); ++i)
            for (size_t j = i + 1; j < three.size(); ++j)
                for (size_t k = j + 1; k < three.size(); ++k)
                    if (auto centre = Circumcentre(m_points[three[i]], m_points[three[j]], m_points[three[k]]))
                        Try(*centre);
    }

    // Keeps the centre when its annulus is narrower than the best; the band points come first so
    // that most centres are given up early.
    void Try(PlanarPoint centre)
    {
        double low = Infinite, high = -Infinite;
        for (size_t i : m_order) {
            const double r = Distance(m_points[i], centre);
            low = std::min(low, r);
            high = std::max(high, r);
            if (high - low >= m_bestWidth)
                return;
        }
        m_bestWidth = high - low;
        m_best = centre;
    }

    const std::vector<PlanarPoint>& m_points;
    PlanarPoint m_best;
    double m_tolerance = 0.0, m_bestWidth = 0.0;
    std::vector<size_t> m_order;
};
// The distance from a centre to its nearest points, and walks along the bisectors of those points.
class CNearestPointMap
{
public:
    struct Vertex {
        PlanarCircle circle;
        std::vector<size_t> contacts;
    };

    CNearestPointMap(const std::vector<PlanarPoint>& points, PlanarPoint start)
        : m_points(points), m_slack(RelativeContact * Extent(points, start))
    {
    }

    Vertex At(PlanarPoint centre) const
    {
        Vertex v{{centre, Infinite}, {}};
        for (const PlanarPoint& p : m_points)
            v.circle.radius = std::min(v.circle.radius, Distance(p, centre));
        for (size_t i = 0; i < m_points.size(); ++i)
            if (Distance(m_points[i], centre) <= v.circle.radius + m_slack)
                v.contacts.push_back(i);
        return v;
    }

    Gap ContactGap(const Vertex& v) const
    {
        std::vector<PlanarPoint> directions;
        for (size_t i : v.contacts)
            directions.push_back(Unit(Minus(v.circle.centre, m_points[i])));
        return LargestGap(directions);
    }

    // Moves the centre along `d`, over which the contacts stay the nearest points, to where another
    // point becomes as near; nothing when none ever does.
    std::optional<PlanarPoint> Walk(const Vertex& v, PlanarPoint d) const
    {
        const PlanarPoint c = v.circle.centre, a = m_points[v.contacts.front()];
        const double da = Dot(Minus(c, a), Minus(c, a));
        double t = Infinite;
        for (size_t i = 0; i < m_points.size(); ++i) {
            if (std::binary_search(v.contacts.begin(), v.contacts.end(), i))
                continue;
            const double closing = 2.0 * Dot(d, Minus(m_points[i], a));
            if (!(closing > 0.0))
                continue;
            const PlanarPoint ci = Minus(c, m_points[i]);
            t = std::min(t, (Dot(ci, ci) - da) / closing);
        }
        if (t == Infinite)
            return std::nullopt;
        return PlanarPoint{c.x + t * d.x, c.y + t * d.y};
    }

    // The largest maximum among the vertices reached from the maximum `top` over bisectors that
    // never come nearer to their points than a fraction of its radius: nearly equal maxima lie
    // side by side in the middle of a ring.
    PlanarCircle LargestNear(const Vertex& top) const
    {
        const double floor = ExploreFloor * top.circle.radius;
        PlanarCircle best = top.circle;
        std::set<std::vector<size_t>> seen{top.contacts};
        std::vector<Vertex> queue{top};
        for (size_t next = 0; next < queue.size() && queue.size() < MaxExploredVertices; ++next) {
            const Vertex v = queue[next];
            if (v.contacts.size() < 3)
                continue;
            const PlanarPoint c = v.circle.centre;
            // The contacts in turn about the centre; each neighbouring pair's bisector leaves it.
            std::vector<size_t> around = v.contacts;
            std::sort(around.begin(), around.end(), [&](size_t i, size_t j) {
                const PlanarPoint u = Minus(m_points[i], c), w = Minus(m_points[j], c);
                return std::atan2(u.y, u.x) < std::atan2(w.y, w.x);
            });
            for (size_t k = 0; k < around.size(); ++k) {
                const PlanarPoint a = m_points[around[k]], b = m_points[around[(k + 1) % around.size()]];
                const PlanarPoint other = m_points[around[(k + 2) % around.size()]];
                const PlanarPoint chord = Minus(b, a);
                PlanarPoint d = Unit({-chord.y, chord.x});
                if (Dot(d, Minus(a, other)) < 0.0)
                    d = {-d.x, -d.y};
                const std::optional<PlanarPoint> end = Walk(v, d);
                if (!end)
                    continue;
                // Along the bisector the distance dips to half the chord where it crosses it.
                const PlanarPoint ca = Minus(c, a);
                const double foot = -Dot(d, ca), length = Distance(c, *end);
                const double lowest = foot > 0.0 && foot < length ? std::sqrt(std::max(0.0, Dot(ca, ca) - foot * foot))
                                                                 : std::min(v.circle.radius, Distance(*end, a));
                if (lowest < floor)
                    continue;
                Vertex w = At(*end);
                if (!seen.insert(w.contacts).second)
                    continue;
                if (w.circle.radius > best.radius && ContactGap(w).size < std::numbers::pi)
                    best = w.circle;
                queue.push_back(std::move(w));
            }
        }
        return best;
    }

private:
    const std::vector<PlanarPoint>& m_points;
    double m_slack = 0.0;
};
} // namespace PlanarCircleDetail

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

std::optional<PlanarCircle> LargestEmptyCircleFrom(const std::vector<PlanarPoint>& points, PlanarPoint start)
{
    using namespace PlanarCircleDetail;
    if (points.empty())
        return std::nullopt;
    CNearestPointMap map(points, start);
    CNearestPointMap::Vertex at = map.At(start);
    for (int step = 0; step < MaxClimbSteps; ++step) {
        // Coordinates that are not numbers leave no nearest point.
        if (at.contacts.empty())
            return std::nullopt;
        // A maximum once the nearest points surround the centre.
        const Gap gap = map.ContactGap(at);
        if (gap.size < std::numbers::pi)
            return map.LargestNear(at);
        // Climb straight out of the gap: every nearest point falls behind alike.
        const double away = gap.start + gap.size / 2.0;
        const std::optional<PlanarPoint> next = map.Walk(at, {-std::cos(away), -std::sin(away)});
        if (!next)
            return std::nullopt;
        at = map.At(*next);
    }
    return std::nullopt;
}

PlanarPoint NarrowestAnnulusCentre(const std::vector<PlanarPoint>& points, PlanarPoint start)
{
    using namespace PlanarCircleDetail;
    if (points.size() < 3)
        return start;
    CAnnulusSearch search(points, start);
    search.Run();
    return search.Best();
}

} // namespace GDTAnalysis
