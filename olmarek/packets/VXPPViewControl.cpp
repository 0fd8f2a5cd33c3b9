/*
 * Archives a version, then mode, view name and flag; the name is written in every mode.
 */
#include "olmarek/packets/VXPPViewControl.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXPPViewControl, VXPacket, 0)

using namespace olmarek::packets;

void VXPPViewControl::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_mode, m_viewName, m_flag);
}
