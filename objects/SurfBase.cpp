#include "objects/SurfBase.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(SurfBase, Blob, 0)

void SurfBase::Serialize(CArchive& ar)
{
    Blob::Serialize(ar);
    if (ar.IsStoring()) {
        ar << BYTE(0) << WORD(displayCountU) << WORD(displayCountV);
        ar << displayStartU << displayStartV << displayEndU << displayEndV;
        return;
    }
    BYTE version;
    WORD countU, countV;
    ar >> version >> countU >> countV;
    ar >> displayStartU >> displayStartV >> displayEndU >> displayEndV;
    displayCountU = countU;
    displayCountV = countV;
}
