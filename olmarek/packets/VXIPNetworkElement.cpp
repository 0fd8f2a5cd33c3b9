#include "olmarek/packets/VXIPNetworkElement.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPNetworkElement, CObject, 0)

using namespace olmarek::packets;

void VXIPNetworkElement::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_name);
    m_transform.Serialize(ar);
}
