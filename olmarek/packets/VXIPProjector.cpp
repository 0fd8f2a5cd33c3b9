#include "olmarek/packets/VXIPProjector.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPProjector, VXPacket, 0)

using namespace olmarek::packets;

VXIPProjector::~VXIPProjector()
{
    Release();
    m_items.DeleteAll();
}

void VXIPProjector::Lend(const BKWObArray<ProjectorCommandItem>& items)
{
    Release();
    m_items.DeleteAll();
    for (unsigned long i = 0; i < items.GetSize(); ++i)
        m_items.Add(items.GetAt(i));
    m_lent = true;
}

void VXIPProjector::Release()
{
    if (m_lent)
        m_items.RemoveAll();
    m_lent = false;
}

void VXIPProjector::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    if (!ar.IsStoring())
        Release();
    m_items.SerializeObArray(ar);
}
