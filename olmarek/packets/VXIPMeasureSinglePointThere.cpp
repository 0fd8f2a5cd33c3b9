/*
 * Archives the three names first, then the observation data that gives the position, as an object
 * array.
 */
#include "olmarek/packets/VXIPMeasureSinglePointThere.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasureSinglePointThere, VXPacket, 0)

using namespace olmarek::packets;

void VXIPMeasureSinglePointThere::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_group, m_target);
    m_data.SerializeObArray(ar);
}
