/*
 * Writes and reads one restore-point record in a fixed field order, the time as a 64-bit number,
 * with the log last.
 */
#include "document/BackupRestorePoint.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(BackupRestorePoint, CObject, 0)

void BackupRestorePoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strDescription << m_strPath << m_time.GetTime();
    } else {
        BYTE version;
        LONGLONG time;
        // The version byte is read to step past it; no branch depends on it.
        ar >> version >> m_strDescription >> m_strPath >> time;
        m_time = CTime(time);
    }
    m_log.Serialize(ar);
}
