#include "document/EmbeddedFile.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(EmbeddedFile, DatabaseItem, 0)

void EmbeddedFile::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_name;
        m_notes.Serialize(ar);
        return;
    }
    BYTE version;
    ar >> version >> m_name;
    if (version >= 1)
        m_notes.Serialize(ar);
}
