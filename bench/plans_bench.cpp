// A plan of 10,000 trivial steps run through the run engine on the event loop: time per step.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "plans/MPWrapper.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/ConsoleUiHost.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ostream>

namespace
{

constexpr int kSteps = 10'000;

void RunTrivialPlan(benchmark::State& state)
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
    for (auto _ : state) {
        state.PauseTiming();
        auto* plan = new MPWrapper;
        int makeInteger = -1;
        plan->FindCommandById(1002, makeInteger);
        for (int i = 0; i < kSteps; ++i) {
            auto* step = new MPStep(plan);
            step->CreateArguments(makeInteger);
            plan->AddStep(step);
        }
        app.SetCurrentMP(plan);
        state.ResumeTiming();
        plan->Run(1);
        platform::EventLoop::Get().RunUntil([&] { return app.GetCurrentMP() == nullptr; }, std::chrono::minutes(5));
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
    state.counters["time_per_step"] =
        benchmark::Counter(double(kSteps) * double(state.iterations()), benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    SetCurrentDoc(nullptr);
}

BENCHMARK(RunTrivialPlan)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
