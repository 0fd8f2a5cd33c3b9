// Plan steps that construct spheres, circles, cylinders and planes from working-frame values, a plane
// normal to an object through a point, and the planes that bound a group; names made unique and
// written back; refusals.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/values/MPNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace shape_construction_commands
{

// RunPlan returns true in these tests even where steps end in kFailure, so the outcome of a step
// has to be read from its own status.
constexpr LONG kSuccess = 2, kFailure = 3;

// The working frame of the tests: X along world Z, Y along world X, Z along world Y, at (10, 20, 30).
const Vector kWorkingOrigin(10, 20, 30), kWorkingX(0, 0, 1), kWorkingY(1, 0, 0), kWorkingZ(0, 1, 0);

// Turns a point given in working coordinates into world coordinates. For example (100, 0, 0) moves
// 100 along world Z and gives (10, 20, 130). Directions must not go through here, since the origin
// would be added to them; the tests compare those with the axis constants directly.
Vector FromWorking(const Vector& p)
{
    return kWorkingOrigin + kWorkingX * p.x + kWorkingY * p.y + kWorkingZ * p.z;
}

// Compares by distance, not component by component, and prints only the actual vector on failure.
// The 1e-9 limit suits values worked out in closed form.
void ExpectVector(const Vector& actual, const Vector& expected)
{
    EXPECT_LT(actual.Distance(expected), 1e-9) << actual.x << " " << actual.y << " " << actual.z;
}

// Fixture with one collection, "Part", that holds an object for every kind of argument the tests
// pass, including an empty group and an object of an unsuitable type. A test adds steps to a plan,
// runs it, then reads statuses, the error log and the objects by name. The working frame is not
// set unless UseWorkingFrame is called, so in the other tests typed values are world values.
class ShapeConstructionCommands : public CommandRun
{
protected:
    ShapeConstructionCommands()
    {
        part().SetName("Part");
        auto* group = new Container;
        group->SetName("G");
        group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
        group->AddTarget(Vector(4, -6, 8), "P2", 0.0);
        group->AddTarget(Vector(-2, 5, -1), "P3", 0.0);
        part().GetBlobs().Add(group);
        // A group that exists but has no points, so that the bounding step gets past the group
        // lookup and fails later, with a different error.
        auto* empty = new Container;
        empty->SetName("Empty");
        part().GetBlobs().Add(empty);
        // An object that can be found but is refused as the source of a normal.
        auto* sphere = new Ball;
        sphere->SetName("Ball");
        part().GetBlobs().Add(sphere);
        // The reference plane: through (1, 1, 1), normal (0, 0.6, 0.8).
        auto* reference = new Plane;
        reference->SetName("R");
        Transform placement;
        // The axes are unit vectors and right-handed: (1, 0, 0) x (0, 0.8, -0.6) = (0, 0.6, 0.8).
        // With a unit normal, dot products with it are true distances.
        placement.SetAxes(Vector(1, 0, 0), Vector(0, 0.8, -0.6), Vector(0, 0.6, 0.8));
        // The plane is kept off the world origin so that distances measured from the origin by
        // mistake would differ, here by 1 * 0.6 + 1 * 0.8 = 1.4.
        placement.SetTranslation(Vector(1, 1, 1));
        reference->SetTransform(placement);
        reference->MakeSquareOutline(4);
        part().GetBlobs().Add(reference);
    }
    // The constructor calls this at once, so the database must already hold a collection at index
    // 0 when the base fixture has been built.
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    // To be called before the plan runs. A failing ASSERT_TRUE in here leaves this helper only;
    // the calling test goes on.
    void UseWorkingFrame()
    {
        auto* frame = new Frame;
        frame->SetName("W");
        Transform placement;
        placement.SetAxes(kWorkingX, kWorkingY, kWorkingZ);
        placement.SetTranslation(kWorkingOrigin);
        frame->SetTransform(placement);
        part().GetBlobs().Add(frame);
        ASSERT_TRUE(document.SetWorkingFrame(frame->GetRef()));
    }
    // A step with its arguments as typed texts, in order; an empty text keeps the catalogue's value.
    MPStep& Step(MPWrapper& plan, int command, std::initializer_list<const char*> texts)
    {
        return AddStepWithTexts(plan, command, texts);
    }
    // Looks an object up by collection, name and class, and gives null when there is none. The
    // class matters because objects of different kinds may share a name, as the ball and the
    // circle "C1" do.
    template <class Kind> Kind* Find(const char* collection, const char* name)
    {
        BlobRef found;
        return document.FindObject(collection, name, Kind::GetThisClass(), found)
                   ? dynamic_cast<Kind*>(document.GetDatabase().GetBlob(found))
                   : nullptr;
    }
    // Counts planes of a name in "Part", which shows duplicates that Find cannot reveal. Objects
    // of other kinds give a null cast, and the short circuit keeps them from being asked for their
    // name; a match adds true, that is 1.
    int CountPlanes(const char* name)
    {
        int count = 0;
        for (int i = 0; i < int(part().GetBlobs().GetSize()); ++i) {
            auto* plane = dynamic_cast<Plane*>(part().GetBlobs().GetAt(BlobIndex(i)));
            count += plane && plane->GetName() == name;
        }
        return count;
    }
    // Gives the object part of argument 0 without its collection. Read after a run, it shows
    // whether the step wrote a changed name back. Argument 0 must be an object name, which for
    // command 2517 is the reference plane.
    static CString NameArgument(MPWrapper& plan, int step)
    {
        return OwnValue<MPArgReturnCollectionObjectName>(plan, step, 0).m_value.m_object;
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
};

TEST_F(ShapeConstructionCommands, ShapesTakeWorkingFrameValuesInWorldTerms)
{
    UseWorkingFrame();
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 341, {"Part::S1", "1, 2, 3", "4"});
    // The direction (0, 0, 1) is only turned, not shifted by the frame's origin: it becomes world
    // Y.
    Step(plan, 331, {"Part::C1", "100, 0, 0", "0, 0, 1", "2"});
    // The axis has length 2 on purpose: the cylinder must end up with a unit Z axis, and its
    // length must come from the last argument, 7.
    Step(plan, 2571, {"Part::Y1", "0, 0, 0", "0, 0, 2", "3", "7"});
    Step(plan, 352, {"Part::PL1", "0, 0, 0", "3, 0, 0", "6"});
    Step(plan, 352, {"Part::PL1", "1, 0, 0", "0, 1, 0", "2"}); // taken: PL2
    Step(plan, 341, {"Part::C1", "0, 0, 0", "1"});             // taken by a circle only: stays C1
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    Ball* sphere = Find<Ball>("Part", "S1");
    ASSERT_NE(sphere, nullptr);
    // Working (1, 2, 3) is (10 + 2, 20 + 3, 30 + 1) = (12, 23, 31) in the world.
    ExpectVector(sphere->GetSphereCenter(), FromWorking(Vector(1, 2, 3)));
    EXPECT_EQ(sphere->m_radius, 4.0);
    Circle* circle = Find<Circle>("Part", "C1");
    ASSERT_NE(circle, nullptr);
    ExpectVector(circle->GetTranslation(), FromWorking(Vector(100, 0, 0)));
    ExpectVector(circle->GetTransform().GetZAxis(), kWorkingZ);
    EXPECT_EQ(circle->m_radius, 2.0);
    Cylinder* cylinder = Find<Cylinder>("Part", "Y1");
    ASSERT_NE(cylinder, nullptr);
    ExpectVector(cylinder->GetTransform().GetTranslation(), kWorkingOrigin);
    ExpectVector(cylinder->GetTransform().GetZAxis(), kWorkingZ);
    EXPECT_EQ(cylinder->m_diameter, 3.0);
    EXPECT_EQ(cylinder->m_length, 7.0);
    Plane* plane = Find<Plane>("Part", "PL1");
    ASSERT_NE(plane, nullptr);
    ExpectVector(plane->GetTransform().GetTranslation(), kWorkingOrigin);
    // The normal was typed as (3, 0, 0), so this also checks that it was normalised.
    ExpectVector(plane->GetTransform().GetZAxis(), kWorkingX);
    ASSERT_EQ(plane->GetOutline().size(), 4u);
    // An edge of 6 centred on the plane's origin puts the corners at plus and minus 3. Absolute
    // values leave the order of the corners open.
    for (const Vector2D& corner : plane->GetOutline()) {
        EXPECT_EQ(std::abs(corner.x), 3.0);
        EXPECT_EQ(std::abs(corner.y), 3.0);
    }
    Plane* second = Find<Plane>("Part", "PL2");
    ASSERT_NE(second, nullptr);
    ExpectVector(second->GetTransform().GetTranslation(), FromWorking(Vector(1, 0, 0)));
    // The plan now holds the name that was really used, so a later reader of the argument finds
    // the second plane and not the first.
    EXPECT_EQ(NameArgument(plan, 4), CString("PL2"));
    EXPECT_EQ(NameArgument(plan, 5), CString("C1"));
    // The circle "C1" found above and this ball exist side by side: a name is only taken by an
    // object of the same kind.
    EXPECT_NE(Find<Ball>("Part", "C1"), nullptr);
}

// No working frame is set here, so the point's world position can be compared directly.
TEST_F(ShapeConstructionCommands, PlaneNormalToAnObjectPassesThroughThePoint)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 354, {"Part::N1", "Part::R", "Part::G::P2", "5"});
    ASSERT_TRUE(RunPlan(plan));
    ASSERT_EQ(Status(plan, 0), kSuccess);
    Plane* plane = Find<Plane>("Part", "N1");
    ASSERT_NE(plane, nullptr);
    // The new plane sits at P2 itself, not at P2 projected onto R, and takes its normal from the Z
    // axis of R.
    ExpectVector(plane->GetTransform().GetTranslation(), Vector(4, -6, 8));
    ExpectVector(plane->GetTransform().GetZAxis(), Vector(0, 0.6, 0.8));
    // Half of the edge length 5.
    EXPECT_EQ(std::abs(plane->GetOutline()[0].x), 2.5);
}

