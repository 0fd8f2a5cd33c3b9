/*
 * Archives the button value as one LONG after the version, for storing and loading alike.
 */
#include "olmarek/packets/VXIPHitMeasureButton.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPHitMeasureButton, VXPacket, 0)

using namespace olmarek::packets;

void VXIPHitMeasureButton::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_value);
}
