// Plan steps that make frame-to-frame and direction relationships and set a direction
// relationship's fit constraints and tolerances.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Line.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/RelationshipWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

constexpr LONG kPairSuccess = 2, kPairFailure = 3;

// The positions are chosen so that the expected results can be worked out by hand. LA runs along z
// through the origin and LB along x through (0, 5, 3): they are at right angles and 5 apart, as
// the height of 3 lies along LA. F2 stands at (1, 2, 2) from F1, which is a distance of 3.
class ObjectPairCommands : public CommandRun
{
protected:
    ObjectPairCommands()
    {
        part().SetName("Part");
        Add(new Line, "LA", Vector(0, 0, 0), Vector(0, 0, 1));
        Add(new Line, "LB", Vector(0, 5, 3), Vector(1, 0, 0));
        Add(new Frame, "F1", Vector(0, 0, 0), Vector(0, 0, 1));
        Add(new Frame, "F2", Vector(1, 2, 2), Vector(0, 0, 1));
        auto* group = new Container;
        group->SetName("G");
        group->AddTarget(Vector(1, 1, 1), "P1", 0.0);
        part().GetBlobs().Add(group);
    }

    // The vector z gives the object's main direction. For a line this is the direction it runs in,
    // which the angles in the tests rely on.
    void Add(Blob* object, const char* name, const Vector& origin, const Vector& z)
    {
        Transform placement;
        placement.Set(origin, z);
        object->SetName(name);
        object->SetTransform(placement);
        part().GetBlobs().Add(object);
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    // Gives null both when the name is missing and when the relationship has another kind, so a
    // non-null result proves the name and the kind at once.
    template <class Kind> Kind* Find(const char* name)
    {
        RelationshipWrapper& list = part().GetRelationships();
        int index = -1;
        return list.FindByName(name, index) ? dynamic_cast<Kind*>(list.GetAt(index)) : nullptr;
    }
    // Command 2909 and command 2887 take the same first three arguments: the new relationship's
    // name and its two objects. The step is returned so that a test can set further ones, such as
    // the nominal angle.
    MPStep& Pair(MPWrapper& plan, int command, const char* name, const char* first, const char* second)
    {
        MPStep& step = AddCommandStep(plan, command);
        SetText(step, 0, name);
        SetText(step, 1, first);
        SetText(step, 2, second);
        return step;
    }
    // The function returns nothing because a gtest ASSERT can be used only in a void function. A
    // failure here leaves this function but not the calling test.
    static void Refer(MPStep& step, int argument, int toStep, int toArgument)
    {
        ASSERT_TRUE(step.GetArgumentAt(argument)->SetReference(toStep, toArgument));
    }
};

TEST_F(ObjectPairCommands, PairsAreMadeFromNamedFramesAndObjectsWithDirections)
{
    MPWrapper& plan = NewCurrentPlan();
    Pair(plan, 2909, "Part::F2F", "Part::F1", "Part::F2");               // 0
    Pair(plan, 2909, "Part::Bad", "Part::F1", "Part::LA");               // 1: not a frame
    SetText(Pair(plan, 2887, "Part::Dir", "Part::LA", "Part::LB"), 3, "90"); // 2
    Pair(plan, 2887, "Part::NoDir", "Part::LA", "Part::G");              // 3: a group has no direction
    Pair(plan, 2887, "Part::Gone", "Part::Nope", "Part::LB");            // 4
    // The name "Part::Dir" is taken since step 2, so this step fails. It has no nominal angle, and
    // the 90 checked below shows that the first relationship was left alone.
    Pair(plan, 2887, "Part::Dir", "Part::LA", "Part::LB");               // 5
    ASSERT_TRUE(RunPlan(plan));

    const LONG expected[] = {kPairSuccess, kPairFailure, kPairSuccess, kPairFailure, kPairFailure, kPairFailure};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    // The messages come in step order, from steps 1, 3, 4 and 5. They are compared as whole texts,
    // so the two spaces before "not found" count.
    EXPECT_EQ(Log(LogEntry::eDataChange),
              (std::vector<std::string>{
                  "Frame Part::LA  not found",
                  "Problem querying Object to Object direction: One of the objects does not contain a direction vector.",
                  "Object Part::Nope  not found", "Relationship Already Exists"}));

    auto* frames = Find<FrameToFrameRel>("F2F");
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->Evaluate(), 1);
    // The offset (1, 2, 2) has the length sqrt(1 + 4 + 4) = 3.
    EXPECT_NEAR(frames->GetTranslation().Length(), 3.0, 1e-12);

