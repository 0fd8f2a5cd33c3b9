/*
 * Archives the command, suffixes, tolerance and distance ahead of the points, which follow as an
 * object array.
 */
#include "olmarek/packets/VXIPMeasGroup.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasGroup, VXPacket, 0)

using namespace olmarek::packets;

void VXIPMeasGroup::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_command, m_groupSuffix, m_targetSuffix, m_tolerance, m_distance);
    m_points.SerializeObArray(ar);
}
