// Plan steps that make relationships, read and change their settings, and make the limit blocks the
// settings take, run by the engine on a job with points above a plane.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/Plane.h"
#include "objects/TargetRef.h"
#include "objects/VectorContainer.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "relationships/CloudsToObjectsRel.h"
#include "relationships/FrameOfReferenceWrapper.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/PointToPointRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipWrapper.h"
#include "reports/DRelReport.h"
#include "surfacing/Cloud.h"
#include "surfacing/SurfProjOpts.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Plans of numbered command steps are built in memory, run by the engine, and checked by step
// status, logged errors and the relationships left in the job. A step gets its inputs as text or
// list entries, or by reference to an output of an earlier step, so the order of adding steps is
// both the run order and the zero-based index that the checks and references use. A typical chain
// makes a relationship, makes a limit block, hands the block to the relationship and then reads
// its statistics. RunPlan returning true does not mean that the steps succeeded: plans with
// failing steps run to their end, and the outcome of a step is its status, 2, 3 or 4.
constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

// Tries the three limit block value types in turn, so that one set of checks serves tolerance,
// constraint and rejection blocks. The value must be one of these kinds, because the last cast is
// dereferenced without a test. The reference is good only while the value lives.
const Tolerance& LimitsOf(MPArgReturn& value)
{
    if (auto* tolerance = ValueAs<MPArgReturnToleranceScalarOptions>(&value))
        return tolerance->m_value;
    if (auto* constraint = ValueAs<MPArgReturnFitConstaintScalarOptions>(&value))
        return constraint->m_value;
    return ValueAs<MPArgReturnRejectionScalarOptions>(&value)->m_value;
}

// GoogleTest builds a new fixture for each test, so relationships, windows and log entries do not
// carry over from one test to the next.
class RelationshipCommands : public CommandRun
{
protected:
    // Gives the names that the steps refer to as "Part::...". Group G holds P1 (1, 0, 2), P2 (2,
    // 0, -1) and P3 (3, 0, 0.5), and most of the expected numbers below follow from these heights.
    RelationshipCommands()
    {
        part().SetName("Part");
        AddGroup("G", {2.0, -1.0, 0.5});
        // A plane with default settings serves as z = 0, so the signed deviation of a point from
        // it is simply the point's height.
        auto* floor = new Plane;
        floor->SetName("Floor");
        part().GetBlobs().Add(floor);
        auto* frame = new Frame;
        frame->SetName("F1");
        part().GetBlobs().Add(frame);
    }

    // Taken by index, so it stays the collection the constructor named even after a plan has made
    // others.
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    RelationshipWrapper& relationships() { return part().GetRelationships(); }
    // Searches Part alone and gives null for an unknown name, which is how the tests prove that a
    // relationship was not made or has been deleted. Look a relationship up again after a plan
    // that may delete it.
    Relationship* Find(const char* name)
    {
        int index = -1;
        return relationships().FindByName(name, index) ? relationships().GetAt(index) : nullptr;
    }

    // Points P1, P2 ... at x = 1, 2 ... and the given heights above the floor plane z = 0.
    void AddGroup(const char* name, std::initializer_list<double> heights)
    {
        auto* group = new Container;
        group->SetName(name);
        int n = 0;
        for (double height : heights) {
            CString point;
            // The increment also sets x on the next line. The first height gives P1 at x = 1 with
            // target index 0, the second P2 at x = 2 with target index 1.
            point.Format("P%d", ++n);
            group->AddTarget(Vector(n, 0.0, height), point, 0.0);
        }
        part().GetBlobs().Add(group);
    }

