#include "plans/arguments/MPArgReturnDoubleList.h"

#include "platform/archive/CArchive.h"

#include <cmath>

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

bool MPArgReturnDoubleList::HoldsFiniteNumbers() const
{
    for (INT_PTR i = 0; i < m_value.GetSize(); ++i)
        if (!std::isfinite(m_value[i]))
            return false;
    return true;
}
