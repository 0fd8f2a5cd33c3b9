#include "olmarek/Buck.h"
#include "olmarek/PointBestFitMatrix.h"
#include "olmarek/RandomDataGenerator.h"
#include "olmarek/ScalingTransform.h"
#include "olmarek/TransformArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include <Eigen/Eigenvalues>
#include <Eigen/Geometry>
#include <cmath>

namespace
{

struct Motion
{
    Eigen::Matrix3d r;
    Eigen::Vector3d t;
    double s = 1.0;
};

Vector V(const Eigen::Vector3d& v)
{
    return {v(0), v(1), v(2)};
}

Motion MotionOf(const ScalingTransform& st)
{
    ScalingTransform rigid(st);
    Motion m;
    m.s = rigid.RemoveScale();
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j)
            m.r(i, j) = rigid.Get(i, j);
        m.t(i) = rigid.Get(i, 3);
    }
    return m;
}

// Horn's unit-quaternion solution (with Umeyama's scale), an independent reference for the SVD form.
Motion Horn(const std::vector<Eigen::Vector3d>& goal, const std::vector<Eigen::Vector3d>& moving, bool scale)
{
    const double n = double(goal.size());
    Eigen::Vector3d gc = Eigen::Vector3d::Zero(), mc = Eigen::Vector3d::Zero();
    for (std::size_t i = 0; i < goal.size(); ++i)
        gc += goal[i] / n, mc += moving[i] / n;
    Eigen::Matrix3d s = Eigen::Matrix3d::Zero();
    double spread = 0.0;
    for (std::size_t i = 0; i < goal.size(); ++i) {
        s += (moving[i] - mc) * (goal[i] - gc).transpose();
        spread += (moving[i] - mc).squaredNorm();
    }
    Eigen::Matrix4d nMat;
    nMat << s(0, 0) + s(1, 1) + s(2, 2), s(1, 2) - s(2, 1), s(2, 0) - s(0, 2), s(0, 1) - s(1, 0), //
        s(1, 2) - s(2, 1), s(0, 0) - s(1, 1) - s(2, 2), s(0, 1) + s(1, 0), s(2, 0) + s(0, 2),    //
        s(2, 0) - s(0, 2), s(0, 1) + s(1, 0), -s(0, 0) + s(1, 1) - s(2, 2), s(1, 2) + s(2, 1),   //
        s(0, 1) - s(1, 0), s(2, 0) + s(0, 2), s(1, 2) + s(2, 1), -s(0, 0) - s(1, 1) + s(2, 2);
    Eigen::SelfAdjointEigenSolver<Eigen::Matrix4d> eigen(nMat);
    Eigen::Vector4d q = eigen.eigenvectors().col(3);
    Motion m;
    m.r = Eigen::Quaterniond(q(0), q(1), q(2), q(3)).toRotationMatrix();
    if (scale) {
        double projected = 0.0;
        for (std::size_t i = 0; i < goal.size(); ++i)
            projected += (goal[i] - gc).dot(m.r * (moving[i] - mc));
        m.s = projected / spread;
    }
    m.t = gc - m.s * m.r * mc;
    return m;
}

Eigen::Matrix3d RandomRotation(RandomDataGenerator& random)
{
    Eigen::Vector4d q(random.GaussianRandom(), random.GaussianRandom(), random.GaussianRandom(),
                      random.GaussianRandom());
    q.normalize();
    return Eigen::Quaterniond(q(0), q(1), q(2), q(3)).toRotationMatrix();
}

ScalingTransform Solved(PointBestFitMatrix& fit)
{
    EXPECT_EQ(fit.Solve(), 1) << fit.GetError().GetString();
    return fit.GetTransform();
}

struct RandomCase
{
    const char* name;
    bool scale;
    double noise;  // standard deviation of the goal noise
    double offset; // distance of the point set from the origin
    int count;
};

class RandomMotionFit : public ::testing::TestWithParam<RandomCase>
{
};

