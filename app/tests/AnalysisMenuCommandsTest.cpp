// The Analysis menu: each item's id, the selection the mode commands start, the Ctrl+B key and the
// scale-bar item's status text.
#include "app/LastCommandWrapper.h"
#include "app/tests/MainFrameFixture.h"
#include "app/tests/MenuPath.h"
#include "document/selection/SelectionMode.h"
#include "document/selection/SelectionWrapper.h"
#include "platform/ui/AcceleratorTable.h"
#include "platform/ui/CMenu.h"
#include "platform/ui/StringResources.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace analysis_menu_test
{
using menu_path::CommandAt;
using menu_path::Where;

class AnalysisMenu : public MainFrameCommands
{
protected:
    void SetUp() override
    {
        MainFrameCommands::SetUp();
        ASSERT_TRUE(menu.LoadMenu(IDR_MAINFRAME));
    }
    UINT At(std::vector<std::string> path, std::string& shown)
    {
        path.insert(path.begin(), "Analysis");
        return CommandAt(menu, path, shown);
    }

    CMenu menu;
};

TEST_F(AnalysisMenu, EachModeItemCarriesItsIdAndStartsAndRecordsItsSelection)
{
    const struct {
        std::vector<std::string> path;
        UINT id;
        int mode;
        const char* accelerator = "";
    } rows[] = {
        {{"Best-Fit Transformation", "Mirror Cube Frames and Locators"}, 32824, 147},
        {{"Best-Fit Transformation", "Point Clouds to Objects"}, 32859, 275},
        {{"Best-Fit Transformation", "Points to Points"}, 32823, 33, "Ctrl+B"},
        {{"Best-Fit Transformation", "Points to Surfaces/Objects", "N-Point Full Fit to Objects"}, 32822, 83},
        {{"Coordinate Uncertainty", "Create Point Groups from Uncertainty Field Points"}, 33607, 336},
        {{"Coordinate Uncertainty", "Create Point Uncertainty Fields"}, 32832, 70},
        {{"Coordinate Uncertainty", "Delete selected Point Uncertainty Fields"}, 32826, 229},
        {{"Coordinate Uncertainty", "Fit Geometries using Uncertainty Fields"}, 32827, 232},
        {{"Coordinate Uncertainty", "Instrument Uncertainty Settings", "Copy Settings Between Instruments"}, 32828, 231},
        {{"Coordinate Uncertainty", "Thin Point Uncertainty Fields"}, 32830, 230},
        {{"Coordinate Uncertainty", "Tarvo"}, 32842, 235},
        {{"Coordinate Uncertainty", "Tarvo with Point Groups"}, 32831, 228},
        {{"Measurement Simulation", "Fabricate measurements"}, 32833, 43},
        {{"Temperature Compensation"}, 32840, 55},
    };
    for (const auto& row : rows) {
        const std::string where = Where(row.path);
        std::string shown;
        EXPECT_EQ(At(row.path, shown), row.id) << where;
        EXPECT_EQ(shown, row.accelerator) << where;
        view.SendMessage(WM_COMMAND, row.id, 0);
        EXPECT_EQ(int(Job().m_pSelection->mode), row.mode) << where;
        EXPECT_EQ(view.GetLastCommandWrapper().GetLastCommand(), row.id) << where;
        Job().EndSelectionMode();
    }
    const platform::AcceleratorTable* keys = platform::AcceleratorTables::Find(IDR_MAINFRAME);
    ASSERT_NE(keys, nullptr);
    std::vector<WORD> ctrlB;
    for (const ACCEL& accel : *keys)
        if (accel.key == 'B' && (accel.fVirt & (FSHIFT | FCONTROL | FALT)) == FCONTROL)
            ctrlB.push_back(accel.cmd);
    EXPECT_EQ(ctrlB, std::vector<WORD>{32823});
}

TEST_F(AnalysisMenu, TheOtherItemsCarryTheirIds)
{
    const struct {
        std::vector<std::string> path;
        UINT id;
    } rows[] = {
        {{"   Undo Last Best-Fit Transform"}, 32841},
        {{"Activate All Measurements"}, 32821},
        {{"Coordinate Uncertainty", "Delete all Point Uncertainty Fields"}, 33467},
        {{"Coordinate Uncertainty", "Instrument Uncertainty Settings", "Restore Defaults"}, 32829},
        {{"Feature Inspection Auto Filter"}, 33757},
        {{"Measurement Simulation", "Remove All Measurements"}, 32836},
        {{"Measurement Simulation", "Remove All Measurements AND Associated Points"}, 33615},
        {{"Pipe Relationships Module"}, 32834},
        {{"Re-Compute Hidden Points"}, 32835},
        {{"Re-Compute Targets From Shots"}, 32825},
        {{"Robot Calibration and Uncertainty Analysis"}, 32837},
        {{"Scale Bar Measurements"}, 32838},
    };
    for (const auto& row : rows) {
        std::string shown;
        EXPECT_EQ(At(row.path, shown), row.id) << Where(row.path);
    }
    CString text;
    EXPECT_TRUE(platform::StringResources::Load(32838, text));
    EXPECT_EQ(std::string(text.GetString()), "Scale Bar Measurements");
}
} // namespace analysis_menu_test
