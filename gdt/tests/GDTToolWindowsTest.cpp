// The windows around the GD&T annotation tool bar: the tab container of its docking bar, the
// panel's fixed size, and the geometric feature comparison dialog.
#include "gdt/DGDT.h"
#include "gdt/DGDTAnnotationTools.h"
#include "gdt/GDTAnnotationTabPageContainer.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CStatic.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/MainWindowOnDocument.h"
#include "view/tests/ViewTestJob.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace gdt_tool_windows_test
{
using platform::UserActions;

// The bar's container, counting what its selection hooks hear.
class CountingTabs : public GDTAnnotationTabPageContainer
{
public:
    // Counts calls of the hook, not changes of tab: preSelection is not looked at, so a call
    // before a change and another after it would add two.
    int told = 0;

protected:
    bool OnTabWndSelectionChange(int oldIndex, int newIndex, bool preSelection) override
    {
        // Counted before the base class answers, so a selection it turns down is counted as well.
        // Its answer is passed on unchanged, which keeps the container behaving as it does without
        // the counter.
        ++told;
        return GDTAnnotationTabPageContainer::OnTabWndSelectionChange(oldIndex, newIndex, preSelection);
    }
};

// The host is declared first and so outlives the windows. The page objects still exist when
// TearDown destroys the windows they stand for.
class GDTTabs : public testing::Test
{
protected:
    void SetUp() override
    {
        // The bar comes first because it is the parent of the tabs. If either creation fails, the
        // test body is skipped but TearDown still runs.
        ASSERT_TRUE(bar.Create(nullptr, "GD&T Annotations", WS_POPUP | WS_VISIBLE, CRect(0, 0, 160, 600), nullptr, 0));
        ASSERT_TRUE(tabs.Create(&bar));
    }
    void TearDown() override
    {
        tabs.DestroyWindow();
        bar.DestroyWindow();
    }
    void AddPages(std::initializer_list<const char*> titles)
    {
        for (const char* title : titles) {
            // Each page lives on the heap, so the pointer handed to the container stays valid when
            // the vector grows and moves its elements.
            pages.push_back(std::make_unique<CStatic>());
            // A failure here leaves only this helper; the calling test goes on with fewer pages.
            ASSERT_TRUE(pages.back()->Create(title, WS_CHILD, CRect(0, 0, 10, 10), &tabs, 0));
            tabs.PageInsert(pages.back().get(), title);
        }
    }
    std::vector<CString> Titles() const
    {
        std::vector<CString> titles;
        for (int i = 0; i < tabs.PageGetCount(); ++i)
            titles.push_back(tabs.PageTextGet(i));
        return titles;
    }
    // The count covers the whole test so far, not the last click: two right clicks that each open
    // a menu give 2.
    int Menus() const
    {
        int menus = 0;
        for (const platform::Prompt& prompt : host.Prompts())
            menus += prompt.kind == platform::PromptKind::Menu;
        return menus;
    }

    platform::ScriptedUiHost host;
    CWnd bar;
    CountingTabs tabs;
    std::vector<std::unique_ptr<CStatic>> pages;
};

TEST_F(GDTTabs, TheSinglePageHasNoTabMenu)
{
    AddPages({"Tools"});
    tabs.RightClickTabByOperator(0, CPoint(5, 5));
    EXPECT_EQ(Menus(), 0);
    EXPECT_EQ(tabs.GetTabWnd().GetMovingIndex(), -1);
}

TEST_F(GDTTabs, MoveBeforeAndMoveToEndReorderTheTabs)
{
    AddPages({"A", "B", "C"});
    using Tab = GDTAnnotationTabPageContainer::CManagedTabWnd;
    // A before C: just before it.
    host.AnswerMenu(Tab::kFirstMoveCommand + 2);
    // The offset from kFirstMoveCommand is the index of the tab to land before, taken from the
    // order before the move. Here 2 is C, so A goes from index 0 to 1 and the order becomes B, A,
    // C.
    tabs.RightClickTabByOperator(0, CPoint(5, 5));
    EXPECT_EQ(Titles(), (std::vector<CString>{"B", "A", "C"}));
    EXPECT_EQ(tabs.GetTabWnd().GetMovingIndex(), -1);
    // C to the end: no change; the clicked tab's own entry is not offered.
    host.AnswerMenu(Tab::kFirstMoveCommand + 3);
    // An offset equal to the page count, 3 here, means the end. C is already last at index 2, so
    // the order stays.
    tabs.RightClickTabByOperator(2, CPoint(5, 5));
    EXPECT_EQ(Titles(), (std::vector<CString>{"B", "A", "C"}));
    EXPECT_EQ(Menus(), 2);
}

// The right-clicked tab comes forward for its menu without the container hearing of it.
TEST_F(GDTTabs, ARightClickSelectsItsTabSilently)
{
    AddPages({"A", "B", "C"});
    ASSERT_EQ(tabs.PageSelectionGet(), 0);
    // Drops whatever was counted while the pages were added, so the zero expected below speaks for
    // the right click alone.
    tabs.told = 0;
    host.AnswerMenu(0);
    tabs.RightClickTabByOperator(2, CPoint(5, 5));
    EXPECT_EQ(Menus(), 1);
    EXPECT_EQ(tabs.PageSelectionGet(), 2);
    EXPECT_EQ(tabs.told, 0);
    EXPECT_EQ(Titles(), (std::vector<CString>{"A", "B", "C"}));
}

TEST_F(GDTTabs, TheSelectedTabIsNotSelectedAgainAndTheCloseButtonClosesNothing)
{
    AddPages({"Tools", "Other"});
    ASSERT_TRUE(tabs.SelectPageByOperator(1));
    EXPECT_FALSE(tabs.SelectPageByOperator(1));
    EXPECT_EQ(tabs.PageSelectionGet(), 1);
    EXPECT_TRUE(tabs.SelectPageByOperator(0));
    tabs.CloseButtonByOperator();
    EXPECT_EQ(tabs.PageGetCount(), 2);
}

TEST(GDTToolsPanel, KeepsItsInitialSizeWhenTheBarIsResized)
{
    platform::ScriptedUiHost host;
    CWnd bar;
    ASSERT_TRUE(bar.Create(nullptr, "GD&T Annotations", WS_POPUP | WS_VISIBLE, CRect(0, 0, 160, 800), nullptr, 0));
    DGDTAnnotationTools tools;
    ASSERT_TRUE(tools.CreateInside(&bar));
    CRect initial;
    tools.GetWindowRect(&initial);
    // One dimension grows and the other shrinks, so a panel that held only a minimum or only a
    // maximum size would fail. SWP_NOMOVE makes the two zero coordinates irrelevant.
    tools.SetWindowPos(nullptr, 0, 0, initial.Width() + 40, initial.Height() / 2, SWP_NOMOVE | SWP_NOZORDER);
    // Lets messages already waiting after the resize run before the size is read again.
    platform::EventLoop::Get().PumpWaiting();
    CRect now;
    tools.GetWindowRect(&now);
    EXPECT_EQ(now.Size(), initial.Size());
    EXPECT_TRUE(tools.IsWindowVisible());
    tools.DestroyWindow();
    bar.DestroyWindow();
}

class GDTComparison : public testing::Test
{
protected:
    void SetUp() override
    {
        SetCurrentDoc(&job.document);
        SetCurrentView(&job.view);
    }
    void TearDown() override
    {
        // Both current pointers are cleared here because job, which owns the view and the
        // document, is destroyed only after TearDown.
        SetCurrentView(nullptr);
        SetCurrentDoc(nullptr);
    }

    platform::ScriptedUiHost host;
    ViewTestJob job;
};

TEST_F(GDTComparison, EachCharacteristicStartsItsQueryAndCloses)
{
    // Some rows share a mode, such as angularity and parallelism, so the mode alone does not tell
    // which of those buttons was pressed.
    const struct {
        UINT button;
        SelectionMode mode;
    } cases[] = {
        {IDC_GDTC_PERPENDICULARITY, SelectionMode::FirstFeature143},
        {IDC_GDTC_ANGULARITY, SelectionMode::FirstFeature},
        {IDC_GDTC_PARALLELISM, SelectionMode::FirstFeature},
        {IDC_GDTC_FLATNESS, SelectionMode::FitPlane},
        {IDC_GDTC_STRAIGHTNESS, SelectionMode::FitLine},
        {IDC_GDTC_CIRCULARITY, SelectionMode::FitCircle},
        {IDC_GDTC_CYLINDRICITY, SelectionMode::FitCylinder},
        {IDC_GDTC_CONCENTRICITY, SelectionMode::FitCylinder},
        {IDC_GDTC_LINE_PROFILE, SelectionMode::QueryPointsToCurves},
        {IDC_GDTC_SURFACE_PROFILE, SelectionMode::QueryPointsToObjects},
        {IDC_GDTC_POSITION, SelectionMode::QueryPointToPoint},
        {IDC_GDTC_POSITIONS, SelectionMode::QueryGroupToGroupMakeVectorGroupWhiskers},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        DGDT dialog;
        ASSERT_TRUE(dialog.Create(DGDT::IDD));
        dialog.ShowWindow(SW_SHOW);
        ASSERT_TRUE(UserActions::Click(dialog, int(c.button)));
        EXPECT_EQ(job.Selection().mode, c.mode);
        EXPECT_TRUE(dialog.HasEnded());
        EXPECT_EQ(dialog.GetEndResult(), IDOK);
        // Without this, a mode left by one row could satisfy the next: parallelism would pass
        // after angularity even if its button did nothing.
        job.view.CancelSelection();
        dialog.DestroyWindow();
    }
}

TEST_F(GDTComparison, TheCharacteristicsWithoutAQueryAnswerAndStayOpen)
{
    DGDT dialog;
    ASSERT_TRUE(dialog.Create(DGDT::IDD));
    dialog.ShowWindow(SW_SHOW);
    for (UINT button : {IDC_GDTC_SYMMETRY, IDC_GDTC_CIRCULAR_RUNOUT, IDC_GDTC_TOTAL_RUNOUT}) {
        // The answer is queued before the click because the message box opens while the click is
        // being handled.
        host.AnswerMessageBox(IDOK, "Query not currently implemented.");
        ASSERT_TRUE(UserActions::Click(dialog, int(button)));
        EXPECT_FALSE(dialog.HasEnded());
    }
    EXPECT_EQ(job.Selection().mode, SelectionMode::None);
    EXPECT_EQ(UserActions::Hover(dialog, int(IDC_GDTC_PERPENDICULARITY)), "Perpendicularity (Squareness)");
    dialog.DestroyWindow();
}
TEST_F(GDTComparison, TheDialogReopensWhereItWasClosed)
{
    ScratchFolder home{true};
    CWinApp app{"Veltrane"};
    app.SetRegistryKey("Brackwater");
    MainWindowOnDocument shown(app, job.document);
    // Queued before DoModal, which does not return until the dialog has ended. The dialog is
    // closed with IDCANCEL, so its place must be kept on cancelling too.
    host.AnswerModal<DGDT>([](DGDT& dialog) {
        dialog.MoveWindow(120, 80, 300, 200);
        UserActions::Click(dialog, IDCANCEL);
    });
    DGDT first;
    first.DoModal();
    CRect placed;
    host.AnswerModal<DGDT>([&](DGDT& dialog) {
        dialog.GetWindowRect(&placed);
        UserActions::Click(dialog, IDCANCEL);
    });
    // A second object, so the position cannot simply have survived in the first one's members.
    DGDT second;
    second.DoModal();
    // Only the corner is compared; the 300 by 200 size is left unchecked.
    EXPECT_EQ(placed.TopLeft(), CPoint(120, 80));
}
} // namespace gdt_tool_windows_test
