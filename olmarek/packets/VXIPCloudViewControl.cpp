/*
 * Stores and loads the same fields for every command, so the record has a single layout.
 */
#include "olmarek/packets/VXIPCloudViewControl.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPCloudViewControl, VXPacket, 0)

using namespace olmarek::packets;

void VXIPCloudViewControl::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_command, m_text, m_filter, m_ascii);
}
