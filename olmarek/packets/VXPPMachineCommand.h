#pragma once
// A command for a machine: a text for the interface program to carry out, and whether it did (the
// answer), or a robot move (kind 1) to a placement or to a destination the robot knows by name, with
// whether the robot is to acknowledge its arrival; a robot's answer carries the placement it reached.
#include "olmarek/Transform.h"
#include "olmarek/packets/VXPacket.h"

class VXPPMachineCommand : public VXPacket
{
    DECLARE_SERIAL(VXPPMachineCommand)
public:
    enum { kText = 0, kMove = 1 };

    VXPPMachineCommand() = default;

    // The record: version BYTE, text, success (32-bit), transform; from version 1 the kind, the
    // named-destination flag (32-bit each), the destination name and the acknowledge flag (32-bit).
    // Version 0 is written while the later fields hold their defaults, so that text commands read as
    // before; a later version is refused.
    void Serialize(CArchive& ar) override;

    CString m_command;
    LONG m_success = 0;
    Transform m_transform;
    LONG m_kind = kText;
    LONG m_namedDestination = 0;
    CString m_destination;
    LONG m_acknowledge = 0;
};
