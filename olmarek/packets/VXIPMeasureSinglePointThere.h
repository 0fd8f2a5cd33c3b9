#pragma once
// Asks the interface program to aim at the position of the observation data and measure the named point
// there.
#include "olmarek/BKWObArray.h"
#include "olmarek/packets/VXIPMeasData.h"

class VXIPMeasureSinglePointThere : public VXPacket
{
    DECLARE_SERIAL(VXIPMeasureSinglePointThere)
public:
    VXIPMeasureSinglePointThere() = default;

    void Serialize(CArchive& ar) override;

    CString m_collection;
    CString m_group;
    CString m_target;
    BKWObArray<VXIPMeasData> m_data;
};
