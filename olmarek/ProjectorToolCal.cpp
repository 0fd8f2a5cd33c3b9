/*
 * Archives a tool's named points through one sequence of calls for both directions, so reordering
 * the calls changes the stored format.
 */
#include "olmarek/ProjectorToolCal.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(ProjectorToolCalPoint, CObject, 0)
IMPLEMENT_SERIAL(ProjectorToolCal, CObject, 0)

using namespace olmarek::packets;

void ProjectorToolCalPoint::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_name);
    m_point.Serialize(ar);
}

void ProjectorToolCal::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    m_points.SerializeObArray(ar);
}
