#include "platform/process/Process.h"
#include "platform/loop/EventLoop.h"
#include "platform/process/ShellOpen.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>

using namespace std::chrono_literals;
using platform::Process;

namespace
{
std::string Tool(const char* name)
{
    std::string path = Process::FindProgram(name);
    EXPECT_FALSE(path.empty()) << name;
    return path;
}

// An ended child that nobody waited for stays in the process table as a zombie.
bool Reaped(pid_t pid)
{
    return platform::EventLoop::Get().RunUntil(
        [&] { return !std::filesystem::exists("/proc/" + std::to_string(pid)); }, 5s);
}
} // namespace

TEST(Process, ArgumentsReachTheProgramUnsplit)
{
    Process test;
    // "test a b = a b" would fail: the arguments must arrive as the two words given.
    ASSERT_TRUE(test.Start(Tool("test"), {"a b; c", "=", "a b; c"}));
    ASSERT_TRUE(test.Wait(5000));
    EXPECT_EQ(test.GetExitCode(), 0);

    Process differ;
    ASSERT_TRUE(differ.Start(Tool("test"), {"a", "=", "b"}));
    ASSERT_TRUE(differ.Wait(5000));
    EXPECT_EQ(differ.GetExitCode(), 1);
}

TEST(Process, RunsInTheWorkingDirectory)
{
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "veltrane_process_test";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "marker") << "x";
    Process test;
    ASSERT_TRUE(test.Start(Tool("test"), {"-f", "marker"}, dir.string()));
    ASSERT_TRUE(test.Wait(5000));
    EXPECT_EQ(test.GetExitCode(), 0);
    std::filesystem::remove_all(dir);
}

TEST(Process, KillEndsARunningProgram)
{
    Process sleeper;
    ASSERT_TRUE(sleeper.Start(Tool("sleep"), {"30"}));
    EXPECT_TRUE(sleeper.IsRunning());
    EXPECT_FALSE(sleeper.Wait(50));
    EXPECT_TRUE(sleeper.Kill());
    ASSERT_TRUE(sleeper.Wait(5000));
    EXPECT_FALSE(sleeper.IsRunning());
    EXPECT_EQ(sleeper.GetExitCode(), 128 + SIGTERM);
    EXPECT_FALSE(sleeper.Kill());
}

TEST(Process, TheLoopIsToldWhenItEnds)
{
    Process sleeper;
    ASSERT_TRUE(sleeper.Start(Tool("sleep"), {"30"}));
    int exitCode = -1;
    bool ended = false;
    sleeper.NotifyExit([&](int code) {
        ended = true;
        exitCode = code;
    });
    sleeper.Kill(SIGKILL);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return ended; }, 5s));
    EXPECT_EQ(exitCode, 128 + SIGKILL);
}

// A program whose Process goes away while it runs (an interface program of a closed job or an ended
// plan) is reaped as soon as it ends, with no later start to wait for.
TEST(Process, AProgramLeftRunningIsReapedWhenItEnds)
{
    pid_t pid = -1;
    {
        Process sleeper;
        ASSERT_TRUE(sleeper.Start(Tool("sleep"), {"0.2"}));
        pid = sleeper.GetId();
    }
    EXPECT_TRUE(std::filesystem::exists("/proc/" + std::to_string(pid))) << "it runs on";
    EXPECT_TRUE(Reaped(pid)) << "the program " << pid << " was not reaped";
}

TEST(Process, MissingProgramIsAnError)
{
    Process missing;
    std::string error;
    EXPECT_FALSE(missing.Start("/nonexistent/program", {}, "", &error));
    EXPECT_NE(error.find("/nonexistent/program"), std::string::npos);
    EXPECT_FALSE(missing.IsStarted());
    EXPECT_EQ(Process::FindProgram("no-such-program-anywhere"), "");
    EXPECT_EQ(Process::FindProgram("/nonexistent/program"), "");
}

// The desktop's opener gets the file as its one argument, and is reaped once it has ended.
TEST(ShellOpen, TheOpenerGetsTheFileAndIsReaped)
{
    ScratchFolder folder;
    const std::string said = folder / "said.txt";
    const std::string opener = folder / "xdg-open";
    ScratchFolder::Write(opener, "#!/bin/sh\n{ echo $$; echo $#; printf '%s\\n' \"$@\"; } >'" + said + ".part'\n"
                                 "mv '" + said + ".part' '" + said + "'\n");
    ::chmod(opener.c_str(), 0755);
    const char* oldPath = std::getenv("PATH");
    const std::string kept = oldPath ? oldPath : "";
    ::setenv("PATH", (folder.path() + ":" + kept).c_str(), 1);
    const std::string file = folder / "a report; with spaces.html";
    const bool opened = platform::ShellOpen(file);
    ::setenv("PATH", kept.c_str(), 1);
    ASSERT_TRUE(opened);

    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return std::filesystem::exists(said); }, 5s));
    std::ifstream lines(said);
    std::string pid, count, argument;
    std::getline(lines, pid);
    std::getline(lines, count);
    std::getline(lines, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(argument, file);
    EXPECT_TRUE(Reaped(pid_t(std::stoi(pid)))) << "the opener " << pid << " was not reaped";
}