    auto* direction = Find<ObjectToObjectDirectionRel>("Dir");
    ASSERT_NE(direction, nullptr);
    EXPECT_EQ(direction->GetNominalAngle(), 90.0);
    EXPECT_FALSE(direction->GetConstraint().GetLength().IsSet());
    EXPECT_TRUE(direction->GetConstraint().GetAngle().IsNominal());
    ASSERT_EQ(direction->Evaluate(), 1);
    // The lines stand at 90 degrees and the nominal angle is 90, so the angle expected here is the
    // difference, 0.
    EXPECT_NEAR(direction->GetAngle(), 0.0, 1e-9);
    EXPECT_NEAR(direction->GetDistance(), 5.0, 1e-9);
    // The search uses the base class, so a relationship of whatever kind left behind by the failed
    // step would be found.
    EXPECT_EQ(Find<Relationship>("NoDir"), nullptr);
    EXPECT_EQ(part().GetRelationships().GetCount(), 2);
}

TEST_F(ObjectPairCommands, DirectionLimitsComeFromLimitBlocksAndOtherKindsAreRefused)
{
    MPWrapper& plan = NewCurrentPlan();
    Pair(plan, 2887, "Part::Dir", "Part::LA", "Part::LB"); // 0
    Pair(plan, 2909, "Part::F2F", "Part::F1", "Part::F2"); // 1
    // The numbers in the trailing comments are step indexes, and the references below use them. A
    // step inserted earlier in this plan shifts them and needs the Refer calls changed too.
    MPStep& constraint = AddCommandStep(plan, 2884);       // 2: high 1.5 only
    SetText(constraint, 0, "TRUE");
    SetText(constraint, 1, "1.5");
    MPStep& tolerance = AddCommandStep(plan, 2902); // 3: +/- 0.25
    // One value sets both sides: 0.25 becomes a high limit of 0.25 and a low limit of -0.25.
    SetText(tolerance, 0, "0.25");
    MPStep& constraints = AddCommandStep(plan, 2885); // 4
    SetText(constraints, 0, "Part::Dir");
    // Both limits of the relationship, angle and length, refer to the same argument 4 of step 2.
    // That is why the loop below expects the same values in both.
    Refer(constraints, 1, 2, 4);
    Refer(constraints, 2, 2, 4);
    MPStep& tolerances = AddCommandStep(plan, 2886); // 5
    SetText(tolerances, 0, "Part::Dir");
    Refer(tolerances, 1, 3, 1);
    Refer(tolerances, 2, 3, 1);
    // The step names an existing relationship, so it isn't refused for a missing name but because
    // a frame-to-frame relationship doesn't take these limits.
    MPStep& refused = AddCommandStep(plan, 2886); // 6
    SetText(refused, 0, "Part::F2F");
    ASSERT_TRUE(RunPlan(plan));

    const LONG expected[] = {kPairSuccess, kPairSuccess, kPairSuccess, kPairSuccess,
                             kPairSuccess, kPairSuccess, kPairFailure};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    EXPECT_EQ(Log(LogEntry::eDataChange), (std::vector<std::string>{"Incompatible Relationship Type"}));
    auto* direction = Find<ObjectToObjectDirectionRel>("Dir");
    ASSERT_NE(direction, nullptr);
    for (Constraint* limits : {&direction->GetConstraint().GetAngle(), &direction->GetConstraint().GetLength()}) {
        EXPECT_TRUE(limits->m_bHighOn);
        EXPECT_FALSE(limits->m_bLowOn);
        EXPECT_EQ(limits->m_dHigh, 1.5);
    }
    for (Tolerance* limits : {&direction->GetAngleTolerance(), &direction->GetDistanceTolerance()}) {
        EXPECT_EQ(limits->m_dHigh, 0.25);
        EXPECT_EQ(limits->m_dLow, -0.25);
    }
    // The settings change only: evaluation follows when asked.
    ASSERT_EQ(direction->Evaluate(), 1);
    ASSERT_EQ(direction->GetResiduals().GetSize(), 2);
    // The residual is the excess over the high limit: 90 - 1.5 = 88.5 for the angle, which comes
    // first, and 5 - 1.5 = 3.5 for the distance. The tolerance of 0.25 doesn't enter into it.
    EXPECT_NEAR(direction->GetResiduals()[0], 90.0 - 1.5, 1e-9);
    EXPECT_NEAR(direction->GetResiduals()[1], 5.0 - 1.5, 1e-9);
}

} // namespace
