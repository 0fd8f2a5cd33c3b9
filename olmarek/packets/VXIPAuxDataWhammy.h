#pragma once
// Auxiliary readings for named points from an interface program: one item per point, the first for the
// target name and, with a target-name increment, each further one for the name advanced by it.
#include "olmarek/BKWObArray.h"
#include "olmarek/packets/VXIPAuxDataPoint.h"
#include "olmarek/packets/VXPacket.h"

class VXIPAuxDataWhammy : public VXPacket
{
    DECLARE_SERIAL(VXIPAuxDataWhammy)
public:
    VXIPAuxDataWhammy() = default;

    void Serialize(CArchive& ar) override;

    CString m_collection;
    CString m_group;
    CString m_target;
    LONG m_targetIncrement = 0;
    BKWObArray<VXIPAuxDataPoint> m_items;
};
