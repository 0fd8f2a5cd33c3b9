// Plan steps that show a notice and wait for its "OK": the texts they show, the font colour, and the
// run going on only once the notice is confirmed.
#include "CommandRunFixture.h"
#include "controls/DNotifyUserModeless.h"
#include "document/database/Collection.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "olmarek/ui/DlgFontCode.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "plans/editor/DMPHtmlInfo.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace notice_commands_test
{
namespace
{

// The text of the page an HTML notice shows, once its browser has loaded it.
std::string Shown(DMPHtmlInfo& dialog)
{
    // The wait ends when the browser is no longer busy or after five seconds, and its result is
    // dropped. A page that fails to load in time therefore shows up as a text mismatch in the
    // calling test.
    platform::EventLoop::Get().RunUntil([&] { return !dialog.GetBrowser().IsBusy(); }, std::chrono::seconds(5));
    return dialog.GetBrowser().GetDocumentText().GetString();
}

// The tests play the operator: Start returns while a notice is still open, and each later call
// pumps the event loop until the run reaches the state it waits for. A test builds its steps,
// calls Start once, answers the notices in step order and ends with RunToEnd.
class NoticeCommands : public CommandRun
{
protected:
    // Starts the plan with a breakpoint step appended.
    void Start(MPWrapper& plan)
    {
        // This step has to be the last one in the plan. RunToEnd takes the highest step index for
        // the end of the run, so a step added after Start would move that end.
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        plan.m_haltMode = MPWrapper::neverHalt;
        plan.Run(1);
    }

    // The notice that the run opened next; null when none came up.
    DNotifyUserModeless* WaitForNotice()
    {
        // The result of the wait is ignored. After ten seconds without a notice the cast below
        // gives null, as it also does when the tracker holds a dialog of another class, so callers
        // test the pointer.
        platform::EventLoop::Get().RunUntil([&] { return document.m_noticeTracker.IsPopped() != FALSE; },
                                            std::chrono::seconds(10));
        return dynamic_cast<DNotifyUserModeless*>(document.m_noticeTracker.GetDlg());
    }

    // Presses "OK" in the open notice and gives back its text.
    std::string Confirm()
    {
        // With no notice open, the caller gets a text that none of the plans use. The comparison
        // in the test then fails with a readable message instead of a null pointer being followed.
        DNotifyUserModeless* notice = WaitForNotice();
        if (!notice)
            return "(no notice)";
        // The text is copied before the click, because "OK" lets the run go on and the notice
        // can't be relied on afterwards.
        const std::string text = notice->GetText().GetString();
        platform::UserActions::Click(*notice, IDC_NOTICE_OK);
        return text;
    }

    // True once the run stands on the breakpoint step that Start appended, which means the notice
    // steps before it have ended. Gives false if that takes longer than ten seconds.
    bool RunToEnd(MPWrapper& plan)
    {
        // Step indexes start at zero: five notice steps plus the breakpoint step make a count of
        // 6, so the run has arrived when the current step is 5.
        const int last = plan.GetStepCount() - 1;
        return platform::EventLoop::Get().RunUntil([&] { return plan.m_currentStep == last; },
                                                   std::chrono::seconds(10));
    }
};

TEST_F(NoticeCommands, NoticesShowTheirTextsAndOkLetsTheRunGoOn)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 11, {"Count", "", "-5"});
    // The last text is the number of decimals. The same 2.5 is shown once with none and once with
    // three, so the two notices differ by the formatting alone.
    AddStepWithTexts(plan, 12, {"Gap", "", "2.5", "0"});
    AddStepWithTexts(plan, 12, {"Gap", "", "2.5", "3"});
    AddStepWithTexts(plan, 10, {"Plain text"});
    MPStep& lines = AddCommandStep(plan, 9);
    // A list of lines can't be given as one text, so it is put straight into the argument's own
    // value. The cast is dereferenced unchecked: argument 0 of command 9 must hold a string list.
    auto& text = *dynamic_cast<MPArgReturnStringList*>(lines.GetArgumentAt(0)->GetOwnValue());
    for (const char* line : {"first", "second", "third"})
        text.m_value.Add(line);
    // Step 4 is the fifth step, the list of lines added just above. Its argument 1 holds the font,
    // and the colour is one that no default would give by chance.
    OwnValue<MPArgReturnFont>(plan, 4, 1).m_color = RGB(200, 10, 20);
    Start(plan);

    EXPECT_EQ(Confirm(), "Count -5");
    // With no decimals, 2.5 is rounded up to 3. A plain printf with "%.0f" would normally give 2,
    // because it rounds a tie to the even digit, so a change of formatting routine shows up here.
    EXPECT_EQ(Confirm(), "Gap 3");
    EXPECT_EQ(Confirm(), "Gap 2.500");
    EXPECT_EQ(Confirm(), "Plain text");
    // The colour has to be read while the notice is open, so this one is fetched before it is
    // confirmed. Confirm then finds the same notice again, since nothing has closed it in between.
    DNotifyUserModeless* notice = WaitForNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetTextColor(), RGB(200, 10, 20));
    EXPECT_EQ(Confirm(), "first\nsecond\nthird\n") << "each line ends with a line break";
    ASSERT_TRUE(RunToEnd(plan));
    // The loop covers the five notice steps, indexes 0 to 4, and leaves out the breakpoint step
    // the run has stopped at.
    for (int step = 0; step < 5; ++step)
        EXPECT_EQ(Status(plan, step), MPResult::kSuccessful) << step;
}

