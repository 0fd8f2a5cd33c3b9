/*
 * Stores and loads the request fields and then the nested measurement, which is present even when
 * the packet only starts or stops capturing.
 */
#include "olmarek/packets/VXIPCaptureAnotherInstsMeasurements.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPCaptureAnotherInstsMeasurements, VXPacket, 0)

using namespace olmarek::packets;

void VXIPCaptureAnotherInstsMeasurements::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_instrumentIndex, m_add, m_trigger);
    m_measurement.Serialize(ar);
}
