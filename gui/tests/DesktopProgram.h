#pragma once
// The built desktop program run by a test as the desktop starts it: with a program folder and a home
// of the test's own, its error output in a file, every run ended with the test.
#include "app/CTApp.h"
#include "document/CTDoc.h"
#include "document/files/FileLock.h"
#include "testsupport/app/BuiltProgram.h"
#include "testsupport/app/ProgramEnvironment.h"
#include "testsupport/app/ServerPorts.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <utility>
#include <vector>

namespace desktopprogram
{

// Runs of the built desktop program with the program folder and the home given, each run's error
// output in a file of its own; the runs still going end with their owner.
class ProgramRuns
{
public:
    ProgramRuns(std::string programFolder, std::string homeFolder)
        : m_program(std::move(programFolder)), m_home(std::move(homeFolder))
    {
    }
    ~ProgramRuns()
    {
        for (const pid_t pid : m_started)
            if (::waitpid(pid, nullptr, WNOHANG) == 0) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
    }
    ProgramRuns(const ProgramRuns&) = delete;
    ProgramRuns& operator=(const ProgramRuns&) = delete;

    // The desktop program started with the arguments.
    pid_t StartWith(const std::vector<std::string>& arguments, const std::string& output)
    {
        const std::string veltrane = BuiltProgram("veltrane");
        std::vector<std::string> all{veltrane};
        all.insert(all.end(), arguments.begin(), arguments.end());
        const ExecTexts argv(std::move(all));
        const ExecTexts envp(ProgramEnvironment(m_program, m_home));
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 2, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, veltrane.c_str(), &actions, nullptr, argv.Get(), envp.Get());
        posix_spawn_file_actions_destroy(&actions);
        EXPECT_EQ(spawned, 0);
        m_started.push_back(pid);
        return spawned == 0 ? pid : 0;
    }

    // An empty job saved at the path (while no other program object is made).
    static void SaveEmptyJob(const std::string& path)
    {
        CTApp app;
        CTDoc doc;
        ASSERT_TRUE(doc.OnNewDocument());
        ASSERT_TRUE(doc.SaveTo(path.c_str()));
    }

    // Waits until the job is held by the process; false when the program ended (its wait status in
    // `ended`, when given) or the time ran out.
    static bool HoldsTheJob(pid_t pid, const std::string& job, int* ended = nullptr)
    {
        const std::string holder = "(process " + std::to_string(pid) + ")";
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(180);
             std::chrono::steady_clock::now() < deadline; std::this_thread::sleep_for(std::chrono::milliseconds(100))) {
            if (FileLock::HolderOf(job.c_str()).Find(holder.c_str()) >= 0)
                return true;
            int status = 0;
            if (::waitpid(pid, &status, WNOHANG) != 0) {
                if (ended)
                    *ended = status;
                return false;
            }
        }
        return false;
    }

    static int ExitCodeOf(pid_t pid)
    {
        int status = 0;
        for (auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
             ::waitpid(pid, &status, WNOHANG) == 0; std::this_thread::sleep_for(std::chrono::milliseconds(50)))
            if (std::chrono::steady_clock::now() > deadline)
                return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    std::string m_program;
    std::string m_home;
    std::vector<pid_t> m_started;
};

// A test of the program's runs, with a program folder and a home of its own.
class DesktopProgram : public testing::Test
{
protected:
    DesktopProgram()
    {
        std::filesystem::create_directories(program / "Instrument Models");
        ScratchFolder::Write(program / "Instrument Models/Instrument.lst", "END\n");
        UseAnyFreeServerPorts(); // the programs' settings: no port of another program is asked for
    }

    // The desktop program started with the job, its output in a file of its own.
    pid_t Start(const std::string& job, const std::string& output) { return StartWith({job}, output); }
    pid_t StartWith(const std::vector<std::string>& arguments, const std::string& output)
    {
        return m_runs.StartWith(arguments, output);
    }
    static void SaveEmptyJob(const std::string& path) { ProgramRuns::SaveEmptyJob(path); }
    static bool HoldsTheJob(pid_t pid, const std::string& job, int* ended = nullptr)
    {
        return ProgramRuns::HoldsTheJob(pid, job, ended);
    }
    static int ExitCodeOf(pid_t pid) { return ProgramRuns::ExitCodeOf(pid); }

    ScratchFolder home{true};
    ScratchFolder program;

private:
    ProgramRuns m_runs{program.path(), home.path()};
};

} // namespace desktopprogram
