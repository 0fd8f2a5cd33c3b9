// The patch normal shift commands as their selection modes end: the patch's plane, the offset
// offered in "Add Shifted Point", and the shifted point written under the names given there.
#include "cad/DResiduals.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionBodies.h"
#include "document/selection/SelectionWrapper.h"
#include "document/surfaces/DShiftedPoint.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/StopNow.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/CTView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace patch_shift_commands_test
{
using platform::UserActions;

// A patch on the plane z = 0.5 seen from the working frame's origin below it, with first offsets
// 0.25 and 0.5, and a ring of radius 3 about (5, 5) above it.
class PatchShiftCommands : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(doc.OnNewDocument());
        patch = &AddGroup("Patch");
        int n = 0;
        for (const Vector& p : {Vector(0, 0, 0.5), Vector(10, 0, 0.5), Vector(0, 10, 0.5), Vector(10, 10, 0.5)}) {
            // The offsets alternate along A, B, C, D as 0.25, 0.5, 0.25, 0.5, so the largest is on
            // neither the first nor the last point alone.
            patch->AddTarget(p, CString(char('A' + n)), n % 2 ? 0.5 : 0.25);
            ++n;
        }
        ring = &AddGroup("Ring");
        for (int i = 0; i < 5; ++i) {
            // Five points 72 degrees apart at z = 0.9, which is 0.4 above the patch plane, so a
            // result that skipped the projection onto the plane would show in its height.
            const double angle = 2.0 * M_PI * i / 5.0;
            ring->AddTarget(Vector(5 + 3 * std::cos(angle), 5 + 3 * std::sin(angle), 0.9), CString(char('a' + i)),
                            0.0);
        }
        for (int i = 0; i < 4; ++i)
            doc.m_pSelection->pointPicks.Add(new TargetRef(patch->GetRef(), TargetIndex(i)));
        StopNow = 1; // left over from an earlier command: a new command's fits must not stop on it
    }
    // StopNow is a global that outlives the fixture, so it is cleared for whatever test runs next.
    void TearDown() override { StopNow = 0; }
    Container& AddGroup(const char* name)
    {
        auto* group = new Container;
        group->SetName(name);
        doc.GetDatabase().GetActiveCollection()->GetBlobs().Add(group);
        return *group;
    }
    // Looks a point up by group and point name in the active collection. A missing group and a
    // missing point both give null, which lets a test check that nothing was written as well as
    // where a point landed.
    const Target* Written(const char* group, const char* point)
    {
        CollectionBlobs& blobs = doc.GetDatabase().GetActiveCollection()->GetBlobs();
        BlobIndex found;
        if (!blobs.FindGroup(group, found))
            return nullptr;
        const auto& targets = static_cast<Container*>(blobs.GetAt(found))->GetTargets();
        TargetIndex index;
        return targets.FindTarget(point, index) ? targets.GetTarget(index) : nullptr;
    }
    // Runs the command body registered under the operation's name, with no mouse picks: the
    // selection must be filled and the dialog answers scripted beforehand. A failed assertion here
    // leaves only this helper, and the calling test goes on.
    void Run(const char* operation)
    {
        SelectionBodyCall call(doc, view, SelectionMode::None);
        ASSERT_TRUE(SelectionBodies::Run(operation, call));
    }
    // Answers "Add Shifted Point" with the names (null: Cancel), noting the offset offered.
    void AnswerNames(const char* group, const char* point)
    {
        // The answer runs later, while the command has the dialog open, so the names are captured
        // as pointers and must still be valid then; string literals are.
        ui.AnswerModal<DShiftedPoint>([this, group, point](DShiftedPoint& dialog) {
            offered = dialog.m_targetOffset;
            if (!group) {
                UserActions::Click(dialog, IDCANCEL);
                return;
            }
            UserActions::Type(dialog, DShiftedPoint::kGroup, group);
            UserActions::Type(dialog, DShiftedPoint::kPointName, point);
            UserActions::Click(dialog, IDOK);
        });
    }

    platform::testing::ScriptedUi ui;
    CTDoc doc;
    CTView view;
    Container* patch = nullptr;
    Container* ring = nullptr;
    // Stays at -1 until a dialog answered through AnswerNames has opened, a value no patch offset
    // here has.
    double offered = -1.0;
};

