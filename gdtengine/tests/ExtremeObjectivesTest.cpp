#include "gdtengine/numerics/ExtremeObjectives.h"
#include "gdtengine/numerics/Minimizer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using namespace GDTAnalysis;

namespace
{

double NearestToLine(const Points& points, const CLine& line)
{
    double best = HugeValue;
    for (const CPoint& p : points)
        best = std::min(best, line.DistanceTo(p));
    return best;
}

TEST(InscribedObjectives, CircleMeasuresFromItsAxisLineAndPaysForMovingFar)
{
    // One point 1 above the circle's plane and 3 from its axis, the others 5 from it.
    const Points points = {CPoint(0, 3, 1), CPoint(5, 0, 0), CPoint(-5, 0, 0), CPoint(0, -5, 0)};
    CCircleMaxInscribeObjectiveFunc objective(points, CPoint(), CVector(0, 0, 2), 2.0);
    std::vector<int> kinds;
    int count = -1;
    objective.Initialise(count, kinds);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(kinds, (std::vector<int>{0, 0}));

    const double unmoved[2] = {0, 0};
    EXPECT_DOUBLE_EQ(objective.Evaluate(unmoved), -3.0);
    const CCircle start = objective.GetCircle({0, 0});
    EXPECT_DOUBLE_EQ(start.GetRadius(), 3.0);
    EXPECT_NEAR(start.GetCenter().DistanceTo(CPoint()), 0, 1e-15);
    EXPECT_NEAR(CVector(start.GetNormal()).Cross(CVector(0, 0, 1)).Length(), 0, 1e-15);

    // Moved 1.5 and then 2.5 across the normal: free within the limit of 2, then 100 per unit beyond.
    for (auto [offset, penalty] : {std::pair{1.5, 0.0}, std::pair{2.5, 50.0}}) {
        SCOPED_TRACE(offset);
        const double p[2] = {offset * 0.6, offset * 0.8};
        const CCircle moved = objective.GetCircle({p[0], p[1]});
        EXPECT_NEAR(moved.GetCenter().DistanceTo(CPoint()), offset, 1e-12);
        EXPECT_NEAR(moved.GetCenter().GetZ(), 0, 1e-12);
        const double nearest = NearestToLine(points, CLine(moved.GetCenter(), CVector(0, 0, 1)));
        EXPECT_NEAR(moved.GetRadius(), nearest, 1e-12);
        EXPECT_NEAR(objective.Evaluate(p), penalty - nearest, 1e-9);
    }
}

TEST(InscribedObjectives, CylinderOfTheStartAxisAndAKeptDirection)
{
    // A 1 x 2 box of axis-parallel lines about the z axis; the start axis runs from B = 0 to A = 10 z.
    Points points;
    for (double z : {1.0, 5.0, 9.0})
        for (auto [x, y] : {std::pair{1.0, 0.0}, std::pair{0.0, 2.0}, std::pair{-3.0, 0.0}})
            points.emplace_back(x, y, z);
    const CPoint a(0, 0, 10), b(0, 0, 0);
    CCylinderMaxInscribeObjectiveFunc free(points, a, b, 1.0, false), kept(points, a, b, 1.0, true);
    std::vector<int> kinds;
    int count = -1;
    free.Initialise(count, kinds);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(kinds, (std::vector<int>(4, 0)));
    kinds.clear();
    kept.Initialise(count, kinds);
    EXPECT_EQ(count, 2);

    const double zero[4] = {0, 0, 0, 0};
    EXPECT_DOUBLE_EQ(free.Evaluate(zero), -1.0);
    const CCylinder start = free.GetCylinder({0, 0, 0, 0});
    EXPECT_DOUBLE_EQ(start.GetRadius(), 1.0);
    EXPECT_NEAR(start.GetAxisPoint().DistanceTo(b), 0, 1e-15);
    EXPECT_NEAR(CVector(start.GetAxis()).Dot(CVector(0, 0, 1)), 1, 1e-15);

    // The kept direction moves both ends alike: 0.5 is within the limit, 1.1 is 0.1 beyond (10).
    for (auto [t, penalty] : {std::pair{0.5, 0.0}, std::pair{1.1, 10.0}}) {
        SCOPED_TRACE(t);
        const double p[2] = {t, 0};
        const CCylinder moved = kept.GetCylinder({t, 0});
        EXPECT_NEAR(CVector(moved.GetAxis()).Dot(CVector(0, 0, 1)), 1, 1e-12);
        EXPECT_NEAR(moved.GetAxisLine().DistanceTo(b), t, 1e-12);
        const double nearest = NearestToLine(points, moved.GetAxisLine());
        EXPECT_NEAR(moved.GetRadius(), nearest, 1e-12);
        EXPECT_NEAR(kept.Evaluate(p), penalty - nearest, 1e-9);
    }
}

TEST(InscribedObjectives, OpenSlotIsTheGapBetweenTheNearestPointsOfEachSide)
{
    // First list at z = 2 and 2.5, second at z = -1 and -0.5, the normal along z unmoved.
    const Points above = {CPoint(0, 0, 2), CPoint(3, 1, 2.5)}, below = {CPoint(1, 0, -1), CPoint(-2, 4, -0.5)};
    const COpenSlot start(CPlane(CPoint(), CVector(0, 0, 1)), 3.0);
    auto check = [](auto&& objective, int count) {
        std::vector<int> kinds;
        int found = -1;
        objective.Initialise(found, kinds);
        EXPECT_EQ(found, count);
        EXPECT_EQ(kinds, std::vector<int>(static_cast<size_t>(count), 1));
        const double zero[2] = {0, 0};
        EXPECT_DOUBLE_EQ(objective.Evaluate(zero), -2.5);
        const COpenSlot slot = objective.GetOpenSlot(std::vector<double>(static_cast<size_t>(count), 0.0));
        EXPECT_DOUBLE_EQ(slot.GetWidth(), 2.5);
        EXPECT_NEAR(slot.GetPlane().DistanceTo(CPoint(0, 0, 0.75)), 0, 1e-15);
        EXPECT_NEAR(slot.GetNormalZ(), 1, 1e-15);
    };
    check(COpenSlotMaxInscribeObjectiveFunction(above, below, start), 2);
    check(COpenSlotMaxInscribe2dObjectiveFunction(above, below, start), 1);
}

// A rounded slot about the origin along x, 20 long and 4 wide: end points on the length axis, side
// points 2 and more from it.
const Points roundedSlotPoints = {CPoint(9, 0, 0),  CPoint(11, 0, 0),  CPoint(-10, 0, 0),
                                  CPoint(0, 2, 0),  CPoint(3, 2.5, 0), CPoint(0, -2, 0),
                                  CPoint(-3, -3, 0)};
const CClosedSlot roundedSlot(0, CPoint(), CVector(0, 0, 1), CVector(1, 0, 0), 20, 4);

TEST(InscribedObjectives, RoundedClosedSlotReachesTheNearestPointsOnItsAxis)
{
    CClosedSlotMaxInscribeObjectiveFunction objective(roundedSlotPoints, roundedSlot);
    std::vector<int> kinds;
    int count = -1;
    objective.Initialise(count, kinds);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1}));

    // Width 2 + 2; an end point on the axis reaches as far as it lies: 9 and 10.
    const double zero[3] = {0, 0, 0};
    EXPECT_DOUBLE_EQ(objective.Evaluate(zero), -(19.0 + 4.0));
    const CClosedSlot slot = objective.GetClosedSlot({0, 0, 0});
    EXPECT_DOUBLE_EQ(slot.GetLength(), 19.0);
    EXPECT_DOUBLE_EQ(slot.GetWidth(), 4.0);
    EXPECT_EQ(slot.GetShape(), 0);
    // Its outline passes through the nearest point of each end and each side.
    for (const CPoint& touching : {CPoint(9, 0, 0), CPoint(-10, 0, 0), CPoint(0, 2, 0), CPoint(0, -2, 0)})
        EXPECT_NEAR(slot.DistanceTo(touching), 0, 1e-12);

    // In the slot's own frame an axis offset above -1 leaves the axis along x; at -1 it has no
    // direction and every distance is 0.
    const double turned[3] = {0, 0, 0.3}, flat[3] = {0, 0, -1};
    EXPECT_DOUBLE_EQ(objective.Evaluate(turned), objective.Evaluate(zero));
    EXPECT_NEAR(CVector(objective.GetClosedSlot({0, 0, 0.3}).GetLengthAxis()).Dot(CVector(1, 0, 0)), 1, 1e-15);
    EXPECT_EQ(objective.Evaluate(flat), 0.0);
}

