// Plan steps that colour vector groups: a colorization block assembled by one step and used by later
// steps through a reference, the job's default block, setting chosen or all groups, and auto-ranging
// one by one or over one shared range.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/VectorContainer.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "plans/arguments/MPVectorGroupArguements.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace vector_group_colorization_test
{

// Step states as Status() reports them. kPartial is the state of a step that found some of the
// groups on its list and missed others, as the lists with "Part::Gone" show.
constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

// RunPlan gives one result for the run and Status gives one per step, so the tests assert RunPlan
// once and then check each step's state, including steps that are meant to fail.
class VectorGroupColorization : public CommandRun
{
protected:
    // Runs after the CommandRun base is built and relies on the database already having a
    // collection at position 0. The name given here is what makes texts such as "Part::First"
    // resolve.
    VectorGroupColorization() { part().SetName("Part"); }
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    // A group whose signed magnitudes are the values, with the tolerance band given.
    VectorContainer& AddGroup(const char* name, std::vector<double> values, double high = 1, double low = -1)
    {
        // The group is handed to the collection below and is not deleted here. The returned
        // reference is to that same object, so a test can keep it and read what the plan did to it
        // afterwards.
        auto* group = new VectorContainer;
        group->SetName(name);
        // The sign goes into the direction flag and not into the vector: -0.4 becomes the vector
        // (0, 0, 0.4) with flag 0, while 0.9 becomes (0, 0, 0.9) with flag 1. Zero counts as
        // positive.
        for (double v : values)
            group->AddVector(new GVector("V", Vector(), Vector(0, 0, std::abs(v)), v < 0 ? 0 : 1));
        // The band is written to the group's own scale, so a later auto-range step has something
        // of the group's to start from. The defaults of 1 and -1 are also what the "untouched"
        // checks expect.
        group->GetColorScale().GetOptions().m_dHighTolerance = high;
        group->GetColorScale().GetOptions().m_dLowTolerance = low;
        part().GetBlobs().Add(group);
        return *group;
    }
    // Returns a reference into the argument's own value. Written before RunPlan it is the step's
    // input; read afterwards it shows what the step left there. The argument number differs by
    // command: 0, 1 or 2 in these tests.
    static MPColorizationOptions& Block(MPWrapper& plan, int step, int argument)
    {
        return OwnValue<MPArgReturnColorizationOptions>(plan, step, argument).m_value;
    }
    // Argument of the step refers to argument 0 of step 0.
    static void ReferToFirstBlock(MPStep& step, int argument)
    {
        // ASSERT_TRUE returns from the function it stands in, so a refused reference ends this
        // helper and marks the test as failed, but the test body carries on to its next line.
        MPArguement& options = *step.GetArgumentAt(argument);
        options.SetMode(0, 0, "Reference", nullptr);
        ASSERT_TRUE(options.SetReference(0, 0));
    }
    // The tests compare the whole list, so an extra message fails them just as a missing one does.
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
};

TEST_F(VectorGroupColorization, DisplayAttributesAssembleABlockThatLaterStepsApply)
{
    VectorContainer& devs = AddGroup("Devs", {0.5});
    MPWrapper& plan = NewCurrentPlan();
    MPStep& attributes = AddCommandStep(plan, 2584); // the catalogue's defaults but for these
    // Arguments are set by position. Argument 0 is the assembled block itself, the step's result,
    // so the inputs start after it.
    SetText(attributes, 2, "1");                     // indicate values
    SetText(attributes, 4, "3");                     // width
    SetText(attributes, 5, "1");                     // colour blotches
    SetText(attributes, 10, "0");                    // fractions
    SetText(attributes, 13, "0.25");                 // high tolerance
    MPStep& apply = AddCommandStep(plan, 2583);
    // The block is taken from step 0 when this step runs, so step 0 has to come first in the plan.
    // Had the reference been ignored, the group would not end up with width 3 and a high tolerance
    // of 0.25.
    ReferToFirstBlock(apply, 0);
    AddCommandStep(plan, 2584);
    // Planted so that a write can be noticed: a successful assembly with the default method would
    // turn this into continuousOverRange, as it does in step 0.
    Block(plan, 2, 0).m_colorOptions.m_nRangingMethod = ColorObOpt::toleranceContinuous;
    OwnValue<MPArgReturnString>(plan, 2, 17).m_value = "Purple"; // a text outside the choices
    // True although the last step fails: a failing step shows in its own status, not in the result
    // of the run.
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kSuccess);
    EXPECT_EQ(Status(plan, 2), kFailure);
    // The refused colour text fails its step without a message in the log.
    EXPECT_TRUE(Errors().empty());

    const MPColorizationOptions& made = Block(plan, 0, 0);
    EXPECT_EQ(made.m_colorOptions.m_nRangingMethod, ColorObOpt::continuousOverRange);
    // Colours are red, green and blue parts from 0 to 1, so the default texts "Blue" (argument 16)
    // and "Red" (argument 18) arrive here as (0, 0, 1) and (1, 0, 0).
    EXPECT_EQ(made.m_colorOptions.m_highColor, Vector(0, 0, 1));
    EXPECT_EQ(made.m_colorOptions.m_midColor, Vector(0, 1, 0));
    EXPECT_EQ(made.m_colorOptions.m_lowColor, Vector(1, 0, 0));
    EXPECT_EQ(made.m_colorOptions.m_dHighSaturation, 10.0);
    EXPECT_EQ(made.m_colorOptions.m_dLowSaturation, -10.0);
    // The high tolerance alone was given, so the band is 0.25 / -1: setting one side does not
    // mirror to the other.
    EXPECT_EQ(made.m_colorOptions.m_dHighTolerance, 0.25);
    EXPECT_EQ(made.m_colorOptions.m_dLowTolerance, -1.0);
    EXPECT_EQ(made.m_displayOptions.m_nVectorWidth, 3);
    EXPECT_TRUE(made.m_displayOptions.m_bIndicateValues);
    EXPECT_TRUE(made.m_displayOptions.m_bLegacyBlotches);
    EXPECT_FALSE(made.m_displayOptions.m_bShowFractions);
    EXPECT_TRUE(made.m_displayOptions.m_bProjectorArrowheads);

    // Applied to the job's only group, by reference.
    EXPECT_EQ(devs.GetColorScale().GetOptions(), made.m_colorOptions);
    EXPECT_EQ(devs.m_nVectorWidth, 3);
    EXPECT_TRUE(devs.m_bIndicateValues);
    // A colour that is none of the three leaves the block as it was.
    EXPECT_EQ(Block(plan, 2, 0).m_colorOptions.m_nRangingMethod, ColorObOpt::toleranceContinuous);
}

