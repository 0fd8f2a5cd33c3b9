/*
 * Puts the two axis points and the radius after the base record, adding no version byte of its
 * own.
 */
#include "olmarek/packets/VXIPGeomCylinder.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPGeomCylinder, VXIPGeom, 0)

using namespace olmarek::packets;

void VXIPGeomCylinder::Serialize(CArchive& ar)
{
    VXIPGeom::Serialize(ar);
    m_first.Serialize(ar);
    m_second.Serialize(ar);
    SerializeFields(ar, m_radius);
}
