// The 3-D view offscreen: frames per second of a job of many points, and the time of one pick.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"
#include "view/CTView.h"
#include "view/render/OffscreenGLSurface.h"

namespace
{

// A document with one point group of n points on a spiral, shown in an 800 by 600 offscreen view.
struct PointJob {
    explicit PointJob(int points)
    {
        auto* collection = new Collection;
        collection->SetName("A");
        document.GetDatabase().AddCollection(collection);
        auto* group = new Container;
        group->SetName("G");
        collection->GetBlobs().Add(group);
        CString name;
        for (int i = 0; i < points; ++i) {
            double t = i * 0.001;
            name.Format("P%d", i);
            group->AddTarget(Vector(100.0 * std::cos(t), 100.0 * std::sin(t), t), name, 0.0);
        }
        view.SetSurface(std::make_unique<render::OffscreenGLSurface>(CSize(800, 600)));
        document.AddView(&view);
        view.Create(nullptr, "3-D view", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
        view.OnInitialUpdate();
    }
    ~PointJob() { view.DestroyWindow(); }

    CTDoc document;
    CTView view;
};

// The same frame again, as the view redraws when nothing in it moved (the first frames, which
// find the markers that show, are not counted).
void BM_RenderPoints(benchmark::State& state)
{
    PointJob job(int(state.range(0)));
    job.view.Render();
    job.view.Render();
    for (auto _ : state)
        job.view.Render();
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderPoints)->Arg(100'000)->Arg(1'000'000)->Unit(benchmark::kMillisecond)->UseRealTime();

// A frame of a view that turns a little each time, so that no frame repeats the one before,
// zoomed by the second argument about the middle of the job (at 10 most markers lie outside).
void BM_RenderPointsTurning(benchmark::State& state)
{
    PointJob job(int(state.range(0)));
    job.view.ZoomBy(double(state.range(1)));
    Vector angles = job.view.GetRotationAngles();
    for (auto _ : state) {
        angles.z += 0.5;
        job.view.SetRotationAngles(angles);
        job.view.Render();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_RenderPointsTurning)
    ->Args({1'000'000, 1})
    ->Args({1'000'000, 10})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void BM_PickNearestTargetAmongAMillion(benchmark::State& state)
{
    PointJob job(1'000'000);
    TargetRef picked;
    for (auto _ : state) {
        bool found = job.view.PickNearestTarget({400, 300}, picked);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PickNearestTargetAmongAMillion)->Unit(benchmark::kMillisecond);

void BM_PickObjectAmongAMillionPoints(benchmark::State& state)
{
    PointJob job(1'000'000);
    BlobRef picked;
    double distance;
    for (auto _ : state) {
        bool found = job.view.PickObjectAt({400, 300}, picked, nullptr, distance);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_PickObjectAmongAMillionPoints)->Unit(benchmark::kMillisecond);

} // namespace
