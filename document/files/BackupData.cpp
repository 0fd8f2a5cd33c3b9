#include "document/files/BackupData.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(BackupData, CObject, 0)

void BackupData::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0);
    } else {
        BYTE version;
        ar >> version;
    }
    m_points.SerializeObArray(ar);
}
