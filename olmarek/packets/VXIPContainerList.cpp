/*
 * Stores and loads a version byte, then the names as a string array.
 */
#include "olmarek/packets/VXIPContainerList.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPContainerList, VXPacket, 0)

void VXIPContainerList::Serialize(CArchive& ar)
{
    olmarek::packets::SerializeVersion(ar);
    m_names.Serialize(ar);
}
