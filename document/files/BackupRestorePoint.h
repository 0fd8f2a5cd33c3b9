#pragma once
// One restore point: why and when the copy was made, where it lies, and the job log at that time.
#include "olmarek/LogWrapper.h"
#include "platform/core/CTime.h"

#include <memory>

class BackupRestorePoint : public CObject
{
    DECLARE_SERIAL(BackupRestorePoint)
public:
    BackupRestorePoint() = default;
    BackupRestorePoint(const BackupRestorePoint& other);
    BackupRestorePoint& operator=(const BackupRestorePoint& other);
    ~BackupRestorePoint() override = default;

    // Fills the record; the log keeps a snapshot of the source's latest entries.
    void Set(const CString& description, const CString& path, CTime time, const LogWrapper& source);

    const CString& GetDescription() const { return m_strDescription; }
    const CString& GetPath() const { return m_strPath; }
    CTime GetTime() const { return m_time; }
    const LogWrapper& GetLog() const { return *m_pLog; }

    // Version byte 0, description, path, the time (seconds since 1970), the log's record.
    void Serialize(CArchive& ar) override;

    CString m_strDescription;
    CString m_strPath;
    CTime m_time;
    // Owned; made empty with the record.
    std::unique_ptr<LogWrapper> m_pLog = std::make_unique<LogWrapper>();
};
