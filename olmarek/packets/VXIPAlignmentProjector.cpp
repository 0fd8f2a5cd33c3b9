/*
 * Stores and loads a version byte, then the profile and the prompt, in one order for both
 * directions.
 */
#include "olmarek/packets/VXIPAlignmentProjector.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPAlignmentProjector, VXPacket, 0)

using namespace olmarek::packets;

void VXIPAlignmentProjector::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_profile, m_prompt);
}
