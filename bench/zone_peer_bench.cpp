// Minimum-zone form evaluations against peers run on the same points: CGAL's width of a point set
// for flatness, CGAL's annulus on floating-point coordinates for circularity (it narrows R² - r², so
// its R - r is an upper bound of the narrowest annulus), and for cylindricity a least-squares
// cylinder by Levenberg-Marquardt written with Eigen over packed doubles (bench/LevenbergPeers.h),
// whose radial spread bounds the narrowest zone from above: ours from the engine's least-squares
// cylinder as its start, and with no start, as a cylinder feature without a nominal fits it. Each
// benchmark reports both times, ours / peer as "ratio" and both zones; the cylindricity races also
// time the fitting library's least-squares cylinder on the same points, ours / it as
// "vs_fitting_library" (the cylindricity of 10^4 points is to stay within 30 times it).
#include "bench/LevenbergPeers.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/model/EngineContext.h"
#include "gdtengine/numerics/MinimumSeparation.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "tessagar/CylinderFit.h"

#include <CGAL/Cartesian.h>
#include <CGAL/Gmpz.h>
#include <CGAL/Gmpzf.h>
#include <CGAL/Homogeneous.h>
#include <CGAL/Min_annulus_d.h>
#include <CGAL/Min_sphere_annulus_d_traits_2.h>
#include <CGAL/Width_3.h>
#include <CGAL/Width_default_traits_3.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <random>
#include <vector>

using namespace GDTAnalysis;

namespace
{

using Kernel = CGAL::Homogeneous<CGAL::Gmpz>;
// The annulus on double coordinates, its linear programs in exact floating point.
using FloatKernel = CGAL::Cartesian<double>;
using FloatAnnulus = CGAL::Min_annulus_d<CGAL::Min_sphere_annulus_d_traits_2<FloatKernel, CGAL::Gmpzf, double>>;
// The width takes integer coordinates: the points are rounded to this many units per millimetre,
// and ours measure the same rounded points.
constexpr double Grid = 1e6;

double Rounded(double x)
{
    return std::round(x * Grid);
}

template <typename Run>
double Seconds(Run run)
{
    const auto begin = std::chrono::steady_clock::now();
    run();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
}

// A slightly wavy face, 100 x 100, with 0.01 of noise, far from the origin.
Points FacePoints(int n)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Points points;
    for (int i = 0; i < n; ++i) {
        const double x = 100 * unit(random), y = 100 * unit(random);
        const double z = 0.002 * x - 0.001 * y + 0.003 * std::sin(x / 7) + 0.01 * unit(random);
        points.emplace_back(Rounded(500 + x) / Grid, Rounded(-200 + y) / Grid, Rounded(300 + z) / Grid);
    }
    return points;
}

// A ring of radius 25 with three lobes of 0.005 and 0.01 of noise, in the xy plane.
Points RingPoints(int n)
{
    std::mt19937 random(9);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    Points points;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * unit(random), r = 25 + 0.005 * std::cos(3 * a) + 0.01 * unit(random);
        points.emplace_back(Rounded(40 + r * std::cos(a)) / Grid, Rounded(-30 + r * std::sin(a)) / Grid, 0.0);
    }
    return points;
}

// A pin of radius 10 and length 60 on a leaning axis, slightly tapered, with 0.01 of noise.
Points PinPoints(int n)
{
    std::mt19937 random(11);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    const CVector d = CUnitVector(CVector(0.1, -0.05, 1)), u = CUnitVector(d.GetPerpendicular()),
                  v = CUnitVector(d.Cross(u));
    Points points;
    for (int i = 0; i < n; ++i) {
        const double a = 2 * std::numbers::pi * unit(random), z = 60 * unit(random);
        const double r = 10 + 0.0001 * z + 0.01 * unit(random);
        points.push_back(GDTAnalysis::CPoint(100, 50, -20) + u * (r * std::cos(a)) + v * (r * std::sin(a)) + d * z);
    }
    return points;
}

void Report(benchmark::State& state, double ours, double peer, double ourZone, double peerZone)
{
    state.counters["ratio"] = ours / peer;
    state.counters["ours_ms"] = ours * 1e3;
    state.counters["peer_ms"] = peer * 1e3;
    state.counters["zone"] = ourZone;
    state.counters["zone_minus_peer"] = ourZone - peerZone;
}

void FlatnessVersusWidth(benchmark::State& state)
{
    const Points points = FacePoints(static_cast<int>(state.range(0)));
    std::vector<Kernel::Point_3> exact;
    for (const GDTAnalysis::CPoint& p : points)
        exact.emplace_back(Rounded(p.GetX()), Rounded(p.GetY()), Rounded(p.GetZ()), 1);
    CEngineContext context;
    CEngineContext::Scope scope{context};
    double ours = 0.0, peer = 0.0, ourZone = 0.0, peerZone = 0.0;
    for (auto _ : state) {
        CGDTFlatness flatness;
        flatness.SetTolerance(0.1);
        ours += Seconds([&] { CFittingGDT().EvaluateFlatness(&flatness, points); });
        ourZone = flatness.GetMeasuredValue();
        peer += Seconds([&] {
            CGAL::Width_3<CGAL::Width_default_traits_3<Kernel>> width(exact.begin(), exact.end());
            Kernel::RT num, den;
            width.get_squared_width(num, den);
            peerZone = std::sqrt(CGAL::to_double(num) / CGAL::to_double(den)) / Grid;
        });
    }
    benchmark::DoNotOptimize(ourZone);
    Report(state, ours, peer, ourZone, peerZone);
}

