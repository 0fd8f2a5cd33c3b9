// The list editor of list arguments in mode "Enter": adding, typing, moving and deleting entries,
// the value cell that follows the entry's mode, OK and Cancel, and picking objects from the job.
#include "RunFixture.h"
#include "controls/grid/CGridControl.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/DSelectObjects.h"
#include "document/selection/DSelectTargets.h"
#include "objects/Container.h"
#include "objects/VectorContainer.h"
#include "plans/MPStep.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPArgReturnArgList.h"
#include "plans/arguments/MPArgumentTypes.h"
#include "plans/editor/DListEditor.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/TreeSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using platform::testing::FindLabel;

// Fixture for lists edited through DListEditor. The tests queue handlers with ui.AnswerModal and
// then call Edit() on the list. The handlers run while Edit() is open, so every answer has to be
// queued before that call.
class ListEditor : public RunEngine
{
protected:
    // Argument 1 of "Do Relationship Fit": a list of collection object names.
    MPArguement& ObjectList()
    {
        // The plan is new on each call, so the list returned has no entries from an earlier plan.
        MPWrapper& plan = NewCurrentPlan();
        return *AddCommandStep(plan, 2889).GetArgumentAt(1);
    }
    // Reads the entries stored in the argument, not the rows of the grid, so it shows only what
    // Edit() has taken back. The cast is unchecked: the argument passed in must have an
    // MPArgReturnArgList as its own value.
    static std::vector<std::string> Names(MPArguement& list)
    {
        std::vector<std::string> names;
        auto& entries = static_cast<MPArgReturnArgList*>(list.GetOwnValue())->m_entries;
        for (unsigned long i = 0; i < entries.GetSize(); ++i)
            names.push_back(entries[i].GetDisplayText().GetString());
        return names;
    }
    // Rows count from 1 here, so the first entry is row 1. Column 3 holds the index, 4 the method
    // and 5 the value.
    static std::string Cell(CGridControl& grid, ROWCOL row, ROWCOL col)
    {
        CString text;
        grid.GetCellText(row, col, text);
        return text.GetString();
    }
};

