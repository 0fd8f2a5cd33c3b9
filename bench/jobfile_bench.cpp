// Saving and opening a job of 1,000,000 points in 100 groups, next to one plain write and one plain
// read of the same bytes (POSIX open, one write or read of the whole buffer, close); opening also
// reports its peak of heap memory over the file's size and its heap allocations per point.
#include "bench/BenchFiles.h"
#include "bench/ThreadCpuClock.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "platform/ui/ConsoleUiHost.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

// While counting is on, every allocation of the program is counted, so that an open's peak of heap
// memory can be measured; the timed runs leave it off, as it costs more than many allocations do.
namespace
{
std::atomic<bool> counting{false};
std::atomic<long long> liveBytes{0};
std::atomic<long long> peakBytes{0};
std::atomic<long long> allocations{0};

void* Counted(void* block)
{
    if (!block)
        throw std::bad_alloc();
    if (!counting.load(std::memory_order_relaxed))
        return block;
    allocations.fetch_add(1, std::memory_order_relaxed);
    const auto size = (long long)malloc_usable_size(block);
    const long long now = liveBytes.fetch_add(size, std::memory_order_relaxed) + size;
    if (now > peakBytes.load(std::memory_order_relaxed))
        peakBytes.store(now, std::memory_order_relaxed); // one thread opens

    return block;
}
} // namespace

