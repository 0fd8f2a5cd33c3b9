/*
 * Stores and loads the text lines as one string array after a version byte.
 */
#include "olmarek/packets/VXIPFitQueryBlock.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPFitQueryBlock, VXPacket, 0)

using namespace olmarek::packets;

void VXIPFitQueryBlock::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    m_lines.Serialize(ar);
}
