/*
 * Archives the version, the material list through its own Serialize, and then three LONG settings.
 */
#include "olmarek/packets/VXIPInfo.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPInfo, VXPacket, 0)

using namespace olmarek::packets;

void VXIPInfo::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    m_materials.Serialize(ar);
    SerializeFields(ar, m_lengthUnitCode, m_precision, m_temperatureCode);
}
