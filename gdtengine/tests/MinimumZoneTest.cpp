#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/Minimizer.h"
#include "gdtengine/numerics/MinimumSeparation.h"
#include "gdtengine/numerics/SphereZone.h"
#include "gdtengine/numerics/ZoneObjectives.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "ExactZones.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <random>
#include <utility>

using namespace GDTAnalysis;

namespace
{

using std::numbers::pi;

// Exact minimum-zone circularity of points in the plane z = 0: the centre is equidistant from two
// pairs (two points on each circle) or from three points (three on one circle).
double ExactCircularity(const Points& p)
{
    auto zone = [&](double x, double y) {
        double low = HugeValue, high = -HugeValue;
        for (const CPoint& q : p) {
            double r = std::hypot(q.GetX() - x, q.GetY() - y);
            low = std::min(low, r);
            high = std::max(high, r);
        }
        return high - low;
    };
    // Bisector of a and b: points c with (b - a)·c = (|b|² - |a|²)/2.
    auto bisector = [](const CPoint& a, const CPoint& b) {
        double nx = b.GetX() - a.GetX(), ny = b.GetY() - a.GetY();
        double c = (b.GetX() * b.GetX() + b.GetY() * b.GetY() - a.GetX() * a.GetX() - a.GetY() * a.GetY()) / 2;
        return std::array<double, 3>{nx, ny, c};
    };
    double best = HugeValue;
    const size_t n = p.size();
    std::vector<std::array<double, 3>> lines;
    for (size_t i = 0; i < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            lines.push_back(bisector(p[i], p[j]));
    for (size_t a = 0; a < lines.size(); ++a)
        for (size_t b = a + 1; b < lines.size(); ++b) {
            double det = lines[a][0] * lines[b][1] - lines[a][1] * lines[b][0];
            if (std::fabs(det) < 1e-12)
                continue;
            double x = (lines[a][2] * lines[b][1] - lines[a][1] * lines[b][2]) / det;
            double y = (lines[a][0] * lines[b][2] - lines[a][2] * lines[b][0]) / det;
            best = std::min(best, zone(x, y));
        }
    return best;
}

Points NoisyPlane(unsigned seed, const CPoint& offset)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    Points points;
    for (int i = 0; i < 12; ++i)
        points.push_back(offset + CVector(20 * uniform(random), 10 * uniform(random), 0.05 * uniform(random)));
    return points;
}

TEST(MinimumZone, FlatnessReachesTheExactZone)
{
    for (unsigned seed = 1; seed <= 6; ++seed) {
        Points points = NoisyPlane(seed, seed % 2 ? CPoint() : CPoint(3e3, -1e3, 2e3));
        double exact = ExactFlatness(points);
        CMinimumSeparation fit;
        CPlane plane;
        ASSERT_TRUE(fit.FitPlane(points, plane, false));
        EXPECT_GE(fit.GetRange(), exact * (1 - 1e-12));
        // Within the search's convergence tolerance.
        EXPECT_LE(fit.GetRange(), exact * (1 + 1e-5)) << seed;
        CLeastSquares leastSquares;
        CPlane lsq;
        leastSquares.FitPlane(points, lsq, false, false);
        EXPECT_LE(fit.GetRange(), leastSquares.GetRange() + 1e-15);
    }
}

// A slab of width w about z = 0..w whose faces touch only the planted contacts; the other points
// lie strictly inside, all turned about a slanted axis and moved far from the origin.
struct PlantedSlab {
    const char* name;
    Points top, bottom;
};

CPoint Placed(const CPoint& p)
{
    CVector k = CUnitVector(1, 2, 3), r(CPoint(), p);
    double angle = 0.7, c = std::cos(angle), s = std::sin(angle);
    CVector turned = r * c + k.Cross(r) * s + k * (k.Dot(r) * (1 - c));
    return CPoint(3e3, -1e3, 2e3) + turned;
}

Points PlantedPoints(const PlantedSlab& slab, double w)
{
    Points points;
    for (const CPoint& p : slab.top)
        points.push_back(Placed(CPoint(p.GetX(), p.GetY(), w)));
    for (const CPoint& p : slab.bottom)
        points.push_back(Placed(p));
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    for (int i = 0; i < 40; ++i) {
        double x = 4 * uniform(random), y = 4 * uniform(random), z = w * (0.5 + 0.3 * uniform(random));
        points.push_back(Placed(CPoint(x, y, z)));
    }
    return points;
}

TEST(MinimumZone, FlatnessOfPlantedContactsIsTheirClosedFormWidth)
{
    const double w = 0.1;
    const PlantedSlab slabs[] = {
        // Three points on the top face over the one on the bottom face.
        {"3+1", {CPoint(-10, -6, 0), CPoint(10, -6, 0), CPoint(0, 12, 0)}, {CPoint(1, 1, 0)}},
        // One on the top face under three on the bottom face.
        {"1+3", {CPoint(-1, 2, 0)}, {CPoint(-9, -8, 0), CPoint(11, -5, 0), CPoint(-2, 10, 0)}},
        // An edge along x over an edge along y: two points on each face.
        {"2+2", {CPoint(-10, 0.5, 0), CPoint(10, -0.5, 0)}, {CPoint(0.3, -10, 0), CPoint(-0.3, 10, 0)}},
    };
    for (const PlantedSlab& slab : slabs) {
        Points points = PlantedPoints(slab, w);
        // The contacts' own width: a facet-vertex height or an edge-edge distance.
        CVector across;
        double width;
        if (slab.top.size() == 2) {
            across = CVector(points[0], points[1]).Cross(CVector(points[2], points[3]));
            width = std::fabs(CUnitVector(across).Dot(CVector(points[2], points[0])));
        } else {
            size_t single = slab.top.size() == 1 ? 0 : 3, face = slab.top.size() == 1 ? 1 : 0;
            across = CVector(points[face], points[face + 1]).Cross(CVector(points[face], points[face + 2]));
            width = std::fabs(CUnitVector(across).Dot(CVector(points[face], points[single])));
        }
        EXPECT_NEAR(width, w, 1e-11) << slab.name;
        CMinimumSeparation fit;
        CPlane plane;
        CVector direction;
        ASSERT_TRUE(fit.FitPlane(points, plane, direction, false)) << slab.name;
        EXPECT_NEAR(fit.GetRange(), width, width * 1e-6) << slab.name;
        EXPECT_NEAR(std::fabs(plane.GetNormal().Dot(CUnitVector(across))), 1, 1e-12) << slab.name;
        // Mid-zone, to the rounding of a plane held by a point some 4e3 from the origin.
        EXPECT_NEAR(fit.GetMaximum(), -fit.GetMinimum(), 1e-11) << slab.name;
    }
}

TEST(MinimumZone, CircularityReachesTheExactZone)
{
    // Whole rings, partial arcs, and a ring so nearly perfect that its zone is 1e-7 wide.
    struct Case {
        double span, noise;
        int count;
    } cases[] = {{2 * pi, 0.05, 12}, {2 * pi, 0.05, 20}, {pi, 0.05, 12}, {pi / 3, 0.02, 12}, {2 * pi, 5e-8, 12}};
    for (const Case& c : cases) {
        for (unsigned seed = 1; seed <= 4; ++seed) {
            SCOPED_TRACE(testing::Message() << "span " << c.span << " noise " << c.noise << " seed " << seed);
            std::mt19937 random(seed);
            std::uniform_real_distribution<double> uniform(-1.0, 1.0);
            Points points;
            for (int i = 0; i < c.count; ++i) {
                double a = c.span * i / c.count + 0.1 * c.span / c.count * uniform(random);
                double r = 10 + c.noise * uniform(random);
                points.emplace_back(3 + r * std::cos(a), -2 + r * std::sin(a), 0);
            }
            double exact = ExactCircularity(points);
            CMinimumSeparation fit;
            CCircle circle;
            ASSERT_TRUE(fit.FitCircle(points, circle, false, false));
            // Within 1e-9 of the zone, or of the rounding of distances near 10 for the thinnest.
            const double allowance = std::max(1e-9 * exact, 1e-14 * 10);
            EXPECT_GE(fit.GetRange(), exact - allowance);
            EXPECT_LE(fit.GetRange(), exact + allowance);
        }
    }
}

// Points of a ring of radius 10 about (3, -2) in z = 0 over `span`, the radii within `noise`.
Points NoisyArc(unsigned seed, int count, double span, double noise)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    Points points;
    for (int i = 0; i < count; ++i) {
        const double a = span * i / count + 0.1 * span / count * uniform(random);
        const double r = 10 + noise * uniform(random);
        points.emplace_back(3 + r * std::cos(a), -2 + r * std::sin(a), 0);
    }
    return points;
}

