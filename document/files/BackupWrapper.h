#pragma once
// The program's backup service: restore points of the open job and measurement backups, with
// their settings. Both are job files written into the backup directory; restore points are also
// listed for the program run, so the job can be put back to one of them. Old job files (versions
// 67 to 78) hold a settings block of the service, which SkipStoredSettings reads without changing
// the program's settings. Copies are named by the job's title and the second they were taken; a
// name already in use gets " (2)", " (3)", ... before the extension, so no copy overwrites another.
#include "document/files/BackupData.h"

#include <functional>
#include <memory>

class BackupWrapper : public CObject
{
    DECLARE_SERIAL(BackupWrapper)
public:
    BackupWrapper();
    BackupWrapper(const BackupWrapper&) = delete;
    BackupWrapper& operator=(const BackupWrapper&) = delete;
    ~BackupWrapper() override = default;

    // Writes a complete copy of the current job into the backup directory and lists it; the job
    // keeps its path, title, lock and modified state; the copy is saved as every save is (the right to
    // save jobs, the log lines). False (nothing listed) without a job or when the copy could not be
    // written. A non-zero quiet shows no progress.
    virtual bool CreateRestorePoint(const CString& description, int& quiet);
    // Opens the listed copy in place of the job, which keeps its own title and path, so the next
    // save writes the job's own file. The list survives, after any restore point the open took.
    virtual bool RestoreRestorePoint(unsigned& index);
    // The operator chooses a restore point; a restore point of the present job is taken first, then
    // the chosen one is restored. False when none was chosen or the restore failed.
    virtual bool ChooseAndRestore();
    // Deletes every restore-point record; the files stay.
    virtual void ClearRestorePoints();
    virtual void GetRestorePointOptions(int& enabled, int& onOpen, int& minutes, int& days) const;
    // Sets the options and stores all settings at once: the result of WriteSettings.
    virtual int SetRestorePointOptions(int& enabled, int& onOpen, int& minutes, int& days);
    // The idle check: a restore point and a measurement backup when their intervals have passed.
    // The result of the restore point, false when none was due.
    virtual bool CheckAutomaticBackups();
    // Deletes the files of the pattern ("folder/*.dov") older than the removal age, except
    // read-only files and folders; false when the pattern matches nothing.
    virtual bool RemoveOldFiles(const CString& pattern);
    // Old restore points and old measurement backups.
    virtual bool RemoveOldBackups();
    virtual void GetMeasurementBackupOptions(int& enabled, int& minutes) const;
    virtual int SetMeasurementBackupOptions(int& enabled, int& minutes);
    // Writes the job's measurements into the backup directory's "Measurements/" folder when they
    // changed since the last one written; the interval restarts either way.
    virtual bool SaveMeasurementsBackup(int& quiet);
    // The six settings in section "Settings" of the program's settings.
    virtual int ReadSettings();
    virtual int WriteSettings();
    // Reads the stored settings block of an old job file into scratch values; the restore points
    // it lists are loaded into the service's list.
    virtual void SkipStoredSettings(CArchive& ar);

    // The settings record of job files of versions 67 to 78: version byte 2, the restore-point
    // switch, minutes and removal days, the after-open switch, the measurement-backup switch and
    // minutes (each 32-bit), then the restore-point list. Reading takes the values of the record's
    // version.
    void Serialize(CArchive& ar) override;

    const BackupData& GetRestorePoints() const { return *m_pRestorePoints; }
    // The folder the copies go to, ending in "/"; the application sets it once its folders exist.
    void SetBackupDirectory(const CString& directory) { m_strBackupDir = directory; }
    const CString& GetBackupDirectory() const { return m_strBackupDir; }
    // The clock of the intervals, the file names and the removal age: the system's unless set.
    void SetClock(std::function<CTime()> clock);
    CTime Now() const { return m_clock(); }

    // The file names of the copies taken at a time, after the backup directory.
    static CString RestorePointFileName(const CString& title, CTime time);
    static CString MeasurementsBackupFileName(const CString& title, CTime time);

    BOOL m_bRestorePointsEnabled = 1;
    BOOL m_bRestorePointOnOpen = 1;
    int m_nRestorePointMinutes = 15;
    int m_nRemoveAfterDays = 60;
    CTime m_lastRestorePointTime;

private:
    std::unique_ptr<BackupData> m_pRestorePoints = std::make_unique<BackupData>();

public:
    BOOL m_bMeasurementBackupsEnabled = 1;
    int m_nMeasurementBackupMinutes = 5;
    CTime m_lastMeasurementBackupTime;

private:
    static bool IsDue(BOOL enabled, int minutes, CTime last, CTime now);

    CString m_strBackupDir;
    std::function<CTime()> m_clock;
};