    // Command 2894 takes whole groups in argument 1 and objects in argument 2. Both are lists, so
    // names are added as entries and not set as text.
    MPStep& GroupsToFloor(MPWrapper& plan, const char* name, const char* group = "Part::G")
    {
        MPStep& step = AddCommandStep(plan, 2894);
        SetText(step, 0, name);
        AddListEntry<MPCollectionObjectNameArguement>(step, 1, group);
        AddListEntry<MPCollectionObjectNameArguement>(step, 2, "Part::Floor");
        return step;
    }
    MPStep& PointToPoint(MPWrapper& plan, const char* name, const char* first, const char* second)
    {
        MPStep& step = AddCommandStep(plan, 2908);
        SetText(step, 0, name);
        SetText(step, 1, first);
        SetText(step, 2, second);
        return step;
    }
    // A step of the command whose argument 0 names the relationship.
    MPStep& OnRelationship(MPWrapper& plan, int command, const char* name)
    {
        MPStep& step = AddCommandStep(plan, command);
        SetText(step, 0, name);
        // The step is returned so that the caller can fill argument 1 and those after it.
        return step;
    }
    // Makes an argument take its value from another step's argument when the plan runs. Both
    // indexes count from zero, so adding a step earlier in a plan shifts the numbers given here. A
    // failed ASSERT leaves this helper only; the calling test goes on.
    static void Refer(MPStep& step, int argument, int toStep, int toArgument)
    {
        ASSERT_TRUE(step.GetArgumentAt(argument)->SetReference(toStep, toArgument));
    }

    // Keeps the order of logging, so the expected lists follow the order of the failing steps.
    // Entries of other kinds are left out.
    std::vector<std::string> Errors() const { return Log(LogEntry::eDataChange); }
};

// Names must be unique within a collection, not across the job: the second Gap in Part is refused
// while Other::Gap is made. A failing step does not stop those after it, so Part ends with two
// relationships, Gap and Blank.
TEST_F(RelationshipCommands, RelationshipsAreMadeByNameOnceInEachCollection)
{
    MPWrapper& plan = NewCurrentPlan();
    PointToPoint(plan, "Part::Gap", "Part::G::P1", "Part::G::P2");
    PointToPoint(plan, "Part::Gap", "Part::G::P1", "Part::G::P3");
    PointToPoint(plan, "Other::Gap", "Part::G::P1", "Part::G::P3");
    PointToPoint(plan, "::Blank", "Part::G::P2", "Part::G::P3");
    PointToPoint(plan, "Part::Lost", "Part::G::P1", "Part::G::P9");
    ASSERT_TRUE(RunPlan(plan));

    const LONG expected[] = {kSuccess, kFailure, kSuccess, kSuccess, kFailure};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    EXPECT_EQ(Errors(),
              (std::vector<std::string>{"Relationship Already Exists", "Unable to locate Point Part::G::P9"}));
    // The first one keeps its points; the blank collection is the active one; "Other" was made.
    auto* gap = dynamic_cast<PointToPointRel*>(Find("Gap"));
    ASSERT_NE(gap, nullptr);
    // Index 1 is P2, from the first step. Had the refused second step replaced the points, this
    // would be 2, for P3.
    EXPECT_EQ(gap->GetPointB().GetTargetIndex(), TargetIndex(1));
    EXPECT_NE(Find("Blank"), nullptr);
    EXPECT_EQ(Find("Lost"), nullptr);
    EXPECT_EQ(relationships().GetCount(), 2);
    CollectionRef other;
    ASSERT_TRUE(document.GetDatabase().FindCollection("Other", other));
    EXPECT_EQ(document.GetDatabase().GetCollection(other)->GetRelationships().GetCount(), 1);
}

