// The main job, the plate inspection, run headless by the built program as an operator runs it: the whole
// plan and its prefixes up to the end of each phase. The differences between the prefixes show where the
// time goes (program start and tracker, locating, aligning, measuring and fitting, GD&T, reports, saving).
#include "bench/BenchFiles.h"
#include "app/CTApp.h"
#include "plans/MPStep.h"
#include "plans/MPWrapper.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace
{

namespace fs = std::filesystem;

// The folder of the built program, beside this benchmark's folder.
fs::path ProgramFolder()
{
    std::error_code error;
    const fs::path folder = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path() / "app";
    return fs::is_regular_file(folder / "veltrane") ? folder : fs::path();
}

// Each phase ends with the last step of its closing command.
struct Phase {
    const char* name;
    long closingCommand;
};
const Phase kPhases[] = {{"start_and_tracker", 2602}, {"locate_tracker", 2634}, {"align_part", 5500},
                         {"measure_and_fit", 2838},   {"gdt_checks", 2876},     {"reports", 4016},
                         {"save", 2004}};

// The number of steps up to the end of the phase.
int PrefixLength(const MPWrapper& plan, const Phase& phase)
{
    for (int step = plan.GetStepCount() - 1; step >= 0; --step)
        if (plan.GetStepAt(step)->m_commandId == phase.closingCommand)
            return step + 1;
    return 0;
}

void RunThroughPhase(benchmark::State& state)
{
    const fs::path program = ProgramFolder();
    if (program.empty()) {
        state.SkipWithError("the program is not built");
        return;
    }
    const fs::path folder = BenchTempPath("plate_inspection");
    fs::create_directories(folder / "home");
    fs::copy(program / "inspection", folder, fs::copy_options::recursive | fs::copy_options::overwrite_existing);

    CTApp app;
    MPWrapper plan;
    if (!plan.LoadFromFile((folder / "inspection.mp").c_str())) {
        state.SkipWithError("the shipped plan cannot be read");
        return;
    }
    const Phase& phase = kPhases[state.range(0)];
    const int length = PrefixLength(plan, phase);
    while (plan.GetStepCount() > length)
        plan.m_steps.DeleteAt(static_cast<unsigned long>(plan.GetStepCount() - 1));
    plan.SaveToFile((folder / "prefix.mp").c_str());
    state.SetLabel(std::string(phase.name) + ", " + std::to_string(length) + " steps");

    const std::string command = "cd '" + folder.string() + "' && VELTRANE_HOME='" + (folder / "home").string() +
                                "' XYZ_SIMULATOR_PLACEMENT_FILE='" + (folder / "placement.txt").string() + "' '" +
                                (program / "veltrane").string() +
                                "' --headless inspection.dov /MP prefix.mp /DEV:INTERFACEPROGRAM=xyz_simulator "
                                ">/dev/null 2>&1";
    for (auto _ : state)
        if (std::system(command.c_str()) == -1)
            state.SkipWithError("the program cannot be started");
    fs::remove_all(folder);
}

BENCHMARK(RunThroughPhase)
    ->DenseRange(0, int(std::size(kPhases)) - 1)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

} // namespace
