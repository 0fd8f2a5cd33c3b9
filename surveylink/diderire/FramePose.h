#pragma once
// The surveying software's values in the main program's terms: lengths times 12 (feet to inches),
// angles in degrees turned into a rotation.
#include "olmarek/Transform.h"
#include "surveylink/diderire/DiderireInterface.h"

namespace VirtekUtils
{
// Fills the rotation of the transform with Rx(A) · Ry(−B) · Rz(C), angles in degrees; the translation
// stays.
void AnglesToRotation(double a, double b, double c, Transform& transform);
} // namespace VirtekUtils

namespace diderire
{

// A pose in inches with the rotation of its three angles.
Transform PoseToTransform(const IPose6D& pose);

struct FramePose {
    Transform transform;
    double uncertainty = 0; // inches, never negative
};

// The frame's pose: the selected pose when the frame's selector text is not empty, else its pose.
FramePose ReadFramePose(const IFrame& frame);

} // namespace diderire
