// Plan steps that construct points: intersections, midpoints, centres, projections, centroids,
// working-frame points and hidden points, checked against positions worked out here; the naming
// rules (moved, incremented, "*" appended, refused), results written back, and the failure texts.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/HiddenPointBar.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/values/MPNames.h"
#include "platform/ui/MessageBoxTypes.h"
#include "uncertainty/TarvoUncertaintyField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace point_construction_test
{

// The step results that Status is compared with. Partial stands beside success and failure: the
// centroid step that finds three of its four listed points ends as 4, while one that finds none of
// its points ends as 3.
constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

Vector Cross(const Vector& a, const Vector& b)
{
    return Vector(a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x);
}

double Dot(const Vector& a, const Vector& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Divides by the length, so a zero vector must not be passed. Unit((0, 3, 4)) has length 5 and
// gives (0, 0.6, 0.8).
Vector Unit(const Vector& v) { return v * (1.0 / std::sqrt(Dot(v, v))); }

// The point of three planes n.x = d, by the triple-product formula.
Vector ThreePlanePoint(const Vector normals[3], const double offsets[3])
{
    // Each offset multiplies the cross product of the other two normals, taken in cyclic order.
    // That product is perpendicular to both of those normals, so in a dot product of the sum with
    // one normal just that plane's own offset survives, times the triple product that is divided
    // out below.
    const Vector sum = Cross(normals[1], normals[2]) * offsets[0] + Cross(normals[2], normals[0]) * offsets[1] +
                       Cross(normals[0], normals[1]) * offsets[2];
    // The divisor is zero when two of the planes are parallel or all three share a direction. Call
    // this with independent normals, as those of PA, PB and PC are; the parallel case is tested
    // without it.
    return sum * (1.0 / Dot(normals[0], Cross(normals[1], normals[2])));
}

// Fixture with one collection, "Part", filled before each test with named planes, lines, curves, a
// circle, a frame and the point group G. The coordinates are chosen so that expected results can
// be worked out by hand, and several tests count the points of G, so a change to one item can
// upset tests that seem unrelated.
class PointConstructionCommands : public CommandRun
{
protected:
    // The working frame: X along world Y, Y along world -X, at (10, 20, 30).
    static inline const Vector kWorkOrigin{10, 20, 30}, kWorkX{0, 1, 0}, kWorkY{-1, 0, 0}, kWorkZ{0, 0, 1};
    // kTilt is (0, 0.6, 0.8), so the points of plane "Tilted" satisfy 0.6 y + 0.8 z = 3.2. It does
    // not depend on x, which is why a line along X can lie wholly in the plane.
    static inline const Vector kTilt = Unit(Vector(0, 3, 4)); // the normal of plane "Tilted", through (0, 0, 4)

    PointConstructionCommands()
    {
        // The step texts address everything as "Part::...", so the collection must have this name
        // before a plan runs.
        part().SetName("Part");
        auto* group = new Container;
        group->SetName("G");
        // G starts with eight points, the number that later tests compare with to show that
        // nothing was added. A and B are 10 apart along X, A2 and B2 are 11 apart along Z (5 to
        // 16), so a rod of length 10 fits the first pair and not the second. H1 occupies a name,
        // at a place no step computes.
        group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
        group->AddTarget(Vector(4, 6, 3), "P2", 0.0);
        group->AddTarget(Vector(7, 1, 0), "P3", 0.0);
        group->AddTarget(Vector(0, 0, 0), "A", 0.0);
        group->AddTarget(Vector(10, 0, 0), "B", 0.0);
        group->AddTarget(Vector(0, 0, 5), "A2", 0.0);
        group->AddTarget(Vector(0, 0, 16), "B2", 0.0);
        group->AddTarget(Vector(-9, -9, -9), "H1", 0.0);
        part().GetBlobs().Add(group);
        // The origin is the unit normal times the offset, which is the plane's nearest point to
        // the world origin. With n of length 1, n.(n d) = d, so the planes agree with the n.x = d
        // form that ThreePlanePoint solves.
        for (int i = 0; i < 3; ++i)
            AddPlane(kPlaneNames[i], kNormals[i] * kOffsets[i], kNormals[i]);
        // Shares its normal with PC but lies at z = 9 instead of 1.5, so these two planes have no
        // point in common.
        AddPlane("Parallel", Vector(0, 0, 9), kNormals[2]);
        AddPlane("Tilted", Vector(0, 0, 4), kTilt);
        AddLine("L1", Vector(0, 0, 0), Vector(10, 0, 0));
        // Passes over L1 at x = 5 with a gap of 3 in z, so the two lines never meet. "Crossing"
        // does meet L1, at (2, 0, 0), and "Beside" runs parallel to it at a distance of 1.
        AddLine("Skew", Vector(5, -5, 3), Vector(5, 5, 3));
        AddLine("Crossing", Vector(2, -1, 0), Vector(2, 1, 0));
        AddLine("Beside", Vector(0, 1, 0), Vector(10, 1, 0));
        AddLine("Upright", Vector(1, 1, 0), Vector(1, 1, 10));
        // Lies at z = 7, 4 above the circle's plane. The expected intersections are at z = 3, so
        // they can come out right only if the line is taken into the circle's plane.
        AddLine("Secant", Vector(-10, 5, 7), Vector(10, 5, 7));   // 3 from the centre in the circle's plane
        AddLine("Tangent", Vector(-10, 7, 3), Vector(10, 7, 3)); // 5 from the centre
        // Runs 8 - 2 = 6 from the centre, just beyond the radius of 5. "Axis" goes through the
        // centre at right angles to the circle's plane, so within that plane it has no direction
        // at all.
        AddLine("Miss", Vector(-10, 8, 3), Vector(10, 8, 3));
        AddLine("Axis", Vector(1, 2, -5), Vector(1, 2, 5));
        // The line in plane "Tilted", parallel to it.
        AddLine("InTilted", Vector(0, 0, 4), Vector(10, 0, 4));
        auto* circle = new Circle;
        circle->SetName("C1");
        Transform centre;
        centre.SetTranslation(Vector(1, 2, 3));
        circle->SetTransform(centre);
        circle->m_radius = 5.0;
        part().GetBlobs().Add(circle);
        auto* frame = new Frame;
        frame->SetName("F1");
        Transform placement;
        // The three axes are unit length and right-handed: X cross Y is (0, 1, 0) x (-1, 0, 0) =
        // (0, 0, 1). FromWorkingFrame and the dot products in the naming test rely on this.
        placement.SetAxes(kWorkX, kWorkY, kWorkZ);
        placement.SetTranslation(kWorkOrigin);
        frame->SetTransform(placement);
        part().GetBlobs().Add(frame);
        // Straight segments stored as curves. They pass each other at x = 5, y = 0, at z = 0 and z
        // = 2, so the point midway between them is (5, 0, 1).
        AddCurve("S1", Vector(0, 0, 0), Vector(10, 0, 0));
        AddCurve("S2", Vector(5, -5, 2), Vector(5, 5, 2));
    }

    static inline const char* kPlaneNames[3] = {"PA", "PB", "PC"};
    // Neither PA and PB nor PB and PC are at right angles, so a dropped or swapped term in the
    // three-plane solution shows up in the result; axis-aligned planes could hide it.
    static inline const Vector kNormals[3] = {Unit(Vector(1, 0.2, 0)), Unit(Vector(0.1, 1, 0.3)), Unit(Vector(0, 0, 1))};
    static inline const double kOffsets[3] = {2.0, -3.0, 1.5};

    Collection& part() { return *document.GetDatabase().GetAt(0); }
    void AddPlane(const char* name, const Vector& origin, const Vector& normal)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        Transform placement;
        placement.Set(origin, normal);
        plane->SetTransform(placement);
        part().GetBlobs().Add(plane);
    }
    void AddLine(const char* name, const Vector& begin, const Vector& end)
    {
        auto* line = new Line;
        line->SetName(name);
        line->SetFromPoints(begin, end);
        part().GetBlobs().Add(line);
    }
    void AddCurve(const char* name, const Vector& begin, const Vector& end)
    {
        auto* curve = new BSCurve;
        curve->SetName(name);
        // release() hands the segment over to the curve object. With get() instead, the temporary
        // smart pointer would delete the segment at the end of this statement and leave the curve
        // with a dangling pointer.
        curve->SetCurve(IwBSplineCurve::CreateLineSegment({begin.x, begin.y, begin.z}, {end.x, end.y, end.z}).release());
        part().GetBlobs().Add(curve);
    }
    MPStep& Step(MPWrapper& plan, int command, std::initializer_list<const char*> texts)
    {
        return AddStepWithTexts(plan, command, texts);
    }
    void ExpectPoint(const char* group, const char* name, const Vector& expected)
    {
        Vector found;
        // A failed ASSERT returns from this helper, not from the test, so an absent point is
        // reported once, its unset position is not compared, and the test's remaining checks still
        // run.
        ASSERT_TRUE(document.FindTarget("Part", group, name, &found)) << name;
        EXPECT_LT(found.Distance(expected), 1e-9) << name << " at " << found.x << ", " << found.y << ", " << found.z;
    }
    // Gives 0 both for a group that does not exist and for one that is empty. The tests that
    // expect 0 therefore show that no point was made, not that no group was made.
    int PointCount(const char* group)
    {
        BlobIndex index;
        return part().GetBlobs().FindGroup(group, index)
                   ? int(static_cast<Container*>(part().GetBlobs().GetAt(index))->GetTargets().GetSize())
                   : 0;
    }
    // The texts logged under one entry type, in log order. Tests compare the whole list, so an
    // extra message fails them just as a missing one does.
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
    // Turns working coordinates into world ones: (1, 2, 3) becomes (10, 20, 30) + (0, 1, 0) + (-2,
    // 0, 0) + (0, 0, 3) = (8, 21, 33).
    static Vector FromWorkingFrame(const Vector& w) { return kWorkOrigin + kWorkX * w.x + kWorkY * w.y + kWorkZ * w.z; }
};

TEST_F(PointConstructionCommands, IntersectionsMidpointsCentresAndProjectionsAreSetOrAdded)
{
    MPWrapper& plan = NewCurrentPlan();
    // The last text of a step names its result. Group R does not exist at the start, so the first
    // step has to create it and the following ones add to it.
    Step(plan, 2822, {"Part::PA", "Part::PB", "Part::PC", "Part::R::Planes"});
    Step(plan, 2833, {"Part::L1", "Part::Skew", "Part::R::Skew"});
    Step(plan, 2833, {"Part::L1", "Part::Crossing", "Part::R::Cross"});
    Step(plan, 2833, {"Part::L1", "Part::Beside", "Part::R::Parallel"});
    Step(plan, 2821, {"Part::Tilted", "Part::Upright", "Part::R::Pierce"});
    Step(plan, 2821, {"Part::Tilted", "Part::InTilted", "Part::R::Along"});
    Step(plan, 2823, {"Part::Secant", "Part::R::Mid"});
    Step(plan, 2825, {"Part::C1", "Part::R::Centre"});
    // Must come before the step that moves P1: the expected projection is computed from P1 at its
    // first position, (1, 2, 3), and not from (5, 0, 0), where P1 ends up.
    Step(plan, 3500, {"Part::G::P1", "Part::Tilted", "Part::R::Projected"});
    Step(plan, 1054, {"Part::S1", "Part::S2", "Part::R::Curves"});
    Step(plan, 2823, {"Part::L1", "Part::G::P1"}); // an existing point is moved, not copied
    // A frame cannot project a point: the step is not refused, the point stays where it is.
    Step(plan, 3500, {"Part::G::P2", "Part::F1", "Part::R::OnFrame"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    ExpectPoint("R", "Planes", ThreePlanePoint(kNormals, kOffsets));
    ExpectPoint("R", "Skew", Vector(5, 0, 1.5)); // the common perpendicular runs from (5,0,0) to (5,0,3)
    ExpectPoint("R", "Cross", Vector(2, 0, 0));
    // Parallel lines have no single closest pair of points. The expected result lies halfway
    // between their begins, (0, 0, 0) and (0, 1, 0).
    ExpectPoint("R", "Parallel", Vector(0, 0.5, 0));
    // (1, 1, t) on the plane through (0, 0, 4) with normal (0, 3, 4)/5: 3 + 4 (t - 4) = 0.
    ExpectPoint("R", "Pierce", Vector(1, 1, 4 - 0.75));
    // The line lies in the plane, so every one of its points would qualify; the begin of the line
    // is the one expected.
    ExpectPoint("R", "Along", Vector(0, 0, 4));
    ExpectPoint("R", "Mid", Vector(0, 5, 7));
    ExpectPoint("R", "Centre", Vector(1, 2, 3));
    const Vector p1(1, 2, 3);
    // p1 - (0, 0, 4) is (1, 2, -1), and its dot product with the normal is 1.2 - 0.8 = 0.4. Taking
    // 0.4 normals away gives (1, 1.76, 2.68), which satisfies 0.6 y + 0.8 z = 3.2.
    ExpectPoint("R", "Projected", p1 - kTilt * Dot(kTilt, p1 - Vector(0, 0, 4)));
    ExpectPoint("R", "Curves", Vector(5, 0, 1));
    ExpectPoint("G", "P1", Vector(5, 0, 0));
    ExpectPoint("R", "OnFrame", Vector(4, 6, 3));
    // Still the eight points of the constructor: P1 was given a new position and no second point
    // was added beside it.
    EXPECT_EQ(PointCount("G"), 8);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PointConstructionCommands, CircleAndLineGiveTwoPointsOneTouchingPointOrNone)
{
    MPWrapper& plan = NewCurrentPlan();
    // The last text is a stem here, not a full name: the points are stored as S1 and S2, in the
    // direction of the line.
    Step(plan, 2819, {"Part::C1", "Part::Secant", "Part::X::S"});
    Step(plan, 2819, {"Part::C1", "Part::Tangent", "Part::X::T"});
    Step(plan, 2819, {"Part::C1", "Part::Miss", "Part::X::M"});
    Step(plan, 2819, {"Part::C1", "Part::Axis", "Part::X::A"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
    // In the circle's plane z = 3 the secant runs 3 from the centre (1, 2): half chord 4.
    ExpectPoint("X", "S1", Vector(1 - 4, 5, 3));
    ExpectPoint("X", "S2", Vector(1 + 4, 5, 3));
    ExpectPoint("X", "T1", Vector(1, 7, 3));
    // A tangent line still fills both names, with the same position. Code that reads the results
    // must not take two names to mean two different points.
    ExpectPoint("X", "T2", Vector(1, 7, 3));
    // S1, S2, T1 and T2. The missing line and the axis add nothing under M or A, though their
    // steps count as successes.
    EXPECT_EQ(PointCount("X"), 4);
}

TEST_F(PointConstructionCommands, OriginAndWorkingPointsTakeTheNextFreeNameAndWriteItBack)
{
    // The frame must be applied before the plan runs, since the second step reads its "1, 2, 3" in
    // working coordinates and the first and third report their results in them. The lambda looks
    // up F1's index, because BlobRef needs the collection and the index together.
    ASSERT_TRUE(document.ApplyWorkingFrame(BlobRef(part().GetRef(), [&] {
        BlobIndex index;
        part().GetBlobs().FindByName("F1", index, nullptr);
        return index;
    }())));
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2824, {"Part::C1", "Part::G::P1"});
    Step(plan, 2520, {"Part::G::P1", "1, 2, 3"});
    Step(plan, 2824, {"Part::F1", "Part::G::A"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    // P1 to P3 are taken: P4, then P5; a name without a number gets one.
    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 0, 1).m_value.m_target, CString("P4"));
    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 1, 0).m_value.m_target, CString("P5"));
    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 2, 1).m_value.m_target, CString("A1"));
    ExpectPoint("G", "P4", Vector(1, 2, 3));
    ExpectPoint("G", "P5", FromWorkingFrame(Vector(1, 2, 3)));
    ExpectPoint("G", "A1", kWorkOrigin);
    // F1 is itself the working frame, so its origin has working coordinates (0, 0, 0), although
    // the point A1 stands at (10, 20, 30) in the world.
    EXPECT_LT(OwnValue<MPArgReturnVector>(plan, 2, 2).m_value.Distance(Vector()), 1e-9);
    const Vector offset = Vector(1, 2, 3) - kWorkOrigin;
    // Dot products with the axes are enough to invert the frame because the axes are perpendicular
    // unit vectors. The offset (-9, -18, -27) becomes (-18, 9, -27). The step returns these
    // coordinates once as a vector and again as three separate numbers.
    const Vector working(Dot(offset, kWorkX), Dot(offset, kWorkY), Dot(offset, kWorkZ));
    EXPECT_LT(OwnValue<MPArgReturnVector>(plan, 0, 2).m_value.Distance(working), 1e-9);
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 0, 3).m_value, working.x, 1e-9);
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 0, 4).m_value, working.y, 1e-9);
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 0, 5).m_value, working.z, 1e-9);
}

