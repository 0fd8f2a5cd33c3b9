#include "plans/arguments/MPArgReturnDoubleList.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(MPArgReturnDoubleList, MPArgReturn, 0)

void MPArgReturnDoubleList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_value.Serialize(ar);
}
