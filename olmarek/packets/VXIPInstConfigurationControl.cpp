/*
 * Archives the file path and then the action, two strings told apart only by their order.
 */
#include "olmarek/packets/VXIPInstConfigurationControl.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPInstConfigurationControl, VXPacket, 0)

using namespace olmarek::packets;

void VXIPInstConfigurationControl::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_path, m_action);
}
