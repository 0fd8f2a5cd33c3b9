#pragma once
// A point group asked for by collection and group name; the answer carries its points in the group's
// order, or the found flag cleared.
#include "olmarek/BKWObArray.h"
#include "olmarek/packets/VXIPPointGroupPoint.h"
#include "olmarek/packets/VXPacket.h"

class VXIPPointGroup : public VXPacket
{
    DECLARE_SERIAL(VXIPPointGroup)
public:
    VXIPPointGroup() = default;

    void Serialize(CArchive& ar) override;

    CString m_collection;
    CString m_group;
    LONG m_found = 1;
    BKWObArray<VXIPPointGroupPoint> m_points;
};
