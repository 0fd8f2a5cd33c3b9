#include "plans/QuickMPAssignments.h"

IMPLEMENT_SERIAL(QuickMPAssignments, CObject, 0)

void QuickMPAssignments::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << LONG(0);
    } else {
        LONG version;
        ar >> version;
    }
    m_holders.SerializeObArray(ar);
}
