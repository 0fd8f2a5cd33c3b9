#pragma once
// The request of the auto-correspond mode with proximity trigger: the nominal points or vectors the
// interface program measures near, the thresholds, and where its measurements go. Lengths in inches,
// positions and directions in the instrument's frame.
#include "olmarek/BKWObArray.h"
#include "olmarek/Vector.h"
#include "olmarek/packets/VXPacket.h"
#include "platform/core/CString.h"

class CStringArray;

// One nominal: a point, or a point with a unit direction (a vector); measured once matched.
class AutoMeasProximityElement : public CObject
{
    DECLARE_SERIAL(AutoMeasProximityElement)
public:
    AutoMeasProximityElement() = default;

    // Version BYTE 0, name, point, direction flag, direction, measured flag, error.
    void Serialize(CArchive& ar) override;

    bool HasDirection() const { return m_hasDirection != 0; }
    const Vector& GetDirection() const { return m_direction; }

    CString m_name;
    Vector m_point;
    LONG m_hasDirection = 0;
    Vector m_direction;
    LONG m_measured = 0;
    // The distance of the matched reading from the nominal.
    double m_error = 0.0;
};

class VXIPAutoMeasProximity : public VXPacket
{
    DECLARE_SERIAL(VXIPAutoMeasProximity)
public:
    VXIPAutoMeasProximity() = default;

    // Version BYTE 0, collection, group, project and measure-once flags, the three thresholds, then the
    // nominals as an object array.
    void Serialize(CArchive& ar) override;

    // Names, flags, thresholds and nominals cleared.
    void Clear();
    // Point distance threshold, vector axis threshold, tone ramp start zone.
    void SetTolerances(double point, double axis, double rampZone);
    void GetTolerances(double& point, double& axis, double& rampZone) const;
    void AddPoint(const CString& name, const Vector& point);
    void AddVector(const CString& name, const Vector& point, const Vector& direction);
    int GetElementCount() const { return int(m_elements.GetSize()); }
    const AutoMeasProximityElement& GetElement(int index) const { return *m_elements.GetAt(static_cast<unsigned long>(index)); }
    // Lines that describe the request, for the job log.
    void GetLogInfo(CStringArray& lines) const;

    // Matches a reading (a target centre `offset` away from the surface) against the nominals (only those
    // pending with pendingOnly): a point nominal within the point threshold, a vector nominal within the
    // axis threshold of its axis and the point threshold along it; the closest wins. On a match: name :=
    // the nominal's, and with markMeasured the nominal is measured. The outputs: the distance and the
    // distance from the axis (0 for a point); the result vector from the nominal to the reading, projected
    // onto the nominal's axis when the request projects and project is set, with its direction flag (-1
    // when the reading lies behind a vector nominal, else 1); the nominal and the reading as placed. Without
    // a match the name is left, and the outputs are those of the nearest nominal (any, when there is one).
    bool CheckPoint(const Vector& reading, double offset, bool markMeasured, bool pendingOnly, bool project,
                    CString& name, double& distance, double& axisDistance, Vector& resultStart, Vector& resultEnd,
                    int& resultFlag, Vector& nominal, Vector& placedReading);

    CString m_collection;
    CString m_group;
    LONG m_project = 0;
    LONG m_measureOnce = 0;

private:
    double m_pointThreshold = 0.0;
    double m_axisThreshold = 0.0;
    double m_rampZone = 0.0;
    BKWObArray<AutoMeasProximityElement> m_elements;
};
