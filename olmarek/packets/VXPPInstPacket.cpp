/*
 * Archives two indices and a list of packets that this object owns and deletes.
 */
#include "olmarek/packets/VXPPInstPacket.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXPPInstPacket, VXPacket, 0)

using namespace olmarek::packets;

VXPPInstPacket::~VXPPInstPacket()
{
    DeletePackets();
}

void VXPPInstPacket::DeletePackets()
{
    for (INT_PTR i = 0; i < m_packets.GetSize(); ++i)
        delete m_packets.GetAt(i);
    m_packets.RemoveAll();
}

void VXPPInstPacket::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_instrument);
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(m_packets.GetSize()));
        for (INT_PTR i = 0; i < m_packets.GetSize(); ++i)
            ar.WriteObject(m_packets.GetAt(i));
        return;
    }
    // Loading replaces the contents, so packets held from an earlier use are freed before new ones
    // are added.
    DeletePackets();
    const DWORD count = ar.ReadCount(2);
    // Each released pointer passes to the array, and from then on DeletePackets is what frees it.
    for (DWORD i = 0; i < count; ++i)
        m_packets.Add(ReadOwned<VXPacket>(ar).release());
}