TEST(InscribedObjectives, ClosedSlotCentredBetweenWallsWhereverTheSearchLeavesItsCentre)
{
    // The centre moved 0.3 towards one wall measures 1.7 + 2.3: the slot still lies between the walls.
    CClosedSlotMaxInscribeObjectiveFunction objective(roundedSlotPoints, roundedSlot);
    const CClosedSlot slot = objective.GetClosedSlot({0, 0.3, 0});
    EXPECT_DOUBLE_EQ(slot.GetWidth(), 4.0);
    EXPECT_NEAR(slot.GetCenter().GetY(), 0.0, 1e-12);
    EXPECT_NEAR(slot.DistanceTo(CPoint(0, 2, 0)), 0, 1e-12);
    EXPECT_NEAR(slot.DistanceTo(CPoint(0, -2, 0)), 0, 1e-12);
}

TEST(InscribedObjectives, SpatialClosedSlotReadsThreeOfItsFiveParameters)
{
    CClosedSlot3DMaxInscribeObjectiveFunction objective(roundedSlotPoints, roundedSlot);
    std::vector<int> kinds;
    int count = -1;
    objective.Initialise(count, kinds);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1, 1, 1}));
    const double plain[5] = {0.1, -0.2, 0, 0, 0}, tilted[5] = {0.1, -0.2, 0, 0.4, -0.7};
    EXPECT_DOUBLE_EQ(objective.Evaluate(tilted), objective.Evaluate(plain));
}

