// Plan steps on the job as a whole and on ordinary files, on disk and embedded in the job.
#include "CommandRunFixture.h"
#include "document/database/Collection.h"
#include "document/database/CollectionBlobs.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/BackupWrapper.h"
#include "document/files/EmbeddedFile.h"
#include "platform/doc/CSingleDocTemplate.h"
#include "platform/paths/AppFolders.h"
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/ui/DWarnOnce.h"
#include "res/resource.h"
#include "platform/ui/UserActions.h"
#include "testsupport/platform/ScratchDesktop.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <string>
#include <thread>
#include <vector>

namespace
{

namespace fs = std::filesystem;

class FileCommands : public CommandRun
{
protected:
    CollectionEmbeddedFiles& Embedded() { return document.GetDatabase().GetActiveCollection()->GetEmbeddedFiles(); }

    bool HasEmbedded(const char* name)
    {
        EmbeddedFileIndex found;
        return Embedded().FindByName(name, found);
    }

    std::string EmbeddedText(const char* name)
    {
        EmbeddedFileIndex found;
        if (!Embedded().FindByName(name, found))
            return {};
        const std::vector<BYTE> bytes = Embedded().GetAt(found)->GetContent();
        return std::string(bytes.begin(), bytes.end());
    }

    // A step of the command with its arguments as texts; "::name" names an existing embedded file and
    // "new::name" one the step is to make.
    MPStep& FileStep(MPWrapper& plan, int command, std::vector<std::string> values)
    {
        MPStep& step = AddCommandStep(plan, command);
        for (size_t i = 0; i < values.size(); ++i) {
            std::string value = values[i];
            if (value.rfind("::", 0) == 0)
                step.GetArgumentAt(int(i))->SetMode(0, 0, "Existing Embedded File", nullptr);
            if (value.rfind("new::", 0) == 0) {
                step.GetArgumentAt(int(i))->SetMode(0, 0, "New Embedded File", nullptr);
                value = value.substr(3);
            }
            SetText(step, int(i), value.c_str());
        }
        return step;
    }

    ScratchFolder folder;
};

TEST_F(FileCommands, SaveAsPutsTheSerialNumberBeforeTheFirstDotAndMakesTheFolder)
{
    const std::string out = folder / "new folder";
    struct Case {
        std::string name;
        const char* serial;
        std::string written;
    } cases[] = {
        {out + "/Fixture.dov", "1", out + "/Fixture12.dov"},
        {out + "/Fixture", "1", out + "/Fixture12"},
        {out + "/Plain.dov", "0", out + "/Plain.dov"},
        {folder / "Rev1.2/Part.dov", "1", folder / "Rev112.2/Part.dov"},
    };
    document.SetPathName((folder / "own.dov").c_str(), FALSE);
    document.SetModifiedFlag(TRUE);
    MPWrapper& plan = NewCurrentPlan();
    for (const Case& c : cases) {
        MPStep& step = FileStep(plan, 2004, {c.name, c.serial});
        SetText(step, 2, "12");
    }
    ASSERT_TRUE(RunPlan(plan));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(Status(plan, int(i)), 2) << i;
        EXPECT_TRUE(fs::is_regular_file(cases[i].written)) << cases[i].written;
    }
    // The job goes on under the name it was last written to.
    EXPECT_EQ(std::string(document.GetPathName()), cases[3].written);
    EXPECT_FALSE(document.IsModified());
}

