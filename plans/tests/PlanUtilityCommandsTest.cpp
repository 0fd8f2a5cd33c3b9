// The plan's status window, log line and working-folder commands run by the engine.
#include "RunFixture.h"
#include "olmarek/BKWProgress.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

namespace plan_utility_commands_test
{

// The working folder belongs to the whole process, so the fixture notes it at the start and puts
// it back at the end; otherwise one test could change how later tests resolve relative paths.
class PlanUtilities : public RunEngine
{
protected:
    PlanUtilities() : startFolder(std::filesystem::current_path()) {}
    ~PlanUtilities() override
    {
        // A test that stops early at a failed assertion leaves its plan current, so the plan is
        // finished here.
        if (MPWrapper* plan = app.GetCurrentMP())
            plan->Finish();
        std::filesystem::current_path(startFolder);
    }

    // Appends a step of "Status Dialog" with title, message, position and upper limit.
    static MPStep& AddStatusStep(MPWrapper& plan, const char* title, const char* position, const char* limit)
    {
        // Argument 5, which closes the window, is not set here and keeps the catalogue's value.
        MPStep& step = AddCommandStep(plan, 5508);
        SetText(step, 0, title);
        SetText(step, 1, "measuring");
        SetText(step, 2, position);
        SetText(step, 3, limit);
        return step;
    }

    // Runs the plan to a breakpoint step appended to it; false when it did not get there.
    bool RunToEnd(MPWrapper& plan)
    {
        // A step that fails must not halt the plan, because some tests read the status of a failed
        // step after the run.
        plan.m_haltMode = MPWrapper::neverHalt;
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        plan.Run(1);
        // At the breakpoint the plan is stopped but still current, so its window and step states
        // can be examined. The caller has to finish it.
        return RunUntilStopped(plan) && app.GetCurrentMP() == &plan;
    }

    std::filesystem::path startFolder;
};

TEST_F(PlanUtilities, StatusDialogHoldsThePositionWithinItsLimit)
{
    const struct {
        const char* position;
        const char* limit;
        // The last case shows which bound wins: 5 lies above 0, but the limit -3 is applied after
        // the lower bound, so -3 is shown and not 0.
        long shown;
    } cases[] = {{"150", "100", 100}, {"-5", "100", 0}, {"40", "100", 40}, {"5", "-3", -3}};
    for (const auto& c : cases) {
        MPWrapper& plan = NewCurrentPlan();
        AddStatusStep(plan, "Survey", c.position, c.limit);
        ASSERT_TRUE(RunToEnd(plan)) << c.position;
        EXPECT_EQ(plan.GetStepAt(0)->m_status, 2) << c.position;
        ASSERT_TRUE(plan.m_progress) << c.position;
        EXPECT_EQ(plan.m_progress->GetPosition(), c.shown) << c.position;
        EXPECT_EQ(plan.m_progress->GetTotal(), std::stol(c.limit)) << c.position;
        EXPECT_EQ(plan.m_progress->GetMsg(), CString("measuring")) << c.position;
        EXPECT_EQ(plan.m_progress->GetSecondsRemaining(), -1.0) << c.position; // suppressed by default
        // Finishing the plan gives the next case a fresh start with a window of its own.
        plan.Finish();
    }
}

TEST_F(PlanUtilities, StatusDialogKeepsOneWindowUntilClosed)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& close = AddStatusStep(plan, "First", "1", "10");
    SetText(close, 5, "TRUE"); // no window yet: closing succeeds and does nothing
    AddStatusStep(plan, "First", "1", "10");
    // This breakpoint stops the run at step 2, before the step titled "Second", so the window can
    // be noted first. The breakpoint that RunToEnd appends is step 4.
    AddCommandStep(plan, 1002).m_breakpoint = 1;
    AddStatusStep(plan, "Second", "2", "10");
    ASSERT_TRUE(RunToEnd(plan));
    ASSERT_EQ(plan.m_currentStep, 2);
    EXPECT_EQ(plan.GetStepAt(0)->m_status, 2);
    ASSERT_TRUE(plan.m_progress);
    const BKWProgress* window = plan.m_progress.get();
    EXPECT_EQ(window->GetTitle(), CString("First"));

