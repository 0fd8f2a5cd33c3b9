// Plan steps that read points, object properties, counts and angles out of the job, against a
// working frame turned 90 degrees about Z and moved to (100, 0, 0): values checked against the
// working-frame coordinates worked out by hand.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "objects/VectorContainer.h"
#include "olmarek/MathHelpers.h"
#include "plans/arguments/MPGeometryArguements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace geometry_query_commands_test
{

// The step statuses the tests compare against. A failed step does not stop the plan: RunPlan still
// returns true and later steps run, so the tests check each status by itself.
constexpr LONG kSuccess = 2, kFailure = 3;

// The working frame: origin (100, 0, 0), working X along world Y, working Y along world -X.
const Vector kOrigin(100, 0, 0), kX(0, 1, 0), kY(-1, 0, 0), kZ(0, 0, 1);

// Subtracts the origin, then projects onto the three axes; since these are orthogonal unit
// vectors, the dot products undo the rotation. World (103, 4, 12) gives the offset (3, 4, 12) and
// so the working position (4, -3, 12).
Vector WorkingPosition(const Vector& world)
{
    const Vector d = world - kOrigin;
    return {d.Dot(kX), d.Dot(kY), d.Dot(kZ)};
}

// Directions and differences of points do not depend on the origin, so it is not subtracted here.
// World +X, (1, 0, 0), becomes (0, -1, 0).
Vector WorkingDirection(const Vector& world)
{
    return {world.Dot(kX), world.Dot(kY), world.Dot(kZ)};
}

// Fills the first collection with one small object per kind of query. They are placed in world
// coordinates, including those added after the working frame is applied, so the expected values in
// the tests must be converted or worked out in working axes.
class GeometryQueryCommands : public CommandRun
{
protected:
    GeometryQueryCommands()
    {
        part().SetName("Part");
        auto* group = new Container;
        group->SetName("G");
        // The offset from the working origin is (3, 4, 12), which gives whole distances: 5 from
        // the Z axis and 13 from the origin.
        group->AddTarget(Vector(103, 4, 12), "P1", 0.0);
        group->AddTarget(Vector(100, 0, 0), "P2", 0.0);
        // Its x of 130 lies past the end of line L1, which runs from 100 to 110.
        group->AddTarget(Vector(130, 7, 0), "P3", 0.0);
        Add(group);
        auto* twice = new Container; // two points of one name
        twice->SetName("Dup");
        twice->AddTarget(Vector(100, 1, 0), "X", 0.0);
        twice->AddTarget(Vector(100, 2, 0), "X", 0.0);
        Add(twice);

        auto* frame = new Frame;
        frame->SetName("W");
        Transform placement;
        placement.SetAxes(kX, kY, kZ);
        placement.SetTranslation(kOrigin);
        frame->SetTransform(placement);
        // The frame must be in the collection first, because it is applied through the reference
        // that Add returns.
        EXPECT_TRUE(document.ApplyWorkingFrame(Add(frame)));

        auto* line = new Line;
        line->SetName("L1");
        line->SetFromPoints(Vector(100, 0, 0), Vector(110, 0, 0));
        Add(line);
        auto* reversed = new Line;
        reversed->SetName("L2");
        reversed->SetFromPoints(Vector(0, 0, 0), Vector(0, 0, 4));
        reversed->ScaleGeometry(-1.0); // length -4: the line runs towards world -Z
        Add(reversed);
        auto* slanted = new Line; // 30 degrees out of the XY plane
        slanted->SetName("L30");
        // A unit length in the XZ plane with height sin 30 = 0.5, so it makes 30 degrees both with
        // the XY plane and with L1, which runs along world X.
        slanted->SetFromPoints(Vector(0, 0, 0), Vector(std::cos(30 * DTR), 0, std::sin(30 * DTR)));
        Add(slanted);
        auto* flat = new Line;
        flat->SetName("Flat");
        // Both ends are at height 3, so the line is parallel to plane "XY" without lying in it.
        flat->SetFromPoints(Vector(0, 0, 3), Vector(5, 5, 3));
        Add(flat);

        AddPlane("XY", Vector(0, 0, 0), Vector(0, 0, 1));
        AddPlane("Tilted", Vector(103, 2, 5), Vector(1, 0, 0));
        // The normal's dot product with (0, 0, 1) is cos 60 = 0.5, hence 60 degrees to plane "XY".
        AddPlane("At60", Vector(0, 0, 0), Vector(std::sin(60 * DTR), 0, std::cos(60 * DTR)));

        auto* sphere = new Ball;
        sphere->SetName("S1");
        Transform centre;
        centre.SetTranslation(100, 0, 0);
        sphere->SetTransform(centre);
        sphere->m_radius = 2.5;
        Add(sphere);

        auto* circle = new Circle;
        circle->SetName("C1");
        Transform circlePlacement;
        // The normal is world +Y, which is working +X. The centre sits 1 along world X from the
        // frame's origin, so its working position is (0, -1, 0).
        circlePlacement.Set(Vector(101, 0, 0), Vector(0, 1, 0));
        circle->SetTransform(circlePlacement);
        circle->m_radius = 3;
        Add(circle);

        auto* cylinder = new Cylinder;
        cylinder->SetName("Cyl");
        // The axis runs 8 along world Y, so in the working frame it goes from (0, 0, 0) to (8, 0,
        // 0).
        cylinder->SetAxisEndPoints(Vector(100, 0, 0), Vector(100, 8, 0));
        cylinder->m_diameter = 4;
        Add(cylinder);

        auto* vectors = new VectorContainer;
        vectors->SetName("V");
        vectors->AddNamedVector("a", Vector(0, 0, 0), Vector(1, 0, 0));
        vectors->AddNamedVector("b", Vector(0, 0, 0), Vector(0, 1, 0));
        Add(vectors);
    }

    Collection& part() { return *document.GetDatabase().GetAt(0); }
    // Hands the object to the collection's store and returns a reference built from the
    // collection's own reference and the one the store gave the new object.
    BlobRef Add(Blob* object) { return BlobRef(part().GetRef(), part().GetBlobs().Add(object)); }
    void AddPlane(const char* name, const Vector& origin, const Vector& normal)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        Transform placement;
        placement.Set(origin, normal);
        plane->SetTransform(placement);
        Add(plane);
    }

    // The texts fill the arguments from index 0 upwards. In these commands the results come right
    // after the inputs, so a step with one text has its first result at argument 1, and a step
    // with four texts has it at argument 4.
    MPStep& Step(MPWrapper& plan, int command, std::initializer_list<const char*> texts)
    {
        MPStep& step = AddCommandStep(plan, command);
        int i = 0;
        for (const char* text : texts)
            SetText(step, i++, text);
        return step;
    }
    static double Real(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnDouble>(plan, step, argument).m_value;
    }
    static Vector Vec(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnVector>(plan, step, argument).m_value;
    }
    static LONG Integer(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnInt>(plan, step, argument).m_value;
    }
    static void ExpectVector(const Vector& actual, const Vector& expected, int step)
    {
        // One bound on the distance covers the three components together; the message prints the
        // actual vector because the distance alone would not show which axis is off.
        EXPECT_LT(actual.Distance(expected), 1e-9)
            << "step " << step << ": " << actual.x << ", " << actual.y << ", " << actual.z;
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
};

// The steps are numbered from 0 in the order they are added, and the checks below use those
// numbers. A step inserted in the middle shifts the numbers of the ones after it.
TEST_F(GeometryQueryCommands, PointsAndDistancesAreWorkingFrameValues)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2804, {"Part::G::P1"});
    Step(plan, 2801, {"Part::G::P1"});
    Step(plan, 2803, {"Part::G::P1"});
    Step(plan, 2804, {"Part::G::P2"}); // the working origin
    Step(plan, 2806, {"Part::G::P1", "Part::G::P2"});
    Step(plan, 2807, {"Part::G::P3", "Part::L1"}); // beyond the line's end: to its extension
    Step(plan, 2812, {"Part::G", "0"});
    Step(plan, 2812, {"Part::G", "2"});
    Step(plan, 2812, {"Part::Dup", "1"}); // the second "X" gives its own position
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    const Vector p1 = WorkingPosition(Vector(103, 4, 12)); // (4, -3, 12)
    // Argument 1 holds the position as a vector and arguments 2 to 4 repeat its components as
    // numbers.
    ExpectVector(Vec(plan, 0, 1), p1, 0);
    EXPECT_NEAR(Real(plan, 0, 2), 4, 1e-9);
    EXPECT_NEAR(Real(plan, 0, 3), -3, 1e-9);
    EXPECT_NEAR(Real(plan, 0, 4), 12, 1e-9);
    // Polar: distance from the working origin, azimuth from working +X, angle from working +Z.
    EXPECT_NEAR(Real(plan, 1, 1), 13, 1e-9);
    // About -36.87 degrees: the point lies on the negative side of working Y, so the azimuth is
    // negative rather than near 323.
    EXPECT_NEAR(Real(plan, 1, 2), std::atan2(-3.0, 4.0) * RTD, 1e-9);
    // About 22.62 degrees, measured down from the Z axis and not up from the XY plane.
    EXPECT_NEAR(Real(plan, 1, 3), std::acos(12.0 / 13.0) * RTD, 1e-9);
    // Cylindrical: distance from the working Z axis, azimuth, height.
    EXPECT_NEAR(Real(plan, 2, 1), 5, 1e-9);
    EXPECT_NEAR(Real(plan, 2, 2), std::atan2(-3.0, 4.0) * RTD, 1e-9);
    EXPECT_NEAR(Real(plan, 2, 3), 12, 1e-9);
    ExpectVector(Vec(plan, 3, 1), Vector(0, 0, 0), 3);

    // Second minus first, turned into working axes.
    const Vector difference = WorkingDirection(Vector(100, 0, 0) - Vector(103, 4, 12));
    // The world difference (-3, -4, -12) becomes (-4, 3, -12) in working axes. The sign shows the
    // order of subtraction, which the length of 13 could not.
    ExpectVector(Vec(plan, 4, 2), difference, 4);
    EXPECT_NEAR(Real(plan, 4, 3), difference.x, 1e-9);
    EXPECT_NEAR(Real(plan, 4, 6), 13, 1e-9);
    // The foot of (130, 7, 0) on the line along world X is (130, 0, 0).
    ExpectVector(Vec(plan, 5, 2), WorkingDirection(Vector(0, -7, 0)), 5);
    // Argument 6 is the length of the offset vector in argument 2, here (-7, 0, 0) in working
    // axes, pointing from the point to its foot.
    EXPECT_NEAR(Real(plan, 5, 6), 7, 1e-9);

    // Indices count from 0. The step returns the full name in argument 2, the bare point name in
    // argument 3 and the position in argument 4.
    const MPPointName& first = OwnValue<MPArgReturnPointName>(plan, 6, 2).m_value;
    EXPECT_EQ(first.m_collection, CString("Part"));
    EXPECT_EQ(first.m_group, CString("G"));
    EXPECT_EQ(first.m_target, CString("P1"));
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 6, 3).m_value, CString("P1"));
    ExpectVector(Vec(plan, 6, 4), p1, 6);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 7, 3).m_value, CString("P3"));
    ExpectVector(Vec(plan, 7, 4), WorkingPosition(Vector(130, 7, 0)), 7);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 8, 3).m_value, CString("X"));
    // A lookup by name could stop at the first "X", whose working position is (1, 0, 0). The
    // second one is at (2, 0, 0), so this shows that the index decides.
    ExpectVector(Vec(plan, 8, 4), WorkingPosition(Vector(100, 2, 0)), 8);
}