TEST_F(ListEditor, EntriesAreAddedTypedMovedAndDeletedAndOkTakesThemBack)
{
    MPArguement& list = ObjectList();
    // This handler only runs inside list.Edit() below. Everything it checks is the state of the
    // open editor; the stored list is checked after Edit() has returned.
    ui.AnswerModal<DListEditor>([](DListEditor& editor) {
        CString caption;
        editor.GetWindowText(caption);
        EXPECT_EQ(caption, CString("Collection Object Name List Editor"));
        EXPECT_TRUE(editor.IsPickShown());
        CGridControl& grid = editor.GetGrid();
        EXPECT_EQ(grid.StandardStyle().faceName, CString("Arial"));
        ExpectNoUndo(grid, 0);
        // The template's grid control: columns 0 to 2 hidden, then index, method and value.
        EXPECT_EQ(editor.GetDlgItem(int(IDC_LIST_GRID)), &grid);
        const int widths[] = {0, 0, 0, 40, 85, 180};
        for (ROWCOL col = 0; col <= 5; ++col)
            EXPECT_EQ(grid.GetColWidth(col), widths[col]) << col;
        for (const char* name : {"Part::A", "Part::B", "Part::C"}) {
            // Add puts the new row at the end, so GetRowCount() is the row to type into. After the
            // loop rows 1 to 3 hold Part::A, Part::B and Part::C.
            platform::UserActions::Click(editor, IDC_LIST_ADD);
            EXPECT_TRUE(grid.EditCellByOperator(grid.GetRowCount(), 5, name));
        }
        // The index column counts from 0 while the grid's rows count from 1, so row 2 shows "1".
        EXPECT_EQ(Cell(grid, 2, 3), "1");
        EXPECT_EQ(Cell(grid, 2, 4), "Enter Value");
        // A text the entry refuses is reported; a collection object name takes its parts all the same.
        grid.EditCellByOperator(2, 5, "");
        // The empty text leaves both the collection and the object name empty, and only the
        // separator between them is shown. The message it raises is answered by the "Invalid
        // Entry" box queued further down.
        EXPECT_EQ(Cell(grid, 2, 5), "::");
        // The name is put back because the moves below tell the entries apart by their names.
        EXPECT_TRUE(grid.EditCellByOperator(2, 5, "Part::B"));
        EXPECT_EQ(Cell(grid, 2, 5), "Part::B");
        // C to the top: two moves up; a third one changes nothing.
        grid.SelectRange(CGXRange(3, 3));
        // The order goes from A, B, C to A, C, B and then to C, A, B. The third click finds the
        // entry already in row 1 and must leave both the order and the selection alone.
        for (int i = 0; i < 3; ++i)
            platform::UserActions::Click(editor, IDC_LIST_MOVE_UP);
        EXPECT_EQ(Cell(grid, 1, 5), "Part::C");
        // The selection travels with the entry. Without that, the second click would move
        // whichever entry had slipped into row 3.
        EXPECT_TRUE(grid.IsCellSelected(1, 3));
        // The last one down changes nothing either; then the middle one goes.
        grid.ClearSelection();
        // Row 1 is still selected after the moves, so the selection is cleared first and row 3
        // alone is the one to move down.
        grid.SelectRange(CGXRange(3, 3));
        platform::UserActions::Click(editor, IDC_LIST_MOVE_DOWN);
        EXPECT_EQ(Cell(grid, 3, 5), "Part::B");
        grid.ClearSelection();
        // A CGXRange of two numbers is a single cell, here row 2 and column 3, not the rows 2 to
        // 3. Only the entry in row 2, Part::A, is deleted and two rows remain.
        grid.SelectRange(CGXRange(2, 3));
        platform::UserActions::Click(editor, IDC_LIST_DELETE);
        EXPECT_EQ(grid.GetRowCount(), 2u);
        platform::UserActions::Click(editor, IDOK);
    });
    // Queued outside the editor's handler but still ahead of Edit(), as the box comes up while
    // that handler is typing the empty text.
    ui.AnswerMessageBox(IDOK, "Invalid Entry");
    list.Edit();
    // C was moved to the top and A deleted from the middle, which leaves C and B in the grid's
    // order.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Part::C", "Part::B"}));
}

// The list is edited twice. The first round stores one entry with OK; the second changes modes,
// adds rows and cancels, so whatever it did must not reach the stored entry.
TEST_F(ListEditor, CancelKeepsTheListAndTheModeChoosesTheValueCell)
{
    MPArguement& list = ObjectList();
    ui.AnswerModal<DListEditor>([](DListEditor& editor) {
        platform::UserActions::Click(editor, IDC_LIST_ADD);
        editor.GetGrid().EditCellByOperator(1, 5, "Part::Kept");
        platform::UserActions::Click(editor, IDOK);
    });
    list.Edit();
    ui.AnswerModal<DListEditor>([](DListEditor& editor) {
        CGridControl& grid = editor.GetGrid();
        // The row stored in the first round must be loaded again, as the steps below work on row
        // 1. A failed ASSERT leaves only this handler, not the whole test.
        ASSERT_EQ(grid.GetRowCount(), 1u);
        EXPECT_TRUE(grid.ChooseCellByOperator(1, 4, "Reference"));
        // Waiting messages are handled before the style is read, so that a change of the cell made
        // through a posted message is seen as well.
        platform::EventLoop::Get().PumpWaiting();
        EXPECT_EQ(grid.GetStyleRowCol(1, 5).control, CGridControl::kHotSpotCell);
        EXPECT_TRUE(grid.ChooseCellByOperator(1, 4, "Enter Value"));
        platform::EventLoop::Get().PumpWaiting();
        // Going back to "Enter Value" must also replace the hot spot cell, so the value can be
        // typed again.
        EXPECT_NE(grid.GetStyleRowCol(1, 5).control, CGridControl::kHotSpotCell);
        platform::UserActions::Click(editor, IDC_LIST_ADD);
        platform::UserActions::Click(editor, IDC_LIST_ADD);
        // At this point the grid has three rows, one stored and two new. Closing with IDCANCEL
        // must drop the two.
        editor.EndDialog(IDCANCEL);
    });
    list.Edit();
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Part::Kept"}));
}

