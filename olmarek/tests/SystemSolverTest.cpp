/*
 * Fits circles to points with a small SystemSolver subclass and checks how the solver converges,
 * stops, fails and takes its settings. The solver calls back into CircleSystem for residuals and,
 * through Update, for leave to go on; the tests watch those calls through its counters and hook.
 * PrepareCircle runs first, since sizes, tolerance, start values and perturbations must stand
 * before Solve or Move. StopNow is shared by the whole program, so the test that sets it also
 * clears it.
 */
#include "olmarek/SystemSolver.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/StopNow.h"

#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

namespace
{

// Circle through points in the plane: parameters centre x, centre y, radius; one residual per point.
class CircleSystem : public SystemSolver
{
public:
    explicit CircleSystem(std::vector<std::pair<double, double>> points) : m_points(std::move(points)) {}

    void ComputeResiduals(double* residuals) override
    {
        // Counted before the hook runs, so the hook sees a number that includes the current
        // evaluation.
        ++evaluations;
        if (onEvaluate)
            onEvaluate();
        for (std::size_t i = 0; i < m_points.size(); ++i)
            residuals[i] =
                std::hypot(m_points[i].first - m_parameters[0], m_points[i].second - m_parameters[1]) - m_parameters[2];
    }
    int Update(double rms) override
    {
        lastRms = rms;
        return keepGoing;
    }

    int evaluations = 0;
    double lastRms = -1;
    int keepGoing = 1;
    std::function<void()> onEvaluate;

private:
    std::vector<std::pair<double, double>> m_points;
};

// Spaces the points evenly round the circle, starting 0.3 radians past the x direction. With count
// 12 they are 30 degrees apart; count 0 gives an empty list.
std::vector<std::pair<double, double>> CirclePoints(double cx, double cy, double r, int count)
{
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < count; ++i) {
        double a = 2 * std::numbers::pi * i / count + 0.3;
        points.emplace_back(cx + r * std::cos(a), cy + r * std::sin(a));
    }
    return points;
}

// Starts from the unit circle at the origin. Tests that want another start overwrite m_parameters
// after this call.
void PrepareCircle(CircleSystem& system, int pointCount)
{
    ASSERT_TRUE(system.Prepare(pointCount, 3));
    OptimizationParameters parameters;
    parameters.m_lengthTolerance = 1e-12;
    system.SetParameters(parameters, OptimizationParameters::lengthTolerance);
    system.m_parameters = {0.0, 0.0, 1.0};
    system.m_perturbations = {1e-6, 1e-6, 1e-6};
}

TEST(SystemSolver, FitsACircleFromAPoorStart)
{
    // The true centre lies about 13.9 from the start, so the first residuals run between roughly
    // 8.4 and 17.4, far from a linear neighbourhood.
    CircleSystem system(CirclePoints(12.0, -7.0, 4.5, 12));
    PrepareCircle(system, 12);
    EXPECT_EQ(1, system.Solve());
    EXPECT_NEAR(12.0, system.m_parameters[0], 1e-7);
    EXPECT_NEAR(-7.0, system.m_parameters[1], 1e-7);
    EXPECT_NEAR(4.5, system.m_parameters[2], 1e-7);
    EXPECT_LT(system.SumRhs(0), 1e-12);
    EXPECT_NEAR(0.0, system.lastRms, 1e-6);
    EXPECT_GT(system.GetIterationCount(), 1);
}

TEST(SystemSolver, AZeroPerturbationHoldsAParameter)
{
    CircleSystem system(CirclePoints(3.0, 4.0, 2.0, 8));
    PrepareCircle(system, 8);
    // The held radius already has its true value, so the centre can still reach an exact fit. The
    // radius is compared with EXPECT_EQ because no step may touch it, not even by rounding.
    system.m_parameters = {0.0, 0.0, 2.0};
    system.m_perturbations[2] = 0.0;
    EXPECT_EQ(1, system.Solve());
    EXPECT_EQ(2.0, system.m_parameters[2]);
    EXPECT_NEAR(3.0, system.m_parameters[0], 1e-6);
    EXPECT_NEAR(4.0, system.m_parameters[1], 1e-6);
}

TEST(SystemSolver, CallerDrivenStepsConverge)
{
    CircleSystem system(CirclePoints(-2.0, 5.0, 3.0, 6));
    PrepareCircle(system, 6);
    system.m_parameters = {-1.0, 4.0, 2.0};
    double previous = system.SumRhs(1), current = previous;
    int steps = 0;
    // Leaving by the break keeps steps below 50, which is how the check after the loop tells
    // convergence from running out of steps. An equal sum is allowed, as the last step may gain
    // nothing.
    for (; steps < 50; ++steps) {
        ASSERT_GE(system.Move(), 0.0);
        current = system.SumRhs(0);
        EXPECT_LE(current, previous);
        if (std::fabs(current - previous) < 1e-24)
            break;
        previous = current;
    }
    EXPECT_LT(steps, 50);
    EXPECT_NEAR(3.0, system.m_parameters[2], 1e-8);
}