// Three steps in a chain: 2802 stores the block as the job's defaults, 2540 makes the group Cmp
// from two point groups, and 1072 makes Profile from Cmp. Both new groups are compared with the
// defaults, and a group that existed before the run shows that it is left alone.
TEST_F(VectorGroupColorization, DefaultsReachGroupsMadeLaterWithTheJobOnly)
{
    VectorContainer& before = AddGroup("Before", {0.5});
    // A and B share the point name P1, one unit apart along Z, so the comparison yields a single
    // vector, Cmp::P1.
    auto* a = new Container;
    a->SetName("A");
    a->AddTarget(Vector(0, 0, 0), "P1", 0.0);
    part().GetBlobs().Add(a);
    auto* b = new Container;
    b->SetName("B");
    b->AddTarget(Vector(0, 0, 1), "P1", 0.0);
    part().GetBlobs().Add(b);
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 2802);
    // This reference stays in use after the run, as the expected value for both the job's defaults
    // and the new groups.
    MPColorizationOptions& defaults = Block(plan, 0, 0);
    defaults.m_colorOptions.m_nRangingMethod = ColorObOpt::toleranceGoNoGo;
    defaults.m_colorOptions.m_dHighTolerance = 0.7;
    defaults.m_colorOptions.m_highColor = Vector(0, 0, 1);
    defaults.m_displayOptions.m_nVectorWidth = 5;
    defaults.m_displayOptions.m_bShowPercentages = 0;
    MPStep& compare = AddCommandStep(plan, 2540);
    SetText(compare, 0, "Cmp");
    SetText(compare, 1, "Part::A");
    SetText(compare, 2, "Part::B");
    // Takes its reference vector and its group to check from Cmp, which the step before makes
    // during the same run. Moving this step ahead of the comparison would leave it nothing to
    // find.
    MPStep& profile = AddCommandStep(plan, 1072);
    AddListEntry<MPVectorNameArguement>(profile, 0, "Part::Cmp::P1");
    AddListEntry<MPCollectionObjectNameArguement>(profile, 1, "Part::Cmp");
    SetText(profile, 2, "1");
    SetText(profile, 3, "0.01");
    SetText(profile, 4, "Part::Profile");
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Status(plan, i), kSuccess) << i;

    EXPECT_EQ(*document.m_pColorObOpt, defaults.m_colorOptions);
    EXPECT_EQ(*document.m_pVectorGroupDisplayOpt, defaults.m_displayOptions);
    // Width 1 and tolerance 1.0 are the values from before the run: changing the job's defaults
    // does not reach back into existing groups.
    EXPECT_EQ(before.m_nVectorWidth, 1);
    EXPECT_EQ(before.GetColorScale().GetOptions().m_dHighTolerance, 1.0);
    BlobIndex found;
    ASSERT_TRUE(part().GetBlobs().FindVectorGroup("Cmp", found));
    // The cast relies on the index coming from FindVectorGroup; found is reused for the second
    // lookup below, so this line must come before it.
    auto& compared = *static_cast<VectorContainer*>(part().GetBlobs().GetAt(found));
    EXPECT_EQ(compared.m_nVectorWidth, 5);
    EXPECT_EQ(compared.GetColorScale().GetOptions().m_dHighTolerance, 0.7);
    EXPECT_FALSE(compared.m_bShowPercentages);
    // The area profile result starts from the job's defaults too; its width comes from its template.
    ASSERT_TRUE(part().GetBlobs().FindVectorGroup("Profile", found));
    auto& result = *static_cast<VectorContainer*>(part().GetBlobs().GetAt(found));
    // The highest colour is compared and not the tolerance, because the profile sets its band from
    // its own tolerance argument: 0.01 gives 0.005 / -0.005, not the default's 0.7.
    EXPECT_EQ(result.GetColorScale().GetOptions().m_highColor, defaults.m_colorOptions.m_highColor);
    EXPECT_FALSE(result.m_bShowPercentages);
    EXPECT_EQ(result.m_nVectorWidth, 5);
}

