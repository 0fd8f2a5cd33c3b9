#include "olmarek/packets/VXPPAddInstrument.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXPPAddInstrument, VXPacket, 0)

using namespace olmarek::packets;

void VXPPAddInstrument::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_type, m_model, m_flags);
    m_transform.Serialize(ar);
    SerializeFields(ar, m_index);
}
