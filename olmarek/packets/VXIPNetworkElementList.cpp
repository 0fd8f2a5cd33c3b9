#include "olmarek/packets/VXIPNetworkElementList.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPNetworkElementList, VXPacket, 0)

using namespace olmarek::packets;

int VXIPNetworkElementList::Find(const VXIPNetworkElement& element) const
{
    for (unsigned long i = 0; i < GetSize(); ++i)
        if (*GetAt(i) == element)
            return int(i);
    return -1;
}

void VXIPNetworkElementList::ScaleLengths(double factor)
{
    for (unsigned long i = 0; i < GetSize(); ++i)
        GetAt(i)->m_transform.Scale(factor);
}

void VXIPNetworkElementList::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeObArray(ar);
}