// Names that do not resolve are dropped from a list. If something is left in both lists the
// relationship is made, with partial success; if either list ends up empty the step fails and
// makes nothing.
TEST_F(RelationshipCommands, ListsThatResolveInPartGivePartialSuccessAndEmptyOnesMakeNothing)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& points = AddCommandStep(plan, 2893);
    SetText(points, 0, "Part::Some");
    // P9 does not exist, so two of the three points remain and the step ends as partial.
    for (const char* name : {"Part::G::P1", "Part::G::P9", "Part::G::P3"})
        AddListEntry<MPPointNameArguement>(points, 1, name);
    AddListEntry<MPCollectionObjectNameArguement>(points, 2, "Part::Floor");
    MPStep& noObjects = AddCommandStep(plan, 2893);
    SetText(noObjects, 0, "Part::None");
    AddListEntry<MPPointNameArguement>(noObjects, 1, "Part::G::P1");
    // The point resolves but the object does not, so the object list is empty and the good point
    // is not enough.
    AddListEntry<MPCollectionObjectNameArguement>(noObjects, 2, "Part::Ceiling");
    GroupsToFloor(plan, "Part::NoGroups", "Part::H");
    GroupsToFloor(plan, "Part::Whole");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), kPartial);
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_EQ(Status(plan, 2), kFailure);
    EXPECT_EQ(Status(plan, 3), kSuccess);
    // The partial step adds nothing to these entries; its dropped point shows in the status and in
    // the size of the point list.
    EXPECT_EQ(Errors(), (std::vector<std::string>{"No Objects Found", "No Groups Found"}));
    auto* some = dynamic_cast<PointsToObjectsRel*>(Find("Some"));
    ASSERT_NE(some, nullptr);
    EXPECT_EQ(some->GetPoints().GetSize(), 2u);
    // Points listed singly and whole groups are held apart: Some has two points and no group,
    // while Whole has one group, counted as one and not as its three points.
    EXPECT_EQ(some->GetPointGroups().GetSize(), 0u);
    auto* whole = dynamic_cast<PointsToObjectsRel*>(Find("Whole"));
    ASSERT_NE(whole, nullptr);
    EXPECT_EQ(whole->GetPointGroups().GetSize(), 1u);
    EXPECT_EQ(whole->GetObjects().GetSize(), 1u);
    EXPECT_EQ(relationships().GetCount(), 2);
}

// Step 1 makes the limits, step 2 gives them to the relationship, and steps 3 and 4 read
// statistics that depend on them. Moving the reading steps before step 2 would change the out of
// tolerance count.
TEST_F(RelationshipCommands, StatisticsOfPointsToObjectsFollowTheLimitsSetByEarlierSteps)
{
    MPWrapper& plan = NewCurrentPlan();
    GroupsToFloor(plan, "Part::Fit");               // 0
    MPStep& tolerance = AddCommandStep(plan, 2902); // 1: +/- 0.75
    SetText(tolerance, 0, "-0.75");
    // The single-input block has its output at argument 1, after its one input, and that is what
    // argument 1 of this step takes.
    Refer(OnRelationship(plan, 2899, "Part::Fit"), 1, 1, 1); // 2
    OnRelationship(plan, 2906, "Part::Fit");                 // 3
    OnRelationship(plan, 2907, "Part::Fit");                 // 4
    ASSERT_TRUE(RunPlan(plan));
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(Status(plan, i), kSuccess) << i;

    // Deviations 2, -1 and 0.5 from the floor.
    const double rms = std::sqrt((4.0 + 1.0 + 0.25) / 3.0);
    // Outputs 1 to 4 of step 3. The squares add up to 5.25, so the last is the root of 1.75, about
    // 1.323.
    const double deviations[] = {2.0, 2.0, -1.0, rms};
    for (int i = 0; i < 4; ++i)
        EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 3, 1 + i).m_value, deviations[i], 1e-12) << i;
    // Against +/- 0.75 the deviations 2 and -1 are out and 0.5 is in, which gives two. Being out
    // of tolerance does not reject a point, so all three still count as used.
    const LONG counts[] = {3, 3, 0, 3, 2}; // candidates, sampled, rejected, used, out of tolerance
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 3, 5 + i).m_value, counts[i]) << i;
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 4, 1).m_value, 2.0, 1e-12);
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 4, 2).m_value, rms, 1e-12);
}

// Unlike a tolerance, a rejection limit takes points out of the statistics. With a high limit of
// 1.5 the deviation 2 is rejected, and -1 and 0.5 are used.
TEST_F(RelationshipCommands, RejectedPointsAreNotCountedAsUsed)
{
    MPWrapper& plan = NewCurrentPlan();
    GroupsToFloor(plan, "Part::Fit");
    MPStep& rejection = AddCommandStep(plan, 2903); // above 1.5 only
    SetText(rejection, 0, "TRUE");
    SetText(rejection, 1, "1.5");
    // Argument 2, the flag for the low limit, is left unset. The value -9 is still stored in the
    // block and reaches the relationship, but as a limit that is switched off.
    SetText(rejection, 3, "-9");
    // A block with four inputs, two flags and two values, has its output at argument 4.
    Refer(OnRelationship(plan, 2897, "Part::Fit"), 1, 1, 4);
    OnRelationship(plan, 2906, "Part::Fit");
    ASSERT_TRUE(RunPlan(plan));
    ASSERT_EQ(Status(plan, 3), kSuccess);
    // Outputs 5 to 9 are the counts, in the same order as in the test above: 7 is the rejected
    // points and 8 the used ones.
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 3, 7).m_value, 1);
    EXPECT_EQ(OwnValue<MPArgReturnInt>(plan, 3, 8).m_value, 2);
    const Rejector& rejector = dynamic_cast<PointsToObjectsRel*>(Find("Fit"))->GetRejector();
    EXPECT_TRUE(rejector.m_bHighOn);
    EXPECT_FALSE(rejector.m_bLowOn);
    EXPECT_EQ(rejector.m_dLow, -9.0);
}

