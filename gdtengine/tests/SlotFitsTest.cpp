#include "KnownSolutions.h"

#include "gdtengine/model/Constructions.h"
#include "gdtengine/numerics/SlotModels.h"
#include "gdtengine/numerics/ZoneObjectives.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace GDTAnalysis;

namespace
{

using std::numbers::pi;

TEST(SlotValues, SignedDistances)
{
    CClosedSlot rounded(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 20, 6);
    CClosedSlot square(1, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 20, 6);
    struct Case {
        CPoint p;
        double rounded, square;
    };
    const Case cases[] = {
        {CPoint(0, 0, 0), -3, -3},          {CPoint(0, 5, 0), 2, 2},
        {CPoint(13, 0, 0), 3, 3},           {CPoint(12, 4, 0), std::hypot(5, 4) - 3, std::hypot(2, 1)},
        {CPoint(9, 0, 4), 2 - 3 + 0.0, -1}, {CPoint(7, 2.5, 0), std::hypot(0, 2.5) - 3, -0.5},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(rounded.DistanceTo(c.p), c.rounded, 1e-12);
        EXPECT_NEAR(square.DistanceTo(c.p), c.square, 1e-12);
    }
    CNotch notch(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 20, 6);
    EXPECT_NEAR(notch.DistanceTo(CPoint(-30, 0, 0)), -3, 1e-12);
    EXPECT_NEAR(notch.DistanceTo(CPoint(13, 0, 0)), 3, 1e-12);
    CNotch squareNotch(1, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 20, 6);
    EXPECT_NEAR(squareNotch.DistanceTo(CPoint(9.5, 0, 0)), -0.5, 1e-12);
    EXPECT_NEAR(squareNotch.DistanceTo(CPoint(-9.5, 0, 0)), -3, 1e-12);
    // Without a normal the arcs' lines along it have distance 0, like the middle plane.
    const CClosedSlot flat(0, CPoint(), CUnitVector(), CUnitVector(1, 0, 0), 20, 6);
    const CNotch flatNotch(0, CPoint(), CUnitVector(), CUnitVector(1, 0, 0), 20, 6);
    for (double x : {-12.0, 0.0, 12.0}) {
        EXPECT_NEAR(flat.DistanceTo(CPoint(x, 1, 2)), -3, 1e-12) << x;
        EXPECT_NEAR(flatNotch.DistanceTo(CPoint(x, 1, 2)), -3, 1e-12) << x;
    }
}

TEST(SlotValues, SidesAreTheNearestOnes)
{
    CClosedSlot square(1, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 20, 6);
    Points walls = {CPoint(-5, 3, 0), CPoint(5, -3, 0), CPoint(0, 3, 0)};
    Points all = walls;
    all.emplace_back(10, 0, 0);
    EXPECT_FALSE(square.HasPointsOnAllSides(all));
    all.emplace_back(-10, 1, 0);
    EXPECT_TRUE(square.HasPointsOnAllSides(all));
    EXPECT_FALSE(square.HasPointsOnAllSides({}));
    CNotch notch(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 20, 6);
    EXPECT_TRUE(notch.HasPointsOnAllSides({CPoint(-5, 3, 0), CPoint(-5, -3, 0), CPoint(10, 0, 0)}));
    EXPECT_FALSE(notch.HasPointsOnAllSides({CPoint(-5, 3, 0), CPoint(-5, -3, 0), CPoint(-10, 0, 0)}));
}

// The closed slot's nearest outline point: the unbounded wall or end plane that is nearer (a tie
// goes to the end), the end arcs about their axes; on the middle plane the direction is undefined.
TEST(SlotValues, ClosestOutlinePointsOfAClosedSlot)
{
    CClosedSlot square(1, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 10, 4);
    CPoint q;
    CUnitVector n;
    ASSERT_TRUE(square.ClosestPoint(CPoint(7, 4, 2), q, n)); // beyond a corner: the end, not clipped
    EXPECT_NEAR(CVector(q, CPoint(5, 4, 2)).Length(), 0, 1e-12);
    EXPECT_NEAR(n.GetX(), 1, 1e-12);
    ASSERT_TRUE(square.ClosestPoint(CPoint(4, 1, 0), q, n)); // a tie: the end
    EXPECT_NEAR(q.GetX(), 5, 1e-12);
    ASSERT_TRUE(square.ClosestPoint(CPoint(1, 1, 0), q, n)); // the wall is nearer
    EXPECT_NEAR(CVector(q, CPoint(1, 2, 0)).Length(), 0, 1e-12);
    EXPECT_NEAR(n.GetY(), 1, 1e-12);

    CClosedSlot rounded(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 10, 4);
    ASSERT_TRUE(rounded.ClosestPoint(CPoint(), q, n));
    EXPECT_NEAR(CVector(q, CPoint()).Length(), 0, 1e-12);
    EXPECT_FALSE(n.IsValid());
    ASSERT_TRUE(rounded.ClosestPoint(CPoint(3, 5, 7), q, n)); // on the arc about (3, 0), at the point's height
    EXPECT_NEAR(CVector(q, CPoint(3, 2, 7)).Length(), 0, 1e-12);

    // Coverage: a tie counts to an end, a point on the middle plane to the minus side.
    const Points sides = {CPoint(0, 2, 0), CPoint(0, -2, 0), CPoint(-5, 0, 0)};
    EXPECT_FALSE(square.HasPointsOnAllSides(sides));
    Points withTie = sides;
    withTie.emplace_back(4, 1, 0);
    EXPECT_TRUE(square.HasPointsOnAllSides(withTie));
    EXPECT_FALSE(rounded.HasPointsOnAllSides({CPoint(4, 0, 0), CPoint(-4, 0, 0), CPoint(0, 2, 0)}));
    EXPECT_TRUE(rounded.HasPointsOnAllSides({CPoint(4, 0, 0), CPoint(-4, 0, 0), CPoint(0, 2, 0), CPoint(1, 0, 0)}));
    EXPECT_FALSE(CClosedSlot().ClosestPoint(CPoint(1, 1, 1), q, n));
}

// The notch's nearest outline point: the unbounded closed end or the nearer wall, the end arc about
// its axis, each at the point's height; a point on the middle line has no direction.
TEST(SlotValues, ClosestOutlinePointsOfANotch)
{
    CNotch square(1, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 10, 4);
    CPoint q;
    CUnitVector n;
    ASSERT_TRUE(square.ClosestPoint(CPoint(7, 4, 2), q, n)); // beyond the corner: the end, not clipped
    EXPECT_NEAR(CVector(q, CPoint(5, 4, 2)).Length(), 0, 1e-12);
    EXPECT_NEAR(n.GetX(), 1, 1e-12);
    ASSERT_TRUE(square.ClosestPoint(CPoint(1, 1, 3), q, n)); // the wall is nearer
    EXPECT_NEAR(CVector(q, CPoint(1, 2, 3)).Length(), 0, 1e-12);
    EXPECT_NEAR(n.GetY(), 1, 1e-12);
    ASSERT_TRUE(square.ClosestPoint(CPoint(-3, 0, 1), q, n)); // on the middle line of the open side
    EXPECT_NEAR(CVector(q, CPoint(-3, 0, 1)).Length(), 0, 1e-12);
    EXPECT_FALSE(n.IsValid());

    CNotch rounded(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 10, 4);
    ASSERT_TRUE(rounded.ClosestPoint(CPoint(3.5, 5, 7), q, n)); // on the arc about (3, 0)
    const CUnitVector out(0.5, 5, 0);
    EXPECT_NEAR(CVector(q, CPoint(3, 0, 7) + CVector(out) * 2).Length(), 0, 1e-12);
    EXPECT_NEAR(CVector(n).Dot(out), 1, 1e-12);
    ASSERT_TRUE(rounded.ClosestPoint(CPoint(-8, -1, 0), q, n)); // the open side has walls only
    EXPECT_NEAR(CVector(q, CPoint(-8, -2, 0)).Length(), 0, 1e-12);

    // Sizes are not checked. Without a width direction the walls are taken about the length axis'
    // line and the rounded end about its arc centre; the square end's line across has no foot.
    EXPECT_TRUE(CNotch(1, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 0, 0).ClosestPoint(CPoint(1, 1, 1), q, n));
    const CNotch alongNormal(1, CPoint(), CUnitVector(1, 0, 0), CUnitVector(1, 0, 0), 10, 4);
    ASSERT_TRUE(alongNormal.ClosestPoint(CPoint(1, 1, 1), q, n));
    EXPECT_NEAR(CVector(q, CPoint(1, std::sqrt(2.0), std::sqrt(2.0))).Length(), 0, 1e-12);
    EXPECT_NEAR(CVector(n).Dot(CUnitVector(0, 1, 1)), 1, 1e-12);
    q = CPoint(9, 9, 9);
    EXPECT_FALSE(alongNormal.ClosestPoint(CPoint(1, 8, 0), q, n)); // the end is nearer
    EXPECT_NEAR(CVector(q, CPoint(9, 9, 9)).Length(), 0, 0);
    ASSERT_TRUE(alongNormal.ClosestPoint(CPoint(-1, 8, 0), q, n)); // the open side
    EXPECT_NEAR(CVector(q, CPoint(-1, 2, 0)).Length(), 0, 1e-12);
    const CNotch roundAlongNormal(0, CPoint(), CUnitVector(), CUnitVector(1, 0, 0), 10, 4);
    ASSERT_TRUE(roundAlongNormal.ClosestPoint(CPoint(4, 1, 1), q, n)); // beyond the arc centre (3, 0, 0)
    EXPECT_NEAR(CVector(q, CPoint(3, 0, 0) + CVector(CUnitVector(1, 1, 1)) * 2).Length(), 0, 1e-12);
    ASSERT_TRUE(roundAlongNormal.ClosestPoint(CPoint(1, 0, 3), q, n));
    EXPECT_NEAR(CVector(q, CPoint(1, 0, 2)).Length(), 0, 1e-12);
    EXPECT_FALSE(CNotch().ClosestPoint(CPoint(1, 1, 1), q, n)); // no length axis: no foot at all
}

// A square notch measured from lines through its centre, the height above its plane counted: the
// closest point on the nearer of the closed end (about line W) and the walls (about line A).
void ClosestPointFromLines(const CNotch& notch, const CPoint& p, CPoint& q, CVector& n)
{
    const CVector a = notch.GetLengthAxis(), w = CUnitVector(CVector(notch.GetNormal()).Cross(a));
    const CLine lineA(notch.GetCenter(), a), lineW(notch.GetCenter(), w);
    const CVector v(notch.GetCenter(), p);
    const bool end = std::fabs(lineW.DistanceTo(p) - notch.GetLength() / 2) <=
                         std::fabs(lineA.DistanceTo(p) - notch.GetWidth() / 2) &&
                     v.Dot(a) >= 0;
    const CPoint foot = ProjectPointOnLine(p, end ? lineW : lineA)[0];
    n = CUnitVector(foot, p);
    q = foot + n * ((end ? notch.GetLength() : notch.GetWidth()) / 2);
}

// The same lines deciding which side a point covers.
bool CoversAllSidesFromLines(const CNotch& notch, const Points& points)
{
    const CVector a = notch.GetLengthAxis(), w = CUnitVector(CVector(notch.GetNormal()).Cross(a));
    const CLine lineA(notch.GetCenter(), a), lineW(notch.GetCenter(), w);
    bool end = false, positive = false, negative = false;
    for (const CPoint& p : points) {
        if (std::fabs(lineW.DistanceTo(p) - notch.GetLength() / 2) >
                std::fabs(lineA.DistanceTo(p) - notch.GetWidth() / 2) ||
            CVector(notch.GetCenter(), p).Dot(a) < 0)
            (CVector(CUnitVector(ProjectPointOnLine(p, lineA)[0], p)).Dot(w) > 0 ? positive : negative) = true;
        else
            end = true;
    }
    return end && positive && negative;
}

// A notch is a groove: its walls and closed end stand across its plane, and a probe meets them at
// any depth. Taken from lines (or its end arc's centre) in space, a point on the wall 3 above the
// plane finds an outline point 1.6 away with a normal turned out of the plane, and points at two
// depths never cover the closed end, so the fit refuses a notch it fits exactly when the outline is
// taken in the plane.
TEST(SlotValues, ANotchIsMeasuredInItsPlaneAtEveryDepth)
{
    const CNotch square(1, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 10, 4);
    const CPoint onWall(1, 2, 3);
    EXPECT_EQ(square.DistanceTo(onWall), 0);
    CPoint q;
    CVector lineNormal;
    ClosestPointFromLines(square, onWall, q, lineNormal);
    EXPECT_NEAR(q.DistanceTo(onWall), std::hypot(2.0, 3.0) - 2, 1e-12);
    EXPECT_GT(lineNormal.GetZ(), 0.8);
    CUnitVector n;
    ASSERT_TRUE(square.ClosestPoint(onWall, q, n));
    EXPECT_NEAR(q.DistanceTo(onWall), 0, 1e-12);
    EXPECT_NEAR(n.GetY(), 1, 1e-12);
    // On the rounded end's wall 3 above the plane: from its arc centre in space the outline point
    // would lie on a ball, 1.6 off.
    const CNotch rounded(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 10, 4);
    const CPoint onArc(3 + 2 * std::cos(pi / 3), 2 * std::sin(pi / 3), 3);
    EXPECT_NEAR(rounded.DistanceTo(onArc), 0, 1e-12);
    EXPECT_NEAR(std::fabs(CPoint(3, 0, 0).DistanceTo(onArc) - 2), std::hypot(2.0, 3.0) - 2, 1e-12);
    ASSERT_TRUE(rounded.ClosestPoint(onArc, q, n));
    EXPECT_NEAR(q.DistanceTo(onArc), 0, 1e-12);
    EXPECT_NEAR(n.GetZ(), 0, 1e-12);

    Points measured;
    for (double z : {-2.0, 2.0}) {
        for (double x : {-4.0, -2.0, 0.0, 2.0})
            for (double y : {-2.0, 2.0})
                measured.emplace_back(x, y, z);
        for (double y : {-1.0, 0.0, 1.0})
            measured.emplace_back(5, y, z);
    }
    EXPECT_FALSE(CoversAllSidesFromLines(square, measured));
    EXPECT_TRUE(square.HasPointsOnAllSides(measured));
    CLeastSquares fit;
    CNotch fitted;
    ASSERT_TRUE(fit.FitNotch(measured, CNotch(1, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 1, 1), fitted));
    EXPECT_NEAR(fitted.GetWidth(), 4, 1e-9);
    EXPECT_NEAR(fitted.GetCenterX() + fitted.GetLength() / 2 * fitted.GetLengthAxis().GetX(), 5, 1e-9);
    EXPECT_NEAR(std::max(fit.GetMaximum(), -fit.GetMinimum()), 0, 1e-9);
}

// Moving a notch or an open slot maps its point, turns its directions and keeps its sizes.
TEST(SlotValues, TransformsMapPointsAndTurnDirections)
{
    const CTransform t(CPoint(1, 2, 3), CVector(0, 1, 0), CVector(-1, 0, 0)); // a quarter turn about z
    const CNotch notch(1, CPoint(1, 0, 0), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 10, 4);
    const CNotch moved = notch.Transform(t);
    EXPECT_NEAR(CVector(moved.GetCenter(), CPoint(1, 3, 3)).Length(), 0, 1e-12);
    EXPECT_NEAR(CVector(moved.GetLengthAxis()).Dot(CVector(0, 1, 0)), 1, 1e-12);
    EXPECT_NEAR(CVector(moved.GetNormal()).Dot(CVector(0, 0, 1)), 1, 1e-12);
    EXPECT_EQ(moved.GetShape(), 1);
    EXPECT_EQ(moved.GetLength(), 10);
    EXPECT_EQ(moved.GetWidth(), 4);
    const CNotch back = moved.InverseTransform(t);
    EXPECT_NEAR(CVector(back.GetCenter(), notch.GetCenter()).Length(), 0, 1e-12);
    EXPECT_NEAR(CVector(back.GetLengthAxis()).Dot(CVector(1, 0, 0)), 1, 1e-12);

    const COpenSlot slot(CPlane(CPoint(0, 1, 0), CVector(0, 2, 0)), 3);
    const COpenSlot turned = slot.Transform(t);
    EXPECT_NEAR(CVector(turned.GetPlane().GetPoint(), CPoint(0, 2, 3)).Length(), 0, 1e-12);
    EXPECT_NEAR(turned.GetNormalX(), -1, 1e-12);
    EXPECT_EQ(turned.GetWidth(), 3);
    const COpenSlot restored = turned.InverseTransform(t);
    EXPECT_NEAR(CVector(restored.GetPlane().GetPoint(), CPoint(0, 1, 0)).Length(), 0, 1e-12);
    EXPECT_NEAR(restored.GetNormalY(), 1, 1e-12);
    EXPECT_FALSE(COpenSlot(CPlane(), 3).Transform(t).IsValid());
}

// A rounded closed slot's outline, displaced along its normal by residuals that satisfy the normal equations.
Points ClosedSlotData(const CPoint& centre, const CTransform& place, double length, double width, double noise)
{
    double reach = (length - width) / 2, half = width / 2;
    std::vector<std::pair<CVector, CVector>> at; // outline point, outward normal (local)
    std::vector<int> side;                       // 0 wall, +1 / -1 end
    for (int i = 0; i < 10; ++i) {
        double x = -reach + 2 * reach * (i + 0.5) / 10;
        at.push_back({CVector(x, half, 0), CVector(0, 1, 0)});
        at.push_back({CVector(-x * 0.9, -half, 0), CVector(0, -1, 0)});
        side.insert(side.end(), {0, 0});
    }
    for (int i = 0; i < 8; ++i) {
        double a = -pi / 2 + pi * (i + 0.5) / 8;
        CVector n(std::cos(a), std::sin(a), 0);
        at.push_back({CVector(reach, 0, 0) + n * half, n});
        at.push_back({CVector(-reach, 0, 0) + n * -half, n * -1.0});
        side.insert(side.end(), {1, -1});
    }
    const int count = static_cast<int>(at.size());
    Eigen::MatrixXd columns(count, 5);
    for (int i = 0; i < count; ++i) {
        auto [q, n] = at[static_cast<size_t>(i)];
        int s = side[static_cast<size_t>(i)];
        double lengthColumn = s == 0 ? 0.0 : s * n.GetX() / 2;
        double widthColumn = s == 0 ? 0.5 : 0.5 - s * n.GetX() / 2;
        columns.row(i) << n.GetX(), n.GetY(), n.Dot(CVector(0, 0, 1).Cross(q)), lengthColumn, widthColumn;
    }
    auto r = OrthogonalResiduals(columns, noise, 31);
    Points points;
    for (int i = 0; i < count; ++i) {
        auto [q, n] = at[static_cast<size_t>(i)];
        points.push_back(centre + (q + n * r[static_cast<size_t>(i)]).Transform(place));
    }
    return points;
}

TEST(ClosedSlotFit, FindsTheConstructedSlot)
{
    const CPoint centres[] = {CPoint(1, 2, 3), CPoint(2e3, -4e3, 1e3)};
    for (const CPoint& centre : centres) {
        CTransform place(0, 0, 0, 0.2, -0.1, 0.7);
        Points points = ClosedSlotData(centre, place, 30, 8, 0.005);
        CLeastSquares fit;
        CClosedSlot slot;
        ASSERT_TRUE(fit.FitClosedSlot(points, CClosedSlot(), slot));
        EXPECT_LT(slot.GetCenter().DistanceTo(centre), 1e-6);
        EXPECT_NEAR(slot.GetLength(), 30, 1e-6);
        EXPECT_NEAR(slot.GetWidth(), 8, 1e-6);
        EXPECT_NEAR(std::fabs(CVector(slot.GetLengthAxis()).Dot(CVector(1, 0, 0).Transform(place))), 1, 1e-10);
        EXPECT_NEAR(std::max(fit.GetMaximum(), -fit.GetMinimum()), 0.005, 1e-6);

        CClosedSlot spatial;
        ASSERT_TRUE(fit.FitClosedSlot3D(points, CClosedSlot(0, CPoint(), CUnitVector(CVector(0, 0, 1).Transform(place)),
                                                            CUnitVector(1, 0, 0), 1, 1),
                                        spatial));
        EXPECT_NEAR(spatial.GetLength(), 30, 1e-6);
        EXPECT_NEAR(spatial.GetWidth(), 8, 1e-6);
    }
}

TEST(ClosedSlotFit, RefusesTooFewPointsAndMissingSides)
{
    CLeastSquares fit;
    CClosedSlot slot;
    Points points = ClosedSlotData(CPoint(), CTransform(), 30, 8, 0);
    EXPECT_FALSE(fit.FitClosedSlot(Points(points.begin(), points.begin() + 4), CClosedSlot(), slot));
    CClosedSlot start(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 1, 1);
    EXPECT_FALSE(fit.FitClosedSlot3D(Points(points.begin(), points.begin() + 5), start, slot));
    Points oneWall;
    for (const CPoint& p : points)
        if (p.GetY() > -1)
            oneWall.push_back(p);
    EXPECT_FALSE(fit.FitClosedSlot(oneWall, CClosedSlot(), slot));
}

TEST(NotchFit, RecoversAnExactNotch)
{
    // Walls from the open end at x = -12 to the end arc centred at x = 8, width 6.
    Points points;
    for (int i = 0; i <= 10; ++i) {
        double x = -12 + 2.0 * i;
        points.emplace_back(x, 3, 5);
        points.emplace_back(x - 0.5, -3, 5);
    }
    for (int i = 1; i < 8; ++i) {
        double a = -pi / 2 + pi * i / 8;
        points.emplace_back(8 + 3 * std::cos(a), 3 * std::sin(a), 5);
    }
    CLeastSquares fit;
    CNotch notch;
    ASSERT_TRUE(fit.FitNotch(points, CNotch(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 1, 1), notch));
    EXPECT_NEAR(notch.GetWidth(), 6, 1e-6);
    EXPECT_NEAR(notch.GetCenterX() + notch.GetLength() / 2 * notch.GetLengthAxis().GetX(), 11, 1e-6);
    EXPECT_NEAR(fit.GetMaximum(), 0, 1e-6);
    EXPECT_FALSE(fit.FitNotch(Points(points.begin(), points.begin() + 4), notch, notch));

    // The start gives the end's kind, the normal and the sense of the axis: its point and sizes do not move the fit.
    for (const CNotch& start : {CNotch(0, CPoint(40, -7, 2), CUnitVector(0, 0, 1), CUnitVector(1, 0.2, 0), 90, 30),
                                CNotch(0, CPoint(-5, 0, 0), CUnitVector(0, 0, 1), CUnitVector(0.6, -0.8, 0), 4, 2)}) {
        CNotch again;
        ASSERT_TRUE(fit.FitNotch(points, start, again));
        EXPECT_NEAR(again.GetLength(), notch.GetLength(), 1e-9);
        EXPECT_NEAR(CVector(again.GetCenter(), notch.GetCenter()).Length(), 0.0, 1e-9);
        EXPECT_NEAR(CVector(again.GetLengthAxis()).Dot(CVector(notch.GetLengthAxis())), 1.0, 1e-12);
    }
}

// Points on one line span no width: both walls would be that line, and which side each point
// falls on is rounding. Turned about the normal, some of these rounding lands on both walls; the
// fit refuses every one of them rather than return a notch of width 1e-15.
TEST(NotchFit, PointsOnOneLineMakeNoNotch)
{
    for (int shape : {0, 1})
        for (double turn : {0.0, 0.3, 1.0, 2.0, 2.8, 3.5}) {
            Points points;
            const CVector along(std::cos(turn), std::sin(turn), 0);
            for (int i = 0; i < 9; ++i)
                points.push_back(CPoint(1, 2, 5) + along * (1.3 * i));
            CLeastSquares fit;
            CNotch notch;
            EXPECT_FALSE(fit.FitNotch(points, CNotch(shape, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 1, 1),
                                      notch))
                << "shape " << shape << " turn " << turn;
        }
}

// A short notch turned about its normal and mirrored: the closed end is found where the start notch puts
// it, whichever way the points' principal direction happens to run, and the normal keeps the start's side.
TEST(NotchFit, TheClosedEndAndNormalFollowTheStart)
{
    for (int shape : {0, 1})
        for (double sense : {1.0, -1.0})
            for (double turn : {0.0, 1.0, 2.0, 2.8, 3.5, 4.4, 5.5}) {
                SCOPED_TRACE(testing::Message() << "shape " << shape << " sense " << sense << " turn " << turn);
                const CVector along(sense * std::cos(turn), sense * std::sin(turn), 0),
                    across(-std::sin(turn), std::cos(turn), 0);
                const auto put = [&](Points& points, double x, double y) {
                    points.push_back(CPoint(0, 0, 5) + along * x + across * y);
                };
                // Walls from x = 1.5 to 8, width 6, closed at x = 11.
                Points points;
                for (int i = 0; i <= 3; ++i) {
                    put(points, 2.0 + 2.0 * i, 3);
                    put(points, 1.5 + 2.0 * i, -3);
                }
                for (int i = 1; i < 4; ++i) {
                    const double a = -pi / 2 + pi * i / 4;
                    if (shape == 0)
                        put(points, 8 + 3 * std::cos(a), 3 * std::sin(a));
                    else
                        put(points, 11, 2.0 * (i - 2));
                }
                const CVector normal = along.Cross(across) * -1.0;
                CLeastSquares fit;
                CNotch notch;
                ASSERT_TRUE(fit.FitNotch(points, CNotch(shape, CPoint(), CUnitVector(normal), CUnitVector(along), 1, 1),
                                         notch));
                const CPoint end = notch.GetCenter() + CVector(notch.GetLengthAxis()) * (notch.GetLength() / 2);
                EXPECT_NEAR(CVector(end, CPoint(0, 0, 5) + along * 11).Length(), 0.0, 1e-6);
                EXPECT_NEAR(notch.GetWidth(), 6, 1e-6);
                EXPECT_NEAR(CVector(notch.GetNormal()).Dot(normal), 1.0, 1e-9);
                EXPECT_NEAR(fit.GetMaximum(), 0, 1e-6);
            }
}

// Points on two walls of an open slot, displaced across them by residuals that satisfy the normal equations.
Points OpenSlotData(const CPoint& centre, const CTransform& place, double width, double noise, bool planar)
{
    const int n = 30;
    std::mt19937 random(2);
    std::uniform_real_distribution<double> uniform(-20, 20);
    Eigen::MatrixXd columns(n, planar ? 3 : 4);
    std::vector<CVector> at;
    for (int i = 0; i < n; ++i) {
        double s = i % 2 ? 1.0 : -1.0, u = uniform(random), v = planar ? 0.0 : uniform(random);
        at.emplace_back(u, v, s * width / 2);
        if (planar)
            columns.row(i) << s, 1.0, s * u;
        else
            columns.row(i) << s, 1.0, s * u, s * v;
    }
    auto r = OrthogonalResiduals(columns, noise, 41);
    Points points;
    for (int i = 0; i < n; ++i) {
        double s = i % 2 ? 1.0 : -1.0;
        points.push_back(centre + (at[static_cast<size_t>(i)] + CVector(0, 0, s * r[static_cast<size_t>(i)])).Transform(place));
    }
    return points;
}

TEST(OpenSlotFit, FindsTheConstructedSlotInSpaceAndInAPlane)
{
    CTransform place(0, 0, 0, 0.3, 0.2, -0.4);
    CVector normal = CVector(0, 0, 1).Transform(place);
    const CPoint centres[] = {CPoint(1, 2, 3), CPoint(-3e3, 2e3, 5e3)};
    for (const CPoint& centre : centres) {
        CLeastSquares fit;
        COpenSlot slot;
        ASSERT_TRUE(fit.FitOpenSlot(OpenSlotData(centre, place, 10, 0.01, false), normal + CVector(0.05, 0, 0), slot));
        EXPECT_NEAR(slot.GetWidth(), 10, 1e-6);
        EXPECT_NEAR(slot.GetPlane().DistanceTo(centre), 0, 1e-6);
        EXPECT_NEAR(std::fabs(slot.GetPlane().GetNormal().Dot(normal)), 1, 1e-12);

        COpenSlot planar;
        ASSERT_TRUE(fit.FitOpenSlot2D(OpenSlotData(centre, place, 10, 0.01, true), CVector(0, 1, 0).Transform(place),
                                      planar));
        EXPECT_NEAR(planar.GetWidth(), 10, 1e-4);
        EXPECT_NEAR(planar.GetPlane().DistanceTo(centre), 0, 1e-4);
    }
    CLeastSquares fit;
    COpenSlot slot;
    EXPECT_FALSE(fit.FitOpenSlot({CPoint(0, 0, 0), CPoint(0, 0, 1), CPoint(0, 0, 5)}, CVector(0, 0, 1), slot));
}

TEST(OpenSlotFit, PlanarObjectiveAtZeroIsTheMeanSquare)
{
    COpenSlot start(CPlane(CPoint(), CVector(0, 0, 1)), 2);
    COpenSlotLeastSquares2dObjectiveFunction objective({CPoint(0, 0, 2), CPoint(5, 0, -1)}, start);
    double zero[3] = {0, 0, 0};
    EXPECT_DOUBLE_EQ(objective.Evaluate(zero), (1.0 + 0.0) / 2);
}

} // namespace

