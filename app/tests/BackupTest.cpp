#include "app/tests/StartedApp.h"

#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionFolder.h"
#include "document/files/BackupWrapper.h"
#include "document/files/FileLock.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "objects/Blob.h"
#include "platform/core/FileSystem.h"
#include "platform/doc/CRecentFileList.h"
#include "platform/settings/SettingsStore.h"
#include "platform/ui/MessageBoxTypes.h"

#include <filesystem>
#include <string>

namespace
{

namespace fs = std::filesystem;

// The started program with the backup service on a clock the test moves.
class Backups : public StartedApp
{
protected:
    void SetUp() override
    {
        StartedApp::SetUp();
        now = backups().m_lastRestorePointTime;
        backups().SetClock([this] { return now; });
    }

    BackupWrapper& backups() const { return app.GetBackups(); }
    const BKWObArray<BackupRestorePoint>& points() const { return backups().GetRestorePoints().m_points; }
    int FilesIn(const CString& folder) const
    {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(folder.str()))
            count += entry.is_regular_file() ? 1 : 0;
        return count;
    }
    // Saves the job to a file of its own in the scratch folder.
    bool Restore(unsigned index) { return backups().RestoreRestorePoint(index); }
    CString SaveJobAs(const std::string& name)
    {
        const CString path(home / name);
        EXPECT_TRUE(Job().SaveTo(path));
        return path;
    }

    CTime now;
    int quiet = 1;
};

