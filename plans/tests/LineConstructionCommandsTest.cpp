// Plan steps that construct lines: from two named points, from two working-frame vectors, along an
// object's Z axis, where two planes meet, normal to an object through a point and projected onto an
// object's reference plane; names made unique among the lines and written back; refusals.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Ball.h"
#include "objects/Circle.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "plans/values/MPNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{

constexpr LONG kSuccess = 2, kFailure = 3;

class LineConstructionCommands : public CommandRun
{
protected:
    LineConstructionCommands()
    {
        part().SetName("Part");
        auto* group = new Container;
        group->SetName("G");
        group->AddTarget(Vector(1, 2, 3), "P1", 0.0);
        group->AddTarget(Vector(4, 6, 3), "P2", 0.0);
        part().GetBlobs().Add(group);
        auto* frame = new Frame;
        frame->SetName("F1");
        Transform placement;
        placement.SetAxes(Vector(0, 0, 1), Vector(0, 1, 0), Vector(-1, 0, 0)); // local Z along world -X
        placement.SetTranslation(Vector(10, 0, 0));
        frame->SetTransform(placement);
        part().GetBlobs().Add(frame);
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    MPStep& Step(MPWrapper& plan, int command, const char* name, const char* first, const char* second)
    {
        MPStep& step = AddCommandStep(plan, command);
        SetText(step, 0, name);
        SetText(step, 1, first);
        SetText(step, 2, second);
        return step;
    }
    Line* Find(const char* name)
    {
        BlobIndex found;
        return part().GetBlobs().FindByName(name, found, RUNTIME_CLASS(Line))
                   ? dynamic_cast<Line*>(part().GetBlobs().GetAt(found))
                   : nullptr;
    }
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
    static void ExpectEnds(Line* line, const Vector& begin, const Vector& end)
    {
        ASSERT_NE(line, nullptr);
        Vector b, e;
        line->GetEndPoints(b, e);
        EXPECT_LT(b.Distance(begin), 1e-9);
        EXPECT_LT(e.Distance(end), 1e-9);
    }
};

TEST_F(LineConstructionCommands, LinesFromPointsVectorsAndAnObjectsAxis)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 5502, "Part::L1", "Part::G::P1", "Part::G::P2");
    Step(plan, 5502, "Part::L1", "Part::G::P2", "Part::G::P1"); // the name is taken: L2
    Step(plan, 5516, "Part::V1", "0, 0, 0", "0, 0, 7");
    MPStep& normal = AddCommandStep(plan, 5517);
    SetText(normal, 0, "Part::N1");
    SetText(normal, 1, "2.5");
    SetText(normal, 2, "Part::F1");
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    ExpectEnds(Find("L1"), Vector(1, 2, 3), Vector(4, 6, 3));
    ExpectEnds(Find("L2"), Vector(4, 6, 3), Vector(1, 2, 3));
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 1, 0).m_value.m_object, CString("L2"));
    EXPECT_NEAR(Find("L1")->GetLength(), 5.0, 1e-9);
    ExpectEnds(Find("V1"), Vector(0, 0, 0), Vector(0, 0, 7)); // the working frame is the world here
    ExpectEnds(Find("N1"), Vector(10, 0, 0), Vector(7.5, 0, 0));
}

