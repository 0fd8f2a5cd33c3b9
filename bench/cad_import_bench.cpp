// Import of a STEP model of 1024 faces into a job, its memory, and closest-point queries on it.
#include "SampleModels.h"
#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "document/ShapeManager.h"
#include "kernel/IwShape.h"
#include "olmarek/Vector.h"
#include "surfacing/SurfUtils.h"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <filesystem>
#include <memory>

namespace
{
const std::string& ModelPath()
{
    static const std::string path = [] {
        std::string file = (std::filesystem::temp_directory_path() / "veltrane_bench_1024_faces.stp").string();
        auto grid = sample::FaceGrid(32, 32);
        sample::Write({grid.get()}, file, sample::Format::Step);
        return file;
    }();
    return path;
}

// Heap bytes in use now, in megabytes.
double HeapMegabytes()
{
    struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

std::unique_ptr<CTDoc> ImportedJob()
{
    auto doc = std::make_unique<CTDoc>();
    doc->GetDatabase().CreateDefaultCollection();
    doc->m_nUnits = 2;
    doc->ImportSTEPFile(ModelPath().c_str(), true, true);
    return doc;
}

void BM_ImportStep1024Faces(benchmark::State& state)
{
    ModelPath();
    double growth = 0.0;
    for (auto _ : state) {
        const double before = HeapMegabytes();
        std::unique_ptr<CTDoc> job = ImportedJob();
        growth = HeapMegabytes() - before; // the job with its 1024 faces held
        benchmark::DoNotOptimize(job);
    }
    state.counters["job_heap_MB"] = growth;
}
BENCHMARK(BM_ImportStep1024Faces)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ClosestPointOn1024Faces(benchmark::State& state)
{
    std::unique_ptr<CTDoc> doc = ImportedJob();
    ShapeManager& shapes = *doc->m_pShapeManager;
    Vector hit, normal;
    shapes.ClosestPoint(Vector(0, 0, 0), hit, normal); // builds the job's shape
    long i = 0;
    for (auto _ : state) {
        Vector point(double(i % 320), double((i * 7) % 320), 5.0 + double(i % 3));
        benchmark::DoNotOptimize(shapes.ClosestPoint(point, hit, normal));
        ++i;
    }
    state.counters["queries_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClosestPointOn1024Faces)->Unit(benchmark::kMicrosecond);

// One sheet of n x n faces: the closest point through the kernel shape's single distance query, and
// through the surface utilities (the topology solver, pass by pass over vertices, edges and faces).
void ShapeQueries(benchmark::State& state, bool throughSolver)
{
    const int n = int(state.range(0));
    std::unique_ptr<IwBrep> grid = sample::FaceGrid(n, n);
    const IwShape shape({grid.get()});
    const double tolerance = 1e-6;
    const SurfUtils utilities(tolerance);
    IwShapeSolution solution;
    Vector hit, normal;
    long i = 0;
    for (auto _ : state) {
        const Vector point(double(i % (10 * n)), double((i * 7) % (10 * n)), 5.0 + double(i % 3));
        if (throughSolver)
            benchmark::DoNotOptimize(utilities.ClosestPointOnShape(shape, point, hit, &normal, nullptr, nullptr));
        else
            benchmark::DoNotOptimize(shape.ClosestPoint(IwVector3d(point.x, point.y, point.z), solution));
        ++i;
    }
    state.counters["faces"] = double(n * n);
    state.counters["queries_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
void BM_ShapeClosestPointKernelDistance(benchmark::State& state) { ShapeQueries(state, false); }
void BM_ShapeClosestPointTopologySolver(benchmark::State& state) { ShapeQueries(state, true); }
BENCHMARK(BM_ShapeClosestPointKernelDistance)->Arg(4)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShapeClosestPointTopologySolver)->Arg(4)->Arg(16)->Arg(32)->Unit(benchmark::kMicrosecond);
} // namespace