// Short arcs measured with noise near their sagitta: the circularity objective minimised by the
// search from the least-squares circle stops 1 to 7 percent above the narrowest annulus, whose
// centre lies farther off than the search goes; the fit and the circularity evaluation solve it
// exactly from its contacts.
TEST(MinimumZone, ShortNoisyArcsDefeatTheCircularitySearchFromTheLeastSquaresCircle)
{
    struct Case {
        unsigned seed;
        double span, noise;
    } cases[] = {{5, pi / 18, 0.1}, {20, pi / 18, 0.1}, {5, pi / 18, 0.2}, {9, pi / 12, 0.2}, {9, pi / 9, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " span " << c.span << " noise " << c.noise);
        const Points points = NoisyArc(c.seed, 10, c.span, c.noise);
        const double exact = ExactCircularity(points);
        CLeastSquares leastSquares;
        CCircle start;
        ASSERT_TRUE(leastSquares.FitCircle(points, start, false, false));
        CCircularityObjectiveFunction objective(points, start);
        int count = 0;
        std::vector<int> kinds;
        objective.Initialise(count, kinds);
        CMinimizeFunction minimiser(count, kinds, &objective);
        ASSERT_TRUE(minimiser.Minimize());
        EXPECT_GT(minimiser.GetValue(minimiser.GetSolution()), exact * (1 + 1e-2));

        CMinimumSeparation fit;
        CCircle circle;
        ASSERT_TRUE(fit.FitCircle(points, circle, false, false));
        EXPECT_NEAR(fit.GetRange(), exact, 1e-9 * exact);

        std::vector<CCompPt> measured;
        for (const CPoint& p : points)
            measured.emplace_back(p, CUnitVector(0, 0, 1), p, CUnitVector(0, 0, 1));
        CGDTCircularity circularity;
        circularity.SetName("CIRC1");
        circularity.SetTolerance(1.0);
        CFittingGDT body;
        ASSERT_TRUE(body.EvaluateCircularity(&circularity, measured, CVector(0, 0, 1)));
        EXPECT_NEAR(circularity.GetMeasuredValue(), exact, 1e-9 * exact);
    }
}

