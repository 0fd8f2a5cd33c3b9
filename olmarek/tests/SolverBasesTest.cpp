#include "olmarek/IsoSystem.h"
#include "olmarek/OptimizationParameters.h"
#include "olmarek/StopNow.h"
#include "olmarek/SystemWithHookeJeeves.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// Residuals of a small linear least-squares problem whose solution is known in closed form:
// rows (1, 0), (0, 1), (0.5, 0.5) against (3, -2, 4): the normal equations give x = 25/6, y = -5/6.
template <class Base> class LinearSystem : public Base
{
public:
    void ComputeResiduals(double* r) override
    {
        ++evaluations;
        if (stopAfter && evaluations >= stopAfter)
            StopNow = 1;
        const double x = this->m_parameters[0], y = this->m_parameters[1];
        lastEvaluated = this->m_parameters;
        r[0] = x - 3.0;
        r[1] = y + 2.0;
        r[2] = 0.5 * x + 0.5 * y - 4.0;
    }
    int evaluations = 0;
    int stopAfter = 0;
    std::vector<double> lastEvaluated;
};

OptimizationParameters Tight()
{
    OptimizationParameters p;
    p.m_lengthTolerance = 1e-14;
    p.m_maxIterations = 1000;
    return p;
}

TEST(SystemWithHookeJeeves, PatternSearchReachesTheLeastSquaresSolutionAndHoldsFixedParameters)
{
    LinearSystem<SystemWithHookeJeeves> system;
    ASSERT_TRUE(system.Prepare(3, 2));
    system.SetParameters(Tight(), OptimizationParameters::lengthTolerance);
    system.m_showProgress = 0;
    system.m_perturbations = {1e-4, 1e-4};
    EXPECT_EQ(system.SolveHookeAndJeeves(), 1);
    EXPECT_NEAR(system.m_parameters[0], 25.0 / 6.0, 1e-6);
    EXPECT_NEAR(system.m_parameters[1], -5.0 / 6.0, 1e-6);

    // With y held at 0 the best x is (3 + 0.5 * 4) / 1.25 = 4.
    LinearSystem<SystemWithHookeJeeves> held;
    ASSERT_TRUE(held.Prepare(3, 2));
    held.SetParameters(Tight(), OptimizationParameters::lengthTolerance);
    held.m_showProgress = 0;
    held.m_parameters = {0.0, 0.0};
    held.m_perturbations = {1e-4, 0.0};
    EXPECT_EQ(held.SolveHookeAndJeeves(), 1);
    EXPECT_NEAR(held.m_parameters[0], 4.0, 1e-6);
    EXPECT_EQ(held.m_parameters[1], 0.0);
}

TEST(SystemWithHookeJeeves, StopNowEndsTheSearchAsUnfinished)
{
    LinearSystem<SystemWithHookeJeeves> system;
    ASSERT_TRUE(system.Prepare(3, 2));
    system.SetParameters(Tight(), OptimizationParameters::lengthTolerance);
    system.m_showProgress = 0;
    system.m_perturbations = {1e-4, 1e-4};
    system.stopAfter = 10;
    StopNow = 0;
    EXPECT_EQ(system.SolveHookeAndJeeves(), 0);
    EXPECT_LT(system.evaluations, 20);
    // Stopped or not, the last evaluation is at the parameters the search returns, not a trial.
    EXPECT_EQ(system.lastEvaluated, system.m_parameters);
    StopNow = 0;
}

TEST(IsoSystem, SweepsConvergeToTheNormalEquationsSolution)
{
    LinearSystem<IsoSystem> system;
    ASSERT_TRUE(system.Prepare(3, 2));
    system.SetParameters(Tight(), OptimizationParameters::lengthTolerance);
    system.m_perturbations = {1e-3, 1e-3};
    EXPECT_EQ(system.Solve(), 1);
    EXPECT_NEAR(system.m_parameters[0], 25.0 / 6.0, 1e-6);
    EXPECT_NEAR(system.m_parameters[1], -5.0 / 6.0, 1e-6);

    // A single move along one parameter solves that coordinate exactly (the problem is linear).
    LinearSystem<IsoSystem> single;
    ASSERT_TRUE(single.Prepare(3, 2));
    const double sum = single.MoveSingle(0, 1e-3);
    EXPECT_NEAR(single.m_parameters[0], 4.0, 1e-9); // the held-y optimum
    EXPECT_NEAR(sum, single.SumOfSquares(), 1e-12);
    EXPECT_FALSE(single.Prepare(-1, 2));
}

} // namespace
