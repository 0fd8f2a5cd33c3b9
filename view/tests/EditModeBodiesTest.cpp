// Edit menu selection modes driven through the view's picks to their bodies: colouring, deleting
// vectors, renaming by correspondence and scaling, each checked on the job afterwards.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/LastCommandWrapper.h"
#include "cad/DResiduals.h"
#include "document/display/WorkingColorWrapper.h"
#include "instruments/dialogs/DTempCompensation.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "objects/VectorContainer.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/WinMessages.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/UiTestSupport.h"
#include "view/tests/ViewTestJob.h"

namespace edit_mode_bodies_test
{

using platform::UserActions;

class EditModeBodies : public ::testing::Test
{
protected:
    void SetUp() override { job.document.SetJobLogging(true); }
    void DoubleClick(const Vector& at) { job.view.OnLButtonDblClk(0, job.Screen(at)); }

    std::vector<std::string> Names(const Container& group) const
    {
        std::vector<std::string> names;
        for (unsigned long i = 0; i < group.GetTargets().GetSize(); ++i)
            names.emplace_back(group.GetTargets().GetAt(i)->GetName());
        return names;
    }

    const LogEntry& LastLogEntry() const
    {
        const LogWrapper& log = job.document.GetJobLog();
        return log.GetEntry(log.GetCount() - 1);
    }

    platform::testing::ScriptedUi ui;
    ViewTestJob job;
};

TEST_F(EditModeBodies, PickedObjectsTakeTheWorkingColourWhichDoesNotAdvance)
{
    Container& picked = job.AddGroup("G", {Vector(0, 0, 0)}, RGB(255, 0, 0));
    Blob& segment = job.AddSegment("S", Vector(-50, 50, 0), Vector(50, 50, 0));
    Container& other = job.AddGroup("H", {Vector(60, -40, 0)}, RGB(255, 0, 0));
    job.view.OnInitialUpdate();
    const ObjectColor working(0, 128, 255);
    job.document.m_pWorkingColor->SetColor(working);
    job.document.m_pWorkingColor->SetAutoAdvance(1);

    job.view.BeginSelection(SelectionMode::EditSetObjectsToWorkingColor, nullptr, TRUE);
    DoubleClick(Vector(0, 0, 0));
    DoubleClick(Vector(0, 50, 0));
    job.view.FinishSelection();

    EXPECT_TRUE(picked.GetColor() == working);
    EXPECT_TRUE(segment.GetColor() == working);
    EXPECT_TRUE(other.GetColor() == ObjectColor(255, 0, 0));
    EXPECT_TRUE(job.document.m_pWorkingColor->GetWorkingColor() == working);
    EXPECT_FALSE(picked.IsHighlighted());
}

// "Change Working Color" offers the working colour in the colour chooser and takes the choice; a
// cancelled chooser leaves it. The command is recorded either way.
TEST_F(EditModeBodies, ChangeWorkingColorTakesTheChosenColour)
{
    const ObjectColor before(10, 20, 30);
    job.document.m_pWorkingColor->SetColor(before);
    ui.AnswerColor(std::nullopt);
    job.view.SendMessage(WM_COMMAND, IDC_WORKING_COLOR, 0);
    EXPECT_TRUE(job.document.m_pWorkingColor->GetWorkingColor() == before);
    EXPECT_EQ(job.view.GetLastCommandWrapper().GetLastCommand(), UINT(IDC_WORKING_COLOR));

    ui.AnswerColor(RGB(200, 100, 50));
    job.view.SendMessage(WM_COMMAND, IDC_WORKING_COLOR, 0);
    ui.VerifyAllAnswersUsed();
    EXPECT_TRUE(job.document.m_pWorkingColor->GetWorkingColor() == ObjectColor(200, 100, 50));
}

class DeleteVectorsMode : public EditModeBodies
{
protected:
    void SetUp() override
    {
        EditModeBodies::SetUp();
        group = new VectorContainer;
        group->SetName("V");
        for (int i = 0; i < 3; ++i)
            group->AddNamedVector(CString("v") + char('0' + i), Vector(0, 40.0 * i, 0), Vector(0.5, 0, 0));
        job.collection->GetBlobs().Add(group);
        job.view.OnInitialUpdate();
    }

