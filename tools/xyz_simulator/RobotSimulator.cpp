#include "tools/xyz_simulator/RobotSimulator.h"

#include "olmarek/StringHelper.h"
#include "olmarek/net/QuickSockListen.h"
#include "olmarek/packets/MPResult.h"
#include "olmarek/packets/VXPPEstablishClient.h"
#include "olmarek/packets/VXPPMachineCommand.h"

#include <cstdlib>
#include <sstream>

namespace tools
{
namespace
{

// Numbers separated by commas, exactly as many as asked for.
bool ParseCommaNumbers(const std::string& text, std::vector<double>& values, std::size_t count)
{
    values.clear();
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, ',')) {
        char* end = nullptr;
        const double value = std::strtod(part.c_str(), &end);
        if (part.empty() || !end || *end != '\0')
            return false;
        values.push_back(value);
    }
    return values.size() == count;
}

// "name,rx,ry,rz,x,y,z"
bool ParseDestination(const std::string& text, std::pair<std::string, Transform>& destination)
{
    const std::size_t comma = text.find(',');
    std::vector<double> values;
    if (comma == 0 || comma == std::string::npos || !ParseCommaNumbers(text.substr(comma + 1), values, 6))
        return false;
    destination.first = text.substr(0, comma);
    destination.second.SetRotation(values[0], values[1], values[2]);
    destination.second.SetTranslation(values[3], values[4], values[5]);
    return true;
}

} // namespace

bool RobotOptions::Parse(const std::vector<std::string>& args, std::string& error)
{
    if (args.size() < 2 || args[0].empty()) {
        error = "the robot's name and the portal's address are missing";
        return false;
    }
    name = args[0];
    const std::size_t colon = args[1].rfind(':');
    const long number = colon == std::string::npos ? 0 : std::strtol(args[1].c_str() + colon + 1, nullptr, 10);
    if (number < 1 || number > 65535) {
        error = "not an address and port: " + args[1];
        return false;
    }
    host = args[1].substr(0, colon);
    port = unsigned(number);
    for (std::size_t i = 2; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool hasValue = i + 1 < args.size();
        std::pair<std::string, Transform> destination;
        std::vector<double> offset;
        if (arg == "--destination" && hasValue && ParseDestination(args[i + 1], destination)) {
            destinations.push_back(destination);
            ++i;
        } else if (arg == "--reach-offset" && hasValue && ParseCommaNumbers(args[i + 1], offset, 3)) {
            reachOffset = Vector(offset[0], offset[1], offset[2]);
            ++i;
        } else {
            error = "bad argument: " + arg;
            return false;
        }
    }
    return true;
}

const char* RobotOptions::Usage()
{
    return "xyz_simulator --robot name host:port [--destination name,rx,ry,rz,x,y,z]... [--reach-offset x,y,z]\n"
           "A robot on the portal at host:port, registered under its name. It moves to the placements it is\n"
           "sent, reaching each off by the offset, and to the named destinations (fixed XYZ angles in degrees,\n"
           "lengths in inches).\n";
}

RobotSimulator::RobotSimulator(RobotOptions options) : QuickSock(1), m_options(std::move(options)) {}

bool RobotSimulator::Start(std::string& error)
{
    if (!ListenForPackets(new QuickSockListen)) {
        error = "cannot listen for packets";
        return false;
    }
    SetDestination(m_options.host.c_str(), m_options.port);
    VXPPEstablishClient registration(m_options.name.c_str());
    if (!SendPacket(registration)) {
        error = "cannot reach the portal at " + m_options.host + ":" + std::to_string(m_options.port);
        return false;
    }
    return true;
}

void RobotSimulator::ProcessPackets(CObArray* batch)
{
    for (INT_PTR i = 0; i < batch->GetSize(); ++i) {
        CObject* packet = batch->GetAt(i);
        if (auto* marker = DYNAMIC_DOWNCAST(MPResult, packet)) {
            m_pendingStep = marker->GetStepIndex();
        } else if (auto* command = DYNAMIC_DOWNCAST(VXPPMachineCommand, packet);
                   command && command->m_kind == VXPPMachineCommand::kMove) {
            const bool moved = Move(*command);
            if (command->m_acknowledge) {
                VXPPMachineCommand arrival;
                arrival.m_kind = VXPPMachineCommand::kMove;
                arrival.m_success = moved ? 1 : 0;
                arrival.m_transform = m_placement;
                SendPacket(arrival);
            }
            if (m_pendingStep >= 0) {
                MPResult outcome(0, moved ? MPResult::kSuccessful : MPResult::kFailure);
                outcome.SetStepIndex(m_pendingStep);
                m_pendingStep = -1;
                SendPacket(outcome);
            }
        }
    }
    DeleteBatch(batch);
}

bool RobotSimulator::Move(const VXPPMachineCommand& command)
{
    if (!command.m_namedDestination) {
        m_placement = command.m_transform;
        m_placement.SetTranslation(m_placement.GetTranslation() + m_options.reachOffset);
        return true;
    }
    for (const auto& [name, placement] : m_options.destinations)
        if (StringHelper::NameCompare(name.c_str(), command.m_destination)) {
            m_placement = placement;
            return true;
        }
    return false;
}

} // namespace tools
