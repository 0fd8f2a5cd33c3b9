// The uncertainty network of 4 laser trackers observing 1000 common points: one adjustment from a
// disturbed start, and Monte Carlo runs (each perturbs every reading and solves the network again).
#include "olmarek/StopNow.h"
#include "testsupport/app/NetworkTestJob.h"
#include "uncertainty/network/Tarvo.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>

namespace
{

constexpr int kNetworkTrackers = 4;
constexpr int kNetworkPoints = 1000;

// Every value comes from the index by a fixed formula, with no random source, so both benchmarks
// get the same network on each run and their times can be compared.
std::unique_ptr<NetworkTestJob> MakeNetworkJob()
{
    auto job = std::make_unique<NetworkTestJob>();
    for (int i = 0; i < kNetworkPoints; ++i) {
        CString name;
        name.Format("P%d", i);
        job->AddNominal(name, Vector(100.0 * std::sin(0.37 * i), 100.0 * std::cos(0.53 * i), 0.11 * (i % 400)));
    }
    for (int k = 0; k < kNetworkTrackers; ++k) {
        Transform truth, believed;
        truth.SetRotation(Vector(0, 0, 25.0 * k));
        truth.SetTranslation(Vector(150.0 * std::cos(1.6 * k), 150.0 * std::sin(1.6 * k), 5.0 * k));
        // Each believed pose is off by the same small amounts: tracker 1 truly stands at rotation
        // (0, 0, 25) and is believed at (0.2, -0.1, 25.3).
        believed.SetRotation(Vector(0.2, -0.1, 25.0 * k + 0.3));
        believed.SetTranslation(truth.GetTranslation() + Vector(0.4, -0.3, 0.2));
        // The first tracker starts from its true pose; the other three start disturbed, which
        // leaves the solve something to correct.
        job->AddTracker(truth, k == 0 ? truth : believed, 0.01, 0.01);
    }
    return job;
}

void BM_NetworkSolve(benchmark::State& state)
{
    auto job = MakeNetworkJob();
    for (auto _ : state) {
        // Building and preparing the network happens inside the timed loop, so the reported time
        // includes it as well as the solve.
        Tarvo network(&job->doc);
        network.Setup(job->InstrumentRefs(), BKWObArray<BlobRef>());
        network.PrepareSystem();
        StopNow = 0;
        benchmark::DoNotOptimize(network.Solve(1));
    }
}
BENCHMARK(BM_NetworkSolve)->Unit(benchmark::kSecond)->Iterations(1);

// Seconds per Monte Carlo sample: the runs' time less the two solves that bracket them.
void BM_NetworkMonteCarloPerSample(benchmark::State& state)
{
    auto job = MakeNetworkJob();
    const int runs = int(state.range(0));
    for (auto _ : state) {
        Tarvo network(&job->doc);
        network.Setup(job->InstrumentRefs(), BKWObArray<BlobRef>());
        network.PrepareSystem();
        StopNow = 0;
        // This solve runs before the clock starts, so the cost of settling the disturbed start
        // enters neither measured time.
        network.Solve(1);
        auto start = std::chrono::steady_clock::now();
        network.Solve(0);
        network.Solve(0);
        const double bracket = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        start = std::chrono::steady_clock::now();
        network.ComputeUncertaintyClouds(runs, 0);
        const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // With 4 runs, a total of 10 s and a bracket of 2 s give (10 - 2) / 4 = 2 s per sample.
        state.counters["seconds_per_sample"] = (total - bracket) / runs;
    }
}
BENCHMARK(BM_NetworkMonteCarloPerSample)->Arg(4)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