TEST_F(GeometryQueryCommands, ObjectPropertiesInTheWorkingFrame)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2772, {"Part::L1"});
    Step(plan, 2772, {"Part::L2"});
    Step(plan, 2774, {"Part::Tilted"});
    Step(plan, 2773, {"Part::S1"});
    Step(plan, 2775, {"Part::C1"});
    Step(plan, 2776, {"Part::Cyl"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    ExpectVector(Vec(plan, 0, 1), Vector(0, 0, 0), 0);
    // Argument 2 is the end and argument 3 the end minus the begin. They agree here because L1
    // begins at the working origin.
    ExpectVector(Vec(plan, 0, 2), Vector(0, -10, 0), 0);
    ExpectVector(Vec(plan, 0, 3), Vector(0, -10, 0), 0);
    EXPECT_NEAR(Real(plan, 0, 4), 10, 1e-9);
    // Direction (0, -1, 0) in working axes: XY plane from +X about +Z, YZ from +Y about +X, XZ
    // from +Z about +Y.
    EXPECT_NEAR(Real(plan, 0, 5), -90, 1e-9);
    // The direction points along -Y, where +180 and -180 are the same angle and the sign of a zero
    // component can decide which is returned; the absolute value accepts both.
    EXPECT_NEAR(std::fabs(Real(plan, 0, 6)), 180, 1e-9);
    // Direction (0, -1, 0) has no part in the XZ plane, so there is no angle to measure and 0 is
    // expected.
    EXPECT_NEAR(Real(plan, 0, 7), 0, 1e-9);
    // The reversed line reports its negative length, its end below its begin.
    EXPECT_NEAR(Real(plan, 1, 4), -4, 1e-9);
    ExpectVector(Vec(plan, 1, 3), Vector(0, 0, -4), 1);
    EXPECT_NEAR(Real(plan, 1, 6), std::atan2(-1.0, 0.0) * RTD, 1e-9); // YZ angle of (0, 0, -1)

    // The plane through world (103, 2, 5) with normal world +X: A x + B y + C z + D = 0 in working terms.
    const Vector normal = WorkingDirection(Vector(1, 0, 0)), point = WorkingPosition(Vector(103, 2, 5));
    ExpectVector(Vec(plan, 2, 1), normal, 2);
    ExpectVector(Vec(plan, 2, 2), point, 2);
    EXPECT_NEAR(Real(plan, 2, 3), -(normal.x * point.x + normal.y * point.y + normal.z * point.z), 1e-9);
    // With normal (0, -1, 0) and point (2, -3, 5) the sum is 3, so D is -3. The literal also
    // guards against a mistake shared by the formula above and the helper functions.
    EXPECT_NEAR(Real(plan, 2, 3), -3, 1e-9);

    ExpectVector(Vec(plan, 3, 1), Vector(0, 0, 0), 3);
    EXPECT_NEAR(Real(plan, 3, 2), 2.5, 1e-12);
    EXPECT_NEAR(Real(plan, 3, 3), 5, 1e-12);

    ExpectVector(Vec(plan, 4, 1), WorkingPosition(Vector(101, 0, 0)), 4);
    // World +Y turned into working axes, without the origin shift that applies to the centre.
    ExpectVector(Vec(plan, 4, 2), Vector(1, 0, 0), 4);
    EXPECT_NEAR(Real(plan, 4, 3), 3, 1e-12);
    EXPECT_NEAR(Real(plan, 4, 4), 6, 1e-12);

    ExpectVector(Vec(plan, 5, 1), Vector(0, 0, 0), 5);
    ExpectVector(Vec(plan, 5, 2), Vector(8, 0, 0), 5);
    ExpectVector(Vec(plan, 5, 3), Vector(1, 0, 0), 5);
    EXPECT_NEAR(Real(plan, 5, 4), 8, 1e-9);
    // The object stores a diameter of 4; the step gives the radius in argument 5 and the diameter
    // in argument 6.
    EXPECT_NEAR(Real(plan, 5, 5), 2, 1e-12);
    EXPECT_NEAR(Real(plan, 5, 6), 4, 1e-12);
}

TEST_F(GeometryQueryCommands, CountsOfPointsVectorsAndCharacters)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2805, {"Part::G"});
    Step(plan, 2805, {"Part::Nothing"}); // no such group: 0 and success
    // This command counts a missing vector group as a failure, unlike the point count above, as
    // the last test of the fixture shows.
    Step(plan, 2813, {"Part::V"});
    Step(plan, 2841, {"h\xc3\xa9llo"}); // five characters, six bytes
    Step(plan, 2841, {""});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
    EXPECT_EQ(Integer(plan, 0, 1), 3);
    EXPECT_EQ(Integer(plan, 1, 1), 0);
    EXPECT_EQ(Integer(plan, 2, 1), 2);
    EXPECT_EQ(Integer(plan, 3, 1), 5);
    EXPECT_EQ(Integer(plan, 4, 1), 0);
}

