#pragma once
// Tells an instrument that lost its target where the target must be now, in the instrument's frame. Mode
// 0: from two references, their nominal points and readings, and the lost point's nominal and last
// reading; mode 1: the predicted point alone (the third).
#include "olmarek/Vector.h"
#include "olmarek/packets/VXPacket.h"

class VXIPBeamRecovery : public VXPacket
{
    DECLARE_SERIAL(VXIPBeamRecovery)
public:
    static constexpr int kPointCount = 6;

    VXIPBeamRecovery() = default;

    // Version BYTE 0, the mode, the six points.
    void Serialize(CArchive& ar) override;

    LONG m_mode = 0;
    // Reference 1 nominal, reference 2 nominal, lost or predicted point, reference 1 reading, reference 2
    // reading, lost last reading.
    Vector m_points[kPointCount];
};