TEST(MinimumZone, StraightnessOfPlanarPointsIsTheirWidth)
{
    for (unsigned seed = 1; seed <= 4; ++seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> uniform(-1.0, 1.0);
        Points points;
        for (int i = 0; i < 10; ++i)
            points.emplace_back(i * 3.0, 0.02 * uniform(random), 0);
        double exact = ExactStripWidth(points);
        CMinimumSeparation fit;
        CLine line;
        ASSERT_TRUE(fit.FitLine(points, line, false, false));
        EXPECT_GE(2 * fit.GetRange(), exact * (1 - 1e-9));
        EXPECT_LE(2 * fit.GetRange(), exact * (1 + 1e-6)) << seed;
    }
    CMinimumSeparation fit;
    CLine line;
    EXPECT_FALSE(fit.FitLine({CPoint()}, line, false, false));
    ASSERT_TRUE(fit.FitLine({CPoint(0, 0, 0), CPoint(4, 0, 0)}, line, false, false));
    EXPECT_EQ(fit.GetRange(), 0);
}

// A unit vector and two perpendiculars completing a right-handed frame.
struct ZoneFrame {
    CVector d, u, v;
};

ZoneFrame ZoneFrameAbout(const CVector& axis)
{
    const CVector d = CUnitVector(axis), u = CUnitVector(d.GetPerpendicular());
    return {d, u, CUnitVector(d.Cross(u))};
}