    // Picks the first and the last vector and ends the step, answering the confirmation.
    void PickEndsAndConfirm(int answer)
    {
        job.view.BeginSelection(SelectionMode::EditDeleteVectors, nullptr, TRUE);
        DoubleClick(Vector(25, 1, 0));
        DoubleClick(Vector(25, 81, 0));
        ASSERT_EQ(job.Selection().vectorPicks.GetSize(), 2u);
        ui.AnswerMessageBox(answer, "Delete 2 vectors!\nAre you sure?");
        job.view.FinishSelection();
        ui.VerifyAllAnswersUsed();
    }

    std::vector<std::string> VectorNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < group->GetVectors().GetCount(); ++i)
            names.emplace_back(group->GetVectors().GetVector(VectorIndex(ArrayIndex(i)))->m_name);
        return names;
    }

    VectorContainer* group = nullptr;
};

TEST_F(DeleteVectorsMode, YesDeletesEachPickedVectorAndLogsTheCount)
{
    PickEndsAndConfirm(IDYES);
    EXPECT_EQ(VectorNames(), std::vector<std::string>{"v1"});
    EXPECT_EQ(LastLogEntry().GetTitle(), CString("Deleted 2 vectors:"));
    EXPECT_EQ(job.Selection().vectorPicks.GetSize(), 0u);
}

TEST_F(DeleteVectorsMode, NoKeepsEveryVector)
{
    PickEndsAndConfirm(IDNO);
    EXPECT_EQ(VectorNames(), (std::vector<std::string>{"v0", "v1", "v2"}));
    const LogWrapper& log = job.document.GetJobLog();
    for (int i = 0; i < log.GetCount(); ++i)
        EXPECT_NE(log.GetEntry(i).GetTitle().Left(8), CString("Deleted ")) << i;
}

TEST_F(DeleteVectorsMode, AVectorListedTwiceIsDeletedOnceAndTheOthersFollowTheirIndex)
{
    BKWObArray<VectorRef> twice;
    const BlobRef owner(job.collection->GetRef(), BlobIndex(ArrayIndex(0)));
    for (int index : {0, 0, 2})
        twice.Add(VectorRef(owner, VectorIndex(ArrayIndex(index))));
    job.document.DeleteVectors(twice, false);
    EXPECT_EQ(VectorNames(), std::vector<std::string>{"v1"});
    EXPECT_EQ(LastLogEntry().GetTitle(), CString("Deleted 2 vectors:"));
}

class RenameByCorrespondenceMode : public EditModeBodies
{
protected:
    void SetUp() override
    {
        EditModeBodies::SetUp();
        reference = &job.AddGroup("R", {Vector(0, 0, 0), Vector(80, 0, 0), Vector(0, 60, 0), Vector(-60, 40, 0)});
        // The same three places, slightly off, in another order, and one point far from all.
        renamed = &job.AddGroup("U", {Vector(80.1, 0, 0), Vector(-50, -50, 0), Vector(0, 60.1, 0), Vector(0.1, 0, 0)});
        job.view.OnInitialUpdate();
    }

    void PickGroups(SelectionMode mode)
    {
        job.view.BeginSelection(mode, nullptr, TRUE);
        DoubleClick(Vector(-60, 40, 0));  // a point of R
        DoubleClick(Vector(-50, -50, 0)); // a point of U
    }

    void AnswerTolerance(const char* prompt, const char* value)
    {
        ui.AnswerModal<DAskUser>([=](DAskUser& box) {
            EXPECT_EQ(box.m_strPrompt, CString(prompt));
            UserActions::Type(box, olmarek::IDC_ASK_VALUE, value);
            UserActions::Click(box, IDOK);
        });
    }

    Container* reference = nullptr;
    Container* renamed = nullptr;
};

