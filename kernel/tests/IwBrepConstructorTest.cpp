#include "kernel/IwBSplineCurve.h"
#include "kernel/IwBrepConstructor.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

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

namespace {

IwNurbsCurveData Segment(IwVector3d a, IwVector3d b, int dimension)
{
    IwNurbsCurveData curve;
    curve.dimension = dimension;
    curve.poles = {a, b};
    curve.knots = {0, 0, 1, 1};
    return curve;
}

// The unit circle about the z axis at the height, from (1, 0) round, as a rational quadratic.
IwNurbsCurveData Circle(double z)
{
    const double w = std::sqrt(0.5);
    IwNurbsCurveData curve;
    curve.degree = 2;
    curve.poles = {{1, 0, z}, {1, 1, z}, {0, 1, z}, {-1, 1, z}, {-1, 0, z}, {-1, -1, z}, {0, -1, z}, {1, -1, z}, {1, 0, z}};
    curve.weights = {1, w, 1, w, 1, w, 1, w, 1};
    curve.knots = {0, 0, 0, 0.25, 0.25, 0.5, 0.5, 0.75, 0.75, 1, 1, 1};
    return curve;
}

TEST(IwBrepConstructor, AnEdgeMetTwiceByOneFaceIsItsSeam)
{
    // A cylinder of radius 1 and height 2: u round the circle, v up; its loop runs the bottom circle,
    // up the seam at u = 1, back along the top circle and down the seam at u = 0.
    const double height = 2.0;
    IwNurbsSurfaceData surface;
    surface.uDegree = 2;
    surface.uCount = 9;
    surface.vCount = 2;
    const IwNurbsCurveData circle = Circle(0);
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 2; ++j) {
            IwVector3d p = circle.poles[size_t(i)];
            p.z = j * height;
            surface.poles.push_back(p);
            surface.weights.push_back(circle.weights[size_t(i)]);
        }
    surface.uKnots = circle.knots;
    surface.vKnots = {0, 0, 1, 1};

    IwBrepConstructor c;
    ASSERT_EQ(c.StartBrep(1e-7), IW_SUCCESS);
    ASSERT_EQ(c.StartShell(), IW_SUCCESS);
    ASSERT_EQ(c.StartFace(false, 7, 1e-7), IW_SUCCESS);
    ASSERT_EQ(c.SetFaceSurface(surface), IW_SUCCESS);
    ASSERT_EQ(c.StartLoop(), IW_SUCCESS);
    const int bottom = c.MakeVertex({1, 0, 0}, 1e-7), top = c.MakeVertex({1, 0, height}, 1e-7);
    ASSERT_GE(c.StartEdge(true, -1, bottom, bottom), 0);
    ASSERT_EQ(c.SetEdgeCurve(Circle(0), 0, 1, 1e-7), IW_SUCCESS);
    ASSERT_EQ(c.SetEdgeUVCurve(Segment({0, 0, 0}, {1, 0, 0}, 2), false), IW_SUCCESS);
    ASSERT_EQ(c.EndEdge(), IW_SUCCESS);
    const int seam = c.StartEdge(true, -1, bottom, top);
    ASSERT_GE(seam, 0);
    ASSERT_EQ(c.SetEdgeCurve(Segment({1, 0, 0}, {1, 0, height}, 3), 0, 1, 1e-7), IW_SUCCESS);
    ASSERT_EQ(c.SetEdgeUVCurve(Segment({1, 0, 0}, {1, 1, 0}, 2), false), IW_SUCCESS);
    ASSERT_EQ(c.EndEdge(), IW_SUCCESS);
    ASSERT_GE(c.StartEdge(false, -1, top, top), 0);
    ASSERT_EQ(c.SetEdgeCurve(Circle(height), 0, 1, 1e-7), IW_SUCCESS);
    // Given along the loop, from (1, 1) to (0, 1): against the edge.
    ASSERT_EQ(c.SetEdgeUVCurve(Segment({1, 1, 0}, {0, 1, 0}, 2), true), IW_SUCCESS);
    ASSERT_EQ(c.EndEdge(), IW_SUCCESS);
    ASSERT_EQ(c.StartEdge(false, seam, -1, -1), seam);
    ASSERT_EQ(c.SetEdgeUVCurve(Segment({0, 1, 0}, {0, 0, 0}, 2), true), IW_SUCCESS);
    ASSERT_EQ(c.EndEdge(), IW_SUCCESS);
    ASSERT_EQ(c.EndLoop(), IW_SUCCESS);
    ASSERT_EQ(c.EndFace(), IW_SUCCESS);
    ASSERT_EQ(c.EndShell(), IW_SUCCESS);
    IwBrep brep;
    ASSERT_EQ(c.EndBrep(brep), IW_SUCCESS);