TEST_P(RandomMotionFit, AgreesWithTheQuaternionSolution)
{
    const RandomCase c = GetParam();
    RandomDataGenerator random(17);
    Motion truth{RandomRotation(random), Eigen::Vector3d(3.0, -7.0, 11.0), c.scale ? 1.0003 : 1.0};
    const Eigen::Vector3d centre = c.offset * Eigen::Vector3d(0.6, -0.48, 0.64);
    std::vector<Eigen::Vector3d> goals, moving;
    PointBestFitMatrix fit{OptimizationParameters()};
    fit.SetAllowScale(c.scale);
    for (int i = 0; i < c.count; ++i) {
        Eigen::Vector3d q = centre + 40.0 * Eigen::Vector3d(random.Random(), random.Random(),
                                                            random.Random());
        Eigen::Vector3d g = truth.s * truth.r * q + truth.t;
        g += c.noise * Eigen::Vector3d(random.GaussianRandom(), random.GaussianRandom(), random.GaussianRandom());
        goals.push_back(g), moving.push_back(q);
        fit.AddPoint(V(g), V(q), Vector(1, 1, 1));
    }
    const Motion got = MotionOf(Solved(fit));
    const Motion reference = Horn(goals, moving, c.scale);
    const double size = std::max(1.0, c.offset);
    EXPECT_LT((got.r - reference.r).norm(), 1e-12);
    EXPECT_LT((got.t - reference.t).norm(), 1e-12 * size);
    EXPECT_NEAR(got.s, reference.s, 1e-12);
    // Whatever the noise, the moved points land where the reference puts them.
    for (std::size_t i = 0; i < moving.size(); ++i) {
        const Eigen::Vector3d a = got.s * got.r * moving[i] + got.t, b = reference.s * reference.r * moving[i] + reference.t;
        EXPECT_LT((a - b).norm(), 1e-12 * size) << i;
    }
    if (c.noise == 0.0) {
        EXPECT_LT((got.r - truth.r).norm(), 1e-12);
        EXPECT_NEAR(got.s, truth.s, 1e-12);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RandomMotionFit,
    ::testing::Values(RandomCase{"Exact", false, 0.0, 0.0, 20}, RandomCase{"ExactScaled", true, 0.0, 0.0, 20},
                      RandomCase{"Noisy", false, 0.01, 0.0, 50}, RandomCase{"NoisyScaled", true, 0.01, 0.0, 50},
                      RandomCase{"ThreePoints", false, 0.0, 0.0, 3},
                      // 1000 m from the origin (in inches) with micrometre noise.
                      RandomCase{"FarFromOrigin", false, 4e-5, 39370.0, 30},
                      RandomCase{"FarFromOriginScaled", true, 4e-5, 39370.0, 30}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PointBestFitMatrix, MirroredSetsGiveTheNearestProperRotation)
{
    // A flat set and its mirror image in its own plane match exactly by a half turn.
    const std::vector<Vector> flat = {{0, 0, 0}, {10, 0, 0}, {0, 5, 0}, {7, 8, 0}};
    PointBestFitMatrix planar{OptimizationParameters()};
    for (const Vector& p : flat)
        planar.AddPoint(Vector(p.x, -p.y, p.z), p, Vector(1, 1, 1));
    ScalingTransform t = Solved(planar);
    EXPECT_NEAR(t.GetScale(), 1.0, 1e-12);
    for (const Vector& p : flat)
        EXPECT_LT((t * p - Vector(p.x, -p.y, 0)).Length(), 1e-12);

    // A solid set cannot be mirrored by a rotation: the answer is still a rotation, as the reference's.
    std::vector<Eigen::Vector3d> goals, moving;
    PointBestFitMatrix solid{OptimizationParameters()};
    for (const Eigen::Vector3d& q : {Eigen::Vector3d(0, 0, 0), Eigen::Vector3d(10, 0, 0), Eigen::Vector3d(0, 5, 0),
                                     Eigen::Vector3d(0, 0, 3), Eigen::Vector3d(4, 4, 4)}) {
        moving.push_back(q), goals.emplace_back(-q(0), q(1), q(2));
        solid.AddPoint(V(goals.back()), V(q), Vector(1, 1, 1));
    }
    const Motion got = MotionOf(Solved(solid));
    EXPECT_NEAR(got.r.determinant(), 1.0, 1e-12);
    EXPECT_LT((got.r - Horn(goals, moving, false).r).norm(), 1e-10);
}

TEST(PointBestFitMatrix, RefusesSetsThatLeaveTheMotionOpen)
{
    struct Case
    {
        const char* name;
        std::vector<Vector> points;
        const char* message;
    } cases[] = {
        {"two pairs", {{0, 0, 0}, {1, 0, 0}}, "At least 3 point pairs"},
        {"coincident", {{5, 5, 5}, {5, 5, 5}, {5, 5, 5}}, "coincide"},
        {"collinear", {{0, 0, 0}, {1, 1, 1}, {3, 3, 3}, {7, 7, 7}}, "in a line"},
        {"nearly collinear", {{0, 0, 0}, {10, 0, 0}, {20, 1e-9, 0}, {30, 0, 1e-9}}, "in a line"},
    };
    for (const Case& c : cases) {
        PointBestFitMatrix fit{OptimizationParameters()};
        for (const Vector& p : c.points)
            fit.AddPoint(p + Vector(1, 2, 3), p, Vector(1, 1, 1));
        EXPECT_EQ(fit.Solve(), 0) << c.name;
        EXPECT_NE(fit.GetError().Find(c.message), -1) << c.name << ": " << fit.GetError().GetString();
        EXPECT_TRUE(fit.GetTransform().IsIdentity()) << c.name;
    }
    // Restricted to translations, one pair is enough and a line is no obstacle.
    PointBestFitMatrix shift{OptimizationParameters()};
    shift.SetFreedoms(1, 1, 1, 0, 0, 0);
    shift.AddPoint(Vector(2, 3, 4), Vector(1, 1, 1), Vector(1, 1, 1));
    EXPECT_LT((Solved(shift).GetTranslation() - Vector(1, 2, 3)).Length(), 1e-9);
    // A free axis that no pair weighs is not determined.
    PointBestFitMatrix unweighed{OptimizationParameters()};
    unweighed.SetFreedoms(1, 1, 1, 0, 0, 0);
    unweighed.AddPoint(Vector(2, 3, 4), Vector(1, 1, 1), Vector(1, 1, 0));
    EXPECT_EQ(unweighed.Solve(), 0);
    EXPECT_NE(unweighed.GetError().Find("do not determine"), -1);
}

TEST(PointBestFitMatrix, RestrictedFreedomsMatchAnIndependentPlanarSolve)
{
    // Only X, Y and the turn about Z may move: the planar Procrustes problem, whose angle is closed form.
    RandomDataGenerator random(3);
    std::vector<Vector> moving, goals;
    const double angle = 0.4;
    for (int i = 0; i < 12; ++i) {
        Vector q(100 * random.Random(), 100 * random.Random(), 10 * random.Random());
        Vector g(std::cos(angle) * q.x - std::sin(angle) * q.y + 5, std::sin(angle) * q.x + std::cos(angle) * q.y - 2,
                 q.z + 3 + random.GaussianRandom());
        g += Vector(random.GaussianRandom(), random.GaussianRandom(), 0) * 0.05;
        moving.push_back(q), goals.push_back(g);
    }
    PointBestFitMatrix fit{OptimizationParameters()};
    fit.SetFreedoms(1, 1, 0, 0, 0, 1);
    for (std::size_t i = 0; i < moving.size(); ++i)
        fit.AddPoint(goals[i], moving[i], Vector(1, 1, 1));
    const ScalingTransform t = Solved(fit);
    EXPECT_GT(fit.GetIterationCount(), 0);

    Vector mc, gc;
    for (std::size_t i = 0; i < moving.size(); ++i)
        mc += moving[i] / double(moving.size()), gc += goals[i] / double(moving.size());
    double sinSum = 0, cosSum = 0;
    for (std::size_t i = 0; i < moving.size(); ++i) {
        Vector q = moving[i] - mc, g = goals[i] - gc;
        sinSum += q.x * g.y - q.y * g.x, cosSum += q.x * g.x + q.y * g.y;
    }
    const double best = std::atan2(sinSum, cosSum);
    EXPECT_NEAR(t.Get(1, 0), std::sin(best), 1e-9);
    EXPECT_NEAR(t.Get(0, 0), std::cos(best), 1e-9);
    EXPECT_NEAR(t.Get(2, 2), 1.0, 1e-12);
    const Vector expected(gc.x - (std::cos(best) * mc.x - std::sin(best) * mc.y),
                          gc.y - (std::sin(best) * mc.x + std::cos(best) * mc.y), 0.0);
    EXPECT_LT((t.GetTranslation() - expected).Length(), 1e-7);
}

TEST(PointBestFitMatrix, AZeroAxisWeightIgnoresThatCoordinate)
{
    Transform truth;
    truth.SetTranslationRotation(Vector(1, 2, 3), Vector(10, -20, 30));
    const std::vector<Vector> points = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}, {5, 5, 5}};
    PointBestFitMatrix fit{OptimizationParameters()};
    for (std::size_t i = 0; i < points.size(); ++i) {
        Vector goal = truth * points[i];
        Vector weights(1, 1, 1);
        if (i == 4)
            goal.x += 50.0, weights.x = 0.0; // a wild X that carries no weight
        fit.AddPoint(goal, points[i], weights);
    }
    const ScalingTransform t = Solved(fit);
    for (const Vector& p : points)
        EXPECT_LT((t * p - truth * p).Length(), 1e-6);
}

