#include "olmarek/packets/VXIPGeomFrame.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPGeomFrame, VXPacket, 0)

using namespace olmarek::packets;

void VXIPGeomFrame::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_name);
    m_notes.Serialize(ar);
    m_transform.Serialize(ar);
    SerializeFields(ar, m_kind, m_stop, m_valid, m_uncertainty, m_radialUncertainty);
}
