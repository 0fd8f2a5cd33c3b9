// The picks of a frame from points and vectors handed to the document's construction: an axis from
// an object's direction, and the picks it refuses.
#include "controls/HelpButton.h"
#include "document/CTDoc.h"
#include "document/constructions/DFramePtsVecSteps.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "objects/Box.h"
#include "objects/Container.h"
#include "objects/Frame.h"
#include "objects/FramesByPointsAndVectors.h"
#include "objects/Line.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <fstream>

namespace frames_points_vectors_picks_test
{
using platform::UserActions;

// Fixture with a fresh document, one group of two targets, a line and a box. The tests feed picks
// to the construction kept in the document, and its m_nStep moves from 0 (anchor) to 1 (primary)
// to 2 (secondary) as picks are accepted. A pick that opens a dialog needs its answer queued on
// the host beforehand.
class FramesByPointsAndVectorsPicks : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here makes gtest skip the test body, so no test runs on a document that
        // did not open.
        ASSERT_TRUE(doc.OnNewDocument());
        auto* group = new Container;
        group->SetName("G");
        Objects().Add(group);
        // A and B differ only by 10 in z, so the direction from A to B is exactly (0, 0, 1).
        points[0] = group->AddTarget(Vector(1, 2, 3), "A", 0.0);
        points[1] = group->AddTarget(Vector(1, 2, 13), "B", 0.0);
        groupRef = group->GetRef();
        line = new Line;
        line->SetName("L");
        Objects().Add(line);
        // The line runs along +Y, square to the direction from A to B. A secondary axis taken from
        // it therefore needs no levelling, and the expected axes are exact.
        line->SetFromPoints(Vector(0, 0, 0), Vector(0, 5, 0));
        shape = new Box;
        Objects().Add(shape);
        shape->UpdateGeometry();
    }

    CollectionBlobs& Objects() { return doc.GetDatabase().GetActiveCollection()->GetBlobs(); }
    // Index 0 is A, used as the anchor, and index 1 is B; the array holds no others.
    TargetRef Point(int index) { return TargetRef(groupRef, points[index]); }
    FramesByPointsAndVectors& Construction() { return *doc.m_pFramesByPointsAndVectors; }

    // The one frame besides the job's working frame.
    Frame* OnlyFrame()
    {
        Frame* found = nullptr;
        int count = 0;
        for (int i = 0; i < int(Objects().GetSize()); ++i)
            if (auto* frame = dynamic_cast<Frame*>(Objects().GetAt(BlobIndex(i)));
                frame && frame->GetRef() != doc.GetWorkingFrameRef()) {
                found = frame;
                ++count;
            }
        // Null stands for no frame as well as for more than one, so a non-null result proves that
        // exactly one was made.
        return count == 1 ? found : nullptr;
    }

    // Declared before the document, so the host is built first and destroyed last, and it is in
    // place for the document's whole life.
    platform::ScriptedUiHost host;
    CTDoc doc;
    BlobRef groupRef;
    TargetIndex points[2];
    // Allocated in SetUp and added to the active collection; the fixture itself does not delete
    // them.
    Line* line = nullptr;
    Box* shape = nullptr;
};

