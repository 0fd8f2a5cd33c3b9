/*
 * Archives the outline points and texts a laser projector draws. Each Serialize lists its fields
 * once for both reading and writing, so the order of the calls is the stored format.
 */
#include "olmarek/ProjectorPoints.h"

#include "olmarek/packets/PacketFields.h"

IMPLEMENT_SERIAL(ProjectorPointAndNormal, CObject, 0)
IMPLEMENT_SERIAL(ProjectorPoints, ProjectorCommandItem, 0)
IMPLEMENT_DYNAMIC(ProjectorCommandItem, CObject)
IMPLEMENT_SERIAL(ProjectorTextIdentifier, ProjectorCommandItem, 0)

using namespace olmarek::packets;

void ProjectorPointAndNormal::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    m_point.Serialize(ar);
    m_normal.Serialize(ar);
    // The normal is stored even when this flag is 0, which keeps one layout for all points.
    SerializeFields(ar, m_bHasNormal);
}

void ProjectorPoints::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    m_points.SerializeObArray(ar);
}

void ProjectorPoints::ScaleLengths(double factor)
{
    for (unsigned long i = 0; i < m_points.GetSize(); ++i)
        m_points[i].m_point = m_points[i].m_point * factor;
}

void ProjectorTextIdentifier::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_text);
    m_placement.Serialize(ar);
    SerializeFields(ar, m_dHeight);
}