TEST(Buck, CarriesTheMovingListOntoTheFixedOneWithResidualsInOrder)
{
    Transform truth;
    truth.SetTranslationRotation(Vector(-4, 0, 9), Vector(0, 0, 90));
    VectorArray fixed, moving, weights;
    for (const Vector& p : {Vector(0, 0, 0), Vector(2, 0, 0), Vector(0, 3, 0), Vector(0, 0, 4)}) {
        moving.Add(p);
        fixed.Add(truth * (p * 2.0));
        weights.Add(Vector(1, 1, 1));
    }
    fixed[3] += Vector(0, 0, 0.01);
    Transform motion;
    VectorArray residuals;
    Buck buck(fixed, moving, OptimizationParameters());
    ASSERT_TRUE(buck.Compute(motion, residuals, 2.0)) << buck.GetError().GetString();
    ASSERT_EQ(residuals.GetSize(), 4);
    // The offset goal pulls the fit but stays the largest residual; rigid residuals balance out.
    Vector sum;
    for (INT_PTR i = 0; i < 4; ++i) {
        sum += residuals[i];
        if (i != 3) {
            EXPECT_LT(residuals[i].Length(), residuals[3].Length());
        }
    }
    EXPECT_LT(sum.Length(), 1e-12);
    BuckWW weighted(fixed, moving, OptimizationParameters(), weights);
    Transform same;
    ASSERT_TRUE(weighted.Compute(same, residuals, 2.0));
    EXPECT_TRUE(same.IsSameAxesIgnoringSign(motion, 1e-9));

    moving.RemoveAt(0);
    EXPECT_FALSE(Buck(fixed, moving, OptimizationParameters()).Compute(motion, residuals, 1.0));
}

