#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrepConstructor.h"

#include <gtest/gtest.h>

namespace {

TEST(IwBrepConstructor, RepeatedKnotsBecomeMultiplicities)
{
    // Knots 0, 0, 0, 0.5, 1, 1, 1: a clamped quadratic of four poles (multiplicities 3, 1, 3).
    IwNurbsCurveData record;
    record.degree = 2;
    record.poles = {{0, 0, 0}, {1, 2, 0}, {3, 2, 0}, {4, 0, 0}};
    record.knots = {0, 0, 0, 0.5, 1, 1, 1};
    std::unique_ptr<IwBSplineCurve> curve = IwCreateBSplineCurve(record);
    ASSERT_NE(curve, nullptr);
    EXPECT_EQ(curve->GetControlPointCount(), 4);
    EXPECT_NEAR(curve->EvaluatePoint(0.0).x, 0.0, 1e-12);
    EXPECT_NEAR(curve->EvaluatePoint(1.0).x, 4.0, 1e-12);
    // At the inner knot a clamped quadratic passes through the midpoint of the two inner poles.
    EXPECT_NEAR(curve->EvaluatePoint(0.5).x, 2.0, 1e-12);
    EXPECT_NEAR(curve->EvaluatePoint(0.5).y, 2.0, 1e-12);

    // Decreasing knots and a knot count that does not fit are refused.
    IwNurbsCurveData bad = record;
    bad.knots = {0, 0, 0, 1, 0.5, 1, 1};
    EXPECT_EQ(IwCreateBSplineCurve(bad), nullptr);
    bad.knots = {0, 0, 1, 1};
    EXPECT_EQ(IwCreateBSplineCurve(bad), nullptr);
}

} // namespace
