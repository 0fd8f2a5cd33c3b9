// "Using Points and Vectors" driven through the view's picks: the anchor point with its values in
// the new frame, the primary and the secondary axis; refused picks restart their mode.
#include "document/constructions/DFramePtsVecSteps.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionWrapper.h"
#include "objects/Frame.h"
#include "objects/FramesByPointsAndVectors.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace frame_points_vectors_test
{
using platform::UserActions;

void ExpectNear(const Vector& actual, const Vector& expected)
{
    EXPECT_NEAR(actual.Distance(expected), 0.0, 1e-9) << actual.x << " " << actual.y << " " << actual.z;
}

class FramePointsAndVectors : public ::testing::Test
{
protected:
    void SetUp() override
    {
        job.AddGroup("G", {Vector(0, 0, 0), Vector(100, 0, 0), Vector(0, 100, 0), Vector(50, 0, 0)});
        job.view.OnInitialUpdate();
    }
    void DoubleClick(const Vector& at) { job.view.OnLButtonDblClk(0, job.Screen(at)); }

    Frame* OnlyNewFrame()
    {
        Frame* found = nullptr;
        int count = 0;
        CollectionBlobs& objects = job.document.GetDatabase().GetActiveCollection()->GetBlobs();
        for (int i = 0; i < int(objects.GetSize()); ++i)
            if (auto* frame = dynamic_cast<Frame*>(objects.GetAt(BlobIndex(i)))) {
                found = frame;
                ++count;
            }
        return count == 1 ? found : nullptr;
    }

    platform::ScriptedUiHost host;
    ViewTestJob job;
};

TEST_F(FramePointsAndVectors, FrameCommandsStartTheirPicks)
{
    job.document.m_pFramesByPointsAndVectors->m_nStep = 2;
    job.view.SendMessage(WM_COMMAND, ID_FRAME_POINTS_AND_VECTORS, 0);
    EXPECT_EQ(job.Selection().mode, SelectionMode::FramesByPointsAndVectorsOrigin);
    EXPECT_EQ(job.document.m_pFramesByPointsAndVectors->m_nStep, 0);
    job.view.SendMessage(WM_COMMAND, ID_FRAME_MIRROR_CUBE, 0);
    EXPECT_EQ(job.Selection().mode, SelectionMode::ConstructFrameMirrorCube);
}

TEST_F(FramePointsAndVectors, ThreePicksMakeTheFrameWithTheAnchorAtItsValues)
{
    job.view.SendMessage(WM_COMMAND, ID_FRAME_POINTS_AND_VECTORS, 0);
    host.AnswerModal<DFramePtsVecStep1>([](DFramePtsVecStep1& dialog) {
        UserActions::Type(dialog, IDC_FPV_ANCHOR_X, "5");
        UserActions::Type(dialog, IDC_FPV_ANCHOR_Y, "6");
        UserActions::Type(dialog, IDC_FPV_ANCHOR_Z, "7");
        UserActions::Click(dialog, IDC_FPV_MINUS_Y);
        UserActions::Click(dialog, IDOK);
    });
    DoubleClick(Vector(0, 0, 0));
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(job.Selection().mode, SelectionMode::FramesByPointsAndVectorsPoint);

    host.AnswerModal<DFramePtsVecStep2>([](DFramePtsVecStep2& dialog) {
        UserActions::Click(dialog, IDC_FPV_BY_POINT);
        UserActions::Click(dialog, IDOK); // +Y: on the primary's line
        UserActions::Click(dialog, IDC_FPV_PLUS_Z);
        UserActions::Click(dialog, IDOK);
    });
    host.AnswerMessageBox(IDOK, "The Y Axis is already the primary axis!");
    DoubleClick(Vector(100, 0, 0)); // the primary direction becomes -Y
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(job.Selection().mode, SelectionMode::FramesByPointsAndVectorsPoint);

    // A point along the primary direction gives no secondary axis: the pick is asked again.
    host.AnswerMessageBox(IDOK, "Invalid Selection!");
    DoubleClick(Vector(50, 0, 0));
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(job.Selection().mode, SelectionMode::FramesByPointsAndVectorsPoint);
    EXPECT_EQ(OnlyNewFrame(), nullptr);

    DoubleClick(Vector(0, 100, 0)); // +Z
    Frame* frame = OnlyNewFrame();
    ASSERT_NE(frame, nullptr);
    const Transform placement = frame->GetTransform();
    // Y = -(1, 0, 0), Z = (0, 1, 0), X = Y x Z; origin = anchor - (5 X + 6 Y + 7 Z).
    ExpectNear(placement.GetXAxis(), Vector(0, 0, -1));
    ExpectNear(placement.GetYAxis(), Vector(-1, 0, 0));
    ExpectNear(placement.GetZAxis(), Vector(0, 1, 0));
    ExpectNear(placement.GetTranslation(), Vector(6, -7, 5));
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    // The construction turned the -Y axis's direction round in place; the +Z one stays.
    ExpectNear(job.document.m_pFramesByPointsAndVectors->m_primaryDirection, Vector(-1, 0, 0));
    ExpectNear(job.document.m_pFramesByPointsAndVectors->m_secondaryDirection, Vector(0, 1, 0));
}

TEST_F(FramePointsAndVectors, CancelEndsTheCommandWithoutAFrame)
{
    job.view.SendMessage(WM_COMMAND, ID_FRAME_POINTS_AND_VECTORS, 0);
    host.AnswerModal<DFramePtsVecStep1>([](DFramePtsVecStep1& dialog) { UserActions::Click(dialog, IDCANCEL); });
    DoubleClick(Vector(0, 0, 0));
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    EXPECT_EQ(job.document.m_pFramesByPointsAndVectors->m_nStep, 0);
    EXPECT_EQ(OnlyNewFrame(), nullptr);
}
} // namespace frame_points_vectors_test