TEST(InscribedObjectives, ClosedSlotWithoutPointsOnOneWallIsHugelyWide)
{
    const Points points = {CPoint(9, 0, 0), CPoint(-10, 0, 0), CPoint(0, 2, 0)};
    CClosedSlotMaxInscribeObjectiveFunction objective(points, roundedSlot);
    const double zero[3] = {0, 0, 0};
    EXPECT_LT(objective.Evaluate(zero), -1e100);
    const CClosedSlot slot = objective.GetClosedSlot({0, 0, 0});
    EXPECT_GT(slot.GetWidth(), 1e100);
    EXPECT_LT(slot.GetCenter().DistanceTo(CPoint()), 1.0);
}

TEST(InscribedObjectives, EllipseKeepsItsAxisAndRejectsAnEccentricityBeyondOne)
{
    const CEllipse start(CPoint(), CUnitVector(CVector(0, 0, 1)), CUnitVector(CVector(1, 0, 0)), 0.5, 10.0);
    const Points points = {CPoint(8, 0, 0), CPoint(-9, 0, 0), CPoint(0, 6, 0), CPoint(0, -7, 0)};
    CEllipseMaxInscribeObjectiveFunction objective(points, start);
    std::vector<int> kinds;
    int count = -1;
    objective.Initialise(count, kinds);
    EXPECT_EQ(count, 4);
    EXPECT_EQ(kinds, (std::vector<int>{0, 0, 1, 0}));
    // e' = 1.2 costs 120000, and no ellipse makes the objective smaller than that.
    const double beyond[4] = {0, 0, 0, 0.7};
    EXPECT_GE(objective.Evaluate(beyond), 120000.0);
    // The axis offset leaves the major axis along x in the ellipse's own frame.
    const CEllipse turned = objective.GetEllipse({0, 0, 0.4, 0});
    EXPECT_NEAR(CVector(turned.GetMajorAxis()).Dot(CVector(1, 0, 0)), 1, 1e-15);
    // The nearest point in the scaled distance x² + y²/(1 - e²) sets the semi-major axis: (0, 6).
    EXPECT_NEAR(turned.GetSemiMajorAxis(), 6.0 / std::sqrt(0.75), 1e-12);
}

// At eccentricity 1 the centre moved 15 outside the start ellipse still costs 15 × 100000.
TEST(ExtremeObjectives, EllipseAtEccentricityOneCostsItsCentrePenalty)
{
    const CEllipse start(CPoint(), CUnitVector(CVector(0, 0, 1)), CUnitVector(CVector(1, 0, 0)), 0.5, 10.0);
    const Points points = {CPoint(8, 0, 0), CPoint(-9, 0, 0), CPoint(0, 6, 0), CPoint(0, -7, 0)};
    CEllipseMinCircumscribeObjectiveFunction enclosing(points, start);
    CEllipseMaxInscribeObjectiveFunction empty(points, start);
    const double far[4] = {25, 0, 0, 0.5};
    EXPECT_GE(enclosing.Evaluate(far), 1500000.0);
    EXPECT_GE(empty.Evaluate(far), 1500000.0);
}

