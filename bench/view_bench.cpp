// The 3-D view offscreen: frames per second of a job of many points, and the time of one pick.
#include <benchmark/benchmark.h>

#include <GL/gl.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/ContainerTargetArray.h"
#include "objects/Target.h"
#include "objects/TargetMarker.h"
#include "objects/TargetRef.h"
#include "view/CTView.h"
#include "view/render/OffscreenGLSurface.h"
#include "view/render/VertexBatch.h"

namespace
{

// A document with one point group of n points on a spiral, shown in an 800 by 600 offscreen view.
struct PointJob {
    explicit PointJob(int points)
    {
        auto* collection = new Collection;
        collection->SetName("A");
        document.GetDatabase().AddCollection(collection);
        group = new Container;
        group->SetName("G");
        collection->GetBlobs().Add(group);
        CString name;
        for (int i = 0; i < points; ++i) {
            double t = i * 0.001;
            name.Format("P%d", i);
            group->AddTarget(Vector(100.0 * std::cos(t), 100.0 * std::sin(t), t), name, 0.0);
        }
        auto offscreen = std::make_unique<render::OffscreenGLSurface>(CSize(800, 600));
        surface = offscreen.get();
        view.SetSurface(std::move(offscreen));
        document.AddView(&view);
        view.Create(nullptr, "3-D view", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
        view.OnInitialUpdate();
    }
    ~PointJob() { view.DestroyWindow(); }

    CTDoc document;
    CTView view;
    Container* group = nullptr;
    render::OffscreenGLSurface* surface = nullptr;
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

// What bounds the turning frame: the same marker segments, made once, drawn through the same
// vertex batch with lighting off, and nothing else in the frame: the time OpenGL alone takes.
void BM_PlainLinesOfTheTurningFrame(benchmark::State& state)
{
    PointJob job(1'000'000);
    job.view.Render(); // the scale of the first frame, which fits the job to the view
    const CTDoc& document = job.document;
    const double size = document.m_bFixTargetSize ? document.m_nTargetSizePixels / job.view.GetScale()
                                                  : document.m_dTargetIconRadius;
    Vector a, b, c;
    document.GetWorkingTransform().GetAxes(a, b, c);
    a *= size, b *= size, c *= size;
    std::vector<float> vertices;
    const ContainerTargetArray& targets = job.group->GetTargets();
    for (unsigned long i = 0; i < targets.GetSize(); ++i)
        ForEachMarkerSegment(*targets.GetAt(i), a, b, c, [&vertices](const Vector& from, const Vector& to) {
            vertices.insert(vertices.end(), {float(from.x), float(from.y), float(from.z)});
            vertices.insert(vertices.end(), {float(to.x), float(to.y), float(to.z)});
        });
    Vector angles = job.view.GetRotationAngles();
    job.surface->MakeCurrent();
    for (auto _ : state) {
        angles.z += 0.5;
        job.view.SetRotationAngles(angles);
        job.view.SetUpProjection();
        glDisable(GL_LIGHTING);
        {
            render::VertexBatch lines(GL_LINES);
            for (std::size_t i = 0; i < vertices.size(); i += 3)
                lines.Add(vertices[i], vertices[i + 1], vertices[i + 2]);
        }
        job.view.EndScene();
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainLinesOfTheTurningFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pick against its floor, timed alternately in one run: a plain loop over the same points,
// copied into an array, that projects each with the view's projection and keeps the nearest.
// Argument 1: a point is given out for change (and set to where it was) before each pick, so that
// every pick walks the points themselves rather than the group's packed positions.
void BM_PickNearestTargetAmongAMillion(benchmark::State& state)
{
    const bool moved = state.range(0) != 0;
    PointJob job(1'000'000);
    ContainerTargetArray& targets = job.group->GetTargets();
    std::vector<Vector> points;
    for (unsigned long t = 0; t < targets.GetSize(); ++t)
        points.push_back(*targets.GetAt(t)->GetPosition());
    TargetRef picked;
    bool found = false;
    size_t nearest = 0;
    using Clock = std::chrono::steady_clock;
    Clock::duration programTime{}, peerTime{};
    for (auto _ : state) {
        if (moved) {
            Vector* position = targets.GetAt(0)->GetPosition();
            *position = points[0];
        }
        const Clock::time_point t0 = Clock::now();
        found = job.view.PickNearestTarget({400, 300}, picked);
        const Clock::time_point t1 = Clock::now();
        double best = 1e300;
        for (size_t i = 0; i < points.size(); ++i) {
            int xy[2];
            job.view.WorldToScreen(points[i], xy);
            const double dx = xy[0] - 400.0, dy = xy[1] - 300.0, d = dx * dx + dy * dy;
            if (d < best) {
                best = d;
                nearest = i;
            }
        }
        const Clock::time_point t2 = Clock::now();
        programTime += t1 - t0;
        peerTime += t2 - t1;
        benchmark::ClobberMemory();
    }
    const double program = std::chrono::duration<double, std::milli>(programTime).count() / double(state.iterations());
    const double peer = std::chrono::duration<double, std::milli>(peerTime).count() / double(state.iterations());
    state.counters["program_ms"] = program;
    state.counters["peer_ms"] = peer;
    state.counters["ratio"] = program / peer;
    state.counters["same_pick"] = found && picked.GetTargetIndex().GetIndex() == int(nearest) ? 1 : 0;
}
BENCHMARK(BM_PickNearestTargetAmongAMillion)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
