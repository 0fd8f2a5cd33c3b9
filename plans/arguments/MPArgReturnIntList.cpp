#include "plans/arguments/MPArgReturnIntList.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MPArgReturnIntList, MPArgReturn, 0)

void MPArgReturnIntList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_value.Serialize(ar);
}
