// The Relationships menu: each command names a new relationship of the active collection and starts
// the selection mode whose picks go to it.
#include "document/ProgramRights.h"
#include "document/selection/SelectionWrapper.h"
#include "fitting/RelationshipFittingIds.h"
#include "olmarek/LogEntry.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/DPtToSurfQueryOpts.h"
#include "relationships/FrameToFrameRel.h"
#include "relationships/ObjectToObjectDirectionRel.h"
#include "relationships/PointToObjectRel.h"
#include "relationships/PointToPointRel.h"
#include "relationships/PointsToObjectsRel.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

namespace
{

class RelationshipMenu : public ::testing::Test
{
protected:
    // Answers the name question with the proposal, or cancels it.
    void AnswerName(bool accept)
    {
        host.AnswerModal<DAskUser>([this, accept](DAskUser& box) {
            proposed.push_back(box.m_strText);
            platform::UserActions::Click(box, accept ? IDOK : IDCANCEL);
        });
    }
    void AnswerOptions(bool accept)
    {
        host.AnswerModal<DPtToSurfQueryOpts>(
            [accept](DPtToSurfQueryOpts& box) { platform::UserActions::Click(box, accept ? IDOK : IDCANCEL); });
    }
    RelationshipWrapper& List() { return job.collection->GetRelationships(); }
    // The relationship the running mode hands its picks to.
    Relationship* Receiver()
    {
        RelationshipRef receiver;
        if (!job.document.m_pSelection->GetRelationshipRef(receiver))
            return nullptr;
        return job.document.GetDatabase().GetRelationship(receiver);
    }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    std::vector<CString> proposed;
};

TEST_F(RelationshipMenu, PointToPointIsMadeUnderAFreeNameAndReceivesTheModesPicks)
{
    AnswerName(true);
    job.view.SendMessage(WM_COMMAND, ID_RELATIONSHIP_POINT_TO_POINT, 0);
    ASSERT_EQ(List().GetCount(), 1);
    auto* first = dynamic_cast<PointToPointRel*>(List().GetAt(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->GetName(), "Point to Point");
    EXPECT_FALSE(first->GetPointA().IsValid());
    EXPECT_EQ(job.document.m_pSelection->mode, SelectionMode::RelationshipPointToPoint);
    EXPECT_EQ(Receiver(), first);

    // The taken name is not proposed again; a cancelled name makes nothing.
    AnswerName(true);
    job.view.SendMessage(WM_COMMAND, ID_RELATIONSHIP_POINT_TO_POINT, 0);
    AnswerName(false);
    job.view.SendMessage(WM_COMMAND, ID_RELATIONSHIP_POINT_TO_POINT, 0);
    ASSERT_EQ(List().GetCount(), 2);
    ASSERT_EQ(proposed.size(), 3u);
    EXPECT_NE(proposed[1], proposed[0]);
    EXPECT_EQ(List().GetAt(1)->GetName(), proposed[1]);
    host.VerifyAllAnswersUsed();
}

TEST_F(RelationshipMenu, TheToObjectsKindsAskForTheProjectionOptionsToo)
{
    const struct {
        UINT command;
        SelectionMode mode;
        const char* name;
    } kinds[] = {
        {ID_RELATIONSHIP_POINTS_TO_OBJECTS, SelectionMode::RelationshipPointsToObjects, "Points to Objects"},
        {ID_RELATIONSHIP_GROUPS_TO_OBJECTS, SelectionMode::RelationshipGroupsToObjects, "Groups to Objects"},
        {ID_RELATIONSHIP_CLOUDS_TO_OBJECTS, SelectionMode::RelationshipCloudsToObjects, "Point Clouds to Objects"},
    };
    for (const auto& kind : kinds) {
        const int before = List().GetCount();
        // Cancelling the options makes nothing.
        AnswerName(true);
        AnswerOptions(false);
        job.view.SendMessage(WM_COMMAND, kind.command, 0);
        EXPECT_EQ(List().GetCount(), before) << kind.name;

        AnswerName(true);
        AnswerOptions(true);
        job.view.SendMessage(WM_COMMAND, kind.command, 0);
        ASSERT_EQ(List().GetCount(), before + 1) << kind.name;
        auto* made = dynamic_cast<PointsToObjectsRel*>(List().GetAt(before));
        ASSERT_NE(made, nullptr) << kind.name;
        EXPECT_EQ(made->GetName(), kind.name);
        EXPECT_EQ(made->GetObjects().GetSize(), 0u);
        EXPECT_EQ(job.document.m_pSelection->mode, kind.mode) << kind.name;
        EXPECT_EQ(Receiver(), made) << kind.name;
    }
    host.VerifyAllAnswersUsed();
}

TEST_F(RelationshipMenu, ObjectPairKindsStartEmptyAndWaitForTwoPicks)
{
    const struct {
        UINT command;
        SelectionMode mode;
        const char* name;
    } kinds[] = {
        {ID_RELATIONSHIP_FRAME_TO_FRAME, SelectionMode::RelationshipFrameToFrame, "Frame to Frame"},
        {ID_RELATIONSHIP_OBJECT_TO_OBJECT_DIRECTION, SelectionMode::RelationshipObjectToObject,
         "Object to Object Direction"},
    };
    for (const auto& kind : kinds) {
        const int before = List().GetCount();
        AnswerName(true);
        job.view.SendMessage(WM_COMMAND, kind.command, 0);
        ASSERT_EQ(List().GetCount(), before + 1) << kind.name;
        auto* made = dynamic_cast<ObjectToObjectRelationship*>(List().GetAt(before));
        ASSERT_NE(made, nullptr) << kind.name;
        EXPECT_EQ(made->GetName(), kind.name);
        EXPECT_FALSE(made->GetFirstRef().IsValid());
        EXPECT_FALSE(made->GetSecondRef().IsValid());
        EXPECT_EQ(job.document.m_pSelection->mode, kind.mode) << kind.name;
        EXPECT_EQ(Receiver(), made) << kind.name;
    }
    EXPECT_NE(dynamic_cast<FrameToFrameRel*>(List().GetAt(0)), nullptr);
    EXPECT_NE(dynamic_cast<ObjectToObjectDirectionRel*>(List().GetAt(1)), nullptr);
    host.VerifyAllAnswersUsed();
}

TEST_F(RelationshipMenu, PointToObjectReceivesThePointThenTheObject)
{
    AnswerName(true);
    job.view.SendMessage(WM_COMMAND, ID_RELATIONSHIP_POINT_TO_OBJECT, 0);
    ASSERT_EQ(List().GetCount(), 1);
    auto* made = dynamic_cast<PointToObjectRel*>(List().GetAt(0));
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), "Point to Object");
    EXPECT_FALSE(made->GetObject().IsValid());
    EXPECT_EQ(job.document.m_pSelection->mode, SelectionMode::RelationshipPointToObject);
    EXPECT_EQ(Receiver(), made);
    host.VerifyAllAnswersUsed();
}