// Points of a sphere of radius 10 about (5, 1, 2) on a cap of polar angles up to span / 2, the
// radii within `noise`.
Points NoisyCap(unsigned seed, int count, double span, double noise)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    Points cap;
    for (int i = 0; i < count; ++i) {
        const double polar = span / 2 * (0.5 + 0.5 * uniform(random)), azimuth = pi * uniform(random);
        const double r = 10 + noise * uniform(random);
        cap.emplace_back(5 + r * std::sin(polar) * std::cos(azimuth), 1 + r * std::sin(polar) * std::sin(azimuth),
                         2 + r * std::cos(polar));
    }
    return cap;
}

// Caps measured with noise near their sagitta: the shell's objective minimised by the search from
// the least-squares centre stops 0.25 to 0.7 percent above the narrowest shell; the fit holds the
// exact shell. Where the shell solved from its contacts settles in a wider zone than the search
// (the last case), the fit keeps the search's.
TEST(MinimumZone, NoisyCapsDefeatTheShellSearchFromTheLeastSquaresCentre)
{
    struct Case {
        unsigned seed;
        int count;
        double span, noise;
        bool exact;
    } cases[] = {{7, 12, pi / 6, 0.05, true}, {7, 12, pi / 6, 0.2, true}, {7, 12, pi / 9, 0.2, true},
                 {2, 12, pi / 4, 0.2, true},  {9, 10, pi / 9, 0.2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " span " << c.span << " noise " << c.noise);
        const Points points = NoisyCap(c.seed, c.count, c.span, c.noise);
        const double exact = ExactSphericity(points);
        CLeastSquares leastSquares;
        CSphere start;
        ASSERT_TRUE(leastSquares.FitSphere(points, start, false, false));
        CSphereMinimumSeparationObjectiveFunction objective(points, start.GetCenter());
        int count = 0;
        std::vector<int> kinds;
        objective.Initialise(count, kinds);
        CMinimizeFunction minimiser(count, kinds, &objective);
        ASSERT_TRUE(minimiser.Minimize());
        const double searched = minimiser.GetValue(minimiser.GetSolution());
        EXPECT_GT(searched, exact * (1 + 2e-3));

        CMinimumSeparation fit;
        CSphere sphere;
        ASSERT_TRUE(fit.FitSphere(points, sphere, false, false));
        if (c.exact) {
            EXPECT_NEAR(fit.GetRange(), exact, 1e-9 * exact);
            continue;
        }
        CPoint centre = start.GetCenter();
        ASSERT_TRUE(NarrowestSphere(points, centre));
        const double unmoved[3] = {0, 0, 0};
        EXPECT_GT(CSphereMinimumSeparationObjectiveFunction(points, centre).Evaluate(unmoved), searched * (1 + 1e-2));
        EXPECT_NEAR(fit.GetRange(), searched, 1e-12 * exact);
    }
}

// Outer contacts at +-x and +-z of the shell, inner ones at +-y, the rest strictly between, far from
// the origin: any move of the centre widens the shell at first order, so the planted shell is the
// narrowest.
TEST(MinimumZone, SphereOfPlantedContactsIsTheirShell)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 5; ++trial) {
        const ZoneFrame f = ZoneFrameAbout(CVector(unit(random) - 0.5, unit(random) - 0.5, 1));
        const CPoint centre(900 + 50 * unit(random), -400, 1500);
        const double r = 5 + 20 * unit(random), width = 0.002 + 0.05 * unit(random);
        Points points;
        for (const CVector& outer : {f.u, f.u * -1.0, f.d, f.d * -1.0})
            points.push_back(centre + outer * (r + width));
        for (const CVector& inner : {f.v, f.v * -1.0})
            points.push_back(centre + inner * r);
        for (int i = 0; i < 300; ++i) {
            const CVector w = CUnitVector(CVector(unit(random) - 0.5, unit(random) - 0.5, unit(random) - 0.5));
            points.push_back(centre + w * (r + width * (0.02 + 0.96 * unit(random))));
        }
        CMinimumSeparation fit;
        CSphere sphere(centre + CVector(0.03, -0.02, 0.01), r);
        ASSERT_TRUE(fit.FitSphere(points, sphere, false, false)) << trial;
        EXPECT_LT(sphere.GetCenter().DistanceTo(centre), 1e-12 * r) << trial;
        EXPECT_NEAR(fit.GetMaximum() - fit.GetMinimum(), width, 1e-12 * r) << trial;
        EXPECT_NEAR(sphere.GetRadius(), r + width / 2, 1e-12 * r) << trial;
    }
}

