#pragma once
// Plans run by the program the build made, from its command line without windows, in fresh folders.
#include "plans/MPWrapper.h"
#include "testsupport/app/BuiltProgram.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sched.h>
#include <sstream>
#include <string>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace headless_plan_test
{

namespace fs = std::filesystem;

inline void SavePlan(MPWrapper& plan, const std::string& path)
{
    ASSERT_TRUE(plan.SaveToFile(path.c_str())) << path;
}

// Whether a line of the text names the file with the reason.
inline bool LineNames(const std::string& text, const std::string& file, const std::string& reason)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);)
        if (line.find(file) != std::string::npos && line.find(reason) != std::string::npos)
            return true;
    return false;
}

// The exit code of the run in a process of its own, whose mounts (made by `mount`, false when it
// cannot) only it and what it runs see; kNoMount when none can be made here.
constexpr int kNoMount = 99;
template <class Mount, class Run> int RunWithMountsOfItsOwn(Mount mount, Run run)
{
    const pid_t child = ::fork();
    if (child < 0)
        return -1;
    if (child == 0) {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            !mount())
            std::_Exit(kNoMount);
        std::_Exit(run());
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class HeadlessPlanRun : public testing::Test
{
protected:
    HeadlessPlanRun()
    {
        fs::create_directories(program / "Instrument Models");
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", "END\n");
        UseAnyFreeServerPorts();
    }

    // The program run with these arguments in fresh folders; its exit code (124 when it had to be
    // stopped: a run that hangs).
    // `environment`: variables of the run's own, as the shell takes them before the program; `bound`:
    // the seconds after which it is stopped.
    int RunProgram(const std::string& arguments, const std::string& environment = "", int bound = 300)
    {
        const std::string command = environment + "VELTRANE_PROGRAM_DIR='" + program.path() + "' timeout " +
                                    std::to_string(bound) + " '" + BuiltProgram() +
                                    "' --headless " + arguments + " >'" + (home / "out.txt") + "' 2>'" +
                                    (home / "err.txt") + "'";
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Errors() const { return ScratchFolder::Read(home / "err.txt"); }
    // Programs run at once with these arguments, each in a fresh home of its own; their exit codes and
    // what they wrote to their error output.
    std::vector<std::pair<int, std::string>> RunProgramsAtOnce(const std::vector<std::string>& arguments)
    {
        std::vector<std::unique_ptr<ScratchFolder>> homes;
        std::string command;
        for (const std::string& a : arguments) {
            const ScratchFolder& own = *homes.emplace_back(std::make_unique<ScratchFolder>());
            command += "(VELTRANE_HOME='" + own.path() + "' VELTRANE_PROGRAM_DIR='" + program.path() +
                       "' timeout 300 '" + BuiltProgram() + "' --headless " + a + " >'" + (own / "out.txt") +
                       "' 2>'" + (own / "err.txt") + "'; echo $? >'" + (own / "code.txt") + "') & ";
        }
        std::system((command + "wait").c_str());
        std::vector<std::pair<int, std::string>> ends;
        for (const auto& own : homes)
            ends.emplace_back(std::atoi(ScratchFolder::Read(*own / "code.txt").c_str()),
                              ScratchFolder::Read(*own / "err.txt"));
        return ends;
    }

    ScratchFolder home{true};
    ScratchFolder program;
    ScratchFolder plans;
};

} // namespace headless_plan_test
