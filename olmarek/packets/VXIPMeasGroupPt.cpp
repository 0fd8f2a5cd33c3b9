/*
 * Archives one point under its own version: group name, target name, then position.
 */
#include "olmarek/packets/VXIPMeasGroupPt.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasGroupPt, CObject, 0)

using namespace olmarek::packets;

void VXIPMeasGroupPt::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_group, m_target);
    m_point.Serialize(ar);
}
