// Closest points of 10^6 points on each object kind.
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Cone.h"
#include "objects/Cylinder.h"
#include "objects/Ellips.h"
#include "objects/Line.h"
#include "objects/Paraboloid.h"
#include "objects/Plane.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{
constexpr int kPoints = 1'000'000;

// The cloud is built on the first call and shared by every benchmark after that, so each object
// kind gets identical points in identical order.
const std::vector<Vector>& ScatteredPoints()
{
    static const std::vector<Vector> points = [] {
        std::vector<Vector> cloud;
        cloud.reserve(kPoints);
        // The three remainders give x from -48 to 48, y from 0 to 44 and z from -41 to 41; i = 100
        // gives (-45, 5.5, -24). The moduli share no factor, so the points repeat only after 97 *
        // 89 * 83 = 716,539 of them.
        for (int i = 0; i < kPoints; ++i)
            cloud.emplace_back((i % 97) - 48.0, (i % 89) * 0.5, (i % 83) - 41.0);
        return cloud;
    }();
    return points;
}

// One oblique placement for all the kinds placed by a transform, so their timings compare like
// with like.
Transform Tilted()
{
    Transform placement;
    placement.Set(Vector(1, 2, 3), Vector(1, 1, 2));
    return placement;
}

// Projects every point of the cloud onto the object through its ProjectPoint.
void ProjectCloud(benchmark::State& state, Blob& object)
{
    // Fetched before the timed loop, so that building the cloud is not counted in the first
    // benchmark's time.
    const std::vector<Vector>& cloud = ScatteredPoints();
    for (auto _ : state) {
        Vector projected, normal, sum;
        for (const Vector& p : cloud) {
            object.ProjectPoint(p, projected, normal);
            // Summing uses each result, and handing the sum to DoNotOptimize below keeps the
            // compiler from dropping the projections.
            sum += projected;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kPoints);
}

void ClosestPointPlane(benchmark::State& state)
{
    Plane plane;
    plane.SetTransform(Tilted());
    ProjectCloud(state, plane);
}

// Has its own loop because it times DistanceFromPoint, summing distances instead of projected
// points.
void ClosestPointLine(benchmark::State& state)
{
    Line line;
    line.SetFromPoints(Vector(1, 2, 3), Vector(11, -4, 7));
    const std::vector<Vector>& cloud = ScatteredPoints();
    for (auto _ : state) {
        double distance, sum = 0;
        Vector nearest;
        for (const Vector& p : cloud) {
            line.DistanceFromPoint(p, distance, nearest, 0.0);
            sum += distance;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kPoints);
}

void ClosestPointCylinder(benchmark::State& state)
{
    Cylinder cylinder;
    cylinder.SetTransform(Tilted());
    ProjectCloud(state, cylinder);
}

void ClosestPointCone(benchmark::State& state)
{
    Cone cone;
    cone.SetTransform(Tilted());
    ProjectCloud(state, cone);
}

// Only the placement is set; the shape keeps the dimensions its default constructor gives it.
void ClosestPointParaboloid(benchmark::State& state)
{
    Paraboloid dish;
    dish.SetTransform(Tilted());
    ProjectCloud(state, dish);
}

void ClosestPointCircle(benchmark::State& state)
{
    Circle circle;
    circle.SetTransform(Tilted());
    ProjectCloud(state, circle);
}

void ClosestPointEllipse(benchmark::State& state)
{
    Ellips ellipse;
    ellipse.SetTransform(Tilted());
    ProjectCloud(state, ellipse);
}

void ClosestPointSphere(benchmark::State& state)
{
    Ball ball;
    ball.SetTransform(Tilted());
    ProjectCloud(state, ball);
}
} // namespace

// One iteration covers the whole cloud, so 1 ms reads as 1 ns per point.
BENCHMARK(ClosestPointPlane)->Unit(benchmark::kMillisecond);
BENCHMARK(ClosestPointLine)->Unit(benchmark::kMillisecond);
BENCHMARK(ClosestPointCylinder)->Unit(benchmark::kMillisecond);
BENCHMARK(ClosestPointCone)->Unit(benchmark::kMillisecond);
BENCHMARK(ClosestPointParaboloid)->Unit(benchmark::kMillisecond);
BENCHMARK(ClosestPointCircle)->Unit(benchmark::kMillisecond);
// Fixed at one pass, so this time is a single sample, while the library picks the iteration count
// for the others.
BENCHMARK(ClosestPointEllipse)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(ClosestPointSphere)->Unit(benchmark::kMillisecond);
