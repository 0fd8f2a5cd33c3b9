#include "kernel/HwCadReaderProgram.h"

#include "kernel/AddressSanitized.h"
#include "kernel/HwCadReadStream.h"
#include "kernel/HwCadReaderBounds.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

extern char** environ;

namespace kernel
{
namespace
{

bool IsProgram(const std::string& path) { return !path.empty() && access(path.c_str(), X_OK) == 0; }

// The program as built, else beside the running program.
std::string ReaderProgram()
{
    if (IsProgram(VELTRANE_CAD_READER_PROGRAM))
        return VELTRANE_CAD_READER_PROGRAM;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string beside = (self.parent_path() / VELTRANE_CAD_READER_PROGRAM_NAME).string();
    return !error && IsProgram(beside) ? beside : "";
}

struct Run
{
    std::string answer, failure, errors; // errors: the end of what the reader wrote to its errors
};

constexpr std::size_t kKeptErrorBytes = 4096;
constexpr int kWatchMs = 100;

std::string SettingText(const char* name) { return std::string(" (\"") + name + "\" of [CAD] in the settings)"; }

// The address space the reader may take. A sanitized program reserves its shadow memory at start, as
// large as this program's own: that much more is allowed.
rlim_t AddressSpaceBound(long long megabytes)
{
    rlim_t bound = rlim_t(megabytes) << 20;
    if (AddressSanitized) {
        unsigned long long pages = 0;
        if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(statm, "%llu", &pages) != 1)
                pages = 0;
            std::fclose(statm);
        }
        bound += rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
    }
    return bound;
}

// Whether the reader's last words say it ran out of memory.
bool SaysOutOfMemory(const std::string& errors)
{
    for (const char* sign : {"bad_alloc", "out of memory", "OutOfMemory", "allocation-size-too-big", "MemoryError"})
        if (errors.find(sign) != std::string::npos)
            return true;
    return false;
}

// The last line the reader wrote to its errors, printable characters only.
std::string LastErrorLine(const std::string& errors)
{
    std::size_t end = errors.find_last_not_of("\r\n");
    if (end == std::string::npos)
        return "";
    const std::size_t start = errors.find_last_of('\n', end);
    std::string line = errors.substr(start == std::string::npos ? 0 : start + 1, end + 1 - (start == std::string::npos ? 0 : start + 1));
    for (char& c : line)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f)
            c = ' ';
    return line.substr(0, 200);
}

// Reads what waits on the descriptor, or until more than `most` bytes are held; false at its end.
bool Drain(int fd, std::string& into, std::size_t keepLast, std::size_t most)
{
    char buffer[1 << 16];
    while (into.size() <= most) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got > 0) {
            into.append(buffer, std::size_t(got));
            if (keepLast && into.size() > keepLast)
                into.erase(0, into.size() - keepLast);
            if (std::size_t(got) < sizeof buffer)
                return true;
        } else if (got < 0 && errno == EINTR) {
            continue;
        } else {
            return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        }
    }
    return true;
}

// Starts the program in a process group of its own, its address space bounded, its standard output and
// errors into the pipes; -1 when it cannot be started.
pid_t Start(const std::string& program, char* const* arguments, rlim_t addressSpace, int out, int errors)
{
    const int input = open("/dev/null", O_RDONLY | O_CLOEXEC);
    if (input < 0)
        return -1;
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid == 0) {
        // Only calls safe after a fork in a program with threads.
        setpgid(0, 0);
        // A reader outside the terminal's group still ends with the program, however the program ends.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent)
            _exit(125);
        const struct rlimit bound{addressSpace, addressSpace};
        setrlimit(RLIMIT_AS, &bound);
        if (dup2(input, STDIN_FILENO) < 0 || dup2(out, STDOUT_FILENO) < 0 || dup2(errors, STDERR_FILENO) < 0)
            _exit(126);
        // The program's sockets, its job's lock and the like stay the program's own.
        syscall(SYS_close_range, STDERR_FILENO + 1, ~0U, 0);
        execve(program.c_str(), arguments, environ);
        _exit(127);
    }
    close(input);
    if (pid > 0)
        setpgid(pid, pid);
    return pid;
}

std::string EndedText(int status)
{
    if (WIFSIGNALED(status))
        return "The reader stopped on a fault in the file's data (signal " + std::to_string(WTERMSIG(status)) + ", " +
               strsignal(WTERMSIG(status)) + ")";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "The reader ended with code " + std::to_string(WEXITSTATUS(status));
    return "";
}