    // Pressing the panel's start button resumes the run from the breakpoint.
    plan.GetRunPanel()->SendMessage(WM_COMMAND, IDC_MP_START_PAUSE);
    ASSERT_TRUE(RunUntilStopped(plan));
    ASSERT_EQ(plan.m_currentStep, 4);
    EXPECT_EQ(plan.m_progress.get(), window); // the same window, retitled
    EXPECT_EQ(window->GetTitle(), CString("Second"));
    EXPECT_EQ(window->GetPosition(), 2);

    MPWrapper& closing = NewCurrentPlan();
    AddStatusStep(closing, "Open", "1", "10");
    SetText(AddStatusStep(closing, "Open", "1", "10"), 5, "TRUE");
    ASSERT_TRUE(RunToEnd(closing));
    EXPECT_EQ(closing.GetStepAt(1)->m_status, 2);
    EXPECT_FALSE(closing.m_progress);
    // Another plan has become current since, and the fixture finishes only the current one, so
    // this plan is finished here.
    plan.Finish();
}

TEST_F(PlanUtilities, WriteToLogIsAPartialSuccessWhileTheLogIsOff)
{
    for (bool logging : {true, false}) {
        document.SetJobLogging(logging);
        auto written = [this] {
            const std::vector<std::string> lines = Log(50);
            return std::count(lines.begin(), lines.end(), "Shift B started");
        };
        // The log keeps the line written in the first round, so the test compares the counts
        // before and after the run: 1 more with logging on, 0 more with it off.
        const auto before = written();
        MPWrapper& plan = NewCurrentPlan();
        SetText(AddCommandStep(plan, 2753), 0, "Shift B started");
        ASSERT_TRUE(RunToEnd(plan)) << logging;
        EXPECT_EQ(plan.GetStepAt(0)->m_status, logging ? 2 : 4) << logging;
        EXPECT_EQ(written() - before, logging ? 1 : 0) << logging;
        plan.Finish();
    }
}

TEST_F(PlanUtilities, SetWorkingDirectoryChangesTheProcessFolder)
{
    ScratchFolder scratch;
    std::filesystem::create_directory(scratch / "sub");
    // Folders of 259 and 260 characters.
    const std::string base = scratch / "";
    // The length counts the whole path, not just the new name: with a base of 20 characters, 239
    // letters are added to reach 259.
    const std::string long259 = base + std::string(259 - base.size(), 'd');
    const std::string long260 = base + std::string(260 - base.size(), 'd');
    std::filesystem::create_directory(long259);
    std::filesystem::create_directory(long260);
    // The folder is resolved first, since the current path may be reported without symbolic links
    // that the scratch path contains.
    const std::filesystem::path canonicalSub = std::filesystem::canonical(scratch / "sub");
    // The cases below keep only pointers to the characters, so this string and the two long names
    // must live as long as the table.
    const std::string missing = scratch / "missing";
    // Both long folders exist on disk, so the refusal at 260 characters is due to the length
    // alone; 259 is the longest path accepted.
    const struct {
        const char* folder;
        LONG status;
        std::filesystem::path current;
    } cases[] = {
        {"./sub", 2, canonicalSub},                                 // against the plan's folder
        {"", 3, startFolder},                                       // empty: not tried
        {missing.c_str(), 3, startFolder},                          // tried and refused
        {long259.c_str(), 2, std::filesystem::canonical(long259)},
        {long260.c_str(), 3, startFolder},
    };
    for (const auto& c : cases) {
        // Each case starts from the same folder, so a refused change shows as startFolder and not
        // as the folder of the case before.
        std::filesystem::current_path(startFolder);
        MPWrapper& plan = NewCurrentPlan();
        // The process stands in startFolder, so "./sub" can be found only if the step resolves it
        // against this folder.
        plan.SetPlanFolder(scratch.path().c_str());
        SetText(AddCommandStep(plan, 5512), 0, c.folder);
        ASSERT_TRUE(RunToEnd(plan)) << c.folder;
        EXPECT_EQ(plan.GetStepAt(0)->m_status, c.status) << c.folder;
        EXPECT_EQ(std::filesystem::current_path(), c.current) << c.folder;
        plan.Finish();
    }
    // The scratch folder is destroyed at the end of this body, before the fixture's destructor
    // runs, so the process has to leave it here.
    std::filesystem::current_path(startFolder);
}

} // namespace plan_utility_commands_test
