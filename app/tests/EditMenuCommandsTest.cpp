// The Edit menu and the point constructions: the ids the menu gives, the selection each starts, and
// the calculator.
#include "app/LastCommandWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "document/constructions/DLayoutCircle.h"
#include "document/constructions/DRandomPoints.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/WinStyles.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace EditMenuCommandsTestHelpers
{
// The command of the main menu's item at this path of item texts (ampersands ignored); 0 when absent.
UINT CommandAt(CMenu& menu, std::initializer_list<const char*> path)
{
    CMenu* level = &menu;
    const auto last = path.end() - 1;
    for (auto step = path.begin(); step != path.end(); ++step) {
        int found = -1;
        for (int i = 0; i < level->GetMenuItemCount() && found < 0; ++i) {
            CString text;
            level->GetMenuString(UINT(i), text, MF_BYPOSITION);
            text.Remove('&');
            if (text == *step)
                found = i;
        }
        if (found < 0)
            return 0;
        if (step == last)
            return level->GetMenuItemID(found);
        level = level->GetSubMenu(found);
        if (!level)
            return 0;
    }
    return 0;
}
} // namespace EditMenuCommandsTestHelpers

namespace
{
using EditMenuCommandsTestHelpers::CommandAt;

TEST_F(MainFrameCommands, MenuItemsCarryTheirIdsAndStartTheirSelections)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    const struct {
        std::initializer_list<const char*> path;
        UINT id;
        int mode;
    } items[] = {
        {{"Edit", "Rename", "Group of Points"}, 33070, 67},
        {{"Edit", "Rename", "Single Point"}, 33069, 68},
        {{"Edit", "Move Objects", "Frame to Frame Transform"}, 33055, 115},
        {{"Edit", "Delete Points"}, 33048, 66},
        {{"Construct", "Point(s)", "End of a line"}, 32945, 8},
        {{"Construct", "Point(s)", "Intersection", "3 Planes"}, 32949, 19},
        {{"Construct", "Point(s)", "Plane Section Crossing"}, 32976, 135},
        {{"Construct", "Point(s)", "Shift Points", "In a Directon"}, 32983, 151},
        {{"Construct", "Point(s)", "Shift Points", "In Cylindric Coordinates"}, 33424, 282},
        {{"Construct", "Point(s)", "From Existing Points", "Copy"}, 32964, 186},
    };
    for (const auto& item : items) {
        const std::string where = *(item.path.end() - 1);
        EXPECT_EQ(CommandAt(menu, item.path), item.id) << where;
        frame->SendMessage(WM_COMMAND, item.id, 0);
        EXPECT_EQ(int(Job().m_pSelection->mode), item.mode) << where;
        EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), item.id) << where;
        Job().EndSelectionMode();
    }
}

TEST_F(MainFrameCommands, CalculatorBringsAnOpenCalculatorForward)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    ASSERT_EQ(CommandAt(menu, {"Edit", "Calculator\tAlt+1"}), 33042u);

    CWnd calculator;
    ASSERT_TRUE(calculator.CreateEx(0, nullptr, "Calculator", WS_POPUP, CRect(0, 0, 50, 50), nullptr, 0));
    // A child window of that title is no calculator.
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "Calculator", WS_CHILD, CRect(0, 0, 10, 10), frame, 1));
    // Twice: each time the open calculator comes forward; no other is started or asked for.
    for (int use = 0; use < 2; ++use) {
        frame->SetForegroundWindow();
        ASSERT_EQ(CWnd::GetActiveWindow(), frame);
        frame->SendMessage(WM_COMMAND, 33042, 0);
        EXPECT_EQ(CWnd::GetActiveWindow(), &calculator);
        EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), 33042u);
    }
    child.DestroyWindow();
    calculator.DestroyWindow();
}
} // namespace

namespace
{
using EditMenuCommandsTestHelpers::CommandAt;

// The layout entries of the Construct menu open their dialogs; Cancel makes nothing.
TEST_F(MainFrameCommands, LayoutMenuItemsOpenTheirDialogs)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    const UINT circle = CommandAt(menu, {"Construct", "Point(s)", "Layout", "Circle"});
    const UINT points = CommandAt(menu, {"Construct", "Point(s)", "Layout", "Random Points\tCtrl+Alt+Z"});
    const UINT data = CommandAt(menu, {"Construct", "Point Cloud", "Random Data"});
    ASSERT_NE(circle, 0u);
    ASSERT_NE(points, 0u);
    ASSERT_NE(data, 0u);
    const INT_PTR objects = Job().GetDatabase().GetActiveCollection()->GetBlobs().GetSize();
    const struct {
        UINT id;
        const char* caption;
    } items[] = {{circle, "Layout Points on Circle"},
                 {points, "Random Point Generator"},
                 {ID_KEY_CTRL_ALT_Z, "Random Point Generator"},
                 {data, "Random Point Generator"}};
    for (const auto& item : items) {
        CString caption;
        auto cancel = [&caption](CDialog& dialog) {
            dialog.GetWindowText(caption);
            dialog.EndDialog(IDCANCEL);
        };
        if (item.id == circle)
            host.AnswerModal<DLayoutCircle>(cancel);
        else
            host.AnswerModal<DRandomPoints>(cancel);
        frame->SendMessage(WM_COMMAND, item.id, 0);
        host.VerifyAllAnswersUsed();
        EXPECT_EQ(caption, item.caption) << item.id;
    }
    EXPECT_EQ(Job().GetDatabase().GetActiveCollection()->GetBlobs().GetSize(), objects);
}
} // namespace
