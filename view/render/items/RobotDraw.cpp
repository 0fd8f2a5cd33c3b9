// The document's robot drawn in the view: each link a blue cylinder to the next entity, each joint a
// grey cylinder along its axis, and an axis triad per entity.
#include "instruments/devices/robot/VXRobotWrapper.h"

#include <GL/gl.h>

#include "document/CTDoc.h"
#include "view/CTView.h"

namespace
{
constexpr COLORREF kRobotLinkColor = RGB(0, 128, 255);
constexpr COLORREF kRobotJointColor = RGB(192, 192, 192);
constexpr float kRobotShininess = 75.0f;
constexpr int kRobotSlices = 20;
} // namespace

void VXRobotWrapper::DrawRobot(CTView& view)
{
    const double u = m_document ? m_document->InchesToUnitsFactor() : 1.0;
    Rob& robot = *m_robot;
    robot.ForwardKinematics();
    const int count = robot.GetEntityCount();
    for (int i = 0; i + 1 < count; ++i) {
        const Transform& pose = robot.GetEntity(i)->GetChainTransform();
        const Vector origin = pose.GetTranslation();
        const Vector axis = pose.GetZAxis();
        const Vector next = robot.GetEntity(i + 1)->GetChainTransform().GetTranslation();
        view.SetMaterialColor(kRobotLinkColor, 1.0f, kRobotShininess);
        view.DrawCone(origin, next, 3 * u, true, 3 * u, kRobotSlices);
        view.SetMaterialColor(kRobotJointColor, 1.0f, kRobotShininess);
        view.DrawCone(origin + axis * (7 * u), origin - axis * (7 * u), 5 * u, true, 5 * u, kRobotSlices);
        view.DrawAxes(pose, 1.0, 12 * u);
    }
    if (count > 0)
        view.DrawAxes(robot.GetEntity(count - 1)->GetChainTransform(), 1.0, 12 * u);
}