// Each case becomes one step of a single plan, so the run must carry on after a failed step for
// the later errors to appear.
TEST_F(ShapeConstructionCommands, RefusalsKeepTheNewCollectionAndTheWrittenName)
{
    struct Case {
        int command;
        std::vector<const char*> texts;
        const char* error;
    };
    const Case cases[] = {
        {331, {"New::C1", "0, 0, 0", "0, 0, 0", "1"}, "Invalid Normal!"},
        {2571, {"Part::Y1", "0, 0, 0", "0, 0, 0", "1", "1"}, "Invalid Normal!"},
        {352, {"Part::R", "0, 0, 0", "0, 0, 0", "1"}, "Invalid Normal!"},
        {354, {"Part::N1", "Part::Nothing", "Part::G::P1", "1"}, "Object not found!"},
        {354, {"Part::N1", "Part::Ball", "Part::G::P1", "1"}, "Invalid Object Type!"},
        {354, {"Part::N1", "Part::R", "Part::G::P9", "1"}, "Point not found!"},
    };
    MPWrapper& plan = NewCurrentPlan();
    for (const Case& c : cases) {
        // The texts are in a vector, which cannot be passed to Step since that takes an
        // initializer list, so they are set one at a time.
        MPStep& step = AddCommandStep(plan, c.command);
        for (int i = 0; i < int(c.texts.size()); ++i)
            SetText(step, i, c.texts[i]);
    }
    ASSERT_TRUE(RunPlan(plan));
    std::vector<std::string> expected;
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(Status(plan, i), kFailure) << i;
        expected.push_back(cases[i].error);
    }
    // Comparing the whole list also fixes the order and proves that a refused step logs exactly
    // one error of this type.
    EXPECT_EQ(Errors(), expected);
    CollectionRef made;
    EXPECT_TRUE(document.GetDatabase().FindCollection("New", made)); // made before the normal was read
    EXPECT_EQ(NameArgument(plan, 2), CString("R1"));    // the reference plane's name was taken
    // A refused step must leave no plane behind, neither under the typed name nor under the one
    // made unique.
    EXPECT_EQ(Find<Plane>("Part", "N1"), nullptr);
    EXPECT_EQ(Find<Plane>("Part", "R1"), nullptr);
}

