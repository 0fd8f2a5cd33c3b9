// Arc lengths of B-spline curves against closed forms, over the whole curve and part of it.
#include "kernel/IwBSplineCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

namespace curve_length_test
{

// ASSERT_TRUE ends the whole test on a null curve, because the lines after it dereference the
// pointer; a wrong length only fails its own row and the loop goes on.
TEST(CurveLength, MatchesClosedForms)
{
    const double pi = std::numbers::pi;
    const struct {
        const char* what;
        std::unique_ptr<IwBSplineCurve> curve;
        double from, to; // fractions of the parameter range
        double length;
    } cases[] = {
        {"segment", IwBSplineCurve::CreateLineSegment({-30, 0, 0}, {30, 0, 0}), 0, 1, 60.0},
        {"segment half", IwBSplineCurve::CreateLineSegment({0, 0, 0}, {3, 4, 0}), 0, 0.5, 2.5},
        {"circle", IwBSplineCurve::CreateArc({1, 2, 3}, {1, 0, 0}, {0, 1, 0}, 5, 360), 0, 1, 10 * pi},
        {"quarter arc", IwBSplineCurve::CreateArc({0, 0, 0}, {0, 1, 0}, {0, 0, 1}, 2, 90), 0, 1, pi},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(c.curve) << c.what;
        double first, last;
        c.curve->GetNaturalInterval(first, last);
        // The fractions are mapped onto the curve's own interval, so the table holds for any
        // parameterization. For "segment half", 0 to 0.5 of a segment of length 5 (3, 4, 0) must
        // give 2.5.
        const double from = first + (last - first) * c.from, to = first + (last - first) * c.to;
        EXPECT_NEAR(c.curve->GetLength(from, to, 0.0001), c.length, 1e-4 * c.length) << c.what;
    }
}

TEST(CurveLength, EmptyCurveHasNone)
{
    EXPECT_EQ(IwBSplineCurve().GetLength(0, 1, 0.0001), 0.0);
}

} // namespace curve_length_test
