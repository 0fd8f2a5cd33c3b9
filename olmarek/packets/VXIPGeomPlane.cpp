#include "olmarek/packets/VXIPGeomPlane.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPGeomPlane, VXIPGeom, 0)

using namespace olmarek::packets;

void VXIPGeomPlane::Serialize(CArchive& ar)
{
    VXIPGeom::Serialize(ar);
    m_transform.Serialize(ar);
    m_outline.Serialize(ar);
}