TEST_F(Backups, TheIdleCheckTakesARestorePointOnceTheIntervalHasPassed)
{
    struct Case {
        const char* name;
        BOOL enabled;
        int minutes;
        LONGLONG elapsed;
        bool taken;
    };
    const Case cases[] = {
        {"interval not yet over", 1, 15, 15 * 60, false}, {"interval over", 1, 15, 15 * 60 + 1, true},
        {"switched off", 0, 15, 100000, false},           {"zero minutes", 1, 0, 100000, false},
        {"negative minutes", 1, -5, 100000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        backups().ClearRestorePoints();
        backups().m_bRestorePointsEnabled = c.enabled;
        backups().m_nRestorePointMinutes = c.minutes;
        now = backups().m_lastRestorePointTime + CTimeSpan(c.elapsed);
        EXPECT_EQ(app.OnIdle(12000), FALSE);
        ASSERT_EQ(points().GetSize(), c.taken ? 1u : 0u);
        if (!c.taken)
            continue;
        const BackupRestorePoint& point = points()[0];
        EXPECT_EQ(point.GetDescription(), "Automatic Restore Point Creation");
        EXPECT_EQ(point.GetPath(), app.GetBackupDir() + BackupWrapper::RestorePointFileName(Job().GetTitle(), now));
        EXPECT_EQ(point.GetTime(), now);
        EXPECT_TRUE(platform::FileExists(point.GetPath()));
        EXPECT_GT(point.GetLog().GetCount(), 0);
        EXPECT_TRUE(LogHas(Job(), "Backup Saved :" + point.GetPath()));
        EXPECT_EQ(backups().m_lastRestorePointTime, now); // the next one waits a whole interval
        EXPECT_FALSE(backups().CheckAutomaticBackups());
    }
}

TEST_F(Backups, FileNamesCarryTheTitleAndTheLocalTimeWithoutLeadingZeros)
{
    const CTime time(2009, 7, 5, 9, 3, 7);
    EXPECT_EQ(BackupWrapper::RestorePointFileName("Bracket.dov", time), "Bracket.dov 2009-7-5_9.3.7.dov");
    EXPECT_EQ(BackupWrapper::MeasurementsBackupFileName("Bracket.dov", time),
              "Bracket.dov (Measurements) 2009-7-5_9.3.7.dov");
}

TEST_F(Backups, CopiesTakenInTheSameSecondKeepFilesOfTheirOwn)
{
    Job().m_nUnits = 2;
    ASSERT_TRUE(backups().CreateRestorePoint("first", quiet));
    Job().m_nUnits = 0;
    ASSERT_TRUE(backups().CreateRestorePoint("second", quiet));
    ASSERT_TRUE(backups().CreateRestorePoint("third", quiet));
    ASSERT_EQ(points().GetSize(), 3u);
    const CString named = app.GetBackupDir() + BackupWrapper::RestorePointFileName(Job().GetTitle(), now);
    EXPECT_EQ(points()[0].GetPath(), named);
    EXPECT_EQ(points()[1].GetPath(), named.Left(named.GetLength() - 4) + " (2).dov");
    EXPECT_EQ(points()[2].GetPath(), named.Left(named.GetLength() - 4) + " (3).dov");

    ASSERT_TRUE(Restore(1));
    EXPECT_EQ(Job().m_nUnits, 0);
    // Opening the copy listed a restore point of its own in front: find the first one by its name.
    for (unsigned i = 0; i < points().GetSize(); ++i)
        if (points()[i].GetDescription() == "first") {
            ASSERT_TRUE(Restore(i));
            EXPECT_EQ(Job().m_nUnits, 2);
            return;
        }
    ADD_FAILURE() << "the first restore point is no longer listed";
}

TEST_F(Backups, ARestorePointLeavesTheJobAsItWas)
{
    const CString jobPath = SaveJobAs("Bracket.dov");
    const CString title = Job().GetTitle();
    for (const BOOL modified : {TRUE, FALSE}) {
        SCOPED_TRACE(modified);
        Job().SetModifiedFlag(modified);
        ASSERT_TRUE(backups().CreateRestorePoint("User Requested Restore Point", quiet));
        EXPECT_EQ(Job().IsModified(), modified);
        EXPECT_EQ(Job().GetPathName(), jobPath);
        EXPECT_EQ(Job().GetTitle(), title);
        EXPECT_TRUE(Job().IsFileLocked());
    }
    // Both taken within one second: a file each.
    ASSERT_EQ(points().GetSize(), 2u);
    EXPECT_NE(points()[0].GetPath(), points()[1].GetPath());
    EXPECT_EQ(FilesIn(app.GetBackupDir()), 2);
}

TEST_F(Backups, AFailedCopyListsNothingAndIsTriedAgain)
{
    const CTime last = backups().m_lastRestorePointTime;
    backups().SetBackupDirectory(CString(home / "missing/"));
    now = last + CTimeSpan(16 * 60);
    host.AnswerMessageBox(IDOK, "Unable to write");
    EXPECT_FALSE(backups().CheckAutomaticBackups());
    EXPECT_EQ(points().GetSize(), 0u);
    EXPECT_EQ(backups().m_lastRestorePointTime, last);
}

TEST_F(Backups, RestoringPutsTheJobBackAndKeepsItsNameAndTheList)
{
    const CString jobPath = SaveJobAs("Bracket.dov");
    const CString title = Job().GetTitle();
    Job().m_nUnits = 2;
    ASSERT_TRUE(backups().CreateRestorePoint("millimetres", quiet));
    const CString backupPath = points()[0].GetPath();
    const std::string backupBytes = ScratchFolder::Read(backupPath.str());
    now += CTimeSpan(1);
    Job().m_nUnits = 0;
    ASSERT_TRUE(backups().CreateRestorePoint("metres", quiet));

    EXPECT_FALSE(Restore(2));
    now += CTimeSpan(1);
    ASSERT_TRUE(Restore(0));

    CTDoc& restored = Job();
    EXPECT_EQ(restored.m_nUnits, 2);
    EXPECT_EQ(restored.GetPathName(), jobPath);
    EXPECT_EQ(restored.GetTitle(), title);
    EXPECT_EQ(restored.m_pFileLock->GetPath(), jobPath);
    const CRecentFileList& recent = *app.GetRecentFileList();
    ASSERT_GE(recent.GetSize(), 1);
    EXPECT_EQ(recent[0], jobPath);
    ASSERT_EQ(points().GetSize(), 3u);
    EXPECT_EQ(points()[0].GetDescription(), "Auto Restore Point After File Open");
    EXPECT_EQ(points()[1].GetDescription(), "millimetres");
    EXPECT_EQ(points()[2].GetDescription(), "metres");

    // The next save writes the job's own file, not the backup.
    ASSERT_TRUE(restored.SaveTo(restored.GetPathName()));
    EXPECT_EQ(ScratchFolder::Read(backupPath.str()), backupBytes);
    CTDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(jobPath));
    EXPECT_EQ(reread.m_nUnits, 2);
}

TEST_F(Backups, ARestoreThatCannotOpenDropsTheListButNotTheFiles)
{
    ASSERT_TRUE(backups().CreateRestorePoint("", quiet));
    const CString backupPath = points()[0].GetPath();
    ScratchFolder::Write(backupPath.str(), "not a job");
    host.AnswerMessageBox(IDOK, "Unable to read");
    EXPECT_FALSE(Restore(0));
    EXPECT_EQ(points().GetSize(), 0u);
    EXPECT_TRUE(platform::FileExists(backupPath));
}

