#include "document/files/BackupRestorePoint.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(BackupRestorePoint, CObject, 0)

namespace
{
// The job-log entries a restore point keeps.
constexpr int kLogSnapshotEntries = 20;
} // namespace

void BackupRestorePoint::Set(const CString& description, const CString& path, CTime time, const LogWrapper& source)
{
    m_strDescription = description;
    m_strPath = path;
    m_time = time;
    m_log.CopyLog(source, kLogSnapshotEntries);
}

void BackupRestorePoint::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(0) << m_strDescription << m_strPath << m_time.GetTime();
    } else {
        BYTE version;
        LONGLONG time;
        ar >> version >> m_strDescription >> m_strPath >> time;
        m_time = CTime(time);
    }
    m_log.Serialize(ar);
}
