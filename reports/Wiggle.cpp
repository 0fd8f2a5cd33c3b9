#include "reports/Wiggle.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(Wiggle, DatabaseItem, 0)

void Wiggle::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
}

void Wiggle::CloseWindow() {}