TEST_F(Backups, MeasurementBackupsAreWrittenOnlyAfterMeasurementsChanged)
{
    backups().m_bRestorePointsEnabled = 0;
    const CString folder = app.GetBackupDir() + "Measurements/";
    Job().GetDatabase().FindOrCreateCollection("Second");
    auto* instrument = new Instrument;
    Job().GetDatabase()[1].GetInstruments().Add(instrument);
    instrument->GetMeasurements().Add(new Measurement);
    instrument->GetMeasurements().Add(new Measurement);
    Job().SetMeasurementsChanged(true);

    now = backups().m_lastMeasurementBackupTime + CTimeSpan(5 * 60);
    backups().CheckAutomaticBackups();
    EXPECT_EQ(FilesIn(folder), 0); // the interval is not over

    now += CTimeSpan(1);
    backups().CheckAutomaticBackups();
    const CString path = folder + BackupWrapper::MeasurementsBackupFileName(Job().GetTitle(), now);
    ASSERT_TRUE(platform::FileExists(path));
    EXPECT_FALSE(Job().GetMeasurementsChanged());
    EXPECT_TRUE(LogHas(Job(), "Measurements Backup Saved :" + path));
    CTDoc copy;
    host.AnswerMessageBox(IDOK, "Invalid instrument type index encountered."); // a type without model row
    ASSERT_TRUE(copy.OnOpenDocument(path));
    ASSERT_EQ(copy.GetDatabase().GetSize(), Job().GetDatabase().GetSize());
    EXPECT_EQ(copy.GetDatabase()[1].GetName(), "Second");
    ASSERT_EQ(copy.GetDatabase()[1].GetInstruments().GetSize(), 1u);
    EXPECT_EQ(copy.GetDatabase()[1].GetInstruments().GetAt(0ul)->GetMeasurements().GetSize(), 2u);
    EXPECT_EQ(Job().GetDatabase()[1].GetInstruments().GetAt(0ul), instrument); // the job's own stays put
    EXPECT_EQ(instrument->GetMeasurements().GetSize(), 2u);

    // Unchanged measurements: no file, but the interval starts again.
    now += CTimeSpan(5 * 60 + 1);
    EXPECT_FALSE(backups().SaveMeasurementsBackup(quiet));
    EXPECT_EQ(FilesIn(folder), 1);
    EXPECT_EQ(backups().m_lastMeasurementBackupTime, now);
}

// The copy starts as a new job, whose frame sizes are in inches; in a millimetre job they are scaled.
// It keeps the job's folders of collections.
TEST_F(Backups, AMeasurementBackupHasTheJobsFoldersAndFrameSizesInTheJobsUnit)
{
    const CollectionRef second = Job().GetDatabase().FindOrCreateCollection("Second");
    Job().m_pCollectionFolders->AddItem(new CollectionFolder("Cell"));
    ASSERT_TRUE(Job().m_pCollectionFolders->MoveCollectionToFolder(second, "Cell"));
    for (BYTE units : {BYTE(2), BYTE(4)}) {
        SCOPED_TRACE(int(units));
        Job().m_nUnits = units;
        Job().SetMeasurementsChanged(true);
        ASSERT_TRUE(backups().SaveMeasurementsBackup(quiet));
        const CString folder = app.GetBackupDir() + "Measurements/";
        const CString path = folder + BackupWrapper::MeasurementsBackupFileName(Job().GetTitle(), now);
        CTDoc copy;
        ASSERT_TRUE(copy.OnOpenDocument(path));
        EXPECT_EQ(copy.m_nUnits, units);
        const double size = units == 2 ? 254.0 : 10.0;
        EXPECT_NEAR(copy.m_frameAxisLengths.x, size, 1e-9);
        EXPECT_NEAR(copy.m_frameAxisLengths.z, size, 1e-9);
        ASSERT_NE(copy.GetWorkingFrameObject(), nullptr);
        EXPECT_EQ(copy.GetWorkingFrameObject()->GetName(), "WORLD");
        CollectionFolder* cell = nullptr;
        ASSERT_TRUE(copy.m_pCollectionFolders->FindFolderByName("Cell", cell));
        CollectionRefFolderItem* entry = nullptr;
        ASSERT_TRUE(copy.m_pCollectionFolders->FindCollectionEntry(second, entry));
        EXPECT_EQ(entry->GetParentFolder(), cell);
        now += CTimeSpan(1);
    }
}

TEST_F(Backups, WithoutAJobNothingIsWrittenAndNoIntervalRestarts)
{
    app.CloseAllDocuments(FALSE);
    ASSERT_EQ(GetCurrentDoc(), nullptr);
    const CTime last = backups().m_lastMeasurementBackupTime;
    now = last + CTimeSpan(100000);
    EXPECT_FALSE(backups().CreateRestorePoint("", quiet));
    EXPECT_FALSE(backups().SaveMeasurementsBackup(quiet));
    EXPECT_EQ(backups().m_lastMeasurementBackupTime, last);
}