TEST_F(NoticeCommands, ALongTextGrowsTheNotice)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 10, {"Short"});
    CString longText;
    // Twelve copies of a 71-character sentence make 852 characters, far more than "Short" needs,
    // so the window has to grow to hold them.
    for (int k = 0; k < 12; ++k)
        longText += "A much longer notice text that wraps over several lines of the window. ";
    AddStepWithTexts(plan, 10, {longText.GetString()});
    Start(plan);
    DNotifyUserModeless* notice = WaitForNotice();
    ASSERT_NE(notice, nullptr);
    // The frame is measured before Confirm, while this notice's window still exists. The second
    // notice opens only after the first is confirmed, so the two can't be measured side by side.
    CRect shortFrame;
    notice->GetWindowRect(&shortFrame);
    Confirm();
    notice = WaitForNotice();
    ASSERT_NE(notice, nullptr);
    CRect longFrame;
    notice->GetWindowRect(&longFrame);
    // Only the order of the heights is checked, as the exact values depend on the font and the
    // window borders.
    EXPECT_GT(longFrame.Height(), shortFrame.Height());
    Confirm();
    EXPECT_TRUE(RunToEnd(plan));
}

// Why a headless run does not open the notice window: opened, it ends its step only by its "OK", and
// with the console host answering and nobody at the window the step stays open however long the loop
// runs.
TEST_F(NoticeCommands, AnOpenNoticeKeepsItsStepOpenWhileNobodyPressesOk)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 10, {"Waiting"});
    Start(plan);
    ASSERT_NE(WaitForNotice(), nullptr);
    const bool ended = AnsweringByDefault([&] {
        // In a passing run the loop uses up the full two seconds and gives false, since a change
        // of the current step is the one thing that would end it sooner.
        return platform::EventLoop::Get().RunUntil([&] { return plan.m_currentStep != 0; }, std::chrono::seconds(2));
    });
    EXPECT_FALSE(ended);
    EXPECT_EQ(plan.m_currentStep, 0);
    EXPECT_EQ(Confirm(), "Waiting"); // only its "OK" ends it
    ASSERT_TRUE(RunToEnd(plan));
    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
}

TEST_F(NoticeCommands, EscapeClosesTheNoticeAndLeavesItsStepRunning)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 10, {"Close me"});
    Start(plan);
    DNotifyUserModeless* notice = WaitForNotice();
    ASSERT_NE(notice, nullptr);
    platform::UserActions::PressKey(*notice, VK_ESCAPE);
    // The messages already waiting are handled before the tracker is asked, so the closing that
    // the key sets off has had its turn.
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_FALSE(document.m_noticeTracker.IsPopped());
    // Closing by Escape takes the window away but isn't an answer: the run stays on step 0 and
    // doesn't reach the breakpoint step, which is why RunToEnd isn't called here.
    EXPECT_EQ(plan.m_currentStep, 0);
    EXPECT_NE(Status(plan, 0), MPResult::kSuccessful);
}

TEST_F(NoticeCommands, ANoticeStillOpenKeepsItsTextAndStepAndTheNextNoticeShowsNothing)
{
    // This notice is opened by hand before the run and bound to step 7. The plan below has just
    // steps 0 and 1, so the notice can't be taken for the one step 0 asks for.
    auto* open = new DNotifyUserModeless(&document.m_noticeTracker, CString("Earlier"), nullptr, nullptr);
    open->SetPlanStep(&document, 7);
    ASSERT_TRUE(DlgFontCode::PreModelessWithFont(open, DNotifyUserModeless::IDD));
    open->ShowWindow(SW_SHOW);
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 10, {"Later"});
    Start(plan);
    platform::EventLoop::Get().PumpWaiting();
    // The step waits: the open notice answers only its own step.
    EXPECT_EQ(plan.m_currentStep, 0);
    // Neither success nor failure: the step is still pending, because its own notice never came up
    // and the open one doesn't answer for it.
    EXPECT_NE(Status(plan, 0), MPResult::kSuccessful);
    EXPECT_NE(Status(plan, 0), MPResult::kFailure);
    // The tracker already holds a notice, so this returns without waiting. Comparing the pointers
    // shows that the run left the earlier window in place and didn't put a new one there.
    ASSERT_EQ(WaitForNotice(), open);
    EXPECT_EQ(std::string(open->GetText().GetString()), "Earlier");
    CString shown;
    // The text is checked twice, as the notice object reports it and as the control in the window
    // shows it, so a change to either one alone is caught.
    open->GetDlgItemText(IDC_NOTIFY_USER_TEXT, shown);
    EXPECT_EQ(shown, "Earlier");
}

