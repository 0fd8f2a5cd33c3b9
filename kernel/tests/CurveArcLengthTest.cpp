// Lengths of B-spline curves and their points by arc length: a segment and a rational arc (whose
// parameter is not its arc length) against their closed forms; empty curves and lengths off the
// curve refused.
#include "kernel/IwBSplineCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace curve_arc_length_test
{

TEST(CurveArcLength, SegmentsAndArcsMeasureAndPlacePointsByArcLength)
{
    const auto segment = IwBSplineCurve::CreateLineSegment({1, 2, 3}, {4, 6, 3});
    EXPECT_NEAR(segment->GetLength(1e-6), 5.0, 1e-9);
    IwVector3d point;
    ASSERT_EQ(segment->EvaluateAtArcLength(2.0, 1e-6, point), IW_SUCCESS);
    EXPECT_LT((point - IwVector3d(1 + 1.2, 2 + 1.6, 3)).Length(), 1e-9);

    // Radius 3 over 120 degrees: length 2 pi; the point at s lies at the angle s / 3.
    const auto arc = IwBSplineCurve::CreateArc({0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 3.0, 120.0);
    EXPECT_NEAR(arc->GetLength(1e-8), 2.0 * std::numbers::pi, 1e-6);
    for (double s : {0.0, 0.7, 2.5, 4.0, 2.0 * std::numbers::pi}) {
        SCOPED_TRACE(s);
        ASSERT_EQ(arc->EvaluateAtArcLength(s, 1e-8, point), IW_SUCCESS);
        EXPECT_LT((point - IwVector3d(3 * std::cos(s / 3), 3 * std::sin(s / 3), 1)).Length(), 1e-6);
    }
}

TEST(CurveArcLength, EmptyCurvesAndNegativeLengthsAreRefused)
{
    const IwBSplineCurve empty;
    IwVector3d point;
    EXPECT_EQ(empty.GetLength(1e-6), 0.0);
    EXPECT_NE(empty.EvaluateAtArcLength(0.0, 1e-6, point), IW_SUCCESS);
    const auto segment = IwBSplineCurve::CreateLineSegment({0, 0, 0}, {1, 0, 0});
    EXPECT_NE(segment->EvaluateAtArcLength(-0.5, 1e-6, point), IW_SUCCESS);
    EXPECT_NE(segment->EvaluateAtArcLength(std::nan(""), 1e-6, point), IW_SUCCESS);
}

TEST(CurveArcLength, ACurveTakenByArcLengthRunsOverItsLengthAtUnitSpeed)
{
    // The rational arc of radius 3 over 120 degrees (length 2 pi): afterwards the parameter s gives
    // the point at the angle s / 3.
    auto arc = IwBSplineCurve::CreateArc({0, 0, 1}, {1, 0, 0}, {0, 1, 0}, 3.0, 120.0);
    ASSERT_EQ(arc->ReparametrizeWithArcLength(1e-7), IW_SUCCESS);
    double first = 0, last = 0;
    arc->GetNaturalInterval(first, last);
    EXPECT_NEAR(first, 0.0, 1e-12);
    EXPECT_NEAR(last, 2.0 * std::numbers::pi, 1e-6);
    for (double s : {0.0, 0.7, 2.5, 4.0, 2.0 * std::numbers::pi}) {
        SCOPED_TRACE(s);
        EXPECT_LT((arc->EvaluatePoint(s) - IwVector3d(3 * std::cos(s / 3), 3 * std::sin(s / 3), 1)).Length(), 1e-6);
        EXPECT_NEAR(arc->EvaluateDerivative(s).Length(), 1.0, 1e-5);
    }
    IwBSplineCurve empty;
    EXPECT_EQ(empty.ReparametrizeWithArcLength(1e-7), IW_ERR_GENERAL);
    EXPECT_TRUE(empty.IsEmpty());
}

} // namespace curve_arc_length_test