TEST_F(VectorGroupColorization, AutoRangeTogetherSharesOneRangeAroundTheFirstGroupsBand)
{
    struct Case {
        std::vector<double> first, second;
        double high, low;
    };
    // mid 0 and width 2 from the first group's band 1 / -1.
    const Case cases[] = {{{-2, 0.5}, {3, 1}, 3.0001, -2.0001}, {{-0.5, 0.1}, {0.5}, 2.0, -2.0}};
    MPWrapper& plan = NewCurrentPlan();
    std::vector<std::vector<VectorContainer*>> groups;
    for (const Case& c : cases) {
        // Taken before the push_back, so it equals the case's index. The suffix keeps the groups
        // of the two cases apart, since both are in the same job and one plan ranges them all.
        const std::string n = std::to_string(groups.size());
        // The second group gets a different band, 0.3 / -0.2, to show that it is replaced by the
        // first group's 1 / -1 and does not widen or shift the shared range.
        groups.push_back(
            {&AddGroup(("First" + n).c_str(), c.first), &AddGroup(("Second" + n).c_str(), c.second, 0.3, -0.2)});
        MPStep& step = AddCommandStep(plan, 2580);
        AddListEntry<MPCollectionObjectNameArguement>(step, 0, ("Part::First" + n).c_str());
        AddListEntry<MPCollectionObjectNameArguement>(step, 0, ("Part::Second" + n).c_str());
        // "0" asks for one range over the listed groups together; the next test passes "1" to
        // range each group alone.
        SetText(step, 1, "0");
        // The step was just added, so the last position is its own. The method and the width come
        // from this block, while the saturations expected below come from the groups' values.
        MPColorizationOptions& options = Block(plan, plan.GetStepCount() - 1, 2);
        options.m_colorOptions.m_nRangingMethod = ColorObOpt::toleranceContinuous;
        options.m_displayOptions.m_nVectorWidth = 4;
    }
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < int(std::size(cases)); ++i) {
        EXPECT_EQ(Status(plan, i), kSuccess);
        for (VectorContainer* group : groups[i]) {
            const ColorObOpt& scale = group->GetColorScale().GetOptions();
            EXPECT_NEAR(scale.m_dHighSaturation, cases[i].high, 1e-12) << i;
            EXPECT_NEAR(scale.m_dLowSaturation, cases[i].low, 1e-12) << i;
            EXPECT_EQ(scale.m_dHighTolerance, 1.0);
            EXPECT_EQ(scale.m_dLowTolerance, -1.0);
            EXPECT_EQ(scale.m_nRangingMethod, ColorObOpt::toleranceContinuous);
            EXPECT_EQ(group->m_nVectorWidth, 4);
        }
    }
}

