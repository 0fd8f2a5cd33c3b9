// Edit > Move Objects > "Enter Transformation": the picked objects move as the dialog's values are applied.
#include <gtest/gtest.h>

#include "document/database/CollectionFolder.h"
#include "document/selection/DSelectObjects.h"
#include "document/transform/DTrans.h"
#include "document/transform/DTransObjectsHandlers.h"
#include "objects/Line.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

namespace
{
// Picks a line from the object list, types a shift into the transformation dialog and checks the
// line's end points. The helper searches the list's tree depth first, an item's children before
// its next sibling, and returns null when no item is labelled "Axis". The command has to come
// first, as it starts the selection that the list then fills and FinishSelection hands on to the
// dialog.
HTREEITEM FindAxisLabel(const CTreeCtrl& tree, HTREEITEM first)
{
    for (HTREEITEM item = first; item; item = tree.GetNextSiblingItem(item)) {
        if (tree.GetItemText(item) == "Axis")
            return item;
        if (HTREEITEM found = FindAxisLabel(tree, tree.GetChildItem(item)))
            return found;
    }
    return nullptr;
}
} // namespace

TEST(MoveObjectsCommand, EnterTransformationMovesThePickedObjects)
{
    platform::ScriptedUiHost host;
    ViewTestJob job;
    CollectionRef shown;
    ASSERT_TRUE(job.document.GetDatabase().FindCollection("A", shown));
    job.document.GetRootFolder().AddCollectionRef(shown);
    auto* line = new Line;
    line->SetName("Axis");
    job.collection->GetBlobs().Add(line);
    line->SetFromPoints(Vector(0, 0, 0), Vector(0, 0, 4));
    job.view.OnInitialUpdate();

    ASSERT_TRUE(job.view.OnCmdMsg(ID_EDIT_MOVE_ENTER_TRANSFORMATION, 0, nullptr, nullptr));
    // Queued before OnSelectFromList, which opens the list and returns once it is answered.
    host.AnswerModal<DSelectObjects>([](DSelectObjects& dialog) {
        auto& tree = *dynamic_cast<CTreeCtrl*>(dialog.GetDlgItem(IDC_SELECT_OBJECTS_TREE));
        tree.SetCheck(FindAxisLabel(tree, tree.GetRootItem()), TRUE);
        platform::UserActions::Click(dialog, IDOK);
    });
    job.view.OnSelectFromList();
    // Shows that the tick in the tree became a pick before the selection is finished.
    ASSERT_EQ(job.Selection().GetSelectedCount(), 1);
    job.view.FinishSelection();
    host.VerifyAllAnswersUsed();

    auto* dialog = dynamic_cast<DTrans*>(job.document.GetMoveObjectsHandler().GetDlg());
    ASSERT_NE(dialog, nullptr);
    platform::UserActions::Type(*dialog, IDC_TRANS_Z, "5");
    platform::UserActions::Click(*dialog, IDOK);
    Vector begin, end;
    line->GetEndPoints(begin, end);
    EXPECT_NEAR(begin.z, 5, 1e-9);
    // The line ran from z = 0 to z = 4, so a shift of 5 gives 5 and 9: both ends move and the
    // length stays 4.
    EXPECT_NEAR(end.z, 9, 1e-9);
    platform::UserActions::Close(*dialog);
}
