/*
 * Stores and loads all the points whatever the mode, so the record layout does not depend on it.
 */
#include "olmarek/packets/VXIPBeamRecovery.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPBeamRecovery, VXPacket, 0)

using namespace olmarek::packets;

void VXIPBeamRecovery::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_mode);
    for (Vector& point : m_points)
        point.Serialize(ar);
}
