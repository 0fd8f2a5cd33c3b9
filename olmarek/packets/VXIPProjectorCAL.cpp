#include "olmarek/packets/VXIPProjectorCAL.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPProjectorCAL, VXPacket, 0)

using namespace olmarek::packets;

VXIPProjectorCAL::~VXIPProjectorCAL()
{
    Release();
    m_tools.DeleteAll();
}

void VXIPProjectorCAL::Lend(const BKWObArray<ProjectorToolCal>& tools)
{
    Release();
    m_tools.DeleteAll();
    for (unsigned long i = 0; i < tools.GetSize(); ++i)
        m_tools.Add(tools.GetAt(i));
    m_lent = true;
}

void VXIPProjectorCAL::Release()
{
    if (m_lent)
        m_tools.RemoveAll();
    m_lent = false;
}

void VXIPProjectorCAL::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    if (!ar.IsStoring())
        Release();
    m_tools.SerializeObArray(ar);
}
