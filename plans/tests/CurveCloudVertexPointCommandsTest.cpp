// Plan steps that make points along B-spline curves (by distance, by count), at objects' vertices,
// from a cloud (thinned or not) and a cloud from a point group: positions checked against arc
// lengths, angles and placements worked out here; the names made free and written back; failures.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "kernel/IwBSplineCurve.h"
#include "objects/BSCurve.h"
#include "objects/Container.h"
#include "objects/Plane.h"
#include "objects/Target.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/values/MPNames.h"
#include "surfacing/Cloud.h"
#include "surfacing/CloudPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <iterator>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

namespace curve_cloud_vertex_point_test
{

// Step outcomes as Status() gives them. Here kPartial is expected of a single step: the group
// whose point offsets differ, which still yields its cloud.
constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

using Points = std::vector<std::pair<std::string, Vector>>;

// Each test starts from a fresh document whose collection at index 0 is renamed Part and filled
// with curves, planes, groups and one cloud. A test adds steps to a plan, runs it, then looks the
// results up by name. Several of the names set up here are asked for again as result names, so
// renaming one changes what the tests expect.
class CurveCloudVertexPoints : public CommandRun
{
protected:
    CurveCloudVertexPoints()
    {
        part().SetName("Part");
        AddCurve("Ten", IwBSplineCurve::CreateLineSegment({0, 0, 0}, {10, 0, 0}), Transform());
        // The same segment placed along world Y from (1, 2, 3).
        Transform turned;
        // Local X becomes world Y, and Y becomes -X so that the axes stay right-handed. The point
        // 3 along the segment therefore lands at (1, 2, 3) + 3 * (0, 1, 0) = (1, 5, 3).
        turned.SetAxes(Vector(0, 1, 0), Vector(-1, 0, 0), Vector(0, 0, 1));
        turned.SetTranslation(Vector(1, 2, 3));
        AddCurve("Moved", IwBSplineCurve::CreateLineSegment({0, 0, 0}, {10, 0, 0}), turned);
        // A quarter circle of radius 2: a rational curve whose parameter is not its arc length.
        AddCurve("Arc", IwBSplineCurve::CreateArc({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, 2.0, 90.0), Transform());
        // The two planes differ in height alone, so the z of a vertex tells which plane it came
        // from.
        AddPlane("Pl", Vector(0, 0, 7));
        AddPlane("Pl2", Vector(0, 0, -1));
        // The name ends in a digit on purpose: when it is asked for again, the number itself is
        // raised, giving Line8 and not Line71.
        AddGroup("Line7", {{"X", {0, 0, 0}}}, 0.0, 0.0);
        AddGroup("Pts", {{"Old", {9, 9, 9}}}, 0.0, 0.0);
        AddGroup("Even", {{"E1", {1, 0, 0}}, {"E2", {0, 1, 0}}, {"E3", {0, 0, 1}}}, 0.25, 0.0);
        Container& uneven = AddGroup("Uneven", {{"U1", {1, 1, 0}}, {"U2", {2, 2, 0}}}, 0.25, 0.0);
        // Just the second offset of the second point differs, 0.1 against 0. That is enough for
        // both cloud offsets to be left at zero, although 0.25 is common to the two points.
        uneven.GetTargets().GetTarget(TargetIndex(1))->SetOffsets(0.25, 0.1);
        auto* cloud = new Cloud;
        cloud->SetName("Cl");
        for (const Vector& p : kCloud)
            cloud->AddPoint(p);
        part().GetBlobs().Add(cloud);
    }

    // Laid out for a spacing of 1: the second point is 0.5 from the first, the fourth 0.4 from the
    // third and the last 0.9 from the fifth, so these three drop out when the cloud is thinned.
    static inline const Vector kCloud[6] = {{0, 0, 0}, {0.5, 0, 0}, {1.2, 0, 0}, {1.6, 0, 0}, {3, 0, 0}, {3, 0.9, 0}};

    Collection& part() { return *document.GetDatabase().GetAt(0); }
    // The curve geometry is released into SetCurve, so the caller's pointer is empty afterwards.
    void AddCurve(const char* name, std::unique_ptr<IwBSplineCurve> geometry, const Transform& placement)
    {
        auto* curve = new BSCurve;
        curve->SetName(name);
        curve->SetCurve(geometry.release());
        curve->SetTransform(placement);
        part().GetBlobs().Add(curve);
    }
    // A plane whose outline is a square of side 4 about its origin.
    void AddPlane(const char* name, const Vector& origin)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        Transform placement;
        placement.SetTranslation(origin);
        plane->SetTransform(placement);
        plane->MakeSquareOutline(4.0);
        part().GetBlobs().Add(plane);
        plane->UpdateGeometry();
    }
    // Gives all the points the same two offsets. The group is returned so that a caller can change
    // one point afterwards, as the constructor does for Uneven.
    Container& AddGroup(const char* name, const std::vector<std::pair<const char*, Vector>>& points, double planar,
                        double radial)
    {
        auto* group = new Container;
        group->SetName(name);
        for (const auto& [point, position] : points) {
            const TargetIndex at = group->AddTarget(position, point, 0.0);
            group->GetTargets().GetTarget(at)->SetOffsets(planar, radial);
        }
        part().GetBlobs().Add(group);
        return *group;
    }
    // The texts fill the arguments from the first one on. For the curve and vertex commands the
    // first argument is a list, whose entries are added afterwards with Objects198.
    MPStep& Step(MPWrapper& plan, int command, std::initializer_list<const char*> texts)
    {
        return AddStepWithTexts(plan, command, texts);
    }
    // Appends one entry for each name, in the order given; that order decides the order and
    // numbering of the points made.
    static void Objects198(MPStep& step, int argument, std::initializer_list<const char*> names)
    {
        for (const char* name : names)
            AddListEntry<MPCollectionObjectNameArguement>(step, argument, name);
    }
    // Null when there is no such group, which the tests also use to show that a step made nothing.
    // The cast is unchecked and relies on FindGroup finding containers.
    Container* Group(const char* name)
    {
        BlobIndex index;
        return part().GetBlobs().FindGroup(name, index) ? static_cast<Container*>(part().GetBlobs().GetAt(index))
                                                        : nullptr;
    }
    Cloud* CloudNamed(const char* name)
    {
        BlobIndex index;
        return part().GetBlobs().FindCloud(name, index) ? static_cast<Cloud*>(part().GetBlobs().GetAt(index)) : nullptr;
    }
    // Compares names and positions index by index, so the order of the points counts. The size is
    // asserted first because the loop reads as many points as are expected. A failed ASSERT leaves
    // only this helper; the test itself goes on.
    void ExpectContents(const char* name, const Points& expected, double tolerance = 1e-6)
    {
        Container* group = Group(name);
        ASSERT_NE(group, nullptr) << name;
        ASSERT_EQ(group->GetTargets().GetSize(), expected.size()) << name;
        for (size_t i = 0; i < expected.size(); ++i) {
            const Target& point = *group->GetTargets().GetTarget(TargetIndex(int(i)));
            EXPECT_EQ(std::string(point.GetName().GetString()), expected[i].first) << name << " " << i;
            EXPECT_LT(point.GetPosition()->Distance(expected[i].second), tolerance)
                << name << " " << expected[i].first;
        }
    }
    // Reads the name an argument holds after the run, which may be a raised one. An argument
    // without a value gives "?", so the comparison fails with a message instead of reading through
    // null. The cast is right only for arguments holding an object name.
    static std::string ObjectName(MPWrapper& plan, int step, int argument)
    {
        MPArgReturn* value = nullptr;
        if (!plan.GetStepAt(step)->GetArgumentValue(argument, value))
            return "?";
        return static_cast<MPArgReturnCollectionObjectName*>(value)->m_value.m_object.GetString();
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
};

// The quarter circle's point at an angle in degrees.
Vector ArcPoint(double degrees)
{
    const double t = degrees * std::numbers::pi / 180.0;
    // The factor 2 is the radius of the curve Arc; 45 degrees gives about (1.414, 1.414, 0).
    return Vector(2 * std::cos(t), 2 * std::sin(t), 0);
}

// Command 3501 sets points a given distance apart, 3502 a given number of points evenly from end
// to end. Results are looked up by step index, 0 to 8 in the order added, so a step put in between
// shifts the indexes used below.
TEST_F(CurveCloudVertexPoints, PointsFollowTheArcLengthOfPlacedCurves)
{
    MPWrapper& plan = NewCurrentPlan();
    // The length 10 is no multiple of 3: points fall at 0, 3, 6 and 9, and the remaining 1 gets no
    // extra point at the end of the curve.
    MPStep& byThree = Step(plan, 3501, {"", "3", "Part::ByThree"});
    Objects198(byThree, 0, {"Part::Ten::B-Spline"});
    // Here the distance divides the length exactly, 10 / 2.5 = 4, and the end point has to be
    // there as the fifth; rounding in the arc length must not lose it.
    MPStep& byHalves = Step(plan, 3501, {"", "2.5", "Part::Halves"});
    Objects198(byHalves, 0, {"Part::Ten::B-Spline"});
    MPStep& twoCurves = Step(plan, 3501, {"", "3", "Part::Two"});
    Objects198(twoCurves, 0, {"Part::Ten::B-Spline", "Part::Pl::Plane", "Part::Moved::B-Spline", "Part::Gone::B-Spline"});
    // Five points leave four gaps, so the 90 degrees are cut into steps of 22.5.
    MPStep& arc = Step(plan, 3502, {"", "5", "Part::OnArc"});
    Objects198(arc, 0, {"Part::Arc::B-Spline"});
    MPStep& ends = Step(plan, 3502, {"", "2", "Part::Ends"});
    Objects198(ends, 0, {"Part::Moved::B-Spline"});
    // Counts below two cannot span the curve, so one, zero and a negative count are all expected
    // to give a single point halfway along. The three steps share one result name to show it
    // raised twice.
    for (const char* count : {"1", "0", "-3"}) {
        MPStep& middle = Step(plan, 3502, {"", count, "Part::Middle"});
        Objects198(middle, 0, {"Part::Arc::B-Spline"});
    }
    MPStep& noCurve = Step(plan, 3501, {"", "1", "Part::Line7"});
    Objects198(noCurve, 0, {"Part::Pl::Plane"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    ExpectContents("ByThree", {{"P0", {0, 0, 0}}, {"P1", {3, 0, 0}}, {"P2", {6, 0, 0}}, {"P3", {9, 0, 0}}});
    ExpectContents("Halves",
                   {{"P0", {0, 0, 0}}, {"P1", {2.5, 0, 0}}, {"P2", {5, 0, 0}}, {"P3", {7.5, 0, 0}}, {"P4", {10, 0, 0}}});
    // The second curve's points go on numbering; the plane and the missing name add nothing.
    ExpectContents("Two", {{"P0", {0, 0, 0}},
                           {"P1", {3, 0, 0}},
                           {"P2", {6, 0, 0}},
                           {"P3", {9, 0, 0}},
                           {"P4", {1, 2, 3}},
                           {"P5", {1, 5, 3}},
                           {"P6", {1, 8, 3}},
                           {"P7", {1, 11, 3}}});
    // On a circle equal arc lengths are equal angles. Points spaced evenly in the curve's
    // parameter would miss the inner angles by far more than the tolerance.
    ExpectContents("OnArc", {{"P0", ArcPoint(0)},
                             {"P1", ArcPoint(22.5)},
                             {"P2", ArcPoint(45)},
                             {"P3", ArcPoint(67.5)},
                             {"P4", ArcPoint(90)}});
    // With two points just the ends are left: the start (1, 2, 3) and, 10 along world Y, (1, 12,
    // 3).
    ExpectContents("Ends", {{"P0", {1, 2, 3}}, {"P1", {1, 12, 3}}});
    // Each of the three steps found its name taken and raised it; one point at half the arc each.
    ExpectContents("Middle", {{"P0", ArcPoint(45)}});
    ExpectContents("Middle1", {{"P0", ArcPoint(45)}});
    ExpectContents("Middle2", {{"P0", ArcPoint(45)}});
    // Step 7 is the last of the three, with the count -3.
    EXPECT_EQ(ObjectName(plan, 7, 2), "Middle2");
    // No curve in the list: no group, but the free name is written back.
    EXPECT_EQ(ObjectName(plan, 8, 2), "Line8");
    EXPECT_EQ(Group("Line8"), nullptr);
    // The plane and the missing name in the lists above were passed over without a logged message.
    EXPECT_TRUE(Errors().empty());
}

// Command 3503 turns the vertices of the listed objects into the points of one group. The
// numbering starts again at 0 for each object, so names repeat within the group and just the
// position tells such points apart.
TEST_F(CurveCloudVertexPoints, VerticesOfPlacedObjectsKeepTheirNamesSideBySide)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& both = Step(plan, 3503, {"", "Part::Pts"});
    Objects198(both, 0, {"Part::Pl::Plane", "Part::Pl2::Plane"});
    MPStep& none = Step(plan, 3503, {"", "Part::Bare"});
    Objects198(none, 0, {"Part::Ten::B-Spline"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    // Pts was taken, so a new group got the raised name, and the check further down shows that the
    // old one kept its single point.
    EXPECT_EQ(ObjectName(plan, 0, 1), "Pts1");
    ExpectContents("Pts1", {{"0", {2, -2, 7}},
                            {"1", {2, 2, 7}},
                            {"2", {-2, 2, 7}},
                            {"3", {-2, -2, 7}},
                            {"0", {2, -2, -1}},
                            {"1", {2, 2, -1}},
                            {"2", {-2, 2, -1}},
                            {"3", {-2, -2, -1}}});
    ExpectContents("Pts", {{"Old", {9, 9, 9}}});
    // Made even though the curve has no vertices.
    ExpectContents("Bare", {});
}

// Command 2858 copies a cloud's records into a group, here with a name prefix, a first number, an
// offset, a switch for thinning with its spacing, and a last switch that lets the points join an
// existing group.
TEST_F(CurveCloudVertexPoints, CloudRecordsBecomeNumberedPointsThinnedToTheSpacing)
{
    MPWrapper& plan = NewCurrentPlan();
    // A spacing of 1.0 is given but thinning is off, so all six records must come through.
    Step(plan, 2858, {"Part::Cl", "Part::All", "S", "7", "0.25", "FALSE", "1.0", "FALSE"});
    Step(plan, 2858, {"Part::Cl", "Part::Pts", "S", "7", "0", "TRUE", "1.0", "TRUE"});
    // Starts just below 1000: numbers are padded to three digits but not cut, so Q999 is followed
    // by Q1000.
    Step(plan, 2858, {"Part::Cl", "Part::Big", "Q", "998", "0", "FALSE", "0", "FALSE"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
    ExpectContents("All", {{"S007", kCloud[0]},
                           {"S008", kCloud[1]},
                           {"S009", kCloud[2]},
                           {"S010", kCloud[3]},
                           {"S011", kCloud[4]},
                           {"S012", kCloud[5]}});
    const Target& first = *Group("All")->GetTargets().GetTarget(TargetIndex(0));
    // The one offset of the step lands in both offsets of the point. Exact comparison works
    // because 0.25 has an exact binary form.
    EXPECT_EQ(first.GetOffset1(), 0.25);
    EXPECT_EQ(first.GetOffset2(), 0.25);
    // Kept: (0,0,0); (1.2,0,0), 1.2 from it; (3,0,0), 1.8 from that. Appended to the group.
    ExpectContents("Pts", {{"Old", {9, 9, 9}}, {"S007", kCloud[0]}, {"S008", kCloud[2]}, {"S009", kCloud[4]}});
    ExpectContents("Big", {{"Q998", kCloud[0]},
                           {"Q999", kCloud[1]},
                           {"Q1000", kCloud[2]},
                           {"Q1001", kCloud[3]},
                           {"Q1002", kCloud[4]},
                           {"Q1003", kCloud[5]}});
    // The starting number stays as given.
    MPArgReturn* start = nullptr;
    // Argument 3 still holds 7 although the points were numbered up to 12, so a second run would
    // start from the same number.
    ASSERT_TRUE(plan.GetStepAt(0)->GetArgumentValue(3, start));
    EXPECT_EQ(static_cast<MPArgReturnInt*>(start)->m_value, 7);
}

// Every later record closer than the spacing to a kept one dropped, pair by pair, as floats.
std::vector<Vector> ThinnedPairwise(const std::vector<CloudPoint>& records, double spacing)
{
    // A plain quadratic reference, about 4.5 million pairs for 3000 records. A dropped record
    // drops no others: at spacing 1, the points 0, 0.5 and 1.2 leave 0 and 1.2, since 1.2 is
    // measured from 0 and not from the dropped 0.5.
    std::vector<bool> dropped(records.size(), false);
    for (size_t i = 0; i < records.size(); ++i) {
        if (dropped[i])
            continue;
        for (size_t j = i + 1; j < records.size(); ++j) {
            // The differences are taken in float and the products in double. For the records near
            // 1e7, where neighbouring floats are 1 apart, other arithmetic could decide a pair
            // differently.
            const float dx = records[j].x - records[i].x, dy = records[j].y - records[i].y,
                        dz = records[j].z - records[i].z;
            // The comparison is strict: a record exactly at the spacing stays, and a spacing of 0
            // drops nothing, not even exact repeats.
            if (!dropped[j] && spacing * spacing > double(dx) * dx + double(dy) * dy + double(dz) * dz)
                dropped[j] = true;
        }
    }
    std::vector<Vector> kept;
    for (size_t i = 0; i < records.size(); ++i)
        if (!dropped[i])
            kept.emplace_back(records[i].x, records[i].y, records[i].z);
    return kept;
}

TEST_F(CurveCloudVertexPoints, ThinningKeepsWhatThePairwiseComparisonKeeps)
{
    // Clusters, repeats, points on the grid of the spacing and just off it, and far points.
    auto* cloud = new Cloud;
    cloud->SetName("Dense");
    std::vector<CloudPoint> records;
    unsigned state = 12345;
    // A fixed seed and unsigned arithmetic, which wraps by definition, give the same records on
    // each run. The shift binds before the mask, so the result is bits 8 to 23, a value from 0 to
    // 65535.
    const auto next = [&state] { return (state = state * 1103515245u + 12345u) >> 8 & 0xFFFF; };
    for (int i = 0; i < 3000; ++i) {
        // A grid of 40 by 20 by 4 places at steps of 0.5 for 3000 records, so distances of exactly
        // 0.5 come up, where the strict comparison matters. The three calls run in the order x, y,
        // z.
        float x = float(next() % 40) * 0.5f, y = float(next() % 20) * 0.5f, z = float(next() % 4) * 0.5f;
        // Moves every third record off the grid, by up to 0.655 in x and 0.066 in y; y can fall
        // below zero, so negative coordinates are covered too.
        if (i % 3 == 0)
            x += float(next()) * 1e-5f, y -= float(next()) * 1e-6f;
        // Six records, i = 7, 507 and so on to 2507, go far out, to test the thinning over a very
        // wide range of coordinates.
        if (i % 500 == 7)
            x = 1e7f + float(i);
        records.push_back(CloudPoint{x, y, z, 1});
        cloud->AddPoint(x, y, z, 1);
    }
    part().GetBlobs().Add(cloud);
    MPWrapper& plan = NewCurrentPlan();
    // Kept as text because a step takes text; the reference parses the same digits with stod.
    const char* const spacings[] = {"0.5", "0.7", "3", "0"};
    const char* const groups[] = {"T0", "T1", "T2", "T3"};
    for (size_t k = 0; k < std::size(spacings); ++k)
        Step(plan, 2858,
             {"Part::Dense", (std::string("Part::") + groups[k]).c_str(), "T", "0", "0", "TRUE", spacings[k], "FALSE"});
    ASSERT_TRUE(RunPlan(plan));
    for (size_t k = 0; k < std::size(spacings); ++k) {
        const std::vector<Vector> expected = ThinnedPairwise(records, std::stod(spacings[k]));
        const Container* group = Group(groups[k]);
        ASSERT_TRUE(group) << spacings[k];
        ASSERT_EQ(group->GetTargets().GetSize(), expected.size()) << spacings[k];
        // Exact equality, also in order: both sides hold the same float coordinates widened, so no
        // tolerance is needed.
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_EQ(*group->GetTargets().GetTarget(TargetIndex(int(i)))->GetPosition(), expected[i])
                << spacings[k] << " " << i;
    }
}

// Command 3301 makes a cloud from a group. A cloud has one planar and one radial offset for all
// its points, so a group can pass its offsets on only if its points agree.
TEST_F(CurveCloudVertexPoints, GroupsBecomeCloudsWithTheirCommonOffsets)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 3301, {"Part::Even", "Part::Cl"});
    Step(plan, 3301, {"Part::Uneven", "Part::FromUneven"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    // Partial, not failed: the cloud is made with both its points, and only the offsets are lost.
    EXPECT_EQ(Status(plan, 1), kPartial);
    EXPECT_EQ(ObjectName(plan, 0, 1), "Cl1");
    Cloud* even = CloudNamed("Cl1");
    ASSERT_NE(even, nullptr);
    ASSERT_EQ(even->GetPointCount(), 3);
    const CloudPoint& second = even->GetPoint(1);
    EXPECT_EQ(Vector(second.x, second.y, second.z), Vector(0, 1, 0));
    EXPECT_EQ(even->GetPlanarOffset(), 0.25);
    EXPECT_EQ(even->GetRadialOffset(), 0.0);
    Cloud* uneven = CloudNamed("FromUneven");
    ASSERT_NE(uneven, nullptr);
    EXPECT_EQ(uneven->GetPointCount(), 2);
    EXPECT_EQ(uneven->GetPlanarOffset(), 0.0);
    EXPECT_EQ(uneven->GetRadialOffset(), 0.0);
    EXPECT_EQ(Errors(),
              std::vector<std::string>{"Point offsets varied across the group, so the cloud offsets were left at zero."});
}

// Steps 1 to 13 must all fail while the run as a whole still returns true, so a failing step does
// not keep the later ones from running.
TEST_F(CurveCloudVertexPoints, MissingItemsBadDistancesAndUnreadableListsFail)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 1002, {"7"}); // an integer, referred to where a list belongs
    // Steps 1 to 3. Setting the reference succeeds while the plan is built; the mismatch shows up
    // only when the step runs.
    for (int command : {3501, 3502, 3503})
        ASSERT_TRUE(AddCommandStep(plan, command).GetArgumentAt(0)->SetReference(0, 1));
    // Steps 4 to 6. The list can be read but its one name does not exist, which fails without a
    // message. A list naming only an existing plane succeeds in the test of curves above.
    for (int command : {3501, 3502, 3503}) {
        MPStep& nothing = AddCommandStep(plan, command);
        Objects198(nothing, 0, {"Part::Gone::B-Spline"});
    }
    // The value 1e-9 passes the check for zero but would mean 10 / 1e-9 = 10^10 points, so it is
    // refused for the number of points and not for the distance.
    for (const char* distance : {"0", "-1", "1e-9"}) {
        MPStep& bad = Step(plan, 3501, {"", distance, "Part::Bad"});
        Objects198(bad, 0, {"Part::Ten::B-Spline"});
    }
    MPStep& many = Step(plan, 3502, {"", "2000000", "Part::Bad"});
    Objects198(many, 0, {"Part::Ten::B-Spline"});
    Step(plan, 2858, {"Part::Nope", "Part::X", "S", "1", "0", "FALSE", "0", "FALSE"});
    // The object exists but is a plane; the answer is the same as for a missing name.
    Step(plan, 2858, {"Part::Pl::Plane", "Part::X", "S", "1", "0", "FALSE", "0", "FALSE"});
    Step(plan, 3301, {"Part::Nope", "Part::C"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 1; i <= 13; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    // Ten messages for thirteen failures, in step order; steps 4 to 6 log none.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Error reading List Argument", "Error reading List Argument", "Error reading List Argument",
                            "The distance between points must be greater than zero",
                            "The distance between points must be greater than zero",
                            "Too many points asked for along the curve", "Too many points asked for along the curve",
                            "Cloud not found.", "Cloud not found.", "Group not found"}));
    // The refused steps must not leave empty groups behind.
    EXPECT_EQ(Group("X"), nullptr);
    EXPECT_EQ(Group("Bad"), nullptr);
}

} // namespace curve_cloud_vertex_point_test