// Two dialogs are nested here: the chooser opens from inside the list editor's handler, and its
// own handler is queued separately.
TEST_F(ListEditor, SelectFromTheJobAppendsTheChosenObjectsAfterTheRows)
{
    document.GetDatabase().CreateDefaultCollection();
    // The default collection is the first in the database and is renamed, so that the expected
    // names can start with a known "Part".
    Collection& part = *document.GetDatabase().GetAt(0);
    part.SetName("Part");
    for (const char* name : {"G1", "G2"}) {
        auto* group = new Container;
        group->SetName(name);
        part.GetBlobs().Add(group);
    }
    MPArguement& list = ObjectList();
    ui.AnswerModal<DListEditor>([](DListEditor& editor) {
        platform::UserActions::Click(editor, IDC_LIST_ADD);
        // A typed row stands in the grid before the pick, which shows that picked objects are
        // added after it and do not replace it.
        editor.GetGrid().EditCellByOperator(1, 5, "Part::First");
        // This call opens the chooser, and the handler for DSelectObjects below runs before it
        // returns. The click on OK therefore already sees the picked rows.
        editor.OnPickFromJob();
        platform::UserActions::Click(editor, IDOK);
    });
    ui.AnswerModal<DSelectObjects>([](DSelectObjects& chooser) {
        auto& tree = *dynamic_cast<CTreeCtrl*>(chooser.GetDlgItem(IDC_SELECT_OBJECTS_TREE));
        // The objects are ticked in the reverse of their order in the tree. The result lists G1
        // before G2, so the order of ticking does not count.
        for (const char* name : {"G2", "G1"})
            tree.SetCheck(FindLabel(tree, name), TRUE);
        platform::UserActions::Click(chooser, IDOK);
    });
    list.Edit();
    // The chooser answers in tree order; each entry names its object's type.
    EXPECT_EQ(Names(list), (std::vector<std::string>{"Part::First", "Part::G1::Point Group", "Part::G2::Point Group"}));
}

// F2 Select of point and vector names: the points or vectors ticked in the chooser, each named by its
// collection, group and own name, in tree order; a cancelled chooser adds nothing.
class ListEditorMembers : public ListEditor
{
protected:
    // Builds one collection, Part, with the point group Nominals (P1 to P3) and the vector group
    // Devs (V1 and V2). The two kinds of group let the tests check what each chooser offers.
    void SetUp() override
    {
        document.GetDatabase().CreateDefaultCollection();
        Collection& part = *document.GetDatabase().GetAt(0);
        part.SetName("Part");
        auto* points = new Container;
        points->SetName("Nominals");
        // All points stand at the origin, as these tests compare names only.
        for (const char* name : {"P1", "P2", "P3"})
            points->AddTarget(Vector(), name, 0.0);
        part.GetBlobs().Add(points);
        auto* vectors = new VectorContainer;
        vectors->SetName("Devs");
        vectors->AddNamedVector("V1", Vector(), Vector(0, 0, 1));
        vectors->AddNamedVector("V2", Vector(), Vector(0, 0, 2));
        part.GetBlobs().Add(vectors);
    }
    // The list of argument `argument` of command `command`, edited with F2 Select; `tick` answers the chooser.
    template <class Chooser, class Tick> std::vector<std::string> PickInto(int command, int argument, Tick tick)
    {
        // Each call works on a plan of its own, so the names returned come from this one pick and
        // not from an earlier call.
        MPWrapper& plan = NewCurrentPlan();
        MPArguement& list = *AddCommandStep(plan, command).GetArgumentAt(argument);
        ui.AnswerModal<DListEditor>([](DListEditor& editor) {
            EXPECT_TRUE(editor.IsPickShown());
            editor.OnPickFromJob();
            platform::UserActions::Click(editor, IDOK);
        });
        ui.AnswerModal<Chooser>([tick](Chooser& chooser) {
            // A list takes several entries, so the chooser must allow more than one tick.
            EXPECT_FALSE(chooser.IsSingleSelection());
            tick(chooser);
        });
        list.Edit();
        return Names(list);
    }
};