TEST_F(PatchShiftCommands, SinglePointMovesAwayFromTheViewpointByTheLargestPatchOffset)
{
    Container& picked = AddGroup("P");
    picked.AddTarget(Vector(5, 5, 0.5), "X", 0.0);
    // The single point command takes its point from selected reference 0, while the patch comes
    // from pointPicks.
    doc.m_pSelection->SetSelectedRefAt(0, TargetRef(picked.GetRef(), TargetIndex(0)));
    AnswerNames("Shifted", "S");
    Run("CTDoc::OnConstructPointsPatchNormalShiftSinglePoint");

    // The patch offers the larger of 0.25 and 0.5. The origin lies below the plane, so moving away
    // from it means up: 0.5 + 0.5 gives z = 1.0.
    EXPECT_DOUBLE_EQ(offered, 0.5);
    const Target* written = Written("Shifted", "S");
    ASSERT_NE(written, nullptr);
    EXPECT_LT(written->GetPosition()->Distance(Vector(5, 5, 1.0)), 1e-6);
    EXPECT_EQ(doc.m_strCurrentGroupName, "Shifted");
}

TEST_F(PatchShiftCommands, HoleCentreIsTheRingsCentreOnThePatchPlaneShifted)
{
    for (int i = 0; i < 5; ++i)
        doc.m_pSelection->firstStagePicks.Add(new TargetRef(ring->GetRef(), TargetIndex(i)));
    AnswerNames("Holes", "H1");
    Run("CTDoc::OnConstructPointsPatchNormalShiftHoleCenter");

    const Target* written = Written("Holes", "H1");
    ASSERT_NE(written, nullptr);
    // The ring's centre (5, 5, 0.9) drops to the plane at 0.5 and then rises by the offset 0.5 to
    // 1.0. Shifted without the drop, it would end at 1.4.
    EXPECT_LT(written->GetPosition()->Distance(Vector(5, 5, 1.0)), 1e-6);
}

TEST_F(PatchShiftCommands, BlankNamesAreRefusedAndCancelWritesNothing)
{
    Container& picked = AddGroup("P");
    picked.AddTarget(Vector(5, 5, 0.5), "X", 0.0);
    doc.m_pSelection->SetSelectedRefAt(0, TargetRef(picked.GetRef(), TargetIndex(0)));
    doc.m_strCurrentGroupName = "Before";
    // OK with a blank name brings up the message and leaves the dialog open, so a second click,
    // Cancel, is needed to end it. The message box answer is scripted before the click that raises
    // it.
    ui.AnswerModal<DShiftedPoint>([this](DShiftedPoint& dialog) {
        UserActions::Type(dialog, DShiftedPoint::kPointName, "");
        ui.AnswerMessageBox(IDOK, "Blank Group or Point names are not allowed.");
        UserActions::Click(dialog, IDOK);
        UserActions::Click(dialog, IDCANCEL);
    });
    // Counted after group P is added, so a difference could come only from the command.
    const unsigned long objects = doc.GetDatabase().GetActiveCollection()->GetBlobs().GetSize();
    Run("CTDoc::OnConstructPointsPatchNormalShiftSinglePoint");
    EXPECT_EQ(doc.m_strCurrentGroupName, "Before");
    EXPECT_EQ(doc.GetDatabase().GetActiveCollection()->GetBlobs().GetSize(), objects);
}

TEST_F(PatchShiftCommands, TooFewPatchPointsAskNothing)
{
    // Two of the four picks go, and the two points left cannot fix a plane. The picked point and
    // later the ring are complete, so the patch alone is what stops each command. No dialog answer
    // is scripted.
    doc.m_pSelection->pointPicks.DeleteAt(0);
    doc.m_pSelection->pointPicks.DeleteAt(0);
    doc.m_pSelection->SetSelectedRefAt(0, TargetRef(patch->GetRef(), TargetIndex(0)));
    Run("CTDoc::OnConstructPointsPatchNormalShiftSinglePoint");
    for (int i = 0; i < 5; ++i)
        doc.m_pSelection->firstStagePicks.Add(new TargetRef(ring->GetRef(), TargetIndex(i)));
    Run("CTDoc::OnConstructPointsPatchNormalShiftHoleCenter");
}

