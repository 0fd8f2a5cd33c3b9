#include "document/files/BackupWrapper.h"

#include "document/CTDoc.h"
#include "document/files/DSelectBackup.h"
#include "document/files/FileLock.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/BKWSerialize.h"
#include "olmarek/ui/DlgFontCode.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CFileFind.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CWinApp.h"

#include <utility>

IMPLEMENT_SERIAL(BackupWrapper, CObject, 0)

namespace
{

constexpr const char* kSection = "Settings";
constexpr LONGLONG kSecondsPerDay = 24 * 60 * 60;

// The path itself when no file holds it yet, else the first free one with " (2)", " (3)", ... before
// the extension: two copies taken in the same second must not overwrite each other.
CString FreeBackupPath(const CString& path)
{
    if (!platform::PathExists(path))
        return path;
    const int dot = path.ReverseFind('.');
    const CString stem = dot < 0 ? path : path.Left(dot);
    const CString extension = dot < 0 ? CString() : path.Mid(dot);
    for (int n = 2;; ++n) {
        CString candidate;
        candidate.Format("%s (%d)%s", stem, n, extension);
        if (!platform::PathExists(candidate))
            return candidate;
    }
}

// Shows the progress display unless the work is quiet.
void OpenProgress(BKWProgress& progress, int quiet, const char* title, const CString& path)
{
    if (!quiet) {
        progress.Start(BKWLang.Get(title));
        progress.SetMsg(path);
    }
}

} // namespace

BackupWrapper::BackupWrapper()
{
    SetClock(nullptr);
    m_lastRestorePointTime = m_lastMeasurementBackupTime = Now();
}

void BackupWrapper::SetClock(std::function<CTime()> clock)
{
    m_clock = clock ? std::move(clock) : std::function<CTime()>([] { return CTime::GetCurrentTime(); });
}

CString BackupWrapper::RestorePointFileName(const CString& title, CTime time)
{
    CString name;
    name.Format("%s %1d-%1d-%1d_%1d.%1d.%1d.dov", title, time.GetYear(), time.GetMonth(), time.GetDay(),
                time.GetHour(), time.GetMinute(), time.GetSecond());
    return name;
}

CString BackupWrapper::MeasurementsBackupFileName(const CString& title, CTime time)
{
    CString name;
    name.Format("%s %s %1d-%1d-%1d_%1d.%1d.%1d.dov", title, BKWLang.Get("(Measurements)"), time.GetYear(),
                time.GetMonth(), time.GetDay(), time.GetHour(), time.GetMinute(), time.GetSecond());
    return name;
}

bool BackupWrapper::CreateRestorePoint(const CString& description, int& quiet)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return false;
    const CTime now = Now();
    const CString path = FreeBackupPath(m_strBackupDir + RestorePointFileName(document->GetTitle(), now));
    BKWProgress progress;
    OpenProgress(progress, quiet, "Saving to backup file...", path);

    // The job's save writes the copy; the job keeps its path, title and lock. The save clears the
    // modified flag, which a backup must not.
    const BOOL wasModified = document->IsModified();
    bool saved = false;
    {
        CTDoc::CopySave copy(*document);
        saved = document->SaveTo(path);
    }
    document->SetModifiedFlag(wasModified);
    if (saved) {
        auto* point = new BackupRestorePoint;
        point->Set(description, path, now, document->GetJobLog());
        m_pRestorePoints->m_points.Add(point);
        document->AddLogEntry(BKWLang.Get("Backup Saved :") + path, LogEntry::eFileEvent);
        m_lastRestorePointTime = Now();
    }
    return saved;
}

bool BackupWrapper::ChooseAndRestore()
{
    DSelectBackup dialog(*m_pRestorePoints);
    DlgFontCode::PreModalWithFont(&dialog, DSelectBackup::IDD);
    if (dialog.DoModal() != IDOK || dialog.m_nSelected < 0)
        return false;
    int quiet = 1;
    CreateRestorePoint(BKWLang.Get("Automatically Created Prior to Restore"), quiet);
    unsigned chosen = unsigned(dialog.m_nSelected);
    return RestoreRestorePoint(chosen);
}

