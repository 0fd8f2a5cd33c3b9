/*
 * Archives four points and then four strings; within each run the types are equal, so only the
 * order identifies a field.
 */
#include "olmarek/packets/VXIPMeasureTrackTape.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(VXIPMeasureTrackTape, VXPacket, 0)

using namespace olmarek::packets;

void VXIPMeasureTrackTape::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    m_tapePoint.Serialize(ar);
    m_partPoint.Serialize(ar);
    m_directionPoint.Serialize(ar);
    m_terminationPoint.Serialize(ar);
    SerializeFields(ar, m_group, m_initialTarget, m_collection, m_parameterSet);
}
