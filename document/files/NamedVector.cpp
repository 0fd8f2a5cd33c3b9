#include "document/files/NamedVector.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(NamedVector, CObject, 0)

void NamedVector::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strName;
    } else {
        BYTE version;
        ar >> version >> m_strName;
    }
    m_vector.Serialize(ar);
}
