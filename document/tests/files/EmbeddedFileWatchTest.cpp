// An embedded file opened from the job tree and edited outside: each save of the opened copy is
// imported again, logged and told once. The program of the type's desktop entry is tracked: its end
// imports the copy a last time and deletes it. Opened by the desktop's opener instead, the copy stays
// where the program that edits it has it.
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/items/CollectionEmbeddedFiles.h"
#include "document/files/EmbeddedFile.h"
#include "olmarek/LogEntry.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/ui/DWarnOnce.h"
#include "olmarek/ui/OlmarekResources.h"
#include "platform/loop/EventLoop.h"
#include "platform/paths/AppFolders.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/UserActions.h"
#include "res/resource.h"
#include "testsupport/platform/ScratchDesktop.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/WaitingEditor.h"
#include "testsupport/platform/UiTestSupport.h"
#include "testsupport/platform/MainWindowOnDocument.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace
{

using namespace std::chrono_literals;
namespace fs = std::filesystem;

std::vector<BYTE> TextBytes(const std::string& text)
{
    return std::vector<BYTE>(text.begin(), text.end());
}

class EmbeddedFileWatch : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The desktop's opener stands in for the program the operator edits with: it ends at once.
        ScratchFolder::Write(tools / "xdg-open", "#!/bin/sh\nexit 0\n");
        ::chmod((tools / "xdg-open").c_str(), 0755);
        const char* path = std::getenv("PATH");
        keptPath = path ? path : "";
        ::setenv("PATH", (tools.path() + ":" + keptPath).c_str(), 1);
        const char* temp = std::getenv("TMPDIR");
        keptTemp = temp ? temp : "";
        ::setenv("TMPDIR", temporary.path().c_str(), 1);
        const char* runtime = std::getenv("XDG_RUNTIME_DIR");
        keptRuntime = runtime ? runtime : "";
        ::unsetenv("XDG_RUNTIME_DIR");
        application.SetRegistryKey("Brackwater");

        document.OnNewDocument();
        collection = document.GetDatabase().GetAt(0);
        collection->SetName("A");
        collection->GetEmbeddedFiles().AddContent("notes.txt", TextBytes("first"));
    }
    void TearDown() override
    {
        ::setenv("PATH", keptPath.c_str(), 1);
        Restore("TMPDIR", keptTemp);
        Restore("XDG_RUNTIME_DIR", keptRuntime);
    }
    static void Restore(const char* name, const std::string& value)
    {
        if (value.empty())
            ::unsetenv(name);
        else
            ::setenv(name, value.c_str(), 1);
    }
    // Where the copies go: a folder of the user's own in the temporary folder.
    std::string Copies() const { return platform::PrivateCopyFolder().str(); }
    EmbeddedFile& File() { return *collection->GetEmbeddedFiles().GetAt(EmbeddedFileIndex(0)); }
    std::string Content()
    {
        const std::vector<BYTE> bytes = File().GetContent();
        return std::string(bytes.begin(), bytes.end());
    }
    bool WaitForContent(const std::string& text)
    {
        return platform::EventLoop::Get().RunUntil([&] { return Content() == text; }, 5s);
    }
    int UpdateEntries() const
    {
        int count = 0;
        for (int i = 0; i < document.GetJobLog().GetCount(); ++i) {
            const LogEntry& entry = document.GetJobLog().GetEntry(i);
            if (entry.GetTitle() == "Embedded file automatically updated: A::notes.txt" &&
                entry.GetSignificance() == LogEntry::eSignificance(125))
                ++count;
        }
        return count;
    }

    platform::testing::ScriptedUi ui;
    // No desktop entry unless a test adds the editor's: the desktop's opener opens the copy.
    ScratchDesktop desktop;
    ScratchFolder tools;
    ScratchFolder temporary;
    // The warn-once choice is a setting: the program's folders lie in here.
    ScratchFolder settings{true};
    std::string keptPath;
    std::string keptTemp;
    std::string keptRuntime;
    CWinApp application{"Veltrane"};
    CTDoc document;
    MainWindowOnDocument mainWindow{application, document};
    Collection* collection = nullptr;
};

