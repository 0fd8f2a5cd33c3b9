/*
 * Checks the run panel's step list on plans that are really started: its columns, images and font,
 * the image a step gets from its result, and its place in the panel after a resize. Each plan is
 * built step by step and started with Run; where the outcome of steps or the panel's set-up
 * matters, RunUntilStopped turns the event loop before the list is read. The column test reads the
 * list straight after Run, so what it checks has to exist before any message is handled. Image
 * numbers in the result test are positions in the order that the column test pins down.
 */
#include "RunFixture.h"
#include "plans/DMeasPlan.h"
#include "plans/MPProgressFancyList.h"
#include "platform/ui/CImageList.h"
#include "res/resource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace run_panel_step_list_test
{

using RunPanelColumns = RunEngine;

TEST_F(RunPanelColumns, ShowsStatusAndInspectionStepColumnsInTheListFont)
{
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 1002);
    plan.Run(0);
    const MPProgressFancyList& list = plan.GetRunPanel()->GetStepList();
    ASSERT_EQ(list.GetColumnCount(), 2);
    const struct {
        const char* heading;
        int format;
        int width;
    } columns[] = {{"Status", LVCFMT_CENTER, 60}, {"Inspection Step", LVCFMT_LEFT, 600}};
    for (int c = 0; c < 2; ++c) {
        char heading[64] = {};
        LVCOLUMN column;
        // GetColumn fills only the fields named in the mask; for the text it also needs the
        // caller's buffer and its size.
        column.mask = LVCF_TEXT | LVCF_FMT | LVCF_WIDTH;
        column.pszText = heading;
        column.cchTextMax = int(sizeof heading);
        ASSERT_TRUE(list.GetColumn(c, &column));
        EXPECT_STREQ(heading, columns[c].heading);
        EXPECT_EQ(column.fmt, columns[c].format) << c;
        EXPECT_EQ(column.cx, columns[c].width) << c;
    }
    const CImageList* images = list.GetImageList(LVSIL_SMALL);
    ASSERT_NE(images, nullptr);
    // A row carries the position in this order as its image number: 1 is success, 2 failure, 4
    // waiting and 5 not run.
    const UINT order[] = {IDI_MP_STEP_RUNNING, IDI_MP_STEP_SUCCESS, IDI_MP_STEP_FAILURE,
                          IDI_MP_STEP_PARTIAL, IDI_MP_STEP_WAITING, IDI_MP_STEP_NOT_RUN};
    ASSERT_EQ(images->GetImageCount(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(images->GetSource(i)->icon), order[i]) << i;
    LOGFONT font{};
    ASSERT_NE(list.GetFont(), nullptr);
    list.GetFont()->GetLogFont(&font);
    EXPECT_STREQ(font.lfFaceName, "Arial");
}

TEST_F(RunPanelColumns, EachStepShowsTheImageOfItsResult)
{
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 1002);
    SetText(AddCommandStep(plan, 1012), 0, "abc"); // no integer in the text: fails
    AddCommandStep(plan, 1002).m_rem = 1;
    AddCommandStep(plan, 1002);
    plan.m_haltMode = MPWrapper::haltOnFailure;
    plan.Run(1);
    ASSERT_TRUE(RunUntilStopped(plan)); // halted after the failure, on the commented-out step's successor
    const MPProgressFancyList& list = plan.GetRunPanel()->GetStepList();
    ASSERT_EQ(plan.m_currentStep, 3);
    const struct {
        int row;
        const char* label;
        int image;
    } rows[] = {
        {0, "Make a Integer", 1},      // successful
        {1, "Make a Integer from String", 2}, // failure
        {2, "REM Make a Integer", 5},  // not run
        {3, "Make a Integer", 4},      // current, waiting
    };
    for (const auto& r : rows) {
        EXPECT_EQ(list.GetItemText(r.row, 0), CString(std::to_string(r.row).c_str())) << r.row;
        // Only the start of the text is compared, so whatever the list writes after the label is
        // left open.
        EXPECT_TRUE(list.GetItemText(r.row, 1).Find(r.label) == 0) << r.row << " " << list.GetItemText(r.row, 1).GetString();
        EXPECT_EQ(list.GetItemImage(r.row), r.image) << r.row;
    }
    // Moving back shows the step left as not run and the new current step waiting.
    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_BACK);
    // Going back from 3 lands on the commented-out step 2 instead of passing over it as the run
    // did.
    EXPECT_EQ(plan.m_currentStep, 2);
    EXPECT_EQ(list.GetItemImage(3), 5);
    EXPECT_EQ(list.GetItemImage(2), 4);
}

TEST_F(RunPanelColumns, TheListFollowsThePanelSizeOnceTheRunIsReady)
{
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 1002);
    plan.Run(0);
    DMeasPlan& panel = *plan.GetRunPanel();
    EXPECT_EQ(panel.m_ready, 0);
    ASSERT_TRUE(RunUntilStopped(plan)); // the panel's own set-up message
    ASSERT_EQ(panel.m_ready, 1);
    // The resize comes after m_ready has become 1, since the list follows the size only from then
    // on.
    panel.MoveWindow(0, 0, 400, 300);
    CRect client;
    panel.GetClientRect(&client);
    CRect placed;
    panel.GetStepList().GetWindowRect(&placed);
    // GetWindowRect answers in screen coordinates, while the margins below count from the panel's
    // client area.
    panel.ScreenToClient(&placed);
    // The margins are fixed: a client area of 380 by 260 would put the list from (10, 28) to (365,
    // 248).
    EXPECT_EQ(placed.left, 10);
    EXPECT_EQ(placed.top, 28);
    EXPECT_EQ(placed.right, client.right - 15);
    EXPECT_EQ(placed.bottom, client.bottom - 12);
}

} // namespace run_panel_step_list_test
