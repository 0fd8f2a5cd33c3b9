// The view's parts of arms and robots: CTRL + SHIFT drags move a simulated arm's probe, and the Analysis
// menu opens the robot calibration, whose robot then counts in the view.
#include <gtest/gtest.h>

#include "instruments/devices/arm/CMM.h"
#include "instruments/devices/robot/VXRobotWrapper.h"
#include "platform/ui/ScriptedUiHost.h"
#include "res/resource.h"
#include "view/tests/ViewTestJob.h"

namespace arm_robot_view_test
{

// A six-joint arm: waist, shoulder, elbow, roll, pitch, yaw and a probe off every axis (inches).
CMM* NewArm()
{
    auto* arm = new CMM;
    struct Row {
        double x, y, z;
        WORD joint;
    };
    const Row rows[] = {{0, 0, 6, Link::kRz}, {0, 0, 4, Link::kRy}, {24, 0, 0, Link::kRy},  {20, 0, 0, Link::kRx},
                        {4, 0, 0, Link::kRy}, {3, 0, 0, Link::kRz}, {5, 2, 1, Link::kFixed}};
    for (const Row& row : rows) {
        auto* link = new Link;
        link->m_translation = Vector(row.x, row.y, row.z);
        link->m_jointType = row.joint;
        arm->AddLink(link);
    }
    const double joints[6] = {10, -30, 50, 10, -20, 5};
    for (int i = 0; i < 6; ++i)
        arm->SetJointValue(i, joints[i]);
    return arm;
}

} // namespace arm_robot_view_test

using namespace arm_robot_view_test;

TEST(ArmRobotView, ControlShiftDragMovesTheSimulatedProbe)
{
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    ViewTestJob job;
    CMM* arm = NewArm();
    job.collection->GetInstruments().Add(arm);
    job.view.OnInitialUpdate();
    Transform before;
    arm->GetHeadTransform(before);

    // Without the simulation dialog nothing moves.
    const CPoint start(100, 75);
    const UINT keys = MK_LBUTTON | MK_CONTROL | MK_SHIFT;
    job.view.OnLButtonDown(keys, start);
    job.view.OnMouseMove(keys, start + CPoint(10, 0));
    Transform head;
    arm->GetHeadTransform(head);
    EXPECT_LT(head.GetTranslation().Distance(before.GetTranslation()), 1e-12);

    arm->SimulateMotion();
    ASSERT_TRUE(arm->GetSimulationDialog());
    // One pixel is 1 / scale job units along the view's horizontal.
    const double step = 1.0 / job.view.GetScale();
    ASSERT_LT(step, 1.0) << "the drag would leave the arm's reach";
    job.view.OnMouseMove(keys, start + CPoint(1, 0)); // the drag still starts where the button went down
    arm->GetHeadTransform(head);
    EXPECT_NEAR(head.GetTranslation().Distance(before.GetTranslation()), step, 1e-3);
    arm->GetSimulationTracker().CloseDialog();
}

TEST(ArmRobotView, AnalysisMenuOpensTheRobotCalibrationOnce)
{
    platform::ScriptedUiHost host;
    host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
    ViewTestJob job;
    ASSERT_TRUE(job.document.OnNewDocument());
    job.view.OnInitialUpdate();
    VXRobotWrapper& robot = job.document.GetRobotWrapper();
    EXPECT_FALSE(robot.IsDialogOpen());
    job.view.SendMessage(WM_COMMAND, ID_ANALYSIS_ROBOT_CALIBRATION, 0);
    ASSERT_TRUE(robot.IsDialogOpen());
    CDialog* first = robot.GetDialogTracker().GetDlg();
    job.view.SendMessage(WM_COMMAND, ID_ANALYSIS_ROBOT_CALIBRATION, 0);
    EXPECT_EQ(robot.GetDialogTracker().GetDlg(), first);
    // The robot is drawn without trouble while the dialog is open.
    job.view.Render();
    robot.GetDialogTracker().CloseDialog();
    EXPECT_FALSE(robot.IsDialogOpen());
}
