#include "plans/EmbeddedMP.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(EmbeddedMP, EmbeddedFile, 0)

void EmbeddedMP::Serialize(CArchive& ar)
{
    EmbeddedFile::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(1) << m_subroutine;
        return;
    }
    BYTE version;
    ar >> version;
    if (version >= 1)
        ar >> m_subroutine;
}
