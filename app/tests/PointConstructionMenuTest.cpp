// Construct > Point(s) and Construct > Point Cloud: every command's menu item and id, the selection
// mode it starts and records, the auto-filter source it sets, the Ctrl+M key and the status texts.
#include "app/LastCommandWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "app/tests/MenuPath.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "gdt/InspAutoFilterSettings.h"
#include "objects/Container.h"
#include "olmarek/ui/AskUser.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/KeyCodes.h"
#include "platform/ui/StringResources.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinStyles.h"
#include "platform/ui/WinSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace point_construction_menu_test
{
// The command of the item at the end of the path of texts, below "Construct"; 0 when absent.
UINT CommandAt(CMenu& main, const std::vector<std::string>& path, std::string* accelerator = nullptr)
{
    // The lookup starts at the top of the menu bar, so {"Point(s)", "Center", "Line"} is searched
    // as Construct, Point(s), Center, Line.
    std::vector<std::string> full{"Construct"};
    full.insert(full.end(), path.begin(), path.end());
    // The lookup needs a string to write the key text into, while callers may pass none; the local
    // string serves both cases.
    std::string shown;
    const UINT id = menu_path::CommandAt(main, full, shown);
    if (accelerator)
        *accelerator = shown;
    return id;
}

// One expected menu item. The mode alone does not identify a command: 33773 and 33769 both start
// mode 363, so the recorded command id has to be compared as well.
struct Row {
    std::vector<std::string> path;
    UINT id;
    int mode;
    // The default lets a row leave the source out. The test takes any value of zero or more as a
    // source to expect, so a real source must not be negative.
    int autoFilterSource = -1; // the source the command sets, -1 when it sets none
};

constexpr int kFaces = InspAutoFilter::Settings::faces;

const std::vector<Row>& Rows()
{
    // Built on the first call and then shared by reference. "Objects" under "Project Points to" is
    // listed both as the end of a path and as a step to "Closest Point"; the two rows expect the
    // same id and mode but check different lookups.
    static const std::vector<Row> rows = {
        {{"Point Cloud", "Auto Filter to Faces", "All Faces"}, 33773, 363, kFaces},
        {{"Point Cloud", "Auto Filter to Faces", "Select Faces"}, 33775, 381, kFaces},
        {{"Point Cloud", "Auto Filter to Faces", "Select Surfaces"}, 33774, 380, kFaces},
        {{"Point Cloud", "From Existing Cloud Points"}, 33309, 296},
        {{"Point Cloud", "From Existing Clouds"}, 33310, 295},
        {{"Point Cloud", "From Existing Point Group"}, 33311, 311},
        {{"Point(s)", "Auto Filter to Faces", "All Faces"}, 33769, 363, kFaces},
        {{"Point(s)", "Auto Filter to Faces", "Select Faces"}, 33772, 381, kFaces},
        {{"Point(s)", "Auto Filter to Faces", "Select Surfaces"}, 33771, 380, kFaces},
        {{"Point(s)", "Auto-Correspond 2 groups", "Inter-Point Distance"}, 32956, 204},
        {{"Point(s)", "Auto-Correspond 2 groups", "Proximity"}, 32957, 273},
        {{"Point(s)", "Center", "Circle"}, 32942, 4},
        {{"Point(s)", "Center", "Cylinder"}, 32958, 184},
        {{"Point(s)", "Center", "Line"}, 32943, 5},
        {{"Point(s)", "Center", "Sphere"}, 32944, 72},
        {{"Point(s)", "Copy Groups Excluding Obscurred Points"}, 33306, 290},
        {{"Point(s)", "End of a line"}, 32945, 8},
        {{"Point(s)", "Fit to Points"}, 32947, 42},
        {{"Point(s)", "From Cloud Points", "Filter Clouds to Plane"}, 32959, 201},
        {{"Point(s)", "From Cloud Points", "Filter Clouds to Points"}, 32960, 202},
        {{"Point(s)", "From Cloud Points", "Pick Cloud Points"}, 32963, 122},
        {{"Point(s)", "From Existing Points", "Copy"}, 32964, 186},
        {{"Point(s)", "From Existing Points", "Move"}, 32965, 187},
        {{"Point(s)", "From Existing Points", "Subset with greatest spacing"}, 33142, 51},
        {{"Point(s)", "From Vectors"}, 33307, 300},
        {{"Point(s)", "Hidden Point Bar"}, 32948, 61},
        {{"Point(s)", "Intersection", "2 B-Splines"}, 33231, 248},
        {{"Point(s)", "Intersection", "2 Lines (mutual perpendicular midpoint)"}, 32966, 234},
        {{"Point(s)", "Intersection", "3 Planes"}, 32949, 19},
        {{"Point(s)", "Intersection", "B-Spline and Surfaces"}, 33232, 256},
        {{"Point(s)", "Intersection", "Line and Circle"}, 33233, 263},
        {{"Point(s)", "Intersection", "Line and Plane"}, 32967, 87},
        {{"Point(s)", "Intersection", "Principle Object Axes and Surfaces"}, 33234, 251},
        {{"Point(s)", "Layout", "On Curves", "n Spaced Points"}, 33295, 254},
        {{"Point(s)", "Layout", "On Curves", "Spaced at distance"}, 33296, 255},
        {{"Point(s)", "Layout", "On Lines"}, 33570, 330},
        {{"Point(s)", "Layout", "On Objects Vertices"}, 32961, 95},
        {{"Point(s)", "Layout", "At Center of Surface Holes"}, 33239, 321},
        {{"Point(s)", "Mesh Surfaces in UV"}, 32962, 79},
        {{"Point(s)", "Patch Normal Shift", "Hole Center"}, 32973, 133},
        {{"Point(s)", "Patch Normal Shift", "Single Point"}, 32974, 132},
        {{"Point(s)", "Patch Normal Shift", "Slot"}, 32975, 134},
        {{"Point(s)", "Plane Section Crossing"}, 32976, 135},
        {{"Point(s)", "Project Points to", "Curves"}, 32977, 128},
        {{"Point(s)", "Project Points to", "Objects", "Closest Point"}, 32979, 14},
        {{"Point(s)", "Project Points to", "Objects"}, 32979, 14},
        {{"Point(s)", "Project Points to", "Objects", "Relative to Coordinate Axes", "Parallel to WCF Axis"},
         32978,
         191},
        {{"Point(s)", "Project Points to", "Objects", "Relative to Coordinate Axes", "Polar From WCF Origin"},
         32980,
         237},
        {{"Point(s)", "Project Points to", "Objects", "Relative to Coordinate Axes", "Radial From WCF Axis"},
         32981,
         236},
        {{"Point(s)", "Scale Points"}, 32982, 207},
        {{"Point(s)", "Shift Points", "In Cylindric Coordinates"}, 33424, 282},
        {{"Point(s)", "Shift Points", "In a Directon"}, 32983, 151},
    };
    return rows;
}

// Names a row in failure messages: {"Point(s)", "Center", "Line"} becomes "Point(s) > Center >
// Line". Without it, a failure inside the loop would not tell which item was meant.
std::string Where(const Row& row)
{
    std::string where;
    for (const std::string& step : row.path)
        where += (where.empty() ? "" : " > ") + step;
    return where;
}

// Loads its own copy of the main menu for the lookups, while commands are sent to the frame. Only
// the id links the two, which is why the tests check both the id an item carries and what the
// frame does with that id.
class PointConstructionMenu : public MainFrameCommands
{
protected:
    void SetUp() override
    {
        MainFrameCommands::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test searches a menu
        // that did not load.
        ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    }
    // Cast to int so that it compares with the plain numbers of the rows. With no selection
    // running, the value expected is -1.
    int Mode() { return int(Job().m_pSelection->mode); }
    UINT LastCommand() { return view.GetLastCommandWrapper().GetLastCommand(); }

    CMenu menu;
};

TEST_F(PointConstructionMenu, EachItemCarriesItsIdAndStartsAndRecordsItsSelection)
{
    for (const Row& row : Rows()) {
        const std::string where = Where(row);
        EXPECT_EQ(CommandAt(menu, row.path), row.id) << where;
        // The source 99 and one selected face are planted before the command, so that a change and
        // the lack of one both show. "All Faces" has to replace 99 and empty the list; "Center >
        // Circle" has to leave 99 and the one face.
        Job().m_nInspAutoFilterSource = 99;
        Job().m_selectedFaces.Add(7);
        // SendMessage returns after the handler has run, so the results can be read at once. The
        // ids fit in the low word, and the zero high word marks the command as coming from a menu.
        frame->SendMessage(WM_COMMAND, row.id, 0);
        EXPECT_EQ(Mode(), row.mode) << where;
        EXPECT_EQ(LastCommand(), row.id) << where;
        if (row.autoFilterSource >= 0) {
            EXPECT_EQ(Job().m_nInspAutoFilterSource, row.autoFilterSource) << where;
            EXPECT_EQ(Job().m_selectedFaces.GetSize(), 0) << where;
        } else {
            // Only the auto-filter commands touch the filter's source and faces.
            EXPECT_EQ(Job().m_nInspAutoFilterSource, 99) << where;
            EXPECT_EQ(Job().m_selectedFaces.GetSize(), 1) << where;
        }
        // Commands without a filter leave the planted face in place. If it stayed, the next row
        // would add a second one and the check for exactly one would fail.
        Job().m_selectedFaces.RemoveAll();
        // Each row must start with no selection running. The two neighbouring rows for 32979 both
        // expect mode 14, so a mode left over from the first would satisfy the second.
        Job().EndSelectionMode();
    }
}

TEST_F(PointConstructionMenu, ACommandStartedWhileAnotherSelectionRunsReplacesIt)
{
    frame->SendMessage(WM_COMMAND, 32942, 0); // Center > Circle
    ASSERT_EQ(Mode(), 4);
    // As if the circle mode were one step in.
    Job().m_pSelection->picks.Add(new BlobRef);
    // With a pick and a step of 1 in place, the zeros expected below show that the second command
    // starts afresh and does not carry the circle's progress into its own mode.
    Job().m_pSelection->step = 1;
    frame->SendMessage(WM_COMMAND, 32967, 0); // Intersection > Line and Plane
    EXPECT_EQ(Mode(), 87);
    EXPECT_EQ(Job().m_pSelection->step, 0);
    EXPECT_EQ(Job().m_pSelection->GetSelectedCount(), 0);
    EXPECT_EQ(LastCommand(), 32967u);
    Job().EndSelectionMode();
}

TEST_F(PointConstructionMenu, CtrlMIsTheSinglePointPatchShiftAndItsItemShowsIt)
{
    const platform::AcceleratorTable* keys = platform::AcceleratorTables::Find(IDR_MAINFRAME);
    ASSERT_NE(keys, nullptr);
    const ACCEL* ctrlM = nullptr;
    // The mask drops the other flag bits and the comparison asks for Ctrl alone, so an entry for
    // Ctrl+Shift+M does not match.
    for (const ACCEL& accel : *keys)
        if (accel.key == 'M' && (accel.fVirt & (FSHIFT | FCONTROL | FALT)) == FCONTROL)
            ctrlM = &accel;
    ASSERT_NE(ctrlM, nullptr);
    EXPECT_EQ(ctrlM->cmd, 32974);
    std::string shown;
    EXPECT_EQ(CommandAt(menu, {"Point(s)", "Patch Normal Shift", "Single Point"}, &shown), 32974u);
    EXPECT_EQ(shown, "Ctrl+M");
    // The text shown in the menu has to equal the text made from the key table's entry, so a key
    // changed in just one of the two places fails here.
    EXPECT_EQ(std::string(platform::AcceleratorText(*ctrlM).GetString()), shown);

    // The key itself, through the frame, starts the patch-shift picking.
    platform::HeldKeys control(MK_CONTROL);
    // A WM_KEYDOWN message carries the letter but not the state of Ctrl, which has to come from
    // the held keys set just above.
    MSG key{};
    key.hwnd = frame->m_hWnd;
    key.message = WM_KEYDOWN;
    key.wParam = 'M';
    // A true result means the frame consumed the key as an accelerator; the mode and the recorded
    // command then show that it reached the same command as the menu item.
    EXPECT_TRUE(frame->PreTranslateMessage(&key));
    EXPECT_EQ(Mode(), 132);
    EXPECT_EQ(LastCommand(), 32974u);
    Job().EndSelectionMode();
}

TEST_F(PointConstructionMenu, TheStringTableGivesTheirStatusTextsAndToolTips)
{
    // The part before the line break is the status bar text and the part after it the tool tip.
    // The two may differ, as for 32945, so the whole string is compared.
    const struct {
        UINT id;
        const char* text;
    } strings[] = {
        {32942, "Point Center of Circle\nPoint Center of Circle"},
        {32943, "Point Middle of Line\nPoint Middle of Line"},
        {32949, "Point from 3 Planes\nPoint from 3 Planes"},
        {32945, "Point at End of Line\nPoint End of Line"},
        {32946, "Enter XYZ\nEnter XYZ"},
    };
    for (const auto& each : strings) {
        CString text;
        EXPECT_TRUE(platform::StringResources::Load(each.id, text)) << each.id;
        EXPECT_EQ(std::string(text.GetString()), each.text) << each.id;
    }
}
TEST_F(PointConstructionMenu, TheEnterAndClickItemsCarryTheirIds)
{
    // These items are only looked up and their commands are not sent. A row without a key expects
    // an empty text, so an item that gains a key fails too.
    const struct {
        std::vector<std::string> path;
        UINT id;
        const char* accelerator = "";
    } rows[] = {
        {{"Point(s)", "Enter"}, 32946, "Ctrl+P"},
        {{"Point(s)", "Layout", "On Surface By Clicking"}, 32972},
        {{"Point(s)", "Layout", "On Object Vertex By Clicking"}, 32969},
        {{"Point Group"}, 32955},
        {{"Vector Group", "By Clicking Surfaces"}, 32998},
    };
    for (const auto& row : rows) {
        std::string shown;
        EXPECT_EQ(CommandAt(menu, row.path, &shown), row.id) << row.id;
        EXPECT_EQ(shown, row.accelerator) << row.id;
    }
}

TEST_F(PointConstructionMenu, ClickingOnCurvesAsksTheGroupAndFirstNameBeforeItsModeStarts)
{
    using platform::UserActions;
    const UINT id = CommandAt(menu, {"Point(s)", "Layout", "On Curves", "By Clicking"});
    ASSERT_EQ(id, 32971u);
    CollectionBlobs& objects = Job().GetDatabase().GetActiveCollection()->GetBlobs();
    CString taken = "CurvePts";
    // The group is made first so that the name the command would propose is already in use.
    objects.CreateGroup(taken);
    frame->SendMessage(WM_COMMAND, 32942, 0); // Center > Circle, the command recorded before
    Job().EndSelectionMode();
    // Counted after the taken group is made, so that any further object made by the cancelled
    // command shows as a difference.
    const unsigned long groups = objects.GetSize();

    // Cancel at the second question: nothing made, the earlier command stays recorded.
    host.AnswerModal<DAskUser>([](DAskUser& box) { UserActions::Click(box, IDOK); });
    // The answers are queued before the command is sent, because the questions are asked while
    // SendMessage is still running. They are used in order: OK for the group name, then Cancel for
    // the first point name.
    host.AnswerModal<DAskUser>([](DAskUser& box) { UserActions::Click(box, IDCANCEL); });
    frame->SendMessage(WM_COMMAND, id, 0);
    // The group name had already been accepted when the second question was cancelled, so an
    // unchanged count shows that the group is not made until both answers are in.
    EXPECT_EQ(objects.GetSize(), groups);
    EXPECT_EQ(LastCommand(), 32942u);
    EXPECT_EQ(Mode(), -1);

    // The proposal has its number raised; an empty first name becomes "p".
    std::vector<CString> offered;
    host.AnswerModal<DAskUser>([&](DAskUser& box) {
        CString shown;
        UserActions::Control(box, olmarek::IDC_ASK_VALUE).GetWindowText(shown);
        offered.push_back(shown);
        UserActions::Click(box, IDOK);
    });
    // The proposed text is recorded before it is overwritten, so the test sees both what was
    // offered, "p0", and what an empty answer leads to, "p".
    host.AnswerModal<DAskUser>([&](DAskUser& box) {
        CString shown;
        UserActions::Control(box, olmarek::IDC_ASK_VALUE).GetWindowText(shown);
        offered.push_back(shown);
        UserActions::Type(box, olmarek::IDC_ASK_VALUE, "");
        UserActions::Click(box, IDOK);
    });
    frame->SendMessage(WM_COMMAND, id, 0);
    // Checked fatally because the entries are indexed next; it also shows that both questions were
    // asked.
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_NE(offered[0], "CurvePts");
    // Eight is the length of "CurvePts". Together with the check above, this asks for a longer
    // name with that beginning, without fixing which number is added.
    EXPECT_EQ(offered[0].Left(8), "CurvePts");
    EXPECT_EQ(offered[1], "p0");
    EXPECT_EQ(Job().m_strNextPointName, "p");
    EXPECT_EQ(Mode(), 158);
    EXPECT_EQ(LastCommand(), id);
    SelectionWrapper& selection = *Job().m_pSelection;
    // The new group is handed to the mode as its one first-stage pick. The checks below follow
    // that reference back to the database and find the group under the name that was offered and
    // accepted.
    ASSERT_EQ(selection.firstStagePicks.GetSize(), 1u);
    const auto* group = dynamic_cast<const BlobRef*>(selection.firstStagePicks.GetAt(0));
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(Job().GetDatabase().IsValidGroupRef(*group));
    EXPECT_EQ(Job().GetDatabase().GetTargetGroup(*group)->GetName(), offered[0]);
    // The group does not count as a selected item, so the picking of points on curves starts from
    // zero.
    EXPECT_EQ(selection.GetSelectedCount(), 0);
    Job().EndSelectionMode();
}
} // namespace point_construction_menu_test
