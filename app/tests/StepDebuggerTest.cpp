// "MP Watcher": the step debugger keeps a block of rows per step the running plan arrives at or
// finishes, rewrites the current block in place, highlights the newest and drops the oldest.
#include "StartedApp.h"

#include "olmarek/packets/MPResult.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "plans/DMeasPlan.h"
#include "plans/MPWrapper.h"
#include "plans/arguments/MPScalarArguements.h"
#include "plans/editor/DMPStepDebugger.h"
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "platform/print/CPrintDialog.h"
#include "platform/loop/EventLoop.h"
#include "platform/ui/UserActions.h"
#include "reports/outputs/pdf/PDFExporter.h"
#include "res/resource.h"
#include "testsupport/platform/PrintedWords.h"

#include <chrono>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace
{

constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);

class StepDebugger : public StartedApp
{
protected:
    void SetUp() override
    {
        StartedApp::SetUp();
        plan.SetFileName((home / "gauge.mp").c_str());
        AddStep("Make a String"); // three arguments
        AddStep("Make a String");
        AddStep("Make a String");
    }
    void TearDown() override
    {
        app.SetSdkMP(nullptr);
        StartedApp::TearDown();
    }

    void AddStep(const char* command)
    {
        int node = -1;
        ASSERT_TRUE(plan.FindCommandByName(command, node));
        auto* step = new MPStep(&plan);
        step->CreateArguments(node);
        step->m_title = command;
        plan.AddStep(step);
    }
    // The engine's call for the step index.
    void Refresh(int step) { app.UpdateStepDebugger(plan, &step); }
    DMPStepDebugger* Open()
    {
        EXPECT_TRUE(app.OnCmdMsg(ID_VIEW_MP_WATCHER, 0, nullptr, nullptr));
        return app.GetStepDebugger();
    }
    static CString Text(DMPStepDebugger& debugger, ROWCOL row, ROWCOL col)
    {
        return debugger.GetGrid().GetValueRowCol(row, col);
    }
    static COLORREF Background(DMPStepDebugger& debugger, ROWCOL row)
    {
        return debugger.GetGrid().GetStyleRowCol(row, 1).interior.value_or(kWhite);
    }
    // The title rows of the blocks, top to bottom.
    static std::vector<std::string> Titles(DMPStepDebugger& debugger)
    {
        std::vector<std::string> titles;
        for (ROWCOL row = 1; row <= debugger.GetGrid().GetRowCount(); ++row) {
            const CString text = Text(debugger, row, 1);
            if (text.Find("::") >= 0)
                titles.emplace_back(text.GetString());
        }
        return titles;
    }

    MPWrapper plan;
};

TEST_F(StepDebugger, ABlockShowsTheStepItsArgumentsAndIsRewrittenInPlaceForTheSameStep)
{
    DMPStepDebugger* debugger = Open();
    ASSERT_NE(debugger, nullptr);
    EXPECT_EQ(Open(), debugger) << "a second opening only brings the window forward";

    Refresh(0);
    CGridControl& grid = debugger->GetGrid();
    ASSERT_EQ(grid.GetRowCount(), 5u); // title, captions, three arguments
    {
        // No undo: a height changed within a transaction stays when it is rolled back.
        const int height = grid.GetRowHeight(2) + 7;
        grid.BeginTrans("probe");
        grid.SetRowHeight(2, height);
        grid.Rollback();
        EXPECT_EQ(grid.GetRowHeight(2), height);
    }
    EXPECT_EQ(Text(*debugger, 1, 1), "gauge.mp::0-Make a String");
    EXPECT_EQ(Text(*debugger, 2, 2), "Arg");
    EXPECT_EQ(Text(*debugger, 2, 6), "Value");
    EXPECT_EQ(Text(*debugger, 3, 4), "Base String");
    EXPECT_EQ(Text(*debugger, 5, 2), "2");
    EXPECT_EQ(Background(*debugger, 1), kYellow);
    grid.ClickCellByOperator(3, 4);
    EXPECT_TRUE(grid.GetSelection().empty()) << "a click selects no range";

    // The result of the same step arrives: the block is rewritten, its title red for a failure.
    plan.GetStepAt(0)->GetArgumentAt(0)->SetValueText("Gauge");
    plan.GetStepAt(0)->m_status = MPResult::kFailure;
    Refresh(0);
    EXPECT_EQ(grid.GetRowCount(), 5u);
    EXPECT_EQ(Text(*debugger, 3, 6), "Gauge");
    EXPECT_EQ(grid.GetStyleRowCol(1, 1).textColor.value_or(0), kRed);
    EXPECT_EQ(Background(*debugger, 1), kYellow);

    // A rewritten block keeps the rows it was made with, also when its step gained an argument.
    auto* added = new MPStringArguement;
    added->SetValueText("Extra");
    plan.GetStepAt(0)->AddArgument(added);
    Refresh(0);
    EXPECT_EQ(grid.GetRowCount(), 5u);
    Refresh(1);
    EXPECT_EQ(Text(*debugger, 6, 1), "gauge.mp::1-Make a String");

    // An index beyond the plan's steps changes nothing.
    Refresh(3);
    EXPECT_EQ(grid.GetRowCount(), 10u);
    EXPECT_TRUE(grid.GetProperties().m_display3dButtons);
}

