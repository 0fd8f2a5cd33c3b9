/*
 * Keeps a list of nominals with their thresholds and matches readings against them. AddPoint and
 * AddVector fill the list; CheckPoint scans it for a reading and falls back to the nearest nominal
 * for its outputs when none is within tolerance. A match can mark its nominal as measured, and
 * later calls with pendingOnly then pass over it. The thresholds start at zero, so SetTolerances
 * or a loaded record has to come before matching.
 */
#include "olmarek/packets/VXIPAutoMeasProximity.h"

#include "olmarek/packets/PacketFields.h"
#include "platform/core/Arrays.h"

#include <cmath>

IMPLEMENT_SERIAL(AutoMeasProximityElement, CObject, 0)
IMPLEMENT_SERIAL(VXIPAutoMeasProximity, VXPacket, 0)

using namespace olmarek::packets;

void AutoMeasProximityElement::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_name);
    m_point.Serialize(ar);
    SerializeFields(ar, m_hasDirection);
    // The direction is stored for plain points too, so the record layout does not depend on the
    // flag.
    m_direction.Serialize(ar);
    SerializeFields(ar, m_measured, m_error);
}

void VXIPAutoMeasProximity::Serialize(CArchive& ar)
{
    SerializeVersion(ar);
    SerializeFields(ar, m_collection, m_group, m_project, m_measureOnce, m_pointThreshold, m_axisThreshold,
                    m_rampZone);
    m_elements.SerializeObArray(ar);
}

void VXIPAutoMeasProximity::Clear()
{
    m_collection.Empty();
    m_group.Empty();
    m_project = 0;
    m_measureOnce = 0;
    m_pointThreshold = m_axisThreshold = m_rampZone = 0.0;
    m_elements.DeleteAll();
}

void VXIPAutoMeasProximity::SetTolerances(double point, double axis, double rampZone)
{
    m_pointThreshold = point;
    m_axisThreshold = axis;
    m_rampZone = rampZone;
}

void VXIPAutoMeasProximity::GetTolerances(double& point, double& axis, double& rampZone) const
{
    point = m_pointThreshold;
    axis = m_axisThreshold;
    rampZone = m_rampZone;
}

void VXIPAutoMeasProximity::AddPoint(const CString& name, const Vector& point)
{
    auto* element = new AutoMeasProximityElement;
    element->m_name = name;
    element->m_point = point;
    m_elements.Add(element);
}

void VXIPAutoMeasProximity::AddVector(const CString& name, const Vector& point, const Vector& direction)
{
    auto* element = new AutoMeasProximityElement;
    element->m_name = name;
    element->m_point = point;
    element->m_hasDirection = 1;
    element->m_direction = direction;
    m_elements.Add(element);
}

void VXIPAutoMeasProximity::GetLogInfo(CStringArray& lines) const
{
    int vectors = 0;
    for (unsigned long i = 0; i < m_elements.GetSize(); ++i)
        vectors += m_elements[i].HasDirection() ? 1 : 0;
    CString line;
    line.Format("Nominal points: %d, nominal vectors: %d", int(m_elements.GetSize()) - vectors, vectors);
    lines.Add(line);
    line.Format("Point distance threshold: %f in, vector axis threshold: %f in, tone ramp start zone: %f in",
                m_pointThreshold, m_axisThreshold, m_rampZone);
    lines.Add(line);
    line.Format("Measurements into: %s::%s", m_collection.GetString(), m_group.GetString());
    lines.Add(line);
    lines.Add(m_project ? "Results projected to the nominal vectors" : "Results not projected");
}

bool VXIPAutoMeasProximity::CheckPoint(const Vector& reading, double offset, bool markMeasured, bool pendingOnly,
                                       bool project, CString& name, double& distance, double& axisDistance,
                                       Vector& resultStart, Vector& resultEnd, int& resultFlag, Vector& nominal,
                                       Vector& placedReading)
{
    // Two candidates are tracked: best is the closest nominal within tolerance, nearest the
    // closest one considered at all. A near miss can then still report its distances.
    AutoMeasProximityElement* best = nullptr;
    AutoMeasProximityElement* nearest = nullptr;
    double bestDistance = 0.0, nearestDistance = 0.0;
    for (unsigned long i = 0; i < m_elements.GetSize(); ++i) {
        AutoMeasProximityElement& element = m_elements[i];
        if (pendingOnly && element.m_measured)
            continue;
        const Vector from = reading - element.m_point;
        // The clamp holds a reading closer than the offset at zero: with length 0.4 and offset
        // 0.5, d is 0, not -0.1. The comparisons below are strict, so on equal distances the
        // earlier nominal stays.
        const double d = std::max(from.Length() - offset, 0.0);
        if (!nearest || d < nearestDistance)
            nearest = &element, nearestDistance = d;
        bool within = d <= m_pointThreshold;
        if (element.HasDirection()) {
            // Splits the difference into a part along the axis and a rest across it, which needs a
            // unit direction. With from = (3, 4, 0) and direction (1, 0, 0), along is 3 and the
            // rest has length 4; the two are tested against separate thresholds.
            const double along = from.Dot(element.m_direction);
            within = std::fabs(along) <= m_pointThreshold &&
                     (from - element.m_direction * along).Length() <= m_axisThreshold;
        }
        if (within && (!best || d < bestDistance))
            best = &element, bestDistance = d;
    }
    AutoMeasProximityElement* chosen = best ? best : nearest;
    // With no nominals, or none pending under pendingOnly, the outputs keep the caller's values.
    if (!chosen)
        return false;
    const Vector from = reading - chosen->m_point;
    const double along = chosen->HasDirection() ? from.Dot(chosen->m_direction) : 0.0;
    distance = best ? bestDistance : nearestDistance;
    axisDistance = chosen->HasDirection() ? (from - chosen->m_direction * along).Length() : 0.0;
    resultStart = chosen->m_point;
    // Projection takes the argument, the request's flag and a direction together. In the example
    // above, with the nominal at the origin, the end is (3, 0, 0) instead of (3, 4, 0).
    resultEnd = project && m_project && chosen->HasDirection() ? chosen->m_point + chosen->m_direction * along : reading;
    // A point nominal has along = 0 and so gets 1.
    resultFlag = along < 0.0 ? -1 : 1;
    nominal = chosen->m_point;
    placedReading = resultEnd;
    // The outputs are filled by now, but the name and the measured mark belong to a real match
    // only.
    if (!best)
        return false;
    name = best->m_name;
    if (markMeasured) {
        best->m_measured = 1;
        // The error is measured to the result end, so after projection it holds just the part
        // along the axis, 3 in the example, and the offset is not taken off.
        best->m_error = resultEnd.Distance(best->m_point);
    }
    return true;
}
