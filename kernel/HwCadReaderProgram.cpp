#include "kernel/HwCadReaderProgram.h"

#include "kernel/AddressSanitized.h"
#include "kernel/HwCadReadStream.h"
#include "kernel/HwCadReaderBounds.h"
#include "kernel/HwCadReaderKeeper.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace kernel
{
namespace
{

bool IsProgram(const std::string& path) { return !path.empty() && access(path.c_str(), X_OK) == 0; }

// A program of the build as built, else beside the running program; empty when it is in neither place.
std::string InstalledProgram(const char* built, const char* name)
{
    if (IsProgram(built))
        return built;
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    const std::string beside = (self.parent_path() / name).string();
    return !error && IsProgram(beside) ? beside : "";
}

std::string Keeper() { return InstalledProgram(VELTRANE_CAD_KEEPER_PROGRAM, VELTRANE_CAD_KEEPER_PROGRAM_NAME); }

// Bytes held as they arrive, in one mapping that grows by remapping (its pages move, none is copied),
// at most twice what it holds.
class GrowingBytes
{
public:
    GrowingBytes() = default;
    GrowingBytes(GrowingBytes&& other) noexcept
        : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0))
    {
    }
    GrowingBytes& operator=(GrowingBytes&& other) noexcept
    {
        std::swap(m_data, other.m_data);
        std::swap(m_size, other.m_size);
        std::swap(m_capacity, other.m_capacity);
        return *this;
    }
    ~GrowingBytes()
    {
        if (m_data)
            munmap(m_data, m_capacity);
    }
    // False when the memory cannot be had; the room grows to no more than `most` bytes.
    bool Append(const char* bytes, std::size_t count, std::size_t most)
    {
        if (m_size + count > m_capacity) {
            constexpr std::size_t kFirst = std::size_t(1) << 20;
            const std::size_t wanted = std::max(m_size + count, std::min(most, std::max(kFirst, m_capacity * 2)));
            void* grown = m_data ? mremap(m_data, m_capacity, wanted, MREMAP_MAYMOVE)
                                 : mmap(nullptr, wanted, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (grown == MAP_FAILED)
                return false;
            m_data = static_cast<char*>(grown);
            m_capacity = wanted;
        }
        std::memcpy(m_data + m_size, bytes, count);
        m_size += count;
        return true;
    }
    std::size_t Size() const { return m_size; }
    std::string_view View() const { return m_data ? std::string_view(m_data, m_size) : std::string_view(); }

private:
    char* m_data = nullptr;
    std::size_t m_size = 0;
    std::size_t m_capacity = 0;
};

struct Run
{
    GrowingBytes answer;
    std::string failure, errors; // errors: the end of what the reader wrote to its errors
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

// A file descriptor, closed when it goes.
class Descriptor
{
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { Close(); }
    int& operator*() { return m_fd; }
    void Close()
    {
        if (m_fd >= 0)
            close(m_fd);
        m_fd = -1;
    }

private:
    int m_fd = -1;
};

// The most a descriptor is read at one time, so that a reader that writes without end is still watched.
constexpr int kReadsAtOnce = 16;

// Reads what waits on the descriptor, keeping its last `keep` bytes; false at its end.
bool DrainKeepingTheEnd(int fd, std::string& into, std::size_t keep)
{
    char buffer[1 << 16];
    for (int reads = 0; reads < kReadsAtOnce; ++reads) {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
        into.append(buffer, std::size_t(got));
        if (into.size() > keep)
            into.erase(0, into.size() - keep);
    }
    return true;
}

// The reader's answer as it arrives: its size in eight bytes, then as many bytes, held once, taken as they
// come (a size said is no memory taken); an answer said to be past its bound is not taken at all.
class AnswerIntake
{
public:
    explicit AnswerIntake(std::uint64_t bound) : m_bound(bound) {}

    // Reads what waits on the descriptor; false at its end or once the answer is refused.
    bool Drain(int fd)
    {
        char buffer[1 << 16];
        for (int reads = 0; reads < kReadsAtOnce; ++reads) {
            const bool sized = m_sizeBytes == sizeof m_size;
            char* into = sized ? buffer : reinterpret_cast<char*>(&m_size) + m_sizeBytes;
            const std::size_t most =
                sized ? std::size_t(std::min<std::uint64_t>(sizeof buffer, m_size - m_answer.Size() + 1))
                      : sizeof m_size - m_sizeBytes;
            const ssize_t got = read(fd, into, most);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK);
            if (!sized) {
                m_sizeBytes += std::size_t(got);
                if (PastBound())
                    return false;
            } else if (m_answer.Size() + std::size_t(got) > m_size) {
                m_overlong = true;
                return false;
            } else if (!m_answer.Append(buffer, std::size_t(got), std::size_t(m_size))) {
                m_outOfMemory = true;
                return false;
            }
        }
        return true;
    }
    std::uint64_t Size() const { return m_size; }
    bool PastBound() const { return m_sizeBytes == sizeof m_size && m_size > m_bound; }
    // More came than the size said.
    bool Overlong() const { return m_overlong; }
    // This program had no memory for what came.
    bool OutOfMemory() const { return m_outOfMemory; }
    std::uint64_t Received() const { return m_answer.Size(); }
    // The answer, empty unless all of it came.
    GrowingBytes Take()
    {
        return m_sizeBytes == sizeof m_size && m_answer.Size() == m_size ? std::move(m_answer) : GrowingBytes();
    }

private:
    std::uint64_t m_bound;
    std::uint64_t m_size = 0;
    std::size_t m_sizeBytes = 0;
    GrowingBytes m_answer;
    bool m_overlong = false;
    bool m_outOfMemory = false;
};

// Signals a process raises on itself at a fault; any other that ends it came from outside.
bool IsFault(int signal)
{
    for (int fault : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS})
        if (signal == fault)
            return true;
    return false;
}