// Runs the program within the bounds, reading its output to its end; the program and every process of its
// group are ended when a bound is reached, the watch stops it or it has ended.
Run RunProgram(const std::string& program, char* const* arguments)
{
    const HwCadReaderBounds bounds = HwGetCadReaderBounds();
    Run run;
    int out[2], errors[2];
    if (pipe2(out, O_CLOEXEC) != 0) {
        run.failure = std::string("No pipe to the reader program: ") + std::strerror(errno);
        return run;
    }
    if (pipe2(errors, O_CLOEXEC) != 0) {
        run.failure = std::string("No pipe to the reader program: ") + std::strerror(errno);
        close(out[0]);
        close(out[1]);
        return run;
    }
    // The reader waits on its writes; this program reads what is there and goes on watching.
    fcntl(out[0], F_SETFL, O_NONBLOCK);
    fcntl(errors[0], F_SETFL, O_NONBLOCK);
    const pid_t pid = Start(program, arguments, AddressSpaceBound(bounds.memoryMegabytes), out[1], errors[1]);
    const int startError = errno;
    close(out[1]);
    close(errors[1]);
    if (pid < 0) {
        close(out[0]);
        close(errors[0]);
        run.failure = "The reader program " + program + " could not be started: " + std::strerror(startError);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(bounds.seconds);
    const std::size_t answerBound = std::size_t(bounds.answerMegabytes) << 20;
    auto watched = std::chrono::steady_clock::now();
    bool outOpen = true, errorsOpen = true, ended = false;
    int status = 0;
    std::string stop;
    while ((outOpen || errorsOpen || !ended) && stop.empty()) {
        struct pollfd fds[2] = {{outOpen ? out[0] : -1, POLLIN, 0}, {errorsOpen ? errors[0] : -1, POLLIN, 0}};
        if (poll(fds, 2, kWatchMs) < 0 && errno != EINTR)
            break;
        if (outOpen && fds[0].revents)
            outOpen = Drain(out[0], run.answer, 0, answerBound);
        if (errorsOpen && fds[1].revents)
            errorsOpen = Drain(errors[0], run.errors, kKeptErrorBytes, std::string::npos);
        if (!ended && waitpid(pid, &status, WNOHANG) == pid) {
            ended = true;
            kill(-pid, SIGKILL); // what it left running holds its output open
        }
        if (run.answer.size() > answerBound)
            stop = "The reader's answer grew past its bound of " + std::to_string(bounds.answerMegabytes) + " MB" +
                   SettingText("CAD Reader Answer MB") + "; the reader is ended";
        else if (std::chrono::steady_clock::now() > deadline)
            stop = "The reader ran past its bound of " + std::to_string(bounds.seconds) + " seconds" +
                   SettingText("CAD Reader Seconds") + "; the reader is ended";
        else if (const HwCadReaderWatch& watch = HwGetCadReaderWatch();
                 watch && std::chrono::steady_clock::now() - watched >= std::chrono::milliseconds(kWatchMs)) {
            watched = std::chrono::steady_clock::now();
            stop = watch();
        }
    }
    kill(-pid, SIGKILL);
    while (!ended && waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    close(out[0]);
    close(errors[0]);
    if (!stop.empty()) {
        run.failure = stop;
        return run;
    }
    run.failure = EndedText(status);
    if (!run.failure.empty() && SaysOutOfMemory(run.errors))
        run.failure += ": it ran out of its memory bound of " + std::to_string(bounds.memoryMegabytes) + " MB" +
                       SettingText("CAD Reader Memory MB");
    return run;
}

} // namespace

IwStatus ReadInReaderProgram(int format, const char* formatName, const std::string& path, HwMessageLogger& logger,
                             HwTSLibReceptacleInterface& receptacle)
{
    const std::string program = ReaderProgram();
    if (program.empty()) {
        logger.Note(std::string("The ") + formatName + " reader is not installed: " + VELTRANE_CAD_READER_PROGRAM_NAME +
                    " is missing.");
        return IW_ERR_NOT_SUPPORTED;
    }
    return ReadInReaderProgram(program, format, path, logger, receptacle);
}

IwStatus ReadInReaderProgram(const std::string& program, int format, const std::string& path, HwMessageLogger& logger,
                             HwTSLibReceptacleInterface& receptacle)
{
    std::string formatText = std::to_string(format), receptacleFormat = std::to_string(receptacle.GetFormatCode());
    std::string wants = {receptacle.WantsPoints() ? '1' : '0', receptacle.WantsCurves() ? '1' : '0',
                         receptacle.WantsSurfaces() ? '1' : '0'};
    std::string file = path;
    char* arguments[] = {const_cast<char*>(program.c_str()), formatText.data(), receptacleFormat.data(), wants.data(),
                         file.data(), nullptr};
    const Run run = RunProgram(program, arguments);
    if (!run.failure.empty()) {
        if (const std::string said = LastErrorLine(run.errors); !said.empty())
            logger.Log("The reader's last message: " + said);
        logger.Note(run.failure + ".");
        return IW_ERR_FILE;
    }
    HwCadReadCounts counts;
    std::string damage;
    const IwStatus status = HwReplayCadRead(run.answer, receptacle, logger, counts, damage);
    if (!damage.empty())
        logger.Note(damage + ".");
    else if (status == IW_SUCCESS)
        logger.Note(counts.Text());
    return status;
}

} // namespace kernel

namespace
{
HwCadReaderBounds g_bounds;
HwCadReaderWatch g_watch;
} // namespace

void HwSetCadReaderBounds(const HwCadReaderBounds& bounds) { g_bounds = bounds; }
const HwCadReaderBounds& HwGetCadReaderBounds() { return g_bounds; }
void HwSetCadReaderWatch(HwCadReaderWatch watch) { g_watch = std::move(watch); }
const HwCadReaderWatch& HwGetCadReaderWatch() { return g_watch; }
