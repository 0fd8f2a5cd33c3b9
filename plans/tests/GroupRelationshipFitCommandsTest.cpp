// Plan steps that make a group-to-group relationship and fit objects to a collection's
// relationships: the fit undoes a known rigid motion, honours the locked components and fails
// without moving anything when there is nothing to fit.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "fitting/DRelationshipFitting.h"
#include "fitting/FitDOFOpts.h"
#include "objects/Container.h"
#include "plans/arguments/MPGeometryArguements.h"
#include "plans/arguments/MPNameArguements.h"
#include "plans/arguments/MPOptionBlockArguements.h"
#include "platform/ui/UserActions.h"
#include "relationships/GroupToGroupRel.h"
#include "relationships/RelationshipWrapper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// Each test builds a plan, runs it against a single document and then checks the step statuses,
// the job log and the geometry. The fixture puts a reference group at the nominal points into the
// first collection, and a test adds a displaced copy beside it. One step ties the two groups by a
// relationship and a later step fits the copy back, so the relationship step has to come earlier
// in the plan or be left from a previous run. How far a group still is from the nominal points
// serves as the measure of success, of a refused fit and of a cancelled one.
constexpr LONG kSuccess = 2, kFailure = 3, kPartial = 4;

// The points do not lie in one plane, so a shift or turn about any axis shows up as a gap. Four
// points with three coordinates each also give the 12 equations that the tests look for in the log
// and in the dialog.
const Vector kNominal[4] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};

class GroupFitCommands : public CommandRun
{
protected:
    GroupFitCommands()
    {
        // The steps address objects as "Part::name", so the collection needs this name before a
        // plan runs.
        part().SetName("Part");
        AddGroup("Fixed", Transform());
    }
    Collection& part() { return *document.GetDatabase().GetAt(0); }
    // The nominal points moved by the motion.
    Container& AddGroup(const char* name, const Transform& motion)
    {
        auto* group = new Container;
        group->SetName(name);
        for (int i = 0; i < 4; ++i) {
            // Points are named P1 to P4 and added in nominal order in each group, and WorstGap
            // depends on that order because it compares by index.
            CString point;
            point.Format("P%d", i + 1);
            group->AddTarget(motion * kNominal[i], point, 0.0);
        }
        part().GetBlobs().Add(group);
        return *group;
    }
    // Appends the step that relates two groups: argument 0 is the new relationship, 1 and 2 are
    // the groups, each written as "Collection::Name".
    MPStep& GroupToGroup(MPWrapper& plan, const char* name, const char* first, const char* second)
    {
        MPStep& step = AddCommandStep(plan, 5515);
        SetText(step, 0, name);
        SetText(step, 1, first);
        SetText(step, 2, second);
        return step;
    }
    // Appends a fit step. Argument 0 is the collection whose relationships are used, 1 the list of
    // objects to move, 3 the direct search, 4 the allowed components and 5 whether the dialog is
    // shown. The transform it returns is read from argument 6.
    MPStep& Fit(MPWrapper& plan, const char* collection, std::vector<const char*> objects, bool lockRz = false,
                bool direct = false)
    {
        MPStep& step = AddCommandStep(plan, 2889);
        SetText(step, 0, collection);
        for (const char* object : objects)
            AddListEntry<MPCollectionObjectNameArguement>(step, 1, object);
        SetText(step, 3, direct ? "TRUE" : "FALSE");
        // The lock is written straight into the step's own option block instead of going through
        // text. The cast is unchecked, so it holds only while argument 4 of this command is that
        // block.
        if (lockRz)
            static_cast<MPArgReturnFitDOFOptions*>(step.GetArgumentAt(4)->GetOwnValue())
                ->m_value.m_flags[FitDOFOpts::allowRz] = 0;
        // FALSE lets the plan run through without a window; the dialog test overwrites it with
        // TRUE.
        SetText(step, 5, "FALSE");
        return step;
    }
    // Returns null when the name is missing and also when the relationship of that name is of
    // another type.
    GroupToGroupRel* Find(const char* name)
    {
        RelationshipWrapper& list = part().GetRelationships();
        int index = -1;
        return list.FindByName(name, index) ? dynamic_cast<GroupToGroupRel*>(list.GetAt(index)) : nullptr;
    }
    // Returns the largest distance between a group's points and the nominal points of the same
    // index. A group shifted by 0.5 along one axis gives 0.5, and one that is back in place gives
    // about 0.
    double WorstGap(const char* group)
    {
        BlobIndex index;
        EXPECT_TRUE(part().GetBlobs().FindByName(group, index));
        auto* moved = dynamic_cast<Container*>(part().GetBlobs().GetAt(index));
        double worst = 0.0;
        for (int i = 0; i < 4; ++i)
            worst = std::max(worst, (*moved->GetTargets()[static_cast<unsigned long>(i)].GetPosition() - kNominal[i]).Length());
        return worst;
    }
    // The title and lines of the last job log entry with that title.
    std::vector<std::string> LogLines(const char* title) const
    {
        const LogWrapper& log = document.GetJobLog();
        // The condition compares first and then decrements, so the scan starts at the newest
        // entry, ends at index 0 and is skipped for an empty log.
        for (int i = log.GetCount(); i-- > 0;) {
            const LogEntry& entry = log.GetEntry(i);
            if (entry.GetTitle() == title) {
                // The title takes element 0, so the entry's own lines start at index 1.
                std::vector<std::string> lines{title};
                for (int k = 0; k < entry.GetLines().GetSize(); ++k)
                    lines.push_back(entry.GetLines()[k].GetString());
                return lines;
            }
        }
        // An empty result means that no entry has this title, which is how the dialog test shows
        // that a cancelled fit logs nothing.
        return {};
    }
    static Transform Motion(const Vector& translation, const Vector& rotation)
    {
        Transform motion;
        motion.SetTranslationRotation(translation, rotation);
        return motion;
    }
};

