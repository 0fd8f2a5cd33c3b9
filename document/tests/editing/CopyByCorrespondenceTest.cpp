// "Auto-Correspond 2 groups": after "Autocorrespond Points" and the review of the proposals, a new group
// holds copies of the second group's points under the names of the reference points they match.
#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/editing/DAutoCorrespondGroups.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace copy_by_correspondence_test
{

constexpr const char* kByDistances = "CTDoc::OnConstructPointsAutoCorrespond2GroupsInterPointDistance";
constexpr const char* kByProximity = "CTDoc::OnConstructPointsAutoCorrespond2GroupsProximity";

// Each test queues its dialog answers first, then starts the command through Run, and last
// compares the groups in the job. SetUp provides the reference group R, whose point names the
// copies are to take.
class CopyByCorrespondence : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        // All six distances between these points differ (10, 20, 30 and about 22.4, 31.6 and
        // 36.1), so each point can be recognised by its distances alone.
        reference = AddGroup(
            "R", {{"A", Vector(0, 0, 0)}, {"B", Vector(10, 0, 0)}, {"C", Vector(0, 20, 0)}, {"D", Vector(0, 0, 30)}});
    }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }

    BlobRef AddGroup(const char* name, const std::vector<std::pair<const char*, Vector>>& points)
    {
        const BlobIndex index = Objects().FindOrCreateGroup(name, false);
        for (const auto& [point, position] : points)
            static_cast<Container*>(Objects().GetAt(index))->AddTarget(position, point, 0.0);
        return BlobRef(doc.GetDatabase().GetActiveCollection()->GetRef(), index);
    }

    // Names and positions of a group's points; empty when there is no such group.
    std::vector<std::pair<std::string, Vector>> Points(const char* group)
    {
        // An existing group without points gives the same empty result as a missing one; use
        // FindGroup where the difference matters.
        std::vector<std::pair<std::string, Vector>> points;
        BlobIndex index;
        if (!Objects().FindGroup(group, index))
            return points;
        const ContainerTargetArray& targets = static_cast<Container*>(Objects().GetAt(index))->GetTargets();
        for (unsigned long i = 0; i < targets.GetSize(); ++i)
            points.emplace_back(std::string(targets.GetAt(i)->GetName()), *targets.GetAt(i)->GetPosition());
        return points;
    }

    // The operation is compared by address, so pass one of the two constants above and not another
    // string with the same text.
    void Run(const char* operation, const BlobRef& copied)
    {
        doc.m_pSelection->Clear();
        // Slot 0 holds the group that gives the names, slot 1 the group to be copied.
        doc.m_pSelection->SetSelectedRefAt(0, reference);
        doc.m_pSelection->SetSelectedRefAt(1, copied);
        SelectionBodyCall call(doc, view,
                               operation == kByDistances
                                   ? SelectionMode::ConstructPointsAutoCorrespond2GroupsInterPointDistance
                                   : SelectionMode::ConstructPointsAutoCorrespond2GroupsProximity);
        ASSERT_TRUE(SelectionBodies::Run(operation, call));
    }

    // Answers "Autocorrespond Points" with a tolerance and a group name (null keeps the proposed ones).
    void Answer(const char* tolerance, const char* group, int button = IDOK)
    {
        // The handler runs later, inside Run, so it captures by value. Only the pointers are
        // copied: the texts must live until then, as string literals do.
        ui.AnswerModal<DAutoCorrespondGroups>([=](DAutoCorrespondGroups& dialog) {
            if (tolerance)
                platform::UserActions::Type(dialog, IDC_AUTO_CORRESPOND_TOLERANCE, tolerance);
            if (group)
                platform::UserActions::Type(dialog, IDC_AUTO_CORRESPOND_GROUP, group);
            platform::UserActions::Click(dialog, button);
        });
    }

    void Review(std::vector<std::string> lines, int button)
    {
        ui.AnswerModal<DResiduals>([=](DResiduals& proposal) {
            std::vector<std::string> shown;
            for (INT_PTR i = 0; i < (*proposal.m_pLines).GetSize(); ++i)
                shown.emplace_back((*proposal.m_pLines)[i]);
            // The review must show exactly these lines in this order, the heading first.
            EXPECT_EQ(shown, lines);
            platform::UserActions::Click(proposal, button);
        });
    }

    // Declared before the document and the view, so it is constructed before them and destroyed
    // after them.
    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    BlobRef reference;
};