// A point to point relationship has no fit constraint, tolerance or rejection of the kind these
// commands set, and no such statistics, so each of them fails on Gap. The same constraint step
// succeeds on Fit, which shows that the kind decides and not the block.
TEST_F(RelationshipCommands, SettingsRefuseKindsThatDoNotHoldThem)
{
    MPWrapper& plan = NewCurrentPlan();
    PointToPoint(plan, "Part::Gap", "Part::G::P1", "Part::G::P2");
    GroupsToFloor(plan, "Part::Fit");
    AddCommandStep(plan, 2884); // a fit constraint block
    for (const char* name : {"Part::Gap", "Part::Fit"})
        Refer(OnRelationship(plan, 2898, name), 1, 2, 4);
    // No limit block is given to the two setting commands here; the logged message still names the
    // relationship type as the reason for failing.
    for (int command : {2899, 2897, 2906})
        OnRelationship(plan, command, "Part::Gap");
    // Arguments 1 and 3 are flags for two ways of sampling that exclude each other, so setting
    // both is refused. Arguments 2 and 4 hold the numbers i and n.
    MPStep& both = OnRelationship(plan, 2905, "Part::Fit");
    SetText(both, 1, "TRUE");
    SetText(both, 3, "TRUE");
    MPStep& neither = OnRelationship(plan, 2905, "Part::Fit");
    SetText(neither, 2, "4");
    SetText(neither, 4, "3");
    OnRelationship(plan, 2890, "Part::Nothing");
    ASSERT_TRUE(RunPlan(plan));

    // Steps 3 and 4 are the constraint on Gap and on Fit, 5 to 7 the other commands on Gap, 8 and
    // 9 the sampling steps, and 10 the unknown name.
    const LONG expected[] = {kSuccess, kSuccess, kSuccess, kFailure, kSuccess, kFailure,
                             kFailure, kFailure, kFailure, kSuccess, kFailure};
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    const std::string incompatible = "Incompatible Relationship Type";
    EXPECT_EQ(Errors(), (std::vector<std::string>{incompatible, incompatible, incompatible, incompatible,
                                                  "Incompatible Sampling Options", "Relationship Not Found"}));
    // Both flags false: every i-th point with the given i; n is taken unchecked.
    const SubSampler& sampling = dynamic_cast<PointsToObjectsRel*>(Find("Fit"))->GetSubSampler();
    EXPECT_TRUE(sampling.IsEveryIth());
    EXPECT_EQ(sampling.GetI(), 4);
    EXPECT_EQ(sampling.GetN(), 3u);
}

