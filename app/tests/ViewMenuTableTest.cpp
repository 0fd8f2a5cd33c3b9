// The View menu against its command table: each item's id and shown accelerator, the selection mode
// of the items that pick, and the watch-window "Display All", which opens every watch of the job.
#include "app/LastCommandWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "app/tests/MenuPath.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/measuring/CollectionInstruments.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "instruments/Instrument.h"
#include "instruments/WatchItemList.h"
#include "instruments/WatchText.h"
#include "instruments/WatchWrapper.h"
#include "platform/ui/CMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace view_menu_table_test
{
using menu_path::CommandAt;
using menu_path::Where;

// Looks up each item by its menu texts in the menu resource and compares id and key. Items that
// start a selection are then also sent to the view, which must put the job into the expected mode
// and record the command as the last one.
TEST_F(MainFrameCommands, ViewMenuItemsCarryTheirIdsKeysAndModes)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    const struct {
        std::vector<std::string> path;
        UINT id;
        int mode; // -1: the item starts no selection
        // Rows without a key leave this out, and the empty default is then compared too: "Pan",
        // "Up" fails if the menu shows any key for it.
        const char* accelerator = "";
    } rows[] = {
        {{"View", "Zoom", "Out"}, 33543, -1, "Page Down"},
        {{"View", "Zoom", "In"}, 33544, -1, "Page Up"},
        {{"View", "Zoom", "Autoscale"}, 33461, -1, "Alt+A"},
        {{"View", "Pan", "Up"}, 33492, -1},
        {{"View", "Pan", "Down"}, 33489, -1},
        {{"View", "Pan", "Left"}, 33490, -1},
        {{"View", "Pan", "Right"}, 33491, -1},
        {{"View", "Refresh"}, 33501, -1, "F5"},
        {{"View", "Set Viewpoint"}, 33512, -1},
        {{"View", "Viewpoint Control"}, 33521, -1},
        {{"View", "Hover (nearest point)"}, 33485, -1, "Ctrl+H"},
        {{"View", "Big Data Window..."}, 33463, -1},
        {{"View", "Layer Manager"}, 33487, -1},
        {{"View", "Watch Window", "Display All"}, 33542, -1},
        {{"View", "Watch Window", "Clear All"}, 33541, -1},
        {{"View", "Watch Window", "Add Theodolite Observer's Point"}, 33528, -1},
        {{"View", "Watch Window", "Add Theodolite Observer's Data"}, 33525, -1},
        {{"View", "Object Visibility", "Display All"}, 33273, -1},
        {{"View", "Object Visibility", "Filter By CAD Source"}, 33475, -1},
        {{"View", "Create AVI Movie", "New File"}, 33469, -1},
        {{"View", "Create AVI Movie", "Start Recording"}, 33470, -1},
        {{"View", "Create AVI Movie", "Stop Recording"}, 33471, -1},
        {{"View", "Create AVI Movie", "Close File"}, 33468, -1},
        {{"View", "Watch Window", "Add Point to", "Point"}, 33533, 84},
        {{"View", "Watch Window", "Add Point to", "Objects"}, 33531, 190},
        {{"View", "Watch Window", "Add Point to", "Point with View Zooming"}, 32819, 280},
        {{"View", "Watch Window", "Add Instrument's Point"}, 33524, 86},
        {{"View", "Watch Window", "Add Closest Point"}, 33522, 117},
        {{"View", "Watch Window", "Add Three Point Frame"}, 33540, 137},
        {{"View", "Watch Window", "Watch Two Point Axis Alignment"}, 33550, 239},
        {{"View", "Watch Window", "Add Theodolite Observer Point to", "Point"}, 33526, 88},
        {{"View", "Point Lists for Groups"}, 33494, 210},
        {{"View", "Hide Points"}, 33484, 244},
        {{"View", "Object Visibility", "Hide Objects"}, 33274, 40},
        {{"View", "Object Visibility", "Show Objects"}, 33062, 168},
        {{"View", "Object Visibility", "Transparent Toggle"}, 33287, 11},
    };
    for (const auto& row : rows) {
        // The path goes into each failure message, since the loop would otherwise not tell which
        // row failed.
        const std::string where = Where(row.path);
        std::string shown;
        EXPECT_EQ(CommandAt(menu, row.path, shown), row.id) << where;
        EXPECT_EQ(shown, row.accelerator) << where;
        // For the rows marked -1 only the menu entry is checked; their commands are not sent.
        if (row.mode < 0)
            continue;
        // For "Add Point to", "Point" this sends 33533, after which the job's selection must be in
        // mode 84.
        view.SendMessage(WM_COMMAND, row.id, 0);
        EXPECT_EQ(int(Job().m_pSelection->mode), row.mode) << where;
        EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), row.id) << where;
        // Ends the selection before the next row, so that no row starts inside the mode of the one
        // before it and passes or fails because of it.
        Job().EndSelectionMode();
    }
}

// Every watch of every instrument opens again, the instruments keeping them.
TEST_F(MainFrameCommands, WatchDisplayAllOpensEveryWatchOfTheJob)
{
    std::vector<WatchItem*> watches;
    // Two instruments with one watch each, so that opening only the first instrument's watches, or
    // only one watch, would not be enough.
    for (int i = 0; i < 2; ++i) {
        auto* instrument = new Instrument;
        Job().GetDatabase().GetAt(0)->GetInstruments().Add(instrument);
        auto* watch = new WatchText;
        instrument->GetWatchItems().Add(watch);
        watches.push_back(watch);
    }
    // The windows must start closed; otherwise their being open after the command would say
    // nothing about it.
    for (WatchItem* watch : watches)
        ASSERT_FALSE(watch->GetWindow().IsOpen());
    // 33542 is the id of "Watch Window", "Display All" in the table above.
    view.SendMessage(WM_COMMAND, 33542, 0);
    EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), 33542u);
    for (WatchItem* watch : watches) {
        EXPECT_TRUE(watch->GetWindow().IsOpen());
        // Each window is closed again while its watch and instrument still exist.
        watch->CloseWindow();
    }
    BKWObArray<WatchItem> kept;
    // Collects the watches from the whole job once their windows are closed. Finding both shows
    // that closing a window does not take the watch away from its instrument.
    ASSERT_TRUE(Job().GetAllWatchItems(kept));
    EXPECT_EQ(kept.GetSize(), 2ul);
    // The array only gathered watches that belong to the instruments, so it is emptied before it
    // goes out of scope.
    kept.RemoveAll();
}
} // namespace view_menu_table_test
