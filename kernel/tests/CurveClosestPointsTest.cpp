// The closest approach of two B-spline curves: crossing, skew and curved pairs, ends taking part,
// and empty curves refused.
#include "kernel/IwBSplineCurve.h"

#include <gtest/gtest.h>

#include <memory>

namespace curve_closest_points_test
{

double Gap(const IwVector3d& a, const IwVector3d& b) { return (a - b).Length(); }

TEST(CurveClosestPoints, EachCurveGivesItsPointNearestTheOther)
{
    struct Case {
        const char* what;
        std::unique_ptr<IwBSplineCurve> first, second;
        IwVector3d onFirst, onSecond;
    };
    Case cases[] = {
        {"crossing", IwBSplineCurve::CreateLineSegment({0, 0, 0}, {10, 0, 0}),
         IwBSplineCurve::CreateLineSegment({3, -2, 0}, {3, 2, 0}), {3, 0, 0}, {3, 0, 0}},
        {"skew", IwBSplineCurve::CreateLineSegment({0, 0, 0}, {10, 0, 0}),
         IwBSplineCurve::CreateLineSegment({6, -5, 4}, {6, 5, 4}), {6, 0, 0}, {6, 0, 4}},
        // The second segment stops short: its end is nearest.
        {"end", IwBSplineCurve::CreateLineSegment({0, 0, 0}, {10, 0, 0}),
         IwBSplineCurve::CreateLineSegment({4, 2, 1}, {4, 9, 1}), {4, 0, 0}, {4, 2, 1}},
        // A circle of radius 5 about the origin and the line x = 8 along Z.
        {"arc", IwBSplineCurve::CreateArc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 5, 360),
         IwBSplineCurve::CreateLineSegment({8, 0, -5}, {8, 0, 5}), {5, 0, 0}, {8, 0, 0}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.first && c.second);
        IwVector3d onFirst, onSecond;
        ASSERT_EQ(c.first->ClosestPoints(*c.second, onFirst, onSecond), IW_SUCCESS);
        EXPECT_LT(Gap(onFirst, c.onFirst), 1e-7);
        EXPECT_LT(Gap(onSecond, c.onSecond), 1e-7);
    }
}

TEST(CurveClosestPoints, AnEmptyCurveHasNone)
{
    const auto segment = IwBSplineCurve::CreateLineSegment({0, 0, 0}, {1, 0, 0});
    IwBSplineCurve empty;
    IwVector3d a, b;
    EXPECT_NE(segment->ClosestPoints(empty, a, b), IW_SUCCESS);
    EXPECT_NE(empty.ClosestPoints(*segment, a, b), IW_SUCCESS);
}

} // namespace curve_closest_points_test
