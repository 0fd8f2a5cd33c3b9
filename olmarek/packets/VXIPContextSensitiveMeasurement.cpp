/*
 * Stores and loads the switch, the request and the selection together, in one field order for both
 * directions.
 */
#include "olmarek/packets/VXIPContextSensitiveMeasurement.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPContextSensitiveMeasurement, VXPacket, 0)

using namespace olmarek::packets;

void VXIPContextSensitiveMeasurement::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_enable, m_request, m_className, m_objectName, m_perPoint);
}