std::string EndedText(int status)
{
    if (WIFSIGNALED(status)) {
        const int signal = WTERMSIG(status);
        const std::string named = " (signal " + std::to_string(signal) + ", " + strsignal(signal) + ")";
        return (IsFault(signal) ? "The reader stopped on a fault in the file's data" : "The reader was killed from outside") +
               named;
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return "The reader ended with code " + std::to_string(WEXITSTATUS(status));
    return "";
}

// How the reader ended, from what its keeper told.
std::string EndedText(const std::string& program, const HwCadReaderNews& end)
{
    if (end.what == HwCadReaderNews::kEnded)
        return EndedText(end.value);
    return "The reader program " + program + " could not be started: " + std::strerror(end.value);
}

// Why the keeper ended before it told how the reader ended.
std::string KeeperLostText(int keeperStatus, bool readerStarted)
{
    const std::string then = readerStarted ? "; the reader is ended" : " before the reader was started";
    if (WIFSIGNALED(keeperStatus)) {
        const int signal = WTERMSIG(keeperStatus);
        return "The reader's keeper was killed from outside (signal " + std::to_string(signal) + ", " +
               strsignal(signal) + ")" + then;
    }
    return "The reader's keeper ended with code " + std::to_string(WEXITSTATUS(keeperStatus)) + then;
}

// Runs the program within the bounds, reading its output to its end. The program and every process it
// started are ended when a bound is reached, the watch stops it or it has ended.
Run RunProgram(const std::string& program, char* const* arguments)
{
    const HwCadReaderBounds bounds = HwGetCadReaderBounds();
    Run run;
    const std::string keeperProgram = Keeper();
    if (keeperProgram.empty()) {
        run.failure = std::string("The reader's keeper ") + VELTRANE_CAD_KEEPER_PROGRAM_NAME + " is missing";
        return run;
    }
    Descriptor out[2], errors[2], control[2], input;
    for (Descriptor* ends : {out, errors, control}) {
        int pair[2];
        const bool made = ends == control ? socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, pair) == 0
                                          : pipe2(pair, O_CLOEXEC) == 0;
        if (!made) {
            run.failure = std::string("No pipe to the reader program: ") + std::strerror(errno);
            return run;
        }
        *ends[0] = pair[0];
        *ends[1] = pair[1];
    }
    if ((*input = open("/dev/null", O_RDONLY | O_CLOEXEC)) < 0) {
        run.failure = std::string("No input for the reader program: ") + std::strerror(errno);
        return run;
    }
    // The reader waits on its writes; this program reads what is there and goes on watching.
    for (Descriptor* ours : {&out[0], &errors[0], &control[0]})
        fcntl(**ours, F_SETFL, O_NONBLOCK);
    const pid_t keeper = StartCadReaderKeeper(keeperProgram, arguments, AddressSpaceBound(bounds.memoryMegabytes),
                                              {*input, *out[1], *errors[1], *control[1]});
    const int startError = errno;
    for (Descriptor* theirs : {&input, &out[1], &errors[1], &control[1]})
        theirs->Close();
    if (keeper < 0) {
        run.failure = "The reader program " + program + " could not be started: " + std::strerror(startError);
        return run;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(bounds.seconds);
    AnswerIntake answer(std::uint64_t(bounds.answerMegabytes) << 20);
    auto watched = std::chrono::steady_clock::now();
    bool outOpen = true, errorsOpen = true, keeperOpen = true, told = false, keeperLost = false;
    HwCadReaderNews end;
    pid_t reader = 0;
    std::string stop;
    while ((outOpen || errorsOpen || keeperOpen) && stop.empty() && !keeperLost) {
        struct pollfd fds[3] = {{outOpen ? *out[0] : -1, POLLIN, 0},
                                {errorsOpen ? *errors[0] : -1, POLLIN, 0},
                                {keeperOpen ? *control[0] : -1, POLLIN, 0}};
        if (poll(fds, 3, kWatchMs) < 0 && errno != EINTR) {
            stop = std::string("The reader could not be watched: ") + std::strerror(errno);
            break;
        }
        if (outOpen && fds[0].revents)
            outOpen = answer.Drain(*out[0]);
        if (errorsOpen && fds[1].revents)
            errorsOpen = DrainKeepingTheEnd(*errors[0], run.errors, kKeptErrorBytes);
        if (keeperOpen && fds[2].revents) {
            HwCadReaderNews news;
            const ssize_t got = recv(*control[0], &news, sizeof news, 0);
            if (got == ssize_t(sizeof news) && news.what == HwCadReaderNews::kStarted)
                reader = pid_t(news.value);
            else if (got == ssize_t(sizeof news))
                told = true, end = news;
            keeperOpen = got > 0 || (got < 0 && (errno == EINTR || errno == EAGAIN));
        }
        // A keeper gone without a word leaves what is left of the reader's to this program.
        keeperLost = !keeperOpen && !told;
        if (answer.PastBound())
            stop = "The reader's answer of " + std::to_string(answer.Size()) + " bytes is past its bound of " +
                   std::to_string(bounds.answerMegabytes) + " MB" + SettingText("CAD Reader Answer MB") +
                   "; the reader is ended";
        else if (answer.Overlong())
            stop = "The reader's answer is damaged: it is longer than it said; the reader is ended";
        else if (answer.OutOfMemory())
            stop = "The reader's answer of " + std::to_string(answer.Size()) + " bytes does not fit in this " +
                   "program's memory (" + std::to_string(answer.Received()) + " bytes came); the reader is ended";
        else if (std::chrono::steady_clock::now() > deadline)
            stop = "The reader ran past its bound of " + std::to_string(bounds.seconds) + " seconds" +
                   SettingText("CAD Reader Seconds") + "; the reader is ended";
        else if (const HwCadReaderWatch& watch = HwGetCadReaderWatch();
                 watch && std::chrono::steady_clock::now() - watched >= std::chrono::milliseconds(kWatchMs)) {
            watched = std::chrono::steady_clock::now();
            stop = watch();
        }
    }
    // Its end of the control socket closed, the keeper ends what is left of the reader's and ends.
    control[0].Close();
    int keeperStatus = 0;
    while (waitpid(keeper, &keeperStatus, 0) < 0 && errno == EINTR) {
    }
    if (keeperLost) {
        if (reader > 0)
            kill(-reader, SIGKILL);
        run.failure = KeeperLostText(keeperStatus, reader > 0);
        return run;
    }
    if (!stop.empty()) {
        run.failure = stop;
        return run;
    }
    run.failure = EndedText(program, end);
    if (!run.failure.empty() && SaysOutOfMemory(run.errors))
        run.failure += ": it ran out of its memory bound of " + std::to_string(bounds.memoryMegabytes) + " MB" +
                       SettingText("CAD Reader Memory MB");
    run.answer = answer.Take();
    return run;
}

} // namespace

