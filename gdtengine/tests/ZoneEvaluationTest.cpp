#include "gdtengine/numerics/LineDistanceScan.h"
#include "gdtengine/numerics/MinimumSeparation.h"
#include "gdtengine/numerics/ZoneObjectives.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <numbers>
#include <random>
#include <vector>

using namespace GDTAnalysis;

namespace ZoneEvaluationCases
{

namespace
{
constexpr double pi = std::numbers::pi;

// The reference measures, in long double from the shapes' definitions.
using Real = long double;
struct R3 {
    Real x, y, z;
};
R3 Of(const CPoint& p)
{
    return {p.GetX(), p.GetY(), p.GetZ()};
}
R3 Of(const CVector& v)
{
    return {v.GetX(), v.GetY(), v.GetZ()};
}
R3 operator-(const R3& a, const R3& b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
R3 operator*(const R3& a, Real f)
{
    return {a.x * f, a.y * f, a.z * f};
}
Real Dot(const R3& a, const R3& b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
R3 Cross(const R3& a, const R3& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
Real Norm(const R3& a)
{
    return std::sqrt(Dot(a, a));
}
R3 Unit(const R3& a)
{
    return a * (1 / Norm(a));
}
// The distance of q from the line through o along u: |(q - o) × u| / |u|.
Real FromLine(const CPoint& q, const CPoint& o, const CVector& u)
{
    return Norm(Cross(Of(q) - Of(o), Unit(Of(u))));
}

template <typename Measure> Real Spread(const Points& points, Measure measure)
{
    Real low = std::numeric_limits<Real>::infinity(), high = -low;
    for (const CPoint& q : points) {
        const Real value = measure(q);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    return high - low;
}

// Points about a shape: surface(s, t) for s, t in [0, 1), pushed `noise` at most along a fixed skew
// direction, far from the origin unless the shape sits at it.
template <typename Surface> Points Sample(int n, double noise, Surface surface)
{
    std::mt19937 random(17);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Points points;
    for (int i = 0; i < n; ++i) {
        const double s = unit(random), t = unit(random), e = noise * unit(random);
        points.push_back(surface(s, t) + CVector(0.6, -0.3, 0.74) * e);
    }
    return points;
}

// A pin of radius 10 and length 60 on a leaning axis through (100, 50, -20).
Points Pin(int n)
{
    const CVector d = CUnitVector(CVector(0.1, -0.05, 1)), u = d.GetPerpendicular(), v = CUnitVector(d.Cross(u));
    return Sample(n, 0.01, [&](double s, double t) {
        return CPoint(100, 50, -20) + u * (10 * std::cos(2 * pi * s)) + v * (10 * std::sin(2 * pi * s)) + d * (60 * t);
    });
}

// The zone an objective gives at p, and the reference zone of the geometry it reports for p.
struct Case {
    const char* shape;
    int parameters;
    std::function<std::pair<double, Real>(const std::vector<double>&)> zoneAndReference;
};

template <typename Objective, typename Reference>
Case Make(const char* shape, std::shared_ptr<Objective> objective, Reference reference)
{
    std::vector<int> kinds;
    int count = 0;
    objective->Initialise(count, kinds);
    return {shape, count, [objective, reference](const std::vector<double>& p) {
                return std::pair<double, Real>{objective->Evaluate(p.data()), reference(*objective, p)};
            }};
}

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    const Points pin = Pin(3000);
    cases.push_back(Make(
        "cylinder",
        std::make_shared<CCylindricityObjectiveFunction>(pin, CPoint(100.3, 49.8, -20), CVector(0.1, -0.05, 1), false),
        [pin](const CCylindricityObjectiveFunction& f, const std::vector<double>& p) {
            const CCylinder c = f.GetCylinder(p);
            return Spread(pin, [&](const CPoint& q) { return FromLine(q, c.GetAxisPoint(), c.GetAxis()); });
        }));
    cases.push_back(Make("axis straightness",
                         std::make_shared<CStraightnessAxisObjectiveFunction>(pin, CPoint(100, 50, -20),
                                                                              CVector(0.1, -0.05, 1), false, false),
                         [pin](const CStraightnessAxisObjectiveFunction& f, const std::vector<double>& p) {
                             const CLine l = f.GetLine(p);
                             Real largest = 0;
                             for (const CPoint& q : pin)
                                 largest = std::max(largest, FromLine(q, l.GetPoint(), l.GetDirection()));
                             return 2 * largest;
                         }));

    const Points ring = Sample(2000, 0.01, [](double s, double) {
        return CPoint(40 + 25 * std::cos(2 * pi * s), -30 + 25 * std::sin(2 * pi * s), 7);
    });
    const CVector z(0, 0, 1);
    cases.push_back(Make(
        "circularity", std::make_shared<CCircularityObjectiveFunction>(ring, CCircle(CPoint(40.2, -30.1, 7), z, 25)),
        [ring](const CCircularityObjectiveFunction& f, const std::vector<double>& p) {
            const CCircle c = f.GetCircle(p);
            return Spread(ring, [&](const CPoint& q) { return FromLine(q, c.GetCenter(), c.GetNormal()); });
        }));

    const Points face = Sample(
        2000, 0.01, [](double s, double t) { return CPoint(500 + 100 * s, -200 + 100 * t, 300 + 0.2 * s - 0.1 * t); });
    cases.push_back(Make("flatness", std::make_shared<CFlatnessObjectiveFunction>(face, z),
                         [face](const CFlatnessObjectiveFunction& f, const std::vector<double>& p) {
                             const R3 n = Unit(Of(f.GetPlane(p).GetNormal()));
                             return Spread(face, [&](const CPoint& q) { return Dot(n, Of(q)); });
                         }));

    const Points edge = Sample(500, 0.01, [](double s, double) { return CPoint(300 + 80 * s, 20 + 4 * s, 5); });
    const CVector across(0, 1, 0.1);
    cases.push_back(Make("line straightness",
                         std::make_shared<CStraightnessObjectiveFunction>(edge, CVector(1, 0, 0), across),
                         [edge, across](const CStraightnessObjectiveFunction& f, const std::vector<double>& p) {
                             // Across the centre line, in the plane of the line and the zone direction.
                             const R3 t = Unit(Of(f.GetLine(p).GetDirection())), a = Of(across);
                             const R3 n = Unit(a - t * Dot(t, a));
                             return Spread(edge, [&](const CPoint& q) { return Dot(n, Of(q)); });
                         }));

    const Points cap = Sample(2000, 0.01, [](double s, double t) {
        const double a = 2 * pi * s, b = 0.8 * (t - 0.5) * pi;
        return CPoint(-60 + 15 * std::cos(a) * std::cos(b), 15 * std::sin(a) * std::cos(b), 80 + 15 * std::sin(b));
    });
    cases.push_back(Make("sphere",
                         std::make_shared<CSphereMinimumSeparationObjectiveFunction>(cap, CPoint(-60, 0.1, 80)),
                         [cap](const CSphereMinimumSeparationObjectiveFunction& f, const std::vector<double>& p) {
                             const R3 c = Of(f.GetSphere(p).GetCenter());
                             return Spread(cap, [&](const CPoint& q) { return Norm(Of(q) - c); });
                         }));

    const Points cone = Sample(2000, 0.01, [](double s, double t) {
        const double h = 5 + 30 * t, r = h * std::tan(0.35);
        return CPoint(r * std::cos(2 * pi * s), r * std::sin(2 * pi * s), h);
    });
    cases.push_back(Make("cone",
                         std::make_shared<CConeMinimumSeparationObjectiveFunction>(cone, CPoint(0.05, 0, 0), z, 0.7,
                                                                                   false, false, false),
                         [cone](const CConeMinimumSeparationObjectiveFunction& f, const std::vector<double>& p) {
                             const CCone c = f.GetCone(p);
                             const R3 v = Of(c.GetVertex()), a = Unit(Of(c.GetAxis()));
                             const Real half = Real(c.GetAngle()) / 2;
                             return Spread(cone, [&](const CPoint& q) {
                                 const R3 w = Of(q) - v;
                                 return (Norm(Cross(w, a)) - std::tan(half) * std::fabs(Dot(w, a))) * std::cos(half);
                             });
                         }));

    const Points tube = Sample(2000, 0.01, [](double s, double t) {
        const double a = 2 * pi * s, b = 2 * pi * t;
        return CPoint((25 + 5 * std::cos(b)) * std::cos(a), (25 + 5 * std::cos(b)) * std::sin(a), 5 * std::sin(b));
    });
    cases.push_back(Make("torus",
                         std::make_shared<CTorusMinimumSeparationObjectiveFunction>(
                             tube, CTorus(CPoint(0.1, 0, 0), CVector(0.01, 0, 1), 24.9, 5.05)),
                         [tube](const CTorusMinimumSeparationObjectiveFunction& f, const std::vector<double>& p) {
                             const CTorus t = f.GetTorus(p);
                             const R3 c = Of(t.GetCenter()), a = Unit(Of(t.GetAxis()));
                             return Spread(tube, [&](const CPoint& q) {
                                 const R3 w = Of(q) - c;
                                 return std::hypot(Norm(Cross(w, a)) - t.GetMajorRadius(), Dot(w, a)) -
                                        t.GetMinorRadius();
                             });
                         }));

    // A rounded slot 40 long and 10 wide in its own frame, and its distance: from the side within
    // the straight part, from the end arc's axis beyond it.
    const Points slot = Sample(2000, 0.01, [](double s, double) {
        const double at = s * (80 + 10 * pi);
        if (at < 40)
            return CPoint(-20 + at, 5, 0);
        if (at < 80)
            return CPoint(20 - (at - 40), -5, 0);
        const double a = (at - 80) / 5;
        return a < pi ? CPoint(20 + 5 * std::sin(a), 5 * std::cos(a), 0)
                      : CPoint(-20 - 5 * std::sin(a - pi), -5 * std::cos(a - pi), 0);
    });
    auto slotReference = [slot](const CClosedSlot& s) {
        const R3 c = Of(s.GetCenter()), n = Of(s.GetNormal()), l = Of(s.GetLengthAxis()), w = Unit(Cross(n, l));
        const Real reach = (Real(s.GetLength()) - s.GetWidth()) / 2;
        return Spread(slot, [&](const CPoint& q) {
            const R3 d = Of(q) - c;
            const Real along = Dot(d, l);
            if (std::fabs(along) <= reach)
                return std::fabs(Dot(d, w)) - Real(s.GetWidth()) / 2;
            const R3 e = d - l * (along > 0 ? reach : -reach);
            return Norm(Cross(e, n)) - Real(s.GetWidth()) / 2;
        });
    };
    const CClosedSlot start(0, CPoint(0.1, -0.05, 0), z, CVector(1, 0.01, 0), 50.2, 9.9);
    cases.push_back(Make("closed slot", std::make_shared<CClosedSlotMinimumSeparationObjectiveFunction>(slot, start),
                         [slotReference](const CClosedSlotMinimumSeparationObjectiveFunction& f,
                                         const std::vector<double>& p) { return slotReference(f.GetClosedSlot(p)); }));
    cases.push_back(Make("spatial closed slot",
                         std::make_shared<CClosedSlot3DMinimumSeparationObjectiveFunction>(slot, start),
                         [slotReference](const CClosedSlot3DMinimumSeparationObjectiveFunction& f,
                                         const std::vector<double>& p) { return slotReference(f.GetClosedSlot(p)); }));

    // An ellipse of semi-axes 30 and 18 in its own frame; the signed distance of an in-plane point
    // is that of its nearest outline point, found by a fine sweep of the parameter refined by
    // golden sections, positive outside.
    const Points oval = Sample(
        500, 0.01, [](double s, double) { return CPoint(30 * std::cos(2 * pi * s), 18 * std::sin(2 * pi * s), 0); });
    cases.push_back(Make("ellipse",
                         std::make_shared<CEllipseMinimumSeparationObjectiveFunction>(
                             oval, CEllipse(CPoint(0.05, -0.02, 0), 60.1, 35.9, z, CVector(1, 0.002, 0))),
                         [oval](const CEllipseMinimumSeparationObjectiveFunction& f, const std::vector<double>& p) {
                             const CEllipse e = f.GetEllipse(p);
                             const R3 c = Of(e.GetCenter()), major = Unit(Of(e.GetMajorAxis()));
                             const R3 minor = Unit(Cross(Of(e.GetNormal()), major));
                             const Real a = Real(e.GetMajorDiameter()) / 2, b = Real(e.GetMinorDiameter()) / 2;
                             return Spread(oval, [&](const CPoint& q) {
                                 const R3 d = Of(q) - c;
                                 const Real x = Dot(d, major), y = Dot(d, minor);
                                 auto gap = [&](Real t) {
                                     return std::hypot(x - a * std::cos(t), y - b * std::sin(t));
                                 };
                                 constexpr int sweep = 720;
                                 int best = 0;
                                 for (int i = 1; i < sweep; ++i)
                                     if (gap(2 * pi * i / sweep) < gap(2 * pi * best / sweep))
                                         best = i;
                                 Real lo = 2 * pi * (best - 1) / sweep, hi = 2 * pi * (best + 1) / sweep;
                                 const Real g = (std::sqrt(Real(5)) - 1) / 2;
                                 for (int i = 0; i < 80; ++i) {
                                     const Real m1 = hi - g * (hi - lo), m2 = lo + g * (hi - lo);
                                     (gap(m1) < gap(m2) ? hi : lo) = gap(m1) < gap(m2) ? m2 : m1;
                                 }
                                 const Real distance = gap((lo + hi) / 2);
                                 return (x * x) / (a * a) + (y * y) / (b * b) > 1 ? distance : -distance;
                             });
                         }));
    return cases;
}
} // namespace

TEST(ZoneEvaluation, EachObjectiveIsTheSpreadOfItsGeometryMeasuredIndependently)
{
    std::mt19937 random(3);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    for (const Case& c : Cases()) {
        // Unmoved, moved a little as the end of a search moves, and as far as its first steps.
        for (double scale : {0.0, 1e-4, 0.05}) {
            std::vector<double> p(static_cast<size_t>(c.parameters));
            for (double& x : p)
                x = scale * unit(random);
            const auto [zone, reference] = c.zoneAndReference(p);
            EXPECT_NEAR(zone, static_cast<double>(reference), 1e-11 * (1 + std::fabs(zone)))
                << c.shape << " moved by up to " << scale;
        }
    }
}

TEST(ZoneEvaluation, LineScanFindsTheExtremesOfEveryPoint)
{
    // A pin with a ring of points all at one distance from its axis (ties at the top), points on
    // the axis (distance 0) and a far outlier.
    Points points = Pin(5000);
    const CVector d = CUnitVector(CVector(0.1, -0.05, 1));
    for (int i = 0; i < 50; ++i) {
        points.push_back(CPoint(100, 50, -20) + d * (0.5 * i));
        const double a = 2 * pi * i / 50;
        points.push_back(CPoint(100, 50, -20) + d * 30.0 +
                         CVector(CUnitVector(d.GetPerpendicular())) * (10.01 * std::cos(a)) +
                         CVector(CUnitVector(d.Cross(d.GetPerpendicular()))) * (10.01 * std::sin(a)));
    }
    points.push_back(CPoint(100, 80, 10));
    LineDistanceScan scan(points);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> unit(-1.0, 1.0);
    std::vector<CLine> lines{CLine(CPoint(100, 50, -20), d), CLine(CPoint(100, 50, -20) + d * 40.0, d)};
    for (double scale : {1e-12, 1e-9, 1e-6, 1e-4, 1e-2, 1.0})
        for (int i = 0; i < 20; ++i)
            lines.emplace_back(
                CPoint(100 + scale * unit(random), 50 + scale * unit(random), -20 + scale * unit(random)),
                d + CVector(unit(random), unit(random), unit(random)) * scale);
    lines.emplace_back(CPoint(100, 50, -20), CVector(1, 0, 0));
    for (const CLine& line : lines) {
        double low = HugeValue, high = -HugeValue;
        for (const CPoint& q : points) {
            low = std::min(low, line.DistanceTo(q));
            high = std::max(high, line.DistanceTo(q));
        }
        const MeasureExtremes found = scan.Extremes(line);
        // The same values to the last bit: the search compares them.
        EXPECT_EQ(found.low, low) << line.GetPointX() << " " << line.GetDirectionX();
        EXPECT_EQ(found.high, high) << line.GetPointX() << " " << line.GetDirectionX();
    }
    // No direction: every distance is 0, as the line's own call gives it.
    const MeasureExtremes none = scan.Extremes(CLine(CPoint(1, 2, 3), CVector()));
    EXPECT_EQ(none.low, 0.0);
    EXPECT_EQ(none.high, 0.0);
}

TEST(ZoneEvaluation, LineScanReachesPointsThatMoveByNearlyTheWholeBound)
{
    // About the z axis at height h: many points at distances from 1 - ε to 1 on +x and from 0.5 to
    // 0.5 + ε on -x, and beyond each band a point on the other side, ε further in. Moving the line by
    // almost ε towards +x (shifted, or tilted at the height) moves every distance by nearly the whole
    // bound and brings those two points past their bands: the scan must reach them from either end.
    constexpr double e = 1e-3;
    constexpr int band = 2000;
    struct Move {
        double h;
        CLine line;
    };
    for (const Move& move : {Move{0.0, CLine(CPoint(e / 1.6, 0, 0), CVector(0, 0, 1))},
                             Move{100.0, CLine(CPoint(), CVector(e / 1.6 / 100, 0, 1))}}) {
        Points points;
        for (int i = 0; i < band; ++i) {
            points.emplace_back(1 - e * i / band, 0, move.h);
            points.emplace_back(-0.5 - e * i / band, 0, move.h);
        }
        points.emplace_back(-(1 - e), 0, move.h);
        points.emplace_back(0.5 + e, 0, move.h);
        LineDistanceScan scan(points);
        scan.Extremes(CLine(CPoint(), CVector(0, 0, 1)));
        const MeasureExtremes found = scan.Extremes(move.line);
        EXPECT_EQ(found.high, move.line.DistanceTo(points[points.size() - 2])) << move.h;
        EXPECT_EQ(found.low, move.line.DistanceTo(points.back())) << move.h;
    }
}

TEST(ZoneEvaluation, HeightScanReachesPointsThatMoveByNearlyTheWholeBound)
{
    // Heights along z: a band from 1 - ε to 1 at x = -50 and one from -1 to -1 + ε at x = 50, and
    // beyond each a point on the other side, ε further in. Tilting the direction towards x by almost
    // ε / 50 moves each height by nearly the whole bound and brings those two points past their bands.
    constexpr double e = 1e-3, x = 50;
    constexpr int band = 2000;
    Points points;
    for (int i = 0; i < band; ++i) {
        points.emplace_back(-x, 0, 1 - e * i / band);
        points.emplace_back(x, 0, -1 + e * i / band);
    }
    points.emplace_back(x, 0, 1 - e);
    points.emplace_back(-x, 0, -1 + e);
    HeightScan scan(points);
    scan.Extremes(CVector(0, 0, 1));
    const CVector m = CUnitVector(CVector(e / 1.6 / x, 0, 1));
    auto height = [&](const CPoint& q) { return m.GetX() * q.GetX() + (m.GetY() * q.GetY() + m.GetZ() * q.GetZ()); };
    const MeasureExtremes found = scan.Extremes(m);
    EXPECT_EQ(found.high, height(points[points.size() - 2]));
    EXPECT_EQ(found.low, height(points.back()));
}

TEST(ZoneEvaluation, LineScanPassesOverPointsThatAreNotNumbers)
{
    Points points = Pin(300);
    points.insert(points.begin() + 10, CPoint(std::nan(""), 0, 0));
    LineDistanceScan scan(points);
    const CVector d = CUnitVector(CVector(0.1, -0.05, 1));
    for (const CLine& line : {CLine(CPoint(100, 50, -20), d), CLine(CPoint(100.01, 50, -20), d)}) {
        double low = HugeValue, high = -HugeValue;
        for (const CPoint& q : points) {
            low = std::min(low, line.DistanceTo(q));
            high = std::max(high, line.DistanceTo(q));
        }
        const MeasureExtremes found = scan.Extremes(line);
        EXPECT_EQ(found.low, low);
        EXPECT_EQ(found.high, high);
    }
}

TEST(ZoneEvaluation, CylinderWithoutStartIsTheBestOfItsTrialsOneByOne)
{
    // Enough points that the trials run side by side; the choice is the one made trial by trial.
    const Points points = Pin(1500);
    CMinimumSeparation whole;
    CCylinder found;
    ASSERT_TRUE(whole.FitCylinder(points, found));

    CMinimumSeparation zonePlane;
    CPlane plane;
    CVector d;
    ASSERT_TRUE(zonePlane.FitPlane(points, plane, d, false));
    double best = HugeValue;
    CMinimumSeparation chosen;
    CCylinder chosenShape;
    for (const CVector& axis : {d, plane.GetNormal().Cross(d), plane.GetNormal()}) {
        CMinimumSeparation trial;
        CCylinder shape;
        if (trial.FitCylinder(points, axis, shape, false, false) && trial.GetStandardDeviation() < best) {
            best = trial.GetStandardDeviation();
            chosen = trial;
            chosenShape = shape;
        }
    }
    EXPECT_EQ(whole.GetRange(), chosen.GetRange());
    EXPECT_EQ(whole.GetStandardDeviation(), chosen.GetStandardDeviation());
    EXPECT_EQ(found.GetRadius(), chosenShape.GetRadius());
    EXPECT_EQ(found.GetAxisPoint().DistanceTo(chosenShape.GetAxisPoint()), 0.0);
    // The zone holds every point: radial spread about the axis found, measured independently.
    EXPECT_NEAR(whole.GetRange(),
                static_cast<double>(Spread(
                    points, [&](const CPoint& q) { return FromLine(q, found.GetAxisPoint(), found.GetAxis()); })),
                1e-9);
}

} // namespace ZoneEvaluationCases
