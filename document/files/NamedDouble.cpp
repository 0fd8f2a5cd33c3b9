#include "document/files/NamedDouble.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(NamedDouble, CObject, 0)

void NamedDouble::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strName << m_dValue;
    } else {
        BYTE version;
        ar >> version >> m_strName >> m_dValue;
    }
}
