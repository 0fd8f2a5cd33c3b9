/*
 * Archives the frame name and flag, two transforms and the scale factor; the working transform
 * must stay ahead of the placement.
 */
#include "olmarek/packets/VXIPInstBaseAndWorking.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPInstBaseAndWorking, VXPacket, 0)

using namespace olmarek::packets;

void VXIPInstBaseAndWorking::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_workingFrameName, m_frameFlag);
    m_working.Serialize(ar);
    m_placement.Serialize(ar);
    SerializeFields(ar, m_scaleFactor);
}
