// "Get i-th Vector From Vector Group" on a group of 100,000 vectors: time per step at the start, the
// middle and the end of the group, which must not grow with the position.
#include "bench/SilentPlanJob.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/VectorContainer.h"
#include "plans/MPWrapper.h"
#include "plans/commands/MPCommandBodies.h"

#include <benchmark/benchmark.h>


namespace vector_group_bench
{

constexpr int kVectors = 100'000;

void GetIthVector(benchmark::State& state)
{
    SilentPlanJob job;
    CTDoc& document = job.document;
    CollectionArray& database = document.GetDatabase();
    database.CreateDefaultCollection();
    auto* group = new VectorContainer;
    group->SetName("Devs");
    for (int i = 0; i < kVectors; ++i)
        group->AddNamedVector("V", Vector(i, 0, 0), Vector(0, 0, 0.001 * i));
    Collection& collection = *database.GetAt(0);
    collection.GetBlobs().Add(group);

    MPWrapper plan;
    int command = -1;
    plan.FindCommandById(2814, command);
    auto* step = new MPStep(&plan);
    step->CreateArguments(command);
    plan.AddStep(step);
    CString name;
    name.Format("%s::Devs", collection.GetName().GetString());
    step->GetArgumentAt(0)->SetValueText(name);
    CString index;
    index.Format("%d", int(state.range(0)));
    step->GetArgumentAt(1)->SetValueText(index);
    const MPCommandBody& body = *FindMPCommandBody(2814);
    for (auto _ : state)
        benchmark::DoNotOptimize(body(&document, *step));
    state.counters["time_per_step"] = TimePerStep(state, 1);
}

BENCHMARK(GetIthVector)->Arg(0)->Arg(kVectors / 2)->Arg(kVectors - 1)->Unit(benchmark::kMicrosecond);

} // namespace vector_group_bench
