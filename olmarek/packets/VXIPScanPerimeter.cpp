#include "olmarek/packets/VXIPScanPerimeter.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPScanPerimeter, VXPacket, 0)

using namespace olmarek::packets;

void VXIPScanPerimeter::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_interactive, m_byName, m_notFound, m_name);
    m_points.Serialize(ar);
    SerializeFields(ar, m_perimeterFlag, m_hasText, m_parameterSet, m_group, m_collection);
}
