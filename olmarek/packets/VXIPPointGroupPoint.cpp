#include "olmarek/packets/VXIPPointGroupPoint.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPPointGroupPoint, CObject, 0)

using namespace olmarek::packets;

void VXIPPointGroupPoint::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_name);
    m_position.Serialize(ar);
}
