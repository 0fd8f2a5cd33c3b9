// Plans run through the run engine on the event loop, time per step: 10,000 trivial steps, and a
// counting loop of 100,000 steps (increment, compare, jump back).
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPArgReturn.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/ConsoleUiHost.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <ostream>
#include <string>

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

constexpr int kLoopSteps = 100'000;

// Create Counter 0; Increment Counter; Integer Comparison count < kLoopSteps / 2: back to 1, else on.
MPWrapper* CountingLoop()
{
    auto* plan = new MPWrapper;
    auto add = [plan](int commandId) -> MPStep& {
        int node = -1;
        plan->FindCommandById(commandId, node);
        auto* step = new MPStep(plan);
        step->CreateArguments(node);
        plan->AddStep(step);
        return *step;
    };
    add(2932).GetArgumentAt(0)->SetValueText("0");
    add(2930).GetArgumentAt(0)->SetReference(0, 0);
    MPStep& compare = add(2921);
    compare.GetArgumentAt(0)->SetReference(0, 0);
    compare.GetArgumentAt(1)->SetChoice("<");
    compare.GetArgumentAt(2)->SetValueText(CString(std::to_string(kLoopSteps / 2).c_str()));
    compare.GetArgumentAt(3)->SetValueText("1");
    compare.GetArgumentAt(4)->SetValueText("3");
    return plan;
}

void RunCountingLoop(benchmark::State& state)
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
        MPWrapper* plan = CountingLoop();
        app.SetCurrentMP(plan);
        state.ResumeTiming();
        plan->Run(1);
        platform::EventLoop::Get().RunUntil([&] { return app.GetCurrentMP() == nullptr; }, std::chrono::minutes(5));
    }
    state.SetItemsProcessed(state.iterations() * kLoopSteps);
    state.counters["time_per_step"] = benchmark::Counter(double(kLoopSteps) * double(state.iterations()),
                                                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    SetCurrentDoc(nullptr);
}

BENCHMARK(RunCountingLoop)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
