#include "gdt/InspAutoFilterSettings.h"

#include "platform/archive/CArchive.h"

using Settings = InspAutoFilter::Settings;
IMPLEMENT_SERIAL_AS(Settings, CObject, 0, "InspAutoFilter::Settings")

Settings& Settings::operator=(const Settings& other)
{
    if (this == &other)
        return *this;
    m_dSurfaceOffset = other.m_dSurfaceOffset;
    m_dEdgeOffset = other.m_dEdgeOffset;
    m_thinning = other.m_thinning;
    m_nMode = other.m_nMode;
    m_nGrouping = other.m_nGrouping;
    m_nOffsetDirection = other.m_nOffsetDirection;
    m_bEnforceMaxPoints = other.m_bEnforceMaxPoints;
    m_nMaxPointsPerFace = other.m_nMaxPointsPerFace;
    return *this;
}

bool Settings::operator==(const Settings& other) const
{
    return m_dSurfaceOffset == other.m_dSurfaceOffset && m_dEdgeOffset == other.m_dEdgeOffset &&
           m_thinning == other.m_thinning && m_nMode == other.m_nMode && m_nGrouping == other.m_nGrouping &&
           m_nOffsetDirection == other.m_nOffsetDirection && m_bEnforceMaxPoints == other.m_bEnforceMaxPoints &&
           m_nMaxPointsPerFace == other.m_nMaxPointsPerFace;
}

void Settings::ScaleLengths(double factor)
{
    m_dSurfaceOffset *= factor;
    m_dEdgeOffset *= factor;
}

void Settings::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(2) << m_dSurfaceOffset << m_dEdgeOffset << BYTE(m_nMode) << BYTE(m_nGrouping)
           << BYTE(m_nOffsetDirection) << LONG(m_bEnforceMaxPoints) << m_nMaxPointsPerFace;
    } else {
        BYTE version, mode, grouping;
        ar >> version >> m_dSurfaceOffset >> m_dEdgeOffset >> mode >> grouping;
        m_nMode = mode;
        m_nGrouping = grouping;
        if (version >= 1) {
            BYTE direction;
            ar >> direction;
            m_nOffsetDirection = direction;
        }
        if (version >= 2)
            ar >> m_bEnforceMaxPoints >> m_nMaxPointsPerFace;
    }
    m_thinning.Serialize(ar);
}
