// The keeper of a run of the CAD reader program (HwCadReaderKeeper.h): starts the reader in a group its
// processes cannot leave, takes in its orphans, and ends every process of the reader's once the reader
// has ended or the program asks or ends.
//   veltrane_cadkeeper ADDRESS_SPACE PROGRAM ARGUMENT...
#include "kernel/HwCadReaderKeeper.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace
{

// Where the keeper is given the reader's files.
constexpr int kInput = 0, kOut = 1, kErrors = 2, kControl = 3;
// How often the keeper looks at the reader where the system cannot tell it when the reader ends.
constexpr int kLookMs = 20;

// The reader and every process it starts stay in the reader's process group, whatever becomes of the
// keeper: setsid and setpgid are refused them (EPERM), so that ending the group ends them all. Calls of
// another ABI than the keeper's are refused alike. False when the system takes no such filter.
bool KeepInTheReadersGroup()
{
#if defined(__x86_64__)
    constexpr __u32 kArch = AUDIT_ARCH_X86_64;
    constexpr __u32 kOtherAbi = 0x40000000; // x32 calls carry this bit
#elif defined(__aarch64__)
    constexpr __u32 kArch = AUDIT_ARCH_AARCH64;
    constexpr __u32 kOtherAbi = 0xffffffff;
#else
    return false;
#endif
#if defined(__x86_64__) || defined(__aarch64__)
    constexpr __u32 kRefused = SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA);
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, kArch, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, kRefused),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JGE | BPF_K, kOtherAbi, 3, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_setsid, 2, 0),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_setpgid, 1, 0),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
        BPF_STMT(BPF_RET | BPF_K, kRefused),
    };
    const sock_fprog program{static_cast<unsigned short>(sizeof filter / sizeof filter[0]), filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) == 0;
#endif
}

// Kills every child of the keeper that /proc lists; how many, or -1 when the list cannot be read.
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

// Kills the reader's group, then every process of the reader's that is left, each as it comes to the
// keeper when its parent ends, until the keeper has no child left (or none that can be found).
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
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

// Waits until the reader ends (true, with its wait status) or the program asks or ends (false).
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

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 2;
    const rlim_t addressSpace = std::strtoull(argv[1], nullptr, 10);
    prctl(PR_SET_CHILD_SUBREAPER, 1);
    kernel::HwCadReaderNews end;
    const pid_t keeper = getpid();
    const pid_t reader = fork();
    if (reader == 0) {
        setpgid(0, 0);
        // The reader ends with its keeper, however the keeper ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != keeper)
            _exit(125);
        const struct rlimit bound{addressSpace, addressSpace};
        setrlimit(RLIMIT_AS, &bound);
        close(kControl);
        // Where the system takes no filter, the keeper still takes in what leaves the group.
        KeepInTheReadersGroup();
        execv(argv[2], argv + 2);
        _exit(127);
    }
    if (reader < 0) {
        end = {kernel::HwCadReaderNews::kNotStarted, errno};
    } else {
        setpgid(reader, reader);
        const kernel::HwCadReaderNews started{kernel::HwCadReaderNews::kStarted, reader};
        send(kControl, &started, sizeof started, MSG_NOSIGNAL);
        // The reader's processes alone hold its output: it ends when they are ended.
        close(kInput);
        close(kOut);
        close(kErrors);
        end.what = kernel::HwCadReaderNews::kEnded;
        const bool ended = WaitForTheReader(reader, end.value);
        EndEveryProcess(reader);
        if (!ended)
            _exit(0);
    }
    send(kControl, &end, sizeof end, MSG_NOSIGNAL);
    _exit(0);
}
