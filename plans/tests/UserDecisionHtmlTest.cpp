// "Ask for User Decision(HTML)": a page over the answer buttons, the pressed button choosing the
// step the run goes on at; answered by the scripted host and by the console host of headless runs.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "plans/editor/DMPHtmlInfo.h"
#include "plans/editor/DMPUserDecisionHTML.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WinStyles.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace user_decision_html_test
{
namespace
{

using platform::UserActions;

// The text of the page the window shows, once its browser has loaded it.
std::string Shown(DMPUserDecisionHTML& dialog)
{
    // The page loads through the event loop, so the loop has to be pumped before the text is read.
    // After five seconds the text is returned as it stands, and the caller's comparison then
    // fails.
    platform::EventLoop::Get().RunUntil([&] { return !dialog.GetBrowser().IsBusy(); }, std::chrono::seconds(5));
    return dialog.GetBrowser().GetDocumentText().GetString();
}

class UserDecisionHtml : public CommandRun
{
protected:
    // The step with the page, the captions One, Two, Three and the three jump steps.
    static MPStep& AddQuestion(MPWrapper& plan, const char* page, const char* jump1, const char* jump2, const char* jump3)
    {
        // The page is argument 0, the captions are 1 to 3 and the jumps 4 to 6, one lower than in
        // the plain decision step because there is no font argument.
        return AddStepWithTexts(plan, 2951, {page, "One", "Two", "Three", jump1, jump2, jump3});
    }

    static void AddMarker(MPWrapper& plan) { SetText(AddCommandStep(plan, 1002), 0, "1"); }
};

constexpr LONG ok = MPResult::kSuccessful;
constexpr LONG failed = MPResult::kFailure;

TEST_F(UserDecisionHtml, ThePagesTextIsAskedAndThePressedButtonChoosesTheStep)
{
    ScratchFolder folder;
    const std::string page = folder / "question.html";
    ScratchFolder::Write(page, "<h1>Probe</h1><p>Is it clean &amp; dry?</p>");
    // An empty folder of its own serves as TMPDIR, so a temporary copy left behind by the embedded
    // page can be found at the end.
    ScratchFolder temporary;
    const char* previous = std::getenv("TMPDIR");
    // The value is copied because the setenv below may invalidate the pointer from getenv.
    // Afterwards the pointer only tells whether the variable was set.
    const std::string kept = previous ? previous : "";
    ::setenv("TMPDIR", temporary.path().c_str(), 1);
    Collection& active = *document.GetDatabase().GetActiveCollection();
    active.GetEmbeddedFiles().AddContent("ask.html", {'<', 'p', '>', 'E', '<', '/', 'p', '>'});

    // Step 0 jumps to 2, so only marker 1 is passed over. Every later question fails, for a
    // different reason each, and a failed question goes on with the next step, which is how the
    // run reaches step 6.
    MPWrapper& plan = NewCurrentPlan();
    AddQuestion(plan, page.c_str(), "2", "-1", "1"); // 0: button 1 skips step 1
    AddMarker(plan);                                 // 1
    AddQuestion(plan, "   ", "3", "3", "3");         // 2: blanks only, no window
    MPStep& embedded = AddQuestion(plan, "", "4", "4", "9"); // 3: button 3 names no step
    embedded.GetArgumentAt(0)->SetMode(0, 0, "Existing Embedded File", nullptr);
    SetText(embedded, 0, (std::string(active.GetName().GetString()) + "::ask.html").c_str());
    AddQuestion(plan, (folder / "absent.html").c_str(), "5", "5", "5"); // 4: no such page, still shown
    AddQuestion(plan, page.c_str(), "6", "6", "6");                     // 5: closed without a button
    MPStep& gone = AddQuestion(plan, "", "7", "7", "7"); // 6: no such embedded file, no window
    gone.GetArgumentAt(0)->SetMode(0, 0, "Existing Embedded File", nullptr);
    SetText(gone, 0, (std::string(active.GetName().GetString()) + "::gone.html").c_str());

    // Four answers are queued, for steps 0, 3, 4 and 5 in that order. Steps 2 and 6 must open no
    // window, or they would use up an answer meant for a later step.
    ui.AnswerModal<DMPUserDecisionHTML>([&](DMPUserDecisionHTML& dialog) {
        // The browser gives plain text: the tags are gone, heading and paragraph stand on separate
        // lines and &amp; is decoded.
        EXPECT_EQ(Shown(dialog), "Probe\nIs it clean & dry?");
        EXPECT_EQ(dialog.GetBrowser().GetLocationURL(), CString(page.c_str()));
        CString caption;
        dialog.GetDlgItem(IDC_DECISION_BUTTON3)->GetWindowText(caption);
        EXPECT_EQ(caption, "Three");
        EXPECT_FALSE(dialog.GetDlgItem(IDC_DECISION_BUTTON2)->GetStyle() & WS_VISIBLE);
        UserActions::Click(dialog, IDC_DECISION_BUTTON1);
    });
    ui.AnswerModal<DMPUserDecisionHTML>([](DMPUserDecisionHTML& dialog) {
        EXPECT_EQ(Shown(dialog), "E");
        UserActions::Click(dialog, IDC_DECISION_BUTTON3);
    });
    ui.AnswerModal<DMPUserDecisionHTML>([](DMPUserDecisionHTML& dialog) { UserActions::Close(dialog); });
    ui.AnswerModal<DMPUserDecisionHTML>([](DMPUserDecisionHTML& dialog) { UserActions::Close(dialog); });
    // The result is kept and asserted only after TMPDIR is restored, since a failing assert would
    // leave the test with the variable still changed.
    const bool stopped = RunPlan(plan);
    if (previous)
        ::setenv("TMPDIR", kept.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    ASSERT_TRUE(stopped);
    const LONG expected[] = {ok, 0, failed, failed, failed, failed, failed};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Status(plan, i), expected[i]) << "step " << i;
    EXPECT_EQ(Log(150), std::vector<std::string>{}) << "no messages";
    EXPECT_TRUE(ui.MessageTexts().empty());
    // Together with the four queued answers this proves that no expected window was left out.
    ui.VerifyAllAnswersUsed();
    EXPECT_TRUE(std::filesystem::is_empty(temporary.path())) << "the embedded page's copy is gone";
}

// The run ended while the page is open (the operator's "Done" on its panel) takes the plan and the step
// with it: the pressed button then moves nothing.
TEST_F(UserDecisionHtml, ARunEndedWhileThePageIsOpenGetsNoAnswer)
{
    ScratchFolder folder;
    const std::string page = folder / "question.html";
    ScratchFolder::Write(page, "<p>Ready?</p>");
    MPWrapper& plan = NewCurrentPlan();
    AddQuestion(plan, page.c_str(), "1", "1", "1");
    AddMarker(plan);
    // Started directly instead of through RunPlan, because the plan no longer exists when the page
    // closes. The test pumps the event loop itself until the page has been answered.
    plan.Run(1);
    plan.GetRunPanel()->ShowWindow(SW_SHOW);
    bool asked = false;
    ui.AnswerModal<DMPUserDecisionHTML>([&](DMPUserDecisionHTML& dialog) {
        asked = true;
        // Ends the run from inside the open window. From here on the plan reference must not be
        // used, so the checks below ask the application instead.
        app.GetCurrentMP()->Finish();
        UserActions::Click(dialog, IDC_DECISION_BUTTON1);
    });
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return asked; }, std::chrono::seconds(10)));
    // Lets whatever is still waiting after the click run, so a late reaction of the ended step
    // would happen before the checks.
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
    EXPECT_EQ(app.GetActiveMP(), nullptr);
}