TEST_F(GroupFitCommands, AGroupRelationshipIsMadeFromTwoNamedPointGroups)
{
    // A pure shift of 0.5 along Z leaves each pair the same distance apart, so the largest
    // deviation expected below is 0.5.
    AddGroup("Measured", Motion(Vector(0, 0, 0.5), Vector()));
    MPWrapper& plan = NewCurrentPlan();
    GroupToGroup(plan, "Part::G2G", "Part::Fixed", "Part::Measured"); // 0
    GroupToGroup(plan, "Part::Lost", "Part::Fixed", "Part::Nowhere"); // 1
    GroupToGroup(plan, "Part::G2G", "Part::Fixed", "Part::Measured"); // 2
    // The name G2G is free here because it is looked up within its own collection. The collection
    // "New" does not exist yet and is made by the step.
    GroupToGroup(plan, "New::G2G", "Part::Fixed", "Part::Measured");  // 3
    MPStep& vectors = AddCommandStep(plan, 2847);                      // 4
    SetText(vectors, 0, "Part::G2G");
    SetText(vectors, 1, "Part::Deltas");
    ASSERT_TRUE(RunPlan(plan));

    const LONG expected[] = {kSuccess, kFailure, kFailure, kSuccess, kSuccess};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    BlobIndex deltas;
    EXPECT_TRUE(part().GetBlobs().FindByName("Deltas", deltas));
    // Just the two failing steps write to this log category, in the order in which they ran.
    EXPECT_EQ(Log(LogEntry::eDataChange),
              (std::vector<std::string>{"Unable to locate Group Nowhere", "Relationship Already Exists"}));
    GroupToGroupRel* made = Find("G2G");
    ASSERT_NE(made, nullptr);
    ASSERT_EQ(made->Evaluate(), 1);
    EXPECT_EQ(made->GetPairCount(), 4);
    EXPECT_NEAR(made->GetAbsMax(), 0.5, 1e-12);
    EXPECT_EQ(Find("Lost"), nullptr);
    CollectionRef other;
    EXPECT_TRUE(document.GetDatabase().FindCollection("New", other));
}

