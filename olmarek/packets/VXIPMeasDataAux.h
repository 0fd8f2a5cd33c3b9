#pragma once
// An auxiliary sensor's observation: named readings with their units, no coordinates.
#include "olmarek/BKWObArray.h"
#include "olmarek/packets/AuxiliaryDataItem.h"
#include "olmarek/packets/VXIPMeasData.h"

class VXIPMeasDataAux : public VXIPMeasData
{
    DECLARE_SERIAL(VXIPMeasDataAux)
public:
    VXIPMeasDataAux() = default;
    VXIPMeasDataAux(const VXIPMeasDataAux& other);
    VXIPMeasDataAux& operator=(const VXIPMeasDataAux& other);

    // The base record, then version BYTE 0 and the readings.
    void Serialize(CArchive& ar) override;

    BKWObArray<AuxiliaryDataItem> m_items;
};
