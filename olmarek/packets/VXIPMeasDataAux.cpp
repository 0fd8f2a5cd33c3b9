/*
 * Archives and copies an observation with its readings; both copy operations pass the base part to
 * VXIPMeasData and copy the array themselves.
 */
#include "olmarek/packets/VXIPMeasDataAux.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasDataAux, VXIPMeasData, 0)

VXIPMeasDataAux::VXIPMeasDataAux(const VXIPMeasDataAux& other) : VXIPMeasData(other)
{
    m_items.Copy(other.m_items);
}

VXIPMeasDataAux& VXIPMeasDataAux::operator=(const VXIPMeasDataAux& other)
{
    if (this != &other) {
        VXIPMeasData::operator=(other);
        m_items.Copy(other.m_items);
    }
    return *this;
}

void VXIPMeasDataAux::Serialize(CArchive& ar)
{
    VXIPMeasData::Serialize(ar);
    // This version belongs to the readings and is separate from the one in the base record.
    olmarek::packets::SerializeVersion(ar);
    m_items.SerializeObArray(ar);
}