// Points of a cylinder of radius 10 about the z axis over `span` of a turn and heights 0 to 20, the
// radii within `noise`.
Points NoisyBand(unsigned seed, double span, double noise)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    Points points;
    for (int i = 0; i < 24; ++i) {
        const double a = span * (0.5 + 0.5 * uniform(random)), z = 20 * (0.5 + 0.5 * uniform(random));
        const double r = 10 + noise * uniform(random);
        points.emplace_back(r * std::cos(a), r * std::sin(a), z);
    }
    return points;
}

// Partial bands measured with noise: the cylindricity objective minimised by the search from the
// least-squares cylinder stops 1 to 6 percent above the narrowest zone about an axis parallel to
// the fit's, solved here exactly as the narrowest annulus of the points seen along that axis; the
// fit and the cylindricity evaluation hold it.
TEST(MinimumZone, PartialBandsDefeatTheCylindricitySearchFromTheLeastSquaresCylinder)
{
    struct Case {
        unsigned seed;
        double span, noise;
    } cases[] = {{7, pi / 2, 0.3}, {7, pi / 4, 0.1}, {3, pi / 4, 0.5}, {2, pi / 6, 0.5}, {2, pi / 12, 0.1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "seed " << c.seed << " span " << c.span << " noise " << c.noise);
        const Points points = NoisyBand(c.seed, c.span, c.noise);
        CLeastSquares leastSquares;
        CCylinder start;
        ASSERT_TRUE(leastSquares.FitCylinder(points, CVector(0, 0, 1), start, false, false));
        CCylindricityObjectiveFunction objective(points, start.GetAxisPoint(), start.GetAxis(), false);
        int count = 0;
        std::vector<int> kinds;
        objective.Initialise(count, kinds);
        CMinimizeFunction minimiser(count, kinds, &objective);
        ASSERT_TRUE(minimiser.Minimize());
        const double searched = minimiser.GetValue(minimiser.GetSolution());
        // The cylindricity evaluation's search runs once.
        CMinimizeFunction once(count, kinds, &objective);
        once.SetSingleRun(true);
        ASSERT_TRUE(once.Minimize());
        const double searchedOnce = once.GetValue(once.GetSolution());

        CMinimumSeparation fit;
        CCylinder cylinder;
        ASSERT_TRUE(fit.FitCylinder(points, CVector(0, 0, 1), cylinder, false, false));
        const ZoneFrame f = ZoneFrameAbout(cylinder.GetAxis());
        Points seen;
        for (const CPoint& p : points)
            seen.emplace_back(f.u.Dot(CVector(CPoint(), p)), f.v.Dot(CVector(CPoint(), p)), 0.0);
        const double exact = ExactCircularity(seen);
        EXPECT_GT(searched, exact * (1 + 1e-2));
        EXPECT_GT(searchedOnce, exact * (1 + 1e-2));
        EXPECT_NEAR(fit.GetRange(), exact, 1e-9 * exact);

        CGDTCylindricity cylindricity;
        cylindricity.SetName("CYL1");
        cylindricity.SetTolerance(1.0);
        CFittingGDT body;
        ASSERT_TRUE(body.EvaluateCylindricity(&cylindricity, points, start.GetAxisPoint(), start.GetAxis()));
        EXPECT_NEAR(cylindricity.GetMeasuredValue(), exact, 1e-9 * exact);
    }
}