bool BackupWrapper::RestoreRestorePoint(unsigned& index)
{
    if (index >= m_pRestorePoints->m_points.GetSize())
        return false;
    CTDoc* document = GetCurrentDoc();
    CWinApp* app = AfxGetApp();
    if (!document || !app)
        return false;
    const CString title = document->GetTitle();
    const CString jobPath = document->GetPathName();
    document->SetModifiedFlag(FALSE);
    const CString backupPath = m_pRestorePoints->m_points[index].GetPath();

    // Opening a job empties the list: it waits aside and follows whatever the open lists.
    BackupData aside;
    for (unsigned long i = 0; i < m_pRestorePoints->m_points.GetSize(); ++i)
        aside.m_points.Add(m_pRestorePoints->m_points.GetAt(i));
    m_pRestorePoints->m_points.RemoveAll();

    auto* restored = dynamic_cast<CTDoc*>(app->OpenDocumentFile(backupPath));
    if (!restored)
        return false;
    for (unsigned long i = 0; i < aside.m_points.GetSize(); ++i)
        m_pRestorePoints->m_points.Add(aside.m_points.GetAt(i));
    aside.m_points.RemoveAll();
    restored->SetPathName(jobPath);
    restored->SetTitle(title);
    restored->m_pFileLock->Unlock(); // the lock on the backup file goes back to the job's own file
    if (!jobPath.IsEmpty())
        restored->m_pFileLock->Lock(jobPath);
    return true;
}

void BackupWrapper::ClearRestorePoints()
{
    m_pRestorePoints->m_points.DeleteAll();
}

void BackupWrapper::GetRestorePointOptions(int& enabled, int& onOpen, int& minutes, int& days) const
{
    enabled = m_bRestorePointsEnabled;
    onOpen = m_bRestorePointOnOpen;
    minutes = m_nRestorePointMinutes;
    days = m_nRemoveAfterDays;
}

int BackupWrapper::SetRestorePointOptions(int& enabled, int& onOpen, int& minutes, int& days)
{
    m_bRestorePointsEnabled = enabled;
    m_bRestorePointOnOpen = onOpen;
    m_nRestorePointMinutes = minutes;
    m_nRemoveAfterDays = days;
    return WriteSettings();
}

void BackupWrapper::GetMeasurementBackupOptions(int& enabled, int& minutes) const
{
    enabled = m_bMeasurementBackupsEnabled;
    minutes = m_nMeasurementBackupMinutes;
}

int BackupWrapper::SetMeasurementBackupOptions(int& enabled, int& minutes)
{
    m_bMeasurementBackupsEnabled = enabled;
    m_nMeasurementBackupMinutes = minutes;
    return WriteSettings();
}

bool BackupWrapper::IsDue(BOOL enabled, int minutes, CTime last, CTime now)
{
    return enabled && minutes > 0 && (now - last).GetTotalSeconds() > LONGLONG(minutes) * 60;
}

bool BackupWrapper::CheckAutomaticBackups()
{
    bool result = false;
    int quiet = 1;
    if (IsDue(m_bRestorePointsEnabled, m_nRestorePointMinutes, m_lastRestorePointTime, Now()))
        result = CreateRestorePoint(BKWLang.Get("Automatic Restore Point Creation"), quiet);
    if (IsDue(m_bMeasurementBackupsEnabled, m_nMeasurementBackupMinutes, m_lastMeasurementBackupTime, Now()))
        SaveMeasurementsBackup(quiet);
    return result;
}

bool BackupWrapper::SaveMeasurementsBackup(int& quiet)
{
    CTDoc* document = GetCurrentDoc();
    if (!document)
        return false;
    const CString path =
        FreeBackupPath(m_strBackupDir + "Measurements/" + MeasurementsBackupFileName(document->GetTitle(), Now()));
    BKWProgress progress;
    OpenProgress(progress, quiet, "Saving measurements to backup file...", path);

    bool written = false;
    if (document->GetMeasurementsChanged()) {
        CTDoc* copy = document->CreateMeasurementsCopy();
        if (copy && BKWSerialize::WriteUsingSerialize(path, copy) == 1) {
            document->SetMeasurementsChanged(false);
            document->AddLogEntry(BKWLang.Get("Measurements Backup Saved :") + path, LogEntry::eFileEvent);
            written = true;
        }
        document->DeleteMeasurementsCopy(copy);
    }
    m_lastMeasurementBackupTime = Now();
    return written;
}

