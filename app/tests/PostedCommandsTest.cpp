// Commands that only reach the view posted by other windows: each starts and records its selection,
// and no item of the main menu carries it.
#include "app/LastCommandWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "platform/ui/CMenu.h"

#include <gtest/gtest.h>

namespace posted_commands_test
{
bool InMenu(CMenu& menu, UINT id)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        if (CMenu* sub = menu.GetSubMenu(i)) {
            if (InMenu(*sub, id))
                return true;
        } else if (menu.GetMenuItemID(i) == id) {
            return true;
        }
    }
    return false;
}

TEST_F(MainFrameCommands, CommandsPostedToTheViewStartAndRecordTheirSelections)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    const struct {
        UINT id;
        int mode;
    } rows[] = {
        {33269, 13}, {32989, 63}, {33355, 64}, {32889, 171}, {33329, 208}, {33145, 277}, {33144, 278}, {33703, 361},
    };
    for (const auto& row : rows) {
        EXPECT_FALSE(InMenu(menu, row.id)) << row.id;
        view.SendMessage(WM_COMMAND, row.id, 0);
        EXPECT_EQ(int(Job().m_pSelection->mode), row.mode) << row.id;
        EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), row.id) << row.id;
        Job().EndSelectionMode();
    }
}
} // namespace posted_commands_test