// A step fails when the measured angle is further from the nominal than the tolerance, and a
// tolerance of 0 switches the check off. The angle is written in both cases.
TEST_F(GeometryQueryCommands, AnglesAreCheckedAgainstTheNominal)
{
    struct Case {
        int command;
        const char *first, *second, *nominal, *tolerance;
        double angle;
        LONG status;
    };
    // The last cases bracket the limit: 30 against 30.4 is off by 0.4 and passes a tolerance of
    // 0.5, while 30 against 29.4 is off by 0.6 and fails. Line to plane angles are measured from
    // the plane itself, so a line along the normal gives 90 and not 0.
    const Case cases[] = {
        {2855, "Part::XY", "Part::At60", "60", "0.1", 60, kSuccess},
        {2855, "Part::XY", "Part::At60", "90", "0.5", 60, kFailure}, // out of tolerance: written all the same
        {2855, "Part::XY", "Part::At60", "90", "0", 60, kSuccess},   // no tolerance, no check
        {2856, "Part::L2", "Part::XY", "0", "0", 90, kSuccess},      // perpendicular
        {2856, "Part::Flat", "Part::XY", "0", "0", 0, kSuccess},     // parallel above the plane
        {2856, "Part::L30", "Part::XY", "30", "0.001", 30, kSuccess},
        {2857, "Part::L1", "Part::L30", "30.4", "0.5", 30, kSuccess},
        {2857, "Part::L1", "Part::L30", "29.4", "0.5", 30, kFailure},
        {2857, "Part::L1", "Part::L2", "0", "0", 90, kSuccess},
    };
    MPWrapper& plan = NewCurrentPlan();
    for (const Case& c : cases)
        Step(plan, c.command, {c.first, c.second, c.nominal, c.tolerance});
    ASSERT_TRUE(RunPlan(plan));
    // One step was added per case, so case i is checked on step i.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(Status(plan, i), cases[i].status) << i;
        EXPECT_NEAR(Real(plan, i, 4), cases[i].angle, 1e-9) << i;
    }
    // An angle out of tolerance shows in the status alone; no message is logged for it, in
    // contrast to a missing object.
    EXPECT_TRUE(Errors().empty());
}

