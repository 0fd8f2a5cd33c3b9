/*
 * Stores, copies and checks the two option blocks of a colorization value, going through the
 * scale's options before the display options.
 */
#include "plans/values/MPColorizationOptions.h"

#include "platform/archive/CArchive.h"

#include <cmath>

IMPLEMENT_SERIAL(MPColorizationOptions, CObject, 0)

void MPColorizationOptions::Serialize(CArchive& ar)
{
    // On reading, the byte is consumed but selects nothing: both parts follow in the same layout
    // whatever it holds.
    BYTE version = 0;
    if (ar.IsStoring())
        ar << version;
    else
        ar >> version;
    m_colorOptions.Serialize(ar);
    m_displayOptions.Serialize(ar);
}

void MPColorizationOptions::CopyFrom(const MPColorizationOptions& other)
{
    if (&other == this)
        return;
    m_colorOptions = other.m_colorOptions;
    m_displayOptions.Copy(other.m_displayOptions);
}

bool MPColorizationOptions::HoldsFiniteNumbers() const
{
    // One NaN or infinity among these numbers is enough for false.
    const ColorObOpt& scale = m_colorOptions;
    for (double number :
         {scale.m_dHighSaturation, scale.m_dLowSaturation, scale.m_dHighTolerance, scale.m_dLowTolerance,
          scale.m_highColor.x, scale.m_highColor.y, scale.m_highColor.z, scale.m_midColor.x, scale.m_midColor.y,
          scale.m_midColor.z, scale.m_lowColor.x, scale.m_lowColor.y, scale.m_lowColor.z,
          m_displayOptions.m_dMagnification, m_displayOptions.m_dBlotchSize})
        if (!std::isfinite(number))
            return false;
    return true;
}
