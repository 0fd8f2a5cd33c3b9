#include "kernel/HwCadReaderKeeper.h"

#include <cerrno>
#include <csignal>
#include <ctime>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

// Everything here runs in the keeper, a copy of a program with threads made by fork: only calls safe
// after a fork, nothing that allocates or locks.
namespace kernel
{
namespace
{

// Where the keeper holds the reader's files.
constexpr int kInput = 0, kOut = 1, kErrors = 2, kControl = 3;
// How often the keeper looks at the reader where the system cannot say when it ends.
constexpr int kLookMs = 20;

// Kills every child /proc lists of the keeper; how many, or -1 when the list cannot be read.
int KillChildren()
{
    const int list = open("/proc/thread-self/children", O_RDONLY | O_CLOEXEC);
    if (list < 0)
        return -1;
    int killed = 0;
    pid_t pid = 0;
    auto killOne = [&] {
        if (pid > 0 && kill(pid, SIGKILL) == 0)
            ++killed;
        pid = 0;
    };
    char bytes[512];
    for (;;) {
        const ssize_t got = read(list, bytes, sizeof bytes);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            break;
        for (ssize_t i = 0; i < got; ++i) {
            if (bytes[i] >= '0' && bytes[i] <= '9')
                pid = pid * 10 + (bytes[i] - '0');
            else
                killOne();
        }
    }
    killOne();
    close(list);
    return killed;
}

// Kills the reader's group, then every process of the reader's that is left, as each comes to the keeper
// when its parent ends, until the keeper has no child left (or none that can be found).
void EndEveryProcess(pid_t reader)
{
    kill(-reader, SIGKILL);
    for (int idle = 0; idle < 1000;) {
        const int killed = KillChildren();
        const pid_t reaped = waitpid(-1, nullptr, killed > 0 ? 0 : WNOHANG);
        if (reaped < 0 && errno == ECHILD)
            return;
        if (reaped <= 0 && killed <= 0) {
            ++idle;
            const timespec pause{0, 1000000};
            nanosleep(&pause, nullptr);
        }
    }
}

// Until the reader ends (true, its status in `status`) or the program asks or ends (false).
bool WaitForTheReader(pid_t reader, int& status)
{
    const int readerEnd = int(syscall(SYS_pidfd_open, reader, 0));
    for (;;) {
        struct pollfd fds[2] = {{kControl, POLLIN, 0}, {readerEnd, POLLIN, 0}};
        const int ready = poll(fds, 2, readerEnd < 0 ? kLookMs : -1);
        if (waitpid(reader, &status, WNOHANG) == reader)
            return true;
        if (ready < 0 ? errno != EINTR : fds[0].revents != 0)
            return false;
    }
}

[[noreturn]] void Keep(const char* program, char* const* arguments, rlim_t addressSpace)
{
    // The program's handlers and blocked signals are no keeper's, nor the reader's.
    struct sigaction original{};
    original.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal)
        sigaction(signal, &original, nullptr);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    prctl(PR_SET_CHILD_SUBREAPER, 1);

    HwCadReaderEnd end;
    const pid_t keeper = getpid();
    const pid_t reader = fork();
    if (reader == 0) {
        setpgid(0, 0);
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != keeper)
            _exit(125);
        const struct rlimit bound{addressSpace, addressSpace};
        setrlimit(RLIMIT_AS, &bound);
        close(kControl);
        execve(program, arguments, environ);
        _exit(127);
    }
    if (reader < 0) {
        end.value = errno;
    } else {
        setpgid(reader, reader);
        // The reader's processes alone hold its output: it ends when they are ended.
        close(kInput);
        close(kOut);
        close(kErrors);
        end.started = 1;
        const bool ended = WaitForTheReader(reader, end.value);
        EndEveryProcess(reader);
        if (!ended)
            _exit(0);
    }
    send(kControl, &end, sizeof end, MSG_NOSIGNAL);
    _exit(0);
}

} // namespace

pid_t StartCadReaderKeeper(const std::string& program, char* const* arguments, rlim_t addressSpace,
                           const HwCadReaderFiles& files)
{
    const char* path = program.c_str();
    const pid_t keeper = fork();
    if (keeper != 0) {
        if (keeper > 0)
            setpgid(keeper, keeper);
        return keeper;
    }
    // Outside the terminal's group: the program alone ends the reader, however it ends.
    setpgid(0, 0);
    // The files go to their places through copies above them, so that none is overwritten before it is
    // taken; the program's other files (its sockets, its job's lock) stay the program's own.
    int copies[4] = {files.input, files.out, files.errors, files.control};
    for (int& fd : copies)
        if ((fd = fcntl(fd, F_DUPFD, 10)) < 0)
            _exit(126);
    for (int place = 0; place < 4; ++place)
        if (dup2(copies[place], place) < 0)
            _exit(126);
    syscall(SYS_close_range, 4U, ~0U, 0);
    Keep(path, arguments, addressSpace);
}

} // namespace kernel
