// Import of a STEP model of 1024 faces into a job, its memory and its pace against the reader alone, and
// closest-point and ray queries on imported models of about a thousand faces.
#include "bench/BenchFiles.h"
#include "SampleModels.h"
#include "cad/BKWCADInterface.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/files/CADFlags.h"
#include "document/settings/VXLayerManager.h"
#include "document/surfaces/ShapeManager.h"
#include "objects/CadFace.h"
#include "objects/TrimmedSurf.h"

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

namespace
{
const std::string& ModelPath()
{
    static const std::string path = [] {
        std::string file = BenchTempPath("1024_faces.stp").string();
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

// Processor seconds of this process and of the programs it ran and waited for.
double ProcessorSeconds()
{
    double seconds = 0.0;
    for (int who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        struct rusage usage {};
        getrusage(who, &usage);
        for (const timeval& t : {usage.ru_utime, usage.ru_stime})
            seconds += double(t.tv_sec) + double(t.tv_usec) * 1e-6;
    }
    return seconds;
}

double Seconds(const std::function<void()>& work)
{
    const double start = ProcessorSeconds();
    work();
    return ProcessorSeconds() - start;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The import into a job against Open CASCADE's STEP reader alone on the same file (read, transfer, one
// shape held), alternated in one run: the median of the per-run ratios of processor time (the reader
// program's included), which the machine's load does not change as it does the wall time; the job's heap with its
// faces, the reader program's peak resident size and the reader alone's heap while it holds its model.
void BM_ImportStepAgainstTheReaderAlone(benchmark::State& state)
{
    ModelPath();
    std::vector<double> ratios;
    double jobHeap = 0.0, aloneHeap = 0.0;
    for (auto _ : state) {
        double before = HeapMegabytes();
        long faces = 0;
        const double alone = Seconds([&] {
            faces = sample::ReadStepAlone(ModelPath(), [&] { aloneHeap = HeapMegabytes() - before; });
        });
        before = HeapMegabytes();
        std::unique_ptr<CTDoc> job;
        const double imported = Seconds([&] { job = ImportedJob(); });
        jobHeap = HeapMegabytes() - before;
        if (faces != 1024) {
            state.SkipWithError("the reader alone did not read the model");
            return;
        }
        ratios.push_back(imported / alone);
    }
    struct rusage children {};
    getrusage(RUSAGE_CHILDREN, &children);
    state.counters["time_ratio"] = Median(ratios);
    state.counters["job_heap_MB"] = jobHeap;
    state.counters["reader_program_peak_MB"] = double(children.ru_maxrss) / 1024.0;
    state.counters["reader_alone_heap_MB"] = aloneHeap;
}
BENCHMARK(BM_ImportStepAgainstTheReaderAlone)->Unit(benchmark::kMillisecond)->Iterations(7);

// 65,536 entities each on a level of its own, then one on all of them, handed to a job's receptacle as
// the reader hands them over: layers found or made linearly in their count (well under 10 s).
void BM_ImportOf65536Layers(benchmark::State& state)
{
    constexpr int kLevels = 65536;
    for (auto _ : state) {
        CTDoc doc;
        doc.GetDatabase().CreateDefaultCollection();
        doc.m_nUnits = 2;
        BKWSTEPInterface receptacle(doc);
        receptacle.m_bSummarySuppressed = 1;
        HwHeader header;
        receptacle.PassHeader(header);
        receptacle.PassEntityCounts(0, kLevels + 1, 0, 0);
        HwAttributes attributes;
        for (int level = 0; level < kLevels; ++level) {
            attributes.levels = {level};
            receptacle.PassLine(level, {0, 0, 0}, {1, 0, double(level)}, attributes);
        }
        attributes.levels.clear();
        for (int level = 0; level < kLevels; ++level)
            attributes.levels.push_back(level);
        receptacle.PassLine(kLevels, {0, 0, 0}, {0, 1, 0}, attributes);
        benchmark::DoNotOptimize(doc.GetLayerManager().m_layers.GetSize());
    }
}
BENCHMARK(BM_ImportOf65536Layers)->Unit(benchmark::kMillisecond)->Iterations(1);

// Points without names handed to a job's receptacle as a reader hands a point set over, each named after
// the group with its running number and made unique in the group: in time linear in their count (the
// complexity fit, 10^5 to 10^6 points), beside a peer that names as many in a plain hash set.
void BM_ImportOfUnnamedPoints(benchmark::State& state)
{
    const long count = long(state.range(0));
    double receptacleSeconds = 0.0, peerSeconds = 0.0;
    for (auto _ : state) {
        CTDoc doc;
        doc.GetDatabase().CreateDefaultCollection();
        doc.m_nUnits = 2;
        doc.m_pCADFlags->m_bPoints = 1;
        doc.m_pCADFlags->m_strGroupName = "VDA pts";
        doc.m_pCADFlags->m_nPointNumber = 0;
        BKWVDAInterface receptacle(doc);
        receptacle.m_bSummarySuppressed = 1;
        receptacle.PassHeader(HwHeader());
        receptacle.PassEntityCounts(count, 0, 0, 0);
        const HwAttributes unnamed;
        receptacleSeconds += Seconds([&] {
            for (long i = 0; i < count; ++i)
                receptacle.PassPoint(i, {double(i), 1.0, 2.0}, unnamed);
        });
        peerSeconds += Seconds([&] {
            std::unordered_set<std::string> taken;
            std::vector<std::pair<std::string, IwVector3d>> points;
            points.reserve(std::size_t(count));
            for (long i = 0; i < count; ++i) {
                std::string name = "VDA pts" + std::to_string(i);
                while (!taken.insert(name).second)
                    name += "*";
                points.emplace_back(std::move(name), IwVector3d(double(i), 1.0, 2.0));
            }
            benchmark::DoNotOptimize(points.data());
        });
    }
    state.SetComplexityN(count);
    state.counters["receptacle_us_per_point"] = 1e6 * receptacleSeconds / double(state.iterations() * count);
    state.counters["peer_us_per_point"] = 1e6 * peerSeconds / double(state.iterations() * count);
}
BENCHMARK(BM_ImportOfUnnamedPoints)
    ->Arg(100000)
    ->Arg(300000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Complexity(benchmark::oN);

void BM_ClosestPointOn1024Faces(benchmark::State& state)
{
    std::unique_ptr<CTDoc> doc = ImportedJob();
    ShapeManager& shapes = *doc->m_pShapeManager;
    Vector hit, normal;
    std::vector<CadFace> faces;
    shapes.FindClosestPoint(Vector(0, 0, 0), hit, normal, faces); // builds the job's shape
    long i = 0;
    for (auto _ : state) {
        Vector point(double(i % 320), double((i * 7) % 320), 5.0 + double(i % 3));
        faces.clear();
        benchmark::DoNotOptimize(shapes.FindClosestPoint(point, hit, normal, faces));
        ++i;
    }
    state.counters["queries_per_s"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ClosestPointOn1024Faces)->Unit(benchmark::kMicrosecond);

// One imported surface of 1,000 faces (a 25 x 40 sheet of 10 x 10 faces at three heights), placed
// away from the job's origin, in its own job.
struct PlacedSheet
{
    PlacedSheet()
    {
        static const std::string path = [] {
            std::string file = BenchTempPath("1000_faces.stp").string();
            auto grid = sample::FaceGrid(25, 40);
            sample::Write({grid.get()}, file, sample::Format::Step);
            return file;
        }();
        doc->GetDatabase().CreateDefaultCollection();
        doc->m_nUnits = 2;
        doc->ImportSTEPFile(path.c_str(), true, true);
        CollectionBlobs& blobs = doc->GetDatabase().GetAt(0)->GetBlobs();
        for (unsigned long b = 0; b < blobs.GetSize() && !surface; ++b)
            surface = dynamic_cast<TrimmedSurf*>(blobs.BKWObArray<Blob>::GetAt(b));
        placement.Set(Vector(50, -20, 10), Vector(0.1, 0.2, 1));
        if (surface)
            surface->SetTransform(placement);
    }
    std::unique_ptr<CTDoc> doc = std::make_unique<CTDoc>();
    TrimmedSurf* surface = nullptr;
    Transform placement;
};

constexpr int kQueries = 100'000;

// 10^5 signed closest-point queries on the sheet.
void BM_SurfaceClosestPoint100kOn1000Faces(benchmark::State& state)
{
    PlacedSheet sheet;
    if (!sheet.surface) {
        state.SkipWithError("the model was not imported");
        return;
    }
    std::vector<Vector> points;
    points.reserve(kQueries);
    for (int i = 0; i < kQueries; ++i)
        points.push_back(sheet.placement.Multiply(Vector((i * 37) % 400, (i * 53) % 250, ((i % 11) - 5) * 0.7)));
    for (auto _ : state) {
        double sum = 0.0, distance;
        Vector foot, normal;
        int onEdge;
        for (const Vector& p : points)
            if (sheet.surface->ClosestPoint(p, distance, foot, normal, 0.0, &onEdge))
                sum += distance;
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kQueries);
}
BENCHMARK(BM_SurfaceClosestPoint100kOn1000Faces)->Unit(benchmark::kMillisecond)->Iterations(1);

// 10^5 ray hits (pick rays across the sheet) on the sheet.
void BM_SurfaceRayHits100kOn1000Faces(benchmark::State& state)
{
    PlacedSheet sheet;
    if (!sheet.surface) {
        state.SkipWithError("the model was not imported");
        return;
    }
    std::vector<std::pair<Vector, Vector>> rays;
    rays.reserve(kQueries);
    for (int i = 0; i < kQueries; ++i) {
        const Vector local((i * 37) % 400, (i * 53) % 250, 0.0);
        rays.emplace_back(sheet.placement.Multiply(local + Vector(0, 0, 50)),
                          sheet.placement.Multiply(local + Vector(1, 2, -50)));
    }
    for (auto _ : state) {
        int hits = 0;
        Vector hit, normal;
        for (const auto& [from, towards] : rays)
            hits += sheet.surface->IntersectRay(from, towards, hit, normal) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kQueries);
}
BENCHMARK(BM_SurfaceRayHits100kOn1000Faces)->Unit(benchmark::kMillisecond)->Iterations(1);
} // namespace