TEST(SystemSolver, StopNowEndsTheIteration)
{
    CircleSystem system(CirclePoints(12.0, -7.0, 4.5, 12));
    PrepareCircle(system, 12);
    // The flag goes up during the 10th evaluation, and Solve may make at most nine more before it
    // gives up with 0.
    system.onEvaluate = [&] {
        if (system.evaluations == 10)
            StopNow = 1;
    };
    EXPECT_EQ(0, system.Solve());
    EXPECT_LT(system.evaluations, 20);
    // Left set, the flag would carry over into later tests in the same process.
    StopNow = 0;
}

TEST(SystemSolver, UpdateCanEndTheIteration)
{
    CircleSystem system(CirclePoints(12.0, -7.0, 4.5, 12));
    PrepareCircle(system, 12);
    system.keepGoing = 0;
    EXPECT_EQ(0, system.Solve());
    EXPECT_EQ(1, system.GetIterationCount());
}

TEST(SystemSolver, UnusableResidualsFailTheStep)
{
    CircleSystem system(CirclePoints(1.0, 1.0, 1.0, 4));
    PrepareCircle(system, 4);
    // A NaN centre x makes every residual NaN. Move answers with a negative value and Solve with
    // 0.
    system.m_parameters = {std::nan(""), 0.0, 1.0};
    EXPECT_LT(system.Move(), 0.0);
    EXPECT_EQ(0, system.Solve());
}

TEST(SystemSolver, EmptySystemsAndBadSizes)
{
    CircleSystem system({});
    EXPECT_FALSE(system.Prepare(-1, 3));
    // The sizes multiply to 2^40 elements, more than a 32-bit int can count, and must be refused
    // rather than wrapped round.
    EXPECT_FALSE(system.Prepare(1 << 20, 1 << 20));
    // No residuals is a valid size: Solve succeeds at once with a sum of 0.
    ASSERT_TRUE(system.Prepare(0, 3));
    system.m_perturbations = {1, 1, 1};
    EXPECT_EQ(1, system.Solve());
    EXPECT_EQ(0.0, system.SumRhs(1));
    system.Clear();
    EXPECT_EQ(0, system.GetParameterCount());
}

TEST(SystemSolver, SetParametersTakesTheToleranceOfItsKind)
{
    CircleSystem system({});
    OptimizationParameters parameters;
    parameters.m_lengthTolerance = 0.25;
    parameters.m_angularTolerance = 0.5;
    parameters.m_maxIterations = 7;
    system.SetParameters(parameters, OptimizationParameters::angularTolerance);
    EXPECT_EQ(0.5, system.m_tolerance);
    EXPECT_EQ(7, system.m_maxIterations);
    system.SetParameters(parameters, OptimizationParameters::lengthTolerance);
    EXPECT_EQ(0.25, system.m_tolerance);
}

TEST(OptimizationParameters, RecordRoundTripsAndKeepsSettingsInRange)
{
    OptimizationParameters parameters;
    parameters.m_lengthTolerance = 1e-5;
    parameters.m_angleWeight = 3.0;
    parameters.m_maxIterations = 42;
    // Only lengths scale: the length perturbation goes from 1e-3 to 25.4e-3 while the angular one
    // stays at 1e-3.
    parameters.Scale(25.4);
    EXPECT_DOUBLE_EQ(25.4e-5, parameters.m_lengthTolerance);
    EXPECT_DOUBLE_EQ(25.4e-3, parameters.m_lengthPerturbation);
    EXPECT_DOUBLE_EQ(1e-3, parameters.m_angularPerturbation);

    OptimizationParameters back;
    LoadRecord(StoreRecord([&](CArchive& ar) { parameters.Serialize(ar); }), [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(parameters.m_lengthTolerance, back.m_lengthTolerance);
    EXPECT_EQ(3.0, back.m_angleWeight);
    EXPECT_EQ(42, back.m_maxIterations);

    // Written field by field in the order Serialize reads. The damping of 1e9 must come back as
    // kMaxDamping and the iteration count of -5 as 1.
    std::vector<BYTE> hostile = StoreRecord([](CArchive& ar) {
        ar << BYTE(0);
        for (double v : {1e-7, 1e-7, 1e-3, 1e-3, 1e9, 1.0, 1.0})
            ar << v;
        ar << LONG(-5);
    });
    LoadRecord(hostile, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(OptimizationParameters::kMaxDamping, back.m_damping);
    EXPECT_EQ(1, back.m_maxIterations);
}

} // namespace