TEST_F(FramesByPointsAndVectorsPicks, PrimaryFromAPointAndSecondaryFromALineDirection)
{
    Construction().Start(doc);
    // Queued before the pick, because OnPick opens the dialog and the lambda then plays the
    // operator inside it.
    host.AnswerModal<DFramePtsVecStep1>([](DFramePtsVecStep1& dialog) {
        EXPECT_NE(dialog.m_strAnchorName.Find("A"), -1);
        UserActions::Click(dialog, IDC_FPV_PLUS_Z);
        UserActions::Click(dialog, IDOK);
    });
    // The flag is true when the reference is a target and false when it is a whole object.
    EXPECT_TRUE(Construction().OnPick(doc, true, Point(0)));
    host.AnswerModal<DFramePtsVecStep2>([](DFramePtsVecStep2& dialog) {
        EXPECT_EQ(dialog.m_nPrimaryAxis, FramesByPointsAndVectors::PlusZ);
        // By vector makes the next pick an object whose direction is used, which is why the line
        // and not a point completes the frame.
        UserActions::Click(dialog, IDC_FPV_BY_VECTOR);
        UserActions::Click(dialog, IDC_FPV_MINUS_X);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(Construction().OnPick(doc, true, Point(1)));
    EXPECT_EQ(Construction().m_nStep, 2);
    // This last pick opens no dialog: the axis for it was already chosen in the second step, so
    // the frame is made at once.
    EXPECT_TRUE(Construction().OnPick(doc, false, line->GetRef()));
    host.VerifyAllAnswersUsed();

    // Z = (0, 0, 1); -X along the line's direction (0, 1, 0), so X = (0, -1, 0) and Y = Z x X.
    Frame* frame = OnlyFrame();
    ASSERT_NE(frame, nullptr);
    const Transform placement = frame->GetTransform();
    EXPECT_NEAR(placement.GetZAxis().Distance(Vector(0, 0, 1)), 0.0, 1e-9);
    EXPECT_NEAR(placement.GetXAxis().Distance(Vector(0, -1, 0)), 0.0, 1e-9);
    EXPECT_NEAR(placement.GetYAxis().Distance(Vector(1, 0, 0)), 0.0, 1e-9);
    // The origin stays at the anchor A; B and the line lend only directions.
    EXPECT_NEAR(placement.GetTranslation().Distance(Vector(1, 2, 3)), 0.0, 1e-9);
}

TEST_F(FramesByPointsAndVectorsPicks, RefusedPicksKeepTheStep)
{
    Construction().Start(doc);
    EXPECT_FALSE(Construction().OnPick(doc, false, line->GetRef())); // no object for the anchor
    EXPECT_EQ(Construction().m_nStep, 0);

    host.AnswerModal<DFramePtsVecStep1>([](DFramePtsVecStep1& dialog) {
        // The primary is set to come from a vector, so that the box below is turned down for its
        // missing direction and not for being an object.
        UserActions::Click(dialog, IDC_FPV_BY_VECTOR);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(Construction().OnPick(doc, true, Point(0)));
    EXPECT_FALSE(Construction().OnPick(doc, false, shape->GetRef())); // a box has no direction
    EXPECT_FALSE(Construction().OnPick(doc, true, Point(0)));         // the anchor itself
    // Two refusals in a row leave the construction waiting for the primary, with the anchor still
    // held.
    EXPECT_EQ(Construction().m_nStep, 1);
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(OnlyFrame(), nullptr);
}
// A primary point on the anchor gives no direction: taken, it would leave every secondary pick
// without a frame. Refused, the step is asked again and the frame is made from the next pick.
TEST_F(FramesByPointsAndVectorsPicks, APrimaryPointOnTheAnchorIsAskedAgainSoTheFrameCanBeMade)
{
    Construction().Start(doc);
    host.AnswerModal<DFramePtsVecStep1>([](DFramePtsVecStep1& dialog) {
        UserActions::Click(dialog, IDC_FPV_PLUS_Z);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(Construction().OnPick(doc, true, Point(0)));
    EXPECT_FALSE(Construction().OnPick(doc, true, Point(0)));
    EXPECT_EQ(Construction().m_nStep, 1);
    // Queued only after the refused pick, so it is the accepted pick of B that opens the second
    // dialog.
    host.AnswerModal<DFramePtsVecStep2>([](DFramePtsVecStep2& dialog) {
        UserActions::Click(dialog, IDC_FPV_BY_VECTOR);
        UserActions::Click(dialog, IDC_FPV_PLUS_Y);
        UserActions::Click(dialog, IDOK);
    });
    EXPECT_TRUE(Construction().OnPick(doc, true, Point(1)));
    EXPECT_TRUE(Construction().OnPick(doc, false, line->GetRef()));
    host.VerifyAllAnswersUsed();
    Frame* frame = OnlyFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_NEAR(frame->GetTransform().GetZAxis().Distance(Vector(0, 0, 1)), 0.0, 1e-9);
    // The line's direction (0, 1, 0) is already square to Z, so Y equals it unchanged.
    EXPECT_NEAR(frame->GetTransform().GetYAxis().Distance(Vector(0, 1, 0)), 0.0, 1e-9);
}

// Both steps carry the help button of the "FrameByPtsVec.htm" page; without the page the operator is
// told which file was looked for.
TEST_F(FramesByPointsAndVectorsPicks, BothStepsHelpButtonsNameTheirPage)
{
    const CString page = HelpButton::PagePath("FrameByPtsVec.htm");
    // The test depends on the page being absent; with the file in place the message expected below
    // would not be the outcome.
    ASSERT_FALSE(std::ifstream(page.GetString()).good());
    Construction().Start(doc);
    host.AnswerModal<DFramePtsVecStep1>([&](DFramePtsVecStep1& dialog) {
        // Queued from inside the dialog's own handler, since the message box opens on top of the
        // dialog while that is still running.
        host.AnswerMessageBox(IDOK, "Could not find Help file:\n" + page);
        EXPECT_TRUE(UserActions::Click(dialog, IDC_FPV_HELP));
        // Zero pending answers shows that the help click itself used up the message, before OK
        // closes the dialog.
        EXPECT_EQ(host.PendingAnswers(), 0);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(Construction().OnPick(doc, true, Point(0)));
    host.AnswerModal<DFramePtsVecStep2>([&](DFramePtsVecStep2& dialog) {
        host.AnswerMessageBox(IDOK, "Could not find Help file:\n" + page);
        EXPECT_TRUE(UserActions::Click(dialog, IDC_FPV_HELP));
        EXPECT_EQ(host.PendingAnswers(), 0);
        // Cancelling ends the test without a secondary pick; only the help button matters here, so
        // the result of the pick below is not checked.
        UserActions::Click(dialog, IDCANCEL);
    });
    Construction().OnPick(doc, true, Point(1));
    host.VerifyAllAnswersUsed();
}
} // namespace frames_points_vectors_picks_test