// The order of the steps matters. Step 0 ranges both groups, then step 1 handles First again, so
// First shows the result for chosen groups and Second still shows the result for all groups.
TEST_F(VectorGroupColorization, AutoRangeOneByOneTakesTheWholeScaleForChosenGroupsAndTheMethodForAll)
{
    VectorContainer& first = AddGroup("First", {-0.4, 0.9}, 0.3, -0.2);
    VectorContainer& second = AddGroup("Second", {0.1, 0.2}, 0.05, -0.05);
    MPWrapper& plan = NewCurrentPlan();
    MPStep& all = AddCommandStep(plan, 2581);
    SetText(all, 0, "1");
    // The block is argument 1 here and argument 2 in command 2580, which has the list of group
    // names in front.
    Block(plan, 0, 1).m_colorOptions.m_nRangingMethod = ColorObOpt::continuousOverRange;
    // A value that must not arrive: Second is expected to keep its own band of 0.05.
    Block(plan, 0, 1).m_colorOptions.m_dHighTolerance = 7;
    MPStep& selected = AddCommandStep(plan, 2580);
    AddListEntry<MPCollectionObjectNameArguement>(selected, 0, "Part::First");
    // No such group is made. Next to a name that exists it lowers the status to partial; alone, as
    // in the third step, it makes the step fail.
    AddListEntry<MPCollectionObjectNameArguement>(selected, 0, "Part::Gone");
    SetText(selected, 1, "1");
    Block(plan, 1, 2).m_colorOptions.m_nRangingMethod = ColorObOpt::toleranceGoNoGo;
    Block(plan, 1, 2).m_colorOptions.m_dHighSaturation = 50;
    Block(plan, 1, 2).m_colorOptions.m_dHighTolerance = 0.7;
    MPStep& nothing = AddCommandStep(plan, 2580);
    AddListEntry<MPCollectionObjectNameArguement>(nothing, 0, "Part::Gone");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kPartial);
    EXPECT_EQ(Status(plan, 2), kFailure);
    // One message for three steps: the partial step logs nothing about its missing group, the step
    // that found none does.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"No Vector Groups Found"}));

    // Chosen: the block's whole scale replaces the auto-ranged one.
    const ColorObOpt& chosen = first.GetColorScale().GetOptions();
    EXPECT_EQ(chosen, Block(plan, 1, 2).m_colorOptions);
    EXPECT_EQ(chosen.m_dHighSaturation, 50);
    EXPECT_EQ(chosen.m_dHighTolerance, 0.7);
    EXPECT_EQ(chosen.m_nRangingMethod, ColorObOpt::toleranceGoNoGo);
    // All: the group's own range and band, the block's ranging method only.
    const ColorObOpt& other = second.GetColorScale().GetOptions();
    // Values 0.1 and 0.2 give exactly that range, with no margin and no widening around the band,
    // unlike the shared range in the test above. The low end may be positive and the band may lie
    // outside the range.
    EXPECT_DOUBLE_EQ(other.m_dHighSaturation, 0.2);
    EXPECT_DOUBLE_EQ(other.m_dLowSaturation, 0.1);
    EXPECT_EQ(other.m_dHighTolerance, 0.05);
    EXPECT_EQ(other.m_nRangingMethod, ColorObOpt::continuousOverRange);
}

