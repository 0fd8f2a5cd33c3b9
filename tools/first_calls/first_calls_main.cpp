// The first calls of the program into the libraries it loads at their first call. "first_calls PROGRAM
// WORKDIR" makes the inputs in WORKDIR (with the program's own classes), then runs PROGRAM headless on a job
// and a plan once per group of libraries, each run a process of its own, and checks what each run loaded
// and wrote. One line per check; the exit code is 1 when one failed, naming them.
#include "app/CTApp.h"
#include "app/HeadlessPlanRun.h"
#include "plans/MPWrapper.h"
#include "tools/first_calls/FirstCallInputs.h"
#include "tools/first_calls/FirstCallRuns.h"
#include "tools/plan_writing/PlanWriter.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace
{

namespace fs = std::filesystem;
using namespace first_calls;

const char* const kUsage = "first_calls PROGRAM WORKDIR   runs PROGRAM headless through the first call into each "
                           "library it loads at its first call, with its inputs and outputs in WORKDIR\n";

// Marks a work folder as this tool's, which a later run may empty.
constexpr const char* kMarker = ".first-calls";

// An empty folder, or one this tool used before (emptied), becomes the work folder.
bool PrepareFolder(const fs::path& folder, std::string& error)
{
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (!fs::is_directory(folder)) {
        error = folder.string() + " cannot be made";
        return false;
    }
    if (!fs::is_empty(folder) && !fs::exists(folder / kMarker)) {
        error = folder.string() + " holds files of another program; name an empty or new folder";
        return false;
    }
    for (const auto& entry : fs::directory_iterator(folder))
        fs::remove_all(entry.path(), failure);
    std::ofstream(folder / kMarker) << "first_calls\n";
    fs::create_directories(folder / "home", failure);
    return !failure;
}

// What is wrong with the check after its run; empty when it passed.
std::string Verify(const Check& check, const CheckContext& context)
{
    if (!context.run.failure.empty() || context.run.exitCode != headless_plan::kCompleted)
        return "the run ended with " + context.run.Describe();
    if (!context.run.Loaded(check.library))
        return "the run did not load " + check.library;
    return check.verify(context);
}

int RunAll(CTApp& app, const std::string& program, const std::string& folder)
{
    std::vector<std::string> failed;
    for (const FirstCallRun& run : FirstCallRuns()) {
        MPWrapper plan;
        plan.m_title = ("First calls: " + run.name).c_str();
        PlanWriter writer(plan);
        run.steps(writer, folder);
        const std::string planPath = folder + "/" + run.name + ".mp";
        ProgramRun result;
        std::string unprepared;
        if (run.prepare && !run.prepare(app, unprepared))
            result.failure = "what it needs cannot be made: " + unprepared;
        else if (!writer.Good())
            result.failure = "its plan cannot be made: " + writer.Error();
        else if (!plan.SaveToFile(planPath.c_str()))
            result.failure = "its plan cannot be saved to " + planPath;
        else
            result = RunProgram(program, folder, run.name, folder + "/" + run.job, planPath);
        const CheckContext context{app, folder, result};
        for (const Check& check : run.checks) {
            const std::string wrong = Verify(check, context);
            std::cout << check.name << " ... " << (wrong.empty() ? "ok" : "FAILED: " + wrong) << std::endl;
            if (!wrong.empty())
                failed.push_back(check.name);
        }
    }
    if (failed.empty())
        return 0;
    std::cerr << "first_calls: " << failed.size() << " first call" << (failed.size() == 1 ? "" : "s") << " failed:\n";
    for (const std::string& name : failed)
        std::cerr << "  " << name << "\n";
    return 1;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 3) {
        std::cerr << kUsage;
        return 2;
    }
    std::error_code failure;
    const std::string program = fs::absolute(argv[1], failure).string();
    fs::path folder = fs::absolute(argv[2], failure).lexically_normal();
    if (!folder.has_filename())
        folder = folder.parent_path();
    std::string error;
    if (!fs::is_regular_file(program)) {
        std::cerr << "first_calls: no program " << program << "\n";
        return 2;
    }
    if (!PrepareFolder(folder, error)) {
        std::cerr << "first_calls: " << error << "\n";
        return 2;
    }
    // The program's runs and this tool keep their settings, users file and data in the work folder.
    ::setenv("VELTRANE_HOME", (folder / "home").c_str(), 1);
    CTApp app;
    if (!MakeInputs(folder.string(), error)) {
        std::cerr << "first_calls: the inputs cannot be made: " << error << "\n";
        return 1;
    }
    return RunAll(app, program, folder.string());
}
