// Point-pair best fits: the closed form over growing pair counts (items = pairs, so the rate shows the
// time per pair), and a restricted fit that runs the least-squares solver (iterations reported).
#include "olmarek/PointBestFitMatrix.h"
#include "olmarek/RandomDataGenerator.h"

#include <benchmark/benchmark.h>

namespace
{

void FillPairs(PointBestFitMatrix& fit, int count)
{
    RandomDataGenerator random(11);
    Transform motion;
    motion.SetTranslationRotation(Vector(10, -4, 2), Vector(12, -7, 33));
    fit.Reserve(count);
    for (int i = 0; i < count; ++i) {
        const Vector q(100 * random.UniformRandom(), 100 * random.UniformRandom(), 100 * random.UniformRandom());
        const Vector noise(random.GaussianRandom(), random.GaussianRandom(), random.GaussianRandom());
        fit.AddPoint(motion * q + noise * 0.001, q, Vector(1, 1, 1));
    }
}

void BM_BestFitClosedForm(benchmark::State& state)
{
    PointBestFitMatrix fit{OptimizationParameters()};
    FillPairs(fit, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(fit.Solve());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BestFitClosedForm)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_BestFitRestricted(benchmark::State& state)
{
    PointBestFitMatrix fit{OptimizationParameters()};
    fit.SetFreedoms(1, 1, 0, 1, 1, 0);
    fit.SetAllowScale(1);
    FillPairs(fit, int(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(fit.Solve());
    state.counters["iterations"] = double(fit.GetIterationCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BestFitRestricted)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace
