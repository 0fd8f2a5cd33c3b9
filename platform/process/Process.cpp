#include "platform/process/Process.h"

#include "platform/loop/EventLoop.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <list>
#include <mutex>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string_view>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace platform
{
namespace
{

// Programs whose Process object went away while they ran, without an exit descriptor or away from
// the loop thread; reaped by the next Start after they end.
std::mutex g_orphanMutex;
std::vector<pid_t> g_orphans;

void ReapOrphans()
{
    std::lock_guard<std::mutex> lock(g_orphanMutex);
    for (std::size_t i = 0; i < g_orphans.size();) {
        pid_t done = waitpid(g_orphans[i], nullptr, WNOHANG);
        if (done == g_orphans[i] || (done < 0 && errno == ECHILD))
            g_orphans.erase(g_orphans.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
}

bool IsExecutableFile(const std::string& path)
{
    struct stat info {
    };
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

int ExitCodeOf(int status)
{
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

// Programs whose Process object went away on the loop thread while they ran: watched until they end,
// then reaped. Never destroyed: those still running when the program ends are left to run.
std::list<Process>& WatchedOrphans()
{
    static auto* orphans = new std::list<Process>;
    return *orphans;
}

} // namespace

void Process::ReapAtItsEnd(Process orphan)
{
    std::list<Process>& orphans = WatchedOrphans();
    orphans.push_back(std::move(orphan));
    const auto watched = std::prev(orphans.end());
    watched->NotifyExit([watched](int) { WatchedOrphans().erase(watched); });
}

Process::~Process()
{
    Release();
}

Process::Process(Process&& other) noexcept
    : m_pid(other.m_pid), m_exitFd(other.m_exitFd), m_exitCode(other.m_exitCode), m_ended(other.m_ended)
{
    other.m_pid = -1;
    other.m_exitFd = -1;
    // A watch calls back into the object that made it, so it does not move along.
    other.StopNotifying();
}

Process& Process::operator=(Process&& other) noexcept
{
    if (this != &other) {
        Release();
        other.StopNotifying();
        m_pid = other.m_pid;
        m_exitFd = other.m_exitFd;
        m_exitCode = other.m_exitCode;
        m_ended = other.m_ended;
        other.m_pid = -1;
        other.m_exitFd = -1;
    }
    return *this;
}

void Process::StopNotifying()
{
    if (m_watchId >= 0)
        EventLoop::Get().UnwatchFd(m_watchId);
    m_watchId = -1;
}

void Process::NotifyExit(std::function<void(int exitCode)> callback)
{
    StopNotifying();
    if (m_pid <= 0 || m_exitFd < 0)
        return;
    m_watchId = EventLoop::Get().WatchFd(m_exitFd, EventLoop::FdRead, [this, callback](int, unsigned) {
        if (!Reap(false))
            return;
        StopNotifying();
        callback(m_exitCode);
    });
}

void Process::Release()
{
    StopNotifying();
    if (m_pid > 0 && !Reap(false)) {
        if (m_exitFd >= 0 && EventLoop::Get().IsLoopThread())
            return ReapAtItsEnd(std::move(*this)); // takes the program and its descriptor
        std::lock_guard<std::mutex> lock(g_orphanMutex);
        g_orphans.push_back(m_pid);
    }
    if (m_exitFd >= 0)
        close(m_exitFd);
    m_pid = -1;
    m_exitFd = -1;
}

bool Process::Start(const std::string& program, const std::vector<std::string>& args,
                    const std::string& workingDirectory, std::string* error)
{
    ReapOrphans();
    Release();
    m_exitCode = -1;
    m_ended = false;

    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!workingDirectory.empty())
        posix_spawn_file_actions_addchdir_np(&actions, workingDirectory.c_str());
    if (m_outputFd >= 0)
        posix_spawn_file_actions_adddup2(&actions, m_outputFd, STDOUT_FILENO);
    // The child starts in its own process group, so that a signal to ours does not reach it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);

    std::vector<char*> envp;
    for (char** variable = environ; *variable; ++variable) {
        std::string_view entry(*variable);
        bool replaced = std::any_of(m_environment.begin(), m_environment.end(), [&](const std::string& own) {
            return entry.substr(0, entry.find('=') + 1) == std::string_view(own).substr(0, own.find('=') + 1);
        });
        if (!replaced)
            envp.push_back(*variable);
    }
    for (std::string& own : m_environment)
        envp.push_back(own.data());
    envp.push_back(nullptr);

    pid_t pid = -1;
    int result = posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (result != 0) {
        if (error)
            *error = program + ": " + std::strerror(result);
        return false;
    }
    m_pid = pid;
    // A descriptor that becomes readable at the end; -1 on kernels without pidfd.
    m_exitFd = int(syscall(SYS_pidfd_open, pid, 0));
    if (m_exitFd >= 0)
        fcntl(m_exitFd, F_SETFD, FD_CLOEXEC);
    return true;
}

void Process::SetEnvironment(const std::string& name, const std::string& value)
{
    std::erase_if(m_environment, [&](const std::string& own) { return own.starts_with(name + "="); });
    m_environment.push_back(name + "=" + value);
}

bool Process::Reap(bool block)
{
    if (m_pid <= 0 || m_ended)
        return m_ended;
    int status = 0;
    pid_t done = waitpid(m_pid, &status, block ? 0 : WNOHANG);
    if (done == m_pid) {
        m_exitCode = ExitCodeOf(status);
        m_ended = true;
    } else if (done < 0 && errno == ECHILD) {
        m_ended = true;
    }
    return m_ended;
}

bool Process::IsRunning()
{
    return m_pid > 0 && !Reap(false);
}

bool Process::Wait(int timeoutMs)
{
    if (m_pid <= 0)
        return false;
    if (timeoutMs < 0)
        return Reap(true);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!Reap(false)) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0)
            return false;
        if (m_exitFd >= 0) {
            pollfd entry{m_exitFd, POLLIN, 0};
            poll(&entry, 1, int(left.count()));
        } else {
            usleep(useconds_t(std::min<long long>(left.count(), 10) * 1000));
        }
    }
    return true;
}

bool Process::Kill(int signal)
{
    if (!IsRunning())
        return false;
    return kill(m_pid, signal) == 0;
}

void Process::Terminate(int graceMs)
{
    if (!Kill(SIGTERM))
        return;
    if (!Wait(graceMs)) {
        kill(m_pid, SIGKILL);
        Wait(-1);
    }
}

std::string Process::FindProgram(const std::string& name)
{
    if (name.empty())
        return {};
    if (name.find('/') != std::string::npos)
        return IsExecutableFile(name) ? name : std::string();
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
    std::size_t start = 0;
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos)
            end = dirs.size();
        std::string dir = dirs.substr(start, end - start);
        std::string candidate = (dir.empty() ? std::string(".") : dir) + "/" + name;
        if (IsExecutableFile(candidate))
            return candidate;
        start = end + 1;
    }
    return {};
}

} // namespace platform
