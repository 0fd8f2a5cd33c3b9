// A report's, an export's or a save's file: written beside its target and put in place only when
// whole, so that a write that fails leaves the earlier file as it was and nothing cut; the new file
// keeps the old one's mode and owner, a link leads to the file it names, and what is no regular file
// is refused before anything is opened.
#include "platform/doc/ReplacingFile.h"
#include "platform/doc/SaveTemporary.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace
{

namespace fs = std::filesystem;

struct stat StatusOf(const std::string& path)
{
    struct stat status {};
    EXPECT_EQ(::lstat(path.c_str(), &status), 0) << path;
    return status;
}

std::size_t EntriesIn(const std::string& folder)
{
    return std::size_t(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(ReplacingFile, TheEarlierFileStaysUntilTheNewOneIsWhole)
{
    ScratchFolder folder;
    const std::string report = folder / "report.txt";
    ScratchFolder::Write(report, "earlier");
    {
        platform::ReplacingFile file(report.c_str());
        ASSERT_NE(file.GetPath(), CString(report.c_str()));
        ScratchFolder::Write(file.GetPath().str(), "half of the ne");
        file.Fail(EFBIG);
        EXPECT_FALSE(file.Commit());
        EXPECT_EQ(file.GetError(), CString((report + ": File too large").c_str()));
    }
    EXPECT_EQ(ScratchFolder::Read(report), "earlier");
    EXPECT_TRUE(platform::SaveTemporary::FindAll(report.c_str()).empty()) << "the cut file is gone";

    platform::ReplacingFile file(report.c_str());
    EXPECT_TRUE(file.Write("the new report"));
    EXPECT_EQ(ScratchFolder::Read(report), "the new report");
    EXPECT_TRUE(file.GetError().IsEmpty());
}

// A link stays a link and the file it names (through further links, relative to their own folders)
// is replaced; a link to a file not yet there makes that file.
TEST(ReplacingFile, ALinkStaysAndTheFileItNamesIsReplaced)
{
    ScratchFolder folder;
    fs::create_directory(folder / "real");
    const std::string target = folder / "real/kept.txt", link = folder / "link.txt", chain = folder / "chain.txt";
    ScratchFolder::Write(target, "earlier");
    fs::create_symlink("real/kept.txt", link);
    fs::create_symlink("link.txt", chain);
    EXPECT_TRUE(platform::ReplacingFile(chain.c_str()).Write("through two links"));
    EXPECT_TRUE(fs::is_symlink(link) && fs::is_symlink(chain));
    EXPECT_EQ(ScratchFolder::Read(target), "through two links");

    const std::string dangling = folder / "dangling.txt";
    fs::create_symlink("real/new.txt", dangling);
    EXPECT_TRUE(platform::ReplacingFile(dangling.c_str()).Write("a new file"));
    EXPECT_TRUE(fs::is_symlink(dangling));
    EXPECT_EQ(ScratchFolder::Read(folder / "real/new.txt"), "a new file");
    EXPECT_EQ(EntriesIn(folder / "real"), 2u);
}

TEST(ReplacingFile, TheNewFileKeepsTheModeAndOwnerOfTheOld)
{
    ScratchFolder folder;
    const std::string report = folder / "report.txt";
    ScratchFolder::Write(report, "earlier");
    ASSERT_EQ(::chmod(report.c_str(), 0640), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(report.c_str(), 4321, 4322), 0);
    }
    EXPECT_TRUE(platform::ReplacingFile(report.c_str()).Write("the new report"));
    EXPECT_EQ(ScratchFolder::Read(report), "the new report");
    const struct stat status = StatusOf(report);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    if (!root)
        GTEST_SKIP() << "the owner of another user is kept only where the program may give it";
    EXPECT_EQ(status.st_uid, 4321u);
    EXPECT_EQ(status.st_gid, 4322u);
}

// A FIFO would hold the writer until a reader came, a device takes or gives without end, a folder
// cannot be a file: each is refused with the reason, before anything is opened or made.
TEST(ReplacingFile, ATargetThatIsNoRegularFileIsRefusedBeforeAnythingIsMade)
{
    struct Case
    {
        const char* name;
        std::function<bool(const std::string&)> make; // false: it cannot be made here
        const char* reason;
    };
    const Case cases[] = {
        {"a FIFO", [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, "it is a FIFO, not a regular file"},
        {"a device", [](const std::string& p) { return ::mknod(p.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0; },
         "it is a device, not a regular file"},
        {"a folder", [](const std::string& p) { return fs::create_directory(p); }, "it is a folder, not a regular file"},
        {"a link to a FIFO",
         [](const std::string& p) {
             return ::mkfifo((p + ".fifo").c_str(), 0644) == 0 && ::symlink((p + ".fifo").c_str(), p.c_str()) == 0;
         },
         "it is a FIFO, not a regular file"},
        {"a link to an endless device", [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()) == 0; },
         "it is a device, not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScratchFolder folder;
        const std::string target = folder / "report.txt";
        if (!c.make(target)) {
            EXPECT_NE(::geteuid(), 0u) << "cannot be made"; // a device node needs root, as CI runs
            continue;
        }
        const std::size_t entries = EntriesIn(folder.path());
        const struct stat before = StatusOf(target);
        platform::ReplacingFile file(target.c_str());
        EXPECT_TRUE(file.GetPath().IsEmpty());
        EXPECT_FALSE(file.Write("refused"));
        EXPECT_EQ(file.GetError(), CString((target + ": " + c.reason).c_str()));
        const struct stat after = StatusOf(target);
        EXPECT_EQ(after.st_mode, before.st_mode);
        EXPECT_EQ(after.st_ino, before.st_ino);
        EXPECT_EQ(EntriesIn(folder.path()), entries) << "nothing was made beside it";
    }
}

// A file whose folder takes no new file is written in place: the write's own failure is told.
TEST(ReplacingFile, AFileWhoseFolderTakesNoNewFileIsWrittenInPlace)
{
    platform::ReplacingFile memory("/proc/self/mem");
    EXPECT_EQ(memory.GetPath(), CString("/proc/self/mem"));
    EXPECT_FALSE(memory.Write("nothing at address 0"));
    EXPECT_EQ(memory.GetError(), CString("/proc/self/mem: Input/output error"));

    platform::ReplacingFile save("/proc/self/mem", platform::ReplacingFile::InPlace::Never);
    EXPECT_TRUE(save.GetPath().IsEmpty()) << "a save needs its temporary file";
    EXPECT_EQ(save.GetError(), CString("/proc/self/mem: No such file or directory"));
}

// The longest names the system takes, of one-byte and of three-byte characters: the temporary name
// is cut at a character's first byte, and a killed save's file is found under it.
TEST(ReplacingFile, AFileOfTheLongestNameIsWritten)
{
    ScratchFolder folder;
    std::string wide;
    while (wide.size() + 3 <= 255)
        wide += "\xE2\x82\xAC"; // the euro sign
    for (const std::string& name : {std::string(255, 'r'), std::string(251, 'j') + ".dov", wide}) {
        const std::string target = folder / name;
        EXPECT_TRUE(platform::ReplacingFile(target.c_str()).Write("written")) << name.size();
        EXPECT_EQ(ScratchFolder::Read(target), "written");
        const platform::SaveTemporary killed(target.c_str());
        const std::string made = fs::path(killed.GetPath().str()).filename().string();
        EXPECT_LE(made.size(), 255u);
        const std::string stem = made.substr(0, made.size() - std::string(".12345678.tmp").size());
        EXPECT_EQ(name.compare(0, stem.size(), stem), 0) << "the name's first bytes begin it";
        EXPECT_NE(static_cast<unsigned char>(name[stem.size()]) & 0xC0, 0x80u) << "cut before a character";
        const std::vector<CString> found = platform::SaveTemporary::FindAll(target.c_str());
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0], killed.GetPath());
        ::unlink(killed.GetPath());
    }
}

TEST(ReplacingFile, AFolderThatTakesNoFileIsToldBeforeAnythingIsWritten)
{
    ScratchFolder folder;
    const std::string report = folder / "missing/report.txt";
    platform::ReplacingFile file(report.c_str());
    EXPECT_TRUE(file.GetPath().IsEmpty());
    EXPECT_FALSE(file.Write("anything"));
    EXPECT_EQ(file.GetError(), CString((report + ": No such file or directory").c_str()));
}

} // namespace