TEST_F(PointConstructionCommands, CentroidOfTheFoundPointsTakesAStarWhileItsNameIsTaken)
{
    MPWrapper& plan = NewCurrentPlan();
    // Three of the four names exist, so the average is taken over three points: (12/3, 9/3, 6/3) =
    // (4, 3, 2). The result name P1 is taken by one of the inputs, which has to keep its own
    // position.
    MPStep& some = Step(plan, 2527, {"", "Part::G::P1"});
    for (const char* name : {"Part::G::P1", "Part::G::P2", "Part::G::P3", "Part::G::Nope"})
        AddListEntry<MPPointNameArguement>(some, 0, name);
    MPStep& all = Step(plan, 2527, {"", "Part::G::C"});
    for (const char* name : {"Part::G::P1", "Part::G::P2"})
        AddListEntry<MPPointNameArguement>(all, 0, name);
    MPStep& none = Step(plan, 2527, {"", "Part::G::D"});
    AddListEntry<MPPointNameArguement>(none, 0, "Part::G::Nope");
    MPStep& notAList = Step(plan, 2527, {"", "Part::G::E"});
    ASSERT_TRUE(notAList.GetArgumentAt(0)->SetReference(1, 1)); // a point name, not a list
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 3), kFailure);
    EXPECT_EQ(Status(plan, 0), kPartial);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    EXPECT_EQ(Status(plan, 2), kFailure);
    ExpectPoint("G", "P1*", Vector(4, 3, 2));
    ExpectPoint("G", "P1", Vector(1, 2, 3));
    ExpectPoint("G", "C", Vector(2.5, 4, 3));
    EXPECT_FALSE(document.FindTarget("Part", "G", "D"));
    // The one logged text belongs to the argument that is no list. The step whose single point is
    // missing also fails, but logs nothing, so its status is the only sign of it.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Error reading Point List Argument"}));
}