TEST_F(NoticeCommands, HtmlPagesEndTheirStepWhenClosed)
{
    ScratchFolder folder;
    const std::string page = folder / "page.html";
    ScratchFolder::Write(page, "<h1>Fixture</h1><p>Mount it &amp; go</p>");
    // TMPDIR is pointed at this empty folder during the run, so a temporary copy of the embedded
    // page lands where the last check can see whether it was removed.
    ScratchFolder temporary;
    const char* previous = std::getenv("TMPDIR");
    // The value is copied because setenv may invalidate the text that getenv returned. After that,
    // the old pointer serves only to tell "was set" from "was not set".
    const std::string kept = previous ? previous : "";
    ::setenv("TMPDIR", temporary.path().c_str(), 1);
    Collection& active = *document.GetDatabase().GetActiveCollection();
    active.GetEmbeddedFiles().AddContent("page.html", {'<', 'p', '>', 'E', '<', '/', 'p', '>'});

    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 15, {page.c_str()});
    AddStepWithTexts(plan, 15, {page.c_str()});
    // A page name of spaces fails without opening a dialog. That is why four steps need just three
    // answers below; a dialog opened here would take the answer meant for the embedded page.
    AddStepWithTexts(plan, 15, {"   "});
    MPStep& embedded = AddCommandStep(plan, 15);
    embedded.GetArgumentAt(0)->SetMode(0, 0, "Existing Embedded File", nullptr);
    // The name has the form collection::file and is built from the active collection's own name,
    // so the test doesn't depend on what that collection is called.
    SetText(embedded, 0, (std::string(active.GetName().GetString()) + "::page.html").c_str());
    // The answers are used in the order they are queued: "OK" for step 0, Cancel for step 1 and
    // "OK" for step 3. They must be queued before the run, which opens the dialogs itself.
    ui.AnswerModal<DMPHtmlInfo>([&](DMPHtmlInfo& dialog) {
        EXPECT_EQ(Shown(dialog), "Fixture\nMount it & go");
        EXPECT_EQ(dialog.GetBrowser().GetLocationURL(), CString(page.c_str()));
        platform::UserActions::Click(dialog, IDOK);
    });
    ui.AnswerModal<DMPHtmlInfo>([](DMPHtmlInfo& dialog) { platform::UserActions::Click(dialog, IDCANCEL); });
    ui.AnswerModal<DMPHtmlInfo>([](DMPHtmlInfo& dialog) {
        EXPECT_EQ(Shown(dialog), "E");
        platform::UserActions::Click(dialog, IDOK);
    });
    // The result is kept and asserted further down. A failed ASSERT leaves the test at once, which
    // would skip restoring TMPDIR and affect the tests that follow.
    const bool stopped = RunPlan(plan);
    if (previous)
        ::setenv("TMPDIR", kept.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    ASSERT_TRUE(stopped);
    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    // Steps 0 and 1 show the same page; the Cancel button alone turns the second into a failure.
    EXPECT_EQ(Status(plan, 1), MPResult::kFailure);
    EXPECT_EQ(Status(plan, 2), MPResult::kFailure);
    EXPECT_EQ(Status(plan, 3), MPResult::kSuccessful);
    EXPECT_EQ(Log(150), std::vector<std::string>{}) << "no messages";
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path())) << "the embedded page's copy is gone";
}

// The page is shown at the path the step gives, whether or not a file is there: the operator's "OK"
// decides.
TEST_F(NoticeCommands, APageIsShownAtItsPathAndTheOperatorDecides)
{
    ScratchFolder folder;
    const std::string pages[] = {folder / "absent.html", folder.path()};
    MPWrapper& plan = NewCurrentPlan();
    for (const std::string& page : pages)
        AddStepWithTexts(plan, 15, {page.c_str()});
    // One answer for each step in the same order, so the absent file belongs to step 0 and the
    // folder to step 1. The path is compared instead of page text, as neither path has a page to
    // load.
    for (const std::string& page : pages)
        ui.AnswerModal<DMPHtmlInfo>([page](DMPHtmlInfo& notice) {
            EXPECT_EQ(notice.m_page, CString(page.c_str()));
            platform::UserActions::Click(notice, IDOK);
        });
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), MPResult::kSuccessful);
    EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful);
    EXPECT_EQ(Log(150), std::vector<std::string>{}) << "no messages";
}

} // namespace
} // namespace notice_commands_test