// Each used relationship gets the mean number of equations divided by its own number. The mean of
// 3, 6 and 9 is 6, which gives Three 2, Six 1 and Nine 2/3, so that large relationships do not
// outweigh small ones.
TEST_F(RelationshipCommands, WeightsAreSetReadAndNormalisedOverTheRelationshipsUsedInFitting)
{
    // Three used relationships of 3, 6 and 9 equations, and one left out of fitting.
    AddGroup("Six", {1, 1, 1, 1, 1, 1});
    AddGroup("Nine", {1, 1, 1, 1, 1, 1, 1, 1, 1});
    BlobRef g, six, nine, floor;
    CollectionArray& database = document.GetDatabase();
    ASSERT_TRUE(database.FindGroup("Part", "G", g) && database.FindGroup("Part", "Six", six) &&
                database.FindGroup("Part", "Nine", nine));
    ASSERT_TRUE(document.FindObject("Part", "Floor", RUNTIME_CLASS(Plane), floor));
    document.CreatePointToPointRel("Part", "Three", TargetRef(g, TargetIndex(0)), TargetRef(g, TargetIndex(1)),
                                   nullptr);
    BKWObArray<BlobRef> objects;
    objects.Add(floor);
    // The first entry spells out std::pair to fix the element type; the bare braces after it then
    // convert to the same type. Aside shares group G with Three, as a group may serve several
    // relationships.
    for (const auto& [name, group] : {std::pair{"Six", six}, {"Nine", nine}, {"Aside", g}}) {
        BKWObArray<BlobRef> groups;
        groups.Add(group);
        document.CreateGroupsToObjectsRel("Part", name, groups, objects, SurfProjOpts(), nullptr);
    }
    // Were its three equations counted, the mean would be 5.25 and the weights of the others would
    // come out different. The odd weight 7 would also show if normalising touched it.
    Find("Aside")->SetIncludedInFit(false);
    Find("Aside")->SetFitWeight(7.0);

    MPWrapper& plan = NewCurrentPlan();
    MPStep& normalize = AddCommandStep(plan, 2888);
    SetText(normalize, 0, "Part");
    MPStep& missing = AddCommandStep(plan, 2888);
    SetText(missing, 0, "Nowhere");
    OnRelationship(plan, 2891, "Part::Nine");
    // Runs after the normalising step, so it replaces the weight 2 worked out there. A negative
    // weight is stored as given.
    SetText(OnRelationship(plan, 2890, "Part::Three"), 1, "-2");
    ASSERT_TRUE(RunPlan(plan));

    const LONG expected[] = {kSuccess, kFailure, kSuccess, kSuccess};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    EXPECT_NEAR(Find("Six")->GetFitWeight(), 1.0, 1e-12);
    // Read by a step while the plan runs, so this also shows that the new weights are in place for
    // the steps that follow: 6 / 9.
    EXPECT_NEAR(OwnValue<MPArgReturnDouble>(plan, 2, 1).m_value, 2.0 / 3.0, 1e-12);
    EXPECT_EQ(Find("Three")->GetFitWeight(), -2.0);
    EXPECT_EQ(Find("Aside")->GetFitWeight(), 7.0);
}

// With the flag true each used relationship's weight is also multiplied by the mean tolerance width
// (of those that have one) over its own width.
TEST_F(RelationshipCommands, NormalisingOnToleranceWidthWeighsNarrowerTolerancesMore)
{
    // Equal sizes make the factor for the number of equations 1 for all three, so the weights
    // below show the factor for tolerance width alone.
    AddGroup("Narrow", {1, 1, 1, 1});
    AddGroup("Wide", {1, 1, 1, 1});
    AddGroup("Open", {1, 1, 1, 1});
    CollectionArray& database = document.GetDatabase();
    BlobRef floor;
    ASSERT_TRUE(document.FindObject("Part", "Floor", RUNTIME_CLASS(Plane), floor));
    BKWObArray<BlobRef> objects;
    objects.Add(floor);
    for (const char* name : {"Narrow", "Wide", "Open"}) {
        BlobRef group;
        ASSERT_TRUE(database.FindGroup("Part", name, group));
        BKWObArray<BlobRef> groups;
        groups.Add(group);
        document.CreateGroupsToObjectsRel("Part", name, groups, objects, SurfProjOpts(), nullptr);
    }
    // The widths are 0.1 here and 0.2 for Wide, with a mean of 0.15. Open is given no tolerance.
    dynamic_cast<PointsToObjectsRel*>(Find("Narrow"))->GetResultTolerance().Set(-0.05, 0.05);
    dynamic_cast<PointsToObjectsRel*>(Find("Wide"))->GetResultTolerance().Set(-0.1, 0.1);

    MPWrapper& plan = NewCurrentPlan();
    MPStep& normalize = AddCommandStep(plan, 2888);
    SetText(normalize, 0, "Part");
    SetText(normalize, 1, "TRUE");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), kSuccess);
    // Narrow gets 1.5 and Wide 0.75. Open keeps a factor of 1 and stays out of the mean; counted
    // as a width of zero it would pull the mean down to 0.1 and Narrow to 1.
    EXPECT_NEAR(Find("Narrow")->GetFitWeight(), 0.15 / 0.1, 1e-12);
    EXPECT_NEAR(Find("Wide")->GetFitWeight(), 0.15 / 0.2, 1e-12);
    EXPECT_NEAR(Find("Open")->GetFitWeight(), 1.0, 1e-12);
}

