// The closest point of a cloud of ten million points from a fresh cloud: the first answer against one
// plain scan of every point over packed floats (one pass, one thread), and ten thousand answers
// against nanoflann's build over the same packed floats (leaf 16), each pair timed side by side in
// one run, with the bytes a point that each one's tree keeps on the heap. The threads are the
// machine's, as the application's parallel-processing setting allows.
#include "app/CTApp.h"
#include "bench/HeapBytes.h"
#include "bench/PackedCloud.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudNearestPoint.h"

#include <benchmark/benchmark.h>
#include <nanoflann.hpp>

#include <algorithm>
#include <cmath>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

namespace cloud_nearest_bench
{

constexpr int kPoints = 10'000'000;
constexpr int kAnswers = 10'000;

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d)
{
    return std::chrono::duration<double>(d).count();
}

// Ten million points of a laser scan's kind: a wavy surface 1000 x 1000 with noise, in scan order.
struct ScanJob {
    ScanJob()
    {
        app.GetParallelProcessing().ReadSettings();
        std::mt19937 engine(1);
        std::uniform_real_distribution<float> noise(-0.05f, 0.05f);
        const int side = 3163;
        for (int i = 0; i < kPoints; ++i) {
            const float x = 1000.0f * float(i % side) / side;
            const float y = 1000.0f * float(i / side) / side;
            const float z = 20.0f * std::sin(x / 70.0f) * std::cos(y / 90.0f) + noise(engine);
            cloud.AddPoint(x, y, z, 1);
        }
    }

    CTApp app;
    Cloud cloud;
};

ScanJob& Job()
{
    static ScanJob job;
    return job;
}

std::vector<Vector> Queries(int n)
{
    std::mt19937 engine(2);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Vector> queries;
    for (int i = 0; i < n; ++i) {
        const double x = 1000.0 * unit(engine);
        const double y = 1000.0 * unit(engine);
        const double z = 40.0 * unit(engine) - 20.0;
        queries.emplace_back(x, y, z);
    }
    return queries;
}

using Tree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, PackedCloud>, PackedCloud, 3,
                                                 unsigned>;

// A cloud of the same points that has answered nothing yet.
std::unique_ptr<Cloud> FreshCloud()
{
    return std::unique_ptr<Cloud>(static_cast<Cloud*>(Job().cloud.Clone()));
}

// Per iteration: the first answer of a fresh cloud, and one plain scan.
void BM_CloudFirstAnswerAgainstScan(benchmark::State& state)
{
    const std::vector<Vector> queries = Queries(64);
    const PackedCloud packed(Job().cloud);
    Clock::duration programTime{}, peerTime{};
    std::size_t next = 0;
    long done = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Cloud> cloud = FreshCloud();
        state.ResumeTiming();
        const Vector& at = queries[next++ % queries.size()];
        Vector found;
        const Clock::time_point t0 = Clock::now();
        cloud->FindClosestPoint(at, found);
        const Clock::time_point t1 = Clock::now();
        benchmark::DoNotOptimize(NearestSquared(packed, float(at.x), float(at.y), float(at.z)));
        const Clock::time_point t2 = Clock::now();
        programTime += t1 - t0;
        peerTime += t2 - t1;
        ++done;
        state.PauseTiming();
        cloud.reset();
        state.ResumeTiming();
    }
    state.counters["first_answer_ms"] = 1e3 * Seconds(programTime) / double(done);
    state.counters["scan_ms"] = 1e3 * Seconds(peerTime) / double(done);
    state.counters["ratio"] = Seconds(programTime) / Seconds(peerTime);
}
BENCHMARK(BM_CloudFirstAnswerAgainstScan)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Per iteration: ten thousand answers of a fresh cloud (scans, its tree's build and queries), and
// nanoflann's build over a packed copy of the points (the copy made outside the timing), then its
// answers to the queries the cloud's tree answered.
void BM_CloudManyAnswersAgainstTreeBuild(benchmark::State& state)
{
    const std::vector<Vector> queries = Queries(kAnswers);
    const auto scans = std::size_t(CloudNearestPoint::ScansBeforeTree(std::size_t(kPoints)));
    Clock::duration programTime{}, peerTime{}, treeTime{}, libraryAnswerTime{};
    Clock::time_point treeBuilt;
    double treeBytes = 0.0, libraryBytes = 0.0;
    long done = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<Cloud> cloud = FreshCloud();
        PackedCloud packed(Job().cloud);
        const double before = HeapBytes();
        state.ResumeTiming();
        Vector found;
        const Clock::time_point t0 = Clock::now();
        for (std::size_t q = 0; q < queries.size(); ++q) {
            if (q == scans)
                treeBuilt = Clock::now();
            cloud->FindClosestPoint(queries[q], found);
        }
        const Clock::time_point t1 = Clock::now();
        const double withTree = HeapBytes();
        Tree tree(3, packed, nanoflann::KDTreeSingleIndexAdaptorParams(16));
        tree.buildIndex();
        const Clock::time_point t2 = Clock::now();
        treeBytes += withTree - before;
        libraryBytes += HeapBytes() - withTree;
        for (std::size_t q = scans; q < queries.size(); ++q) {
            const float at[3] = {float(queries[q].x), float(queries[q].y), float(queries[q].z)};
            unsigned nearest = 0;
            float squared = 0.0f;
            tree.knnSearch(at, 1, &nearest, &squared);
            benchmark::DoNotOptimize(nearest);
        }
        const Clock::time_point t3 = Clock::now();
        benchmark::DoNotOptimize(found);
        programTime += t1 - t0;
        peerTime += t2 - t1;
        libraryAnswerTime += t3 - t2;
        treeTime += t1 - treeBuilt;
        ++done;
    }
    state.counters["scans_and_build_s"] = Seconds(programTime - treeTime) / double(done);
    state.counters["tree_answer_us"] = 1e6 * Seconds(treeTime) / double(done) / double(kAnswers - scans);
    state.counters["library_answer_us"] = 1e6 * Seconds(libraryAnswerTime) / double(done) / double(kAnswers - scans);
    state.counters["answer_ratio"] = Seconds(treeTime) / Seconds(libraryAnswerTime);
    state.counters["answers_s"] = Seconds(programTime) / double(done);
    state.counters["library_build_s"] = Seconds(peerTime) / double(done);
    state.counters["ratio"] = Seconds(programTime) / Seconds(peerTime);
    state.counters["tree_bytes_a_point"] = treeBytes / double(done) / double(kPoints);
    state.counters["library_bytes_a_point"] = libraryBytes / double(done) / double(kPoints);
}
BENCHMARK(BM_CloudManyAnswersAgainstTreeBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

} // namespace cloud_nearest_bench
