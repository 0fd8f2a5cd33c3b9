/*
 * Stores and loads the step with its note lines between the mode and the index, an order the
 * record depends on.
 */
#include "olmarek/packets/VXIPCribSheet.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPCribSheet, VXPacket, 0)

using namespace olmarek::packets;

void VXIPCribSheet::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_group, m_target, m_mode);
    m_notes.Serialize(ar);
    SerializeFields(ar, m_index, m_sheet, m_measureNow);
}