TEST_F(VectorGroupColorization, SettingChosenGroupsCopiesDisplayAndColourScale)
{
    VectorContainer& first = AddGroup("First", {0.2});
    VectorContainer& second = AddGroup("Second", {0.3});
    MPWrapper& plan = NewCurrentPlan();
    // Unlike the two auto-range commands this one computes nothing: the block's colour scale is
    // copied as it stands. The missing name makes it partial but does not stop the copy to Second.
    MPStep& selected = AddCommandStep(plan, 2582);
    AddListEntry<MPCollectionObjectNameArguement>(selected, 0, "Part::Second");
    AddListEntry<MPCollectionObjectNameArguement>(selected, 0, "Part::Gone");
    MPColorizationOptions& options = Block(plan, 0, 1);
    options.m_colorOptions.m_nRangingMethod = ColorObOpt::toleranceGoNoGo;
    options.m_colorOptions.m_dLowTolerance = -0.05;
    options.m_displayOptions.m_bOutOfToleranceOnly = 1;
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kPartial);
    EXPECT_EQ(second.GetColorScale().GetOptions(), options.m_colorOptions);
    EXPECT_EQ(second.m_bOutOfToleranceOnly, 1);
    EXPECT_EQ(first.GetColorScale().GetOptions().m_dLowTolerance, -1.0); // untouched
    EXPECT_EQ(first.m_bOutOfToleranceOnly, 0);
}

// Commands for all groups treat an empty job as done, whereas a list of chosen names that finds
// nothing fails with "No Vector Groups Found".
TEST_F(VectorGroupColorization, SettingAllGroupsOfAJobWithoutGroupsSucceeds)
{
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 2583);
    AddCommandStep(plan, 2581);
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kSuccess);
}

TEST_F(VectorGroupColorization, TheBlockShowsItsRangingMethodAndIsStoredWithThePlan)
{
    std::unique_ptr<MPArguement> block(MakeArgument(230));
    ASSERT_NE(dynamic_cast<MPColorizationOptionsArguement*>(block.get()), nullptr);
    // The static_cast depends on the type check above it; a factory returning another argument
    // type stops the test there.
    auto& own = static_cast<MPArgReturnColorizationOptions*>(block->GetOwnValue())->m_value;
    // The position in this list is the number stored as the ranging method, so reordering the
    // enumeration would break the texts.
    const char* texts[] = {"No Colorization", "Toleranced Go / No-Go", "Toleranced Continuous",
                           "Continuous over entire range", ""};
    for (int method = 0; method < 5; ++method) {
        own.m_colorOptions.m_nRangingMethod = method;
        EXPECT_EQ(block->GetDisplayText(), CString(texts[method])) << method;
    }

    ScratchFolder folder;
    // This plan is never run. What is stored in the file is just what the lines below put in the
    // arguments.
    MPWrapper plan;
    MPStep& step = AddCommandStep(plan, 2584);
    EXPECT_NE(dynamic_cast<MPColorRangingMethodArguement*>(step.GetArgumentAt(15)), nullptr);
    EXPECT_EQ(step.GetArgumentAt(16)->GetValueText(), CString("Blue"));
    EXPECT_EQ(step.GetArgumentAt(18)->GetValueText(), CString("Red"));
    MPColorizationOptions& stored = Block(plan, 0, 0);
    // Values from both halves of the block, colour and display. Numbers such as -3.5 and 12.5 are
    // exact in binary, so the comparison after loading can ask for equality.
    stored.m_colorOptions.m_dLowSaturation = -3.5;
    stored.m_colorOptions.m_lowColor = Vector(0, 0, 1);
    stored.m_displayOptions.m_dMagnification = 12.5;
    stored.m_displayOptions.m_nRenderStyle = VectorContainerDisplayOpt::tubes;
    const CString path = (folder / "colours.mp").c_str();
    ASSERT_TRUE(plan.SaveToFile(path));
    // A fresh plan, so the values read back can come from the file alone.
    MPWrapper read;
    ASSERT_TRUE(read.LoadFromFile(path));
    const MPColorizationOptions& back = Block(read, 0, 0);
    EXPECT_EQ(back.m_colorOptions, stored.m_colorOptions);
    EXPECT_EQ(back.m_displayOptions, stored.m_displayOptions);
    // The step's own choice of method is a separate argument with its own wording: it has capitals
    // where the block's display text says "Continuous over entire range".
    EXPECT_EQ(read.GetStepAt(0)->GetArgumentAt(15)->GetValueText(), CString("Continuous Over Entire Range"));
}

} // namespace vector_group_colorization_test
