#pragma once
// A measurement asked of the interface program at a position (instrument frame, inches), with its
// integer argument.
#include "olmarek/Vector.h"
#include "olmarek/packets/VXPacket.h"

class VXIPKLXMeasure : public VXPacket
{
    DECLARE_SERIAL(VXIPKLXMeasure)
public:
    VXIPKLXMeasure() = default;

    void Serialize(CArchive& ar) override;

    LONG m_value = 0;
    Vector m_position;
};