TEST_F(FileCommands, AJobSavedIntoTheJobIsEmbeddedWhileTheJobKeepsItsPathAndChanges)
{
    document.SetPathName((folder / "own.dov").c_str(), FALSE);
    document.SetModifiedFlag(TRUE);
    MPWrapper& plan = NewCurrentPlan();
    FileStep(plan, 2004, {"new::copy.dov"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_GT(EmbeddedText("copy.dov").size(), 100u);
    EXPECT_EQ(std::string(document.GetPathName()), folder / "own.dov");
    EXPECT_TRUE(document.IsModified());
}

TEST_F(FileCommands, AnEmbeddedCopyTakesTheSerialNumberBeforeTheFirstDot)
{
    MPWrapper& plan = NewCurrentPlan();
    MPStep& step = FileStep(plan, 2004, {"new::copy.dov", "1"});
    SetText(step, 2, "7");
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_TRUE(HasEmbedded("copy7.dov"));
    EXPECT_FALSE(HasEmbedded("copy.dov"));
}

// A rename onto another file system moves the file (a tmpfs at /dev/shm beside the scratch folder).
TEST_F(FileCommands, ARenameMovesTheFileAcrossFileSystems)
{
    std::error_code error;
    const fs::path shm("/dev/shm");
    struct stat scratch {}, other {};
    if (::stat(folder.path().c_str(), &scratch) != 0 || ::stat(shm.c_str(), &other) != 0 ||
        scratch.st_dev == other.st_dev || access(shm.c_str(), W_OK) != 0)
        GTEST_SKIP() << "no second file system to move to";
    const std::string from = folder / "far.txt";
    const std::string to = (shm / ("veltrane-move-" + std::to_string(::getpid()) + ".txt")).string();
    ScratchFolder::Write(from, "far");
    ScratchFolder::Write(to, "old");
    MPWrapper& plan = NewCurrentPlan();
    FileStep(plan, 2021, {from, to, "1"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_FALSE(fs::exists(from));
    EXPECT_EQ(ScratchFolder::Read(to), "far");
    fs::remove(to, error);
}

TEST_F(FileCommands, SaveReportsWhetherTheJobWasWritten)
{
    MPWrapper& plan = NewCurrentPlan();
    AddCommandStep(plan, 2003); // no path: the operator cancels the Save As
    ui.AnswerFile(std::vector<CString>{});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 3);

    document.SetPathName((folder / "job.dov").c_str(), FALSE);
    document.SetModifiedFlag(TRUE);
    MPWrapper& again = NewCurrentPlan();
    AddCommandStep(again, 2003);
    ASSERT_TRUE(RunPlan(again));
    EXPECT_EQ(Status(again, 0), 2);
    EXPECT_TRUE(fs::is_regular_file(folder / "job.dov"));
    EXPECT_FALSE(document.IsModified());

    // A save that cannot write the job (its path is a folder) fails the step; the job stays changed.
    fs::create_directory(folder / "taken.dov");
    document.SetPathName((folder / "taken.dov").c_str(), FALSE);
    document.SetModifiedFlag(TRUE);
    MPWrapper& refused = NewCurrentPlan();
    AddCommandStep(refused, 2003);
    ui.AnswerMessageBox(IDOK);
    ASSERT_TRUE(RunPlan(refused));
    EXPECT_EQ(Status(refused, 0), 3);
    EXPECT_TRUE(fs::is_directory(folder / "taken.dov"));
    EXPECT_TRUE(document.IsModified());
}

// The reason an embedded file gives is translated once, by the step that reports it.
TEST_F(FileCommands, AnEmbeddedFilesReasonIsTranslatedOnce)
{
    const std::string language = folder / "language.txt";
    std::ofstream(language) << "Embedded file not found.\tDatei fehlt.\nDatei fehlt.\tTwice translated\n";
    ASSERT_TRUE(BKWLang.LoadLanguage(language.c_str()));
    MPWrapper& plan = NewCurrentPlan();
    FileStep(plan, 2002, {"::absent.dov"});
    const bool ran = RunPlan(plan);
    BKWLang.Unload();
    ASSERT_TRUE(ran);
    EXPECT_EQ(Status(plan, 0), 3);
    EXPECT_EQ(Log(150), std::vector<std::string>{"Datei fehlt."});
}

TEST_F(FileCommands, FilesAreCopiedRenamedAndDeletedBetweenDiskAndJob)
{
    ScratchFolder::Write(folder / "a.txt", "alpha");
    ScratchFolder::Write(folder / "b.txt", "beta");
    const std::string a = folder / "a.txt";
    const std::string b = folder / "b.txt";
    const std::string c = folder / "c.txt";
    MPWrapper& plan = NewCurrentPlan();
    FileStep(plan, 2020, {a, b, "0"});                         // 0 refused: b exists
    FileStep(plan, 2020, {a, b, "1"});                         // 1 b = alpha
    FileStep(plan, 2020, {b, "new::kept.txt", "0"});           // 2 embedded copy
    FileStep(plan, 2020, {folder / "none.txt", c, "1"});       // 3 no source
    FileStep(plan, 2021, {"::kept.txt", c, "0"});              // 4 out of the job onto disk
    FileStep(plan, 2023, {folder / "never-there.txt"});        // 5 nothing to delete: success
    FileStep(plan, 2023, {"::kept.txt"});                      // 6 already gone
    FileStep(plan, 2021, {a, folder / "moved.txt", "0"});      // 7 moved on disk
    ASSERT_TRUE(RunPlan(plan));

    const std::vector<LONG> expected{3, 2, 2, 3, 2, 2, 3, 2};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Status(plan, int(i)), expected[i]) << i;
    EXPECT_EQ(Log(150), (std::vector<std::string>{b + " already exists!", folder / "none.txt file not found!",
                                                  "Failed to delete embedded file."}));
    EXPECT_EQ(ScratchFolder::Read(b), "alpha");
    EXPECT_EQ(ScratchFolder::Read(c), "alpha");
    EXPECT_FALSE(HasEmbedded("kept.txt"));
    EXPECT_FALSE(fs::exists(a));
    EXPECT_EQ(ScratchFolder::Read(folder / "moved.txt"), "alpha");
}

// A disk file that stays where it is (a folder) fails its step with the system's reason; one that is not
// there is no failure.
TEST_F(FileCommands, AFileThatCannotBeDeletedFailsItsStepWithTheReason)
{
    const std::string gone = folder / "gone.txt";
    const std::string sub = folder / "sub";
    ScratchFolder::Write(gone, "x");
    fs::create_directories(sub);
    MPWrapper& plan = NewCurrentPlan();
    FileStep(plan, 2023, {gone});
    FileStep(plan, 2023, {sub});
    FileStep(plan, 2023, {gone + "/inner.txt"}); // below a file that is gone: not there either
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Status(plan, 1), 3);
    EXPECT_EQ(Status(plan, 2), 2);
    EXPECT_EQ(Log(150), (std::vector<std::string>{sub + " could not be deleted: Is a directory"}));
    EXPECT_FALSE(fs::exists(gone));
    EXPECT_TRUE(fs::is_directory(sub));
}

// "Save As Read-Only Template" writes a read-only copy of the job; declining to overwrite one is no
// failure, a template that cannot be written (a folder that is not there, no name) is.
TEST_F(FileCommands, ATemplateThatIsNotWrittenFailsItsStepUnlessTheOperatorDeclined)
{
    const std::string written = folder / "fixture.dov";
    const std::string nowhere = folder / "no-such-folder/fixture.dov";
    document.SetPathName((folder / "own.dov").c_str(), FALSE);
    MPWrapper& plan = NewCurrentPlan();
    FileStep(plan, 2007, {written});
    FileStep(plan, 2007, {written});
    FileStep(plan, 2007, {nowhere});
    AddCommandStep(plan, 2007);
    ui.AnswerMessageBox(IDNO, ("Are you sure you wish to overwrite " + written).c_str());
    ui.AnswerMessageBox(IDOK, ("Unable to write \"" + nowhere + "\"").c_str());
    ui.AnswerMessageBox(IDOK, "Unable to write \"\"");
    ASSERT_TRUE(RunPlan(plan));
    const std::vector<LONG> expected{2, 2, 3, 3};
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(Status(plan, int(i)), expected[i]) << i;
    EXPECT_EQ(fs::status(written).permissions() & fs::perms::owner_write, fs::perms::none);
    EXPECT_FALSE(fs::exists(nowhere));
    EXPECT_EQ(std::string(document.GetPathName()), folder / "own.dov");
}

TEST_F(FileCommands, AnEmbeddedFileIsReplacedNotDuplicated)
{
    ScratchFolder::Write(folder / "one.txt", "one");
    ScratchFolder::Write(folder / "two.txt", "two");
    MPWrapper& plan = NewCurrentPlan();
    FileStep(plan, 2020, {folder / "one.txt", "new::f.txt", "1"});
    FileStep(plan, 2020, {folder / "two.txt", "new::f.txt", "1"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Embedded().GetSize(), 1u);
    EXPECT_EQ(EmbeddedText("f.txt"), "two");
}

TEST_F(FileCommands, AProgramRunsWithItsArgumentsWordByWordAndIsWaitedFor)
{
    ScratchFolder::Write(folder / "with blank.txt", "data");
    MPWrapper& plan = NewCurrentPlan();
    MPStep& step = FileStep(plan, 2015, {"/bin/cp"});
    SetText(step, 1, ("\"" + std::string(folder / "with blank.txt") + "\" " + std::string(folder / "copy.txt")).c_str());
    SetText(step, 2, "1");
    FileStep(plan, 2015, {folder / "no-such-program"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(ScratchFolder::Read(folder / "copy.txt"), "data");
    EXPECT_EQ(Status(plan, 1), 3);
}

// An embedded file run with waiting: the desktop's program for its type edits the copy, and the step
// ends only once that program has closed, its last version taken into the job and the copy deleted.
TEST_F(FileCommands, AnEmbeddedFileRunIsWaitedForUntilItsEditorCloses)
{
    ScratchFolder temporary;
    const char* kept = std::getenv("TMPDIR");
    const std::string keptTemporary = kept ? kept : "";
    ::setenv("TMPDIR", temporary.path().c_str(), 1);
    ScratchDesktop desktop;
    desktop.AddTextEditor(ScratchDesktop::kEditorExec, false);
    Embedded().AddContent("notes.txt", {'f', 'i', 'r', 's', 't'});
    ui.AnswerModal<DWarnOnce>([](DWarnOnce& notice) { platform::UserActions::Click(notice, IDOK); });
    MPWrapper& plan = NewCurrentPlan();
    SetText(FileStep(plan, 2015, {"::notes.txt"}), 2, "1");
    std::thread closer([&desktop] {
        if (desktop.WaitForStart().pid > 0)
            desktop.CloseEditors();
    });
    const bool ran = RunPlan(plan);
    closer.join();
    const std::string copies = platform::PrivateCopyFolder().str();
    if (kept)
        ::setenv("TMPDIR", keptTemporary.c_str(), 1);
    else
        ::unsetenv("TMPDIR");
    ASSERT_TRUE(ran);
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(EmbeddedText("notes.txt"), ScratchDesktop::kSavedAsItClosed);
    EXPECT_FALSE(fs::exists(copies + "notes.txt"));
    ui.VerifyAllAnswersUsed();
}

TEST_F(FileCommands, BrowseForFileWritesTheChoiceOrLeavesTheResultsOnCancel)
{
    MPWrapper& plan = NewCurrentPlan();
    SetText(FileStep(plan, 2024, {"1"}), 2, "dov");
    FileStep(plan, 2024, {"0"});
    ui.AnswerFile(CString("/jobs/line 4/part.dov"));
    ui.AnswerFile(std::vector<CString>{});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 2);
    EXPECT_EQ(Status(plan, 1), 2);
    EXPECT_TRUE(OwnValue<MPArgReturnBool>(plan, 0, 4).m_value);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 5).m_value, "part.dov");
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 0, 7).m_value, "/jobs/line 4/part.dov");
    EXPECT_FALSE(OwnValue<MPArgReturnBool>(plan, 1, 4).m_value);
    EXPECT_EQ(OwnValue<MPArgReturnString>(plan, 1, 7).m_value, "");
}

