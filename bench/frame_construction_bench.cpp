// "Construct Frame, 3 Planes" as 10,000 plan steps through the run engine on the event loop: time per
// step. Each step names its own frame, so that making the name unique stays one look-up.
#include "app/CTApp.h"
#include "document/Collection.h"
#include "document/CollectionArray.h"
#include "document/CollectionBlobs.h"
#include "document/CTDoc.h"
#include "objects/Plane.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArguement.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/ConsoleUiHost.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ostream>
#include <string>

namespace
{

constexpr int kSteps = 10'000;

void AddPlane(Collection& collection, const char* name, const Vector& normal, const Vector& origin)
{
    auto* plane = new Plane;
    plane->SetName(name);
    Transform placement;
    placement.Set(origin, normal);
    plane->SetTransform(placement);
    collection.GetBlobs().Add(plane);
}

void FrameFromThreePlanes(benchmark::State& state)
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
    document.GetDatabase().CreateDefaultCollection();
    Collection& part = *document.GetDatabase().GetActiveCollection();
    part.SetName("Part");
    AddPlane(part, "PX", Vector(1, 0.1, 0), Vector(2, 0, 0));
    AddPlane(part, "PY", Vector(-0.2, 1, 0.1), Vector(0, 3, 0));
    AddPlane(part, "PZ", Vector(0.1, -0.1, 1), Vector(0, 0, -4));
    int command = -1;
    for (auto _ : state) {
        state.PauseTiming();
        auto* plan = new MPWrapper;
        plan->FindCommandById(2497, command);
        const char* texts[6] = {"Part::PX", "1", "Part::PY", "2", "Part::PZ", "3"};
        for (int i = 0; i < kSteps; ++i) {
            auto* step = new MPStep(plan);
            step->CreateArguments(command);
            for (int k = 0; k < 6; ++k)
                step->GetArgumentAt(k)->SetValueText(texts[k]);
            step->GetArgumentAt(6)->SetValueText(("Frames::F" + std::to_string(i)).c_str());
            plan->AddStep(step);
        }
        app.SetCurrentMP(plan);
        state.ResumeTiming();
        plan->Run(1);
        platform::EventLoop::Get().RunUntil([&] { return app.GetCurrentMP() == nullptr; }, std::chrono::minutes(5));
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    state.counters["time_per_step"] = benchmark::Counter(double(kSteps) * double(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    SetCurrentDoc(nullptr);
}

BENCHMARK(FrameFromThreePlanes)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