// Radii, diameters and lengths are stored as given, of any sign or size.
TEST_F(ShapeConstructionCommands, LengthsAreStoredWithoutACheckOfSignOrSize)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 341, {"Part::S0", "0, 0, 0", "0"});
    Step(plan, 341, {"Part::SN", "0, 0, 0", "-2"});
    Step(plan, 331, {"Part::CN", "0, 0, 0", "0, 0, 1", "-1.5"});
    Step(plan, 2571, {"Part::YN", "0, 0, 0", "0, 0, 1", "-3", "0"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
    // Nothing may be logged either: a negative radius is not even reported.
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    ASSERT_NE(Find<Ball>("Part", "S0"), nullptr);
    ASSERT_NE(Find<Ball>("Part", "SN"), nullptr);
    ASSERT_NE(Find<Circle>("Part", "CN"), nullptr);
    ASSERT_NE(Find<Cylinder>("Part", "YN"), nullptr);
    // Exact comparison is fine here, as 0, -2, -1.5 and -3 have exact binary forms.
    EXPECT_EQ(Find<Ball>("Part", "S0")->m_radius, 0.0);
    EXPECT_EQ(Find<Ball>("Part", "SN")->m_radius, -2.0);
    EXPECT_EQ(Find<Circle>("Part", "CN")->m_radius, -1.5);
    EXPECT_EQ(Find<Cylinder>("Part", "YN")->m_diameter, -3.0);
    EXPECT_EQ(Find<Cylinder>("Part", "YN")->m_length, 0.0);
}

TEST_F(ShapeConstructionCommands, BoundingPlanesEncloseTheGroupAndReplaceEarlierOnes)
{
    // Signed distances from the reference plane, closed form: (p - (1, 1, 1)) . (0, 0.6, 0.8).
    const Vector origin(1, 1, 1), normal(0, 0.6, 0.8);
    // The start values lie outside any distance that occurs. P1 gives 0.6 + 1.6 = 2.2, P2 gives
    // -4.2 + 5.6 = 1.4 and P3 gives 2.4 - 1.6 = 0.8, so high ends at 2.2 and low at 0.8.
    double high = -1e9, low = 1e9;
    for (const Vector& p : {Vector(1, 2, 3), Vector(4, -6, 8), Vector(-2, 5, -1)}) {
        high = std::max(high, (p - origin).Dot(normal));
        low = std::min(low, (p - origin).Dot(normal));
    }
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2517, {"Part::R", "Part::G", "Part::High", "Bounds::Low", "0", "0"});
    // The same step again. It must replace the planes of the first run, where the construction
    // commands above would have made a new name such as "High1".
    Step(plan, 2517, {"Part::R", "Part::G", "Part::High", "Bounds::Low", "0", "0"});
    // Flag 1 turns the offset of 5 on, and no name is given for the lower plane.
    Step(plan, 2517, {"Part::R", "Part::G", "Part::HighOffset", "", "1", "5"});
    Step(plan, 2517, {"Part::R", "Part::G", "", "", "0", "0"}); // nothing to make
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    // One plane after two runs shows the replacement; Find alone would succeed with two as well.
    EXPECT_EQ(CountPlanes("High"), 1);
    Plane* top = Find<Plane>("Part", "High");
    Plane* bottom = Find<Plane>("Bounds", "Low");
    Plane* shifted = Find<Plane>("Part", "HighOffset");
    ASSERT_TRUE(top && bottom && shifted);
    // The planes are placed along the normal from the reference plane's own origin, not from the
    // middle of the group: 2.2 along it gives (1, 2.32, 2.76).
    ExpectVector(top->GetTransform().GetTranslation(), origin + normal * high);
    ExpectVector(bottom->GetTransform().GetTranslation(), origin + normal * low);
    // The offset moves the high plane against the normal: 2.2 - 5 = -2.8, which puts it below the
    // reference plane.
    ExpectVector(shifted->GetTransform().GetTranslation(), origin + normal * (high - 5));
    ExpectVector(top->GetTransform().GetZAxis(), normal);
    EXPECT_EQ(top->GetOutline().size(), 4u);
    EXPECT_EQ(NameArgument(plan, 0), CString("R")); // nothing written back
}

