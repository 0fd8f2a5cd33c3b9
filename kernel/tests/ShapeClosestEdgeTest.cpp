// The closest point of a lone edge against Open CASCADE's distance of a vertex to it: lines and
// circles, whole and in arcs, placed and not, with points beside, beyond the ends of, on and near
// the axis of, on and far from the edge.
#include "kernel/IwShapeClosest.h"

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepExtrema_DistShapeShape.hxx>
#include <ElCLib.hxx>
#include <Geom_Circle.hxx>
#include <TopLoc_Location.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <gp_Circ.hxx>
#include <gp_Lin.hxx>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <string>
#include <vector>

namespace {

using kernel::ShapeClosest;

struct Case
{
    std::string name;
    TopoDS_Shape edge;
    std::vector<gp_Pnt> points;
};

void ExpectAsOpenCascade(const TopoDS_Shape& edge, const gp_Pnt& p, const ShapeClosest& closest)
{
    SCOPED_TRACE(testing::Message() << "point " << p.X() << ", " << p.Y() << ", " << p.Z());
    BRepExtrema_DistShapeShape reference(BRepBuilderAPI_MakeVertex(p).Vertex(), edge);
    ASSERT_TRUE(reference.IsDone() && reference.NbSolution() > 0);
    ShapeClosest::Hit hit;
    ASSERT_TRUE(closest.Find(p, hit));
    const double scale = 1.0 + p.XYZ().Modulus();
    EXPECT_NEAR(hit.point.Distance(reference.PointOnShape2(1)), 0.0, 1e-12 * scale);
    if (reference.SupportTypeShape2(1) == BRepExtrema_IsOnEdge) {
        ASSERT_EQ(hit.support, ShapeClosest::Support::Edge);
        double t;
        reference.ParOnEdgeS2(1, t);
        EXPECT_NEAR(hit.t, t, 1e-12 * (1.0 + std::abs(t)) * scale);
    } else {
        EXPECT_EQ(hit.support, ShapeClosest::Support::Vertex);
        EXPECT_TRUE(hit.shape->IsSame(reference.SupportOnShape2(1)));
    }
}

// Points about a circle of the radius about the axes: beside it inside and outside, above it, on
// and near its axis, at its ends' angles and a little either side of them, and far off.
std::vector<gp_Pnt> AboutCircle(const gp_Ax2& axes, double radius, double first, double last)
{
    std::vector<gp_Pnt> points;
    const gp_Circ circle(axes, radius);
    auto at = [&](double angle, double across, double up) {
        const gp_Vec out(circle.Location(), ElCLib::Value(angle, circle));
        points.push_back(circle.Location()
                             .Translated(out.Multiplied(across))
                             .Translated(gp_Vec(axes.Direction()).Multiplied(up * radius)));
    };
    for (int k = 0; k < 24; ++k) {
        const double angle = k * std::numbers::pi / 12.0 + 0.01;
        for (double across : {0.0, 0.3, 1.0, 1.7, 400.0})
            for (double up : {0.0, 0.4, -2.0})
                at(angle, across, up);
    }
    for (double end : {first, last})
        for (double nudge : {0.0, 1e-11, -1e-11, 1e-9, -1e-9, 3e-8, -3e-8, 1e-6, -1e-6, 0.2, -0.2})
            for (double across : {0.5, 1.0, 2.0})
                at(end + nudge, across, 0.1);
    // On the axis, and just off it.
    for (double off : {0.0, 1e-9, 1e-4, 2e-3, 1e-2})
        for (double up : {0.0, 1.5})
            at(first + 0.7, off, up);
    return points;
}

std::vector<Case> Cases()
{
    std::vector<Case> cases;
    // Segments, one along a slanted line.
    const gp_Pnt a(1, 2, 3), b(11, -4, 8);
    std::vector<gp_Pnt> besideLine;
    const gp_Vec along(a, b), side = along.Crossed(gp_Vec(0, 0, 1)).Normalized();
    for (double s : {-2.0, -1e-6, -3e-8, -1e-9, 0.0, 1e-9, 3e-8, 0.1, 0.5, 0.999, 1.0, 1.0 + 1e-8, 1.5})
        for (double off : {0.0, 1e-8, 0.7, 50.0, 1e5})
            besideLine.push_back(a.Translated(along * s + side * off + gp_Vec(0, 0, 0.3 * off)));
    cases.push_back({"segment", BRepBuilderAPI_MakeEdge(a, b).Edge(), besideLine});
    // A line edge of a range that does not start at 0.
    const gp_Lin line(gp_Pnt(-5, 0, 0), gp_Dir(0, 1, 1));
    std::vector<gp_Pnt> besideRange;
    for (double t : {-1.0, 2.0, 2.0 + 1e-8, 3.0, 6.5, 9.0 - 1e-8, 9.0, 12.0})
        for (double off : {0.0, 0.2, 30.0})
            besideRange.push_back(ElCLib::Value(t, line).Translated(gp_Vec(off, 0, 0)));
    cases.push_back({"line range", BRepBuilderAPI_MakeEdge(line, 2.0, 9.0).Edge(), besideRange});

    const gp_Ax2 tilted(gp_Pnt(4, -3, 2), gp_Dir(0.3, -0.5, 0.8), gp_Dir(0.8, 0.0, -0.3));
    const double turn = 2.0 * std::numbers::pi;
    cases.push_back({"full circle", BRepBuilderAPI_MakeEdge(gp_Circ(tilted, 7.0)).Edge(),
                     AboutCircle(tilted, 7.0, 0.0, turn)});
    cases.push_back({"arc", BRepBuilderAPI_MakeEdge(gp_Circ(tilted, 7.0), 0.5, 4.0).Edge(),
                     AboutCircle(tilted, 7.0, 0.5, 4.0)});
    // An arc across the circle's start, of a range beyond a turn, and a tiny and a huge circle.
    Handle(Geom_Circle) big = new Geom_Circle(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ()), 3.0);
    cases.push_back({"arc across the start", BRepBuilderAPI_MakeEdge(big, 5.0, 7.5).Edge(),
                     AboutCircle(gp_Ax2(gp_Pnt(0, 0, 0), gp::DZ()), 3.0, 5.0, 7.5)});
    cases.push_back({"small circle", BRepBuilderAPI_MakeEdge(gp_Circ(tilted, 0.02), 1.0, 5.0).Edge(),
                     AboutCircle(tilted, 0.02, 1.0, 5.0)});
    cases.push_back({"large arc", BRepBuilderAPI_MakeEdge(gp_Circ(tilted, 900.0), -0.3, 0.2).Edge(),
                     AboutCircle(tilted, 900.0, -0.3, 0.2)});
    // A placed edge: its curve as the edge's location moves it.
    gp_Trsf move;
    move.SetRotation(gp_Ax1(gp_Pnt(1, 1, 1), gp_Dir(1, 2, 3)), 0.9);
    move.SetTranslationPart(gp_Vec(5, 6, -7));
    const TopoDS_Shape arc = BRepBuilderAPI_MakeEdge(gp_Circ(tilted, 7.0), 0.5, 4.0).Edge();
    cases.push_back({"placed arc", arc.Moved(TopLoc_Location(move)),
                     AboutCircle(tilted.Transformed(move), 7.0, 0.5, 4.0)});
    return cases;
}

TEST(ShapeClosestEdge, LinesAndCirclesAnswerAsOpenCascade)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.name);
        const ShapeClosest closest(c.edge);
        for (const gp_Pnt& p : c.points)
            ExpectAsOpenCascade(c.edge, p, closest);
    }
}

} // namespace
