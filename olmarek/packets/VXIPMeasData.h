#pragma once
// One observation of an instrument as its interface program reports it; alone, a live reading. Device
// kinds derive their observation values from it.
#include "olmarek/ProbingDirection.h"
#include "olmarek/packets/VXPacket.h"

class VXIPMeasData : public VXPacket
{
    DECLARE_SERIAL(VXIPMeasData)
public:
    VXIPMeasData() = default;
    VXIPMeasData(const VXIPMeasData&) = default;
    VXIPMeasData& operator=(const VXIPMeasData&) = default;

    // The record: version BYTE 0, time (64-bit seconds since 1970), valid BYTE, probing direction.
    void Serialize(CArchive& ar) override;

    LONGLONG m_time = 0;
    BYTE m_valid = 1;
    ProbingDirection m_probingDirection;
};
