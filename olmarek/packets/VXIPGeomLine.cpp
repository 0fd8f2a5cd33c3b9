/*
 * Archives a line as the base record, the two points and the arrow flag, in that fixed order.
 */
#include "olmarek/packets/VXIPGeomLine.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPGeomLine, VXIPGeom, 0)

using namespace olmarek::packets;

void VXIPGeomLine::Serialize(CArchive& ar)
{
    VXIPGeom::Serialize(ar);
    m_first.Serialize(ar);
    m_second.Serialize(ar);
    SerializeFields(ar, m_arrow);
}