// Where no semi-major axis is found the objective stays above its penalty and no ellipse is built:
// a major axis of no length (p2 = -1 in the ellipse's own frame) sees no point off the centre, a
// circle (e' = 0) is not searched, and neither is a set whose every point is the centre.
TEST(ExtremeObjectives, AnEllipseWithoutASemiMajorAxisCostsAtLeastItsPenalty)
{
    const CEllipse start(CPoint(), CUnitVector(CVector(0, 0, 1)), CUnitVector(CVector(1, 0, 0)), 0.5, 10.0);
    const Points points = {CPoint(8, 0, 0), CPoint(-9, 0, 0), CPoint(0, 6, 0), CPoint(0, -7, 0)};
    const Points centred = {CPoint(), CPoint(), CPoint()};
    CEllipseMinCircumscribeObjectiveFunction enclosing(points, start), enclosingCentre(centred, start);
    CEllipseMaxInscribeObjectiveFunction empty(points, start), emptyCentre(centred, start);
    const struct {
        CObjectiveFunction& objective;
        std::vector<double> p;
    } cases[] = {
        {enclosing, {0, 0, -1, 0}}, {empty, {0, 0, -1, 0}}, {enclosing, {0, 0, 0, -0.5}},
        {empty, {0, 0, 0, -0.5}},   {enclosingCentre, {0, 0, 0, 0}}, {emptyCentre, {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.p));
        // The centre stays in the start ellipse: no centre penalty.
        EXPECT_GE(c.objective.Evaluate(c.p.data()), 100000.0);
    }
    EXPECT_FALSE(enclosing.GetEllipse({0, 0, -1, 0}).IsValid());
    EXPECT_FALSE(empty.GetEllipse({0, 0, 0, -0.5}).IsValid());
    EXPECT_FALSE(emptyCentre.GetEllipse({0, 0, 0, 0}).IsValid());
    // A real ellipse costs its two diameters, far below the penalty.
    EXPECT_LT(enclosing.Evaluate(std::vector<double>{0, 0, 0, 0}.data()), 100.0);
}

// Initialise empties the kinds list it is handed before it appends one kind per parameter.
TEST(ExtremeObjectives, InitialiseReplacesTheKindsItIsHanded)
{
    const Points points = roundedSlotPoints;
    const COpenSlot open(CPlane(CPoint(), CVector(0, 0, 1)), 3.0);
    const CEllipse ellipse(CPoint(), CUnitVector(CVector(0, 0, 1)), CUnitVector(CVector(1, 0, 0)), 0.5, 10.0);
    auto check = [](auto&& objective, const std::vector<int>& expected) {
        std::vector<int> kinds = {7, 7, 7};
        int count = -1;
        objective.Initialise(count, kinds);
        EXPECT_EQ(count, static_cast<int>(expected.size()));
        EXPECT_EQ(kinds, expected);
    };
    check(CSphereMinCircumscribeObjectiveFunc(points, CPoint(), 1.0), {0, 0, 0});
    check(CSphereMaxInscribeObjectiveFunc(points, CPoint(), 1.0), {0, 0, 0});
    check(CCircleMaxInscribeObjectiveFunc(points, CPoint(), CVector(0, 0, 1), 1.0), {0, 0});
    check(CCylinderMinCircumscribeObjectiveFunc(points, CPoint(0, 0, 1), CPoint(), 1.0, true), {0, 0});
    check(CCylinderMaxInscribeObjectiveFunc(points, CPoint(0, 0, 1), CPoint(), 1.0, false), {0, 0, 0, 0});
    check(COpenSlotMinCircumscribeObjectiveFunction(points, points, open), {1, 1});
    check(COpenSlotMaxInscribe2dObjectiveFunction(points, points, open), {1});
    check(CClosedSlotMinCircumscribeObjectiveFunction(points, roundedSlot), {0, 0, 1});
    check(CClosedSlot3DMaxInscribeObjectiveFunction(points, roundedSlot), {0, 0, 1, 1, 1});
    check(CEllipseMinCircumscribeObjectiveFunction(points, ellipse), {0, 0, 1, 0});
    check(CEllipseMaxInscribeObjectiveFunction(points, ellipse), {0, 0, 1, 0});
}

} // namespace

