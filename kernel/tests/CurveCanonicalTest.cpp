// Curves made from their full description, checked against closed forms: a cubic Bezier against
// its Bernstein sum, the rational quarter circle against the circle, a trimmed range, descriptions
// that make no curve, and mirroring across a plane.
#include "kernel/IwBSplineCurve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <vector>

namespace curve_canonical_test
{

double Distance(const IwVector3d& a, const IwVector3d& b) { return (a - b).Length(); }

// The cubic Bezier of four points at t, from the Bernstein polynomials.
IwVector3d Bezier(const std::vector<IwVector3d>& p, double t)
{
    const double s = 1.0 - t;
    return p[0] * (s * s * s) + p[1] * (3 * s * s * t) + p[2] * (3 * s * t * t) + p[3] * (t * t * t);
}

const std::vector<IwVector3d> kPoles = {{0, 0, 0}, {1, 2, 0}, {3, 2, 1}, {4, 0, 1}};
// Every knot listed, repeated for its multiplicity.
const std::vector<double> kKnots = {0, 0, 0, 0, 1, 1, 1, 1};
const std::vector<int> kOnes(8, 1);

TEST(CurveCanonical, RepeatedKnotsMakeTheBezierOfTheControlPoints)
{
    std::unique_ptr<IwBSplineCurve> curve;
    ASSERT_EQ(IW_SUCCESS, IwBSplineCurve::CreateCanonical(3, 3, kPoles, kOnes, kKnots, {1, 1, 1, 1}, 0.0, 1.0, curve));
    ASSERT_FALSE(curve->IsEmpty());
    EXPECT_EQ(3, curve->GetDegree());
    EXPECT_EQ(4, curve->GetControlPointCount());
    EXPECT_EQ(2, curve->GetNaturalKnotCount());
    double first = -1, last = -1;
    curve->GetNaturalInterval(first, last);
    EXPECT_EQ(0.0, first);
    EXPECT_EQ(1.0, last);
    for (double t : {0.0, 0.1, 0.37, 0.5, 0.82, 1.0})
        EXPECT_LT(Distance(Bezier(kPoles, t), curve->EvaluatePoint(t)), 1e-12) << t;

    // Read back: distinct knots with their multiplicities; equal weights make a rational curve
    // that still is the polynomial one.
    int degree = 0;
    std::vector<IwVector3d> poles;
    std::vector<int> multiplicities;
    std::vector<double> knots, weights;
    ASSERT_TRUE(curve->GetCanonical(degree, poles, multiplicities, knots, weights));
    EXPECT_EQ(3, degree);
    EXPECT_EQ((std::vector<double>{0, 1}), knots);
    EXPECT_EQ((std::vector<int>{4, 4}), multiplicities);
    ASSERT_EQ(4u, poles.size());
    EXPECT_LT(Distance(poles[2], kPoles[2]), 1e-15);

    // Without weights the curve is the same.
    std::unique_ptr<IwBSplineCurve> plain;
    ASSERT_EQ(IW_SUCCESS, IwBSplineCurve::CreateCanonical(3, 3, kPoles, {4, 4}, {0, 1}, {}, 0.0, 1.0, plain));
    EXPECT_FALSE(plain->IsRational());
    EXPECT_LT(Distance(Bezier(kPoles, 0.3), plain->EvaluatePoint(0.3)), 1e-12);
}

TEST(CurveCanonical, WeightsMakeTheExactQuarterCircle)
{
    const double w = std::sqrt(0.5);
    std::unique_ptr<IwBSplineCurve> arc;
    ASSERT_EQ(IW_SUCCESS, IwBSplineCurve::CreateCanonical(3, 2, {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, {3, 3}, {0, 1},
                                                          {1, w, 1}, 0.0, 1.0, arc));
    EXPECT_TRUE(arc->IsRational());
    for (int i = 0; i <= 20; ++i) {
        const IwVector3d p = arc->EvaluatePoint(i / 20.0);
        EXPECT_NEAR(1.0, std::hypot(p.x, p.y), 1e-12) << i;
        EXPECT_EQ(0.0, p.z);
    }
    EXPECT_NEAR(M_PI / 2.0, arc->GetLength(1e-9), 1e-7);
}

TEST(CurveCanonical, ARangeInsideTheKnotsTrimsTheCurve)
{
    std::unique_ptr<IwBSplineCurve> part;
    ASSERT_EQ(IW_SUCCESS, IwBSplineCurve::CreateCanonical(3, 3, kPoles, kOnes, kKnots, {}, 0.25, 0.75, part));
    double first = 0, last = 0;
    part->GetNaturalInterval(first, last);
    EXPECT_NEAR(0.25, first, 1e-12);
    EXPECT_NEAR(0.75, last, 1e-12);
    EXPECT_LT(Distance(Bezier(kPoles, 0.25), part->EvaluatePoint(first)), 1e-12);
    EXPECT_LT(Distance(Bezier(kPoles, 0.6), part->EvaluatePoint(0.6)), 1e-12);
}

TEST(CurveCanonical, DescriptionsThatMakeNoCurveAreRefused)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case
    {
        const char* what;
        int dimension, degree;
        std::vector<IwVector3d> poles;
        std::vector<int> multiplicities;
        std::vector<double> knots, weights;
        double start, end;
    } cases[] = {
        {"two dimensions", 2, 3, kPoles, kOnes, kKnots, {}, 0, 1},
        {"degree 0", 3, 0, kPoles, kOnes, kKnots, {}, 0, 1},
        {"degree beyond the kernel's", 3, 26, kPoles, kOnes, kKnots, {}, 0, 1},
        {"too few poles for the degree", 3, 3, {{0, 0, 0}, {1, 0, 0}}, {4, 4}, {0, 1}, {}, 0, 1},
        {"knot count against the poles", 3, 3, kPoles, {1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 1, 1, 1}, {}, 0, 1},
        {"multiplicities and knots of different lengths", 3, 3, kPoles, {4}, {0, 1}, {}, 0, 1},
        {"falling knots", 3, 3, kPoles, kOnes, {0, 0, 0, 0, 1, 1, 0.5, 1}, {}, 0, 1},
        {"a knot that is not a number", 3, 3, kPoles, kOnes, {0, 0, 0, 0, nan, 1, 1, 1}, {}, 0, 1},
        {"a multiplicity beyond the order", 3, 3, kPoles, {5, 3}, {0, 1}, {}, 0, 1},
        {"an inner multiplicity of the order", 3, 1, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, {2, 2, 1}, {0, 1, 2}, {}, 0, 2},
        {"a zero weight", 3, 3, kPoles, kOnes, kKnots, {1, 0, 1, 1}, 0, 1},
        {"weights for other poles", 3, 3, kPoles, kOnes, kKnots, {1, 1}, 0, 1},
        {"a pole that is not a number", 3, 3, {{0, 0, 0}, {nan, 2, 0}, {3, 2, 1}, {4, 0, 1}}, kOnes, kKnots, {}, 0, 1},
        {"a range beyond the knots", 3, 3, kPoles, kOnes, kKnots, {}, 0, 2},
        {"an empty range", 3, 3, kPoles, kOnes, kKnots, {}, 0.5, 0.5},
    };
    for (const Case& c : cases) {
        std::unique_ptr<IwBSplineCurve> curve;
        EXPECT_NE(IW_SUCCESS, IwBSplineCurve::CreateCanonical(c.dimension, c.degree, c.poles, c.multiplicities, c.knots,
                                                              c.weights, c.start, c.end, curve))
            << c.what;
        ASSERT_TRUE(curve) << c.what;
        EXPECT_TRUE(curve->IsEmpty()) << c.what;
    }
}

TEST(CurveCanonical, MirroringReflectsAcrossThePlacementsPlane)
{
    std::unique_ptr<IwBSplineCurve> curve;
    ASSERT_EQ(IW_SUCCESS, IwBSplineCurve::CreateCanonical(3, 3, kPoles, kOnes, kKnots, {}, 0.0, 1.0, curve));
    // The plane x = 2 (origin (2,0,0), axes Y and Z).
    curve->Mirror(IwAxis2Placement({2, 0, 0}, {0, 1, 0}, {0, 0, 1}));
    for (double t : {0.0, 0.4, 1.0}) {
        IwVector3d expected = Bezier(kPoles, t);
        expected.x = 4.0 - expected.x;
        EXPECT_LT(Distance(expected, curve->EvaluatePoint(t)), 1e-12) << t;
    }
    // The box of a part holds that part's points only.
    const IwExtent3d box = curve->CalculateBoundingBox(0.0, 0.5);
    for (double t : {0.0, 0.2, 0.5}) {
        const IwVector3d p = curve->EvaluatePoint(t);
        EXPECT_GE(p.x, box.min.x - 1e-9);
        EXPECT_LE(p.x, box.max.x + 1e-9);
        EXPECT_GE(p.y, box.min.y - 1e-9);
        EXPECT_LE(p.y, box.max.y + 1e-9);
    }
    EXPECT_GT(curve->EvaluatePoint(1.0).z, box.max.z + 1e-3); // the far end lies above that part
}

// A curve is a line when it is the segment between its own end points, which need not be its end
// poles (knots not clamped); a pole off the line, or a curve that runs past an end and back, is none.
TEST(CurveCanonical, ALineRunsStraightBetweenTheCurvesEnds)
{
    const struct {
        std::vector<IwVector3d> poles;
        std::vector<double> knots;
        double first, last;
        bool line;
        IwVector3d start, end;
    } cases[] = {
        {{{0, 0, 5}, {5, 0, 5}, {20, 0, 5}}, {0, 0, 0, 1, 1, 1}, 0, 1, true, {0, 0, 5}, {20, 0, 5}},
        {{{0, 0, 0}, {4, 0, 0}, {8, 0, 0}, {12, 0, 0}}, {0, 1, 2, 3, 4, 5, 6}, 2, 4, true, {2, 0, 0}, {10, 0, 0}},
        {{{0, 0, 0}, {5, 1, 0}, {10, 0, 0}}, {0, 0, 0, 1, 1, 1}, 0, 1, false, {}, {}},
        {{{0, 0, 0}, {20, 0, 0}, {10, 0, 0}}, {0, 0, 0, 1, 1, 1}, 0, 1, false, {}, {}},
    };
    for (const auto& c : cases) {
        std::unique_ptr<IwBSplineCurve> curve;
        ASSERT_EQ(IW_SUCCESS, IwBSplineCurve::CreateCanonical(3, 2, c.poles, std::vector<int>(c.knots.size(), 1),
                                                              c.knots, {}, c.first, c.last, curve));
        IwVector3d start, end;
        ASSERT_EQ(c.line, curve->IsLine(15, 1e-6, start, end)) << c.poles[1].x;
        if (c.line) {
            EXPECT_LT(Distance(start, c.start), 1e-9);
            EXPECT_LT(Distance(end, c.end), 1e-9);
        }
    }
}

} // namespace curve_canonical_test
