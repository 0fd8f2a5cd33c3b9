#pragma once
// An operational check or setting command for the interface program, as a command text.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPOpCheck : public VXPacket
{
    DECLARE_SERIAL(VXIPOpCheck)
public:
    VXIPOpCheck() = default;

    void Serialize(CArchive& ar) override;

    CString m_command;
};