// The first three steps fail on the reference, the group and the empty group in turn; the last
// asks for a lower plane under the name of the reference itself.
TEST_F(ShapeConstructionCommands, BoundingPlaneRefusals)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2517, {"Part::R9", "Part::G", "Part::High", "", "0", "0"});
    Step(plan, 2517, {"Part::R", "Part::G9", "Part::High", "", "0", "0"});
    Step(plan, 2517, {"Part::R", "Part::Empty", "Part::High", "", "0", "0"});
    Step(plan, 2517, {"Part::R", "Part::G", "", "Part::R", "0", "0"});
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Reference Plane not found R9", "Unable to locate group G9",
                                                  "Error Constructing Bounding Planes",
                                                  "A bounding plane cannot replace the reference plane"}));
    // Because planes of the given names are removed before new ones are made, the last step has to
    // be refused before that removal, or R would be lost.
    EXPECT_NE(Find<Plane>("Part", "R"), nullptr);
    EXPECT_EQ(Find<Plane>("Part", "High"), nullptr);
}

// The planes of the given names go before the offset flag is read, and stay gone when the step
// then fails.
TEST_F(ShapeConstructionCommands, EarlierBoundingPlanesAreRemovedBeforeTheOffsetIsRead)
{
    MPWrapper& plan = NewCurrentPlan();
    // Takes index 0, so the two bounding steps below are 1 and 2.
    AddCommandStep(plan, 1002);
    Step(plan, 2517, {"Part::R", "Part::G", "Part::High", "", "0", "0"});
    MPStep& broken = Step(plan, 2517, {"Part::R", "Part::G", "Part::High", "", "0", "0"});
    // Argument 4 is the offset flag. It is made a reference first and then pointed at argument 9
    // of step 0, so reading it fails while the arguments before it still resolve.
    ASSERT_TRUE(broken.GetArgumentAt(4)->SetReference(0, 0));
    broken.GetArgumentAt(4)->SetReferenceFields(1, 0, 9); // refers to an argument that does not exist
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 1), kSuccess);
    // Only success is ruled out; which other status the step ends with is left open.
    EXPECT_NE(Status(plan, 2), kSuccess);
    // Step 1 made the plane and step 2 removed it without making a new one.
    EXPECT_EQ(CountPlanes("High"), 0);
    EXPECT_NE(Find<Plane>("Part", "R"), nullptr);
}

} // namespace shape_construction_commands
