/*
 * Archives a sphere as the base record, the centre and then the radius, in both directions.
 */
#include "olmarek/packets/VXIPGeomSphere.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPGeomSphere, VXIPGeom, 0)

using namespace olmarek::packets;

void VXIPGeomSphere::Serialize(CArchive& ar)
{
    VXIPGeom::Serialize(ar);
    m_centre.Serialize(ar);
    SerializeFields(ar, m_radius);
}