// The job of the application's document template, as the program has it.
class FileCommandsOnTheProgramsJob : public FileCommands
{
protected:
    FileCommandsOnTheProgramsJob()
    {
        // The backup of an opened job goes to the scratch folder.
        app.GetBackups().SetBackupDirectory((folder / "").c_str());
        auto* docTemplate = new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CTDoc));
        app.AddDocTemplate(docTemplate);
        app.OnFileNew();
        job = dynamic_cast<CTDoc*>(docTemplate->GetDocument());
        job->m_userInteractionMode.m_mode = VXIPUserInteractionMode::silent;
        window.SetCreationDocument(job); // the main window shows the program's job
    }

    CTDoc* job = nullptr;
};

TEST_F(FileCommandsOnTheProgramsJob, AnEmbeddedJobOpensUnderItsOwnNameAndLeavesNoTemporaryFile)
{
    // The job to open: one point group, saved and embedded into the running job.
    CTDoc saved;
    ASSERT_TRUE(saved.OnNewDocument());
    saved.GetDatabase().GetActiveCollection()->GetBlobs().FindOrCreateGroup("Saved Group", true);
    ASSERT_TRUE(saved.OnSaveDocument((folder / "saved.dov").c_str()));
    ASSERT_TRUE(
        job->EmbedFileAs(job->GetDatabase().GetActiveCollection(), "saved.dov", (folder / "saved.dov").c_str(), true));
    const auto temporaries = [] {
        int count = 0;
        for (const auto& entry : fs::directory_iterator(fs::temp_directory_path()))
            count += entry.path().extension() == ".dov" ? 1 : 0;
        return count;
    };
    const int before = temporaries();

    MPWrapper& plan = NewCurrentPlan();
    FileStep(plan, 2002, {"::missing.dov"});
    FileStep(plan, 2002, {"::saved.dov"});
    ASSERT_TRUE(RunPlan(plan));
    EXPECT_EQ(Status(plan, 0), 3);
    EXPECT_EQ(Status(plan, 1), 2);
    EXPECT_EQ(std::string(job->GetPathName()), "saved.dov");
    BlobIndex found;
    EXPECT_TRUE(job->GetDatabase().GetActiveCollection()->GetBlobs().FindGroup("Saved Group", found));
    EXPECT_EQ(temporaries(), before);
}

} // namespace