TEST_F(ListEditorMembers, PointsAndVectorsChosenInTheJobBecomeNamedEntries)
{
    // The tree is expanded before the points are looked up by label. P3 is ticked before P1, yet
    // the entries are expected as P1, P3.
    auto tickPoints = [](DSelectTargets& chooser) {
        platform::UserActions::Click(chooser, IDC_SELECT_TARGETS_EXPAND);
        for (const char* name : {"P3", "P1"})
            chooser.GetTree().SetCheck(FindLabel(chooser.GetTree(), name), TRUE);
        platform::UserActions::Click(chooser, IDOK);
    };
    // The template argument names the dialog expected to open: a point name list asks
    // DSelectTargets, a vector name list DSelectVectors.
    EXPECT_EQ(PickInto<DSelectTargets>(5311, 1, tickPoints),
              (std::vector<std::string>{"Part::Nominals::P1", "Part::Nominals::P3"}));

    auto tickVectors = [](DSelectVectors& chooser) {
        // Only vector groups are offered.
        EXPECT_FALSE(FindLabel(chooser.GetTree(), "Nominals"));
        platform::UserActions::Click(chooser, IDC_SELECT_TARGETS_EXPAND);
        chooser.GetTree().SetCheck(FindLabel(chooser.GetTree(), "V2"), TRUE);
        platform::UserActions::Click(chooser, IDOK);
    };
    EXPECT_EQ(PickInto<DSelectVectors>(1072, 0, tickVectors), (std::vector<std::string>{"Part::Devs::V2"}));

    // Only the chooser is cancelled; the list editor around it still closes with OK. The empty
    // result therefore comes from the pick adding nothing.
    auto cancel = [](DSelectTargets& chooser) { chooser.EndDialog(IDCANCEL); };
    EXPECT_TRUE(PickInto<DSelectTargets>(5311, 1, cancel).empty());
}

TEST_F(ListEditorMembers, GroupNameEntriesAreTheirOwnTypeAndTakeChosenPointGroups)
{
    // This argument belongs to no step and is only inspected, so the test owns and frees it.
    std::unique_ptr<MPArguement> entry(MakeArgument(140));
    EXPECT_EQ(entry->GetTypeCode(), 140);
    EXPECT_STREQ(entry->GetRuntimeClass()->m_lpszClassName, "MPGroupNameArguement");
    EXPECT_EQ(entry->GetAllowedModes().GetSize(), 2);

    // A group name list, as "Export ASCII Points" has one.
    MPWrapper& plan = NewCurrentPlan();
    MPStep& step = AddCommandStep(plan, 5301);
    MPArguement* groups = MakeArgument(151);
    // The list is built by hand, so its plan and step are set here before it joins the step's
    // arguments and is edited.
    groups->SetWrapper(&plan);
    groups->SetStep(&step);
    step.m_arguments.Add(groups);
    ui.AnswerModal<DListEditor>([](DListEditor& editor) {
        editor.OnPickFromJob();
        platform::UserActions::Click(editor, IDOK);
    });
    ui.AnswerModal<DSelectObjects>([](DSelectObjects& chooser) {
        auto& tree = *dynamic_cast<CTreeCtrl*>(chooser.GetDlgItem(IDC_SELECT_OBJECTS_TREE));
        // Devs holds vectors, and a list of point group names must not offer it.
        EXPECT_FALSE(FindLabel(tree, "Devs"));
        tree.SetCheck(FindLabel(tree, "Nominals"), TRUE);
        platform::UserActions::Click(chooser, IDOK);
    });
    groups->Edit();
    // The entry is the bare group name, without the "Part::" that the entries of a collection
    // object name list carry.
    EXPECT_EQ(Names(*groups), (std::vector<std::string>{"Nominals"}));
}

} // namespace
