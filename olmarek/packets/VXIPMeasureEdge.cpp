/*
 * Archives the two points, then four strings; here the collection comes after the group and target
 * names, not before them.
 */
#include "olmarek/packets/VXIPMeasureEdge.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasureEdge, VXPacket, 0)

using namespace olmarek::packets;

void VXIPMeasureEdge::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    m_edgePoint.Serialize(ar);
    m_directionPoint.Serialize(ar);
    SerializeFields(ar, m_group, m_target, m_collection, m_parameterSet);
}