TEST_F(CopyByCorrespondence, ProximityCopiesEveryPointUnderItsProposedNameIntoAUniquelyNamedGroup)
{
    // With the tolerance of 0.5, point 1 matches B at a distance of 0.1 and point 2 matches A at
    // 0.05, while point 3 is far from all reference points.
    const BlobRef near =
        AddGroup("U", {{"1", Vector(10.1, 0, 0)}, {"2", Vector(0, 0.05, 0)}, {"3", Vector(99, 99, 99)}});
    // Occupies the proposed name, so the command has to add a star to it.
    AddGroup("U Auto-Cor.", {});
    Answer("0.5", nullptr);
    // The lines follow the order of the copied group. A point without a match is not dropped but
    // gets its old name behind "Orig.".
    Review({"Proposed name changes for group: U", "1 -> B", "2 -> A", "3 -> Orig. 3"}, IDOK);
    Run(kByProximity, near);
    ui.VerifyAllAnswersUsed();

    const auto copies = Points("U Auto-Cor.*");
    ASSERT_EQ(copies.size(), 3u);
    const std::vector<std::pair<std::string, Vector>> expected = {
        {"B", Vector(10.1, 0, 0)}, {"A", Vector(0, 0.05, 0)}, {"Orig. 3", Vector(99, 99, 99)}};
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(copies[i].first, expected[i].first);
        // The copies keep the measured positions exactly; they are not moved onto the reference
        // points, which lie up to 0.1 away.
        EXPECT_EQ(copies[i].second.Distance(expected[i].second), 0.0) << i;
    }
    // The copied group and the existing group of the proposed name stay as they were.
    EXPECT_EQ(Points("U").front().first, "1");
    EXPECT_TRUE(Points("U Auto-Cor.").empty());
}

TEST_F(CopyByCorrespondence, InterPointDistancesMatchAGroupStandingElsewhere)
{
    // The reference shape moved by (100, 0, 0), in the order C, A, D, B.
    const BlobRef moved = AddGroup(
        "Moved",
        {{"x1", Vector(100, 20, 0)}, {"x2", Vector(100, 0, 0)}, {"x3", Vector(100, 0, 30)}, {"x4", Vector(110, 0, 0)}});
    // The proposed tolerance is kept and only the group name is replaced.
    Answer(nullptr, "Named");
    // By position nothing would match, as the shape is 100 away. By distance x2 is the A, with x4,
    // x1 and x3 at 10, 20 and 30 from it, just as B, C and D are from A.
    Review({"Proposed name changes for group: Moved", "x1 -> C", "x2 -> A", "x3 -> D", "x4 -> B"}, IDOK);
    Run(kByDistances, moved);
    ui.VerifyAllAnswersUsed();

    std::vector<std::string> names;
    for (const auto& point : Points("Named"))
        names.push_back(point.first);
    // The new group keeps the order of the copied points, not that of the reference group.
    EXPECT_EQ(names, (std::vector<std::string>{"C", "A", "D", "B"}));
}

TEST_F(CopyByCorrespondence, TheDefaultsAreInJobUnitsAndCancelNoMatchOrARejectedReviewCreateNothing)
{
    doc.m_nUnits = 2; // millimetres
    const BlobRef far = AddGroup("Far", {{"1", Vector(50, 50, 50)}});
    // The proposed tolerances equal 0.1 and 0.25 inch, expressed in millimetres.
    for (auto [operation, proposed] : {std::pair{kByDistances, 2.54}, std::pair{kByProximity, 6.35}}) {
        ui.AnswerModal<DAutoCorrespondGroups>([tolerance = proposed](DAutoCorrespondGroups& dialog) {
            EXPECT_NEAR(dialog.m_tolerance, tolerance, 1e-12);
            EXPECT_EQ(dialog.m_groupName, CString("Far Auto-Cor."));
            platform::UserActions::Click(dialog, IDCANCEL);
        });
        Run(operation, far);
        ui.VerifyAllAnswersUsed();
    }

    Answer("0.5", nullptr);
    // No reference point lies within 0.5 of (50, 50, 50), so a message takes the place of the
    // review.
    ui.AnswerMessageBox(IDOK, "No matching points found.");
    Run(kByProximity, far);
    ui.VerifyAllAnswersUsed();

    const BlobRef near = AddGroup("Near", {{"1", Vector(10.1, 0, 0)}});
    Answer("0.5", nullptr);
    // Here B does match, and it is the rejected review that must keep the group from being made.
    Review({"Proposed name changes for group: Near", "1 -> B"}, IDCANCEL);
    Run(kByProximity, near);
    ui.VerifyAllAnswersUsed();

    BlobIndex found;
    EXPECT_FALSE(Objects().FindGroup("Far Auto-Cor.", found));
    EXPECT_FALSE(Objects().FindGroup("Near Auto-Cor.", found));
}

} // namespace copy_by_correspondence_test
