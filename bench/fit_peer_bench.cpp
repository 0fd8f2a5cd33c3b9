// Plane, cylinder, sphere and circle fits against the peers of bench/LevenbergPeers.h in the same
// run: the plane against one pass of sums and a 3 x 3 eigen solve (and, with its residuals and their
// summary, a second pass), the others against Levenberg-Marquardt. Each reports nanoseconds per
// point for both, their ratio, and the largest difference of the fitted shapes.
#include "bench/LevenbergPeers.h"
#include "bench/ThreadCpuClock.h"
#include "tessagar/CircleFit.h"
#include "tessagar/CylinderFit.h"
#include "tessagar/PlaneFit.h"
#include "tessagar/SphereFit.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <vector>

namespace fit_peer_bench
{

using levenberg_peers::Circle;
using levenberg_peers::Cylinder;
using levenberg_peers::Moments;
using levenberg_peers::Sphere;
using levenberg_peers::V3;
constexpr double kPi = std::numbers::pi;

double Ripple(int i)
{
    return 1e-3 * std::sin(12.9898 * i);
}

// n points on a grid of (u, v) in [0, 1) over each shape, rippled along the normal and placed away
// from the origin.
std::vector<V3> Points(char kind, int n)
{
    const int rows = int(std::sqrt(double(n))) + 1;
    const V3 at(100.0, -50.0, 25.0);
    std::vector<V3> points;
    points.reserve(size_t(n));
    for (int i = 0; i < n; ++i) {
        const double u = double(i % rows) / rows, v = double(i / rows) / rows, e = Ripple(i);
        const double a = 2 * kPi * u;
        V3 p;
        switch (kind) {
        case 'p':
            p = V3(10 * u, 10 * v, e);
            break;
        case 'y':
            p = V3((5.0 + e) * std::cos(a), (5.0 + e) * std::sin(a), 20 * v);
            break;
        case 's': {
            const double t = 0.2 + 2.6 * v;
            p = V3(std::sin(t) * std::cos(a), std::sin(t) * std::sin(a), std::cos(t)) * (10.0 + e);
            break;
        }
        default: {
            const double t = 2 * kPi * i / n;
            p = V3(std::cos(t), std::sin(t), 0.0) * (10.0 + e) + V3(0, 0, e);
            break;
        }
        }
        points.push_back(p + at);
    }
    return points;
}


V3 Of(const Vector& v)
{
    return {v.x, v.y, v.z};
}

// The sine of the angle between two lines.
double Across(const V3& a, const V3& b)
{
    return a.normalized().cross(b.normalized()).norm();
}

// Times the program's fit and the peer's alternately, in the thread's CPU time; `difference` compares
// their last results. With `summary` the program's fit also fills its summary of the residuals.
template <class Fit, class Peer, class Difference>
void Race(benchmark::State& state, char kind, const Peer& peer, const Difference& difference, bool summary = false)
{
    const std::vector<V3> points = Points(kind, int(state.range(0)));
    Fit fit;
    fit.ShowProgress(0);
    for (const V3& p : points)
        fit.AddData("", Vector(p.x(), p.y(), p.z()), 0.0, 0.0);
    using Clock = ThreadCpuClock;
    Clock::duration programTime{}, peerTime{};
    FitSummary residuals;
    int fitted = 0;
    decltype(peer(points)) answer = peer(points);
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        fitted = fit.Fit(1, summary ? &residuals : nullptr);
        const Clock::time_point t1 = Clock::now();
        answer = peer(points);
        const Clock::time_point t2 = Clock::now();
        programTime += t1 - t0;
        peerTime += t2 - t1;
        benchmark::ClobberMemory();
    }
    const double runs = double(state.iterations()) * double(points.size());
    const double program = std::chrono::duration<double, std::nano>(programTime).count() / runs;
    const double other = std::chrono::duration<double, std::nano>(peerTime).count() / runs;
    state.counters["program_ns_per_point"] = program;
    state.counters["peer_ns_per_point"] = other;
    state.counters["ratio"] = program / other;
    state.counters["iterations"] = fit.GetIterations();
    state.counters["difference"] = fitted && fit.GetGeometry() ? difference(*fit.GetGeometry(), answer) : HUGE_VAL;
}

