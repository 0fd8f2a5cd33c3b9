#include "tools/first_calls/ProgramRun.h"

#include "tools/first_calls/FileBytes.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace first_calls
{

namespace
{

namespace fs = std::filesystem;

// A run that hangs is stopped after this; runs of the sanitized program take seconds.
constexpr std::chrono::minutes kLongestRun{10};

// The libraries of the loader's "file=NAME [0];  needed by" and "dynamically loaded by" lines, from
// every file the loader wrote for the run (one per process).
std::vector<std::string> LoadedLibraries(const fs::path& folder, const std::string& prefix)
{
    std::vector<std::string> loaded;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(prefix, 0) != 0)
            continue;
        std::istringstream lines(WholeFile(entry.path()));
        for (std::string line; std::getline(lines, line);) {
            const size_t at = line.find("file=");
            if (at == std::string::npos ||
                (line.find(" loaded by ") == std::string::npos && line.find("needed by") == std::string::npos))
                continue;
            const size_t begin = at + 5, end = line.find_first_of(" \t[", begin);
            const fs::path file = line.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
            loaded.push_back(file.filename().string());
        }
    }
    return loaded;
}

// The environment of the run: this one's, the loader told to record what it loads.
std::vector<std::string> RunEnvironment(const std::string& loaderLog)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable)
        if (std::strncmp(*variable, "LD_DEBUG", 8) != 0)
            variables.emplace_back(*variable);
    variables.push_back("LD_DEBUG=files");
    variables.push_back("LD_DEBUG_OUTPUT=" + loaderLog);
    return variables;
}

// In the child: only calls that are safe after a fork of a process with threads.
[[noreturn]] void RunChild(const char* program, const char* folder, const char* errors, char* const* argv,
                           char* const* environment)
{
    const int out = ::open(errors, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int none = ::open("/dev/null", O_RDWR);
    if (out < 0 || none < 0 || ::chdir(folder) != 0)
        ::_exit(127);
    ::dup2(none, 0);
    ::dup2(out, 1);
    ::dup2(out, 2);
    ::execve(program, argv, environment);
    ::_exit(127);
}

} // namespace

bool ProgramRun::Loaded(const std::string& name) const
{
    for (const std::string& file : loaded)
        if (file.rfind(name, 0) == 0)
            return true;
    return false;
}

std::string ProgramRun::Describe() const
{
    std::string text = failure.empty() ? "exit code " + std::to_string(exitCode) : failure;
    std::vector<std::string> lines;
    std::istringstream in(errors);
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    const size_t shown = 6;
    for (size_t i = lines.size() > shown ? lines.size() - shown : 0; i < lines.size(); ++i)
        text += "\n    " + lines[i];
    return text;
}

ProgramRun RunProgram(const std::string& program, const std::string& folder, const std::string& name,
                      const std::string& job, const std::string& plan)
{
    ProgramRun run;
    const fs::path errors = fs::path(folder) / (name + ".err"), loaderLog = fs::path(folder) / (name + ".ld");
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().rfind(loaderLog.filename().string() + ".", 0) == 0)
            fs::remove(entry.path());
    const std::vector<std::string> variables = RunEnvironment(loaderLog);
    std::vector<char*> environment;
    for (const std::string& variable : variables)
        environment.push_back(const_cast<char*>(variable.c_str()));
    environment.push_back(nullptr);
    const char* argv[] = {program.c_str(), "--headless", job.c_str(), "/MP", plan.c_str(), nullptr};
    const pid_t child = ::fork();
    if (child < 0) {
        run.failure = "the program could not be started";
        return run;
    }
    if (child == 0)
        RunChild(program.c_str(), folder.c_str(), errors.c_str(), const_cast<char* const*>(argv), environment.data());
    const auto deadline = std::chrono::steady_clock::now() + kLongestRun;
    int status = 0;
    pid_t ended = 0;
    while ((ended = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (ended == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        run.failure = "the run did not end within 10 minutes and was stopped";
    } else if (WIFSIGNALED(status)) {
        run.failure = std::string("the program ended by signal ") + ::strsignal(WTERMSIG(status));
    } else if (WIFEXITED(status) && WEXITSTATUS(status) == 127) {
        run.failure = "the program could not be run";
    }
    if (WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.errors = WholeFile(errors);
    run.loaded = LoadedLibraries(folder, loaderLog.filename().string() + ".");
    return run;
}

} // namespace first_calls