TEST_F(PointConstructionCommands, HiddenPointsOfNewRodsAreNamedFreeOrReplaceAfterAYes)
{
    // New rods are numbered from the count before the run, so the checks hold whether or not the
    // document already has rods.
    const int rods = int(document.m_hiddenPointBars.GetSize());
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2748, {"10", "15", "0.5"});
    Step(plan, 2748, {"10", "2", "0"});
    MPStep& tip = Step(plan, 2746, {"Part::G::A", "Part::G::B", "", "FALSE", "Part::G::H1"});
    // The rod number is taken from result 3 of step 0 while the plan runs, so the step that makes
    // the rod has to come first. A step inserted ahead of it would shift the index this reference
    // uses.
    tip.GetArgumentAt(2)->SetReference(0, 3);
    // A and B 11 apart: beyond the first rod's tolerance, within the second's (none).
    MPStep& stretched = Step(plan, 2746, {"Part::G::A2", "Part::G::B2", "", "TRUE", "Part::G::H1"});
    stretched.GetArgumentAt(2)->SetReference(0, 3);
    MPStep& untested = Step(plan, 2746, {"Part::G::A2", "Part::G::B2", "", "FALSE", "Part::K::Tip"});
    untested.GetArgumentAt(2)->SetReference(1, 3);
    // The answer is prepared before the run because the question comes up in the middle of it.
    // Only the step with "TRUE" and the taken name H1 leads to a replacement; the one with "FALSE"
    // takes the next free name, H2, instead.
    ui.AnswerMessageBox(IDYES, "Delete point:");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 0, 3).m_value, rods);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 1, 3).m_value, rods + 1);
    ASSERT_EQ(int(document.m_hiddenPointBars.GetSize()), rods + 2);
    const HiddenPointBar& first = document.m_hiddenPointBars[static_cast<unsigned long>(rods)];
    EXPECT_EQ(first.m_dDistanceAB, 10.0);
    EXPECT_EQ(first.m_dDistanceToC, 15.0);
    EXPECT_EQ(first.m_dToleranceAB, 0.5);
    EXPECT_EQ(first.m_bMeasureFromA, 1);

    EXPECT_EQ(Status(plan, 2), kSuccess);
    EXPECT_EQ(OwnValue<MPArgReturnPointName>(plan, 2, 4).m_value.m_target, CString("H2"));
    ExpectPoint("G", "H2", Vector(15, 0, 0));
    // The ends are 11 apart and the rod says 10, which exceeds the tolerance of 0.5. The step
    // still makes its point, but ends as partial and logs the distance text. The second rod's
    // tolerance of 0 switches the check off, so the same pair of ends passes with it.
    EXPECT_EQ(Status(plan, 3), kPartial);
    ExpectPoint("G", "H1", Vector(0, 0, 20)); // replaced: 15 from A2 towards B2
    EXPECT_EQ(Status(plan, 4), kSuccess);
    Vector tipPosition;
    ASSERT_TRUE(document.FindTarget("Part", "K", "Tip", &tipPosition));
    // Measured 2 from A2 (0, 0, 5) towards B2, although the ends are not 10 apart: the direction
    // comes from the points and the length from the rod.
    EXPECT_LT(tipPosition.Distance(Vector(0, 0, 7)), 1e-9);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Hidden point interpoint distance checks out of tolerance"}));
}

