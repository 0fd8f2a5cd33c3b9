/*
 * Checks what becomes of the current job when another one is opened or begun. Job files are
 * written through a separate document with a recognisable unit code, then opened by path, by menu
 * command or by the shell's request, and the tests look at the job's path, lock, log and restore
 * points. A job that can be locked keeps its path; one that is read-only or in use gets a dated
 * name in the data folder. The last tests cover what the old job leaves behind: a current plan and
 * open modeless dialogs. The modified flag is cleared before a switch, or the program would ask
 * about saving.
 */
#include "app/tests/StartedApp.h"

#include "document/files/BackupWrapper.h"
#include "document/files/FileLock.h"
#include "olmarek/ui/ModelessDialogHelper.h"
#include "olmarek/ui/ModelessDialogTracker.h"
#include "plans/MPWrapper.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBoxTypes.h"
#include "res/resource.h"

#include <functional>
#include <string>
#include <vector>

namespace
{

constexpr UINT IDD_TRACKED_WINDOW = 9236;

// Registered during static initialisation, so that Create() finds the template by its id.
const platform::DialogRegistration trackedWindow(
    [] { return platform::DialogTemplate(IDD_TRACKED_WINDOW, "Tracked", CRect(0, 0, 100, 60)); });

// A modeless window of one of the job's trackers, as the quick align or core measurement command
// would open it.
class TrackedWindow : public CDialog, public ModelessDialogHelper
{
public:
    // Hands itself to the tracker, which can then find the window and close it; the window itself
    // appears with the later Create().
    explicit TrackedWindow(ModelessDialogTracker* tracker) : ModelessDialogHelper(tracker, this) {}
    // The framework's last call to a destroyed window, so the object frees itself here. It must
    // therefore be made with new and not be touched after closing.
    void PostNcDestroy() override { delete this; }
};

class OpenJob : public StartedApp
{
protected:
    void SetUp() override
    {
        StartedApp::SetUp();
        Job().SetModifiedFlag(FALSE); // opening asks nothing about the start-up job
    }
    // A job file written by the program, with a unit code to recognise it by.
    CString MakeJobFile(const std::string& name, BYTE units)
    {
        // A document of its own, so the started program's job stays as it is. The checks are
        // EXPECT because ASSERT cannot be used in a function that returns a value.
        const CString path(home / name);
        CTDoc job;
        EXPECT_TRUE(job.OnNewDocument());
        job.m_nUnits = units;
        EXPECT_TRUE(job.SaveTo(path));
        return path;
    }
    bool IsRenamed(const CString& path) const
    {
        // The date and time between prefix and ending depend on the clock and are left unchecked.
        const CString prefix = app.GetDataDir() + "vx job ";
        return path.Left(prefix.GetLength()) == prefix && path.Right(4) == ".dov";
    }
    unsigned RestorePoints() const { return unsigned(app.GetBackups().GetRestorePoints().m_points.GetSize()); }
};

TEST_F(OpenJob, AWritableJobKeepsItsPathAndGetsARestorePoint)
{
    const CString path = MakeJobFile("Bracket.dov", 2);
    ASSERT_NE(app.OpenDocumentFile(path), nullptr);
    EXPECT_EQ(Job().GetPathName(), path);
    EXPECT_EQ(Job().m_nUnits, 2);
    EXPECT_TRUE(Job().IsFileLocked());
    // Asserted, since the next line reads the first restore point.
    ASSERT_EQ(RestorePoints(), 1u);
    EXPECT_EQ(app.GetBackups().GetRestorePoints().m_points[0].GetDescription(), "Auto Restore Point After File Open");

    // Opened again while this job holds it: still its own file.
    Job().SetModifiedFlag(FALSE);
    // The job's own lock must not be taken for another user's: the path stays and no message is
    // expected.
    ASSERT_NE(app.OpenDocumentFile(path), nullptr);
    EXPECT_EQ(Job().GetPathName(), path);
}

// The shell's open request in the framework's form takes the same road as every other open.
TEST_F(OpenJob, TheShellsOpenRequestOpensTheJobAsEveryOpenDoes)
{
    const CString path = MakeJobFile("Shell Bracket.dov", 3);
    // A std::string because OnDDECommand takes a writable buffer; the quotes hold together a path
    // with a blank in it.
    std::string request = "[open(\"" + std::string(path.GetString()) + "\")]";
    EXPECT_TRUE(app.OnDDECommand(request.data()));
    EXPECT_EQ(Job().GetPathName(), path);
    EXPECT_EQ(Job().m_nUnits, 3);
    EXPECT_EQ(RestorePoints(), 1u);

    std::string other = "[close()]";
    // A request other than open is declined and leaves the job alone.
    EXPECT_FALSE(app.OnDDECommand(other.data()));
    EXPECT_EQ(Job().GetPathName(), path);
    EXPECT_TRUE(host.MessageTexts().empty());
}

TEST_F(OpenJob, AReadOnlyJobIsRenamedSilentlyWithoutARestorePoint)
{
    const CString path = MakeJobFile("Fixture.dov", 1);
    ASSERT_TRUE(platform::SetReadOnly(path, true));
    ASSERT_NE(app.OpenDocumentFile(path), nullptr);
    EXPECT_EQ(Job().m_nUnits, 1);
    EXPECT_TRUE(IsRenamed(Job().GetPathName())) << Job().GetPathName();
    EXPECT_TRUE(LogHas(Job(), "Renamed to: " + Job().GetPathName()));
    // With a new name there is no lock on the opened file, and unlike a job in use, this case
    // brings neither a message nor a restore point.
    EXPECT_FALSE(Job().IsFileLocked());
    EXPECT_EQ(RestorePoints(), 0u);
    EXPECT_TRUE(host.MessageTexts().empty());
}

TEST_F(OpenJob, AJobOpenElsewhereIsRenamedAndTheOperatorTold)
{
    const CString path = MakeJobFile("Shared.dov", 3);
    // Kept to show at the end that saving the renamed job did not touch the shared file.
    const std::string bytes = ScratchFolder::Read(path.str());
    // Plays the other user from within this process; it holds the lock until the test ends.
    FileLock otherCopy;
    ASSERT_TRUE(otherCopy.Lock(path));
    host.AnswerMessageBox(IDOK, "File already in use by another user.  Default name assigned.");

    ASSERT_NE(app.OpenDocumentFile(path), nullptr);
    const CString renamed = Job().GetPathName();
    EXPECT_TRUE(IsRenamed(renamed)) << renamed;
    ASSERT_EQ(host.MessageTexts().size(), 1u);
    // The message starts with the path on a line of its own; the scripted text above covers the
    // rest.
    EXPECT_EQ(host.MessageTexts()[0].Left(path.GetLength() + 1), path + "\n");
    EXPECT_TRUE(LogHas(Job(), "Renamed to: " + renamed));
    EXPECT_TRUE(LogHas(Job(), "File renamed because it was already open by another user."));
    EXPECT_EQ(RestorePoints(), 1u);

    // Saving writes the new file and leaves the opened one alone.
    ASSERT_TRUE(Job().SaveTo(renamed));
    EXPECT_TRUE(platform::FileExists(renamed));
    EXPECT_EQ(ScratchFolder::Read(path.str()), bytes);
}

TEST_F(OpenJob, RenamedPathsWithinOneMinuteStayApart)
{
    // A fixed time makes the name predictable. Names go down to the minute, so two jobs at 14:30
    // would collide.
    const CTime time(2009, 7, 15, 14, 30, 0);
    const CString first = app.MakeRenamedJobPath(time);
    EXPECT_EQ(first, app.GetDataDir() + "vx job 2009.07.15 14.30.dov");
    // With a file at the first path, the same minute yields "14.30 2" instead of a name that would
    // overwrite it.
    ScratchFolder::Write(first.str(), "taken");
    EXPECT_EQ(app.MakeRenamedJobPath(time), app.GetDataDir() + "vx job 2009.07.15 14.30 2.dov");
}

TEST_F(OpenJob, NewStartsFromTheTemplateWhenThereIsOne)
{
    const CString templatePath = app.GetTemplateDir() + "default.dov";
    ASSERT_TRUE(Job().SaveAsTemplate(templatePath));
    Job().SetModifiedFlag(FALSE);
    app.OnFileNew();
    // A job made from the template gets a dated path, not the template's, so an ordinary save
    // cannot overwrite the template.
    EXPECT_TRUE(IsRenamed(Job().GetPathName()));
    Job().SetModifiedFlag(FALSE);

    // Clears a read-only mark that could hinder the deletion; whether it worked shows in the next
    // line.
    platform::SetReadOnly(templatePath, false);
    ASSERT_TRUE(platform::DeleteFile(templatePath));
    // Without a template these settings apply: 2 becomes the unit code, and 1 selects Celsius, as
    // checked below.
    app.WriteNoTemplateUnits(2, 1);
    app.OnFileNew();
    EXPECT_EQ(Job().GetPathName(), "");
    EXPECT_EQ(Job().m_nUnits, 2);
    EXPECT_TRUE(Job().GetTemperatureCelsius());
}

TEST_F(OpenJob, OpenAndOpenTemplateCommandsOpenTheChosenFile)
{
    // Both commands open the chosen file itself. A template opened this way keeps its path, unlike
    // a new job based on it.
    const struct {
        UINT command;
        const char* title;
        const char* file;
    } commands[] = {{ID_FILE_OPEN, "Open", "Chosen.dov"},
                    {ID_FILE_OPEN_TEMPLATE, "Open VX Template File...", "Template.dov"}};
    for (const auto& c : commands) {
        SCOPED_TRACE(c.title);
        const CString path = MakeJobFile(c.file, 3);
        Job().SetModifiedFlag(FALSE);
        host.AnswerFile(path);
        ASSERT_TRUE(app.OnCmdMsg(c.command, 0, nullptr, nullptr));
        EXPECT_EQ(Job().GetPathName(), path);
        EXPECT_EQ(Job().m_nUnits, 3);
        EXPECT_EQ(host.Prompts().back().text, c.title);
        // Reset so that the 3 expected in the next round has to come from the file just opened.
        Job().m_nUnits = 0;
    }
}

TEST_F(OpenJob, AFileThatCannotBeReadOpensNothing)
{
    // A failed open must leave the current job in place, path included.
    const CString before = Job().GetPathName();
    host.AnswerMessageBox(IDOK, "Unable to read");
    EXPECT_EQ(app.OpenDocumentFile(CString(home / "missing.dov")), nullptr);
    EXPECT_EQ(Job().GetPathName(), before);
}

TEST_F(OpenJob, TheNextJobDeletesAPlanLeftCurrentButKeepsARunningOne)
{
    const CString path = MakeJobFile("Next.dov", 2);
    auto* idle = new MPWrapper; // deleted by the open, which ASan checks
    app.SetCurrentMP(idle);
    // The same plan is set in both places, so deleting it must clear both; GetActiveMP() would
    // otherwise return a dangling pointer.
    app.SetSdkMP(idle);
    ASSERT_NE(app.OpenDocumentFile(path), nullptr);
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
    EXPECT_EQ(app.GetActiveMP(), nullptr);

    auto* running = new MPWrapper;
    app.SetCurrentMP(running);
    // Running gives the plan a run panel, which sets it apart from the idle one above and keeps it
    // through the new job.
    running->Run(0);
    ASSERT_NE(running->GetRunPanel(), nullptr);
    Job().SetModifiedFlag(FALSE);
    ASSERT_TRUE(Job().OnNewDocument());
    EXPECT_EQ(app.GetCurrentMP(), running);
    EXPECT_EQ(app.GetActiveMP(), running);
    // Ending the run also clears the current plan, so nothing is left for the test to free.
    running->Finish(false);
    EXPECT_EQ(app.GetCurrentMP(), nullptr);
}

// The dialogs of the job's four trackers refer to its items by index: the next job closes them.
TEST_F(OpenJob, ANewOrOpenedJobClosesTheDialogsOfTheTrackers)
{
    const CString path = MakeJobFile("Tracked.dov", 2);
    const std::vector<std::pair<const char*, std::function<void()>>> nextJobs = {
        {"new", [&] { app.OnFileNew(); }}, {"open", [&] { ASSERT_NE(app.OpenDocumentFile(path), nullptr); }}};
    for (const auto& [name, nextJob] : nextJobs) {
        SCOPED_TRACE(name);
        CTDoc& job = Job();
        // The addresses are used again after nextJob(), which relies on the program reusing its
        // one document object for the next job.
        ModelessDialogTracker* trackers[] = {&job.m_fitQueryReportTracker, &job.GetCompositeCoreTracker(),
                                             &job.GetMultiInstrumentTracker(), &job.GetQuickAlignTracker()};
        for (ModelessDialogTracker* tracker : trackers) {
            // Not deleted here: closing the window deletes it in PostNcDestroy().
            auto* window = new TrackedWindow(tracker);
            ASSERT_TRUE(window->Create(IDD_TRACKED_WINDOW));
            // Makes sure a dialog is open first; without it the check after nextJob() would pass
            // even if nothing had been closed.
            ASSERT_TRUE(tracker->IsPopped());
        }
        job.SetModifiedFlag(FALSE);
        nextJob();
        for (ModelessDialogTracker* tracker : trackers)
            EXPECT_FALSE(tracker->IsPopped());
    }
}

} // namespace
