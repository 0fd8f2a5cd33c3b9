/*
 * Archives a machine command in the lowest version that can hold its values, and restores defaults
 * for what that version leaves out.
 */
#include "olmarek/packets/VXPPMachineCommand.h"

#include "olmarek/packets/PacketFields.h"
#include "platform/core/Exceptions.h"

IMPLEMENT_SERIAL(VXPPMachineCommand, VXPacket, 0)

using namespace olmarek::packets;

void VXPPMachineCommand::Serialize(CArchive& ar)
{
    BYTE version = 0;
    if (ar.IsStoring()) {
        // A text command with no destination and no acknowledge gives 0; a move, or a text with
        // the acknowledge flag set, gives 1.
        version = m_kind != kText || m_namedDestination || !m_destination.IsEmpty() || m_acknowledge ? 1 : 0;
        ar << version;
    } else {
        ar >> version;
        if (version > 1)
            throw CArchiveException(CArchiveException::badSchema, "Unknown machine command version.");
        // A version 0 record ends at the transform, so without these resets a reused object would
        // keep its earlier kind and destination.
        m_kind = kText;
        m_namedDestination = 0;
        m_destination.Empty();
        m_acknowledge = 0;
    }
    SerializeFields(ar, m_command, m_success);
    m_transform.Serialize(ar);
    if (version >= 1)
        SerializeFields(ar, m_kind, m_namedDestination, m_destination, m_acknowledge);
}