TEST_F(GroupFitCommands, TheFitUndoesARigidMotionAndReturnsIt)
{
    AddGroup("Moved", Motion(Vector(0.5, -0.2, 0.3), Vector(1.0, -2.0, 3.0)));
    MPWrapper& plan = NewCurrentPlan();
    GroupToGroup(plan, "Part::G2G", "Part::Fixed", "Part::Moved");
    // "Part::Nope" names nothing. It lowers the result to partial, while the group that was found
    // is still fitted.
    Fit(plan, "Part", {"Part::Moved", "Part::Nope"});
    ASSERT_TRUE(RunPlan(plan));

    ASSERT_EQ(Status(plan, 1), kPartial);
    EXPECT_LT(WorstGap("Moved"), 1e-4);
    GroupToGroupRel* relationship = Find("G2G");
    // The group has moved since the relationship was made, so it is evaluated again before its
    // maximum is read.
    relationship->Evaluate();
    EXPECT_LT(relationship->GetAbsMax(), 1e-4);
    const auto& returned = static_cast<MPArgReturnTransform*>(plan.GetStepAt(1)->GetArgumentAt(6)->GetOwnValue())->m_value;
    EXPECT_FALSE(returned.IsIdentity());
    const std::vector<std::string> lines = LogLines("Moved objects by Minimizing Relationships.");
    ASSERT_GE(lines.size(), 9u);
    // Finding the text at position 0 means that the line starts with it; the rest of the line is
    // left open.
    EXPECT_EQ(lines[1].rfind("Equations: 12,", 0), 0u) << lines[1];
    EXPECT_EQ(lines[4], "Degrees of Freedom: X Y Z, Rx Ry Rz");
    EXPECT_EQ(lines.back(), "Instruments:");
    EXPECT_EQ(lines[lines.size() - 3], "  Part::Point Group: Moved");
}

TEST_F(GroupFitCommands, ALockedRotationStaysAtItsStartValueInTheDirectSearch)
{
    // Only translated: with Rz locked the direct search still closes the gap and returns no rotation
    // about Z.
    AddGroup("Shifted", Motion(Vector(1.0, 2.0, -0.5), Vector()));
    MPWrapper& plan = NewCurrentPlan();
    GroupToGroup(plan, "Part::G2G", "Part::Fixed", "Part::Shifted");
    Fit(plan, "Part", {"Part::Shifted"}, true, true);
    ASSERT_TRUE(RunPlan(plan));

    ASSERT_EQ(Status(plan, 1), kSuccess);
    EXPECT_LT(WorstGap("Shifted"), 1e-4);
    Vector translation, rotation;
    static_cast<MPArgReturnTransform*>(plan.GetStepAt(1)->GetArgumentAt(6)->GetOwnValue())
        ->m_value.GetTranslationRotation(translation, rotation);
    // The returned motion is the inverse of the displacement: a group shifted by (1, 2, -0.5) has
    // to go back by -1 in X and -2 in Y.
    EXPECT_NEAR(translation.x, -1.0, 1e-4);
    EXPECT_NEAR(translation.y, -2.0, 1e-4);
    // Compared exactly, because a locked component is not searched and must not even pick up
    // rounding noise.
    EXPECT_EQ(rotation.z, 0.0);
    EXPECT_EQ(LogLines("Moved objects by Minimizing Relationships.")[4], "Degrees of Freedom: X Y Z, Rx Ry -");
}

TEST_F(GroupFitCommands, NothingToFitOrToMoveFailsAndMovesNothing)
{
    AddGroup("Moved", Motion(Vector(0.5, 0, 0), Vector()));
    // This collection exists but holds no relationships, which sets its case apart from the
    // unknown collection in the next step.
    document.GetDatabase().FindOrCreateCollection("Spare");
    MPWrapper& plan = NewCurrentPlan();
    GroupToGroup(plan, "Part::G2G", "Part::Fixed", "Part::Moved"); // 0
    Fit(plan, "Spare", {"Part::Moved"});                           // 1: no relationship there
    Fit(plan, "Nowhere", {"Part::Moved"});                         // 2: no such collection
    Fit(plan, "Part", {"Part::Nope"});                             // 3: nothing to move
    ASSERT_TRUE(RunPlan(plan));

    const LONG expected[] = {kSuccess, kFailure, kFailure, kFailure};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << i;
    EXPECT_EQ(Log(LogEntry::eDataChange), (std::vector<std::string>{"No Objects And / Or Instruments Found"}));
    // The gap still equals the starting shift of 0.5, so none of the three failed fits moved the
    // group.
    EXPECT_NEAR(WorstGap("Moved"), 0.5, 1e-12);
}

