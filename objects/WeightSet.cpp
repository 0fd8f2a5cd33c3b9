#include "objects/WeightSet.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(WeightSet, Vector, 0)

void WeightSet::Serialize(CArchive& ar)
{
    Vector::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_weight << m_name;
    } else {
        BYTE version;
        ar >> version >> m_weight >> m_name;
    }
}
