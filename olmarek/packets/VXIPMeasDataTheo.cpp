/*
 * Archives the base observation, then a second version and the horizontal angle before the
 * vertical one.
 */
#include "olmarek/packets/VXIPMeasDataTheo.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasDataTheo, VXIPMeasData, 0)

using namespace olmarek::packets;

void VXIPMeasDataTheo::Serialize(CArchive& ar)
{
    VXIPMeasData::Serialize(ar);
    SerializeVersion(ar);
    SerializeFields(ar, m_horizontal, m_vertical);
}