// Three contacts a third of a turn apart at each end of a leaning line, turned against each other,
// the rest strictly closer: a move of either end of the line moves away from one of its three, so
// the planted line holds the thinnest cylinder.
TEST(MinimumZone, AxisLineOfPlantedContactsHoldsTheThinnestCylinder)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 5; ++trial) {
        const ZoneFrame f = ZoneFrameAbout(CVector(0.4 * unit(random) - 0.2, 0.4 * unit(random) - 0.2, 1));
        const CPoint base(700 + 20 * unit(random), 300, -1200);
        const double radius = 0.001 + 0.05 * unit(random), length = 30 + 50 * unit(random);
        auto at = [&](double angle, double distance, double z) {
            return base + f.u * (distance * std::cos(angle)) + f.v * (distance * std::sin(angle)) + f.d * z;
        };
        Points points;
        for (int k = 0; k < 3; ++k) {
            points.push_back(at(2 * pi / 3 * k, radius, 0));
            points.push_back(at(2 * pi / 3 * k + pi / 3, radius, length));
        }
        for (int i = 0; i < 100; ++i)
            points.push_back(at(2 * pi * unit(random), radius * 0.98 * unit(random), length * unit(random)));
        CMinimumSeparation fit;
        CLine line;
        ASSERT_TRUE(fit.FitLine(points, line, false, false)) << trial;
        // Within the search's convergence tolerance.
        EXPECT_NEAR(2 * fit.GetRange(), 2 * radius, 1e-6 * radius) << trial;
        EXPECT_NEAR(std::fabs(CUnitVector(line.GetDirection()).Dot(f.d)), 1.0, 1e-14) << trial;
        EXPECT_LT(line.DistanceTo(base), 1e-4 * radius) << trial;
    }
}

// Two coaxial cones a normal distance apart on a leaning axis far from the origin: at each end ring
// the outer and inner contacts alternate, the rest lie strictly between. A move of the axis widens
// a ring at first order, and a turn of the half angle brings an outer contact at one end nearer
// the inner ones at the other, so the planted zone is the narrowest.
TEST(MinimumZone, ConeOfPlantedContactsIsTheirZone)
{
    std::mt19937 random(13);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (int trial = 0; trial < 6; ++trial) {
        const ZoneFrame f = ZoneFrameAbout(CVector(0.4 * unit(random) - 0.2, 0.4 * unit(random) - 0.2, 1));
        const CPoint vertex(1100 + 30 * unit(random), -600, 900);
        const double half = 0.15 + 0.6 * unit(random), width = 0.002 + 0.04 * unit(random);
        const double near = 20 + 10 * unit(random), far = near + 30 + 20 * unit(random);
        // At height z, turned by `angle`, `offset` out along the cone's normal.
        auto at = [&](double angle, double z, double offset) {
            const CVector radial = f.u * std::cos(angle) + f.v * std::sin(angle);
            return vertex + f.d * z + radial * (z * std::tan(half)) +
                   (radial * std::cos(half) - f.d * std::sin(half)) * offset;
        };
        Points points;
        for (double z : {near, far})
            for (int k = 0; k < 4; ++k) {
                const double outer = pi / 2 * k + (z > near ? 0.4 : 0.0);
                points.push_back(at(outer, z, width));
                points.push_back(at(outer + pi / 4, z, 0.0));
            }
        for (int i = 0; i < 200; ++i)
            points.push_back(at(2 * pi * unit(random), near + (far - near) * unit(random),
                                width * (0.02 + 0.96 * unit(random))));
        CMinimumSeparation fit;
        CCone cone;
        ASSERT_TRUE(fit.FitCone(points, CCone(vertex + f.u * 0.3, f.d + f.v * 0.01, 2 * half + 0.01), cone, false,
                                false, false))
            << trial;
        EXPECT_NEAR(fit.GetMaximum() - fit.GetMinimum(), width, 1e-12 * far) << trial;
        EXPECT_NEAR(cone.GetAngle(), 2 * half, 1e-12 * far) << trial;
        EXPECT_NEAR(CUnitVector(cone.GetAxis()).Dot(f.d), 1.0, 1e-14) << trial;
        // Midway in the zone: its vertex half the width out along the axis from the inner cone's.
        EXPECT_LT(cone.GetVertex().DistanceTo(vertex + f.d * (-width / 2 / std::sin(half))), 1e-10 * far) << trial;
    }
}

