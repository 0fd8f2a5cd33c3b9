/*
 * Stores and loads the base record first, version byte included, then the placement and the
 * radius.
 */
#include "olmarek/packets/VXIPGeomCircle.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPGeomCircle, VXIPGeom, 0)

using namespace olmarek::packets;

void VXIPGeomCircle::Serialize(CArchive& ar)
{
    VXIPGeom::Serialize(ar);
    m_transform.Serialize(ar);
    SerializeFields(ar, m_radius);
}