// A program whose operator may not move objects.
class NoMoveRightsApp : public CWinApp, public ProgramRights
{
public:
    bool IsGranted(SecurityRight right) const override { return right != SecurityRight::MoveObjects; }
    void ShowAccessDenied() const override { ++denials; }
    mutable int denials = 0;
};

// Geometry Comparison records itself and then starts its mode remembered: two "Command: " lines.
TEST_F(RelationshipMenu, AGeometryComparisonIsLoggedTwiceAndMakesNothingBeforeItsPicks)
{
    job.document.SetJobLogging(true);
    const struct {
        UINT command;
        SelectionMode mode;
    } comparisons[] = {
        {ID_RELATIONSHIP_COMPARE_FIT_AND_NOMINAL, SelectionMode::RelationshipsGeometryComparisonFitAndCompareToNominal},
        {ID_RELATIONSHIP_COMPARE_ONLY, SelectionMode::RelationshipsGeometryComparisonCompareOnly},
        {ID_RELATIONSHIP_COMPARE_FIT_ONLY, SelectionMode::RelationshipsGeometryComparisonFitOnly},
    };
    for (const auto& comparison : comparisons) {
        const LogWrapper& log = job.document.GetJobLog();
        const int before = log.GetCount();
        job.view.SendMessage(WM_COMMAND, comparison.command, 0);
        EXPECT_EQ(job.document.m_pSelection->mode, comparison.mode) << comparison.command;
        ASSERT_EQ(log.GetCount(), before + 2) << comparison.command;
        for (int i = before; i < log.GetCount(); ++i)
            EXPECT_EQ(log.GetEntry(i).GetTitle().Find("Command: "), 0) << log.GetEntry(i).GetTitle().GetString();
    }
    EXPECT_EQ(List().GetCount(), 0);
}

// Moving objects by minimising relationships needs its right; moving collections needs none.
TEST_F(RelationshipMenu, MovingObjectsNeedsItsRightAndMovingCollectionsNone)
{
    {
        NoMoveRightsApp app;
        job.view.SendMessage(WM_COMMAND, ID_RELATIONSHIP_MOVE_OBJECTS, 0);
        EXPECT_EQ(app.denials, 1);
        EXPECT_FALSE(job.document.m_pSelection->IsActive());
        job.view.SendMessage(WM_COMMAND, ID_RELATIONSHIP_MOVE_COLLECTIONS, 0);
        EXPECT_EQ(app.denials, 1);
        EXPECT_EQ(job.document.m_pSelection->mode,
                  SelectionMode::RelationshipsMoveCollectionsByMinimizingRelationships);
    }
    job.view.SendMessage(WM_COMMAND, ID_RELATIONSHIP_MOVE_OBJECTS, 0);
    EXPECT_EQ(job.document.m_pSelection->mode, SelectionMode::RelationshipsMoveObjectsByMinimizingRelationships);
}

} // namespace
