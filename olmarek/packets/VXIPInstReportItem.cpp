/*
 * Archives the title after the version, then lets the string array archive the report's lines.
 */
#include "olmarek/packets/VXIPInstReportItem.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPInstReportItem, VXPacket, 0)

using namespace olmarek::packets;

void VXIPInstReportItem::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_title);
    m_lines.Serialize(ar);
}
