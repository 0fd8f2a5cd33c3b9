#pragma once
// A command for a machine: a text for the interface program to carry out, and whether it did (the
// answer), or a placement to move to (a robot's target, and where it ended up in the answer).
#include "olmarek/Transform.h"
#include "olmarek/packets/VXPacket.h"

class VXPPMachineCommand : public VXPacket
{
    DECLARE_SERIAL(VXPPMachineCommand)
public:
    VXPPMachineCommand() = default;

    void Serialize(CArchive& ar) override;

    CString m_command;
    LONG m_success = 0;
    Transform m_transform;
};
