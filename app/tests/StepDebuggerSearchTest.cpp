// The step debugger's search through its record of blocks, its options dialog and its exports.
#include "StartedApp.h"

#include "olmarek/packets/MPResult.h"
#include "plans/MPWrapper.h"
#include "plans/catalogue/MPFunctTreeItem.h"
#include "plans/editor/DMPStepDebugger.h"
#include "plans/editor/DMPWatcherOptions.h"
#include "plans/editor/DMPWatcherSearch.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/CTreeCtrl.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/TreeSearch.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace step_debugger_search_test
{
namespace
{

using platform::UserActions;
using platform::testing::FindLabel;

class StepDebuggerSearch : public StartedApp
{
protected:
    void SetUp() override
    {
        StartedApp::SetUp();
        plan.SetFileName((home / "gauge.mp").c_str());
        // 0 and 2 make strings, 1 an integer; the strings' first values are "Alpha" and "Beta".
        AddStep(1000, "first", "check");
        AddStep(1002, "count", "");
        AddStep(1000, "second", "check later");
        plan.GetStepAt(0)->GetArgumentAt(0)->SetValueText("Alpha");
        plan.GetStepAt(2)->GetArgumentAt(0)->SetValueText("Beta");
        ASSERT_TRUE(app.OnCmdMsg(ID_VIEW_MP_WATCHER, 0, nullptr, nullptr));
        debugger = app.GetStepDebugger();
        ASSERT_NE(debugger, nullptr);
        for (int step : {0, 1, 2})
            app.UpdateStepDebugger(plan, &step);
    }
    void TearDown() override
    {
        app.SetSdkMP(nullptr);
        StartedApp::TearDown();
    }

    void AddStep(int command, const char* title, const char* comment)
    {
        int node = -1;
        ASSERT_TRUE(plan.FindCommandById(command, node));
        auto* step = new MPStep(&plan);
        step->CreateArguments(node);
        step->m_title = title;
        step->m_comment = comment;
        plan.AddStep(step);
    }
    // The selected row after a search, 0 for none.
    ROWCOL Selected() const
    {
        const auto& selection = debugger->GetGrid().GetSelection();
        return selection.empty() ? 0 : selection.back().top;
    }
    // Finds with the filters; the selected row, 0 when not found.
    ROWCOL Find(bool titleOn, const char* title, bool valueOn, const char* value, int command = -1)
    {
        const bool found = debugger->FindNext(titleOn, title, false, "", valueOn, value, command >= 0, command,
                                              blockCursor, rowCursor);
        return found ? Selected() : 0;
    }

    MPWrapper plan;
    DMPStepDebugger* debugger = nullptr;
    int blockCursor = 0;
    int rowCursor = 0;
};

// Blocks: step 0 rows 1-5, step 1 rows 6-9, step 2 rows 10-14 (title, captions, arguments).
TEST_F(StepDebuggerSearch, FindNextStepsThroughTheMatchingBlocksThenStartsAgain)
{
    EXPECT_EQ(Find(false, "", false, ""), 1u) << "every filter off: each block in turn";
    EXPECT_EQ(Find(false, "", false, ""), 6u);
    EXPECT_EQ(Find(false, "", false, ""), 10u);
    EXPECT_EQ(Find(false, "", false, ""), 1u) << "past the last block the search starts at the first";

    blockCursor = rowCursor = 0;
    EXPECT_EQ(Find(false, "", false, "", 1002), 6u) << "by command";
    EXPECT_EQ(Find(false, "", false, "", 1002), 0u) << "no later block of it: not found, once";
    EXPECT_EQ(blockCursor, 0);
    EXPECT_EQ(Find(false, "", false, "", 1002), 6u);
    EXPECT_FALSE(debugger->FindNext(false, "", false, "", false, "", true, -1, blockCursor, rowCursor))
        << "the type filter without a chosen command matches nothing";

    blockCursor = rowCursor = 0;
    EXPECT_EQ(Find(true, "sec*", false, ""), 10u) << "by title";
    EXPECT_EQ(Find(true, "", false, ""), 1u) << "an empty pattern does not restrict";
    EXPECT_TRUE(debugger->FindNext(false, "", true, "*later", false, "", false, -1, blockCursor, rowCursor));
    EXPECT_EQ(Selected(), 10u) << "by comment";
}

TEST_F(StepDebuggerSearch, AValuePatternFindsRowsInsideTheBlocksOneAfterAnother)
{
    EXPECT_EQ(Find(false, "", true, "Alpha"), 3u);
    EXPECT_EQ(Find(false, "", true, "Alpha"), 0u) << "no further row holds it";
    EXPECT_EQ(Find(false, "", true, "*a"), 3u) << "Alpha";
    EXPECT_EQ(Find(false, "", true, "*a"), 12u) << "Beta, in the third block; the integer block holds none";
    EXPECT_EQ(Find(false, "", true, "Value"), 0u) << "the search went on after Beta";
    EXPECT_EQ(Find(false, "", true, "Value"), 2u) << "the caption row is tested too";
    EXPECT_EQ(Find(false, "", true, "Value"), 7u);
    EXPECT_EQ(Find(true, "second", true, "Value"), 11u) << "every filter that is on must pass";
}

// The dialog's cursors outlive the rows they were taken from: a row cursor past the block resumes at
// the block's first argument row, and a block never reports a value row of an earlier block.
TEST_F(StepDebuggerSearch, FindNextResumesAtTheFirstArgumentRowOfABlockThePreviousRowsLieBefore)
{
    UserActions::Click(*debugger, int(IDC_MP_WATCHER_SEARCH));
    auto* search = static_cast<DMPWatcherSearch*>(debugger->GetSearchTracker().GetDlg());
    ASSERT_NE(search, nullptr);
    UserActions::Click(*search, int(IDC_WATCH_VALUE_ON));
    UserActions::Type(*search, int(IDC_WATCH_VALUE), "*a");
    search->m_blockCursor = 2;
    search->m_rowCursor = 40;
    UserActions::Click(*search, int(IDC_WATCH_FIND_NEXT));
    EXPECT_EQ(Selected(), 12u) << "Beta, the third block's first argument";
    EXPECT_EQ(search->m_rowCursor, 12);
    EXPECT_EQ(search->m_blockCursor, 2);

    blockCursor = rowCursor = 0;
    EXPECT_EQ(Find(false, "", true, "Alpha", 1002), 0u) << "Alpha lies in a block of another command";
}

TEST_F(StepDebuggerSearch, TheSearchDialogChoosesTheCommandFromTheCatalogueTree)
{
    UserActions::Click(*debugger, int(IDC_MP_WATCHER_SEARCH));
    auto* search = static_cast<DMPWatcherSearch*>(debugger->GetSearchTracker().GetDlg());
    ASSERT_NE(search, nullptr);
    UserActions::Click(*debugger, int(IDC_MP_WATCHER_SEARCH));
    EXPECT_EQ(debugger->GetSearchTracker().GetDlg(), search) << "one search dialog per watcher";
    auto& tree = *static_cast<CTreeCtrl*>(search->GetDlgItem(int(IDC_WATCH_TREE)));
    EXPECT_FALSE(tree.IsWindowEnabled()) << "until Step Type is checked";
    UserActions::Click(*search, int(IDC_WATCH_TYPE_ON));
    EXPECT_TRUE(tree.IsWindowEnabled());

    UserActions::Type(*search, int(IDC_WATCH_FILTER), "Make a Int*");
    HTREEITEM command = FindLabel(tree, "Make a Integer");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(FindLabel(tree, "Make a String"), nullptr) << "filtered out";
    EXPECT_EQ(tree.GetNextSiblingItem(tree.GetRootItem()), nullptr) << "only the categories that hold matches";
    HTREEITEM category = tree.GetParentItem(command);
    ASSERT_NE(category, nullptr);
    tree.DoubleClickByOperator(category);
    CString type;
    search->GetDlgItemText(int(IDC_WATCH_TYPE), type);
    EXPECT_EQ(type, "") << "a category is no command";
    tree.DoubleClickByOperator(command);
    search->GetDlgItemText(int(IDC_WATCH_TYPE), type);
    EXPECT_EQ(type, "Make a Integer");
    EXPECT_EQ(search->m_chosenCommand, 1002);

    UserActions::Click(*search, int(IDC_WATCH_FIND_NEXT));
    EXPECT_EQ(Selected(), 6u);
    EXPECT_EQ(search->m_blockCursor, 2);

    UserActions::Type(*search, int(IDC_WATCH_FILTER), "no such command");
    EXPECT_EQ(tree.GetRootItem(), nullptr);

    // Closing the watcher closes its search dialog.
    UserActions::Click(*debugger, IDOK);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(app.GetStepDebugger(), nullptr);
}

// A host that notes, at each repaint of the tree, whether the tree shows every category opened.
class TreeRepaints : public platform::ScriptedUiHost
{
public:
    explicit TreeRepaints(CTreeCtrl& tree) : m_tree(tree) {}
    void OnWindowChanged(CWnd& wnd, platform::WindowChange change) override
    {
        if (&wnd != &m_tree || change != platform::WindowChange::Repaint)
            return;
        bool opened = true;
        for (HTREEITEM item = m_tree.GetRootItem(); item; item = m_tree.GetNextSiblingItem(item))
            opened = opened && (!m_tree.GetChildItem(item) || (m_tree.GetItemState(item, TVIS_EXPANDED) & TVIS_EXPANDED));
        shown.push_back(opened);
    }
    std::vector<bool> shown;

private:
    CTreeCtrl& m_tree;
};

// A change of the filter refills the tree and opens every category before the tree is drawn again.
TEST_F(StepDebuggerSearch, AFilterChangeDrawsTheTreeOnlyOnceItIsOpened)
{
    UserActions::Click(*debugger, int(IDC_MP_WATCHER_SEARCH));
    auto* search = static_cast<DMPWatcherSearch*>(debugger->GetSearchTracker().GetDlg());
    ASSERT_NE(search, nullptr);
    UserActions::Click(*search, int(IDC_WATCH_TYPE_ON));
    auto& tree = *static_cast<CTreeCtrl*>(search->GetDlgItem(int(IDC_WATCH_TREE)));
    TreeRepaints watch(tree);
    platform::UiHost* before = platform::UiHost::Install(&watch);
    UserActions::Type(*search, int(IDC_WATCH_FILTER), "Make a*");
    platform::UiHost::Install(before);
    ASSERT_FALSE(watch.shown.empty());
    EXPECT_EQ(std::count(watch.shown.begin(), watch.shown.end(), false), 0) << "drawn before it was opened";
    UserActions::Click(*debugger, IDOK);
    platform::EventLoop::Get().PumpWaiting();
}

TEST_F(StepDebuggerSearch, OptionsSetTheNumberOfBlocksKeptAndIgnoreNoPositiveNumber)
{
    const auto answer = [&](const char* text, int button) {
        host.AnswerModal<DMPWatcherOptions>([=](DMPWatcherOptions& options) {
            CString shown;
            options.GetDlgItemText(int(IDC_MP_WATCHER_MAX_STEPS), shown);
            EXPECT_EQ(shown, "1000");
            UserActions::Type(options, int(IDC_MP_WATCHER_MAX_STEPS), text);
            UserActions::Click(options, button);
        });
        UserActions::Click(*debugger, int(IDC_MP_WATCHER_OPTIONS));
    };
    answer("0", IDOK);
    EXPECT_EQ(debugger->GetMaxSteps(), 1000);
    answer("2", IDCANCEL);
    EXPECT_EQ(debugger->GetMaxSteps(), 1000);
    answer("2", IDOK);
    EXPECT_EQ(debugger->GetMaxSteps(), 2);
    EXPECT_EQ(app.GetProfileInt("Settings", "MPWatcherMaxStepsDisplayed", 0), 2u);
    EXPECT_EQ(debugger->GetBlockCount(), 3) << "blocks beyond the maximum go when the next is made";
    const int first = 0;
    app.UpdateStepDebugger(plan, &first);
    EXPECT_EQ(debugger->GetBlockCount(), 2);
}

TEST_F(StepDebuggerSearch, TheExcelExportWritesTheGridFromItsEmptyHeaderRow)
{
    const std::filesystem::path book = home / "watch.xls";
    host.AnswerFile(CString(book.c_str()));
    UserActions::Click(*debugger, int(IDC_MP_WATCHER_EXCEL));
    EXPECT_TRUE(std::filesystem::exists(book));
    EXPECT_GT(std::filesystem::file_size(book), 0u);

    const std::filesystem::path pdf = home / "MPStepWatcher.pdf";
    host.AnswerFile(CString(pdf.c_str()));
    UserActions::Click(*debugger, int(IDC_MP_WATCHER_PDF));
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

} // namespace
} // namespace step_debugger_search_test
