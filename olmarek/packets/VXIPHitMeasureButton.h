#pragma once
// Presses (1) or releases (0) the measure button of the interface program.
#include "olmarek/packets/VXPacket.h"

class VXIPHitMeasureButton : public VXPacket
{
    DECLARE_SERIAL(VXIPHitMeasureButton)
public:
    VXIPHitMeasureButton() = default;

    void Serialize(CArchive& ar) override;

    LONG m_value = 0;
};
