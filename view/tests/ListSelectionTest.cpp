// F2 while a selection runs: the step's items are chosen by name in the item chooser, as if picked.
#include <gtest/gtest.h>

#include "document/CollectionFolder.h"
#include "document/selection/DSelectObjects.h"
#include "objects/Line.h"
#include "objects/Plane.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/selection/PickKind.h"
#include "view/tests/ViewTestJob.h"

namespace
{

using platform::UserActions;

constexpr UINT kF2Flags = 60; // the F2 key's scan code

CTreeCtrl& TreeOf(CDialog& dialog) { return *dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_SELECT_OBJECTS_TREE)); }

HTREEITEM FindLabel(const CTreeCtrl& tree, const CString& label, HTREEITEM first = nullptr)
{
    for (HTREEITEM item = first ? first : tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item) == label)
            return item;
        if (HTREEITEM child = tree.GetChildItem(item))
            if (HTREEITEM found = FindLabel(tree, label, child))
                return found;
    }
    return nullptr;
}

class ListSelection : public ::testing::Test
{
protected:
    void SetUp() override
    {
        host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        CollectionRef shown; // the choosers list the collections of the job's folders
        ASSERT_TRUE(job.document.GetDatabase().FindCollection("A", shown));
        job.document.GetRootFolder().AddCollectionRef(shown);
        line = Add(new Line, "Axis");
        plane = Add(new Plane, "Datum");
        other = Add(new Plane, "Top");
        job.view.OnInitialUpdate();
    }
    void TearDown() override { host.VerifyAllAnswersUsed(); }
    template <class T> T* Add(T* object, const char* name)
    {
        object->SetName(name);
        job.collection->GetBlobs().Add(object);
        return object;
    }
    Blob* Picked(int index) { return job.document.GetDatabase().GetBlob(*job.Selection().GetSelectedBlobRef(index)); }

    platform::ScriptedUiHost host;
    ViewTestJob job;
    Blob* line = nullptr;
    Blob* plane = nullptr;
    Blob* other = nullptr;
};

TEST_F(ListSelection, ASingleStepTakesTheChosenItemAndMovesOn)
{
    job.view.BeginSelection(SelectionMode::ConstructLinesProjectionLineOntoPlane, nullptr, TRUE);
    ASSERT_EQ(job.view.GetExpectedPickKind(), PickKind::Line);
    host.AnswerModal<DSelectObjects>([](DSelectObjects& dialog) {
        CTreeCtrl& tree = TreeOf(dialog);
        EXPECT_EQ(FindLabel(tree, "Datum"), nullptr); // only lines are offered
        tree.DoubleClickByOperator(FindLabel(tree, "Axis"));
    });
    job.view.OnKeyDown(VK_F2, 0, kF2Flags);
    EXPECT_EQ(job.Selection().step, 1);
    EXPECT_EQ(Picked(0), line);
    EXPECT_TRUE(line->IsHighlighted());

    // Cancelled: the plane step stays as it was.
    host.AnswerModal<DSelectObjects>([](DSelectObjects& dialog) { UserActions::Click(dialog, IDCANCEL); });
    job.view.OnKeyDown(VK_F2, 0, kF2Flags);
    EXPECT_EQ(job.Selection().step, 1);
    EXPECT_EQ(job.Selection().GetSelectedCount(), 1);
    EXPECT_EQ(job.Selection().mode, SelectionMode::ConstructLinesProjectionLineOntoPlane);
}

TEST_F(ListSelection, AnOpenEndedStepAddsEveryChosenItemAndWaitsForEnter)
{
    job.view.BeginSelection(SelectionMode::EditDeleteObjects, nullptr, TRUE);
    host.AnswerModal<DSelectObjects>([](DSelectObjects& dialog) {
        CTreeCtrl& tree = TreeOf(dialog);
        tree.SetCheck(FindLabel(tree, "Datum"), TRUE);
        tree.SetCheck(FindLabel(tree, "Top"), TRUE);
        UserActions::Click(dialog, IDOK);
    });
    job.view.OnSelectFromList(); // the tool bar's "F2 - select from a list"
    EXPECT_EQ(job.Selection().mode, SelectionMode::EditDeleteObjects);
    EXPECT_EQ(job.Selection().step, 0);
    ASSERT_EQ(job.Selection().GetSelectedCount(), 2);
    EXPECT_EQ(Picked(0), plane);
    EXPECT_EQ(Picked(1), other);
    EXPECT_TRUE(plane->IsHighlighted() && other->IsHighlighted());
    EXPECT_FALSE(line->IsHighlighted());
}

TEST_F(ListSelection, OnlyASinglePressOfF2OpensAChooser)
{
    job.view.BeginSelection(SelectionMode::ConstructLinesProjectionLineOntoPlane, nullptr, TRUE);
    job.view.OnKeyDown(VK_F2, 1, kF2Flags | 0x4000); // held down: repeated
    EXPECT_EQ(job.Selection().step, 0);
    EXPECT_EQ(job.Selection().GetSelectedCount(), 0);
}

} // namespace
