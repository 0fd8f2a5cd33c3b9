#pragma once

#include "gdtengine/model/Point.h"

#include <vector>

namespace GDTAnalysis
{

// A probe-ball centre with its normals, the nominal point and the probe radius.
class CProbePoint
{
public:
    CProbePoint() = default;
    CProbePoint(const CPoint& actual, const CVector& actualNormal, const CPoint& nominal, const CVector& nominalNormal,
                double probeRadius)
        : m_actual(actual), m_actualNormal(actualNormal), m_nominal(nominal), m_nominalNormal(nominalNormal),
          m_probeRadius(probeRadius)
    {
    }
    CProbePoint(const CPoint& actual, const CVector& actualNormal, double probeRadius)
        : m_actual(actual), m_actualNormal(actualNormal), m_probeRadius(probeRadius)
    {
    }
    virtual ~CProbePoint() = default;
    CProbePoint(const CProbePoint&) = default;
    CProbePoint& operator=(const CProbePoint&) = default;

    CPoint GetActualPoint() const { return m_actual; }
    CVector GetActualNormal() const { return m_actualNormal; }
    CPoint GetNominalPoint() const { return m_nominal; }
    CVector GetNominalNormal() const { return m_nominalNormal; }
    double GetProbeRadius() const { return m_probeRadius; }
    void SetActualPoint(const CPoint& p) { m_actual = p; }
    void SetActualNormal(const CVector& n) { m_actualNormal = n; }
    void SetNominalPoint(const CPoint& p) { m_nominal = p; }
    void SetNominalNormal(const CVector& n) { m_nominalNormal = n; }
    void SetProbeRadius(double r) { m_probeRadius = r; }

    // The actual point moved by the probe radius along `direction` (not normalised).
    CPoint GetOffsetPoint(const CVector& direction) const { return m_actual + direction * m_probeRadius; }

private:
    CPoint m_actual;
    CVector m_actualNormal;
    CPoint m_nominal;
    CVector m_nominalNormal;
    double m_probeRadius = 0.0;
};

// One surface location seen from two sides: the measured pair and the reference pair.
class CCompPt
{
public:
    CCompPt() = default;
    CCompPt(const CPoint& point1, const CUnitVector& normal1, const CPoint& point2, const CUnitVector& normal2)
        : m_point1(point1), m_normal1(normal1), m_point2(point2), m_normal2(normal2)
    {
    }
    virtual ~CCompPt() = default;
    CCompPt(const CCompPt& other)
        : m_point1(other.m_point1), m_normal1(CVector(other.m_normal1)), m_point2(other.m_point2),
          m_normal2(CVector(other.m_normal2))
    {
    }
    CCompPt& operator=(const CCompPt&) = default;

    CPoint GetPoint1() const { return m_point1; }
    CVector GetNormal1() const { return m_normal1; }
    CPoint GetPoint2() const { return m_point2; }
    CVector GetNormal2() const { return m_normal2; }
    void SetPoint1(const CPoint& p) { m_point1 = p; }
    void SetNormal1(const CVector& n) { m_normal1 = n; }
    void SetPoint2(const CPoint& p) { m_point2 = p; }
    void SetNormal2(const CVector& n) { m_normal2 = n; }

private:
    CPoint m_point1;
    CUnitVector m_normal1;
    CPoint m_point2;
    CUnitVector m_normal2;
};

// Each probe point moved by its probe radius against its actual normal (kept where that normal is not
// set), paired with its nominal point and normal.
inline std::vector<CCompPt> ProbeCompensatedContacts(const std::vector<CProbePoint>& probes)
{
    std::vector<CCompPt> contacts;
    contacts.reserve(probes.size());
    for (const CProbePoint& probe : probes) {
        const CUnitVector u(probe.GetActualNormal());
        const CPoint measured =
            u.IsValid() ? probe.GetActualPoint() + CVector(u) * -probe.GetProbeRadius() : probe.GetActualPoint();
        contacts.emplace_back(measured, u, probe.GetNominalPoint(), CUnitVector(probe.GetNominalNormal()));
    }
    return contacts;
}

} // namespace GDTAnalysis