TEST_F(RenameByCorrespondenceMode, ProximityRenamesTheSecondGroupInPlaceAfterTheReview)
{
    AnswerTolerance("Proximity distance match tolerance", "0.5");
    ui.AnswerModal<DResiduals>([](DResiduals& review) {
        ASSERT_EQ((*review.m_pLines).GetSize(), 5);
        EXPECT_EQ((*review.m_pLines)[0], CString("Proposed name changes for group: U"));
        EXPECT_EQ((*review.m_pLines)[2], CString("P2 -> Orig. P2"));
        UserActions::Click(review, IDOK);
    });
    PickGroups(SelectionMode::EditRenamePointsByAutoCorresponding2GroupsProximity);
    ui.VerifyAllAnswersUsed();
    EXPECT_EQ(Names(*renamed), (std::vector<std::string>{"P2", "Orig. P2", "P3", "P1"}));
    EXPECT_EQ(Names(*reference), (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
}

TEST_F(RenameByCorrespondenceMode, TheDefaultToleranceIsInJobUnitsAndCancelOrARejectedReviewRenameNothing)
{
    job.document.m_nUnits = 2; // millimetres
    ui.AnswerModal<DAskUser>([](DAskUser& box) {
        EXPECT_EQ(box.m_strPrompt, CString("Inter-point distance match tolerance"));
        EXPECT_NEAR(box.m_dValue, 2.54, 1e-12);
        UserActions::Click(box, IDCANCEL);
    });
    PickGroups(SelectionMode::EditRenamePointsByAutoCorresponding2GroupsInterPoint);
    ui.VerifyAllAnswersUsed();

    ui.AnswerModal<DAskUser>([](DAskUser& box) {
        EXPECT_NEAR(box.m_dValue, 6.35, 1e-12);
        UserActions::Click(box, IDOK);
    });
    ui.AnswerModal<DResiduals>([](DResiduals& review) { UserActions::Click(review, IDCANCEL); });
    PickGroups(SelectionMode::EditRenamePointsByAutoCorresponding2GroupsProximity);
    ui.VerifyAllAnswersUsed();
    EXPECT_EQ(Names(*renamed), (std::vector<std::string>{"P1", "P2", "P3", "P4"}));
}

TEST_F(EditModeBodies, ScaleObjectsGrowsThePickedGroupAboutTheWorkingFrameOriginAndLogsIt)
{
    Container& group = job.AddGroup("G", {Vector(10, 0, 0), Vector(60, 40, 0)});
    job.AddGroup("Other", {Vector(-60, -40, 0)});
    auto* frame = new Frame;
    frame->SetName("Shop");
    Transform origin;
    origin.SetTranslation(Vector(-20, 10, 5));
    frame->SetTransform(origin);
    job.collection->GetBlobs().Add(frame);
    ASSERT_TRUE(job.document.SetWorkingFrame(frame->GetRef()));
    job.view.OnInitialUpdate();

    ui.AnswerModal<DTempCompensation>([](DTempCompensation& dialog) {
        UserActions::Click(dialog, IDC_TC_MANUAL);
        UserActions::Type(dialog, IDC_TC_MANUAL_SCALE, "1.5");
        UserActions::Click(dialog, IDOK);
    });
    job.view.BeginSelection(SelectionMode::EditScaleObjects, nullptr, TRUE);
    DoubleClick(Vector(10, 0, 0));
    job.view.FinishSelection();
    ui.VerifyAllAnswersUsed();

    const Vector centre(-20, 10, 5);
    for (const Vector& before : {Vector(10, 0, 0), Vector(60, 40, 0)}) {
        const int i = before.x == 10 ? 0 : 1;
        const Vector expected = centre + (before - centre) * 1.5;
        EXPECT_LT(group.GetTargets().GetAt(i)->GetPosition()->Distance(expected), 1e-9) << i;
    }
    const LogEntry& entry = LastLogEntry();
    ASSERT_GE(entry.GetLines().GetSize(), 3);
    EXPECT_EQ(entry.GetLines()[entry.GetLines().GetSize() - 1], CString("A::G"));
    EXPECT_EQ(entry.GetLines()[entry.GetLines().GetSize() - 2], CString("Scaled about working frame: A::Shop"));
}

} // namespace edit_mode_bodies_test
