#include "olmarek/packets/VXPPFileOperations.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXPPFileOperations, VXPacket, 0)

using namespace olmarek::packets;

void VXPPFileOperations::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_operation, m_path);
}
