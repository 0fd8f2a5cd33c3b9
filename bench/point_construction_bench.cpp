// A plan of 10,000 "Construct Point (Fit to Points)" steps, each the centroid of 20 named points
// under a name of its own (a later iteration appends "*"), run through the run engine on the event
// loop: time per step.
#include "bench/SilentPlanJob.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPNameArguements.h"

#include <benchmark/benchmark.h>


namespace point_construction_bench
{

constexpr int kSteps = 10'000;
constexpr int kPoints = 20;

MPStep* CentroidStep(MPWrapper& plan, int command, int index)
{
    auto* step = new MPStep(&plan);
    step->CreateArguments(command);
    auto& list = *static_cast<MPArgReturnArgList*>(step->GetArgumentAt(0)->GetOwnValue());
    for (int i = 0; i < kPoints; ++i) {
        auto* entry = new MPPointNameArguement;
        entry->SetWrapper(&plan);
        entry->SetStep(step);
        CString name;
        name.Format("Part::G::P%d", i);
        entry->SetValueText(name);
        list.m_entries.Add(entry);
    }
    CString result;
    result.Format("Part::Fit::C%d", index);
    step->GetArgumentAt(1)->SetValueText(result);
    return step;
}

void RunCentroidPlan(benchmark::State& state)
{
    SilentPlanJob job;
    CTDoc& document = job.document;
    CollectionArray& database = document.GetDatabase();
    database.CreateDefaultCollection();
    database.GetAt(0)->SetName("Part");
    auto* group = new Container;
    group->SetName("G");
    for (int i = 0; i < kPoints; ++i) {
        CString name;
        name.Format("P%d", i);
        group->AddTarget(Vector(i, 2.0 * i, -i), name, 0.0);
    }
    database.GetAt(0)->GetBlobs().Add(group);
    for (auto _ : state) {
        state.PauseTiming();
        auto* plan = new MPWrapper;
        int centroid = -1;
        plan->FindCommandById(2527, centroid);
        for (int i = 0; i < kSteps; ++i)
            plan->AddStep(CentroidStep(*plan, centroid, i));
        job.RunTimed(plan, state);
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    state.counters["time_per_step"] = TimePerStep(state, kSteps);
}

BENCHMARK(RunCentroidPlan)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace point_construction_bench
