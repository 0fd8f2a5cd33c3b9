// Points against objects: 10^6 points against 10^3 objects through the nearest-object index, and
// the scan of every object per point that the index replaces. Compare the time per point (the
// items rate) of the two; the scan runs on the first 10^4 points only.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "relationships/ObjectCluster.h"
#include "relationships/PointsToObjectsRel.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace
{
constexpr int kJobPoints = 1'000'000;
constexpr int kObjects = 1'000;
constexpr int kScannedPoints = 10'000;

// A job with 10^3 objects in a 1000 mm cube: spheres, circles and point groups, and with the
// planes flag also a plane for every 100 objects, which no sampling covers.
struct BenchJob {
    explicit BenchJob(bool planes)
    {
        doc.OnNewDocument();
        SetCurrentDoc(&doc);
        std::mt19937 random(7);
        std::uniform_real_distribution<double> at(0.0, 1000.0), size(2.0, 25.0), unit(-1.0, 1.0);
        Collection& collection = *doc.GetDatabase().GetAt(0);
        for (int i = 0; i < kObjects; ++i) {
            const Vector origin(at(random), at(random), at(random));
            Vector axis(unit(random), unit(random), unit(random));
            axis.Normalize();
            Transform placement;
            placement.Set(origin, axis);
            Blob* object;
            if (planes && i % 100 == 0) {
                object = new Plane;
            } else if (i % 3 == 0) {
                auto* ball = new Ball;
                ball->m_radius = size(random);
                object = ball;
            } else if (i % 3 == 1) {
                auto* circle = new Circle;
                circle->m_radius = size(random);
                object = circle;
            } else {
                auto* group = new Container;
                for (int k = 0; k < 8; ++k)
                    group->AddTarget(origin + Vector(unit(random), unit(random), unit(random)) * 10.0, "P", 0.0);
                object = group;
            }
            object->SetTransform(placement);
            collection.GetBlobs().Add(object);
            objects.Add(object->GetRef());
        }
        points.reserve(kJobPoints);
        for (int i = 0; i < kJobPoints; ++i)
            points.emplace_back(at(random), at(random), at(random));
    }
    ~BenchJob() { SetCurrentDoc(nullptr); }

    CTDoc doc;
    BKWObArray<BlobRef> objects;
    std::vector<Vector> points;
};

void QueryIndex(benchmark::State& state, bool planes)
{
    BenchJob job(planes);
    ObjectCluster cluster(&job.doc, job.objects, nullptr);
    cluster.Build();
    const double offset = 1.0;
    for (auto _ : state) {
        double sum = 0.0;
        for (const Vector& p : job.points) {
            Vector closest, side, compensated, normal;
            double deviation;
            int edge;
            cluster.FindNearest(p, &offset, closest, side, compensated, normal, deviation, edge);
            sum += deviation;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kJobPoints);
}

void ScanEveryObject(benchmark::State& state, bool planes)
{
    BenchJob job(planes);
    CollectionArray& database = job.doc.GetDatabase();
    std::vector<Blob*> blobs;
    for (unsigned long i = 0; i < job.objects.GetSize(); ++i)
        blobs.push_back(database.GetBlob(*job.objects.GetAt(i)));
    for (auto _ : state) {
        double sum = 0.0;
        for (int k = 0; k < kScannedPoints; ++k) {
            double best = ObjectCluster::kNothingFound;
            for (Blob* blob : blobs) {
                Vector closest, side, compensated, normal;
                double deviation;
                int face;
                if (blob->ProjectPointWithOffset(job.points[std::size_t(k)], 1.0, closest, side, compensated, normal,
                                                 deviation, face) &&
                    std::abs(deviation) < best)
                    best = std::abs(deviation);
            }
            sum += best;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kScannedPoints);
}

// The whole relationship: gathering 10^6 points, building the index, the deviations and statistics.
void EvaluatePointsToObjects(benchmark::State& state)
{
    BenchJob job(false);
    auto* group = new Container;
    for (const Vector& p : job.points)
        group->AddTarget(p, "P", 1.0);
    job.doc.GetDatabase().GetAt(0)->GetBlobs().Add(group);
    BKWObArray<BlobRef> groups;
    groups.Add(group->GetRef());
    PointsToObjectsRel* relationship = nullptr;
    job.doc.CreateGroupsToObjectsRel("", "Bench", groups, job.objects, SurfProjOpts(), &relationship);
    relationship->GetSubSampler().Set(SubSampler::everyIth, 1, kJobPoints);
    for (auto _ : state) {
        relationship->InvalidateIndex();
        benchmark::DoNotOptimize(relationship->Evaluate());
    }
    state.SetItemsProcessed(int64_t(state.iterations()) * kJobPoints);
}
} // namespace

BENCHMARK_CAPTURE(QueryIndex, bounded, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ScanEveryObject, bounded, false)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(QueryIndex, with_planes, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK_CAPTURE(ScanEveryObject, with_planes, true)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(EvaluatePointsToObjects)->Unit(benchmark::kMillisecond)->Iterations(1);