// Not inlined, so that the compiler does not pair a caller's new with the free() inside.
[[gnu::noinline]] void* operator new(std::size_t size) { return Counted(std::malloc(size ? size : 1)); }
[[gnu::noinline]] void* operator new[](std::size_t size) { return Counted(std::malloc(size ? size : 1)); }
[[gnu::noinline]] void operator delete(void* block) noexcept
{
    if (block && counting.load(std::memory_order_relaxed))
        liveBytes.fetch_sub((long long)malloc_usable_size(block), std::memory_order_relaxed);
    std::free(block);
}
[[gnu::noinline]] void operator delete[](void* block) noexcept { operator delete(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { operator delete(block); }
[[gnu::noinline]] void operator delete[](void* block, std::size_t) noexcept { operator delete(block); }

namespace
{

constexpr int kGroups = 100;
constexpr int kPointsPerGroup = 10'000;

std::string BenchPath(const char* name) { return BenchTempPath(name).string(); }

// The peers: the bytes written into a new file, or a file read into a buffer, in one call each.
bool PlainWrite(const char* path, const std::vector<char>& bytes)
{
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    return ::close(fd) == 0 && ok;
}

bool PlainRead(const char* path, std::vector<char>& bytes)
{
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool ok = ::read(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    return ::close(fd) == 0 && ok;
}

// The job is built once, when the first benchmark of this file runs, and saved there.
struct LargeJob {
    LargeJob() : path(BenchPath("job.dov").c_str())
    {
        static std::ostream nowhere(nullptr);
        static platform::ConsoleUiHost host(&nowhere);
        platform::UiHost::Install(&host);
        document.OnNewDocument();
        Collection* collection = document.GetDatabase().GetActiveCollection();
        for (int g = 0; g < kGroups; ++g) {
            auto* group = new Container;
            group->SetName(CString("G") + CString(std::to_string(g)));
            collection->GetBlobs().Add(group);
            for (int p = 0; p < kPointsPerGroup; ++p) {
                auto* target = new Target;
                target->SetName(CString("P") + CString(std::to_string(p)));
                *target->GetPosition() = Vector(p * 0.001, g * 0.5, 1.25);
                group->GetTargets().Add(target);
            }
        }
        document.OnSaveDocument(path);
        std::ifstream in(path.GetString(), std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    ~LargeJob() { std::filesystem::remove(path.GetString()); }
    CTDoc document;
    CString path;
    std::vector<char> bytes;
};

LargeJob& Job()
{
    static LargeJob job;
    return job;
}

// The save and one plain write of its bytes alternately, in the thread's CPU time, and their ratio.
void JobFileSave(benchmark::State& state)
{
    LargeJob& job = Job();
    const std::string plain = BenchPath("save-peer.dov");
    ThreadCpuClock::duration save{}, write{};
    for (auto _ : state) {
        const ThreadCpuClock::time_point t0 = ThreadCpuClock::now();
        if (!job.document.OnSaveDocument(job.path))
            state.SkipWithError("save failed");
        const ThreadCpuClock::time_point t1 = ThreadCpuClock::now();
        if (!PlainWrite(plain.c_str(), job.bytes))
            state.SkipWithError("plain write failed");
        const ThreadCpuClock::time_point t2 = ThreadCpuClock::now();
        save += t1 - t0;
        write += t2 - t1;
    }
    std::filesystem::remove(plain);
    const double runs = double(state.iterations());
    state.counters["save_cpu_ms"] = std::chrono::duration<double, std::milli>(save).count() / runs;
    state.counters["write_cpu_ms"] = std::chrono::duration<double, std::milli>(write).count() / runs;
    state.counters["ratio"] = double(save.count()) / double(write.count());
    state.SetBytesProcessed(int64_t(job.bytes.size()) * state.iterations());
}
BENCHMARK(JobFileSave)->Unit(benchmark::kMillisecond)->Iterations(10);

// The saved job's bytes in a file of their own, removed again when the benchmark ends.
struct OpenFile {
    explicit OpenFile(const char* name) : path(BenchPath(name).c_str()) { PlainWrite(path, Job().bytes); }
    ~OpenFile() { std::filesystem::remove(path.GetString()); }
    CString path;
};

// Opening as a user does, in a fresh process (forked before any job of this one was deleted, so
// the points' pool holds no blocks to reuse), next to one read of the same file into a buffer new
// to that process: both times, and their ratio.
void JobFileOpenCold(benchmark::State& state)
{
    Job();
    const OpenFile file("open-cold.dov");
    double open = 0.0, read = 0.0;
    for (auto _ : state) {
        int channel[2];
        if (::pipe(channel) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            using Clock = std::chrono::steady_clock;
            double times[2] = {0.0, 0.0};
            const Clock::time_point t0 = Clock::now();
            {
                std::vector<char> bytes(Job().bytes.size());
                benchmark::DoNotOptimize(PlainRead(file.path, bytes));
            }
            const Clock::time_point t1 = Clock::now();
            CTDoc opened;
            const bool ok = opened.OnOpenDocument(file.path);
            const Clock::time_point t2 = Clock::now();
            times[0] = ok ? std::chrono::duration<double>(t2 - t1).count() : -1.0;
            times[1] = std::chrono::duration<double>(t1 - t0).count();
            const ssize_t written = ::write(channel[1], times, sizeof times);
            ::_exit(written == ssize_t(sizeof times) ? 0 : 1);
        }
        ::close(channel[1]);
        double times[2] = {-1.0, 0.0};
        const bool got = child > 0 && ::read(channel[0], times, sizeof times) == ssize_t(sizeof times);
        ::close(channel[0]);
        if (child > 0)
            ::waitpid(child, nullptr, 0);
        if (!got || times[0] < 0.0) {
            state.SkipWithError("open failed");
            break;
        }
        open += times[0];
        read += times[1];
        state.SetIterationTime(times[0]);
    }
    state.counters["open_ms"] = 1e3 * open / double(state.iterations());
    state.counters["read_ms"] = 1e3 * read / double(state.iterations());
    state.counters["ratio"] = read > 0.0 ? open / read : 0.0;
}
BENCHMARK(JobFileOpenCold)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();

// One open with every allocation counted: its peak of heap memory over the file's size. It runs before
// the timed opens, whose points, once deleted, leave their blocks in the points' pool for later opens.
void JobFileOpenPeakMemory(benchmark::State& state)
{
    LargeJob& job = Job();
    const OpenFile file("open-peak.dov");
    double peakOverFile = 0;
    double perPoint = 0;
    for (auto _ : state) {
        liveBytes = 0;
        peakBytes = 0;
        allocations = 0;
        counting = true;
        auto opened = std::make_unique<CTDoc>();
        if (!opened->OnOpenDocument(file.path))
            state.SkipWithError("open failed");
        counting = false;
        peakOverFile = double(peakBytes) / double(job.bytes.size());
        perPoint = double(allocations) / double(kGroups * kPointsPerGroup);
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
    state.counters["peak_heap_over_file"] = peakOverFile;
    state.counters["allocations_per_point"] = perPoint;
}
BENCHMARK(JobFileOpenPeakMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void JobFileOpen(benchmark::State& state)
{
    LargeJob& job = Job();
    const OpenFile file("open.dov");
    for (auto _ : state) {
        auto opened = std::make_unique<CTDoc>();
        if (!opened->OnOpenDocument(file.path))
            state.SkipWithError("open failed");
        state.PauseTiming();
        opened.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(int64_t(job.bytes.size()) * state.iterations());
}
BENCHMARK(JobFileOpen)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the saved job's bytes written with one write.
void JobFilePlainWrite(benchmark::State& state)
{
    LargeJob& job = Job();
    const CString path = BenchPath("plain.dov").c_str();
    for (auto _ : state)
        if (!PlainWrite(path, job.bytes))
            state.SkipWithError("plain write failed");
    std::filesystem::remove(path.GetString());
    state.SetBytesProcessed(int64_t(job.bytes.size()) * state.iterations());
}
BENCHMARK(JobFilePlainWrite)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor for opening: the saved job's bytes read with one read.
void JobFilePlainRead(benchmark::State& state)
{
    LargeJob& job = Job();
    const CString path = BenchPath("plain-read.dov").c_str();
    PlainWrite(path, job.bytes);
    std::vector<char> read(job.bytes.size());
    for (auto _ : state)
        if (!PlainRead(path, read))
            state.SkipWithError("plain read failed");
    std::filesystem::remove(path.GetString());
    state.SetBytesProcessed(int64_t(job.bytes.size()) * state.iterations());
}
BENCHMARK(JobFilePlainRead)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
