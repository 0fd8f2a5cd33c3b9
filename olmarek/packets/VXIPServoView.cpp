#include "olmarek/packets/VXIPServoView.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPServoView, VXPacket, 0)

using namespace olmarek::packets;

void VXIPServoView::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_close);
    m_position.Serialize(ar);
    SerializeFields(ar, m_text, m_tolerance, m_signal, m_project);
}