void CircularityVersusAnnulus(benchmark::State& state)
{
    const Points points = RingPoints(static_cast<int>(state.range(0)));
    std::vector<FloatKernel::Point_2> planar;
    for (const GDTAnalysis::CPoint& p : points)
        planar.emplace_back(p.GetX(), p.GetY());
    double ours = 0.0, peer = 0.0, ourZone = 0.0, peerZone = 0.0;
    for (auto _ : state) {
        ours += Seconds([&] {
            CMinimumSeparation fit;
            CCircle circle;
            fit.FitCircle(points, circle, false, false);
            ourZone = fit.GetRange();
        });
        peer += Seconds([&] {
            const FloatAnnulus annulus(planar.begin(), planar.end());
            const double den = CGAL::to_double(annulus.squared_radii_denominator());
            peerZone = std::sqrt(CGAL::to_double(annulus.squared_outer_radius_numerator()) / den) -
                       std::sqrt(CGAL::to_double(annulus.squared_inner_radius_numerator()) / den);
        });
    }
    benchmark::DoNotOptimize(ourZone);
    Report(state, ours, peer, ourZone, peerZone);
}

// The peer's least-squares cylinder and the radial spread of the points about it.
struct PeerCylinder {
    explicit PeerCylinder(const Points& points)
    {
        for (const GDTAnalysis::CPoint& p : points)
            packed.emplace_back(p.GetX(), p.GetY(), p.GetZ());
    }
    void Fit() { cylinder = levenberg_peers::PeerCylinder(packed); }
    double Spread() const
    {
        const levenberg_peers::V3 axis = cylinder.axis.normalized();
        double low = HUGE_VAL, high = -HUGE_VAL;
        for (const levenberg_peers::V3& p : packed) {
            const levenberg_peers::V3 d = p - cylinder.point;
            const double r = (d - d.dot(axis) * axis).norm();
            low = std::min(low, r);
            high = std::max(high, r);
        }
        return high - low;
    }

    std::vector<levenberg_peers::V3> packed;
    levenberg_peers::Cylinder cylinder;
};

// The program's cylindricity zone of the pin points, `zone`, against the peer's least-squares cylinder.
template <class Zone>
void CylindricityRace(benchmark::State& state, const Zone& zone)
{
    const Points points = PinPoints(static_cast<int>(state.range(0)));
    CEngineContext context;
    CEngineContext::Scope scope{context};
    PeerCylinder peerFit(points);
    CylinderFit library;
    library.ShowProgress(0);
    for (const GDTAnalysis::CPoint& p : points)
        library.AddData("", Vector(p.GetX(), p.GetY(), p.GetZ()), 0.0, 0.0);
    double ours = 0.0, peer = 0.0, fitted = 0.0, ourZone = 0.0;
    for (auto _ : state) {
        peer += Seconds([&] { peerFit.Fit(); });
        fitted += Seconds([&] { benchmark::DoNotOptimize(library.Fit(1, nullptr)); });
        ours += Seconds([&] { ourZone = zone(points); });
    }
    benchmark::DoNotOptimize(ourZone);
    Report(state, ours, peer, ourZone, peerFit.Spread());
    state.counters["fitting_library_ms"] = fitted * 1e3;
    state.counters["vs_fitting_library"] = ours / fitted;
}

// Ours: the engine's least-squares cylinder as the zone's start, then the zone.
void CylindricityVersusLeastSquares(benchmark::State& state)
{
    CylindricityRace(state, [](const Points& points) {
        CGDTCylindricity cylindricity;
        cylindricity.SetTolerance(0.1);
        CLeastSquares fit;
        CCylinder start;
        fit.FitCylinder(points, start);
        CFittingGDT().EvaluateCylindricity(&cylindricity, points, start.GetAxisPoint(), start.GetAxis());
        return cylindricity.GetMeasuredValue();
    });
}

// Ours: the minimum-zone cylinder with no start, as a cylinder feature without a nominal fits it.
void CylindricityWithoutStartVersusLeastSquares(benchmark::State& state)
{
    CylindricityRace(state, [](const Points& points) {
        CMinimumSeparation fit;
        CCylinder cylinder;
        fit.FitCylinder(points, cylinder);
        return fit.GetRange();
    });
}

} // namespace

BENCHMARK(FlatnessVersusWidth)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CircularityVersusAnnulus)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CylindricityVersusLeastSquares)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(CylindricityWithoutStartVersusLeastSquares)->Arg(1000)->Arg(10000)->Arg(100000)->Iterations(3)->Unit(benchmark::kMillisecond);
