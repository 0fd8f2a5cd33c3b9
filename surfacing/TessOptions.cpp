/*
 * Copies, scales and archives the limits for tessellation. Scaling touches only the lengths, since
 * the angle and aspect ratio have no unit, and a limit switched off by 0 stays off. Reading
 * follows the order of writing exactly.
 */
#include "surfacing/TessOptions.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(TessOptions, CObject, 0)

void TessOptions::CopyFrom(const TessOptions& other)
{
    m_dEdgeAngle = other.m_dEdgeAngle;
    m_dChordalDeviation = other.m_dChordalDeviation;
    m_dMaxEdgeLength = other.m_dMaxEdgeLength;
    m_dMaxAspectRatio = other.m_dMaxAspectRatio;
}

void TessOptions::Scale(double factor)
{
    m_dChordalDeviation *= factor;
    m_dMaxEdgeLength *= factor;
}

void TessOptions::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_dEdgeAngle << m_dChordalDeviation << m_dMaxEdgeLength << m_dMaxAspectRatio;
    } else {
        BYTE version;
        ar >> version >> m_dEdgeAngle >> m_dChordalDeviation >> m_dMaxEdgeLength >> m_dMaxAspectRatio;
    }
}