// A step with TRUE opens another window even if the collection already has one, while a single
// step with FALSE closes all of that collection's windows.
TEST_F(RelationshipCommands, ReportWindowsOpenOneAStepAndAllCloseTogether)
{
    CTView view;
    ASSERT_TRUE(view.Create(nullptr, "3-D view", WS_POPUP, CRect(0, 0, 200, 150), nullptr, 0));
    // Declared after the view, so it is destroyed first and does not outlive the view it was
    // given.
    ActiveView shown(window, view);
    auto showReport = [](MPWrapper& plan, const char* collection, const char* show) {
        MPStep& step = AddCommandStep(plan, 2914);
        SetText(step, 0, collection);
        SetText(step, 1, show);
    };
    MPWrapper& opening = NewCurrentPlan();
    showReport(opening, "Part", "TRUE");
    showReport(opening, "Part", "TRUE");
    ASSERT_TRUE(RunPlan(opening));
    EXPECT_EQ(Status(opening, 0), kSuccess);
    ASSERT_EQ(relationships().GetReportWindowCount(), 2);
    // Windows are counted from zero, so this looks at the second one and shows that it was filled
    // with a report too.
    EXPECT_EQ(relationships().GetReportWindow(1)->GetGrid().GetValueRowCol(0, 1), "Relationship Report");
    opening.Finish();

    MPWrapper& closing = NewCurrentPlan();
    showReport(closing, "Part", "FALSE");
    showReport(closing, "Nowhere", "TRUE");
    ASSERT_TRUE(RunPlan(closing));
    EXPECT_EQ(Status(closing, 0), kSuccess);
    EXPECT_EQ(Status(closing, 1), kFailure);
    EXPECT_EQ(relationships().GetReportWindowCount(), 0);
}

// The window belongs to a relationship, so its state is asked of Gap itself, and a second plan can
// close what the first one opened.
TEST_F(RelationshipCommands, WatchWindowsOpenAndCloseOnTheNamedRelationship)
{
    MPWrapper& plan = NewCurrentPlan();
    PointToPoint(plan, "Part::Gap", "Part::G::P1", "Part::G::P2");
    SetText(OnRelationship(plan, 2916, "Part::Gap"), 1, "TRUE");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 1), kSuccess);
    // Stops the test here if the first step made nothing, since the lines below use the pointer
    // without a test.
    ASSERT_NE(Find("Gap"), nullptr);
    EXPECT_TRUE(Find("Gap")->IsTextWindowOpen());
    plan.Finish();

    MPWrapper& closing = NewCurrentPlan();
    SetText(OnRelationship(closing, 2916, "Part::Gap"), 1, "FALSE");
    SetText(OnRelationship(closing, 2916, "Part::Missing"), 1, "TRUE");
    ASSERT_TRUE(RunPlan(closing));
    EXPECT_EQ(Status(closing, 0), kSuccess);
    EXPECT_EQ(Status(closing, 1), kFailure);
    EXPECT_FALSE(Find("Gap")->IsTextWindowOpen());
    EXPECT_EQ(Errors(), std::vector<std::string>{"Relationship Not Found"});
}

