/*
 * Archives the packet as a version alone, since it has no fields of its own.
 */
#include "olmarek/packets/VXPPForceMPTermination.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXPPForceMPTermination, VXPacket, 0)

void VXPPForceMPTermination::Serialize(CArchive& ar)
{
    olmarek::packets::SerializeVersion(ar);
}