namespace ClosedSlotAsGiven
{
// A square-ended slot along x whose walls are y = 2 and y = -2 and whose ends are x = 10 and
// x = -10, and the start a least-squares fit would give it: its centre 0.1 off the walls' middle
// and 0.3 off the ends' middle.
const Points sidePositive = {CPoint(-8, 2, 0), CPoint(-3, 2, 0), CPoint(2, 2, 0), CPoint(7, 2, 0)};
const Points sideNegative = {CPoint(-7, -2, 0), CPoint(-1, -2, 0), CPoint(4, -2, 0), CPoint(8, -2, 0)};
const Points endPositive = {CPoint(10, -1, 0), CPoint(10, 1.5, 0)};
const Points endNegative = {CPoint(-10, -1.5, 0), CPoint(-10, 1, 0)};
const CClosedSlot start(1, CPoint(0.3, 0.1, 0), CVector(0, 0, 1), CVector(1, 0, 0), 20, 4);

// The slot the objective builds as its parameters give it: the sides and ends measured about the
// moved centre itself, the largest distances for the enclosing slot, the smallest for the empty one.
class GivenSlot : public CObjectiveFunction
{
public:
    explicit GivenSlot(bool enclosing) : m_enclosing(enclosing) {}
    double Evaluate(const double* p) override
    {
        const CClosedSlot slot = Slot({p[0], p[1], p[2]});
        return m_enclosing ? slot.GetLength() + slot.GetWidth() : -(slot.GetLength() + slot.GetWidth());
    }
    void Initialise(int& count, std::vector<int>& kinds) override
    {
        kinds = {TranslationKind, TranslationKind, RotationKind};
        count = 3;
    }
    void SetDatumFrame(int, const bool*) override {}
    double EvaluateAtTransform(const CTransform&) override { return 0.0; }
    CClosedSlot Slot(const std::vector<double>& p) const
    {
        const CPoint c(start.GetCenterX() + p[0], start.GetCenterY() + p[1], 0);
        const CUnitVector l(1 + p[2], 0, 0), w = CUnitVector(0, 0, 1).Cross(l);
        const CPlane walls(c, w), ends(c, l);
        auto extreme = [&](const Points& points, const CPlane& plane) {
            double value = m_enclosing ? -HugeValue : HugeValue;
            for (const CPoint& q : points)
                value = m_enclosing ? std::max(value, plane.DistanceTo(q)) : std::min(value, plane.DistanceTo(q));
            return value;
        };
        return CClosedSlot(1, c, CVector(0, 0, 1), l, extreme(endPositive, ends) + extreme(endNegative, ends),
                           extreme(sidePositive, walls) + extreme(sideNegative, walls));
    }

private:
    bool m_enclosing;
};

// How far the slot's outline lies from the points: the largest signed distance (outside positive)
// and the smallest.
std::pair<double, double> Reach(const CClosedSlot& slot, const Points& points)
{
    double low = HugeValue, high = -HugeValue;
    for (const CPoint& q : points) {
        low = std::min(low, slot.DistanceTo(q));
        high = std::max(high, slot.DistanceTo(q));
    }
    return {low, high};
}

// Measured about the moved centre the slot's length and width, and so the objective, do not change
// as the centre moves across or along: the search stays at the start's centre, and the slot it gives
// leaves an end point 0.3 outside the enclosing slot and 0.3 inside the empty one. Centred between
// the walls and the ends it measured, the slot's outline meets all four.
TEST(ClosedSlotObjectives, MeasuredAboutTheMovedCentreTheSlotCrossesItsPoints)
{
    Points all = sidePositive;
    for (const Points* more : {&sideNegative, &endPositive, &endNegative})
        all.insert(all.end(), more->begin(), more->end());
    for (const bool enclosing : {true, false}) {
        SCOPED_TRACE(enclosing ? "enclosing" : "empty");
        GivenSlot given(enclosing);
        const double still[3] = {0, 0, 0}, across[3] = {0, 0.07, 0}, along[3] = {0.2, 0, 0};
        EXPECT_DOUBLE_EQ(given.Evaluate(across), given.Evaluate(still));
        EXPECT_DOUBLE_EQ(given.Evaluate(along), given.Evaluate(still));
        int count = 0;
        std::vector<int> kinds;
        given.Initialise(count, kinds);
        CMinimizeFunction minimiser(count, kinds, &given);
        ASSERT_TRUE(minimiser.Minimize());
        const auto [low, high] = Reach(given.Slot(minimiser.GetSolution()), all);
        if (enclosing)
            EXPECT_GT(high, 0.29);
        else
            EXPECT_LT(low, -0.29);

        const std::vector<double> unmoved{0, 0, 0};
        const CClosedSlot slot =
            enclosing ? CClosedSlotMinCircumscribeObjectiveFunction(all, start).GetClosedSlot(unmoved)
                      : CClosedSlotMaxInscribeObjectiveFunction(all, start).GetClosedSlot(unmoved);
        const auto [nearest, farthest] = Reach(slot, all);
        EXPECT_NEAR(enclosing ? farthest : nearest, 0.0, 1e-12);
        EXPECT_NEAR(slot.GetCenter().GetY(), 0.0, 1e-12);
        EXPECT_NEAR(slot.GetCenter().GetX(), 0.0, 1e-12);
        EXPECT_DOUBLE_EQ(slot.GetWidth(), 4.0);
        EXPECT_DOUBLE_EQ(slot.GetLength(), 20.0);
    }
}
} // namespace ClosedSlotAsGiven
