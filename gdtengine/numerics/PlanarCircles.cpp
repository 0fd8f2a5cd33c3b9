#include "gdtengine/numerics/PlanarCircles.h"

#include "gdtengine/numerics/SpreadProgram.h"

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
    template <class Admit> PlanarCircle LargestNear(const Vertex& top, Admit admit) const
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
                if (!admit(w.circle.centre) || !seen.insert(w.contacts).second)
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

double Cross(PlanarPoint a, PlanarPoint b)
{
    return a.x * b.y - a.y * b.x;
}

// Whether q lies in the anticlockwise hull, or within `slack` of it.
bool InHull(const std::vector<PlanarPoint>& hull, PlanarPoint q, double slack)
{
    for (size_t i = 0; i < hull.size(); ++i) {
        const PlanarPoint a = hull[i], b = hull[(i + 1) % hull.size()];
        if (Cross(Minus(b, a), Minus(q, a)) < -slack * Distance(a, b))
            return false;
    }
    return true;
}

// The largest distance to the nearest point along the segment from a to b, both points of the set:
// the nearest point changes where the segment crosses a bisector, and between two crossings the
// distance to one point, convex along the segment, is largest at a crossing.
double LargestNearestAlong(const std::vector<PlanarPoint>& points, PlanarPoint a, PlanarPoint b)
{
    const PlanarPoint d = Minus(b, a);
    auto squared = [&](size_t j) { return Dot(Minus(points[j], a), Minus(points[j], a)); };
    size_t nearest = 0;
    for (size_t j = 1; j < points.size(); ++j)
        if (squared(j) < squared(nearest))
            nearest = j;
    double t = 0.0, largest = 0.0;
    for (size_t crossings = 0; crossings <= points.size(); ++crossings) {
        // The first point to become nearer than the nearest, ties to the one nearing fastest.
        double next = Infinite, ahead = -Infinite;
        size_t taker = nearest;
        for (size_t j = 0; j < points.size(); ++j) {
            const double closing = 2.0 * Dot(d, Minus(points[j], points[nearest]));
            if (!(closing > 0.0))
                continue;
            const double at = std::max(t, (squared(j) - squared(nearest)) / closing);
            const double along = Dot(d, points[j]);
            if (at < next || (at == next && along > ahead)) {
                next = at;
                ahead = along;
                taker = j;
            }
        }
        if (!(next < 1.0))
            break;
        largest = std::max(largest, Distance({a.x + next * d.x, a.y + next * d.y}, points[nearest]));
        nearest = taker;
        t = next;
    }
    return largest;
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

std::optional<PlanarCircle> LargestEmptyCircle(const std::vector<PlanarPoint>& points)
{
    using namespace PlanarCircleDetail;
    if (points.size() < 3 || !std::all_of(points.begin(), points.end(), [](PlanarPoint p) {
            return std::isfinite(p.x) && std::isfinite(p.y);
        }))
        return std::nullopt;
    const std::vector<PlanarPoint> hull = ConvexHull(points);
    PlanarPoint start{};
    for (const PlanarPoint& v : hull)
        start = {start.x + v.x / double(hull.size()), start.y + v.y / double(hull.size())};
    const double extent = Extent(points, start), slack = RelativeContact * extent;
    double area = 0.0;
    for (size_t i = 0; i < hull.size(); ++i)
        area += Cross(hull[i], hull[(i + 1) % hull.size()]) / 2.0;
    if (hull.size() < 3 || !(area > 1e-12 * extent * extent))
        return std::nullopt;
    auto inside = [&](PlanarPoint q) { return InHull(hull, q, slack); };
    CNearestPointMap map(points, start);
    CNearestPointMap::Vertex at = map.At(start);
    for (int step = 0; step < MaxClimbSteps; ++step) {
        // A maximum once the nearest points surround the centre.
        const Gap gap = map.ContactGap(at);
        if (gap.size < std::numbers::pi) {
            const PlanarCircle top = map.LargestNear(at, inside);
            // The largest empty circle of the hull has its centre on the hull's edge when one there
            // is larger: its nearest points leave it open on one side.
            // Along an edge no centre is farther from both its ends than half its length.
            for (size_t i = 0; i < hull.size(); ++i) {
                const PlanarPoint a = hull[i], b = hull[(i + 1) % hull.size()];
                if (Distance(a, b) / 2.0 > top.radius + slack && LargestNearestAlong(points, a, b) > top.radius + slack)
                    return std::nullopt;
            }
            return top;
        }
        // Climb straight out of the gap: every nearest point falls behind alike. Out of the hull the
        // largest circle the climb leads to has its centre outside the points.
        const double away = gap.start + gap.size / 2.0;
        const std::optional<PlanarPoint> next = map.Walk(at, {-std::cos(away), -std::sin(away)});
        if (!next || !inside(*next))
            return std::nullopt;
        at = map.At(*next);
    }
    return std::nullopt;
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