    ASSERT_EQ(brep.GetFaceCount(), 1);
    EXPECT_EQ(brep.GetFaceId(0), 7u);
    EXPECT_EQ(brep.GetEdgeCount(), 3);
    EXPECT_EQ(brep.GetVertexCount(), 2);
    // The side of a cylinder: 2 pi r h.
    EXPECT_NEAR(brep.ComputeFaceArea(0, 1e-7), 2 * M_PI * height, 1e-5);
}

// A curve's parameters moved onto another interval or turned round keep its points; an interval that
// does not increase, or a malformed curve, is refused and the curve kept.
TEST(IwBrepConstructor, ParameterizationEditsKeepTheCurvesPoints)
{
    IwNurbsCurveData curve = Segment({0, 0, 0}, {4, 2, 0}, 3);
    ASSERT_EQ(IwEditParameterization(curve, 10, 12), IW_SUCCESS);
    double first = 0, last = 0;
    IwNaturalInterval(curve, first, last);
    EXPECT_EQ(first, 10.0);
    EXPECT_EQ(last, 12.0);
    std::unique_ptr<IwBSplineCurve> moved = IwCreateBSplineCurve(curve);
    ASSERT_NE(moved, nullptr);
    EXPECT_NEAR(moved->EvaluatePoint(11.0).x, 2.0, 1e-12);

    ASSERT_EQ(IwReverseParameterization(curve), IW_SUCCESS);
    IwNaturalInterval(curve, first, last);
    EXPECT_EQ(first, 10.0);
    EXPECT_EQ(last, 12.0);
    std::unique_ptr<IwBSplineCurve> reversed = IwCreateBSplineCurve(curve);
    ASSERT_NE(reversed, nullptr);
    EXPECT_NEAR(reversed->EvaluatePoint(10.0).x, 4.0, 1e-12);
    EXPECT_NEAR(reversed->EvaluatePoint(10.5).y, 1.5, 1e-12);

    const IwNurbsCurveData kept = curve;
    for (auto [from, to] : {std::pair{1.0, 1.0}, {2.0, 1.0}, {0.0, std::nan("")}}) {
        EXPECT_EQ(IwEditParameterization(curve, from, to), IW_ERR_GENERAL) << from << " " << to;
        EXPECT_EQ(curve.knots, kept.knots);
    }
    IwNurbsCurveData malformed = curve;
    malformed.knots.pop_back();
    EXPECT_EQ(IwEditParameterization(malformed, 0, 1), IW_ERR_GENERAL);
    EXPECT_EQ(IwReverseParameterization(malformed), IW_ERR_GENERAL);
}

// An edge's limits lie within its 3-D curve and increase; its interval is then theirs.
TEST(IwBrepConstructor, EdgeLimitsWithinTheCurve)
{
    IwBrepConstructor c;
    ASSERT_EQ(c.StartBrep(1e-7), IW_SUCCESS);
    ASSERT_EQ(c.StartShell(), IW_SUCCESS);
    ASSERT_EQ(c.StartFace(false, 1, 1e-7), IW_SUCCESS);
    IwNurbsSurfaceData plane;
    plane.uCount = plane.vCount = 2;
    plane.poles = {{0, -1, 0}, {0, 1, 0}, {4, -1, 0}, {4, 1, 0}};
    plane.uKnots = plane.vKnots = {0, 0, 1, 1};
    ASSERT_EQ(c.SetFaceSurface(plane), IW_SUCCESS);
    ASSERT_EQ(c.StartLoop(), IW_SUCCESS);
    const int a = c.MakeVertex({1, 0, 0}, 1e-7), b = c.MakeVertex({3, 0, 0}, 1e-7);
    const int edge = c.StartEdge(true, -1, a, b);
    ASSERT_GE(edge, 0);
    EXPECT_EQ(c.SetEdgeLimits(0.25, 0.75), IW_ERR_GENERAL) << "no curve yet";
    ASSERT_EQ(c.SetEdgeCurve(Segment({0, 0, 0}, {4, 0, 0}, 3), 1e-7), IW_SUCCESS);
    double first = 0, last = 0;
    ASSERT_TRUE(c.GetEdgeInterval(edge, first, last));
    EXPECT_EQ(first, 0.0);
    EXPECT_EQ(last, 1.0);
    for (auto [from, to] : {std::pair{0.5, 0.5}, {0.75, 0.25}, {-0.5, 0.5}, {0.5, 1.5}})
        EXPECT_EQ(c.SetEdgeLimits(from, to), IW_ERR_GENERAL) << from << " " << to;
    ASSERT_EQ(c.SetEdgeLimits(0.25, 0.75), IW_SUCCESS);
    ASSERT_TRUE(c.GetEdgeInterval(edge, first, last));
    EXPECT_EQ(first, 0.25);
    EXPECT_EQ(last, 0.75);
    EXPECT_FALSE(c.GetEdgeInterval(edge + 1, first, last));
}

} // namespace
