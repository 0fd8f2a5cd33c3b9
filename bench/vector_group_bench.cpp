// "Get i-th Vector From Vector Group" on a group of 100,000 vectors: time per step at the start, the
// middle and the end of the group, which must not grow with the position.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "objects/VectorContainer.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "plans/MPWrapper.h"
#include "plans/commands/MPCommandBodies.h"
#include "platform/ui/ConsoleUiHost.h"

#include <benchmark/benchmark.h>

#include <ostream>

namespace vector_group_bench
{

constexpr int kVectors = 100'000;

void GetIthVector(benchmark::State& state)
{
    static std::ostream nowhere(nullptr);
    static platform::ConsoleUiHost host(&nowhere);
    static platform::UiHost* installed = platform::UiHost::Install(&host);
    (void)installed;
    CTApp app;
    CTDoc document;
    SetCurrentDoc(&document);
    document.m_userInteractionMode->m_mode = VXIPUserInteractionMode::silent;
    document.SetJobLogging(false);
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
    state.counters["time_per_step"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    SetCurrentDoc(nullptr);
}

BENCHMARK(GetIthVector)->Arg(0)->Arg(kVectors / 2)->Arg(kVectors - 1)->Unit(benchmark::kMicrosecond);

} // namespace vector_group_bench
