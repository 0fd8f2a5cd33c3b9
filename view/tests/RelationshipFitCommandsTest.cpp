// The Relationships menu's two moves: the picked objects (mode 213) or the picked collections
// (mode 271) move so that a group-to-group relationship undoes a known rigid motion; OK keeps and
// logs the placement, Cancel puts everything back.
#include "olmarek/LogWrapper.h"
#include "document/selection/SelectionWrapper.h"
#include "document/transform/DTrans.h"
#include "fitting/DRelFitColDOFProp.h"
#include "fitting/DRelFitCollections.h"
#include "fitting/DRelationshipFitting.h"
#include "fitting/RelationshipFittingIds.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "relationships/GroupToGroupRel.h"
#include "relationships/RelationshipWrapper.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{

const Vector kNominal[4] = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {0, 0, 10}};

class RelationshipFitCommands : public ::testing::Test
{
protected:
    RelationshipFitCommands()
    {
        SetCurrentDoc(&job.document);
        job.document.m_nDecimalPlaces = 4;
        job.view.OnInitialUpdate();
        motion.SetTranslationRotation(Vector(0.5, -0.2, 0.3), Vector(1.0, -2.0, 3.0));
    }
    ~RelationshipFitCommands() override { SetCurrentDoc(nullptr); }

    // The nominal points, moved by the motion, as a point group of the collection.
    Container& AddGroup(Collection& into, const char* name, const Transform& by)
    {
        auto* group = new Container;
        group->SetName(name);
        for (int i = 0; i < 4; ++i) {
            CString point;
            point.Format("P%d", i + 1);
            group->AddTarget(by * kNominal[i], point, 0.0);
        }
        into.GetBlobs().Add(group);
        return *group;
    }
    // The relationship between the fixed group of collection A and the moved group.
    void Relate(const Container& fixed, const Container& moved)
    {
        ASSERT_TRUE(job.document.MakeGroupToGroupRelationship("A", "G2G", fixed.GetRef(), moved.GetRef()));
        job.collection->GetRelationships().GetAt(0)->Evaluate();
    }
    static double WorstGap(const Container& group)
    {
        double worst = 0.0;
        for (int i = 0; i < 4; ++i)
            worst = std::max(worst, (*group.GetTargets()[unsigned(i)].GetPosition() - kNominal[i]).Length());
        return worst;
    }
    std::vector<std::string> LogLines(const char* title) const
    {
        const LogWrapper& log = job.document.GetJobLog();
        for (int i = log.GetCount(); i-- > 0;) {
            const LogEntry& entry = log.GetEntry(i);
            if (entry.GetTitle() == title) {
                std::vector<std::string> lines;
                for (int k = 0; k < entry.GetLines().GetSize(); ++k)
                    lines.push_back(entry.GetLines()[k].GetString());
                return lines;
            }
        }
        return {};
    }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    Transform motion;
};

TEST_F(RelationshipFitCommands, MoveObjectsFitsThePickedObjectsToTheActiveCollectionsRelationships)
{
    const Container& fixed = AddGroup(*job.collection, "Fixed", Transform());
    Container& moved = AddGroup(*job.collection, "Moved", motion);
    Relate(fixed, moved);
    const double before = WorstGap(moved);
    for (const bool apply : {false, true}) {
        job.view.SendMessage(WM_COMMAND, ID_RELATIONSHIP_MOVE_OBJECTS, 0);
        ASSERT_EQ(job.Selection().mode, SelectionMode::RelationshipsMoveObjectsByMinimizingRelationships);
        job.Selection().picks.Add(new BlobRef(moved.GetRef()));
        job.view.FinishSelection(); // the objects; no instruments follow
        EXPECT_EQ(job.Selection().step, 1);
        host.AnswerModal<DRelationshipFitting>([&](DRelationshipFitting& dialog) {
            EXPECT_EQ(dialog.m_allow[5], 1) << "no options: every freedom";
            platform::UserActions::Click(dialog, IDC_RELFIT_RUN);
            EXPECT_LT(WorstGap(moved), 1e-4);
            platform::UserActions::Click(dialog, apply ? IDOK : IDCANCEL);
        });
        job.view.FinishSelection();
        host.VerifyAllAnswersUsed();
        EXPECT_EQ(job.Selection().mode, SelectionMode::None);
        if (apply)
            EXPECT_LT(WorstGap(moved), 1e-4);
        else
            EXPECT_NEAR(WorstGap(moved), before, 1e-9);
    }
    EXPECT_FALSE(LogLines("Moved objects by Minimizing Relationships.").empty());
}

