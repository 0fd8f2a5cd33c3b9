// Geometry fits: time per point for each kind on 10^3 to 10^6 points, and the iterations a 10-degree
// arc takes to converge (reported as a counter).
#include "tessagar/CircleFit.h"
#include "tessagar/ConeFit.h"
#include "tessagar/CylinderFit.h"
#include "tessagar/EllipseFit.h"
#include "tessagar/LineFit.h"
#include "tessagar/ParaboloidFit.h"
#include "tessagar/PlaneFit.h"
#include "tessagar/SphereFit.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace
{

constexpr double kPi = std::numbers::pi;

// A deterministic ripple standing in for form error.
double Ripple(int i)
{
    return 1e-3 * std::sin(12.9898 * i);
}

// The i-th of n points on each shape (u, v in [0, 1)), with its ripple along the normal.
Vector OnShape(int kind, int i, int n, double arc)
{
    const int rows = int(std::sqrt(double(n))) + 1;
    const double u = double(i % rows) / rows * arc, v = double(i / rows) / rows;
    const double e = Ripple(i);
    switch (kind) {
    case 0: { // sphere r 10
        const double t = 0.2 + 2.6 * v;
        return Vector(std::sin(t) * std::cos(u), std::sin(t) * std::sin(u), std::cos(t)) * (10.0 + e);
    }
    case 1: // circle r 10
        return Vector(std::cos(arc * i / n), std::sin(arc * i / n), 0.0) * (10.0 + e) + Vector(0, 0, e);
    case 2: // plane
        return Vector(10 * u, 10 * v, e);
    case 3: { // paraboloid f 20
        const double r = 10 * v + 1;
        return Vector(r * std::cos(u), r * std::sin(u), r * r / 80.0 + e);
    }
    case 4: // cylinder r 5
        return Vector((5.0 + e) * std::cos(u), (5.0 + e) * std::sin(u), 20 * v);
    case 5: { // cone, half angle 20 degrees
        const double h = 5 + 10 * v, r = h * std::tan(20 * kPi / 180) + e;
        return Vector(r * std::cos(u), r * std::sin(u), h);
    }
    case 6: // line
        return Vector(10.0 * i / n, e, -e);
    default: // ellipse 10 x 6
        return Vector((10.0 + e) * std::cos(arc * i / n), (6.0 + e) * std::sin(arc * i / n), 0.0);
    }
}

std::unique_ptr<GeomFit> MakeFit(int kind)
{
    switch (kind) {
    case 0:
        return std::make_unique<SphereFit>();
    case 1:
        return std::make_unique<CircleFit>();
    case 2:
        return std::make_unique<PlaneFit>();
    case 3:
        return std::make_unique<ParaboloidFit>();
    case 4:
        return std::make_unique<CylinderFit>();
    case 5:
        return std::make_unique<ConeFit>();
    case 6:
        return std::make_unique<LineFit>();
    default:
        return std::make_unique<EllipseFit>();
    }
}

void FitKind(benchmark::State& state)
{
    const int kind = int(state.range(0)), n = int(state.range(1));
    std::unique_ptr<GeomFit> fit = MakeFit(kind);
    for (int i = 0; i < n; ++i)
        fit->AddData("", OnShape(kind, i, n, 2 * kPi), 0.0, 0.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(fit->Fit(1, nullptr));
    state.counters["iterations"] = fit->GetIterations();
    state.counters["seconds_per_point"] =
        benchmark::Counter(double(n), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    state.SetLabel(fit->GetShapeName().GetString());
}
BENCHMARK(FitKind)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6, 7}, {1000, 100000, 1000000}})
    ->Unit(benchmark::kMillisecond);

// Iterations to converge on a 10-degree arc (circle, cylinder, sphere band, ellipse).
void TenDegreeArc(benchmark::State& state)
{
    const int kind = int(state.range(0)), n = 1000;
    std::unique_ptr<GeomFit> fit = MakeFit(kind);
    for (int i = 0; i < n; ++i)
        fit->AddData("", OnShape(kind, i, n, 10 * kPi / 180), 0.0, 0.0);
    int fitted = 0;
    for (auto _ : state)
        fitted = fit->Fit(1, nullptr);
    state.counters["iterations"] = fit->GetIterations();
    state.counters["fitted"] = fitted;
    state.SetLabel(fit->GetShapeName().GetString());
}
BENCHMARK(TenDegreeArc)->Arg(0)->Arg(1)->Arg(4)->Arg(7)->Unit(benchmark::kMillisecond);

} // namespace
