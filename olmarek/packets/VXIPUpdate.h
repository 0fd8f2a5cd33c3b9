#pragma once
// Live readings with the current target offsets (inches); only the last reading counts.
#include "olmarek/BKWObArray.h"
#include "olmarek/packets/VXIPMeasData.h"

class VXIPUpdate : public VXPacket
{
    DECLARE_SERIAL(VXIPUpdate)
public:
    VXIPUpdate() = default;

    void Serialize(CArchive& ar) override;

    double m_planarOffset = 0.0;
    double m_radialOffset = 0.0;
    BKWObArray<VXIPMeasData> m_data;
};