void PlaneAgainstCovariance(benchmark::State& state)
{
    struct Plane {
        V3 point, normal;
    };
    // With residuals the peer takes a second pass: each point's signed distance, written to a packed
    // array, with their least, greatest, sum and sum of squares, from which the program's summary's
    // figures follow.
    const bool residuals = state.range(1) != 0;
    std::vector<double> distances;
    auto peer = [&](const std::vector<V3>& points) {
        const Moments moments = levenberg_peers::Principal(points);
        const Plane plane{moments.mean, moments.axes.col(0)};
        if (residuals) {
            distances.resize(points.size());
            const double nx = plane.normal.x(), ny = plane.normal.y(), nz = plane.normal.z();
            const double cx = plane.point.x(), cy = plane.point.y(), cz = plane.point.z();
            double least = HUGE_VAL, greatest = -HUGE_VAL, sum = 0.0, squares = 0.0;
            const double* p = points.front().data();
            for (size_t i = 0; i < points.size(); ++i, p += 3) {
                const double d = (p[0] - cx) * nx + (p[1] - cy) * ny + (p[2] - cz) * nz;
                distances[i] = d;
                least = std::min(least, d);
                greatest = std::max(greatest, d);
                sum += d;
                squares += d * d;
            }
            benchmark::DoNotOptimize(least + greatest + sum + squares);
        }
        return plane;
    };
    Race<PlaneFit>(
        state, 'p', peer,
        [](const GFPlane& shape, const Plane& plane) {
            return std::max(Across(Of(shape.normal), plane.normal),
                            std::fabs((Of(shape.point) - plane.point).dot(plane.normal)));
        },
        residuals);
}
// The second argument: 0 the plane alone, 1 with every point's residual and their summary.
BENCHMARK(PlaneAgainstCovariance)
    ->ArgsProduct({{1000, 100000, 1000000}, {0, 1}})
    ->Unit(benchmark::kMillisecond);

void CylinderAgainstLevenberg(benchmark::State& state)
{
    Race<CylinderFit>(state, 'y', levenberg_peers::PeerCylinder, [](const GFCylinder& shape, const Cylinder& peer) {
        const V3 axis = Of(shape.second - shape.first), off = Of(shape.first) - peer.point;
        return std::max({Across(axis, peer.axis), std::fabs(shape.radius - peer.radius),
                         (off - off.dot(peer.axis) * peer.axis).norm()});
    });
}
BENCHMARK(CylinderAgainstLevenberg)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void SphereAgainstLevenberg(benchmark::State& state)
{
    Race<SphereFit>(state, 's', levenberg_peers::PeerSphere, [](const GFSphere& shape, const Sphere& peer) {
        return std::max((Of(shape.centre) - peer.centre).norm(), std::fabs(shape.radius - peer.radius));
    });
}
BENCHMARK(SphereAgainstLevenberg)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

double CircleDifference(const GFCircle& shape, const Circle& peer)
{
    return std::max({(Of(shape.centre) - peer.centre).norm(), std::fabs(shape.radius - peer.radius),
                     Across(Of(shape.normal), peer.normal)});
}

// Against the principal plane and a 2-D circle in it, the cheaper problem; and against the circle
// of least distances in space, the problem the program solves.
void CircleAgainstLevenberg(benchmark::State& state)
{
    Race<CircleFit>(state, 'c', levenberg_peers::PeerCircle, CircleDifference);
}
BENCHMARK(CircleAgainstLevenberg)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void CircleAgainstSpaceLevenberg(benchmark::State& state)
{
    Race<CircleFit>(state, 'c', levenberg_peers::PeerSpaceCircle, CircleDifference);
}
BENCHMARK(CircleAgainstSpaceLevenberg)->Arg(1000)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace fit_peer_bench
