// Cloud: its record in the job file.
#include "surfacing/Cloud.h"

#include "platform/archive/CArchive.h"

#include <cmath>

namespace
{
// Offsets that older programs could leave unset, and infinite ones, come back as 0.
double SaneOffset(double offset)
{
    return std::isfinite(offset) && offset <= 1000000.0 ? offset : 0.0;
}
} // namespace

void Cloud::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << kVersion << m_planarOffset << m_radialOffset;
        m_blocks.SerializeObArray(ar);
        return;
    }
    BYTE version;
    ar >> version;
    LONG skipped;
    if (version == 0)
        ar >> skipped;
    if (version < 3)
        ar >> skipped >> skipped;
    m_planarOffset = m_radialOffset = 0.0;
    if (version >= 4) {
        ar >> m_planarOffset >> m_radialOffset;
        m_planarOffset = SaneOffset(m_planarOffset);
        m_radialOffset = SaneOffset(m_radialOffset);
    }
    PointsChanged();
    m_blocks.SerializeObArray(ar);
    RepackBlocks();
}
