/*
 * Times geometric fits and tolerance evaluations on synthetic points with a known shape and a
 * little noise. The point makers all go through Sample, and their output feeds two drivers: Run
 * times a least-squares fit alone, while RunZone first times a least-squares fit as a yardstick
 * and then reports the other fit's time as a multiple of it. The three evaluation benchmarks time
 * themselves with a steady clock and report what share of the work is minimising. Results go only
 * to DoNotOptimize, so the figures speak of speed and not of accuracy.
 */
#include "gdtengine/datums/DatumEvaluator.h"
#include "gdtengine/evaluation/FittingGDT.h"
#include "gdtengine/evaluation/PositionObjectives.h"
#include "gdtengine/evaluation/ProfileObjective.h"
#include "gdtengine/evaluation/ZoneMinimisation.h"
#include "gdtengine/features/PlaneFeature.h"
#include "gdtengine/numerics/ExtremeFits.h"
#include "gdtengine/numerics/MinimumSeparation.h"
#include "gdtengine/tolerances/FormTolerances.h"
#include "gdtengine/tolerances/ProfileTolerances.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <random>

using namespace GDTAnalysis;

namespace
{

constexpr double pi = std::numbers::pi;

// Measured points: a shape's surface with a little noise along z.
template <typename Surface>
Points Sample(int n, Surface surface)
{
    // The fixed seed makes a given size produce the same points each time, so repeated runs of one
    // build compare like with like. C++ leaves the order of the draws within one expression open,
    // so another compiler may produce a different set.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> uniform(0.0, 1.0), noise(-0.005, 0.005);
    Points points;
    points.reserve(static_cast<size_t>(n));
    // Noise of up to 0.005 is added on each of the three axes, so points also shift within the
    // surface and not just off it.
    for (int i = 0; i < n; ++i)
        points.push_back(surface(uniform(random), uniform(random)) + CVector(noise(random), noise(random), noise(random)));
    return points;
}

Points PlanePoints(int n)
{
    return Sample(n, [](double s, double t) { return CPoint(100 * s, 50 * t, 0); });
}

Points CirclePoints(int n)
{
    // The second parameter goes unused, but Sample still draws a number for it, as it does for
    // every shape.
    return Sample(n, [](double s, double) { return CPoint(20 * std::cos(2 * pi * s), 20 * std::sin(2 * pi * s), 0); });
}

Points LinePoints(int n)
{
    return Sample(n, [](double s, double) { return CPoint(100 * s, 0, 0); });
}

Points SpherePoints(int n)
{
    return Sample(n, [](double s, double t) {
        // The latitude b runs from -0.4 pi to 0.4 pi, that is 72 degrees either side of the
        // equator, so the caps around the poles hold no points.
        double a = 2 * pi * s, b = 0.8 * (t - 0.5) * pi;
        return CPoint(15 * std::cos(a) * std::cos(b), 15 * std::sin(a) * std::cos(b), 15 * std::sin(b));
    });
}

Points CylinderPoints(int n)
{
    return Sample(n, [](double s, double t) { return CPoint(10 * std::cos(2 * pi * s), 10 * std::sin(2 * pi * s), 40 * t); });
}

Points ConePoints(int n)
{
    return Sample(n, [](double s, double t) {
        // The apex is at the origin and the half angle is 0.35 radians. The height runs from 5 to
        // 35, so the radius grows from about 1.8 to 12.8 and the apex itself is never sampled.
        double h = 5 + 30 * t, r = h * std::tan(0.35);
        return CPoint(r * std::cos(2 * pi * s), r * std::sin(2 * pi * s), h);
    });
}

Points EllipsePoints(int n)
{
    return Sample(n, [](double s, double) { return CPoint(30 * std::cos(2 * pi * s), 18 * std::sin(2 * pi * s), 0); });
}

Points TorusPoints(int n)
{
    return Sample(n, [](double s, double t) {
        double a = 2 * pi * s, b = 2 * pi * t;
        return CPoint((25 + 5 * std::cos(b)) * std::cos(a), (25 + 5 * std::cos(b)) * std::sin(a), 5 * std::sin(b));
    });
}

Points SlotPoints(int n)
{
    return Sample(n, [](double s, double) {
        // Two straight sides of 40 and two half circles of radius 5 make a perimeter of about
        // 111.4. Choosing the place by length spreads the points evenly over sides and ends alike.
        double perimeter = 2 * 40 + 2 * pi * 5, at = s * perimeter;
        if (at < 40)
            return CPoint(-20 + at, 5, 0);
        if (at < 80)
            return CPoint(20 - (at - 40), -5, 0);
        // What is left beyond the sides becomes an angle from 0 to 2 pi: the first half turns
        // round the right end, the second round the left. For s = 0.9, at is about 100.3 and a
        // about 4.05, which is past pi, so the point lies on the left end near (-23.96, -3.06).
        double a = (at - 80) / 5;
        return a < pi ? CPoint(20 + 5 * std::sin(a), 5 * std::cos(a), 0)
                      : CPoint(-20 - 5 * std::sin(a - pi), -5 * std::cos(a - pi), 0);
    });
}

// The points are made once, before the loop. Each iteration gets a new CLeastSquares, so nothing
// is carried over from the fit before, and its construction counts in the time.
template <typename Fit>
void Run(benchmark::State& state, Points (*make)(int), Fit fit)
{
    Points points = make(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CLeastSquares statistics;
        benchmark::DoNotOptimize(fit(statistics, points));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void LeastSquaresLine(benchmark::State& state)
{
    // The fitted shape is local to the lambda and dropped; only the return value reaches
    // DoNotOptimize. The other least-squares benchmarks work the same way.
    Run(state, LinePoints, [](CLeastSquares& s, const Points& p) { CLine l; return s.FitLine(p, l, false, false); });
}
void LeastSquaresPlane(benchmark::State& state)
{
    Run(state, PlanePoints, [](CLeastSquares& s, const Points& p) { CPlane l; return s.FitPlane(p, l, false, false); });
}
void LeastSquaresCircle(benchmark::State& state)
{
    Run(state, CirclePoints, [](CLeastSquares& s, const Points& p) { CCircle c; return s.FitCircle(p, c, false, false); });
}
void LeastSquaresSphere(benchmark::State& state)
{
    Run(state, SpherePoints, [](CLeastSquares& s, const Points& p) { CSphere c; return s.FitSphere(p, c, false, false); });
}
void LeastSquaresCylinder(benchmark::State& state)
{
    Run(state, CylinderPoints, [](CLeastSquares& s, const Points& p) { CCylinder c; return s.FitCylinder(p, c); });
}
void LeastSquaresCone(benchmark::State& state)
{
    Run(state, ConePoints, [](CLeastSquares& s, const Points& p) { CCone c; return s.FitCone(p, c); });
}
void LeastSquaresEllipse(benchmark::State& state)
{
    Run(state, EllipsePoints, [](CLeastSquares& s, const Points& p) { CEllipse e; return s.FitEllipse(p, e); });
}
void LeastSquaresTorus(benchmark::State& state)
{
    Run(state, TorusPoints, [](CLeastSquares& s, const Points& p) {
        CTorus t;
        // The torus passed in is near the sampled one but not equal to it: its centre is (0.2,
        // 0.1, 0) instead of the origin, its axis is slightly tilted, and its radii are 24 and 6
        // instead of 25 and 5.
        return s.FitTorus(p, CTorus(CPoint(0.2, 0.1, 0), CVector(0.02, 0, 1), 24, 6), t);
    });
}
void LeastSquaresClosedSlot(benchmark::State& state)
{
    // Unlike the torus, the slot is given a default-constructed shape, which carries nothing about
    // the sampled one.
    Run(state, SlotPoints, [](CLeastSquares& s, const Points& p) { CClosedSlot c; return s.FitClosedSlot(p, CClosedSlot(), c); });
}

// A minimum-zone fit, with its time relative to the least-squares fit of the same points.
template <typename Zone, typename LeastSquares>
void RunZone(benchmark::State& state, Points (*make)(int), Zone zone, LeastSquares leastSquares)
{
    Points points = make(static_cast<int>(state.range(0)));
    // The yardstick is the mean of five fits on the same points, taken before the benchmark's own
    // loop so that it stays out of the reported time.
    auto start = std::chrono::steady_clock::now();
    constexpr int repeats = 5;
    for (int i = 0; i < repeats; ++i)
        benchmark::DoNotOptimize(leastSquares(points));
    double leastSquaresSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / repeats;
    double zoneSeconds = 0.0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(zone(points));
        zoneSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    // With a mean of 6 ms for the zone fit and 2 ms for the least-squares fit, the counter reads
    // 3.
    state.counters["vs_least_squares"] = zoneSeconds / static_cast<double>(state.iterations()) / leastSquaresSeconds;
}

void MinimumZoneFlatness(benchmark::State& state)
{
    // Both lambdas build their fit object anew on each call, so neither side gains from an earlier
    // run.
    RunZone(
        state, PlanePoints,
        [](const Points& p) {
            CMinimumSeparation fit;
            CPlane plane;
            return fit.FitPlane(p, plane, false);
        },
        [](const Points& p) {
            CLeastSquares fit;
            CPlane plane;
            return fit.FitPlane(p, plane, false, false);
        });
}

void MinimumZoneCircularity(benchmark::State& state)
{
    RunZone(
        state, CirclePoints,
        [](const Points& p) {
            CMinimumSeparation fit;
            CCircle circle;
            return fit.FitCircle(p, circle, false, false);
        },
        [](const Points& p) {
            CLeastSquares fit;
            CCircle circle;
            return fit.FitCircle(p, circle, false, false);
        });
}

// The smallest enclosing and the largest empty circle, each against the least-squares fit.
template <typename Fit>
void RunExtremeCircle(benchmark::State& state)
{
    // Fit needs a default constructor and a FitCircle with the same parameters as the one in
    // CLeastSquares.
    RunZone(
        state, CirclePoints,
        [](const Points& p) {
            Fit fit;
            CCircle circle;
            return fit.FitCircle(p, circle, false, false);
        },
        [](const Points& p) {
            CLeastSquares fit;
            CCircle circle;
            return fit.FitCircle(p, circle, false, false);
        });
}

void CircumscribedCircle(benchmark::State& state)
{
    RunExtremeCircle<CMinCircumscribe>(state);
}

void InscribedCircle(benchmark::State& state)
{
    RunExtremeCircle<CMaxInscribe>(state);
}

// A flatness tolerance evaluated through its body; the minimiser's share is the time beyond the
// least-squares start plane, which is all the body does besides minimising.
void FlatnessEvaluation(benchmark::State& state)
{
    const Points points = PlanePoints(static_cast<int>(state.range(0)));
    // The start plane's cost is measured by one fit, not a mean, so the share below carries that
    // single run's jitter, most of all at 100 points.
    auto start = std::chrono::steady_clock::now();
    CLeastSquares leastSquares;
    CPlane plane;
    benchmark::DoNotOptimize(leastSquares.FitPlane(points, plane, false, false));
    const double leastSquaresSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    double seconds = 0.0;
    CGDTFlatness flatness;
    flatness.SetTolerance(0.1);
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(CFittingGDT().EvaluateFlatness(&flatness, points));
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    }
    const double perRun = seconds / static_cast<double>(state.iterations());
    // A fit of 2 ms within an evaluation of 10 ms gives 0.8. The share is inferred by subtraction,
    // so it can turn negative if the lone fit happened to take longer than the mean evaluation.
    state.counters["minimiser_share"] = 1.0 - leastSquaresSeconds / perRun;
}

// A surface profile without datums on a probed face: zones built, then minimised as one body.
// The minimiser's share is its time over the whole evaluation's.
void SurfaceProfileEvaluation(benchmark::State& state)
{
    std::vector<CProbePoint> probes;
    // Each probe carries the face's nominal normal, +z, whatever its noise.
    for (const CPoint& p : PlanePoints(static_cast<int>(state.range(0))))
        probes.emplace_back(p, CVector(0, 0, 1), 0.0);
    CGDTPlane face;
    face.SetNominalPlane(CPlane(CPoint(), CVector(0, 0, 1)));
    face.SetProbePoints(probes);
    // The nominal plane and the probe points are set before solving, and the face is solved before
    // the profile is evaluated on it.
    face.Solve();
    CGDTSurfaceProfile profile;
    profile.SetTolerance(0.1);
    profile.SetUpperBoundary(0.05);
    // The profile is given the face's address. The face is declared first, so it is destroyed
    // after the profile.
    profile.SetFeature(&face);
    double whole = 0.0, minimising = 0.0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(CFittingGDT().EvaluateSurfaceProfile(&profile));
        whole += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();

        // The evaluation above does not expose its minimising time, so the objective is built a
        // second time here and minimised alone. The pause keeps this repeat out of the benchmark's
        // reported time, while the steady clock still measures it.
        state.PauseTiming();
        CDatumEvaluator evaluator;
        profile.SetUpDatumEvaluator(evaluator);
        // Both datum passes run, in this order, before the objective is created from the
        // evaluator.
        evaluator.EvaluatePass(0);
        evaluator.EvaluatePass(1);
        // The call below hands the objective back through this pointer, and the caller has to
        // delete it at the end of each iteration.
        CProfileObjectiveFunction* objective = nullptr;
        CFittingGDT().CreateSurfaceProfileObjectiveFunction(&profile, &evaluator, &objective, true, false);
        // Restarting the clock here leaves the datum passes and the building of the objective out
        // of the minimiser's time.
        begin = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(MinimiseZone(*objective));
        minimising += std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        delete objective;
        state.ResumeTiming();
    }
    // Both sums cover the same number of iterations, so the counts cancel. The two times come from
    // separate runs of the minimiser, which makes this a close estimate and not an exact part of a
    // whole.
    state.counters["minimiser_share"] = minimising / whole;
}

// The position zones of n measured hole axes on a grid, free in all six motions (no datums):
// the objective minimised as one body. The minimiser's share is its time over the whole
// (zone set-up included).
void PositionEvaluation(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    std::mt19937 random(11);
    std::uniform_real_distribution<double> offset(-0.05, 0.05);
    // One null feature for each hole: the measured axes come entirely from the arrays filled
    // below, which run parallel to this one by index.
    std::vector<IGDTFeature*> features(static_cast<size_t>(n), nullptr);
    std::vector<CPoint> axisPoints, endsA, endsB;
    std::vector<CVector> directions;
    for (int i = 0; i < n; ++i) {
        // The grid has 100 holes to a row, 10 apart, so hole 250 lies at (500, 20, 0).
        const CPoint nominal(10.0 * (i % 100), 10.0 * (i / 100), 0);
        axisPoints.push_back(nominal);
        directions.emplace_back(0, 0, 1);
        // The ends at z = 0 and z = 10 are shifted independently, by up to 0.05 in x and in y, so
        // a measured axis is both displaced and slightly tilted.
        endsA.push_back(nominal + CVector(offset(random), offset(random), 0));
        endsB.push_back(nominal + CVector(offset(random), offset(random), 10));
    }
    const std::vector<double> zones(static_cast<size_t>(n), 0.2);
    double whole = 0.0, minimising = 0.0;
    for (auto _ : state) {
        auto begin = std::chrono::steady_clock::now();
        // No datum pass is run on this evaluator. It is declared before the objective that takes
        // its address, so it outlives it.
        CDatumEvaluator evaluator;
        CCylindricalPositionObjectiveFunction objective(&evaluator, features, axisPoints, directions, endsA, endsB,
                                                        zones);
        // One time stamp ends the set-up and starts the minimising, so the two parts add up
        // exactly to the whole: 1 ms of set-up and 4 ms of minimising give a share of 0.8.
        const auto built = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(MinimiseZone(objective));
        const auto end = std::chrono::steady_clock::now();
        whole += std::chrono::duration<double>(end - begin).count();
        minimising += std::chrono::duration<double>(end - built).count();
    }
    state.counters["minimiser_share"] = minimising / whole;
}

} // namespace

// The argument is the number of points.
BENCHMARK(LeastSquaresLine)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LeastSquaresPlane)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LeastSquaresCircle)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LeastSquaresSphere)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LeastSquaresCylinder)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LeastSquaresCone)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LeastSquaresEllipse)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LeastSquaresTorus)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(LeastSquaresClosedSlot)->Arg(1000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(MinimumZoneFlatness)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(FlatnessEvaluation)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
// Here the argument counts holes, each with two measured ends, so 10000 means 20000 points.
BENCHMARK(PositionEvaluation)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(SurfaceProfileEvaluation)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(MinimumZoneCircularity)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(CircumscribedCircle)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(InscribedCircle)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);
