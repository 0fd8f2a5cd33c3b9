// The plan step that watches the axis through two targets, with the XYZ simulator as the tracker's
// interface program: the monitor shows the stored axis, measures the targets into a fresh group and
// shows the measured axis and the change of the targets' distance once both are in; closing it ends
// the waiting step.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/AddInstrumentOptions.h"
#include "instruments/Instrument.h"
#include "instruments/modes/DMonitorTwoPointAxis.h"
#include "objects/Container.h"
#include "olmarek/ui/NewColorStatic.h"
#include "plans/arguments/MPArgReturn.h"
#include "plans/arguments/MPVectorToleranceArgument.h"
#include "platform/ui/UserActions.h"
#include "platform/ui/WindowList.h"
#include "res/resource.h"
#include "testsupport/app/AddedInstrument.h"

#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <string>
#include <vector>

namespace AxisMonitorCommandsTest
{

constexpr COLORREF kWhiteField = RGB(255, 255, 255);
constexpr COLORREF kYellowField = RGB(255, 255, 0);
constexpr COLORREF kGreyField = RGB(200, 200, 200);

class AxisMonitorCommands : public CommandRun
{
protected:
    AxisMonitorCommands()
    {
        CollectionBlobs& blobs = document.GetDatabase().GetActiveCollection()->GetBlobs();
        auto* group = dynamic_cast<Container*>(blobs.GetAt(blobs.FindOrCreateGroup("Axis1", true)));
        group->AddTarget(Vector(0, 0, 0), "P1", 0.0);
        group->AddTarget(Vector(10, 0, 0), "P2", 0.0);
        AddInstrumentOptions options;
        options.m_typeCode = 6;
        tracker = AddedInstrument(document, options, nullptr, nullptr, false);
    }
    ~AxisMonitorCommands() override
    {
        if (DMonitorTwoPointAxis* open = tracker ? tracker->GetAxisMonitor() : nullptr)
            open->DestroyWindow();
    }

    // The simulator measures the named targets at the world positions given.
    void SimulateTargets(const std::vector<std::pair<const char*, Vector>>& targets)
    {
        std::string lines;
        const Transform toInstrument = tracker->GetPlacement().GetInverse();
        for (const auto& [name, world] : targets) {
            const Vector at = toInstrument * world;
            lines += std::string(name) + " " + std::to_string(at.x) + " " + std::to_string(at.y) + " " +
                     std::to_string(at.z) + "\n";
        }
        SetSimulatorTargets(lines);
    }

    MPStep& MonitorStep(MPWrapper& plan, const char* first, const char* second, const char* group)
    {
        MPStep& step = AddCommandStep(plan, 2668);
        SetText(step, 0, "0");
        SetText(step, 1, first);
        SetText(step, 2, second);
        SetText(step, 3, group);
        return step;
    }

    // Runs the plan until the monitor is open (null when none opened); a breakpoint step follows.
    DMonitorTwoPointAxis* StartAndWaitForMonitor(MPWrapper& plan)
    {
        AddCommandStep(plan, 1002).m_breakpoint = 1;
        plan.m_haltMode = MPWrapper::neverHalt;
        plan.Run(1);
        platform::EventLoop::Get().RunUntil([&] { return tracker->GetAxisMonitor() != nullptr; },
                                            std::chrono::seconds(20));
        return tracker->GetAxisMonitor();
    }

    bool WaitForStep(MPWrapper& plan, int step)
    {
        return platform::EventLoop::Get().RunUntil([&] { return plan.m_currentStep == step; },
                                                   std::chrono::seconds(10));
    }

    static std::pair<std::string, COLORREF> Field(CDialog& monitor, UINT id)
    {
        auto* field = dynamic_cast<NewColorStatic*>(monitor.GetDlgItem(int(id)));
        EXPECT_NE(field, nullptr);
        if (!field)
            return {};
        CString text;
        field->GetWindowText(text);
        return {text.GetString(), field->GetBkColor()};
    }

    static std::string Text(CDialog& monitor, UINT id)
    {
        CString text;
        monitor.GetDlgItemText(int(id), text);
        return text.GetString();
    }

    static std::string GroupName(CDialog& monitor) { return Text(monitor, IDC_MONITOR_GROUP_NAME); }