TEST_F(StepDebugger, JumpingBackAppendsABlockAndOnlyTheNewestIsHighlighted)
{
    DMPStepDebugger* debugger = Open();
    ASSERT_NE(debugger, nullptr);
    Refresh(0);
    Refresh(1);
    Refresh(0);
    EXPECT_EQ(Titles(*debugger), (std::vector<std::string>{"gauge.mp::0-Make a String", "gauge.mp::1-Make a String",
                                                            "gauge.mp::0-Make a String"}));
    EXPECT_EQ(Background(*debugger, 1), kWhite);
    EXPECT_EQ(Background(*debugger, 6), kWhite);
    EXPECT_EQ(Background(*debugger, 11), kYellow);
    EXPECT_EQ(debugger->GetGrid().GetStyleRowCol(7, 2).interior.value_or(kWhite), RGB(200, 200, 200))
        << "captions stay grey";
}

TEST_F(StepDebugger, ClearingTheRunningPlanEndsTheHighlightAndTheSameStepThenGetsANewBlock)
{
    DMPStepDebugger* debugger = Open();
    ASSERT_NE(debugger, nullptr);
    app.SetSdkMP(&plan);
    Refresh(1);
    app.SetSdkMP(nullptr);
    EXPECT_EQ(Background(*debugger, 1), kWhite);
    EXPECT_EQ(debugger->GetCurrentStep(), -1);
    Refresh(1);
    EXPECT_EQ(debugger->GetBlockCount(), 2);
    EXPECT_EQ(Background(*debugger, 6), kYellow);
}

TEST_F(StepDebugger, OpenedDuringARunItShowsTheCurrentStepAndKeepsAtMostTheStoredNumberOfBlocks)
{
    app.WriteProfileInt("Settings", "MPWatcherMaxStepsDisplayed", 2);
    app.SetSdkMP(&plan);
    plan.m_currentStep = 2;
    DMPStepDebugger* debugger = Open();
    ASSERT_NE(debugger, nullptr);
    EXPECT_EQ(Titles(*debugger), std::vector<std::string>{"gauge.mp::2-Make a String"});

    Refresh(0);
    Refresh(1);
    EXPECT_EQ(Titles(*debugger), (std::vector<std::string>{"gauge.mp::0-Make a String", "gauge.mp::1-Make a String"}));
    EXPECT_EQ(debugger->GetGrid().GetRowCount(), 10u);
    EXPECT_EQ(Background(*debugger, 6), kYellow);

    // Closed, it is gone; the engine's calls then find nothing to fill.
    platform::UserActions::Click(*debugger, IDOK);
    EXPECT_EQ(app.GetStepDebugger(), nullptr);
    Refresh(2);
    app.SetSdkMP(nullptr);
}


// A flow step that sets its own status and jumps is shown once more before the run moves on: a test of
// a step not run yet fails, and its title turns red.
TEST_F(StepDebugger, AStepThatJumpsIsShownWithTheStatusItSetItself)
{
    DMPStepDebugger* debugger = Open();
    ASSERT_NE(debugger, nullptr);
    auto* running = new MPWrapper;
    running->SetFileName((home / "flow.mp").c_str());
    auto add = [&](const char* command, std::initializer_list<const char*> texts) -> MPStep& {
        int node = -1;
        EXPECT_TRUE(running->FindCommandByName(command, node)) << command;
        auto* step = new MPStep(running);
        step->CreateArguments(node);
        step->m_title = command;
        int i = 0;
        for (const char* text : texts)
            EXPECT_TRUE(step->GetArgumentAt(i++)->SetValueText(text)) << text;
        running->AddStep(step);
        return *step;
    };
    add("Make a String", {});
    add("Step Status Test", {"2", "0", "0", "3"}); // step 2 has not run: a failure, on at step 3
    add("Make a String", {});
    add("Make a String", {}).m_breakpoint = 1;
    app.SetCurrentMP(running);
    running->m_haltMode = MPWrapper::neverHalt;
    running->Run(1);
    running->GetRunPanel()->ShowWindow(SW_SHOW);
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return running->m_currentStep == 3; },
                                                    std::chrono::seconds(30)));
    EXPECT_EQ(running->GetStepAt(1)->m_status, MPResult::kFailure);
    CGridControl& grid = debugger->GetGrid();
    ROWCOL jumping = 0;
    for (ROWCOL row = 1; row <= grid.GetRowCount(); ++row)
        if (Text(*debugger, row, 1) == "flow.mp::1-Step Status Test")
            jumping = row;
    ASSERT_NE(jumping, 0u) << "the jumping step has its block";
    EXPECT_EQ(grid.GetStyleRowCol(jumping, 1).textColor.value_or(0), kRed);
    running->Finish();
}

