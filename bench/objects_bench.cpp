// Point removal with its reference upkeep broadcasts, and name lookups in a large job.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/TargetRef.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace
{
CString Numbered(const char* prefix, int number)
{
    return CString(prefix) + CString(std::to_string(number));
}

// A job of the given collections, each with the given groups of the given points.
std::unique_ptr<CollectionArray> MakeJob(int collections, int groups, int points)
{
    auto database = std::make_unique<CollectionArray>();
    for (int c = 0; c < collections; ++c) {
        auto* collection = new Collection;
        collection->SetName(Numbered("C", c));
        database->AddCollection(collection);
        for (int g = 0; g < groups; ++g) {
            auto* group = new Container;
            group->SetName(Numbered("G", g));
            collection->GetBlobs().Add(group);
            for (int p = 1; p <= points; ++p) {
                auto* target = new Target;
                target->SetName(Numbered("P", p));
                *target->GetPosition() = Vector(p, g, c);
                group->GetTargets().Add(target);
            }
        }
    }
    return database;
}

// Every tenth point of a group of 100,000 removed one by one, each removal broadcast to the job.
// The points go from the highest index down, so the caller's list needs no adjustment.
void RemoveEveryTenthPoint(benchmark::State& state)
{
    constexpr int kPoints = 100'000;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CollectionArray> job = MakeJob(1, 1, kPoints);
        state.ResumeTiming();
        for (int index = kPoints - 1; index >= 0; index -= 10)
            job->RemoveTarget(TargetRef(CollectionIndex(0), BlobIndex(0), TargetIndex(index)));
        state.PauseTiming();
        job.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPoints / 10);
}
BENCHMARK(RemoveEveryTenthPoint)->Unit(benchmark::kMillisecond);

// The same points deleted in list order, as the document deletes a picked list: each removal is
// followed by the adjustment of the list's later entries.
void RemoveEveryTenthPointInListOrder(benchmark::State& state)
{
    constexpr int kPoints = 100'000;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CollectionArray> job = MakeJob(1, 1, kPoints);
        BKWObArray<TargetRef> list;
        for (int index = 0; index < kPoints; index += 10)
            list.Add(new TargetRef(CollectionIndex(0), BlobIndex(0), TargetIndex(index)));
        state.ResumeTiming();
        for (unsigned long i = 0; i < list.GetSize(); ++i) {
            const TargetRef removed(list[i]);
            job->RemoveTarget(removed);
            for (unsigned long j = i + 1; j < list.GetSize();) {
                if (list[j].AdjustForRemovedTarget(removed))
                    list.DeleteAt(j);
                else
                    ++j;
            }
        }
        state.PauseTiming();
        job.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kPoints / 10);
}
BENCHMARK(RemoveEveryTenthPointInListOrder)->Unit(benchmark::kMillisecond);

// The picked list of every tenth point of a job of 10 collections of 10 groups, in list order or shuffled.
void PickEveryTenthPoint(BKWObArray<TargetRef>& list, int perGroup, bool shuffled)
{
    struct Picked {
        int collection, group, index;
    };
    std::vector<Picked> picked;
    for (int c = 0; c < 10; ++c)
        for (int g = 0; g < 10; ++g)
            for (int index = 0; index < perGroup; index += 10)
                picked.push_back({c, g, index});
    if (shuffled)
        std::shuffle(picked.begin(), picked.end(), std::mt19937(15));
    for (const Picked& p : picked)
        list.Add(new TargetRef(CollectionIndex(p.collection), BlobIndex(p.group), TargetIndex(p.index)));
}

// Every tenth point of a job of ten times as many (10 collections of 10 groups) removed as one set,
// as the document deletes a picked list: one sweep per group and one reference upkeep broadcast,
// so the time grows linearly with the job.
void RemoveEveryTenthPointAsOneSet(benchmark::State& state)
{
    const int removed = int(state.range(0));
    const int perGroup = removed / 10;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<CollectionArray> job = MakeJob(10, 10, perGroup);
        BKWObArray<TargetRef> list;
        PickEveryTenthPoint(list, perGroup, state.range(1) != 0);
        state.ResumeTiming();
        job->RemoveTargets(list);
        state.PauseTiming();
        job.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * removed);
    state.SetComplexityN(removed);
}
// The second argument shuffles the picked list: the time stays linear in any order.
BENCHMARK(RemoveEveryTenthPointAsOneSet)
    ->ArgsProduct({{1'000, 10'000, 100'000}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

// A job of 1,000,000 points: 10 collections of 10 groups of 10,000 points, built once.
CollectionArray& MillionPointJob()
{
    static std::unique_ptr<CollectionArray> job = MakeJob(10, 10, 10'000);
    return *job;
}

void FindLastPointByName(benchmark::State& state)
{
    CollectionArray& job = MillionPointJob();
    TargetRef found;
    for (auto _ : state)
        benchmark::DoNotOptimize(job.FindTarget("C9", "G9", "P10000", found));
}
BENCHMARK(FindLastPointByName)->Unit(benchmark::kMicrosecond);

void FindLastPointByObject(benchmark::State& state)
{
    CollectionArray& job = MillionPointJob();
    const Target* last = job.GetTarget(TargetRef(CollectionIndex(9), BlobIndex(9), TargetIndex(9'999)));
    TargetRef found;
    for (auto _ : state)
        benchmark::DoNotOptimize(job.FindTargetRef(last, found));
}
BENCHMARK(FindLastPointByObject)->Unit(benchmark::kMillisecond);

void FindPointsByWildcard(benchmark::State& state)
{
    CollectionArray& job = MillionPointJob();
    for (auto _ : state) {
        BKWObArray<TargetRef> found;
        job.FindTargetsByWildcard("*", "*", "P1?", found);
        benchmark::DoNotOptimize(found.GetSize());
    }
}
BENCHMARK(FindPointsByWildcard)->Unit(benchmark::kMillisecond);
} // namespace
