/*
 * Decides how a cloud of a given size is thinned. GetEffectiveMode reduces the stored settings to
 * a mode for the point count, GetStride supplies the step for every-n-th reading, and
 * GetPointsKept combines the two into the resulting count.
 */
#include "surfacing/CloudThinner.h"

#include "platform/archive/CArchive.h"
#include "surfacing/Cloud.h"

IMPLEMENT_SERIAL(CloudThinner, CObject, 0)

CloudThinner& CloudThinner::operator=(const CloudThinner& other)
{
    m_nMode = other.m_nMode;
    m_nIncrement = other.m_nIncrement;
    m_nMinimum = other.m_nMinimum;
    m_nMaximum = other.m_nMaximum;
    return *this;
}

bool CloudThinner::operator==(const CloudThinner& other) const
{
    return m_nMode == other.m_nMode && m_nIncrement == other.m_nIncrement && m_nMinimum == other.m_nMinimum &&
           m_nMaximum == other.m_nMaximum;
}

void CloudThinner::SetDefaults()
{
    *this = CloudThinner();
}

void CloudThinner::SetNoThinning()
{
    m_nMode = noThinning;
    m_nIncrement = 1;
    m_nMinimum = 0;
    m_nMaximum = 0;
}

void CloudThinner::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The loading branch reads the same fields in the same order and widths; the mode passes
        // through a BYTE.
        ar << BYTE(0) << BYTE(m_nMode) << m_nIncrement << m_nMinimum << m_nMaximum;
    } else {
        BYTE version, mode;
        ar >> version >> mode >> m_nIncrement >> m_nMinimum >> m_nMaximum;
        m_nMode = mode;
    }
}

int CloudThinner::GetEffectiveMode(int count) const
{
    int mode = m_nMode;
    // The unsigned cast sends negative modes here too.
    if (unsigned(mode) >= 4)
        mode = 0;
    if (mode == 0)
        mode = noThinning;
    if (mode == everyNth && m_nIncrement <= 1)
        mode = noThinning;
    if (m_nMinimum != 0 && DWORD(count) <= m_nMinimum)
        mode = noThinning;
    // Tested after the minimum, so a count above the maximum is thinned even if the minimum has
    // just switched thinning off.
    if (m_nMaximum != 0 && DWORD(count) > m_nMaximum) {
        if (mode == noThinning)
            mode = everyNth;
    } else if (mode == randomSample) {
        mode = noThinning;
    }
    return mode;
}

int CloudThinner::GetStride(int count) const
{
    DWORD stride = m_nIncrement;
    if (m_nMaximum != 0 && m_nMaximum < DWORD(count)) {
        // With increment 5 and maximum 20000, 200000 points give a quotient of 10 and a stride of
        // 10; 30000 give 1, so the stride stays 5.
        const DWORD quotient = DWORD(count) / m_nMaximum;
        if (quotient >= m_nIncrement)
            stride = quotient;
    }
    // GetPointsKept divides by this, so it must not be 0.
    return stride == 0 ? 1 : int(stride);
}

int CloudThinner::GetPointsKept(const Cloud& cloud) const
{
    const int count = cloud.CountPoints();
    switch (GetEffectiveMode(count)) {
    case randomSample:
        return int(m_nMaximum);
    case everyNth: {
        const int stride = GetStride(count);
        // Rounds up: 11 points at stride 5 count as 3.
        return (count + stride - 1) / stride;
    }
    default:
        return count;
    }
}