TEST_F(LineConstructionCommands, EmptyNamesMissingPointsAndObjectsFailTheStep)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& unnamed = AddCommandStep(plan, 5502); // the catalogue's empty name
    SetText(unnamed, 1, "Part::G::P1");
    SetText(unnamed, 2, "Part::G::P2");
    Step(plan, 5502, "New::L9", "Part::G::P1", "Part::G::P9");
    MPStep& normal = AddCommandStep(plan, 5517);
    SetText(normal, 0, "Part::N1");
    SetText(normal, 1, "1");
    SetText(normal, 2, "Part::Nothing");
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Invalid Line Name.", "Point not found!", "Object not found"}));
    // An empty name reports the step failed before its text is shown; the other texts come first.
    std::vector<std::string> lines;
    const LogWrapper& log = document.GetJobLog();
    for (int i = 0; i < log.GetCount(); ++i)
        lines.push_back(log.GetEntry(i).GetTitle().GetString());
    const auto at = [&lines](const std::string& text) {
        return std::find_if(lines.begin(), lines.end(),
                            [&text](const std::string& line) { return line.rfind(text, 0) == 0; }) -
               lines.begin();
    };
    EXPECT_LT(at("MP Step 0:"), at("Invalid Line Name."));
    EXPECT_LT(at("Point not found!"), at("MP Step 1:"));
    // The two-point line makes its collection only once both points are found.
    CollectionRef made;
    EXPECT_FALSE(document.GetDatabase().FindCollection("New", made));
    EXPECT_EQ(Find("N1"), nullptr);
}

// Equal points are taken: the same vector twice, the same point twice and no length along an axis each
// make a line of length 0 at the point, with a unit direction and nothing that is not a number.
TEST_F(LineConstructionCommands, TwoEqualPointsMakeALineOfNoLength)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 5516, "Part::V1", "1, 2, 3", "1, 2, 3");
    Step(plan, 5502, "Part::L1", "Part::G::P1", "Part::G::P1");
    MPStep& normal = AddCommandStep(plan, 5517);
    SetText(normal, 0, "Part::N1");
    SetText(normal, 1, "0");
    SetText(normal, 2, "Part::F1");
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;
    EXPECT_EQ(Errors(), std::vector<std::string>{});
    const Vector at[3] = {Vector(1, 2, 3), Vector(1, 2, 3), Vector(10, 0, 0)};
    const char* names[3] = {"V1", "L1", "N1"};
    for (int i = 0; i < 3; ++i) {
        Line* line = Find(names[i]);
        ASSERT_NE(line, nullptr) << names[i];
        EXPECT_EQ(line->GetLength(), 0.0) << names[i];
        const Vector origin = line->GetTransform().GetTranslation();
        EXPECT_NEAR(origin.Distance(at[i]), 0.0, 1e-12) << names[i];
        EXPECT_NEAR(line->GetTransform().GetZAxis().Length(), 1.0, 1e-12) << names[i];
    }
}

// Planes, a circle, a sphere and a line beside the two points and the frame.
class LinesFromPlanesAndObjects : public LineConstructionCommands
{
protected:
    LinesFromPlanesAndObjects()
    {
        // PA: z = 0 through (0, 3, 0), outline 10; PB: x + z = 2 through (2, 0, 0), its X axis along
        // world Y, outline 10; PC: parallel to PA.
        AddPlane("PA", Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 3, 0));
        const double r = std::sqrt(0.5);
        AddPlane("PB", Vector(0, 1, 0), Vector(-r, 0, r), Vector(2, 0, 0));
        AddPlane("PC", Vector(1, 0, 0), Vector(0, 1, 0), Vector(0, 0, 4));
        auto* circle = new Circle;
        circle->SetName("C");
        circle->SetTranslation(Vector(0, 0, 5));
        part().GetBlobs().Add(circle);
        auto* sphere = new Ball;
        sphere->SetName("S");
        part().GetBlobs().Add(sphere);
        auto* line = new Line;
        line->SetName("L");
        line->SetFromPoints(Vector(1, 2, 3), Vector(4, 6, 3));
        part().GetBlobs().Add(line);
        Container* group = dynamic_cast<Container*>(part().GetBlobs().GetAt(BlobIndex(0)));
        group->AddTarget(Vector(12, 0, 0), "Behind", 0.0);
        document.GetDatabase().SetActiveCollection(part().GetRef());
    }
    void AddPlane(const char* name, const Vector& x, const Vector& y, const Vector& origin)
    {
        auto* plane = new Plane;
        plane->SetName(name);
        Transform placement;
        placement.SetAxes(x, y, x.Cross(y));
        placement.SetTranslation(origin);
        plane->SetTransform(placement);
        plane->MakeSquareOutline(10);
        part().GetBlobs().Add(plane);
    }
    // A step of "Construct Line - Project Line to Object Reference Plane" run as the circle
    // projection (2553), which only stored plans hold.
    MPStep& CircleProjection(MPWrapper& plan, const char* name, const char* line, const char* goal)
    {
        MPStep& step = Step(plan, 2552, name, line, goal);
        step.m_commandId = 2553;
        return step;
    }
};

