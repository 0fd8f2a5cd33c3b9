#include "olmarek/ColorObOpt.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(ColorObOpt, CObject, 0)

ColorObOpt& ColorObOpt::operator=(const ColorObOpt& other)
{
    m_nRangingMethod = other.m_nRangingMethod;
    m_dHighSaturation = other.m_dHighSaturation;
    m_dLowSaturation = other.m_dLowSaturation;
    m_dHighTolerance = other.m_dHighTolerance;
    m_dLowTolerance = other.m_dLowTolerance;
    m_highColor = other.m_highColor;
    m_midColor = other.m_midColor;
    m_lowColor = other.m_lowColor;
    m_bMarkOutOfRange = other.m_bMarkOutOfRange;
    return *this;
}

bool ColorObOpt::operator==(const ColorObOpt& other) const
{
    return m_nRangingMethod == other.m_nRangingMethod && m_dHighSaturation == other.m_dHighSaturation &&
           m_dLowSaturation == other.m_dLowSaturation && m_dHighTolerance == other.m_dHighTolerance &&
           m_dLowTolerance == other.m_dLowTolerance && m_highColor == other.m_highColor &&
           m_midColor == other.m_midColor && m_lowColor == other.m_lowColor &&
           m_bMarkOutOfRange == other.m_bMarkOutOfRange;
}

void ColorObOpt::Scale(double factor)
{
    m_dHighSaturation *= factor;
    m_dLowSaturation *= factor;
    m_dHighTolerance *= factor;
    m_dLowTolerance *= factor;
}

void ColorObOpt::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << LONG(m_nRangingMethod) << m_dHighSaturation << m_dLowSaturation << m_dHighTolerance
           << m_dLowTolerance;
    } else {
        BYTE version;
        ar >> version >> m_nRangingMethod >> m_dHighSaturation >> m_dLowSaturation >> m_dHighTolerance >>
            m_dLowTolerance;
    }
    m_highColor.Serialize(ar);
    m_midColor.Serialize(ar);
    m_lowColor.Serialize(ar);
    if (ar.IsStoring())
        ar << LONG(m_bMarkOutOfRange);
    else
        ar >> m_bMarkOutOfRange;
}
