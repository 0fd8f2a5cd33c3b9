#include "instruments/CribSheet.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(CribSheet, DatabaseItem, 0)

void CribSheet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
}