// Tie-in points that each hold some axes only: the coordinates of the free axes are far off, which a fit
// that weighs every pair alike takes in, but the weighted fit that starts from it leaves out.
TEST(Buck, AWeightedFitStartedFromAnUnweightedOneRecoversThePoseFromTheHeldAxes)
{
    Transform truth;
    truth.SetTranslationRotation(Vector(120, -35, 8), Vector(2, -3, 25));
    const struct {
        Vector nominal;
        Vector weight;
    } points[] = {{{0, 0, 0}, {1, 1, 1}},      {{1000, 0, 0}, {1, 1, 1}},   {{0, 800, 0}, {1, 1, 1}},
                  {{1000, 800, 0}, {0, 0, 1}}, {{500, 400, 300}, {1, 0, 1}}, {{0, 0, 500}, {0, 1, 0}}};
    VectorArray nominals, measured, weights;
    const Transform toInstrument = truth.GetInverse();
    for (const auto& point : points) {
        Vector seen = toInstrument * point.nominal;
        // What a held axis does not say is not measured: those coordinates are off by metres.
        const Vector off(point.weight.x ? 0 : 2000, point.weight.y ? 0 : -1500, point.weight.z ? 0 : 900);
        nominals.Add(point.nominal + off);
        measured.Add(seen);
        weights.Add(point.weight);
    }
    BuckWW fitter(nominals, measured, OptimizationParameters(), weights);
    Transform motion;
    VectorArray residuals;
    ASSERT_TRUE(fitter.ComputeWOWeightsFirst(motion, residuals, 1.0)) << fitter.GetError().GetString();
    ASSERT_EQ(residuals.GetSize(), INT_PTR(std::size(points)));
    for (const auto& point : points)
        EXPECT_LT((motion * (toInstrument * point.nominal) - point.nominal).Length(), 1e-4);
    // Along the held axes every point lands on its nominal.
    for (INT_PTR i = 0; i < residuals.GetSize(); ++i) {
        EXPECT_LT(std::abs(residuals[i].x * weights[i].x), 1e-4) << i;
        EXPECT_LT(std::abs(residuals[i].y * weights[i].y), 1e-4) << i;
        EXPECT_LT(std::abs(residuals[i].z * weights[i].z), 1e-4) << i;
    }
    measured.RemoveAt(0);
    EXPECT_FALSE(BuckWW(nominals, measured, OptimizationParameters(), weights).ComputeWOWeightsFirst(motion, residuals, 1.0));
}

