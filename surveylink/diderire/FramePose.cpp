/*
 * Builds the main program's transform from a reported pose: the angles become a rotation, the
 * position becomes inches, and ReadFramePose adds the uncertainty in inches.
 */
#include "surveylink/diderire/FramePose.h"

#include "olmarek/MathHelpers.h"

#include <algorithm>
#include <cmath>

namespace
{

constexpr double kFeetToInches = 12.0;

} // namespace

void VirtekUtils::AnglesToRotation(double a, double b, double c, Transform& transform)
{
    const double sA = std::sin(a * DTR), cA = std::cos(a * DTR);
    const double sB = std::sin(b * DTR), cB = std::cos(b * DTR);
    const double sC = std::sin(c * DTR), cC = std::cos(c * DTR);
    double m[4][4];
    // The present matrix is read first, so that only its upper left 3 by 3 part changes. Angles 0,
    // 0, 90 give the rows (0, -1, 0), (1, 0, 0), (0, 0, 1).
    transform.Get(m);
    const double rows[3][3] = {{cB * cC, -cB * sC, -sB},
                               {cA * sC - sA * sB * cC, cA * cC + sA * sB * sC, -sA * cB},
                               {sA * sC + cA * sB * cC, sA * cC - cA * sB * sC, cA * cB}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            m[i][j] = rows[i][j];
    transform.Set(m);
}

namespace diderire
{

Transform PoseToTransform(const IPose6D& pose)
{
    Transform transform;
    // The pose is in radians and AnglesToRotation takes degrees, hence the division.
    VirtekUtils::AnglesToRotation(pose.a / DTR, pose.b / DTR, pose.c / DTR, transform);
    Vector position(pose.x, pose.y, pose.z);
    position.Scale(kFeetToInches);
    transform.SetTranslation(position);
    return transform;
}

FramePose ReadFramePose(const IFrame& frame)
{
    FramePose result;
    // 0.01 feet gives 0.12 inches; a negative value gives 0.
    result.uncertainty = std::max(frame.uncertainty, 0.0) * kFeetToInches;
    result.transform = PoseToTransform(frame.poseSelector.IsEmpty() ? frame.pose : frame.selectedPose);
    return result;
}

} // namespace diderire