// Steps 2 and 3 set the reporting frame, step 4 asks for vectors, and steps 5 and 6 delete the
// same relationship twice. The second deletion fails because the name is already gone.
TEST_F(RelationshipCommands, ReportingFrameDeletionAndVectorGroupsActOnTheNamedRelationship)
{
    MPWrapper& plan = NewCurrentPlan();
    PointToPoint(plan, "Part::Gap", "Part::G::P1", "Part::G::P2");
    PointToPoint(plan, "Part::Spare", "Part::G::P1", "Part::G::P3");
    SetText(OnRelationship(plan, 2917, "Part::Gap"), 1, "Part::F1");
    // The frame does not exist. The step must fail without clearing the frame set just before it,
    // which the check on F1 at the end confirms.
    SetText(OnRelationship(plan, 2917, "Part::Gap"), 1, "Part::Nope");
    // A point to point relationship cannot make vector groups, so this fails on its type, although
    // the relationship exists.
    SetText(OnRelationship(plan, 2847, "Part::Gap"), 1, "Part::Vectors");
    OnRelationship(plan, 2895, "Part::Spare");
    OnRelationship(plan, 2895, "Part::Spare");
    ASSERT_TRUE(RunPlan(plan));

    const LONG expected[] = {kSuccess, kSuccess, kSuccess, kFailure, kFailure, kSuccess, kFailure};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    EXPECT_EQ(Errors(), (std::vector<std::string>{"Unable to locate Frame Part::Nope",
                                                  "Cannot perform that operation on this Relationship Type",
                                                  "Relationship Not Found"}));
    BlobRef frame;
    ASSERT_TRUE(document.FindObject("Part", "F1", RUNTIME_CLASS(Frame), frame));
    EXPECT_EQ(Find("Gap")->GetReportingFrame().GetFrameRef(document), frame);
    EXPECT_EQ(Find("Spare"), nullptr);
}

TEST_F(RelationshipCommands, VectorGroupsOfPointsToObjectsAreNamedByTheStep)
{
    MPWrapper& plan = NewCurrentPlan();
    GroupsToFloor(plan, "Part::Fit");          // 0
    MPStep& band = AddCommandStep(plan, 2902); // 1: a zero band, so the vectors show whole deviations
    SetText(band, 0, "0");
    Refer(OnRelationship(plan, 2899, "Part::Fit"), 1, 1, 1);          // 2
    SetText(OnRelationship(plan, 2847, "Part::Fit"), 1, "Part::Dev"); // 3
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 3), kSuccess);
    BlobRef made;
    ASSERT_TRUE(document.FindObject("Part", "Dev", RUNTIME_CLASS(VectorContainer), made));
    BlobRef suffixed;
    // The name in the step is used exactly as given, with no ending added to tell the direction of
    // the vectors.
    EXPECT_FALSE(document.FindObject("Part", "Dev-ObjectToProbe", RUNTIME_CLASS(VectorContainer), suffixed));
    // The static cast relies on the lookup above, which asked for this class.
    const auto* group = static_cast<VectorContainer*>(document.GetDatabase().GetBlob(made));
    ASSERT_EQ(group->GetVectors().GetSize(), 3ul);
    // The floor's deviations 2, -1 and 0.5, as vectors from the floor to the points.
    const double heights[] = {2.0, -1.0, 0.5};
    // The sign is kept: P2, below the floor, gives -1 and not 1. The vectors come in the order of
    // the points.
    for (unsigned long i = 0; i < 3; ++i)
        EXPECT_NEAR(group->GetVectors().GetAt(i)->GetSignedLength(), heights[i], 1e-12) << i;
}

// Blocks with four inputs take flag, high, flag, low and store the values unchanged. Blocks with
// one input take a size, drop its sign and switch both limits on, so -0.5 becomes 0.5 and -0.5.
TEST_F(RelationshipCommands, LimitBlocksAreMadeFromPlainValues)
{
    // One row for each step: the texts for the arguments from 0 on, the index of the output, which
    // follows the last input, and the limits and display text expected there.
    struct Case {
        int command;
        std::vector<const char*> inputs;
        int output;
        double high, low;
        bool highOn, lowOn;
        const char* text;
    };
    // The first row shows that values survive with both flags off, though the text is then
    // "InActive". In the second, a low limit above the high one is accepted, and the text leaves
    // it out because it is off.
    const Case cases[] = {
        {2901, {"FALSE", "0.3", "FALSE", "-0.2"}, 4, 0.3, -0.2, false, false, "InActive"},
        {2884, {"TRUE", "0.3", "FALSE", "0.4"}, 4, 0.3, 0.4, true, false, "H = 0.3000  "},
        {2903, {"FALSE", "1", "TRUE", "-2"}, 4, 1.0, -2.0, false, true, "L = -2.0000  "},
        {2902, {"-0.5"}, 1, 0.5, -0.5, true, true, "H = 0.5000  L = -0.5000  "},
        {2904, {"2"}, 1, 2.0, -2.0, true, true, "H = 2.0000  L = -2.0000  "},
    };
    // The display text takes its number of decimals from the job, so this must be set before the
    // text is read: 0.3 shows as 0.3000.
    document.m_nDecimalPlaces = 4;
    MPWrapper& plan = NewCurrentPlan();
    for (const Case& c : cases) {
        MPStep& step = AddCommandStep(plan, c.command);
        for (int i = 0; i < int(c.inputs.size()); ++i)
            SetText(step, i, c.inputs[std::size_t(i)]);
    }
    ASSERT_TRUE(RunPlan(plan));
    // Steps were added in the order of the table, so one index serves both.
    for (int i = 0; i < int(std::size(cases)); ++i) {
        const Case& c = cases[i];
        ASSERT_EQ(Status(plan, i), kSuccess) << c.command;
        MPArguement& output = *plan.GetStepAt(i)->GetArgumentAt(c.output);
        const Tolerance& limits = LimitsOf(*output.GetOwnValue());
        // Compared exactly, since the numbers are only read from text or negated and no rounding
        // comes in.
        EXPECT_EQ(limits.m_dHigh, c.high) << c.command;
        EXPECT_EQ(limits.m_dLow, c.low) << c.command;
        EXPECT_EQ(limits.m_bHighOn != 0, c.highOn) << c.command;
        EXPECT_EQ(limits.m_bLowOn != 0, c.lowOn) << c.command;
        EXPECT_EQ(output.GetDisplayText(), CString(c.text)) << c.command;
    }
}

