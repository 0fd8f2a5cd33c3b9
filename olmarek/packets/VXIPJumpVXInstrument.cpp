/*
 * Archives the address and port plus a local string, which keeps the record's third field in place
 * without a member.
 */
#include "olmarek/packets/VXIPJumpVXInstrument.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPJumpVXInstrument, VXPacket, 0)

using namespace olmarek::packets;

void VXIPJumpVXInstrument::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    CString unused;
    SerializeFields(ar, m_address, m_port, unused);
}
