// Plan steps that construct lines: from two named points, from two working-frame vectors and along an
// object's Z axis; names made unique among the lines and written back; refusals.
#include "CommandRunFixture.h"
#include "document/Collection.h"
#include "document/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "plans/values/MPNames.h"

#include <gtest/gtest.h>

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
    // The two-point line makes its collection only once both points are found.
    CollectionRef made;
    EXPECT_FALSE(document.GetDatabase().FindCollection("New", made));
    EXPECT_EQ(Find("N1"), nullptr);
}

} // namespace
