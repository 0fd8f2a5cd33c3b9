#include "document/files/PLElement.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(PLElement, CObject, 0)

void PLElement::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strFirst << m_strSecond << m_flag;
    } else {
        BYTE version;
        ar >> version >> m_strFirst >> m_strSecond >> m_flag;
    }
}