TEST_F(Backups, OldBackupsAreRemovedByAgeExceptReadOnlyFiles)
{
    const CString backupDir = app.GetBackupDir();
    const CString measurements = backupDir + "Measurements/";
    for (const CString& name :
         {backupDir + "old.dov", backupDir + "kept.dov", measurements + "old.dov", backupDir + "notes.txt"})
        ScratchFolder::Write(name.str(), "x");
    platform::SetReadOnly(backupDir + "kept.dov", true);
    fs::create_directory((backupDir + "folder.dov").str());

    backups().m_nRemoveAfterDays = 1;
    now = CTime::GetCurrentTime() + CTimeSpan(10);
    EXPECT_TRUE(backups().RemoveOldBackups());
    EXPECT_TRUE(platform::FileExists(backupDir + "old.dov")); // younger than a day

    backups().m_nRemoveAfterDays = 0;
    EXPECT_TRUE(backups().RemoveOldBackups());
    EXPECT_FALSE(platform::FileExists(backupDir + "old.dov"));
    EXPECT_FALSE(platform::FileExists(measurements + "old.dov"));
    EXPECT_TRUE(platform::FileExists(backupDir + "kept.dov"));
    EXPECT_TRUE(platform::FileExists(backupDir + "notes.txt"));
    EXPECT_TRUE(fs::is_directory((backupDir + "folder.dov").str()));
    EXPECT_FALSE(backups().RemoveOldFiles(backupDir + "*.none"));
}

// The program's job ends its old backups when it goes; a measurements copy going leaves them.
TEST_F(Backups, TheJobsEndRemovesOldBackupsButACopysEndDoesNot)
{
    const CString old = app.GetBackupDir() + "old.dov";
    ScratchFolder::Write(old.str(), "x");
    backups().m_nRemoveAfterDays = 0;
    now = CTime::GetCurrentTime() + CTimeSpan(10);
    delete Job().CreateMeasurementsCopy();
    EXPECT_TRUE(platform::FileExists(old));
    app.CloseAllDocuments(FALSE);
    ASSERT_EQ(GetCurrentDoc(), nullptr);
    EXPECT_FALSE(platform::FileExists(old));
}

// A job read on the side (a measurements copy, a merge's incoming job) starts with its defaults, but the
// program's restore points are the program's job's: they stay listed, so Undo to Restore Point can
// still reach them.
TEST_F(Backups, AJobReadOnTheSideLeavesTheRestorePointsListed)
{
    SaveJobAs("Bracket.dov");
    ASSERT_TRUE(backups().CreateRestorePoint("User Requested Restore Point", quiet));
    ASSERT_EQ(points().GetSize(), 1u);
    delete Job().CreateMeasurementsCopy();
    {
        CTDoc incoming;
        incoming.SetIncomingJob();
    }
    ASSERT_EQ(points().GetSize(), 1u);
    EXPECT_TRUE(platform::FileExists(points()[0].GetPath()));
}

TEST_F(Backups, SettingsAreStoredAtOnceAndReadNormalised)
{
    int enabled = 0, onOpen = 1, minutes = 20, days = 30;
    EXPECT_EQ(backups().SetRestorePointOptions(enabled, onOpen, minutes, days), 1);
    enabled = 1;
    minutes = 7;
    EXPECT_EQ(backups().SetMeasurementBackupOptions(enabled, minutes), 1);
    EXPECT_EQ(app.GetProfileInt("Settings", "AutoBackupEnabled", -1), 0u);
    EXPECT_EQ(app.GetProfileInt("Settings", "AutoCreateRestorePointEveryMinutes", -1), 20u);
    EXPECT_EQ(app.GetProfileInt("Settings", "AutoRemoveRestorePointsAfterDays", -1), 30u);
    EXPECT_EQ(app.GetProfileInt("Settings", "AutoCreateMeasurementsBackupEveryMinutes", -1), 7u);

    app.WriteProfileInt("Settings", "AutoBackupOnFileOpen", 7);
    app.WriteProfileInt("Settings", "AutoCreateRestorePointEveryMinutes", -3);
    BackupWrapper fresh;
    fresh.ReadSettings();
    fresh.GetRestorePointOptions(enabled, onOpen, minutes, days);
    EXPECT_EQ(enabled, 0);
    EXPECT_EQ(onOpen, 1);
    EXPECT_EQ(minutes, -3);
    EXPECT_EQ(days, 30);
    fresh.GetMeasurementBackupOptions(enabled, minutes);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(minutes, 7);
}

} // namespace
