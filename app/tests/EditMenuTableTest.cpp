// The Edit menu against its command table: each selection item's id, mode and shown accelerator, and
// the keys the accelerator table binds to the Edit commands.
#include "app/LastCommandWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "app/tests/MenuPath.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/KeyCodes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace edit_menu_table_test
{
using menu_path::CommandAt;
using menu_path::Where;

TEST_F(MainFrameCommands, EditMenuSelectionItemsCarryTheirIdsKeysAndModes)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    const struct {
        std::vector<std::string> path;
        UINT id;
        int mode;
        const char* accelerator = "";
    } rows[] = {
        {{"Edit", "Pick Working Frame"}, 33493, 3, "Alt+W"},
        {{"Edit", "Set Objects to Working Color"}, 33072, 16},
        {{"Edit", "Object Properties"}, 33280, 9, "Alt+Q"},
        {{"Edit", "Move Objects", "Enter Transformation"}, 33054, 25},
        {{"Edit", "Move Objects", "Drag Graphically"}, 33256, 245},
        {{"Edit", "Move Objects", "Frame to Frame Transform"}, 33055, 115},
        {{"Edit", "Move Objects", "Translate by Point to Point Delta"}, 33257, 262},
        {{"Edit", "Move Objects", "Translate Using Instrument Updates"}, 33057, 174},
        {{"Edit", "Move Objects", "Transform in 6D using Instrument Updates"}, 33059, 177},
        {{"Edit", "Move Objects", "Transform in 6D using Multiple Instrument Updates"}, 33060, 163},
        {{"Edit", "Move Objects", "Guide Objects in 6D using Point Measurements"}, 33061, 178},
        {{"Edit", "Copy Objects", "Copy Then Transform"}, 33044, 26, "Ctrl+C"},
        {{"Edit", "Copy Objects", "Translate by Point to Point Delta"}, 33002, 261},
        {{"Edit", "Mirror Objects", "Move"}, 33053, 124},
        {{"Edit", "Mirror Objects", "Copy"}, 33052, 125},
        {{"Edit", "Scale Objects"}, 33071, 276},
        {{"Edit", "Delete Objects"}, 33272, 10, "Del"},
        {{"Edit", "Delete Points"}, 33048, 66},
        {{"Edit", "Delete Cloud Points"}, 33047, 243},
        {{"Edit", "Delete Vectors"}, 33049, 116},
        {{"Edit", "Rename", "Group of Points"}, 33070, 67},
        {{"Edit", "Rename", "Single Point"}, 33069, 68},
        {{"Edit", "Rename", "Points by Auto-Corresponding 2 groups", "Proximity"}, 33068, 272},
        {{"Edit", "Rename", "Points by Auto-Corresponding 2 groups", "Inter-Point Distance"}, 33067, 203},
        {{"Edit", "Rename", "Points using a Name Pattern"}, 33725, 362},
        {{"Edit", "Set Properties for multiple points"}, 33073, 303},
        {{"Edit", "Relocate Objects to another Collection"}, 33065, 258},
        {{"Edit", "Relocate Instruments to another Collection"}, 33064, 259},
        {{"Edit", "Surface Normal Conditioning", "Indicate point on positive (or negative) side"}, 33076, 146},
        {{"Edit", "Surface Normal Conditioning", "Reverse surface normals"}, 33074, 209},
        {{"Edit", "Surface Normal Conditioning", "Auto Reverse Surface Normals from Viewpoint"}, 33075, 283},
        {{"Edit", "Remove Duplicate Surface Faces"}, 33066, 291},
    };
    for (const auto& row : rows) {
        const std::string where = Where(row.path);
        std::string shown;
        EXPECT_EQ(CommandAt(menu, row.path, shown), row.id) << where;
        EXPECT_EQ(shown, row.accelerator) << where;
        view.SendMessage(WM_COMMAND, row.id, 0);
        EXPECT_EQ(int(Job().m_pSelection->mode), row.mode) << where;
        EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), row.id) << where;
        Job().EndSelectionMode();
    }

    // The keys of the Edit commands; Alt+1 belongs to another command than the calculator's.
    const platform::AcceleratorTable* keys = platform::AcceleratorTables::Find(IDR_MAINFRAME);
    ASSERT_NE(keys, nullptr);
    const struct {
        BYTE modifiers;
        WORD key;
        WORD command;
    } bindings[] = {
        {FCONTROL, 'Z', 33077}, {FALT, VK_SPACE, 33045}, {FALT, 'W', 33493}, {FCONTROL, 'U', 33473},
        {FALT, 'Q', 33280},     {FCONTROL, 'C', 33044}, {0, VK_DELETE, 33272}, {FCONTROL, 'N', 33040},
        {FALT, '1', 33470},
    };
    for (const auto& binding : bindings) {
        std::vector<WORD> bound;
        for (const ACCEL& accel : *keys)
            if (accel.key == binding.key && (accel.fVirt & (FSHIFT | FCONTROL | FALT)) == binding.modifiers)
                bound.push_back(accel.cmd);
        EXPECT_EQ(bound, std::vector<WORD>{binding.command}) << binding.key;
    }
}
} // namespace edit_menu_table_test
