/*
 * Copies and serializes the fit's flags, accepting the older layout on reading.
 */
#include "fitting/FitDOFOpts.h"

#include "platform/archive/CArchive.h"

#include <algorithm>

IMPLEMENT_SERIAL(FitDOFOpts, CObject, 0)

void FitDOFOpts::CopyFrom(const FitDOFOpts& other)
{
    std::copy(std::begin(other.m_flags), std::end(other.m_flags), std::begin(m_flags));
}

void FitDOFOpts::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1);
        for (BYTE flag : m_flags)
            ar << flag;
        return;
    }
    BYTE version;
    ar >> version;
    // Version 0 stores seven flags, indices 0 to 6; the centroid flag at index 7 then keeps the
    // value the object already had.
    const int stored = version >= 1 ? flagCount : rotateAboutCentroid;
    for (int i = 0; i < stored; ++i) {
        BYTE flag;
        ar >> flag;
        m_flags[i] = flag ? 1 : 0;
    }
}
