#include "olmarek/packets/VXIPScaleBar.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPScaleBar, VXPacket, 0)

using namespace olmarek::packets;

void VXIPScaleBar::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_beginCollection, m_beginGroup, m_beginPoint, m_endCollection, m_endGroup, m_endPoint,
                    m_length, m_uncertainty, m_addAsType, m_addAsBar);
}
