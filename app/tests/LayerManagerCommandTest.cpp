// View > "Layer Manager" opens the job's one layer manager window.
#include "app/tests/MainFrameFixture.h"
#include "document/settings/DLayerManager.h"
#include "document/settings/VXLayerManager.h"
#include "platform/ui/CMenu.h"

#include <gtest/gtest.h>

namespace layer_manager_command_test
{
UINT ItemOf(CMenu& menu, const char* popup, const char* item)
{
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        CString text;
        menu.GetMenuString(UINT(i), text, MF_BYPOSITION);
        text.Remove('&');
        if (text != popup || !menu.GetSubMenu(i))
            continue;
        CMenu& sub = *menu.GetSubMenu(i);
        for (int j = 0; j < sub.GetMenuItemCount(); ++j) {
            sub.GetMenuString(UINT(j), text, MF_BYPOSITION);
            if (text == item)
                return sub.GetMenuItemID(j);
        }
    }
    return 0;
}

TEST_F(MainFrameCommands, TheViewMenuOpensTheOneLayerManager)
{
    const UINT command = ItemOf(*frame->GetMenuBar().GetMenu(), "View", "Layer Manager");
    ASSERT_NE(command, 0u);
    frame->SendMessage(WM_COMMAND, command, 0);
    ModelessDialogTracker& tracker = Job().GetLayerManager().GetDialogTracker();
    auto* dialog = dynamic_cast<DLayerManager*>(tracker.GetDlg());
    ASSERT_NE(dialog, nullptr);
    frame->SendMessage(WM_COMMAND, command, 0);
    EXPECT_EQ(tracker.GetDlg(), dialog);
    tracker.CloseDialog();
    EXPECT_FALSE(tracker.IsPopped());
}
} // namespace layer_manager_command_test
