// The solver's stopping rule: it ends where the steps vanish, not where the cost stops falling.
#include "tessagar/solve/LeastSquares.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{

// Residuals big and x - 3 (plus a rounding-like error of the given size in the linearisation):
// near x = 3 the cost, about big^2, cannot resolve the change of the second one.
struct Swamped {
    static constexpr int P = 1;
    using State = double;
    using Mat = Eigen::Matrix<double, 1, 1>;
    using Vec = Eigen::Matrix<double, 1, 1>;
    double big = 1e8;
    double rounding = 0.0;

    double Normal(const State& x, Mat& A, Vec& g) const
    {
        A(0, 0) = 1.0;
        g(0) = x - 3.0 + rounding * std::sin(1e12 * x);
        return Cost(x);
    }
    double Cost(const State& x) const { return big * big + (x - 3.0) * (x - 3.0); }
    State Apply(const State& x, const Vec& d) const { return x + d(0); }
};

TEST(LeastSquares, ACostThatCannotFallFurtherDoesNotEndTheSolveWhileTheStepsAreLong)
{
    for (const double start : {10.0, 3.5, -400.0}) {
        double x = start;
        const tessagar::SolveOutcome outcome = tessagar::Minimise(Swamped{}, x, 100);
        EXPECT_TRUE(outcome.converged) << start;
        EXPECT_NEAR(x, 3.0, 1e-12) << start;
    }
}

TEST(LeastSquares, StepsThatAreRoundingEndTheSolveBeforeTheIterationLimit)
{
    // The linearisation is good to 1e-9 only: steps below that no longer shrink.
    double x = 10.0;
    const tessagar::SolveOutcome outcome = tessagar::Minimise(Swamped{1e8, 1e-9}, x, 100);
    EXPECT_TRUE(outcome.converged);
    EXPECT_NEAR(x, 3.0, 3e-9);
    EXPECT_LT(outcome.iterations, 20);
}

} // namespace