// Points of a cone about the z axis with its vertex at the origin and a half angle of 0.3, at
// heights 10 to 20, the radii within `noise`.
Points NoisyCone(unsigned seed, double noise)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> uniform(-1.0, 1.0);
    Points points;
    for (int i = 0; i < 30; ++i) {
        const double a = pi * uniform(random), h = 15 + 5 * uniform(random);
        const double r = h * std::tan(0.3) + noise * uniform(random);
        points.emplace_back(r * std::cos(a), r * std::sin(a), h);
    }
    return points;
}

// Noisy cones: the conical zone's objective minimised by the search from the least-squares cone
// stops 1.4 to 2.4 percent above a conical zone that holds every point, the fit's, whose width is
// measured here point by point.
TEST(MinimumZone, NoisyConesDefeatTheConicalSearchFromTheLeastSquaresCone)
{
    const CCone guess(CPoint(0.3, 0, 0), CVector(0, 0.05, 1), 0.65);
    for (auto [seed, noise] : {std::pair{3u, 0.05}, {7u, 0.05}, {10u, 0.05}, {3u, 0.1}, {7u, 0.1}}) {
        SCOPED_TRACE(testing::Message() << "seed " << seed << " noise " << noise);
        const Points points = NoisyCone(seed, noise);
        CLeastSquares leastSquares;
        CCone start;
        ASSERT_TRUE(leastSquares.FitCone(points, guess, start, false, false, false));
        CConeMinimumSeparationObjectiveFunction objective(points, start.GetVertex(), start.GetAxis(), start.GetAngle(),
                                                          false, false, false);
        int count = 0;
        std::vector<int> kinds;
        objective.Initialise(count, kinds);
        CMinimizeFunction minimiser(count, kinds, &objective);
        ASSERT_TRUE(minimiser.Minimize());
        const double searched = minimiser.GetValue(minimiser.GetSolution());

        CMinimumSeparation fit;
        CCone cone;
        ASSERT_TRUE(fit.FitCone(points, guess, cone, false, false, false));
        const CVector axis = CUnitVector(cone.GetAxis());
        const double half = cone.GetAngle() / 2;
        double low = HugeValue, high = -HugeValue;
        for (const CPoint& p : points) {
            const CVector q(cone.GetVertex(), p);
            const double h = q.Dot(axis), rho = (q - axis * h).Length();
            const double normal = (rho - std::tan(half) * h) * std::cos(half);
            low = std::min(low, normal);
            high = std::max(high, normal);
        }
        EXPECT_NEAR(fit.GetRange(), high - low, 1e-12 * (high - low));
        EXPECT_GT(searched, (high - low) * (1 + 1e-2));
    }
}

TEST(MinimumZone, PerfectShapesHaveNoZone)
{
    Points cylinder, sphere, cone;
    for (int i = 0; i < 24; ++i) {
        double a = 2 * pi * i / 24, z = (i % 5) * 3.0;
        cylinder.emplace_back(1 + 5 * std::cos(a), 2 + 5 * std::sin(a), z);
        sphere.emplace_back(7 * std::cos(a) * std::cos(z / 10), 7 * std::sin(a) * std::cos(z / 10), 7 * std::sin(z / 10));
        cone.emplace_back((z + 2) * std::tan(0.3) * std::cos(a), (z + 2) * std::tan(0.3) * std::sin(a), z + 2);
    }
    CMinimumSeparation fit;
    CCylinder c;
    ASSERT_TRUE(fit.FitCylinder(cylinder, c));
    EXPECT_NEAR(fit.GetRange(), 0, 1e-7);
    EXPECT_NEAR(c.GetRadius(), 5, 1e-7);
    EXPECT_LT(c.GetAxisPoint().DistanceTo(ProjectPointOnLine(Centroid(cylinder), c.GetAxisLine())[0]), 1e-9);
    CSphere s;
    ASSERT_TRUE(fit.FitSphere(sphere, s, false, false));
    EXPECT_NEAR(fit.GetRange(), 0, 1e-7);
    EXPECT_NEAR(s.GetRadius(), 7, 1e-7);
    EXPECT_FALSE(fit.FitSphere(Points(3, CPoint()), s, false, false));
    EXPECT_EQ(fit.GetCount(), 3);
    CCone k;
    ASSERT_TRUE(fit.FitCone(cone, CCone(CPoint(0.1, 0, 0), CVector(0, 0.05, 1), 0.5), k, false, false, false));
    EXPECT_NEAR(fit.GetRange(), 0, 1e-6);
    EXPECT_NEAR(k.GetAngle(), 0.6, 1e-6);
    EXPECT_GT(k.GetAxis().GetZ(), 0);
}