TEST_F(RelationshipFitCommands, MoveObjectsRefusesAnEmptySelection)
{
    job.view.SendMessage(WM_COMMAND, ID_RELATIONSHIP_MOVE_OBJECTS, 0);
    job.view.FinishSelection();
    host.AnswerMessageBox(IDOK, "Selection list empty!  Nothing to move.");
    job.view.FinishSelection();
    host.VerifyAllAnswersUsed();
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
}

// Collection A keeps the fixed group and the relationship; collection B holds the moved group.
class CollectionFit : public RelationshipFitCommands
{
protected:
    CollectionFit() : fixed(AddGroup(*job.collection, "Fixed", Transform())), second(new Collection)
    {
        second->SetName("B");
        job.document.GetDatabase().AddCollection(second);
        moved = &AddGroup(*second, "Moved", motion);
        Relate(fixed, *moved);
    }
    // Starts "Move Collections", picks A and B and ends the picks: the dialog runs the script.
    void MoveCollections(std::function<void(DRelFitCollections&)> script)
    {
        job.view.SendMessage(WM_COMMAND, ID_RELATIONSHIP_MOVE_COLLECTIONS, 0);
        ASSERT_EQ(job.Selection().mode, SelectionMode::RelationshipsMoveCollectionsByMinimizingRelationships);
        job.Selection().picks.Add(new CollectionRef(job.collection->GetRef()));
        job.Selection().picks.Add(new CollectionRef(second->GetRef()));
        host.AnswerModal<DRelFitCollections>(script);
        job.view.FinishSelection();
        host.VerifyAllAnswersUsed();
        EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    }
    static void Run(DRelFitCollections& dialog) { platform::UserActions::Click(dialog, IDC_RELFIT_RUN); }
    // A fixed, B moving.
    static void FixFirst(DRelFitCollections& dialog)
    {
        DRelFitCollectionsList& list = dialog.GetCollectionList();
        ASSERT_EQ(list.GetItemCount(), 2);
        EXPECT_EQ(list.GetItemText(0, 0), CString("A"));
        list.SetCheck(0, FALSE);
        dialog.GetCollectionList().OnCheckChange(0, FALSE);
    }

    const Container& fixed;
    Collection* second;
    Container* moved = nullptr;
};