// The slot between the ring about (5, 5) and a second ring of the same radius about (15, 5).
class SlotAnalysis : public PatchShiftCommands
{
protected:
    void SetUp() override
    {
        // The base fixture comes first because the loop below uses its ring, and the patch picks
        // it makes serve the slot command too.
        PatchShiftCommands::SetUp();
        Container& second = AddGroup("Ring B");
        for (int i = 0; i < 5; ++i) {
            const double angle = 2.0 * M_PI * i / 5.0;
            second.AddTarget(Vector(15 + 3 * std::cos(angle), 5 + 3 * std::sin(angle), 0.9), CString(char('a' + i)),
                             0.0);
            doc.m_pSelection->firstStagePicks.Add(new TargetRef(ring->GetRef(), TargetIndex(i)));
            doc.m_pSelection->secondStagePicks.Add(new TargetRef(second.GetRef(), TargetIndex(i)));
        }
        // Scripted here for every slot test. The additional offset 0.25 differs from the target
        // offset 0.5, so the results show which of them was used.
        ui.AnswerModal<DShiftedPoint>([](DShiftedPoint& dialog) {
            UserActions::Type(dialog, DShiftedPoint::kGroup, "Slot");
            UserActions::Type(dialog, DShiftedPoint::kPointName, "S");
            UserActions::Type(dialog, DShiftedPoint::kAdditionalOffset, "0.25");
            UserActions::Click(dialog, IDOK);
        });
    }
    void TearDown() override
    {
        // The additional offset is static and would carry its 0.25 over to the next dialog, in
        // other tests as well.
        DShiftedPoint::s_additionalOffset = 0.0;
        PatchShiftCommands::TearDown();
    }
    // Answers the results dialog that follows the names dialog. Its lines are copied while it is
    // open, before the click that closes it, so a test can read them after the command has ended.
    void Review(int button)
    {
        ui.AnswerModal<DResiduals>([this, button](DResiduals& dialog) {
            for (INT_PTR i = 0; i < (*dialog.m_pLines).GetSize(); ++i)
                lines.push_back((*dialog.m_pLines)[i]);
            UserActions::Click(dialog, button);
        });
    }

    std::vector<CString> lines;
};

TEST_F(SlotAnalysis, LengthAndWidthAddTheOffsetAndTheCentreMovesToTheCircleSide)
{
    Review(IDOK);
    Run("CTDoc::OnConstructPointsPatchNormalShiftSlot");

    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Slot Routine Summary:");
    // Centres 10 apart, radii 3, target offset 0.5.
    EXPECT_EQ(lines[1], " Length 17.000000   Width 7.000000");
    // On the patch plane z = 0.5, raised towards the rings by target and additional offsets.
    EXPECT_EQ(lines[2], " Slot Center Point: 10.000000 5.000000 1.250000");
    const Target* written = Written("Slot", "S");
    ASSERT_NE(written, nullptr);
    EXPECT_LT(written->GetPosition()->Distance(Vector(10, 5, 1.25)), 1e-6);
    // Only the presence of this heading is checked, not its place among the lines.
    EXPECT_NE(std::find(lines.begin(), lines.end(), CString("Circle  A")), lines.end());
}

TEST_F(SlotAnalysis, CancelWritesNoPointButKeepsTheProjectedRings)
{
    // The names dialog is still answered with OK; only the results dialog is cancelled, by which
    // time the projected rings are already written.
    Review(IDCANCEL);
    Run("CTDoc::OnConstructPointsPatchNormalShiftSlot");
    EXPECT_EQ(Written("Slot", "S"), nullptr);
    // The projected groups take their names from the group Slot and the point S, with A or B for
    // the ring.
    for (const char* group : {"Slot::SA", "Slot::SB"}) {
        SCOPED_TRACE(group);
        const Target* projected = Written(group, "a");
        ASSERT_NE(projected, nullptr);
        // The ring points keep their names and move from z = 0.9 down to the patch plane, with no
        // offset added.
        EXPECT_NEAR(projected->GetPosition()->z, 0.5, 1e-9);
    }
}

} // namespace patch_shift_commands_test
