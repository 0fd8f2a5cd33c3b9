// The plan windows: the plan bar's tab container does not select the selected tab again, and the run
// panel's step list draws commented-out and breakpoint steps in their own colours.
#include "RunFixture.h"
#include "plans/MPProgressFancyList.h"
#include "plans/MPTabPageContainer.h"
#include "platform/ui/CWnd.h"

#include <gtest/gtest.h>

namespace plan_bar_test
{

// Counts the selections the container carries out.
class CountingContainer : public MPTabPageContainer
{
public:
    int changes = 0;

protected:
    bool OnTabWndSelectionChange(int oldIndex, int newIndex, bool preSelection) override
    {
        const bool allowed = MPTabPageContainer::OnTabWndSelectionChange(oldIndex, newIndex, preSelection);
        if (!preSelection)
            ++changes;
        return allowed;
    }
};

TEST(PlanBarTabs, OnlyAnotherTabIsSelected)
{
    CWnd bar;
    ASSERT_TRUE(bar.CreateEx(0, nullptr, "MP Bar", WS_POPUP, CRect(0, 0, 100, 100), nullptr, 0));
    CountingContainer tabs;
    ASSERT_TRUE(tabs.Create(&bar));
    CWnd first;
    CWnd second;
    ASSERT_TRUE(first.CreateEx(0, nullptr, "first", WS_CHILD, CRect(0, 0, 10, 10), &tabs, 1));
    ASSERT_TRUE(second.CreateEx(0, nullptr, "second", WS_CHILD, CRect(0, 0, 10, 10), &tabs, 2));
    tabs.PageInsert(&first, "first", 0, -1, true);
    tabs.PageInsert(&second, "second", 0, -1, true);
    EXPECT_EQ(tabs.PageSelectionGet(), 1);
    const int before = tabs.changes;

    EXPECT_FALSE(tabs.PageSelectionSet(1)); // the selected page again
    EXPECT_EQ(tabs.changes, before);
    EXPECT_TRUE(tabs.SelectPageByOperator(0));
    EXPECT_EQ(tabs.PageSelectionGet(), 0);
    EXPECT_EQ(tabs.changes, before + 1);
    tabs.PageRemove(1);
    tabs.PageRemove(0);
}

class RunPanelStepList : public RunEngine
{
};

TEST_F(RunPanelStepList, CommentedOutAndBreakpointStepsHaveTheirColoursAndFont)
{
    MPWrapper& plan = NewCurrentPlan();
    const struct {
        LONG rem;
        LONG breakpoint;
        COLORREF text;
        bool special;
    } cases[] = {
        {0, 0, RGB(0, 0, 255), false},
        {1, 0, RGB(196, 196, 196), true},
        {0, 1, RGB(255, 128, 0), true},
        {1, 1, RGB(196, 196, 196), true}, // commented out wins
    };
    for (const auto& c : cases) {
        MPStep& step = AddCommandStep(plan, 1002);
        step.m_rem = c.rem;
        step.m_breakpoint = c.breakpoint;
    }
    plan.Run(0);
    MPProgressFancyList& list = plan.GetRunPanel()->GetStepList();
    // The active plan's list: blue on yellow.
    EXPECT_EQ(list.GetListBackgroundColor(), RGB(255, 255, 0));
    EXPECT_EQ(list.GetListTextColor(), RGB(0, 0, 255));
    CFont* special = nullptr;
    for (int row = 0; row < 4; ++row) {
        COLORREF text = 0;
        COLORREF background = 0;
        CFont* font = nullptr;
        EXPECT_EQ(list.GetItemCustomDrawSpecs(row, 0, text, background, font), 1);
        EXPECT_EQ(text, cases[row].text) << row;
        EXPECT_EQ(background, RGB(255, 255, 0)) << row;
        if (cases[row].special) {
            ASSERT_NE(font, nullptr) << row;
            LOGFONT description{};
            font->GetLogFont(&description);
            EXPECT_TRUE(description.lfItalic) << row;
            EXPECT_EQ(description.lfWeight, FW_SEMIBOLD) << row;
            special = font;
        } else {
            EXPECT_EQ(font, nullptr) << row;
        }
    }
    ASSERT_NE(special, nullptr);
    // Past the last step: the list's colours and its normal font.
    COLORREF text = 0;
    COLORREF background = 0;
    CFont* font = nullptr;
    list.GetItemCustomDrawSpecs(4, 0, text, background, font);
    EXPECT_EQ(text, RGB(0, 0, 255));
    EXPECT_EQ(font, nullptr);

    // The desktop draws the rows so: a commented-out step grey, italic and semi-bold.
    CListCtrl::CellLook look;
    ASSERT_TRUE(list.GetCellLook(1, 0, look));
    EXPECT_EQ(look.text, RGB(196, 196, 196));
    EXPECT_TRUE(look.italic);
    EXPECT_TRUE(look.bold);
    ASSERT_TRUE(list.GetCellLook(0, 0, look));
    EXPECT_EQ(look.background, RGB(255, 255, 0));
    EXPECT_FALSE(look.italic);
    EXPECT_FALSE(list.GetCellLook(9, 0, look));

    // A caller waiting for a sub-run is drawn grey.
    list.SetColors(RGB(120, 120, 120));
    list.GetItemCustomDrawSpecs(0, 0, text, background, font);
    EXPECT_EQ(background, RGB(120, 120, 120));
    plan.EndAllRuns();
}

} // namespace plan_bar_test
