/*
 * Stores and loads the common part of a geometry record, which subclasses put ahead of their
 * shape.
 */
#include "olmarek/packets/VXIPGeom.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPGeom, VXPacket, 0)

using namespace olmarek::packets;

void VXIPGeom::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_name);
    m_notes.Serialize(ar);
}
