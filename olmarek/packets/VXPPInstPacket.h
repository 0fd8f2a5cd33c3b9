#pragma once
// Packets for an instrument of the job, handed to its link as if its interface program had sent them:
// the collection's index in the job, the instrument's index in the collection and the packets.
#include "olmarek/packets/VXPacket.h"
#include "platform/core/Arrays.h"

class VXPPInstPacket : public VXPacket
{
    DECLARE_SERIAL(VXPPInstPacket)
public:
    VXPPInstPacket() = default;
    VXPPInstPacket(const VXPPInstPacket&) = delete;
    VXPPInstPacket& operator=(const VXPPInstPacket&) = delete;
    ~VXPPInstPacket() override;

    // Version BYTE 0, the two indices (32-bit each), a count and the packet objects.
    void Serialize(CArchive& ar) override;
    void DeletePackets();

    LONG m_collection = 0;
    LONG m_instrument = 0;
    // Owned until handed on.
    CObArray m_packets;
};
