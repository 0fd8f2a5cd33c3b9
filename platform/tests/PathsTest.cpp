#include "testsupport/platform/ScratchFolder.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"
#include "platform/paths/AppFolders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

using platform::AppFolder;
using platform::AppFolderPath;
using platform::GetAppFolder;
using platform::LocalPath;

namespace {

TEST(AppFolders, AllLieUnderVeltraneHome)
{
    ScratchFolder home(true);
    struct Row {
        AppFolder folder;
        std::string path;
    };
    const Row rows[] = {
        {AppFolder::Settings, "config/"},
        {AppFolder::DriveRoot, "data/"},
        {AppFolder::Data, "data/Veltrane Data/"},
        {AppFolder::Backup, "data/Veltrane Data/Backup/"},
        {AppFolder::MeasurementBackup, "data/Veltrane Data/Backup/Measurements/"},
        {AppFolder::Templates, "data/Veltrane Data/Templates/"},
        {AppFolder::Persistence, "data/Veltrane Data/Persistence/"},
        {AppFolder::Scripts, "data/Veltrane Data/Scripts/"},
        {AppFolder::Reports, "data/Veltrane Data/Reports/"},
        {AppFolder::Temp, "temp/"},
        {AppFolder::Logs, "logs/"},
    };
    for (const Row& row : rows) {
        std::string expected = home / row.path;
        EXPECT_EQ(AppFolderPath(row.folder), CString(expected));
        EXPECT_FALSE(platform::FolderExists(expected.c_str())) << row.path << " made before it was asked for";
        EXPECT_EQ(GetAppFolder(row.folder), CString(expected));
        EXPECT_TRUE(platform::FolderExists(expected.c_str())) << row.path;
    }
    struct stat st {};
    ASSERT_EQ(::stat((home / "config").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 077, 0u); // private to the user
}

TEST(AppFolders, FollowXdgFoldersWithoutVeltraneHome)
{
    ScratchFolder home;
    const char* saved = std::getenv("VELTRANE_HOME");
    std::string oldHome = saved ? saved : "";
    ::unsetenv("VELTRANE_HOME");
    ::setenv("XDG_CONFIG_HOME", (home / "cfg").c_str(), 1);
    ::setenv("XDG_DATA_HOME", (home / "share").c_str(), 1);
    ::setenv("XDG_CACHE_HOME", "relative/ignored", 1);
    std::string userHome = std::getenv("HOME") ? std::getenv("HOME") : "";

    EXPECT_EQ(AppFolderPath(AppFolder::Settings), CString(home / "cfg/veltrane/"));
    EXPECT_EQ(AppFolderPath(AppFolder::Templates), CString(home / "share/veltrane/Veltrane Data/Templates/"));
    if (!userHome.empty()) {
        EXPECT_EQ(AppFolderPath(AppFolder::Temp), CString(userHome + "/.cache/veltrane/temp/"));
    }

    ::unsetenv("XDG_CONFIG_HOME");
    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("XDG_CACHE_HOME");
    if (saved)
        ::setenv("VELTRANE_HOME", oldHome.c_str(), 1);
}

TEST(AppFolders, ProgramFolderIsTheExecutablesOrTheOverride)
{
    const char* saved = std::getenv("VELTRANE_PROGRAM_DIR");
    std::string old = saved ? saved : "";
    ::unsetenv("VELTRANE_PROGRAM_DIR");
    CString program = AppFolderPath(AppFolder::Program);
    EXPECT_TRUE(platform::FolderExists(program));
    EXPECT_EQ(program.Right(1), "/");
    ::setenv("VELTRANE_PROGRAM_DIR", "/opt/veltrane", 1);
    EXPECT_EQ(AppFolderPath(AppFolder::Program), "/opt/veltrane/");
    if (saved)
        ::setenv("VELTRANE_PROGRAM_DIR", old.c_str(), 1);
    else
        ::unsetenv("VELTRANE_PROGRAM_DIR");
}

TEST(LocalPath, MapsStoredWindowsPaths)
{
    ScratchFolder home(true);
    std::string root = home / "data/";
    struct Row {
        const char* stored;
        std::string expected;
    };
    const Row rows[] = {
        {"C:\\GDTLOG.TXT", root + "GDTLOG.TXT"},
        {"c:\\Veltrane Data\\Templates\\default.dov", root + "Veltrane Data/Templates/default.dov"},
        {"C:\\", root},
        {"C:", root},
        {"C:/mixed\\slashes", root + "mixed/slashes"},
        {"D:\\Jobs\\part.dov", root + "d/Jobs/part.dov"},
        {"..\\part.txt", "../part.txt"},
        {"\\\\server\\share\\x.dov", "//server/share/x.dov"},
        {"/already/linux.dov", "/already/linux.dov"},
        {"relative.dov", "relative.dov"},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(LocalPath(row.stored), CString(row.expected)) << row.stored;
    EXPECT_EQ(LocalPath(nullptr), "");
}

TEST(LocalPath, FindsExistingNamesWhateverTheirLetterCase)
{
    ScratchFolder home(true);
    CString templates = GetAppFolder(AppFolder::Templates);
    ScratchFolder::Write((templates + "Default.dov").str(), "x");
    EXPECT_EQ(LocalPath("C:\\VELTRANE DATA\\templates\\DEFAULT.DOV"), templates + "Default.dov");
    // Names that do not exist keep the spelling they were given.
    EXPECT_EQ(LocalPath("C:\\veltrane data\\New Folder\\a.dov"), AppFolderPath(AppFolder::Data) + "New Folder/a.dov");
}

TEST(TempFiles, AreUniqueAndInTheTempFolder)
{
    ScratchFolder home(true);
    CString a = platform::CreateTempFile("BWQ");
    CString b = platform::CreateTempFile("BWQ");
    CString c = platform::CreateTempFile("VXAPEXIMPORTSETTINGS", "XML");
    EXPECT_NE(a, b);
    for (const CString& path : {a, b, c}) {
        EXPECT_EQ(path.Left(int((home / "temp/").size())), CString(home / "temp/"));
        EXPECT_TRUE(platform::FileExists(path));
    }
    EXPECT_EQ(a.Right(4), ".tmp");
    EXPECT_EQ(c.Right(4), ".XML");
    EXPECT_NE(c.Find("/VXAPEXIMPORTSETTINGS"), -1);

    ::setenv("VELTRANE_HOME", (home / "temp/blocked-by-file").c_str(), 1);
    ScratchFolder::Write(home / "temp/blocked-by-file", "x");
    EXPECT_THROW(platform::CreateTempFile("BWQ"), CFileException);
}

} // namespace
