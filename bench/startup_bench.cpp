// Start-up of the program, from exec to exit, against a peer that loads nothing it does not use (a
// trivial C++ program of the same toolchain): `--version`, and a headless run of the empty job (start-up
// to idle). Each iteration runs both once; the counters are their mean times and our time over the peer's.
#include "bench/BenchFiles.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace
{

// Runs a program to its end with its output thrown away; its wall time in milliseconds.
double RunMs(const std::vector<std::string>& command)
{
    std::vector<char*> argv;
    for (const std::string& argument : command)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto started = std::chrono::steady_clock::now();
    pid_t child = 0;
    const int error = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error)
        throw std::runtime_error("cannot start " + command[0]);
    int status = 0;
    waitpid(child, &status, 0);
    const auto ended = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(command[0] + " failed");
    return std::chrono::duration<double, std::milli>(ended - started).count();
}

// The program's settings and data go to a folder of the benchmark's own.
void UseOwnHome()
{
    static const std::string home = [] {
        const auto folder = BenchTempPath("startup");
        std::filesystem::create_directories(folder);
        return folder.string();
    }();
    setenv("VELTRANE_HOME", home.c_str(), 1);
}

void CompareWithPeer(benchmark::State& state, const std::vector<std::string>& ours)
{
    UseOwnHome();
    RunMs(ours); // the first run makes the settings; the files are in the page cache after it
    double oursMs = 0;
    double peerMs = 0;
    for (auto _ : state) {
        oursMs += RunMs(ours);
        peerMs += RunMs({VELTRANE_STARTUP_PEER});
    }
    const double runs = double(state.iterations());
    state.counters["ours_ms"] = oursMs / runs;
    state.counters["peer_ms"] = peerMs / runs;
    state.counters["ratio"] = oursMs / peerMs;
}

void Version(benchmark::State& state)
{
    CompareWithPeer(state, {VELTRANE_PROGRAM, "--version"});
}

void HeadlessEmptyJob(benchmark::State& state)
{
    CompareWithPeer(state, {VELTRANE_PROGRAM, "--headless"});
}

BENCHMARK(Version)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(HeadlessEmptyJob)->Unit(benchmark::kMillisecond)->Iterations(20);

} // namespace