TEST(ScalingTransform, ScaleComesOutAndInversesCompose)
{
    Transform rigid;
    rigid.SetTranslationRotation(Vector(5, 6, 7), Vector(30, 40, 50));
    ScalingTransform scaled(rigid, 1.25);
    EXPECT_NEAR(scaled.GetScale(), 1.25, 1e-14);
    const Vector p(1, -2, 3);
    EXPECT_LT((scaled * p - (rigid.MultiplyRot(p) * 1.25 + rigid.GetTranslation())).Length(), 1e-12);
    EXPECT_LT((scaled.GetInverseST() * (scaled * p) - p).Length(), 1e-12);

    Transform frame;
    frame.SetTranslationRotation(Vector(100, 0, -3), Vector(0, 90, 0));
    const ScalingTransform inFrame = scaled.GetMotionInAltFrameST(frame);
    EXPECT_NEAR(inFrame.GetScale(), 1.25, 1e-12);
    EXPECT_LT((frame * (inFrame * p) - scaled * (frame * p)).Length(), 1e-10);

    ScalingTransform copy(scaled);
    EXPECT_NEAR(copy.RemoveScale(), 1.25, 1e-14);
    EXPECT_TRUE(copy.IsSameAxesIgnoringSign(rigid, 1e-9));
}

TEST(TransformArray, AverageKeepsCommonTransformsAndBalancesTurns)
{
    Transform a, b;
    a.SetTranslationRotation(Vector(1, 2, 3), Vector(0, 0, 10));
    b.SetTranslationRotation(Vector(3, 2, 1), Vector(0, 0, -10));
    TransformArray same;
    same.Add(a), same.Add(a);
    const Transform kept = same.Average();
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 4; ++c)
            EXPECT_NEAR(kept.Get(r, c), a.Get(r, c), 1e-12);
    TransformArray pair;
    pair.Add(a), pair.Add(b);
    const Transform mean = pair.Average();
    EXPECT_LT((mean.GetTranslation() - Vector(2, 2, 2)).Length(), 1e-12);
    EXPECT_NEAR(mean.Get(0, 0), 1.0, 1e-12);
    EXPECT_TRUE(TransformArray().Average().IsIdentity());
}

} // namespace
