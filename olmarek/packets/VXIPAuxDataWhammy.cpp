/*
 * Stores and loads the point names and the increment first, then the items as an object array.
 */
#include "olmarek/packets/VXIPAuxDataWhammy.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPAuxDataWhammy, VXPacket, 0)

using namespace olmarek::packets;

void VXIPAuxDataWhammy::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_group, m_target, m_targetIncrement);
    m_items.SerializeObArray(ar);
}
