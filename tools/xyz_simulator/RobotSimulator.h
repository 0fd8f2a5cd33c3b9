#pragma once
// A robot on the portal of a running job, for rehearsals and tests of robot moves: it registers under
// its device name and moves to the placements it is sent (inches), reaching each off by a fixed offset,
// or to the destinations it knows by name. Asked to, it acknowledges each arrival with the placement it
// reached (where it stands when it could not move); then it reports the plan step that addressed it.
#include "olmarek/Transform.h"
#include "olmarek/net/QuickSock.h"

#include <string>
#include <utility>
#include <vector>

class VXPPMachineCommand;

namespace tools
{

struct RobotOptions {
    std::string name;
    std::string host;
    unsigned port = 0;
    std::vector<std::pair<std::string, Transform>> destinations; // inches
    Vector reachOffset;                                          // inches

    // Reads "name host:port" followed by [--destination name,rx,ry,rz,x,y,z]... [--reach-offset x,y,z]
    // (fixed XYZ angles in degrees, lengths in inches). False with the reason in error.
    bool Parse(const std::vector<std::string>& args, std::string& error);
    static const char* Usage();
};

class RobotSimulator : public QuickSock
{
public:
    explicit RobotSimulator(RobotOptions options);

    // Listens and registers with the portal; false when the portal cannot be reached.
    bool Start(std::string& error);
    const Transform& GetPlacement() const { return m_placement; }

protected:
    void ProcessPackets(CObArray* batch) override;

private:
    // Moves as told; false when the destination is unknown (the robot stays).
    bool Move(const VXPPMachineCommand& command);

    RobotOptions m_options;
    Transform m_placement;
    LONG m_pendingStep = -1;
};

} // namespace tools