TEST_F(PointConstructionCommands, HiddenPointCarriesTheFieldOfItsEnds)
{
    BlobIndex index;
    ASSERT_TRUE(part().GetBlobs().FindGroup("G", index));
    auto& group = *static_cast<Container*>(part().GetBlobs().GetAt(index));
    TargetIndex a;
    ASSERT_TRUE(group.GetTargets().FindTarget("A", a));
    // Samples are offsets from the point's own position. A is at the origin, so here offset and
    // sampled position coincide; B gets no sample and stays at (10, 0, 0).
    group.GetTargets().GetTarget(a)->GetUncertaintyField().AddSample(Vector(0, 1, 0));
    const int rod = document.AddHiddenPointBar(10, 20, 0);
    MPWrapper& plan = NewCurrentPlan();
    // The string made by to_string lives until the end of this statement, so its c_str() is valid
    // during the call but must not be kept for later.
    Step(plan, 2746, {"Part::G::A", "Part::G::B", std::to_string(rod).c_str(), "FALSE", "Part::G::Tip"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    TargetIndex tip;
    ASSERT_TRUE(group.GetTargets().FindTarget("Tip", tip));
    const TarvoUncertaintyField& field = group.GetTargets().GetTarget(tip)->GetUncertaintyField();
    ASSERT_EQ(field.GetSampleCount(), 1);
    // A moved to (0, 1, 0): the tip 20 along the unit direction towards B, from the sampled A.
    const Vector sampleA(0, 1, 0);
    // The direction (10, -1, 0) has length 10.05, so the sampled tip is about (19.901, -0.990, 0).
    // Less the nominal tip (20, 0, 0), the stored sample is about (-0.099, -0.990, 0): the tip
    // swings the other way from A, because it lies beyond B.
    const Vector sampled = sampleA + Unit(Vector(10, 0, 0) - sampleA) * 20.0;
    EXPECT_LT(field.GetSample(0).Distance(sampled - Vector(20, 0, 0)), 1e-6); // samples are kept in single precision
}

// One step that must fail with exactly one logged text. The test compares the texts in step order,
// so a case that logs none or two would throw the whole list out.
struct FailureCase {
    int command;
    std::vector<const char*> texts; // "" keeps the catalogue's value (a blank point name)
    const char* error;
};

TEST_F(PointConstructionCommands, MissingItemsAndBadNamesFailWithTheirTexts)
{
    const std::vector<FailureCase> cases = {
        {2822, {"Part::PA", "Part::Nope", "Part::PC", "Part::R::X"}, "Unable to locate Plane Nope"},
        {2822, {"Part::PA", "Part::PB", "Part::PC", ""}, "Blank Group or Target Names Not Allowed! Group::Target"},
        {2833, {"Part::L1", "Part::Nope", "Part::R::X"}, "Line not found"},
        {2821, {"Part::Tilted", "Part::Nope", "Part::R::X"}, "Unable to locate Line Nope"},
        {2821, {"Part::Nope", "Part::L1", "Part::R::X"}, "Unable to locate Plane Nope"},
        {1054, {"Part::S1", "Part::Nope", "Part::R::X"}, "B-Spline Part::Nope not found"},
        {1054, {"Part::S1", "Part::S2", "Part::G::P1"}, "Point name G::P1 already exists."},
        {2819, {"Part::Nope", "Part::L1", "Part::R::X"}, "Unable to locate Circle Nope"},
        {2819, {"Part::C1", "Part::Nope", "Part::R::X"}, "Unable to locate Line Nope"},
        {2823, {"Part::Nope", "Part::R::X"}, "Unable to locate Line Nope"},
        {2825, {"Part::L1", "Part::R::X"}, "Unable to locate Circle L1"},
        {2825, {"Part::C1", ""}, "Blank Group or Target Names Not Allowed! Group::Target"},
        {3500, {"Part::G::Nope", "Part::Tilted", "Part::R::X"}, "Point to project not found"},
        {3500, {"Part::G::P1", "Part::Nope", "Part::R::X"}, "Unable to locate Object Nope"},
        {2824, {"Part::Nope", "Part::R::X"}, "Unable to locate object Nope"},
        {2520, {"", "1, 2, 3"}, "Blank Group or Target Names Not Allowed! Group::Target"},
        {2746, {"Part::G::A", "Part::G::Nope", "0", "FALSE", "Part::R::X"}, "Hidden point rod targets not found"},
        {2746, {"Part::G::A", "Part::G::B", "0", "FALSE", ""}, "Blank Group or Target Names Not Allowed!"},
        {2746, {"Part::G::A", "Part::G::B", "99", "FALSE", "Part::R::X"}, "Hidden Point Rod missing in database!"},
        {2746, {"Part::G::A", "Part::G::B", "-1", "FALSE", "Part::R::X"}, "Hidden Point Rod missing in database!"},
    };
    MPWrapper& plan = NewCurrentPlan();
    for (const FailureCase& row : cases) {
        MPStep& step = AddCommandStep(plan, row.command);
        for (size_t i = 0; i < row.texts.size(); ++i)
            if (*row.texts[i])
                SetText(step, int(i), row.texts[i]);
    }
    // Names with a blank part cannot be typed: they are set.
    for (const char* group : {" ", "R"}) {
        MPStep& blank = Step(plan, 2527, {"", ""});
        AddListEntry<MPPointNameArguement>(blank, 0, "Part::G::P1");
        // The cast is unchecked: argument 1 of this command has to hold a point name of its own.
        // The loop gives one step a blank group with the name X, and the other the group R with a
        // blank point name.
        MPPointName& name = static_cast<MPArgReturnPointName*>(blank.GetArgumentAt(1)->GetOwnValue())->m_value;
        name.m_group = group;
        name.m_target = *group == 'R' ? " " : "X";
    }
    ASSERT_TRUE(RunPlan(plan));
    std::vector<std::string> expected;
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(Status(plan, int(i)), kFailure) << cases[i].command << " " << cases[i].error;
        expected.push_back(cases[i].error);
    }
    // The two blank-name steps follow the table's cases, so their indices are counted from its
    // size and stay right when cases are added.
    EXPECT_EQ(Status(plan, int(cases.size())), kFailure);
    EXPECT_EQ(Status(plan, int(cases.size()) + 1), kFailure);
    expected.push_back("Blank group names are not allowed!");
    expected.push_back("Blank point names are not allowed!");
    EXPECT_EQ(Errors(), expected);
    // Nothing was made on the way.
    EXPECT_EQ(PointCount("R"), 0);
    // One case names G::P1 as its result and is refused because the point exists; its position
    // shows that it was not overwritten either.
    ExpectPoint("G", "P1", Vector(1, 2, 3));
}

TEST_F(PointConstructionCommands, ParallelPlanesAreToldAndFailTheStep)
{
    ui.AnswerMessageBox(IDOK, "Error Intersecting 3 planes to form a point.");
    MPWrapper& plan = NewCurrentPlan();
    // PC and Parallel have the same normal, so the triple product is zero and there is no common
    // point. This failure is told in a message box and not in the log, which is why the log must
    // stay empty.
    Step(plan, 2822, {"Part::PA", "Part::PC", "Part::Parallel", "Part::R::X"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kFailure);
    EXPECT_EQ(PointCount("R"), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(PointConstructionCommands, DeclinedReplacementKeepsThePointAndMakesNoSecond)
{
    const int rod = document.AddHiddenPointBar(10, 15, 0);
    ui.AnswerMessageBox(IDNO, "Delete point:");
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2746, {"Part::G::A", "Part::G::B", std::to_string(rod).c_str(), "TRUE", "Part::G::H1"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kFailure);
    ExpectPoint("G", "H1", Vector(-9, -9, -9));
    // Still eight points: after a No, the step neither replaces H1 nor falls back to a free name
    // such as H2.
    EXPECT_EQ(PointCount("G"), 8);
}

TEST_F(PointConstructionCommands, ReplacingAnEndOfTheRodLeavesNoTipToCompute)
{
    const int rod = document.AddHiddenPointBar(10, 15, 0);
    ui.AnswerMessageBox(IDYES, "Delete point:");
    MPWrapper& plan = NewCurrentPlan();
    // The result name is also the rod's second end. After the Yes, B is deleted and the tip then
    // has no end to be computed from, so the step fails and B stays deleted.
    Step(plan, 2746, {"Part::G::A", "Part::G::B", std::to_string(rod).c_str(), "TRUE", "Part::G::B"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kFailure);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Hidden point rod targets not found"}));
    EXPECT_FALSE(document.FindTarget("Part", "G", "B"));
}

} // namespace point_construction_test
