// Cubic curves nearest given points and through them with given end derivatives, checked against
// what the points determine: a line reproduced, interpolation with as many poles as points, the
// end conditions met.
#include "kernel/IwBSplineCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace curve_fit_test
{

double Distance(const IwVector3d& a, const IwVector3d& b)
{
    return (a - b).Length();
}

// The largest distance of the points from the curve.
double LargestMiss(const IwBSplineCurve& curve, const std::vector<IwVector3d>& points)
{
    double worst = 0.0;
    for (const IwVector3d& p : points) {
        double t = 0.0;
        IwVector3d foot;
        EXPECT_EQ(curve.ClosestPoint(p, t, foot), IW_SUCCESS);
        worst = std::fmax(worst, Distance(p, foot));
    }
    return worst;
}

std::vector<IwVector3d> Helix(int count)
{
    std::vector<IwVector3d> points;
    for (int i = 0; i < count; ++i)
        points.emplace_back(5 * std::cos(0.4 * i), 5 * std::sin(0.4 * i), 0.7 * i);
    return points;
}

TEST(CurveFit, AnApproximationOfPointsOnALineIsThatLine)
{
    // Unevenly spaced along one line: chord-length parameters make the line itself the best fit.
    const IwVector3d a(1, 2, 3), d(2, -1, 0.5);
    std::vector<IwVector3d> points;
    for (double s : {0.0, 0.3, 1.1, 1.2, 2.0, 3.5, 3.6, 5.0})
        points.push_back(a + d * s);
    auto curve = IwBSplineCurve::CreateApproximating(points, 5, 1e-6);
    ASSERT_TRUE(curve);
    EXPECT_EQ(curve->GetControlPointCount(), 5);
    EXPECT_EQ(curve->GetDegree(), 3);
    double first = 0.0, last = 0.0;
    curve->GetNaturalInterval(first, last);
    EXPECT_EQ(first, 0.0);
    EXPECT_EQ(last, 1.0);
    EXPECT_LT(LargestMiss(*curve, points), 1e-9);
    for (int i = 0; i <= 10; ++i) {
        const IwVector3d p = curve->EvaluatePoint(i / 10.0);
        EXPECT_LT(((p - a).Cross(d)).Length(), 1e-9) << "on the line";
    }
}

TEST(CurveFit, MorePolesFitCloserAndAsManyAsPointsInterpolate)
{
    const std::vector<IwVector3d> points = Helix(12);
    double previous = 1e9;
    for (int poles : {4, 6, 9}) {
        auto curve = IwBSplineCurve::CreateApproximating(points, poles, 1e-6);
        ASSERT_TRUE(curve) << poles;
        EXPECT_LT(Distance(curve->EvaluatePoint(0.0), points.front()), 1e-12);
        EXPECT_LT(Distance(curve->EvaluatePoint(1.0), points.back()), 1e-12);
        const double miss = LargestMiss(*curve, points);
        EXPECT_LT(miss, previous) << poles;
        previous = miss;
    }
    auto through = IwBSplineCurve::CreateApproximating(points, 12, 1e-6);
    ASSERT_TRUE(through);
    EXPECT_LT(LargestMiss(*through, points), 1e-8);
}

TEST(CurveFit, GivenEndDerivativesAreMet)
{
    const std::vector<IwVector3d> points = Helix(10);
    const IwVector3d start(3, 4, 0), end(-1, 2, 5);
    auto approximated = IwBSplineCurve::CreateApproximating(points, 7, 1e-6, &start, &end);
    ASSERT_TRUE(approximated);
    EXPECT_LT(Distance(approximated->EvaluateDerivative(0.0), start), 1e-9);
    EXPECT_LT(Distance(approximated->EvaluateDerivative(1.0), end), 1e-9);
    EXPECT_LT(Distance(approximated->EvaluatePoint(1.0), points.back()), 1e-12);

    auto interpolated = IwBSplineCurve::CreateInterpolating(points, 1e-6, start, end);
    ASSERT_TRUE(interpolated);
    double first = 0.0, last = 0.0;
    interpolated->GetNaturalInterval(first, last);
    EXPECT_LT(Distance(interpolated->EvaluateDerivative(first), start), 1e-9);
    EXPECT_LT(Distance(interpolated->EvaluateDerivative(last), end), 1e-9);
    EXPECT_LT(LargestMiss(*interpolated, points), 1e-9);
}

TEST(CurveFit, OutOfRangeCountsAndCoincidentNeighboursAreRefused)
{
    std::vector<IwVector3d> points = Helix(8);
    EXPECT_FALSE(IwBSplineCurve::CreateApproximating(points, 3, 1e-6));
    EXPECT_FALSE(IwBSplineCurve::CreateApproximating(points, 9, 1e-6));
    EXPECT_FALSE(IwBSplineCurve::CreateApproximating({}, 4, 1e-6));
    points[4] = points[3];
    EXPECT_FALSE(IwBSplineCurve::CreateApproximating(points, 5, 1e-6));
    EXPECT_FALSE(IwBSplineCurve::CreateInterpolating(points, 1e-6, {1, 0, 0}, {1, 0, 0}));
}
} // namespace curve_fit_test