bool BackupWrapper::RemoveOldFiles(const CString& pattern)
{
    CFileFind finder;
    if (!finder.FindFile(pattern))
        return false;
    const CTime now = Now();
    const LONGLONG maximumAge = LONGLONG(m_nRemoveAfterDays) * kSecondsPerDay;
    bool more = true;
    while (more) {
        more = finder.FindNextFile();
        if (finder.IsDots() || finder.IsReadOnly() || finder.IsDirectory())
            continue;
        CTime created;
        if (finder.GetCreationTime(created) && (now - created).GetTotalSeconds() > maximumAge)
            platform::DeleteFile(finder.GetFilePath()); // a file that stays is left alone
    }
    return true;
}

bool BackupWrapper::RemoveOldBackups()
{
    RemoveOldFiles(m_strBackupDir + "*.dov");
    RemoveOldFiles(m_strBackupDir + "Measurements/" + "*.dov");
    return true;
}

int BackupWrapper::ReadSettings()
{
    const CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    auto flag = [app](const char* key, BOOL current) {
        return app->GetProfileInt(kSection, key, current) != 0 ? 1 : 0;
    };
    auto number = [app](const char* key, int current) { return int(app->GetProfileInt(kSection, key, current)); };
    m_bRestorePointsEnabled = flag("AutoBackupEnabled", m_bRestorePointsEnabled);
    m_bRestorePointOnOpen = flag("AutoBackupOnFileOpen", m_bRestorePointOnOpen);
    m_nRestorePointMinutes = number("AutoCreateRestorePointEveryMinutes", m_nRestorePointMinutes);
    m_nRemoveAfterDays = number("AutoRemoveRestorePointsAfterDays", m_nRemoveAfterDays);
    m_bMeasurementBackupsEnabled = flag("AutoMeasurementsBackupEnabled", m_bMeasurementBackupsEnabled);
    m_nMeasurementBackupMinutes = number("AutoCreateMeasurementsBackupEveryMinutes", m_nMeasurementBackupMinutes);
    return 1;
}

int BackupWrapper::WriteSettings()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return 1;
    app->WriteProfileInt(kSection, "AutoBackupEnabled", m_bRestorePointsEnabled ? 1 : 0);
    app->WriteProfileInt(kSection, "AutoBackupOnFileOpen", m_bRestorePointOnOpen ? 1 : 0);
    app->WriteProfileInt(kSection, "AutoCreateRestorePointEveryMinutes", m_nRestorePointMinutes);
    app->WriteProfileInt(kSection, "AutoRemoveRestorePointsAfterDays", m_nRemoveAfterDays);
    app->WriteProfileInt(kSection, "AutoMeasurementsBackupEnabled", m_bMeasurementBackupsEnabled ? 1 : 0);
    app->WriteProfileInt(kSection, "AutoCreateMeasurementsBackupEveryMinutes", m_nMeasurementBackupMinutes);
    return 1;
}

void BackupWrapper::SkipStoredSettings(CArchive& ar)
{
    // The settings go into a scratch service; the restore points into this one's list.
    BackupWrapper scratch;
    std::swap(scratch.m_pRestorePoints, m_pRestorePoints);
    try {
        scratch.Serialize(ar);
    } catch (...) {
        std::swap(scratch.m_pRestorePoints, m_pRestorePoints);
        throw;
    }
    std::swap(scratch.m_pRestorePoints, m_pRestorePoints);
}

void BackupWrapper::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << BYTE(2) << LONG(m_bRestorePointsEnabled) << LONG(m_nRestorePointMinutes) << LONG(m_nRemoveAfterDays)
           << LONG(m_bRestorePointOnOpen) << LONG(m_bMeasurementBackupsEnabled) << LONG(m_nMeasurementBackupMinutes);
    } else {
        BYTE version;
        LONG enabled, minutes, days;
        ar >> version >> enabled >> minutes >> days;
        m_bRestorePointsEnabled = enabled;
        m_nRestorePointMinutes = minutes;
        m_nRemoveAfterDays = days;
        if (version >= 1) {
            LONG onOpen;
            ar >> onOpen;
            m_bRestorePointOnOpen = onOpen;
        }
        if (version >= 2) {
            LONG measurementsEnabled, measurementMinutes;
            ar >> measurementsEnabled >> measurementMinutes;
            m_bMeasurementBackupsEnabled = measurementsEnabled;
            m_nMeasurementBackupMinutes = measurementMinutes;
        }
    }
    m_pRestorePoints->Serialize(ar);
}