TEST_F(LinesFromPlanesAndObjects, LinesFromPlanesAndObjectsByValue)
{
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2549, "Part::X1", "Part::PA", "Part::PB");
    Step(plan, 2554, "Part::N1", "Part::F1", "Part::G::P1");
    Step(plan, 2554, "Part::N1", "Part::F1", "Part::G::Behind");
    Step(plan, 2552, "Other::J1", "Part::L", "Part::F1");
    CircleProjection(plan, "Part::J2", "Part::L", "Part::C");
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    // The planes meet where z = 0, x = 2, along +Y (normal PA x normal PB); the point is taken at
    // PA's origin's y = 3. Along Y from there PA's outline spans -5 .. 5 and PB's -8 .. 2.
    ExpectEnds(Find("X1"), Vector(2, -5, 0), Vector(2, 8, 0));
    // P1 (1, 2, 3) stands 9 above F1's XY plane (x = 10, Z along -X): from its foot up to it.
    ExpectEnds(Find("N1"), Vector(10, 2, 3), Vector(1, 2, 3));
    // (12, 0, 0) lies below: a unit line from its foot.
    ExpectEnds(Find("N2"), Vector(10, 0, 0), Vector(9, 0, 0));
    EXPECT_EQ(OwnValue<MPArgReturnCollectionObjectName>(plan, 2, 0).m_value.m_object, CString("N2"));
    // L's ends projected onto x = 10; the new line goes to the active collection, its named
    // collection is only made.
    ExpectEnds(Find("J1"), Vector(10, 2, 3), Vector(10, 6, 3));
    CollectionRef other;
    EXPECT_TRUE(document.GetDatabase().FindCollection("Other", other));
    // Onto the circle's plane z = 5.
    ExpectEnds(Find("J2"), Vector(1, 2, 5), Vector(4, 6, 5));
}

TEST_F(LinesFromPlanesAndObjects, RefusalsOfTheLinesFromObjects)
{
    ui.AnswerMessageBox(IDOK, "Make sure the planes are not parallel.");
    ui.AnswerMessageBox(IDOK, "Object type is incompatible with this function.");
    MPWrapper& plan = NewCurrentPlan();
    Step(plan, 2549, "Part::X1", "Part::PA", "Part::PC");
    Step(plan, 2549, "Part::X1", "Part::PA", "Part::Q9");
    Step(plan, 2554, "Part::N1", "Part::S", "Part::G::P1");
    Step(plan, 2554, "Part::N1", "Part::Q9", "Part::G::P1");
    Step(plan, 2554, "Part::N1", "Part::F1", "Part::G::P9");
    Step(plan, 2552, "Part::J1", "Part::L9", "Part::F1");
    Step(plan, 2552, "Part::J1", "Part::L", "Part::Q9");
    Step(plan, 2552, "Part::J1", "Part::L", "Part::S");
    CircleProjection(plan, "Part::J1", "Part::L", "Part::PA");
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Status(plan, i), kFailure) << i;
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Unable to locate Plane Part::Q9", "Object not found",
                                                  "Point not found!", "Unable to locate Line L9",
                                                  "Goal object not found", "Error Performing Projection",
                                                  "Goal object not found"}));
    for (const char* name : {"X1", "N1", "J1"})
        EXPECT_EQ(Find(name), nullptr) << name;
}

} // namespace
