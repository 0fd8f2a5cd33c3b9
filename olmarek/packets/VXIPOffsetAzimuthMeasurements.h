#pragma once
// Tells an angle instrument's interface program that every horizontal angle was offset (degrees).
#include "olmarek/packets/VXPacket.h"

class VXIPOffsetAzimuthMeasurements : public VXPacket
{
    DECLARE_SERIAL(VXIPOffsetAzimuthMeasurements)
public:
    VXIPOffsetAzimuthMeasurements() = default;

    // Version BYTE 0, then the offset.
    void Serialize(CArchive& ar) override;

    double m_offset = 0.0;
};
