// The job's lock as File > Save and Save As meet it: whether another program holds the job is asked
// at each save, and a link is followed to the job's real file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/file.h>
#include <unistd.h>

#include "document/CTDoc.h"
#include "document/files/FileLock.h"
#include "platform/doc/FrameworkCommands.h"
#include "platform/doc/SaveTemporary.h"
#include "platform/ui/CCmdUI.h"
#include "platform/ui/ScriptedUiHost.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/WinMessages.h"

namespace
{

namespace fs = std::filesystem;

class JobLock : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = fs::temp_directory_path() / ("joblock-" + std::to_string(::getpid()) + "-" +
                                                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_folder);
        m_job = PathOf("job.dov");
        CTDoc first;
        ASSERT_TRUE(first.OnNewDocument());
        ASSERT_TRUE(first.OnSaveDocument(m_job));
    }
    void TearDown() override { fs::remove_all(m_folder); }
    CString PathOf(const char* name) const { return (m_folder / name).string().c_str(); }
    static bool Save(CTDoc& doc) { return doc.OnCmdMsg(platform::commands::FileSave, CN_COMMAND, nullptr, nullptr) && !doc.IsModified(); }
    static bool SaveAs(CTDoc& doc, platform::ScriptedUiHost& host, const CString& path)
    {
        host.AnswerFile(path);
        doc.OnCmdMsg(platform::commands::FileSaveAs, CN_COMMAND, nullptr, nullptr);
        return !doc.IsModified() && doc.GetPathName() == path;
    }
    // A second program's view of the job: whether it would be the job's holder.
    static bool FreeForAnotherProgram(const CString& path)
    {
        FileLock other;
        return other.Lock(path) && other.IsHolder();
    }

    platform::ScriptedUiHost m_host;
    fs::path m_folder;
    CString m_job;
};

// A job opened while another program held it is refused its saves while that program holds it, and
// saved once it has let go: the holder is asked again at each save.
TEST_F(JobLock, AJobIsSavedOnceItsHolderHasLetGo)
{
    auto holder = std::make_unique<CTDoc>();
    ASSERT_TRUE(holder->OnOpenDocument(m_job));
    CTDoc later;
    ASSERT_TRUE(later.OnOpenDocument(m_job));
    later.SetModifiedFlag(TRUE);
    m_host.AnswerMessageBox(IDOK, "The file is open in another program.");
    EXPECT_FALSE(Save(later));
    EXPECT_TRUE(Save(*holder)) << "the holder's saves go through the programs that read the job";

    holder.reset(); // the holder ends
    later.SetModifiedFlag(TRUE);
    EXPECT_TRUE(Save(later));
    EXPECT_FALSE(FreeForAnotherProgram(m_job)) << "the later program now holds the job";
    m_host.VerifyAllAnswersUsed();
}

// Save As to a name nobody holds saves, though the job that was opened is held by another program.
TEST_F(JobLock, SaveAsToANameNobodyHoldsSaves)
{
    CTDoc holder;
    ASSERT_TRUE(holder.OnOpenDocument(m_job));
    CTDoc later;
    ASSERT_TRUE(later.OnOpenDocument(m_job));
    later.SetModifiedFlag(TRUE);
    const CString copy = PathOf("copy.dov");
    EXPECT_TRUE(SaveAs(later, m_host, copy));
    EXPECT_FALSE(FreeForAnotherProgram(copy));
    EXPECT_TRUE(m_host.MessageTexts().empty());
}

// A shared lock that another program takes for a moment while the job opens (a backup tool, another
// user's `flock -s`) keeps the job from nothing once it has gone.
TEST_F(JobLock, APassingSharedLockAtTheOpenKeepsNoSaveFromTheJob)
{
    const int passing = ::open(m_job, O_RDONLY | O_CLOEXEC);
    ASSERT_GE(passing, 0);
    ASSERT_EQ(::flock(passing, LOCK_SH), 0);
    CTDoc job;
    ASSERT_TRUE(job.OnOpenDocument(m_job));
    ::close(passing);
    job.SetModifiedFlag(TRUE);
    EXPECT_TRUE(Save(job));
    EXPECT_TRUE(m_host.MessageTexts().empty());
}

// A job opened through a link is saved into the file the link names: the link stays a link, the job's
// saves write beside its real file, and the lock stays on that file, so a second program on it finds
// the job held.
TEST_F(JobLock, TheLockAndTheSaveFollowALinkToTheJobsFile)
{
    const fs::path other = m_folder / "elsewhere";
    fs::create_directories(other);
    const CString link = (other / "link.dov").string().c_str();
    fs::create_symlink(m_job.str(), link.str());
    CTDoc job;
    ASSERT_TRUE(job.OnOpenDocument(link));
    EXPECT_FALSE(FreeForAnotherProgram(m_job));
    for (int save = 0; save < 2; ++save) {
        job.SetModifiedFlag(TRUE);
        ASSERT_TRUE(Save(job));
        EXPECT_TRUE(fs::is_symlink(link.str()));
        EXPECT_EQ(fs::read_symlink(link.str()), fs::path(m_job.str()));
        EXPECT_EQ(job.GetPathName(), link);
        EXPECT_FALSE(FreeForAnotherProgram(m_job)) << "save " << save;
    }
    CTDoc second;
    ASSERT_TRUE(second.OnOpenDocument(m_job));
    second.SetModifiedFlag(TRUE);
    m_host.AnswerMessageBox(IDOK, "The file is open in another program.");
    EXPECT_FALSE(Save(second));
    EXPECT_TRUE(platform::SaveTemporary::FindAll(link).empty());
    m_host.VerifyAllAnswersUsed();
}

} // namespace
