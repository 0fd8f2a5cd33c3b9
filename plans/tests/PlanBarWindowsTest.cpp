// The plan bar and the run panel as windows: the bar and its tab container leave their pages'
// sizes alone when moved or resized, the run panel's first showing is left to its tab page, and
// its buttons' tips are their captions.
#include "RunFixture.h"
#include "controls/CVXControlBar.h"
#include "olmarek/BKWLanguageSupport.h"
#include "plans/MPControlBar.h"
#include "plans/MPTabPageContainer.h"
#include "platform/ui/CFrameWnd.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"

#include <gtest/gtest.h>

namespace plan_bar_windows_test
{

CSize SizeOf(const CWnd& wnd)
{
    CRect rect;
    wnd.GetClientRect(&rect);
    return rect.Size();
}

// A bar of the given class holding a tab container with one page, in a frame.
template <class Bar, class Tabs>
struct BarWithPage {
    CFrameWnd frame;
    Bar bar;
    Tabs tabs;
    CWnd page;
    BarWithPage()
    {
        frame.LoadFrame(7003);
        bar.Create("MP Bar", &frame, 600);
        tabs.Create(&bar, CRect(0, 0, 50, 40));
        page.Create(nullptr, "Page", WS_CHILD, CRect(0, 0, 20, 10), &tabs, 1);
        tabs.PageInsert(&page, "Page", 0, -1, true);
    }
};

TEST(PlanBarWindows, ResizingThePlanBarLeavesItsContainerAndItsPages)
{
    BarWithPage<MPControlBar, MPTabPageContainer> plan;
    plan.bar.MoveWindow(0, 0, 300, 200);
    EXPECT_EQ(SizeOf(plan.tabs), CSize(50, 40));
    plan.tabs.MoveWindow(0, 0, 280, 190);
    EXPECT_EQ(SizeOf(plan.page), CSize(20, 10));
    EXPECT_EQ(SizeOf(plan.tabs), CSize(280, 190)) << "the container itself takes its new size";

    // Other bars and containers fit what they hold.
    BarWithPage<CVXControlBar, CExtTabPageContainerFlatWnd> other;
    other.bar.MoveWindow(0, 0, 300, 200);
    EXPECT_EQ(SizeOf(other.tabs), CSize(300, 200));
    EXPECT_EQ(SizeOf(other.page), CSize(300, 200));
}

// The bar lists the windows docked into it in the order they came; removing one it does not list
// changes nothing.
TEST(PlanBarWindows, TheBarListsItsDockedWindows)
{
    MPControlBar bar;
    CWnd first, second;
    EXPECT_FALSE(bar.RemoveWindow(&first));
    bar.AddWindow(&first);
    bar.AddWindow(&second);
    EXPECT_EQ(bar.GetWindows(), (std::vector<CWnd*>{&first, &second}));
    CWnd never;
    EXPECT_FALSE(bar.RemoveWindow(&never));
    EXPECT_EQ(bar.GetWindows(), (std::vector<CWnd*>{&first, &second}));
    EXPECT_TRUE(bar.RemoveWindow(&first));
    EXPECT_EQ(bar.GetWindows(), std::vector<CWnd*>{&second});
}

class RunPanelWindow : public RunEngine
{
};

TEST_F(RunPanelWindow, TheFirstShowingIsLeftToTheTabPage)
{
    MPWrapper& plan = NewCurrentPlan();
    BuildSamplePlan(plan);
    plan.Run(0);
    DMeasPlan* panel = plan.GetRunPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetTemplateFontFace(), BKWLang.GetFontName()) << "made in the language's dialog font";
    EXPECT_EQ(panel->GetTemplateFontSize(), BKWLang.GetFontSize());
    EXPECT_FALSE(panel->IsWindowVisible()) << "no plan bar shows it here";
    EXPECT_EQ(panel->m_firstShow, 0);
    panel->ShowWindow(SW_SHOW); // as its tab page does
    EXPECT_TRUE(panel->IsWindowVisible());
    plan.Finish();
}

TEST_F(RunPanelWindow, AButtonsTipIsItsCaption)
{
    MPWrapper& plan = NewCurrentPlan();
    BuildSamplePlan(plan);
    plan.Run(0);
    DMeasPlan& panel = *plan.GetRunPanel();
    const struct {
        UINT id;
        const char* tip;
    } cases[] = {{5084, "Start - Pause Toggle"}, {5040, "Single Step Execute"}, {4930, "Restart the process"},
                 {4054, "Back one step"},        {4709, "Fwd to Next Step"},    {4293, "Done"},
                 {4710, "Terminate All MPs"},    {4685, ""}}; // the controls by their fixed ids
    for (const auto& c : cases)
        EXPECT_EQ(platform::UserActions::Hover(panel, int(c.id)), c.tip) << c.id;
    plan.Finish();
}

} // namespace plan_bar_windows_test