TEST_F(GroupFitCommands, TheFitDialogRunsTheFitAndApplyOrCancelDecidesTheStep)
{
    AddGroup("Moved", Motion(Vector(0.5, -0.2, 0.3), Vector(1.0, -2.0, 3.0)));
    // Cancel comes first, so the second pass also proves that the group was really put back: it
    // has to be fitted again from its displaced place.
    for (const bool apply : {false, true}) {
        MPWrapper& plan = NewCurrentPlan();
        // The relationship survives the first pass, and making it a second time would fail because
        // the name exists.
        if (!Find("G2G"))
            GroupToGroup(plan, "Part::G2G", "Part::Fixed", "Part::Moved");
        MPStep& fit = Fit(plan, "Part", {"Part::Moved"}, true);
        SetText(fit, 5, "TRUE");
        // Checked after the run, since the expectations inside the callback would be skipped
        // silently if the dialog never opened.
        bool shown = false;
        ui.AnswerModal<DRelationshipFitting>([&](DRelationshipFitting& dialog) {
            shown = true;
            EXPECT_EQ(dialog.m_allow[5], 0); // the step's locked Rz
            // Without every rotation the centre is the working frame's origin.
            platform::UserActions::Click(dialog, IDC_RELFIT_ALLOW_RX);
            EXPECT_EQ(dialog.m_aboutCentroid, 0);
            // The second click allows Rx again, so Rz is the one rotation still locked.
            platform::UserActions::Click(dialog, IDC_RELFIT_ALLOW_RX);
            ASSERT_EQ(dialog.GetList().GetItemCount(), 1);
            EXPECT_EQ(dialog.GetList().GetItemText(0, 1), CString("G2G"));
            // All three rotations on: the centre becomes the centroid.
            platform::UserActions::Click(dialog, IDC_RELFIT_ALLOW_RZ);
            EXPECT_EQ(dialog.m_aboutCentroid, 1);
            platform::UserActions::Click(dialog, IDC_RELFIT_RUN);
            CString summary;
            dialog.GetDlgItemText(IDC_RELFIT_SUMMARY, summary);
            EXPECT_EQ(summary.Find("Equations: 12,"), 0) << summary.GetString();
            EXPECT_LT(WorstGap("Moved"), 1e-4) << "the job shows the fitted placement";
            platform::UserActions::Click(dialog, apply ? IDOK : IDCANCEL);
        });
        // The fit is the last step in both passes, at index 1 when the relationship step precedes
        // it and at index 0 otherwise.
        const int step = plan.GetStepCount() - 1;
        ASSERT_TRUE(RunPlan(plan));
        EXPECT_TRUE(shown);
        if (apply) {
            EXPECT_EQ(Status(plan, step), kSuccess);
            EXPECT_LT(WorstGap("Moved"), 1e-4);
            const auto& returned =
                static_cast<MPArgReturnTransform*>(plan.GetStepAt(step)->GetArgumentAt(6)->GetOwnValue())->m_value;
            EXPECT_FALSE(returned.IsIdentity());
            // The step itself locks Rz, but the log shows it as free: what was chosen in the
            // dialog takes precedence over the step's options.
            EXPECT_EQ(LogLines("Moved objects by Minimizing Relationships.").at(4), "Degrees of Freedom: X Y Z, Rx Ry Rz");
        } else {
            EXPECT_EQ(Status(plan, step), kFailure);
            EXPECT_GT(WorstGap("Moved"), 0.1) << "Cancel puts the group back";
            EXPECT_TRUE(LogLines("Moved objects by Minimizing Relationships.").empty());
        }
    }
}

} // namespace
