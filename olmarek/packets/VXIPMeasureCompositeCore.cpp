/*
 * Archives request and answer through one shared record, so both sides must keep the same order,
 * with the text between the directions and the measured points.
 */
#include "olmarek/packets/VXIPMeasureCompositeCore.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasureCompositeCore, VXPacket, 0)

using namespace olmarek::packets;

void VXIPMeasureCompositeCore::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_group, m_target);
    m_point.Serialize(ar);
    m_firstDirection.Serialize(ar);
    m_secondDirection.Serialize(ar);
    SerializeFields(ar, m_text);
    m_measuredPoints.Serialize(ar);
    SerializeFields(ar, m_status);
}
