// Point clouds of ten million points: reading the job-file record, thinning into a box index,
// nearest-point queries against nanoflann over packed floats and against one plain scan of them, and
// offscreen frames.
#include <benchmark/benchmark.h>
#include <nanoflann.hpp>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "bench/HeapBytes.h"
#include "bench/PackedCloud.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudDisplayProps.h"
#include "surfacing/CloudNearestPoint.h"
#include "surfacing/CloudPointTree.h"
#include "surfacing/CloudSpatialQuery.h"
#include "surfacing/CloudThinner.h"
#include "view/CTView.h"
#include "view/render/OffscreenGLSurface.h"

namespace
{

constexpr int kPoints = 10'000'000;

// One job with a cloud of ten million points uniform in a 1000 x 1000 x 100 box, shown in an
// 800 by 600 offscreen view.
struct CloudJob {
    CloudJob()
    {
        auto* collection = new Collection;
        collection->SetName("A");
        document.GetDatabase().AddCollection(collection);
        cloud = new Cloud;
        cloud->SetName("Scan");
        collection->GetBlobs().Add(cloud);
        std::mt19937 engine(1);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        for (int i = 0; i < kPoints; ++i)
            cloud->AddPoint(1000.0f * unit(engine), 1000.0f * unit(engine), 100.0f * unit(engine), 1);
        view.SetSurface(std::make_unique<render::OffscreenGLSurface>(CSize(800, 600)));
        document.AddView(&view);
        view.Create(nullptr, "3-D view", WS_POPUP, CRect(0, 0, 800, 600), nullptr, 0);
        view.OnInitialUpdate();
    }
    ~CloudJob() { view.DestroyWindow(); }

