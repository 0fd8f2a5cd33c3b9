#include "olmarek/packets/VXPPMachineCommand.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXPPMachineCommand, VXPacket, 0)

using namespace olmarek::packets;

void VXPPMachineCommand::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_command, m_success);
    m_transform.Serialize(ar);
}
