#pragma once
// A child process started from a program path and an argument vector, never through a shell.
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace platform
{

class Process
{
public:
    Process() = default;
    // Leaves a running program running; it is reaped after its end (by the event loop when it goes
    // on the loop thread, else by a later Start).
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    Process(Process&& other) noexcept;
    Process& operator=(Process&& other) noexcept;

    // Starts the program with the given arguments (the program path is argument 0) in the working
    // directory (empty: the current one). The program is not looked up: give a path, or use
    // FindProgram first. False with a reason in *error when it could not be started.
    bool Start(const std::string& program, const std::vector<std::string>& args,
               const std::string& workingDirectory = "", std::string* error = nullptr);
    // A variable the programs started from now on find in their environment beside this one's.
    void SetEnvironment(const std::string& name, const std::string& value);
    // Where the programs started from now on write their standard output (-1: where this one's goes).
    void SetOutput(int fd) { m_outputFd = fd; }

    bool IsStarted() const { return m_pid > 0; }
    pid_t GetId() const { return m_pid; }
    // True while the program runs; reaps it once it has ended.
    bool IsRunning();
    // Waits at most timeoutMs milliseconds (negative: without limit); true when it has ended.
    bool Wait(int timeoutMs);
    // Sends a signal (SIGTERM unless told); false when the program is not running.
    bool Kill(int signal = 15);
    // Kills the program and waits for its end: SIGTERM, then SIGKILL after graceMs.
    void Terminate(int graceMs = 2000);
    // The exit status once ended: the exit code, or 128 plus the signal that ended it; -1 before.
    int GetExitCode() const { return m_exitCode; }
    // A descriptor that becomes readable when the program ends, or -1.
    int GetExitDescriptor() const { return m_exitFd; }
    // Calls back on the event loop, with the exit status, once the program has ended.
    void NotifyExit(std::function<void(int exitCode)> callback);

    // The full path of a program: a name with a '/' is taken as it is, a bare name is searched
    // in PATH. Empty when no executable file is found.
    static std::string FindProgram(const std::string& name);

private:
    // Watches a program whose Process went away on the loop until it ends, then reaps it.
    static void ReapAtItsEnd(Process orphan);
    bool Reap(bool block);
    void Release();
    void StopNotifying();

    std::vector<std::string> m_environment; // "name=value"
    pid_t m_pid = -1;
    int m_exitFd = -1;
    int m_watchId = -1;
    int m_exitCode = -1;
    int m_outputFd = -1;
    bool m_ended = false;
};

} // namespace platform
