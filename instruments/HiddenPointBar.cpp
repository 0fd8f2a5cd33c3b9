#include "instruments/HiddenPointBar.h"

#include "olmarek/Vector.h"
#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(HiddenPointBar, CObject, 0)

HiddenPointBar& HiddenPointBar::operator=(const HiddenPointBar& other)
{
    m_dDistanceAB = other.m_dDistanceAB;
    m_dDistanceToC = other.m_dDistanceToC;
    m_bMeasureFromA = other.m_bMeasureFromA;
    m_dToleranceAB = other.m_dToleranceAB;
    return *this;
}

bool HiddenPointBar::operator==(const HiddenPointBar& other) const
{
    return m_dDistanceAB == other.m_dDistanceAB && m_dDistanceToC == other.m_dDistanceToC &&
           m_bMeasureFromA == other.m_bMeasureFromA && m_dToleranceAB == other.m_dToleranceAB;
}

void HiddenPointBar::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_dDistanceAB << m_dDistanceToC << m_bMeasureFromA << m_dToleranceAB;
        return;
    }
    BYTE version;
    ar >> version >> m_dDistanceAB >> m_dDistanceToC >> m_bMeasureFromA;
    if (version >= 1)
        ar >> m_dToleranceAB;
}

bool HiddenPointBar::ComputeHiddenPoint(const Vector& a, const Vector& b, Vector& c) const
{
    Vector direction = b - a;
    const double measured = direction.Length();
    direction.Normalize();
    c = (m_bMeasureFromA ? a : b) + direction * m_dDistanceToC;
    return m_dToleranceAB > 0.0 && std::fabs(measured - m_dDistanceAB) > m_dToleranceAB;
}
