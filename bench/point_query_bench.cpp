// "Get i-th Point From Group" over a group of 100,000 points, run through the run engine: the time
// per step at the start, the middle and the end of the group (it must not grow with the index).
#include "bench/SilentPlanJob.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "plans/MPWrapper.h"

#include <benchmark/benchmark.h>

#include <string>

namespace point_query_bench
{

constexpr int kPoints = 100'000;
constexpr int kSteps = 2'000;

void PointOfGroup(benchmark::State& state)
{
    SilentPlanJob job;
    CTDoc& document = job.document;
    document.GetDatabase().CreateDefaultCollection();
    auto* group = new Container;
    group->SetName("G");
    for (int i = 0; i < kPoints; ++i)
        group->AddTarget(Vector(i, 0.5 * i, 0), ("P" + std::to_string(i)).c_str(), 0.0);
    document.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
    const std::string index = std::to_string(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        auto* plan = new MPWrapper;
        int command = -1;
        plan->FindCommandById(2812, command);
        for (int i = 0; i < kSteps; ++i) {
            auto* step = new MPStep(plan);
            step->CreateArguments(command);
            step->GetArgumentAt(0)->SetValueText("G");
            step->GetArgumentAt(1)->SetValueText(index.c_str());
            plan->AddStep(step);
        }
        job.RunTimed(plan, state);
    }
    state.counters["time_per_step"] = TimePerStep(state, kSteps);
}

BENCHMARK(PointOfGroup)->Arg(0)->Arg(kPoints / 2)->Arg(kPoints - 1)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace point_query_bench
