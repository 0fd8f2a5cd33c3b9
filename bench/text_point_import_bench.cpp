// A file of 10^6 "X Y Z" lines: imported into a point group by the plan command "Import ASCII:
// Predefined Formats" through the run engine, against a plain parse of the same file.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/CollectionArray.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "plans/MPWrapper.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/ConsoleUiHost.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

namespace text_point_import_bench
{

constexpr int kPoints = 1'000'000;

const std::string& PointFile()
{
    static const std::string path = [] {
        const std::string file = (std::filesystem::temp_directory_path() / "veltrane_bench_points.txt").string();
        std::ofstream out(file);
        for (int i = 0; i < kPoints; ++i)
            out << 0.001 * i << ' ' << 2.5 - 0.0003 * i << ' ' << 0.5 * (i % 1000) << '\n';
        return file;
    }();
    return path;
}

void PlanImport(benchmark::State& state)
{
    static std::ostream nowhere(nullptr);
    static platform::ConsoleUiHost host(&nowhere);
    static platform::UiHost* installed = platform::UiHost::Install(&host);
    (void)installed;
    const std::string& file = PointFile();
    for (auto _ : state) {
        state.PauseTiming();
        CTApp app;
        CTDoc document;
        SetCurrentDoc(&document);
        document.m_userInteractionMode->m_mode = VXIPUserInteractionMode::silent;
        document.SetJobLogging(false);
        document.GetDatabase().CreateDefaultCollection();
        auto* plan = new MPWrapper;
        int command = -1;
        plan->FindCommandById(2102, command);
        auto* step = new MPStep(plan);
        step->CreateArguments(command);
        step->GetArgumentAt(0)->SetValueText(file.c_str());
        step->GetArgumentAt(1)->SetValueText("X Y Z");
        step->GetArgumentAt(2)->SetValueText("mm");
        step->GetArgumentAt(3)->SetValueText("Pts");
        step->GetArgumentAt(4)->SetValueText("FALSE");
        plan->AddStep(step);
        app.SetCurrentMP(plan);
        state.ResumeTiming();
        plan->Run(1);
        platform::EventLoop::Get().RunUntil([&] { return app.GetCurrentMP() == nullptr; }, std::chrono::minutes(10));
        state.PauseTiming();
        SetCurrentDoc(nullptr);
        state.ResumeTiming();
    }
    state.counters["points_per_second"] =
        benchmark::Counter(double(kPoints) * double(state.iterations()), benchmark::Counter::kIsRate);
}

// Three numbers a line with strtod, summed so the parse cannot be left out.
void PlainParse(benchmark::State& state)
{
    const std::string& file = PointFile();
    for (auto _ : state) {
        std::ifstream in(file);
        double sum = 0;
        for (std::string line; std::getline(in, line);) {
            const char* text = line.c_str();
            char* end = nullptr;
            for (int axis = 0; axis < 3; ++axis, text = end)
                sum += std::strtod(text, &end);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["points_per_second"] =
        benchmark::Counter(double(kPoints) * double(state.iterations()), benchmark::Counter::kIsRate);
}

BENCHMARK(PlanImport)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(PlainParse)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace text_point_import_bench
