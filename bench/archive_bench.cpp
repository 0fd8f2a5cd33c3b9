// Archive throughput next to a plain memory copy of the same bytes.
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {
constexpr int kDoubles = 1'000'000;
constexpr int kStrings = 100'000;

std::vector<BYTE> WriteDoubles()
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    for (int i = 0; i < kDoubles; ++i)
        ar << double(i) * 0.5;
    ar.Close();
    return file.Detach();
}

std::vector<BYTE> WriteStrings()
{
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    CString name("Group1::Point");
    for (int i = 0; i < kStrings; ++i)
        ar << name;
    ar.Close();
    return file.Detach();
}

void ArchiveWriteDoubles(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes += WriteDoubles().size();
    state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(ArchiveWriteDoubles)->Unit(benchmark::kMillisecond);

void ArchiveReadDoubles(benchmark::State& state)
{
    std::vector<BYTE> data = WriteDoubles();
    for (auto _ : state) {
        CMemFile file(data);
        CArchive ar(&file, CArchive::load);
        double sum = 0, d;
        for (int i = 0; i < kDoubles; ++i) {
            ar >> d;
            sum += d;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(int64_t(data.size() * state.iterations()));
}
BENCHMARK(ArchiveReadDoubles)->Unit(benchmark::kMillisecond);

void ArchiveWriteStrings(benchmark::State& state)
{
    std::size_t bytes = 0;
    for (auto _ : state)
        bytes += WriteStrings().size();
    state.SetBytesProcessed(int64_t(bytes));
}
BENCHMARK(ArchiveWriteStrings)->Unit(benchmark::kMillisecond);

void ArchiveReadStrings(benchmark::State& state)
{
    std::vector<BYTE> data = WriteStrings();
    for (auto _ : state) {
        CMemFile file(data);
        CArchive ar(&file, CArchive::load);
        CString s;
        for (int i = 0; i < kStrings; ++i)
            ar >> s;
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(int64_t(data.size() * state.iterations()));
}
BENCHMARK(ArchiveReadStrings)->Unit(benchmark::kMillisecond);

// The same bytes as the doubles, copied: the speed of memory to compare with.
void MemoryCopyOfDoubles(benchmark::State& state)
{
    std::vector<BYTE> data = WriteDoubles();
    std::vector<BYTE> copy(data.size());
    for (auto _ : state) {
        std::memcpy(copy.data(), data.data(), data.size());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(data.size() * state.iterations()));
}
BENCHMARK(MemoryCopyOfDoubles)->Unit(benchmark::kMillisecond);
} // namespace