// A rounded slot 30 x 8 about the origin, its length along `along` and its width along `across`.
Points RoundedSlotOutline(const CVector& along, const CVector& across)
{
    Points points;
    for (double a : {-11.0, -5.0, 0.0, 5.0, 11.0})
        for (double b : {-4.0, 4.0})
            points.push_back(CPoint() + along * a + across * b);
    for (int k = 0; k <= 6; ++k) {
        const double t = -pi / 2 + pi * k / 6;
        for (double end : {-1.0, 1.0})
            points.push_back(CPoint() + along * (end * (11 + 4 * std::cos(t))) + across * (4 * std::sin(t)));
    }
    return points;
}

TEST(ClosedSlotZone, TheSpatialSlotTiltsItsPlane)
{
    // The start lies in z = 0 along x; each slot's plane is tilted from it by atan(0.05).
    const CClosedSlot start(0, CPoint(), CUnitVector(0, 0, 1), CUnitVector(1, 0, 0), 30, 8);
    const double c = 1 / std::sqrt(1 + 0.05 * 0.05), s = 0.05 * c;
    struct Row {
        const char* what;
        CVector along, across;
        int parameter;
    } rows[] = {
        {"towards the length axis", CVector(c, 0, -s), CVector(0, 1, 0), 2},
        {"across the length axis", CVector(1, 0, 0), CVector(0, c, -s), 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CClosedSlot3DMinimumSeparationObjectiveFunction zone(RoundedSlotOutline(row.along, row.across), start);
        std::vector<double> p(7, 0.0);
        EXPECT_GT(zone.Evaluate(p.data()), 0.004);
        p[static_cast<size_t>(row.parameter)] = 0.05;
        EXPECT_NEAR(zone.Evaluate(p.data()), 0.0, 1e-12);
        const CClosedSlot fitted = zone.GetClosedSlot(p);
        EXPECT_NEAR(CVector(fitted.GetNormal()).Dot(row.along.Cross(row.across)), 1.0, 1e-12);
        EXPECT_NEAR(std::fabs(CVector(fitted.GetLengthAxis()).Dot(row.along)), 1.0, 1e-12);
    }
}