TEST_F(StepDebugger, TheLastWrittenRowIsScrolledIntoViewInTheStandardFace)
{
    DMPStepDebugger* debugger = Open();
    ASSERT_NE(debugger, nullptr);
    CGridControl& grid = debugger->GetGrid();
    EXPECT_EQ(grid.StandardStyle().faceName, CString("Arial"));
    for (int round = 0; round < 20; ++round)
        for (int step = 0; step < 3; ++step)
            Refresh(step);
    ASSERT_EQ(grid.GetRowCount(), 300u);
    CRect client;
    grid.GetClientRect(&client);
    int below = 0; // the height of the rows from the top row to the last one
    for (ROWCOL row = grid.GetTopRow(); row <= grid.GetRowCount(); ++row)
        below += grid.GetRowHeight(row);
    EXPECT_GT(grid.GetTopRow(), 1u);
    EXPECT_LE(below, client.Height());
    platform::UserActions::Click(*debugger, IDOK);
}

// A PDF that cannot be written is reported and not opened.
TEST_F(StepDebugger, APdfThatCannotBeWrittenIsReported)
{
    DMPStepDebugger* debugger = Open();
    ASSERT_NE(debugger, nullptr);
    host.AnswerFile(CString((home / "missing/MPStepWatcher.pdf").c_str()));
    if (PDFExporter::UsesAlternateEngine()) // which says so itself first
        host.AnswerMessageBox(IDOK, "Error creating document");
    host.AnswerMessageBox(IDOK, "Unable to write the report to PDF: ");
    platform::UserActions::Click(*debugger, IDC_MP_WATCHER_PDF);
    host.VerifyAllAnswersUsed();
    platform::UserActions::Click(*debugger, IDOK);
}

// The mapping of each page's device context when the grid prints the page.
struct PageMapping {
    int mode = 0;
    CSize window, viewport, pixelsPerInch;
};

class RecordedDebugger : public DMPStepDebugger
{
public:
    using DMPStepDebugger::DMPStepDebugger;
    void OnPrint(CPrintDC* dc, CPrintInfo* info) override
    {
        pages.push_back({dc->GetMapMode(), dc->GetWindowExt(), dc->GetViewportExt(),
                         CSize(dc->GetDeviceCaps(CPrintDC::LOGPIXELSX), dc->GetDeviceCaps(CPrintDC::LOGPIXELSY))});
        DMPStepDebugger::OnPrint(dc, info);
    }
    std::vector<PageMapping> pages;
};

// Print maps 96 logical units to the inch on the page, and the grid still fills the page's width.
TEST_F(StepDebugger, PrintMapsNinetySixUnitsToTheInchAndTheGridFillsThePageWidth)
{
    plan.GetStepAt(0)->m_comment = "checked";
    ModelessDialogTracker tracker;
    auto* debugger = new RecordedDebugger(&tracker);
    ASSERT_TRUE(DlgFontCode::PreModelessWithFont(debugger, DMPStepDebugger::IDD));
    debugger->ShowWindow(SW_SHOW);
    const int first = 0;
    debugger->ShowStep(plan, &first);

    const std::string path = home / "watcher.pdf";
    host.AnswerModal<CPrintDialog>([](CPrintDialog& dialog) { platform::UserActions::Click(dialog, IDOK); });
    host.AnswerFile(CString(path.c_str()));
    ASSERT_TRUE(platform::UserActions::Click(*debugger, IDC_MP_WATCHER_PRINT));
    ASSERT_EQ(debugger->pages.size(), 1u);
    const PageMapping& page = debugger->pages[0];
    EXPECT_EQ(page.mode, int(CPrintDC::MM_ANISOTROPIC));
    EXPECT_EQ(page.window, CSize(96, 96));
    EXPECT_EQ(page.viewport, page.pixelsPerInch);
    EXPECT_EQ(page.pixelsPerInch, CSize(CPdfDocument::kDotsPerInch, CPdfDocument::kDotsPerInch));

    // Columns 1 to 6 (550 grid units) lie between the title and the comment; the 670 units of the
    // columns and the margins of 36 on either side span the page's 612 points.
    const std::vector<PrintedWord> words = PrintedWordsOf(path);
    const PrintedWord* title = FindPrintedWord(words, "gauge.mp::0-Make");
    const PrintedWord* comment = FindPrintedWord(words, "<checked>");
    ASSERT_TRUE(title && comment) << words.size();
    EXPECT_NEAR(comment->xMin - title->xMin, 550.0 * 612.0 / 742.0, 2.0);
    EXPECT_NEAR(title->xMin, 38.0 * 612.0 / 742.0, 2.0);
    platform::UserActions::Click(*debugger, IDOK);
}

} // namespace
