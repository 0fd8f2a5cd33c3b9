/*
 * Archives one result as a version byte and fields in a fixed order, with later additions at the
 * end.
 */
#include "gdt/GDTResult.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(GDTResult, CObject, 0)

void GDTResult::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(2) << m_value << m_status << m_hasOutOfTolerance << m_outOfTolerance << m_hasDeviation
           << m_distanceFromNominal;
        return;
    }
    BYTE version;
    ar >> version >> m_value >> m_status;
    // A version 0 record ends after the status and a version 1 record after the out-of-tolerance
    // amount; fields not read keep the values the object already had.
    if (version >= 1)
        ar >> m_hasOutOfTolerance >> m_outOfTolerance;
    if (version >= 2)
        ar >> m_hasDeviation >> m_distanceFromNominal;
}
