#pragma once
// The link chain of a simulated arm. Its file has "link x y z rx ry rz axis" lines, one per link in chain
// order (the link's placement on the previous one: inches and fixed XYZ angles in degrees; the axis is
// the pose component its joint drives, "x", "y", "z", "rx", "ry", "rz", or "none" for a fixed link), and
// "pose name j1 j2 ..." lines, one joint value per joint (degrees, or inches for a linear joint): each pose
// is a target measured where the chain puts the probe, the end of the last link.
#include "olmarek/Vector.h"

#include <string>
#include <vector>

namespace tools
{

struct SimulatedTarget;

class SimulatedArm
{
public:
    // Appends the poses to the targets; false with the reason in error.
    bool Read(const std::string& path, std::vector<SimulatedTarget>& targets, std::string& error);
    int JointCount() const;
    // The probe tip for the joints; false when their count is not the joint count.
    bool Tip(const std::vector<double>& joints, Vector& tip) const;

private:
    struct Link {
        double pose[6];
        int axis; // 0 none, 1-3 x, y, z, 4-6 rx, ry, rz
    };
    std::vector<Link> m_links;
};

} // namespace tools