TEST(MinimumZone, KeptCentreTakesTheMiddleOfTheDistances)
{
    Points points = {CPoint(4, 0, 0), CPoint(0, 6, 0), CPoint(-5, 0, 0), CPoint(0, 0, 5), CPoint(0, -5, 1)};
    CMinimumSeparation fit;
    CSphere sphere(CPoint(), 1);
    ASSERT_TRUE(fit.FitSphere(points, sphere, false, true));
    EXPECT_DOUBLE_EQ(sphere.GetRadius(), 5);
    EXPECT_DOUBLE_EQ(fit.GetRange(), 2);
}

TEST(MinimumZone, ShapesFromTheirLeastSquaresStarts)
{
    Points ellipse, torus;
    for (int i = 0; i < 30; ++i) {
        double a = 2 * pi * i / 30, b = 2 * pi * ((i * 7) % 30) / 30;
        ellipse.emplace_back(5 + 12 * std::cos(a) + 0.01 * std::sin(3 * a), 7 * std::sin(a), 2);
        torus.emplace_back((20 + 4 * std::cos(b)) * std::cos(a), (20 + 4 * std::cos(b)) * std::sin(a), 4 * std::sin(b));
    }
    CMinimumSeparation fit;
    CEllipse e;
    ASSERT_TRUE(fit.FitEllipse(ellipse, e));
    CLeastSquares leastSquares;
    CEllipse lsq;
    leastSquares.FitEllipse(ellipse, lsq);
    EXPECT_LE(fit.GetRange(), leastSquares.GetRange() + 1e-12);
    CTorus t;
    ASSERT_TRUE(fit.FitTorus(torus, CTorus(CPoint(0.3, 0, 0), CVector(0, 0.05, 1), 19, 5), t));
    EXPECT_NEAR(fit.GetRange(), 0, 1e-6);
}

// The closed slot's and the ellipse's axis offset is added to the axis's x component before it is
// normalised: an axis along x stays on its line, reversed below -1 and without direction at -1.
TEST(MinimumZone, SlotAndEllipseAxisOffsetsKeepAnAxisAlongX)
{
    const Points points = {CPoint(9, 1, 0), CPoint(-9, -1, 0), CPoint(0, 3, 0), CPoint(2, -3, 0)};
    CClosedSlotMinimumSeparationObjectiveFunction slot(
        points, CClosedSlot(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 20, 6));
    CClosedSlot3DMinimumSeparationObjectiveFunction spatial(
        points, CClosedSlot(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 20, 6));
    CEllipseMinimumSeparationObjectiveFunction ellipse(
        points, CEllipse(CPoint(), 20, 12, CUnitVector(0, 0, 1), CUnitVector(1, 0, 0)));
    for (auto [offset, along] : {std::pair{0.3, 1.0}, std::pair{-0.5, 1.0}, std::pair{-1.5, -1.0}, std::pair{4.0, 1.0}}) {
        SCOPED_TRACE(offset);
        EXPECT_DOUBLE_EQ(CVector(slot.GetClosedSlot({0, 0, offset, 0, 0}).GetLengthAxis()).Dot(CVector(1, 0, 0)), along);
        EXPECT_DOUBLE_EQ(
            CVector(spatial.GetClosedSlot({0, 0, 0, 0, offset, 0, 0}).GetLengthAxis()).Dot(CVector(1, 0, 0)), along);
        EXPECT_DOUBLE_EQ(CVector(ellipse.GetEllipse({0, 0, offset, 0, 0}).GetMajorAxis()).Dot(CVector(1, 0, 0)), along);
    }
    EXPECT_FALSE(slot.GetClosedSlot({0, 0, -1, 0, 0}).GetLengthAxis().IsValid());
    EXPECT_FALSE(ellipse.GetEllipse({0, 0, -1, 0, 0}).GetMajorAxis().IsValid());
}

} // namespace