TEST_F(EmbeddedFileWatch, EverySaveOfTheOpenedCopyIsImportedLoggedAndToldUntilTheOperatorTicksItOff)
{
    ASSERT_TRUE(File().Open(false));
    const std::string copy = Copies() + "notes.txt";
    EXPECT_EQ(File().GetWatchedCopy(), CString(copy.c_str()));
    EXPECT_EQ(ScratchFolder::Read(copy), "first");

    // The first save is told; the operator asks not to see it again.
    ui.AnswerModal<DWarnOnce>([](DWarnOnce& notice) {
        EXPECT_EQ(notice.m_strText, "Embedded file automatically updated: A::notes.txt");
        platform::UserActions::Click(notice, olmarek::IDC_WARN_DONT_SHOW);
        platform::UserActions::Click(notice, IDOK);
    });
    ScratchFolder::Write(copy, "second");
    ASSERT_TRUE(WaitForContent("second"));
    EXPECT_EQ(UpdateEntries(), 1);

    // An editor that saves into a new file and renames it into place; logged, no longer told.
    ScratchFolder::Write(Copies() + "notes.txt.new", "third, longer");
    fs::rename(Copies() + "notes.txt.new", copy);
    ASSERT_TRUE(WaitForContent("third, longer"));
    EXPECT_EQ(UpdateEntries(), 2);
    EXPECT_EQ(File().GetName(), "notes.txt");
    // The opener ended at once, before these saves: had its end been taken for the editor's (the
    // copy deleted, the watch ended), both saves would be lost. The copy is still there.
    EXPECT_TRUE(fs::exists(copy));
    ui.VerifyAllAnswersUsed();
}

TEST_F(EmbeddedFileWatch, OpeningAgainWatchesTheNewCopyOnly)
{
    ui.AnswerModal<DWarnOnce>([](DWarnOnce& notice) { platform::UserActions::Click(notice, IDOK); });
    ASSERT_TRUE(File().Open(false));
    ASSERT_TRUE(File().Open(false));
    const std::string second = Copies() + "notes2.txt";
    EXPECT_EQ(File().GetWatchedCopy(), CString(second.c_str()));

    ScratchFolder::Write(Copies() + "notes.txt", "old copy");
    ScratchFolder::Write(second, "new copy");
    ASSERT_TRUE(WaitForContent("new copy"));
    platform::EventLoop::Get().RunUntil([] { return false; }, 100ms);
    EXPECT_EQ(Content(), "new copy");
    EXPECT_EQ(UpdateEntries(), 1);
}

TEST_F(EmbeddedFileWatch, TheTypesProgramIsTrackedAndItsEndImportsALastTimeAndDeletesTheCopy)
{
    desktop.AddTextEditor();
    ui.AnswerModal<DWarnOnce>([](DWarnOnce& notice) {
        platform::UserActions::Click(notice, olmarek::IDC_WARN_DONT_SHOW);
        platform::UserActions::Click(notice, IDOK);
    });
    ASSERT_TRUE(File().Open(false));
    const std::string copy = Copies() + "notes.txt";
    const ScratchDesktop::Start editor = desktop.WaitForStart();
    ASSERT_GT(editor.pid, 0);
    EXPECT_EQ(editor.arguments, (std::vector<std::string>{"--name=Test Editor", "--ratio=100%", copy}));
    ASSERT_TRUE(WaitForContent(ScratchDesktop::kSaved));
    EXPECT_TRUE(fs::exists(copy));

    // Closing, the editor puts its last version in place unseen by the watch: only the import at its
    // end takes it.
    desktop.CloseEditors();
    ASSERT_TRUE(platform::EventLoop::Get().RunUntil([&] { return !fs::exists(copy); }, 10s));
    EXPECT_EQ(Content(), ScratchDesktop::kSavedAsItClosed);
    EXPECT_EQ(UpdateEntries(), 2);
    EXPECT_EQ(File().GetWatchedCopy(), "");
    EXPECT_FALSE(WaitingEditor::Exists(editor.pid));
    ui.VerifyAllAnswersUsed();
}

TEST_F(EmbeddedFileWatch, AFileThatGoesEndsItsEditor)
{
    desktop.AddTextEditor();
    ASSERT_TRUE(File().Open(false));
    const pid_t editor = desktop.WaitForStart().pid;
    ASSERT_GT(editor, 0);
    collection->GetEmbeddedFiles().DeleteAt(EmbeddedFileIndex(0));
    EXPECT_TRUE(platform::EventLoop::Get().RunUntil([&] { return !WaitingEditor::Exists(editor); }, 10s));
}

TEST_F(EmbeddedFileWatch, WithoutAnOpenerNothingIsWatched)
{
    ::setenv("PATH", tools.path().c_str(), 1);
    fs::remove(tools / "xdg-open");
    EXPECT_FALSE(File().Open(false));
    EXPECT_EQ(File().GetWatchedCopy(), "");
}

} // namespace

TEST_F(EmbeddedFileWatch, TheCopyIsNamedWithTheSafeName)
{
    File().SetName("*notes.txt"); // a second import's name
    ASSERT_TRUE(File().Open(false));
    EXPECT_EQ(File().GetWatchedCopy(), CString((Copies() + "notes.txt").c_str()));
}

