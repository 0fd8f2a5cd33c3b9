// Thickness pairing of 10^4 primary with 10^4 secondary points: the whole evaluation of a check in
// a job, and the opposite-point search alone beside one plain scan of every secondary point per
// primary point (packed doubles, squared distances from the line, one pass).
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionFeatureChecks.h"
#include "gdt/BKWCheckThickness.h"
#include "gdt/GDTFeaturePlane.h"
#include "gdt/OppositePointSearch.h"
#include "objects/Container.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <random>
#include <vector>

namespace
{
constexpr int kWallSide = 100; // 100 x 100 points on each side

// A side of a 2-unit wall: a grid jittered in x and y, z near the side's height.
std::vector<Vector> WallSide(double z, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> jitter(-0.2, 0.2);
    std::vector<Vector> points;
    for (int i = 0; i < kWallSide; ++i)
        for (int j = 0; j < kWallSide; ++j)
            points.emplace_back(i + jitter(random), j + jitter(random), z + jitter(random) * 0.1);
    return points;
}

void BM_ThicknessCheckEvaluate(benchmark::State& state)
{
    CTDoc doc;
    doc.OnNewDocument();
    SetCurrentDoc(&doc);
    Collection* collection = doc.GetDatabase().GetActiveCollection();
    auto addGroup = [&](const char* name, const std::vector<Vector>& points) {
        auto* group = new Container;
        group->SetName(name);
        collection->GetBlobs().Add(group);
        for (size_t i = 0; i < points.size(); ++i)
            group->AddTarget(points[i], "P" + CString(std::to_string(i).c_str()), 0.0);
        return group;
    };
    Container* top = addGroup("Top", WallSide(0.0, 1));
    Container* bottom = addGroup("Bottom", WallSide(-2.0, 2));
    auto* check = new BKWCheckThickness;
    collection->GetFeatureChecks().Add(check);
    check->GetMeasuredPoints().GetBucket(0)->AddGroup(top->GetRef());
    check->GetMeasuredPoints().GetBucket(1)->AddGroup(bottom->GetRef());
    auto* plane = new GDTFeaturePlane;
    plane->SetPlane(Vector(0, 0, 0), Vector(0, 0, 1));
    check->GetFeatures().Add(plane);
    check->SetNominalThickness(2.0);
    for (auto _ : state)
        benchmark::DoNotOptimize(check->Evaluate());
    state.counters["pairs"] = double(check->GetResults().GetSize());
    SetCurrentDoc(nullptr);
}
BENCHMARK(BM_ThicknessCheckEvaluate)->Unit(benchmark::kMillisecond);

void BM_OppositePointSearch(benchmark::State& state)
{
    const std::vector<Vector> primary = WallSide(0.0, 3);
    const std::vector<Vector> secondary = WallSide(-2.0, 4);
    const OppositePointSearch search(secondary, std::vector<double>(secondary.size(), 0.0));
    for (auto _ : state)
        for (const Vector& p : primary)
            benchmark::DoNotOptimize(search.FindNearestToLine(p, Vector(0, 0, 1)));

    // One scan of every secondary point per primary point, timed on a sample: the squared length of
    // each offset across the line's direction u.
    std::vector<double> packed;
    for (const Vector& s : secondary)
        packed.insert(packed.end(), {s.x, s.y, s.z});
    const double ux = 0.0, uy = 0.0, uz = 1.0;
    const auto start = std::chrono::steady_clock::now();
    constexpr int kSample = 200;
    for (int i = 0; i < kSample; ++i) {
        const double px = primary[size_t(i)].x, py = primary[size_t(i)].y, pz = primary[size_t(i)].z;
        double best = HUGE_VAL;
        for (const double *q = packed.data(), *end = q + packed.size(); q != end; q += 3) {
            const double dx = q[0] - px, dy = q[1] - py, dz = q[2] - pz;
            const double cx = dy * uz - dz * uy, cy = dz * ux - dx * uz, cz = dx * uy - dy * ux;
            best = std::min(best, cx * cx + cy * cy + cz * cz);
        }
        benchmark::DoNotOptimize(best);
    }
    const double scanPerPoint =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kSample;
    state.counters["scan_pairing_s"] = scanPerPoint * double(primary.size());
    state.counters["per_point"] =
        benchmark::Counter(double(primary.size()) * double(state.iterations()), benchmark::Counter::kIsRate |
                                                                                  benchmark::Counter::kInvert);
}
BENCHMARK(BM_OppositePointSearch)->Unit(benchmark::kMillisecond);

} // namespace