IwStatus ReadInReaderProgram(int format, const char* formatName, const std::string& path, HwMessageLogger& logger,
                             HwTSLibReceptacleInterface& receptacle)
{
    const std::string program = InstalledProgram(VELTRANE_CAD_READER_PROGRAM, VELTRANE_CAD_READER_PROGRAM_NAME);
    if (const char* missing = program.empty()   ? VELTRANE_CAD_READER_PROGRAM_NAME
                              : Keeper().empty() ? VELTRANE_CAD_KEEPER_PROGRAM_NAME
                                                 : nullptr) {
        logger.Note(std::string("The ") + formatName + " reader is not installed: " + missing + " is missing.");
        return IW_ERR_NOT_SUPPORTED;
    }
    return ReadInReaderProgram(program, format, path, logger, receptacle);
}

IwStatus ReadInReaderProgram(const std::string& program, int format, const std::string& path, HwMessageLogger& logger,
                             HwTSLibReceptacleInterface& receptacle)
{
    if (const std::string problem = HwCadFileProblem(path); !problem.empty()) {
        logger.Note(problem + ".");
        return IW_ERR_FILE;
    }
    std::string formatText = std::to_string(format), receptacleFormat = std::to_string(receptacle.GetFormatCode());
    std::string wants = {receptacle.WantsPoints() ? '1' : '0', receptacle.WantsCoordinateSystems() ? '1' : '0',
                         receptacle.WantsCurves() ? '1' : '0', receptacle.WantsSurfaces() ? '1' : '0'};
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
    std::string why; // the answer's damage, or why the handing stopped
    const IwStatus status = HwReplayCadRead(run.answer.View(), receptacle, logger, counts, why);
    if (!why.empty())
        logger.Note(why + ".");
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
