#pragma once
// The auxiliary readings of one point in a VXIPAuxDataWhammy.
#include "olmarek/BKWObArray.h"
#include "olmarek/packets/AuxiliaryDataItem.h"

class VXIPAuxDataPoint : public CObject
{
    DECLARE_SERIAL(VXIPAuxDataPoint)
public:
    VXIPAuxDataPoint() = default;

    void Serialize(CArchive& ar) override;

    BKWObArray<AuxiliaryDataItem> m_readings;
};