TEST_F(UserDecisionHtml, AHeadlessRunHasNoOneToAnswerAndFailsTheStep)
{
    ScratchFolder folder;
    const std::string page = folder / "question.html";
    ScratchFolder::Write(page, "<p>Go on?</p>");
    MPWrapper& plan = NewCurrentPlan();
    AddQuestion(plan, page.c_str(), "1", "1", "1");
    // No window answer is queued here; the question goes to the default host, and the run still
    // has to come to its end.
    const bool stopped = AnsweringByDefault([&] { return RunPlan(plan); });
    ASSERT_TRUE(stopped);
    EXPECT_EQ(Status(plan, 0), failed);
}

TEST_F(UserDecisionHtml, InTheQolaModeThePagesShowWithoutCaptionAndOnlyTheDecisionStaysOnTop)
{
    ScratchFolder folder;
    const std::string page = folder / "question.html";
    ScratchFolder::Write(page, "<p>Go on?</p>");
    // The option and the keyword are set together; the second half of the test changes only the
    // keyword.
    document.m_nPlanDialogOption = 1;
    document.m_strPlanDialogText = "QOLA";
    MPWrapper& plan = NewCurrentPlan();
    AddQuestion(plan, page.c_str(), "1", "1", "1");
    // Step 15 shows the same page for information only, so the two windows can be compared within
    // one run.
    AddStepWithTexts(plan, 15, {page.c_str()});
    ui.AnswerModal<DMPUserDecisionHTML>([](DMPUserDecisionHTML& dialog) {
        EXPECT_EQ(dialog.GetStyle() & (WS_CAPTION | WS_THICKFRAME), 0u);
        EXPECT_NE(dialog.GetExStyle() & WS_EX_TOPMOST, 0u);
        UserActions::Click(dialog, IDC_DECISION_BUTTON1);
    });
    ui.AnswerModal<DMPHtmlInfo>([](DMPHtmlInfo& dialog) {
        EXPECT_EQ(dialog.GetStyle() & (WS_CAPTION | WS_THICKFRAME), 0u);
        // Unlike the decision window, the information page is not kept above other windows.
        EXPECT_EQ(dialog.GetExStyle() & WS_EX_TOPMOST, 0u);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), ok);
    EXPECT_EQ(Status(plan, 1), ok);
    plan.Finish();

    // The keyword is compared as written: "qola" is no special mode.
    document.m_strPlanDialogText = "qola";
    // The option is still 1, so the caption that returns here is due to the spelling of the
    // keyword alone.
    MPWrapper& other = NewCurrentPlan();
    AddStepWithTexts(other, 15, {page.c_str()});
    ui.AnswerModal<DMPHtmlInfo>([](DMPHtmlInfo& dialog) {
        EXPECT_NE(dialog.GetStyle() & WS_CAPTION, 0u);
        UserActions::Click(dialog, IDOK);
    });
    ASSERT_TRUE(RunPlan(other));
}

} // namespace
} // namespace user_decision_html_test