    Instrument* tracker = nullptr;
};

TEST_F(AxisMonitorCommands, PitchAndYawFollowTheAxisInWorkingAxes)
{
    const struct {
        Vector direction;
        double pitch, yaw;
    } rows[] = {
        {{10, 0, 0}, 0, 0},      {{0, 5, 0}, 0, -90}, {{3, 0, 3}, -45, 0},
        {{0, 0, 2}, -90, 0},     {{0, 0, -2}, 90, 0}, {{-1, -1, 0}, 0, 135},
    };
    for (const auto& row : rows) {
        double pitch = 1e9, yaw = 1e9;
        DMonitorTwoPointAxis::AxisAngles(document, Vector(1, 2, 3), Vector(1, 2, 3) + row.direction, pitch, yaw);
        EXPECT_NEAR(pitch, row.pitch, 1e-9) << row.direction.x << " " << row.direction.y << " " << row.direction.z;
        EXPECT_NEAR(yaw, row.yaw, 1e-9) << row.direction.x << " " << row.direction.y << " " << row.direction.z;
    }
}

TEST_F(AxisMonitorCommands, TheMonitorShowsTheStoredAxisThenTheMeasuredOneAndDoneEndsTheStep)
{
    MPWrapper& plan = NewCurrentPlan();
    SetText(AddCommandStep(plan, 2602), 0, "0");
    MPStep& step = MonitorStep(plan, "::Axis1::P1", "::Axis1::P2", "::Check1");
    auto& tolerance = dynamic_cast<MPVectorToleranceArguement&>(*step.GetArgumentAt(4)).Own().m_value;
    tolerance.m_tolerance[VectorTolerance::y].Set(-1.0, 1.0);
    // Measured again, the second target stands 45 degrees up from the first.
    SimulateTargets({{"P1", Vector(0, 0, 0)}, {"P2", Vector(10, 0, 10)}});

    DMonitorTwoPointAxis* monitor = StartAndWaitForMonitor(plan);
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(plan.m_currentStep, 1); // the step waits for the monitor
    EXPECT_EQ(Field(*monitor, IDC_MONITOR_PITCH), std::make_pair(std::string("0.0000"), kWhiteField));
    EXPECT_EQ(Field(*monitor, IDC_MONITOR_YAW), std::make_pair(std::string("0.0000"), kGreyField));
    EXPECT_EQ(Text(*monitor, IDC_MONITOR_DISTANCE_ERROR), "0.0000");
    EXPECT_EQ(GroupName(*monitor), "Check2");

    // One target measured: the values stay blank until the other is in too.
    ASSERT_TRUE(platform::UserActions::Click(*monitor, IDC_MONITOR_TARGET1));
    EXPECT_EQ(Field(*monitor, IDC_MONITOR_PITCH).first, "");
    EXPECT_EQ(Text(*monitor, IDC_MONITOR_DISTANCE_ERROR), "");
    EXPECT_TRUE(document.FindTarget("", "Check2", "P1"));
    ASSERT_TRUE(platform::UserActions::Click(*monitor, IDC_MONITOR_TARGET2));
    EXPECT_EQ(Field(*monitor, IDC_MONITOR_PITCH), std::make_pair(std::string("-45.0000"), kYellowField));
    EXPECT_EQ(Field(*monitor, IDC_MONITOR_YAW).first, "0.0000");
    // The targets stood 10 apart at opening and now stand 10 * sqrt(2) apart.
    EXPECT_EQ(Text(*monitor, IDC_MONITOR_DISTANCE_ERROR), "4.1421");
    EXPECT_EQ(GroupName(*monitor), "Check3");

    ASSERT_TRUE(platform::UserActions::Click(*monitor, IDOK));
    EXPECT_EQ(tracker->GetAxisMonitor(), nullptr);
    ASSERT_TRUE(WaitForStep(plan, 2));
    // The failure the closing window posts after "Done" finds the step answered.
    platform::EventLoop::Get().PumpWaiting();
    EXPECT_EQ(Status(plan, 1), MPResult::kSuccessful);
    EXPECT_EQ(plan.m_currentStep, 2);
}

TEST_F(AxisMonitorCommands, AnEmptyGroupNameIsTheFirstTargetsGroupNumberedOn)
{
    TargetRef first, second;
    ASSERT_TRUE(document.FindTarget("", "Axis1", "P1", nullptr, &first));
    ASSERT_TRUE(document.FindTarget("", "Axis1", "P2", nullptr, &second));
    const CString empty;
    document.WatchTwoPointAxis(tracker->GetRef(), first, second, &empty, nullptr, nullptr);
    DMonitorTwoPointAxis* monitor = tracker->GetAxisMonitor();
    ASSERT_NE(monitor, nullptr);
    // "Axis2" when it opens, numbered on once by the stored axis shown: the first cycle goes to "Axis3".
    EXPECT_EQ(GroupName(*monitor), "Axis3");
    // Without a tolerance both values are grey.
    EXPECT_EQ(Field(*monitor, IDC_MONITOR_PITCH), std::make_pair(std::string("0.0000"), kGreyField));
}

TEST_F(AxisMonitorCommands, AMissingTargetFailsTheStepAndABlankGroupIsAxisCheck)
{
    MPWrapper& plan = NewCurrentPlan();
    MonitorStep(plan, "::Axis1::P1", "::Axis1::P9", "::Check1");
    MonitorStep(plan, "::Axis1::P1", "::Axis1::P2", "::Check1");
    MPObjectName& group = OwnValue<MPArgReturnCollectionObjectName>(plan, 1, 3).m_value;
    group.m_collection = "Later";
    group.m_object.Empty();
    DMonitorTwoPointAxis* monitor = StartAndWaitForMonitor(plan);
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(Status(plan, 0), MPResult::kFailure);
    EXPECT_EQ(Log(LogEntry::eDataChange), (std::vector<std::string>{"Unable to locate Target Axis1::P9"}));
    CollectionRef later;
    EXPECT_TRUE(document.GetDatabase().FindCollection("Later", later));
    EXPECT_EQ(GroupName(*monitor).rfind("AxisCheck", 0), 0u) << GroupName(*monitor);
    platform::UserActions::Close(*monitor);
    EXPECT_EQ(tracker->GetAxisMonitor(), nullptr);
    ASSERT_TRUE(WaitForStep(plan, 2));
    EXPECT_EQ(Status(plan, 1), MPResult::kFailure);
}

TEST_F(AxisMonitorCommands, ASecondMonitorForTheInstrumentFailsAndLeavesTheOpenOne)
{
    TargetRef first, second;
    ASSERT_TRUE(document.FindTarget("", "Axis1", "P1", nullptr, &first));
    ASSERT_TRUE(document.FindTarget("", "Axis1", "P2", nullptr, &second));
    document.WatchTwoPointAxis(tracker->GetRef(), first, second, nullptr, nullptr, nullptr);
    DMonitorTwoPointAxis* open = tracker->GetAxisMonitor();
    ASSERT_NE(open, nullptr);
    MPWrapper& plan = NewCurrentPlan();
    MonitorStep(plan, "::Axis1::P1", "::Axis1::P2", "::Check1");
    ui.AnswerMessageBox(IDOK, "This instrument is already monitoring objects using points!");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), MPResult::kFailure);
    EXPECT_EQ(tracker->GetAxisMonitor(), open);
}

TEST_F(AxisMonitorCommands, RemovingTheInstrumentClosesItsMonitor)
{
    TargetRef first, second;
    ASSERT_TRUE(document.FindTarget("", "Axis1", "P1", nullptr, &first));
    ASSERT_TRUE(document.FindTarget("", "Axis1", "P2", nullptr, &second));
    document.WatchTwoPointAxis(tracker->GetRef(), first, second, nullptr, nullptr, nullptr);
    const CWnd* monitor = tracker->GetAxisMonitor();
    ASSERT_NE(monitor, nullptr);
    const int doNotAsk = 1;
    document.RemoveInstrument(tracker->GetRef(), &doNotAsk);
    tracker = nullptr;
    const std::vector<CWnd*> windows = platform::AllWindows();
    EXPECT_EQ(std::find(windows.begin(), windows.end(), monitor), windows.end());
}

} // namespace AxisMonitorCommandsTest
