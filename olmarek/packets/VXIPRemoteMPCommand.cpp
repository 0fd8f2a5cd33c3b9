#include "olmarek/packets/VXIPRemoteMPCommand.h"

#include "olmarek/packets/PacketFields.h"

#include <memory>

IMPLEMENT_SERIAL(VXIPRemoteMPCommand, VXPacket, 0)

using namespace olmarek::packets;

void VXIPRemoteMPCommand::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_stepName, m_result);
    m_message.Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(DWORD(m_arguments.GetSize()));
        for (unsigned long i = 0; i < m_arguments.GetSize(); ++i)
            m_arguments.GetAt(i)->Serialize(ar);
        return;
    }
    m_arguments.DeleteAll();
    const DWORD count = ar.ReadCount(7);
    for (DWORD i = 0; i < count; ++i) {
        auto argument = std::make_unique<VXIPRemoteMPArgument>();
        argument->Serialize(ar);
        m_arguments.Add(argument.release());
    }
}