// A taken name gets a counter before its extension, also when the name has none or nothing of it is
// fit for a path.
TEST_F(EmbeddedFileWatch, ACopyWhoseNameIsTakenGetsTheNextCounter)
{
    const struct {
        const char* name;
        const char* first;
        const char* second;
    } rows[] = {{"README", "README", "README2."}, {"***", "2.", "3."}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        File().SetName(row.name);
        for (const char* copy : {row.first, row.second}) {
            ASSERT_TRUE(File().Open(false));
            EXPECT_EQ(File().GetWatchedCopy(), CString((Copies() + copy).c_str()));
            EXPECT_EQ(ScratchFolder::Read(Copies() + copy), "first");
        }
    }
}

namespace
{
// Whether the folder is a folder (not a link to one) of this user's that others cannot enter.
bool IsOwnClosedFolder(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & 07777) == 0700;
}

mode_t ModeOf(const std::string& path)
{
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0 ? status.st_mode & 07777 : 0;
}
} // namespace

// The shared temporary folder holds links another user planted under the copy's names, to a file of
// this user's and to one that is not there yet: the copy goes into a folder of the user's own, opened
// for this user alone, and nothing a link names is written. A link left in that folder under the
// copy's name is taken for a name in use, never followed.
TEST_F(EmbeddedFileWatch, TheCopyGoesIntoAFolderOfTheUsersOwnAndFollowsNoLink)
{
    ScratchFolder own; // the user's own files
    const std::string victim = own / "settings.txt", planted = own / "planted.txt";
    ScratchFolder::Write(victim, "the user's own");
    ASSERT_EQ(::chmod(temporary.path().c_str(), 01777), 0); // shared, as /tmp is
    const struct {
        const char* name;
        std::string target;
    } links[] = {{"notes.txt", victim}, {"notes2.txt", planted}};
    for (const auto& link : links) {
        ASSERT_EQ(::symlink(link.target.c_str(), (temporary / link.name).c_str()), 0);
        ASSERT_EQ(::lchown((temporary / link.name).c_str(), 65534, 65534), 0) << "made by nobody";
    }

    ASSERT_TRUE(File().Open(false));
    const fs::path copy(File().GetWatchedCopy().GetString());
    EXPECT_EQ(copy.filename(), "notes.txt");
    EXPECT_NE(copy.parent_path(), fs::path(temporary.path()));
    EXPECT_TRUE(IsOwnClosedFolder(copy.parent_path())) << copy;
    EXPECT_EQ(ModeOf(copy), 0600u);
    EXPECT_EQ(ScratchFolder::Read(copy), "first");

    // A dangling link in the user's folder under the next name: the copy takes the name after it.
    ASSERT_EQ(::symlink(planted.c_str(), (copy.parent_path() / "notes2.txt").c_str()), 0);
    ASSERT_TRUE(File().Open(false));
    EXPECT_EQ(File().GetWatchedCopy(), CString((copy.parent_path() / "notes3.txt").c_str()));
    EXPECT_EQ(ScratchFolder::Read(copy.parent_path() / "notes3.txt"), "first");

    EXPECT_EQ(ScratchFolder::Read(victim), "the user's own");
    EXPECT_FALSE(fs::exists(planted));
}

// $XDG_RUNTIME_DIR holds the folder of copies when it is the user's own and closed to others; any
// other is passed over for the temporary folder.
TEST_F(EmbeddedFileWatch, TheRuntimeFolderHoldsTheCopiesOnlyWhenItIsTheUsersOwn)
{
    ScratchFolder runtime, elsewhere;
    const std::string link = elsewhere / "runtime";
    ASSERT_EQ(::symlink(runtime.path().c_str(), link.c_str()), 0);
    const struct {
        const char* name;
        std::string folder;
        mode_t mode;
        std::string holds; // the folder in which the copies' folder is made
    } cases[] = {
        {"the user's own", runtime.path(), 0700, runtime.path()},
        {"open to everyone", runtime.path(), 01777, temporary.path()},
        {"a link to the user's own", link, 0700, temporary.path()},
        {"not there", elsewhere / "gone", 0700, temporary.path()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(::chmod(runtime.path().c_str(), c.mode), 0);
        ::setenv("XDG_RUNTIME_DIR", c.folder.c_str(), 1);
        ASSERT_TRUE(File().Open(false));
        const fs::path copy(File().GetWatchedCopy().GetString());
        EXPECT_EQ(copy.parent_path().parent_path(), fs::path(c.holds));
        EXPECT_TRUE(IsOwnClosedFolder(copy.parent_path())) << copy;
        EXPECT_EQ(ScratchFolder::Read(copy), "first");
    }
}
