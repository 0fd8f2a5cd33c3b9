// The class library's hot paths: transform products and re-orthonormalisation (every object move),
// compressed storage (embedded files, remote monitor) and name comparison (every find by name).
#include "olmarek/CFileCompressor.h"
#include "olmarek/StringHelper.h"
#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

Transform Placement()
{
    Transform t;
    t.SetTranslationRotation(Vector(100, -20, 35), Vector(12, -40, 75));
    return t;
}

void TransformMultiplyAndNormalize(benchmark::State& state)
{
    Transform motion = Placement(), placement;
    for (auto _ : state) {
        placement.Multiply(motion, placement);
        placement.Normalize();
        benchmark::DoNotOptimize(placement);
    }
}
BENCHMARK(TransformMultiplyAndNormalize);

void TransformPoints(benchmark::State& state)
{
    Transform t = Placement();
    Vector p(1, 2, 3);
    for (auto _ : state) {
        p = t * p;
        benchmark::DoNotOptimize(p);
    }
}
BENCHMARK(TransformPoints);

std::vector<BYTE> JobLikeBytes()
{
    std::vector<BYTE> bytes(4 << 20);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = BYTE((i * 2654435761u) >> (i % 7 == 0 ? 3 : 24));
    return bytes;
}

void CompressJob(benchmark::State& state)
{
    std::vector<BYTE> plain = JobLikeBytes();
    for (auto _ : state) {
        CMemFile target;
        CFileCompressor compressor(&target);
        CArchive ar(&compressor, CArchive::store);
        ar.Write(plain.data(), UINT(plain.size()));
        ar.Close();
        compressor.Close();
        benchmark::DoNotOptimize(target.GetLength());
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(plain.size()));
}
BENCHMARK(CompressJob);

void DecompressJob(benchmark::State& state)
{
    std::vector<BYTE> plain = JobLikeBytes(), packed;
    {
        CMemFile target;
        CFileCompressor compressor(&target);
        CArchive ar(&compressor, CArchive::store);
        ar.Write(plain.data(), UINT(plain.size()));
        ar.Close();
        compressor.Close();
        packed = target.Detach();
    }
    std::vector<BYTE> out(plain.size());
    for (auto _ : state) {
        CMemFile source(packed);
        CFileCompressor compressor(&source);
        CArchive ar(&compressor, CArchive::load);
        ar.ReadExact(out.data(), UINT(out.size()));
        ar.Close();
        compressor.Close();
    }
    state.SetBytesProcessed(state.iterations() * std::int64_t(plain.size()));
}
BENCHMARK(DecompressJob);

void NameComparison(benchmark::State& state)
{
    CString a(" Nominal Group 17 "), b("nominal group 17");
    for (auto _ : state)
        benchmark::DoNotOptimize(StringHelper::NameCompare(a, b));
}
BENCHMARK(NameComparison);

} // namespace