    CTDoc document;
    CTView view;
    Cloud* cloud = nullptr;
};

CloudJob& Job()
{
    static CloudJob job;
    return job;
}

std::vector<Vector> Queries(int n)
{
    std::mt19937 engine(2);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    std::vector<Vector> queries;
    for (int i = 0; i < n; ++i)
        queries.emplace_back(1000.0 * unit(engine), 1000.0 * unit(engine), 100.0 * unit(engine));
    return queries;
}

void BM_CloudLoad(benchmark::State& state)
{
    CMemFile stored;
    {
        CArchive ar(&stored, CArchive::store);
        Job().cloud->Serialize(ar);
        ar.Close();
    }
    const std::vector<BYTE> bytes = stored.Detach();
    for (auto _ : state) {
        CMemFile file;
        file.Attach(bytes);
        CArchive ar(&file, CArchive::load);
        Cloud read;
        read.Serialize(ar);
        benchmark::DoNotOptimize(read.GetPointCount());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}
BENCHMARK(BM_CloudLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

// The default thinning (at most 20000 points) read into a box index, then one box query.
void BM_CloudThinIntoBoxIndex(benchmark::State& state)
{
    const CloudThinner thinner;
    for (auto _ : state) {
        CloudSpatialQuery query(*Job().cloud, thinner);
        query.Build();
        std::unique_ptr<CloudSpatialQueryIterator> box(query.Query(Vector(100, 100, 10), Vector(300, 300, 60)));
        int found = 0;
        while (box && box->Next())
            ++found;
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(BM_CloudThinIntoBoxIndex)->Unit(benchmark::kMillisecond)->UseRealTime();

// The build, the bytes a point the tree keeps and the most bytes a point the build holds at once (at
// most 12).
void BM_CloudPointTreeBuild(benchmark::State& state)
{
    const Cloud& cloud = *Job().cloud;
    double bytes = 0.0, peak = 0.0;
    for (auto _ : state) {
        const double before = HeapBytes();
        std::unique_ptr<CloudPointTree> tree;
        peak = std::max(peak, PeakHeapBytes([&] { tree = std::make_unique<CloudPointTree>(cloud); }));
        bytes += HeapBytes() - before;
        benchmark::DoNotOptimize(tree.get());
    }
    state.counters["bytes_a_point"] = bytes / double(state.iterations()) / double(cloud.GetPointCount());
    state.counters["peak_bytes_a_point"] = peak / double(cloud.GetPointCount());
}
BENCHMARK(BM_CloudPointTreeBuild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(2);

// nanoflann used directly over a packed copy of the cloud's coordinates (leaf 16): the peer of the
// cloud's closest-point query.
struct PackedTree {
    using Tree = nanoflann::KDTreeSingleIndexAdaptor<nanoflann::L2_Simple_Adaptor<float, PackedCloud>, PackedCloud, 3,
                                                     unsigned>;
    explicit PackedTree(const Cloud& cloud) : packed(cloud), tree(3, packed, nanoflann::KDTreeSingleIndexAdaptorParams(16))
    {
        tree.buildIndex();
    }
    PackedCloud packed;
    Tree tree;
};

// Time per query through the cloud and through nanoflann used directly, alternately in one run,
// with their ratio; and how many times faster the cloud's query is than a scan of every point.
void BM_CloudClosestPoint(benchmark::State& state)
{
    Cloud& cloud = *Job().cloud;
    const std::vector<Vector> queries = Queries(1000);
    Vector found;
    // The cloud builds its tree once scans have cost about as much; that happens outside the timing.
    for (int q = 0; q < CloudNearestPoint::ScansBeforeTree(std::size_t(cloud.GetPointCount())); ++q)
        cloud.FindClosestPoint(queries[0], found);
    const PackedTree peer(cloud);

    using Clock = std::chrono::steady_clock;
    const int scans = 3;
    const auto scanStart = Clock::now();
    for (int q = 0; q < scans; ++q) {
        const Vector& at = queries[size_t(q)];
        benchmark::DoNotOptimize(NearestSquared(peer.packed, float(at.x), float(at.y), float(at.z)));
    }
    const double scanSeconds = std::chrono::duration<double>(Clock::now() - scanStart).count() / scans;

    size_t next = 0;
    long long done = 0, same = 0;
    Clock::duration programTime{}, peerTime{};
    for (auto _ : state) {
        const Vector& at = queries[next];
        const Clock::time_point t0 = Clock::now();
        cloud.FindClosestPoint(at, found);
        const Clock::time_point t1 = Clock::now();
        const float query[3] = {float(at.x), float(at.y), float(at.z)};
        unsigned nearest = 0;
        float squared = 0.0f;
        peer.tree.knnSearch(query, 1, &nearest, &squared);
        const Clock::time_point t2 = Clock::now();
        programTime += t1 - t0;
        peerTime += t2 - t1;
        const float* p = peer.packed.at(nearest);
        same += found.x == p[0] && found.y == p[1] && found.z == p[2] ? 1 : 0;
        next = (next + 1) % queries.size();
        ++done;
    }
    const double program = std::chrono::duration<double>(programTime).count() / double(done);
    const double other = std::chrono::duration<double>(peerTime).count() / double(done);
    state.counters["program_us"] = program * 1e6;
    state.counters["peer_us"] = other * 1e6;
    state.counters["ratio"] = program / other;
    state.counters["same_point"] = double(same) / double(done);
    state.counters["scan_ms"] = scanSeconds * 1e3;
    state.counters["speedup_vs_scan"] = scanSeconds / program;
}
BENCHMARK(BM_CloudClosestPoint)->Unit(benchmark::kMicrosecond);

// One frame at the draw stride given (8 is the job default).
void BM_CloudRenderFrame(benchmark::State& state)
{
    CloudJob& job = Job();
    job.document.m_pCloudDisplayProps->SetStride(DWORD(state.range(0)));
    for (auto _ : state)
        job.view.Render();
    job.document.m_pCloudDisplayProps->SetStride(8);
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CloudRenderFrame)->Arg(8)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
