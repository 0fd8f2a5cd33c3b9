/*
 * Turns the lines of an arm file into links and measuring targets. Read stores the links in file
 * order and runs the joint values of each pose through Tip, which multiplies the link placements
 * into one chain and takes its end point. A pose is checked against the links stored so far, so
 * link lines must stand above the poses that use them.
 */
#include "tools/xyz_simulator/SimulatedArm.h"

#include "olmarek/Transform.h"
#include "tools/xyz_simulator/XyzSimulator.h"

#include <fstream>
#include <sstream>

namespace tools
{

namespace
{
int AxisOf(const std::string& word)
{
    // The index is the axis code kept in Link, so "rz" gives 6 and "none" 0; the order of the
    // words must match the components of pose.
    const char* const words[] = {"none", "x", "y", "z", "rx", "ry", "rz"};
    for (int i = 0; i < 7; ++i)
        if (word == words[i])
            return i;
    return -1;
}
} // namespace

int SimulatedArm::JointCount() const
{
    int count = 0;
    for (const Link& link : m_links)
        count += link.axis != 0 ? 1 : 0;
    return count;
}

bool SimulatedArm::Tip(const std::vector<double>& joints, Vector& tip) const
{
    if (int(joints.size()) != JointCount())
        return false;
    Transform chain;
    std::size_t next = 0;
    for (const Link& link : m_links) {
        double pose[6];
        std::copy(link.pose, link.pose + 6, pose);
        // The joint value replaces the link's own component and is not added to it: with axis 6
        // and a joint of 30, pose[5] becomes 30.
        if (link.axis != 0)
            pose[link.axis - 1] = joints[next++];
        Transform step;
        step.SetTranslationRotation(Vector(pose[0], pose[1], pose[2]), Vector(pose[3], pose[4], pose[5]));
        chain = chain * step;
    }
    tip = chain.GetTranslation();
    return true;
}

bool SimulatedArm::Read(const std::string& path, std::vector<SimulatedTarget>& targets, std::string& error)
{
    std::ifstream in(path);
    if (!in) {
        error = "cannot read the arm file " + path;
        return false;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream fields(line);
        std::string key;
        if (!(fields >> key) || key[0] == '#')
            continue;
        bool good = false;
        if (key == "link") {
            Link link{};
            std::string axis;
            good = bool(fields >> link.pose[0] >> link.pose[1] >> link.pose[2] >> link.pose[3] >> link.pose[4] >>
                        link.pose[5] >> axis);
            link.axis = AxisOf(axis);
            good = good && link.axis >= 0;
            if (good)
                m_links.push_back(link);
        } else if (key == "pose") {
            SimulatedTarget target;
            good = bool(fields >> target.name);
            for (double value; good && fields >> value;)
                target.joints.push_back(value);
            // The loop above stops at whatever is not a number; eof() tells a finished line from a
            // stray word.
            good = good && fields.eof() && Tip(target.joints, target.position);
            if (good)
                targets.push_back(target);
        }
        if (!good) {
            error = path + ":" + std::to_string(number) + ": not a link or a pose of the arm: " + line;
            return false;
        }
    }
    return true;
}

} // namespace tools