// An unknown cloud leaves the cloud list empty, and the step then fails like the other list
// commands and makes nothing.
TEST_F(RelationshipCommands, CloudsToObjectsIsMadeFromTheListedCloudsAndObjects)
{
    auto* scan = new Cloud;
    scan->SetName("Scan");
    for (int i = 0; i < 3; ++i)
        scan->AddPoint(Vector(i, 0, 0.5 * i));
    part().GetBlobs().Add(scan);
    MPWrapper& plan = NewCurrentPlan();
    auto cloudsToFloor = [&](const char* name, const char* cloud) {
        MPStep& step = AddCommandStep(plan, 5514);
        SetText(step, 0, name);
        AddListEntry<MPCollectionObjectNameArguement>(step, 1, cloud);
        AddListEntry<MPCollectionObjectNameArguement>(step, 2, "Part::Floor");
    };
    cloudsToFloor("Part::Skin", "Part::Scan");
    cloudsToFloor("Part::Nothing", "Part::Missing");
    ASSERT_TRUE(RunPlan(plan));

    EXPECT_EQ(Status(plan, 0), kSuccess);
    EXPECT_EQ(Status(plan, 1), kFailure);
    EXPECT_EQ(Errors(), (std::vector<std::string>{"No Clouds Found"}));
    auto* skin = dynamic_cast<CloudsToObjectsRel*>(Find("Skin"));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(skin->GetClouds().GetSize(), 1u);
    // The relationship is evaluated here before its values are read, and gives one value for each
    // point of the cloud.
    ASSERT_EQ(skin->Evaluate(), 1);
    ASSERT_EQ(skin->GetValues().GetSize(), 3);
    EXPECT_NEAR(skin->GetValues()[2], 1.0, 1e-9);
    EXPECT_EQ(Find("Nothing"), nullptr);
}

// The command that accepted a points to objects relationship above must also accept one between a
// single point and an object.
TEST_F(RelationshipCommands, ScalarFitConstraintsAlsoReachAPointToObjectRelationship)
{
    BlobRef floor, group;
    // With no class given, the lookup finds objects of different kinds by name, here a plane and a
    // group.
    ASSERT_TRUE(document.FindObject("Part", "Floor", nullptr, floor));
    ASSERT_TRUE(document.FindObject("Part", "G", nullptr, group));
    PointToObjectRel* made = nullptr;
    // Made directly in the job, not by a step, so the constraint step has index 1 and the block it
    // refers to index 0.
    document.CreatePointToObjectRel("Part", "Dev", TargetRef(group, TargetIndex(0)), floor, &made);
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 2884); // both limits off
    Refer(OnRelationship(plan, 2898, "Part::Dev"), 1, 0, 4);
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 1), kSuccess);
    // Even a block with both limits off leaves the constraint as something other than nominal.
    EXPECT_FALSE(made->GetConstraint().IsNominal());
}

} // namespace
