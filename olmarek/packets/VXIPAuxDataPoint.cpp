/*
 * Stores and loads a version byte, then the readings as an object array.
 */
#include "olmarek/packets/VXIPAuxDataPoint.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPAuxDataPoint, CObject, 0)

void VXIPAuxDataPoint::Serialize(CArchive& ar)
{
    olmarek::packets::SerializeVersion(ar);
    m_readings.SerializeObArray(ar);
}
