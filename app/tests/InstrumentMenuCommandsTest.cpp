// The Instruments menu: each item that starts a selection carries its id and starts and records its
// mode; Add shows Alt+I, the key bound to it.
#include "app/LastCommandWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "app/tests/MenuPath.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/CMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace instrument_menu_test
{
using menu_path::CommandAt;
using menu_path::Where;

// Checks the Instruments menu against a table of command ids and selection modes. For each row the
// id is looked up by its captions in the loaded menu, then sent to the view as a command, after
// which the job's selection mode and the last recorded command are compared with the row. The mode
// is ended before the next row. Add... is then looked up the same way, and the key it shows is
// compared with the accelerator table.
TEST_F(MainFrameCommands, InstrumentMenuItemsCarryTheirIdsAndStartTheirSelections)
{
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    // Ids and modes are written as plain numbers, so renumbering a resource or a mode fails its
    // row. The paths leave out "Instruments", which the loop puts in front.
    const struct {
        std::vector<std::string> path;
        UINT id;
        int mode;
    } rows[] = {
        {{"Run Interface Module and Connect"}, 33225, 149},
        {{"Properties"}, 33222, 27},
        {{"Drag Position"}, 33195, 65},
        {{"Remove"}, 33223, 52},
        {{"Locate (Transform to Part)", "Measure Nominal Points"}, 33204, 182},
        {{"Locate (Transform to Part)", "Best-Fit"}, 33202, 140},
        {{"Locate (Transform to Part)", "Plane, Line, Point (3-2-1)"}, 33205, 139},
        {{"Locate (Transform to Part)", "Frame to Frame Transformation"}, 33203, 181},
        {{"Locate (Transform to Part)", "3 Planes"}, 33201, 145},
        {{"Measurement Grouping", "Combine Groups (for bundling)"}, 33215, 211},
        {{"Measurement Grouping", "Dissect Groups (for best-fit)"}, 33216, 212},
        {{"Object Associations", "Associate Objects with Instrument"}, 32874, 266},
        {{"Object Associations", "Disassociate Objects from Instruments"}, 33288, 267},
        {{"Object Associations", "Highlight Associated Objects"}, 33289, 268},
        {{"Straighten (make Z axis align with working frame)"}, 33227, 316},
        {{"Measure", "3 Plane Point"}, 33208, 216},
        {{"Measure", "Pin"}, 33210, 217},
        {{"Measure", "Hole"}, 33209, 219},
        {{"Measure", "Square Slot"}, 33212, 221},
        {{"Measure", "Rounded Slot"}, 33211, 220},
        {{"Measure", "2Pt Pin/Hole Center"}, 33207, 222},
        {{"Measure", "Object Deviations"}, 33213, 223},
        {{"Automatic Measurement", "Auto Measure"}, 33197, 92},
        {{"Automatic Measurement", "Auto Measure (streamlined)"}, 33190, 155},
        {{"Automatic Measurement", "Auto Measure a Vector Group (multi-measure)"}, 33218, 121},
        {{"Automatic Measurement", "Auto-Correspond Measured Point to Closest Point"}, 33188, 185},
        {{"Automatic Measurement", "Auto-Correspond with proximity trigger", "Points"}, 32847, 306},
        {{"Automatic Measurement", "Auto-Correspond with proximity trigger", "Vectors"}, 32846, 307},
        {{"Automatic Measurement", "Measure Batch of Points"}, 33214, 141},
        {{"Automatic Measurement", "Measure Batch of Vectors"}, 33658, 15},
        {{"Automatic Measurement", "Auto Measure Composite Core Material"}, 33189, 206},
        {{"Point Instrument at a Point"}, 33220, 118},
        {{"Drift Check"}, 33196, 183},
        {{"Laser Projector", "Alignment"}, 33235, 297},
        {{"Laser Projector", "Project Objects"}, 33221, 292},
        {{"Laser Projector", "Paint Measurements Dynamically"}, 33236, 310},
    };
    for (const auto& row : rows) {
        std::vector<std::string> path{"Instruments"};
        path.insert(path.end(), row.path.begin(), row.path.end());
        const std::string where = Where(path);
        std::string shown;
        // An expectation rather than an assertion, so one wrong row does not hide those after it;
        // the path in the message tells which row failed.
        EXPECT_EQ(CommandAt(menu, path, shown), row.id) << where;
        // The id comes from the table and not from the lookup, so the mode is still checked when a
        // caption is not found.
        view.SendMessage(WM_COMMAND, row.id, 0);
        EXPECT_EQ(int(Job().m_pSelection->mode), row.mode) << where;
        EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), row.id) << where;
        // Without this the next row would start with the previous selection still running.
        Job().EndSelectionMode();
    }

    std::string shown;
    EXPECT_EQ(CommandAt(menu, {"Instruments", "Add..."}, shown), 33187u);
    EXPECT_EQ(shown, "Alt+I");
    const platform::AcceleratorTable* keys = platform::AcceleratorTables::Find(IDR_MAINFRAME);
    // The loop below dereferences the table, so the test has to stop here if there is none.
    ASSERT_NE(keys, nullptr);
    std::vector<WORD> altI;
    for (const ACCEL& accel : *keys)
        if (accel.key == 'I' && (accel.fVirt & (FSHIFT | FCONTROL | FALT)) == FALT)
            altI.push_back(accel.cmd);
    // Comparing the whole list catches a second command on the same key as well as a missing one.
    EXPECT_EQ(altI, std::vector<WORD>{33187});
}
} // namespace instrument_menu_test