TEST_F(CollectionFit, OnlyTheMovingCollectionUndoesTheMotionAndOkLogsIt)
{
    MoveCollections([&](DRelFitCollections& dialog) {
        FixFirst(dialog);
        Run(dialog);
        EXPECT_LT(WorstGap(*moved), 1e-4);
        EXPECT_LT(WorstGap(fixed), 1e-12) << "a fixed collection does not move";
        // The list shows B's motion: about its centroid, nearly the inverse of the motion.
        CString dz = dialog.GetCollectionList().GetItemText(1, 3);
        EXPECT_NE(dz, CString("0.0000"));
        CString summary;
        dialog.GetDlgItemText(IDC_RELFIT_COLLECTION_SUMMARY, summary);
        EXPECT_EQ(summary.Find("Equations: 12,"), 0) << summary.GetString();
        platform::UserActions::Click(dialog, IDOK);
    });
    EXPECT_LT(WorstGap(*moved), 1e-4);
    const std::vector<std::string> lines = LogLines("Relationship Fit Accepted.");
    ASSERT_GE(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Collections included in fit:");
    EXPECT_EQ(lines[1].rfind("(FIXED)  A  XYZ 0.0000,0.0000,0.0000", 0), 0u) << lines[1];
    EXPECT_EQ(lines[2], "       Degrees of Freedom: X Y Z, Rx Ry Rz");
    EXPECT_EQ(lines[3].rfind("(Moving)  B  XYZ ", 0), 0u) << lines[3];
    EXPECT_EQ(lines[6], "Relationships applied to the fit:");
    EXPECT_EQ(lines[7], "A");
    EXPECT_EQ(lines[8].rfind("   X 1.0000  G2G  0.0000  0.0000", 0), 0u) << lines[8];
    EXPECT_EQ(lines.back().rfind("Equations: 12, Max Obj: 0.0000", 0), 0u) << lines.back();
}

TEST_F(CollectionFit, CancelRestoresEveryCollectionAndLogsIt)
{
    const double before = WorstGap(*moved);
    MoveCollections([&](DRelFitCollections& dialog) {
        Run(dialog);
        // Both collections move: the groups meet wherever they do.
        double gap = 0.0;
        for (int i = 0; i < 4; ++i)
            gap = std::max(gap, (*moved->GetTargets()[unsigned(i)].GetPosition() -
                                 *fixed.GetTargets()[unsigned(i)].GetPosition()).Length());
        EXPECT_LT(gap, 1e-4);
        platform::UserActions::Click(dialog, IDCANCEL);
    });
    EXPECT_NEAR(WorstGap(*moved), before, 1e-9);
    EXPECT_LT(WorstGap(fixed), 1e-12);
    EXPECT_TRUE(LogLines("Relationship Fit Accepted.").empty());
    const LogWrapper& log = job.document.GetJobLog();
    EXPECT_EQ(log.GetEntry(log.GetCount() - 1).GetTitle(),
              CString("Relationship Fit Using Collections -- CANCELLED.  Original transforms restored"));
}

TEST_F(CollectionFit, LockedComponentsKeepTheirValueAndRestoreUndoesOneCollection)
{
    // Only Z free for B: X and Y of the motion stay.
    motion.SetTranslationRotation(Vector(0.5, -0.2, 0.3), Vector(0, 0, 0));
    Container& shifted = AddGroup(*second, "Shifted", motion);
    job.document.GetDatabase().GetAt(0)->GetRelationships().GetAt(0)->SetIncludedInFit(false);
    GroupToGroupRel* shift = nullptr;
    ASSERT_TRUE(job.document.MakeGroupToGroupRelationship("A", "Shift", fixed.GetRef(), shifted.GetRef(), &shift));
    shift->Evaluate();
    MoveCollections([&](DRelFitCollections& dialog) {
        FixFirst(dialog);
        host.AnswerMenu(ID_RELFIT_COLLECTION_DOF);
        host.AnswerModal<DRelFitColDOFProp>([](DRelFitColDOFProp& freedoms) {
            EXPECT_EQ(freedoms.m_caption, CString("Collection: B"));
            for (UINT id : {IDC_RELFIT_ALLOW_X, IDC_RELFIT_ALLOW_Y, IDC_RELFIT_ALLOW_RX})
                platform::UserActions::Click(freedoms, id);
            EXPECT_EQ(freedoms.m_aboutCentroid, 0) << "not every rotation: about the origin";
            for (UINT id : {IDC_RELFIT_ALLOW_RY, IDC_RELFIT_ALLOW_RZ})
                platform::UserActions::Click(freedoms, id);
            platform::UserActions::Click(freedoms, IDOK);
        });
        dialog.GetCollectionList().OnRClick(CPoint(0, 0), 1, 0);
        platform::EventLoop::Get().PumpWaiting(); // the menu posts its command
        Run(dialog);
        const Vector p1 = *shifted.GetTargets()[0].GetPosition();
        EXPECT_NEAR(p1.x, 0.5, 1e-9);
        EXPECT_NEAR(p1.y, -0.2, 1e-9);
        EXPECT_NEAR(p1.z, 0.0, 1e-4);
        // "Restore Initial Transformation" puts B back and its motion is the identity again.
        host.AnswerMenu(ID_RELFIT_COLLECTION_RESTORE);
        dialog.GetCollectionList().OnRClick(CPoint(0, 0), 1, 0);
        platform::EventLoop::Get().PumpWaiting(); // the menu posts its command
        EXPECT_NEAR(shifted.GetTargets()[0].GetPosition()->z, 0.3, 1e-9);
        EXPECT_EQ(dialog.GetCollectionList().GetItemText(1, 3), CString("0.0000"));
        // Below the rows there is no menu.
        dialog.GetCollectionList().OnRClick(CPoint(0, 0), -1, 0);
        platform::UserActions::Click(dialog, IDOK);
    });
    EXPECT_EQ(LogLines("Relationship Fit Accepted.").at(4), "       Degrees of Freedom: - - Z, - - -");
}

TEST_F(CollectionFit, MoveManuallyMovesTheCollectionAndTheListsFollow)
{
    MoveCollections([&](DRelFitCollections& dialog) {
        host.AnswerMenu(ID_RELFIT_COLLECTION_MOVE_MANUALLY);
        dialog.GetCollectionList().OnRClick(CPoint(0, 0), 1, 0);
        platform::EventLoop::Get().PumpWaiting();
        auto* move = dynamic_cast<DTrans*>(dialog.GetFit().GetBody(1).GetDlg());
        ASSERT_NE(move, nullptr);
        CString title;
        move->GetWindowText(title);
        EXPECT_EQ(title, CString("B"));
        const Vector before = *moved->GetTargets()[0].GetPosition();
        platform::UserActions::Type(*move, IDC_TRANS_Z, "5");
        platform::UserActions::Click(*move, IDOK);
        EXPECT_LT((*moved->GetTargets()[0].GetPosition() - (before + Vector(0, 0, 5))).Length(), 1e-9);
        EXPECT_EQ(dialog.GetCollectionList().GetItemText(1, 3), CString("5.0000"));
        // The relationship row shows the residuals of the new placement.
        EXPECT_GT(std::atof(dialog.GetRelationshipList().GetItemText(1, 2)), 4.0);
        platform::UserActions::Click(dialog, IDCANCEL);
    });
}

TEST_F(CollectionFit, AHeaderRowSwitchesItsCollectionsRelationshipsAndStaysAsSet)
{
    MoveCollections([&](DRelFitCollections& dialog) {
        DRelFitCollectionsRelList& list = dialog.GetRelationshipList();
        ASSERT_EQ(list.GetItemCount(), 2); // header of A, then G2G
        EXPECT_EQ(list.GetItemText(0, 1), CString("A"));
        EXPECT_EQ(list.GetItemText(1, 1), CString("  G2G"));
        list.OnRClick(CPoint(0, 0), 0, 0); // a header row has no menu
        list.OnCheckChange(0, FALSE);
        Relationship& relationship = *job.collection->GetRelationships().GetAt(0);
        EXPECT_FALSE(relationship.IsIncludedInFit());
        EXPECT_FALSE(dialog.GetRelationshipList().GetCheck(0)) << "the header stays unchecked after the rebuild";
        // Nothing takes part: a run moves nothing.
        const double before = WorstGap(*moved);
        Run(dialog);
        EXPECT_NEAR(WorstGap(*moved), before, 1e-12);
        // A weight that is not a number is ignored; a number is taken and shown with four decimals.
        list.OnLabelEdited(1, "abc");
        EXPECT_EQ(relationship.GetFitWeight(), 1.0);
        EXPECT_EQ(list.GetItemText(1, 0), CString("1.0000"));
        list.OnLabelEdited(1, "2.5");
        EXPECT_EQ(relationship.GetFitWeight(), 2.5);
        EXPECT_EQ(list.GetItemText(1, 0), CString("2.5000"));
        platform::UserActions::Click(dialog, IDCANCEL);
    });
}

} // namespace
