// A plane's display model from outlines of 10^4 to 10^6 corners that repeat one point, the worst
// case for finding the face's start (as a portal packet or a job record may hold); it grows
// linearly with the corners. The peer builds the same
// vertices, edges and face in plain arrays, with the start found by one pass and one rotation.
#include "objects/Plane.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <vector>

namespace
{
// One point at every corner: no start has three vertices apart, so every start is tried.
std::vector<Vector2D> RepeatingOutline(std::size_t corners)
{
    return std::vector<Vector2D>(corners, Vector2D(2.0, 3.0));
}

void PlaneOutlineDisplayModel(benchmark::State& state)
{
    const std::vector<Vector2D> outline = RepeatingOutline(std::size_t(state.range(0)));
    Plane plane;
    for (const Vector2D& corner : outline)
        plane.AddOutlineCorner(corner.x, corner.y);
    for (auto _ : state) {
        plane.UpdateGeometry();
        benchmark::DoNotOptimize(plane.GetFace(0).data());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlaneOutlineDisplayModel)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

struct PeerEdge {
    int first, second;
};

void PlaneOutlinePeer(benchmark::State& state)
{
    const std::vector<Vector2D> outline = RepeatingOutline(std::size_t(state.range(0)));
    for (auto _ : state) {
        const std::size_t n = outline.size();
        std::vector<Vector> vertices;
        std::vector<PeerEdge> edges;
        std::vector<int> face(n);
        vertices.reserve(n);
        edges.reserve(n);
        for (std::size_t i = 0; i < n; ++i) {
            vertices.emplace_back(outline[i].x, outline[i].y, 0.0);
            edges.push_back({int(i), int((i + 1) % n)});
        }
        std::iota(face.begin(), face.end(), 0);
        const auto apart = [&](std::size_t a, std::size_t b) { return vertices[a].Distance(vertices[b]) >= 1e-5; };
        for (std::size_t turn = 0; turn < n; ++turn) {
            const std::size_t s = (n - turn) % n;
            if (apart(s, (s + 1) % n) && apart((s + 1) % n, (s + 2) % n) && apart((s + 2) % n, s)) {
                std::rotate(face.begin(), face.begin() + std::ptrdiff_t(s), face.end());
                break;
            }
        }
        benchmark::DoNotOptimize(face.data());
        benchmark::DoNotOptimize(edges.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(PlaneOutlinePeer)->RangeMultiplier(10)->Range(10'000, 1'000'000)->Complexity(benchmark::oN)->Unit(benchmark::kMillisecond);

} // namespace
