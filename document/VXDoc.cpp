#include "document/VXDoc.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(VXDoc, DatabaseItem, 0)

void VXDoc::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_name;
    } else {
        BYTE version;
        ar >> version >> m_name;
    }
}

void VXDoc::StopEditing() {}
