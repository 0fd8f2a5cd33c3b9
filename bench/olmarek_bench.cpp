// The class library's hot paths: transform products and re-orthonormalisation (every object move),
// compressed storage (embedded files, remote monitor), name comparison (every find by name) and the
// farthest points of an outline (every redraw of a plane with its direction shown).
#include "olmarek/CFileCompressor.h"
#include "olmarek/StringHelper.h"
#include "olmarek/Transform.h"
#include "olmarek/VectorArray.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"

#include <benchmark/benchmark.h>

#include <cmath>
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

// The span of a plane whose outline a remote client sent: range(0) points on a circle in a tilted plane.
void FarthestPointsOfAnOutline(benchmark::State& state)
{
    const Transform plane = Placement();
    VectorArray outline;
    const int count = int(state.range(0));
    for (int i = 0; i < count; ++i) {
        const double angle = 2.0 * 3.14159265358979323846 * i / count;
        outline.Add(plane.Multiply(Vector(40.0 * std::cos(angle), 40.0 * std::sin(angle), 0.0)));
    }
    for (auto _ : state) {
        int first = 0, second = 0;
        outline.Find2FarthestPoints(first, second);
        benchmark::DoNotOptimize(first + second);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(FarthestPointsOfAnOutline)->Arg(1000)->Arg(200000)->Unit(benchmark::kMillisecond);

} // namespace
