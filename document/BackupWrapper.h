#pragma once
// The program's backup service: restore points of the open job and measurement backups, with
// their settings. Old job files (versions 67 to 78) hold a settings block of the service, which
// SkipStoredSettings reads without changing the program's settings.
#include "document/BackupData.h"

class BackupWrapper : public CObject
{
    DECLARE_DYNAMIC(BackupWrapper)
public:
    BackupWrapper();
    BackupWrapper(const BackupWrapper&) = delete;
    BackupWrapper& operator=(const BackupWrapper&) = delete;
    ~BackupWrapper() override = default;

    // Deletes every restore-point record; the files stay.
    virtual void ClearRestorePoints();
    // Reads the stored settings block of an old job file into scratch values; the restore points
    // it lists are loaded into the service's list.
    virtual void SkipStoredSettings(CArchive& ar);

    const BackupData& GetRestorePoints() const { return m_restorePoints; }

    BOOL m_bRestorePointsEnabled = 1;
    BOOL m_bRestorePointOnOpen = 1;
    int m_nRestorePointMinutes = 15;
    int m_nRemoveAfterDays = 60;
    CTime m_lastRestorePointTime;
    BOOL m_bMeasurementBackupsEnabled = 1;
    int m_nMeasurementBackupMinutes = 5;
    CTime m_lastMeasurementBackupTime;

private:
    BackupData m_restorePoints;
};
