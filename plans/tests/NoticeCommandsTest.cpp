// Plan steps that show a notice and wait for its "OK": the texts they show, the font colour, and the
// run going on only once the notice is confirmed.
#include "CommandRunFixture.h"
#include "controls/DNotifyUserModeless.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "platform/ui/UserActions.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace notice_commands_test
{
namespace
{

class NoticeCommands : public CommandRun
{
protected:
    // Starts the plan with a breakpoint step appended.
    void Start(MPWrapper& plan)
    {
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        plan.m_haltMode = MPWrapper::neverHalt;
        plan.Run(1);
    }

    // The notice that the run opened next; null when none came up.
    DNotifyUserModeless* WaitForNotice()
    {
        platform::EventLoop::Get().RunUntil([&] { return document.m_noticeTracker.IsPopped() != FALSE; },
                                            std::chrono::seconds(10));
        return dynamic_cast<DNotifyUserModeless*>(document.m_noticeTracker.GetDlg());
    }

    // Presses "OK" in the open notice and gives back its text.
    std::string Confirm()
    {
        DNotifyUserModeless* notice = WaitForNotice();
        if (!notice)
            return "(no notice)";
        const std::string text = notice->GetText().GetString();
        platform::UserActions::Click(*notice, IDOK);
        return text;
    }

    bool RunToEnd(MPWrapper& plan)
    {
        const int last = plan.GetStepCount() - 1;
        return platform::EventLoop::Get().RunUntil([&] { return plan.m_currentStep == last; },
                                                   std::chrono::seconds(10));
    }
};

TEST_F(NoticeCommands, NoticesShowTheirTextsAndOkLetsTheRunGoOn)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 11, {"Count", "", "-5"});
    AddStepWithTexts(plan, 12, {"Gap", "", "2.5", "0"});
    AddStepWithTexts(plan, 12, {"Gap", "", "2.5", "3"});
    AddStepWithTexts(plan, 10, {"Plain text"});
    MPStep& lines = AddCommandStep(plan, 9);
    auto& text = *dynamic_cast<MPArgReturnStringList*>(lines.GetArgumentAt(0)->GetOwnValue());
    for (const char* line : {"first", "second", "third"})
        text.m_value.Add(line);
    OwnValue<MPArgReturnFont>(plan, 4, 1).m_color = RGB(200, 10, 20);
    Start(plan);

    EXPECT_EQ(Confirm(), "Count -5");
    EXPECT_EQ(Confirm(), "Gap 3");
    EXPECT_EQ(Confirm(), "Gap 2.500");
    EXPECT_EQ(Confirm(), "Plain text");
    DNotifyUserModeless* notice = WaitForNotice();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->GetTextColor(), RGB(200, 10, 20));
    EXPECT_EQ(Confirm(), "first\nsecond\nthird");
    ASSERT_TRUE(RunToEnd(plan));
    for (int step = 0; step < 5; ++step)
        EXPECT_EQ(Status(plan, step), MPResult::kSuccessful) << step;
}

TEST_F(NoticeCommands, ALongTextGrowsTheNotice)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 10, {"Short"});
    AddStepWithTexts(plan, 10, {"A much longer notice text that needs a considerably wider window than the first one"});
    Start(plan);
    DNotifyUserModeless* notice = WaitForNotice();
    ASSERT_NE(notice, nullptr);
    CRect shortFrame;
    notice->GetWindowRect(&shortFrame);
    Confirm();
    notice = WaitForNotice();
    ASSERT_NE(notice, nullptr);
    CRect longFrame;
    notice->GetWindowRect(&longFrame);
    EXPECT_GT(longFrame.Width(), shortFrame.Width());
    Confirm();
    EXPECT_TRUE(RunToEnd(plan));
}

TEST_F(NoticeCommands, ClosingANoticeOtherwiseLeavesItsStepRunning)
{
    MPWrapper& plan = NewCurrentPlan();
    AddStepWithTexts(plan, 10, {"Close me"});
    Start(plan);
    DNotifyUserModeless* notice = WaitForNotice();
    ASSERT_NE(notice, nullptr);
    platform::UserActions::Close(*notice);
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_FALSE(document.m_noticeTracker.IsPopped());
    EXPECT_EQ(plan.m_currentStep, 0);
    EXPECT_NE(Status(plan, 0), MPResult::kSuccessful);
}

} // namespace
} // namespace notice_commands_test
