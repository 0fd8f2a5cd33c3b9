/*
 * Archives a batch of vectors: the packet puts its version before the item array, and an item's
 * record has a version of its own.
 */
#include "olmarek/packets/VXIPMeasBatchVectors.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasBatchVectorsItem, CObject, 0)
IMPLEMENT_SERIAL(VXIPMeasBatchVectors, VXPacket, 0)

using namespace olmarek::packets;

void VXIPMeasBatchVectorsItem::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_group, m_target);
    // Point and direction are both Vectors, so swapping these lines would exchange their meaning
    // for the other side.
    m_point.Serialize(ar);
    m_direction.Serialize(ar);
}

void VXIPMeasBatchVectors::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    m_items.SerializeObArray(ar);
}
