/*
 * Puts the placement, then the kind, stop, valid and uncertainty fields, after the base record
 * that holds the version byte.
 */
#include "olmarek/packets/VXIPGeomFrame.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPGeomFrame, VXIPGeom, 0)

using namespace olmarek::packets;

void VXIPGeomFrame::Serialize(CArchive& ar)
{
    VXIPGeom::Serialize(ar);
    m_transform.Serialize(ar);
    SerializeFields(ar, m_kind, m_stop, m_valid, m_uncertainty, m_radialUncertainty);
}
