#include "document/files/BackupRestorePoint.h"

#include "platform/archive/CArchive.h"

IMPLEMENT_SERIAL(BackupRestorePoint, CObject, 0)

namespace
{
// The job-log entries a restore point keeps.
constexpr int kLogSnapshotEntries = 20;
} // namespace

BackupRestorePoint::BackupRestorePoint(const BackupRestorePoint& other)
    : CObject(other), m_strDescription(other.m_strDescription), m_strPath(other.m_strPath), m_time(other.m_time),
      m_pLog(std::make_unique<LogWrapper>(*other.m_pLog))
{}

BackupRestorePoint& BackupRestorePoint::operator=(const BackupRestorePoint& other)
{
    m_strDescription = other.m_strDescription;
    m_strPath = other.m_strPath;
    m_time = other.m_time;
    *m_pLog = *other.m_pLog;
    return *this;
}

void BackupRestorePoint::Set(const CString& description, const CString& path, CTime time, const LogWrapper& source)
{
    m_strDescription = description;
    m_strPath = path;
    m_time = time;
    m_pLog->CopyLog(source, kLogSnapshotEntries);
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
    m_pLog->Serialize(ar);
}
