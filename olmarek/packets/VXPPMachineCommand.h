#pragma once
// A command text for the interface program to carry out, and whether it did (the answer).
#include "olmarek/packets/VXPacket.h"

class VXPPMachineCommand : public VXPacket
{
    DECLARE_SERIAL(VXPPMachineCommand)
public:
    VXPPMachineCommand() = default;

    void Serialize(CArchive& ar) override;

    CString m_command;
    LONG m_success = 0;
};
