#pragma once
// Asks the interface program for readings; request kind 2 asks it to stream the next update.
#include "olmarek/packets/VXPacket.h"

class VXIPMeasRequest : public VXPacket
{
    DECLARE_SERIAL(VXIPMeasRequest)
public:
    static constexpr BYTE kStreamUpdates = 2;

    VXIPMeasRequest() = default;

    // Version BYTE 0, the request kind.
    void Serialize(CArchive& ar) override;

    BYTE m_requestKind = 0;
};
