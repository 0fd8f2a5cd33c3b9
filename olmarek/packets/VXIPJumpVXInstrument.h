#pragma once
// Tells an interface program to move over to another instrument: the dotted address and port where that
// instrument listens.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class VXIPJumpVXInstrument : public VXPacket
{
    DECLARE_SERIAL(VXIPJumpVXInstrument)
public:
    VXIPJumpVXInstrument() = default;

    // The record: version BYTE 0, address, port and a text that is sent empty and not used.
    void Serialize(CArchive& ar) override;

    CString m_address;
    LONG m_port = 0;
};