TEST_F(GeometryQueryCommands, MissingItemsAndBadIndicesFail)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2804, {"Part::G::P9"});
    Step(plan, 2806, {"Part::G::P1", "Part::G::P9"});
    // The group holds three points, so 3 is the first index past the end; the next step tries the
    // other side of the range.
    Step(plan, 2812, {"Part::G", "3"});
    Step(plan, 2812, {"Part::G", "-1"});
    Step(plan, 2812, {"Part::H", "0"});
    Step(plan, 2807, {"Part::G::P1", "Part::Nope"});
    Step(plan, 2772, {"Part::Nope"});
    Step(plan, 2774, {"Part::L1"}); // a line is no plane
    Step(plan, 2773, {"Part::Nope"});
    Step(plan, 2775, {"Part::Nope"});
    Step(plan, 2776, {"Part::Nope"});
    Step(plan, 2813, {"Part::Nope"});
    Step(plan, 2855, {"Part::XY", "Part::Nope", "0", "0"});
    Step(plan, 2857, {"Part::Nope", "Part::L1", "0", "0"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 14; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    // Twelve messages for fourteen steps: the first two, which name the missing point P9, add
    // nothing to this log. The rest follow step order. The angle commands at the end report the
    // bare object name, "Nope", where the property commands give it with its collection.
    EXPECT_EQ(Errors(), (std::vector<std::string>{
                            "Invalid index", "Invalid index", "Group not found", "Unable to locate Line Part::Nope",
                            "Unable to locate Line Part::Nope", "Unable to locate Plane Part::L1",
                            "Unable to locate Sphere Part::Nope", "Unable to locate Circle Part::Nope",
                            "Unable to locate Cylinder Part::Nope", "Vector Group not found",
                            "Unable to locate Plane Nope", "Unable to locate Line Nope"}));
}

} // namespace geometry_query_commands_test
