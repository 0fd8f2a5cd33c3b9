// The Query menu: each item's id and the selection it starts; the group-to-group relationship that
// the Query and Relationships menus both make; the geometry comparisons of the Relationships menu.
#include "app/LastCommandWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "app/tests/MenuPath.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "olmarek/LogEntry.h"
#include "olmarek/ui/AskUser.h"
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/UserActions.h"
#include "relationships/GroupToGroupRel.h"
#include "relationships/RelationshipRef.h"
#include "relationships/RelationshipWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace query_menu_test
{
using menu_path::CommandAt;
using menu_path::Where;

// Checks menu items against the commands they send. The tests find an item's id by its path in a
// separately loaded copy of the main menu, send that id as WM_COMMAND to the view or the frame,
// and read the outcome from the job's selection, relationships and log. They end the selection
// after each command, so that one row of a table does not affect the next.
class QueryMenu : public MainFrameCommands
{
protected:
    void SetUp() override
    {
        MainFrameCommands::SetUp();
        ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    }
    // Plain int lets the tables hold mode numbers and makes a failure print the number.
    int Mode() { return int(Job().m_pSelection->mode); }
    UINT LastCommand() { return view.GetLastCommandWrapper().GetLastCommand(); }
    RelationshipWrapper& Relationships() { return Job().GetDatabase().GetActiveCollection()->GetRelationships(); }
    // Counts log entries whose title begins with "Command: ". Find gives 0 only for a match at the
    // very start; a later match gives a larger index and no match gives -1, and neither is
    // counted.
    int CommandLines()
    {
        int count = 0;
        for (int i = 0; i < Job().GetJobLog().GetCount(); ++i)
            count += Job().GetJobLog().GetEntry(i).GetTitle().Find("Command: ") == 0;
        return count;
    }

    CMenu menu;
};

TEST_F(QueryMenu, EachQueryItemCarriesItsIdAndStartsAndRecordsItsSelection)
{
    // Paths leave out the leading "Query", which the loop adds. A row without an accelerator gets
    // the empty default, so the test also fails if such an item shows one.
    const struct {
        std::vector<std::string> path;
        UINT id;
        int mode;
        const char* accelerator = "";
    } rows[] = {
        {{"Auxiliary Data", "Make Vector Group"}, 32850, 269},
        {{"Frame to Frame"}, 33326, 164},
        {{"Group to", "Group", "Make Vector Group (whiskers)"}, 33328, 120},
        {{"Group to", "Point"}, 33331, 119},
        {{"Group to", "Vector Group origins along vector directions"}, 33158, 299},
        {{"Line", "Length of Line"}, 33332, 44},
        {{"Line", "to Line Angle"}, 33334, 91},
        {{"Line", "to Plane Angle"}, 33333, 90},
        {{"Object to Object Direction"}, 33752, 180},
        {{"Plane", "to Plane: angle between normals"}, 33337, 98},
        {{"Point Clouds to Objects"}, 33338, 274},
        {{"Point to", "Circle (ignore offsets)"}, 33347, 23},
        {{"Point to", "Object"}, 33349, 179},
        {{"Point to", "Object (ignore offsets)"}, 33662, 99},
        {{"Point to", "Point"}, 33351, 20, "Ctrl+D"},
        {{"Points to", "Circle (radial and planar)"}, 33572, 332},
        {{"Points to", "Curves"}, 33341, 127},
        {{"Points to", "Objects"}, 33343, 189},
        {{"Points to", "Points"}, 33346, 123},
        {{"Points to", "Single Point"}, 33315, 264},
        {{"Sensitivity Cloud to", "Sensitivity Cloud"}, 33354, 77},
    };
    for (const auto& row : rows) {
        std::vector<std::string> path{"Query"};
        path.insert(path.end(), row.path.begin(), row.path.end());
        const std::string where = Where(path);
        std::string shown;
        EXPECT_EQ(CommandAt(menu, path, shown), row.id) << where;
        EXPECT_EQ(shown, row.accelerator) << where;
        // Starts an unrelated selection with one pick and step 1. The zero step and zero count
        // expected below then prove that the command began afresh; from an idle selection they
        // could hold without any reset.
        view.BeginSelection(SelectionMode::FitSphere, nullptr, TRUE);
        Job().m_pSelection->picks.Add(new BlobRef);
        Job().m_pSelection->step = 1;
        // Through the view itself: the view handles the queries.
        view.SendMessage(WM_COMMAND, row.id, 0);
        EXPECT_EQ(Mode(), row.mode) << where;
        EXPECT_EQ(Job().m_pSelection->step, 0) << where;
        EXPECT_EQ(Job().m_pSelection->GetSelectedCount(), 0) << where;
        EXPECT_EQ(LastCommand(), row.id) << where;
        Job().EndSelectionMode();
    }

    // Ctrl+D is bound to the point-to-point query and to nothing else.
    const platform::AcceleratorTable* keys = platform::AcceleratorTables::Find(IDR_MAINFRAME);
    // Must be fatal, as the loop below dereferences the table.
    ASSERT_NE(keys, nullptr);
    // Masking with the three modifier bits ignores other flags such as FVIRTKEY, and comparing
    // with FCONTROL alone leaves out Ctrl+Shift+D and Ctrl+Alt+D.
    std::vector<WORD> ctrlD;
    for (const ACCEL& accel : *keys)
        if (accel.key == 'D' && (accel.fVirt & (FSHIFT | FCONTROL | FALT)) == FCONTROL)
            ctrlD.push_back(accel.cmd);
    // Comparing the whole list catches a missing binding, a second one and a wrong command alike.
    EXPECT_EQ(ctrlD, std::vector<WORD>{33351});
}

// The two menu items have different ids, so both go through the same checks in turn: cancel first,
// then accept the proposed name.
TEST_F(QueryMenu, GroupToGroupFromTheQueryMenuIsTheRelationshipsMenusCommand)
{
    std::string shown;
    EXPECT_EQ(CommandAt(menu, {"Relationships", "Group to Group"}, shown), 33249u);
    EXPECT_EQ(CommandAt(menu, {"Query", "Group to", "Group", "Make a Relationship"}, shown), 33330u);
    std::vector<CString> proposed;
    for (UINT command : {33249u, 33330u}) {
        // Still valid as the base for the accepted run below, because the cancelled run is
        // expected to add nothing.
        const int before = Relationships().GetCount();
        // Cancelling the name makes nothing and starts nothing.
        host.AnswerModal<DAskUser>([](DAskUser& box) { platform::UserActions::Click(box, IDCANCEL); });
        frame->SendMessage(WM_COMMAND, command, 0);
        EXPECT_EQ(Relationships().GetCount(), before) << command;
        EXPECT_FALSE(Job().m_pSelection->IsActive()) << command;

        host.AnswerModal<DAskUser>([&proposed](DAskUser& box) {
            // The proposal is read before the click closes the box. Accepting it unchanged is what
            // lets the relationship's name be compared with it afterwards.
            proposed.push_back(box.m_strText);
            platform::UserActions::Click(box, IDOK);
        });
        frame->SendMessage(WM_COMMAND, command, 0);
        ASSERT_EQ(Relationships().GetCount(), before + 1) << command;
        // The count from before is the index of the relationship just added.
        auto* made = dynamic_cast<GroupToGroupRel*>(Relationships().GetAt(before));
        ASSERT_NE(made, nullptr) << command;
        EXPECT_EQ(made->GetName(), proposed.back()) << command;
        EXPECT_EQ(Mode(), 176) << command;
        // The selection refers to its relationship through a RelationshipRef. Resolving that in
        // the database must lead to the very object just made, not merely to one of the same name.
        RelationshipRef receiver;
        ASSERT_TRUE(Job().m_pSelection->GetRelationshipRef(receiver)) << command;
        EXPECT_EQ(Job().GetDatabase().GetRelationship(receiver), made) << command;
        Job().EndSelectionMode();
    }
    // The second proposal is the first with its trailing number moved on.
    ASSERT_EQ(proposed.size(), 2u);
    // The plain name is still free in the first round although a box was cancelled before it, so
    // cancelling uses up no name. In the second round the first relationship holds that name, and
    // the proposal must differ while keeping the same beginning.
    EXPECT_EQ(proposed[0], "Group to Group");
    EXPECT_NE(proposed[1], proposed[0]);
    EXPECT_EQ(proposed[1].Find("Group to Group"), 0);
}

// These commands go to the frame, and each one adds two "Command: " lines to the job log.
TEST_F(QueryMenu, GeometryComparisonsRecordTheCommandTwiceAndStartTheirModes)
{
    const struct {
        const char* item;
        UINT id;
        int mode;
    } rows[] = {
        {"Fit and Compare to Nominal", 33806, 387},
        {"Compare only", 33809, 388},
        {"Fit only", 33808, 389},
    };
    for (const auto& row : rows) {
        std::string shown;
        EXPECT_EQ(CommandAt(menu, {"Relationships", "Geometry Comparison", row.item}, shown), row.id) << row.item;
        // Read anew for each row, because the log keeps the lines of the rows before: the second
        // row starts two higher than the first.
        const int before = CommandLines();
        const int relationships = Relationships().GetCount();
        frame->SendMessage(WM_COMMAND, row.id, 0);
        EXPECT_EQ(Mode(), row.mode) << row.item;
        EXPECT_EQ(CommandLines(), before + 2) << row.item;
        // Starting the mode makes no relationship yet; the command alone leaves the count as it
        // was.
        EXPECT_EQ(Relationships().GetCount(), relationships) << row.item;
        Job().EndSelectionMode();
    }
}
} // namespace query_menu_test
