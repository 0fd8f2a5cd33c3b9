// Point-pair best fits: the closed form against a one-pass closed form (Kabsch) written here with
// Eigen, timed alternately in one run (time per pair of both, their ratio, and the largest
// difference of the motions' matrices); and a restricted fit that runs the least-squares solver
// (iterations reported).
#include "olmarek/PointBestFitMatrix.h"
#include "olmarek/RandomDataGenerator.h"

#include <Eigen/Dense>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

namespace bestfit_bench
{

struct Pairs {
    std::vector<Eigen::Vector3d> goals, moving;
};

Pairs FillPairs(PointBestFitMatrix& fit, int count)
{
    RandomDataGenerator random(11);
    Transform motion;
    motion.SetTranslationRotation(Vector(10, -4, 2), Vector(12, -7, 33));
    fit.Reserve(count);
    Pairs pairs;
    for (int i = 0; i < count; ++i) {
        const Vector q(100 * random.Random(), 100 * random.Random(), 100 * random.Random());
        const Vector noise(random.GaussianRandom(), random.GaussianRandom(), random.GaussianRandom());
        const Vector goal = motion * q + noise * 0.001;
        fit.AddPoint(goal, q, Vector(1, 1, 1));
        pairs.goals.emplace_back(goal.x, goal.y, goal.z);
        pairs.moving.emplace_back(q.x, q.y, q.z);
    }
    return pairs;
}

// The rigid motion carrying the moving points onto their goals: one pass of sums about the first
// pair, the SVD of the cross-covariance, and the reflection case turned into a rotation.
Eigen::Matrix<double, 3, 4> Kabsch(const Pairs& pairs)
{
    const Eigen::Vector3d q0 = pairs.moving[0], g0 = pairs.goals[0];
    Eigen::Vector3d qs = Eigen::Vector3d::Zero(), gs = Eigen::Vector3d::Zero();
    Eigen::Matrix3d cross = Eigen::Matrix3d::Zero();
    const size_t n = pairs.goals.size();
    for (size_t i = 0; i < n; ++i) {
        const Eigen::Vector3d q = pairs.moving[i] - q0, g = pairs.goals[i] - g0;
        qs += q;
        gs += g;
        cross.noalias() += q * g.transpose();
    }
    const Eigen::Vector3d qm = qs / double(n), gm = gs / double(n);
    cross -= double(n) * qm * gm.transpose();
    Eigen::JacobiSVD<Eigen::Matrix3d> svd(cross, Eigen::ComputeFullU | Eigen::ComputeFullV);
    const double flip = (svd.matrixV() * svd.matrixU().transpose()).determinant() < 0.0 ? -1.0 : 1.0;
    const Eigen::Matrix3d r = svd.matrixV() * Eigen::Vector3d(1.0, 1.0, flip).asDiagonal() * svd.matrixU().transpose();
    Eigen::Matrix<double, 3, 4> m;
    m << r, (g0 + gm) - r * (q0 + qm);
    return m;
}

void BestFitAgainstKabsch(benchmark::State& state)
{
    PointBestFitMatrix fit{OptimizationParameters()};
    const Pairs pairs = FillPairs(fit, int(state.range(0)));
    using Clock = std::chrono::steady_clock;
    Clock::duration programTime{}, peerTime{};
    int solved = 0;
    Eigen::Matrix<double, 3, 4> peer = Kabsch(pairs);
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        solved = fit.Solve();
        const Clock::time_point t1 = Clock::now();
        peer = Kabsch(pairs);
        const Clock::time_point t2 = Clock::now();
        programTime += t1 - t0;
        peerTime += t2 - t1;
        benchmark::ClobberMemory();
    }
    const double runs = double(state.iterations()) * double(state.range(0));
    const double program = std::chrono::duration<double, std::nano>(programTime).count() / runs;
    const double other = std::chrono::duration<double, std::nano>(peerTime).count() / runs;
    double difference = solved ? 0.0 : HUGE_VAL;
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            difference = std::max(difference, std::fabs(fit.GetTransform().Get(r, c) - peer(r, c)));
    state.counters["program_ns_per_pair"] = program;
    state.counters["peer_ns_per_pair"] = other;
    state.counters["ratio"] = program / other;
    state.counters["difference"] = difference;
}
BENCHMARK(BestFitAgainstKabsch)->Arg(1000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_BestFitRestricted(benchmark::State& state)
{
    PointBestFitMatrix fit{OptimizationParameters()};
    fit.SetFreedoms(1, 1, 0, 1, 1, 0);
    fit.SetAllowScale(1);
    FillPairs(fit, int(state.range(0)));
    for (auto _ : state) {
        const int solved = fit.Solve();
        benchmark::DoNotOptimize(solved);
    }
    state.counters["iterations"] = double(fit.GetIterationCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BestFitRestricted)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

} // namespace bestfit_bench
