#include "document/files/CallDouble.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CallDouble, CObject, 0)

void CallDouble::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_value;
    } else {
        BYTE version;
        ar >> version >> m_value;
    }
}
