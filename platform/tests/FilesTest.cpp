/*
 * Exercises the file classes and the platform file functions against a real file system. Apart
 * from the wildcard table, each test makes its own ScratchFolder, puts known bytes in it, acts
 * through the code under test and checks the outcome through return values, status queries or the
 * bytes read back. Failures are part of the checks: a call must report them in its own way, by a
 * false return, an error text or an exception, and several tests also check what is left on disk
 * afterwards. CFileFind shares one protocol throughout: FindFile starts a search, and FindNextFile
 * must be called before an entry can be asked about.
 */
#include "testsupport/platform/ScratchFolder.h"
#include "platform/core/CFileFind.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/Exceptions.h"
#include "platform/core/FileSystem.h"

#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

TEST(CStdioFile, ReadsLinesWithEitherLineEnd)
{
    ScratchFolder dir;
    std::string path = dir / "points.txt";
    ScratchFolder::Write(path, "first\r\nsecond\n\nlast without end");
    CStdioFile file(path.c_str(), CFile::modeRead | CFile::typeText);
    std::vector<CString> lines;
    CString line;
    // An empty line still counts as a line, so the loop may end only on the return value, never on
    // an empty string. The last text is returned too although no line end follows it.
    while (file.ReadString(line))
        lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<CString>{"first", "second", "", "last without end"}));
    // The call that fails at the end also empties its argument, so "last without end" does not
    // linger in it.
    EXPECT_TRUE(line.IsEmpty());
}

TEST(CStdioFile, BinaryModeKeepsCarriageReturns)
{
    ScratchFolder dir;
    std::string path = dir / "raw.txt";
    ScratchFolder::Write(path, "a\r\nb");
    CStdioFile file;
    ASSERT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::typeBinary));
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    // Only the "\n" is taken off in binary mode; in text mode the same bytes would give "a".
    EXPECT_EQ(line, "a\r");
}

TEST(CStdioFile, WritesAppendsAndReadsIntoABuffer)
{
    ScratchFolder dir;
    std::string path = dir / "security.log";
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString("one\n");
        file.WriteString("two\n");
        // Two lines of four bytes each make 8, asked before Close while the text may still sit in
        // the buffer.
        EXPECT_EQ(file.GetLength(), 8u); // buffered text counts
        file.Close();
    }
    {
        // modeCreate alone would empty the existing file; modeNoTruncate keeps its 8 bytes.
        // Writing then starts at the front, so without SeekToEnd the six bytes of "three\n" would
        // overwrite "one\ntw".
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        file.SeekToEnd();
        // No Close follows here: the destructor at the end of the block has to flush the text
        // before the file is read back.
        file.WriteString("three\n");
    }
    EXPECT_EQ(ScratchFolder::Read(path), "one\ntwo\nthree\n");

    CStdioFile file(path.c_str(), CFile::modeRead);
    // Four bytes hold three characters and the terminator, so the line "one\n" arrives in two
    // pieces, "one" and then "\n". Unlike the CString form, this form keeps the line end.
    char buffer[4];
    ASSERT_NE(file.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "one");
    ASSERT_NE(file.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "\n");
    // The position counts the bytes handed out, 3 + 1, and not what the buffer has read ahead.
    EXPECT_EQ(file.GetPosition(), 4u);
    CString rest;
    ASSERT_TRUE(file.ReadString(rest));
    EXPECT_EQ(rest, "two");
    char bytes[3];
    // Read goes on where ReadString stopped, at offset 8 just after "two\n", so both have to draw
    // on the same buffer and position.
    EXPECT_EQ(file.Read(bytes, 3), 3u);
    EXPECT_EQ(std::string(bytes, 3), "thr");
}

TEST(CStdioFile, FailuresAreClear)
{
    ScratchFolder dir;
    std::string missing = dir / "missing.txt";
    CStdioFile file;
    CFileException error;
    // Open reports a failure by its return value and fills in the exception object it is given;
    // the constructor has no return value and throws instead.
    EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_THROW(CStdioFile(missing.c_str(), CFile::modeRead), CFileException);
    CString line;
    EXPECT_THROW(file.ReadString(line), CFileException); // not open
    // The file is not open here either, yet the null argument decides which exception comes, so it
    // is checked first.
    EXPECT_THROW(file.WriteString(nullptr), CInvalidArgException);
}

TEST(CFileStatus, DescribesFilesAndFolders)
{
    ScratchFolder dir;
    std::string path = dir / "job.dov";
    ScratchFolder::Write(path, "12345");
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    EXPECT_EQ(status.m_size, 5u);
    // Compared for equality, not by mask: a plain file carries no other attribute bits.
    EXPECT_EQ(status.m_attribute, CFile::normal);
    EXPECT_EQ(status.m_szFullName, CString(path));
    LONGLONG now = CTime::GetCurrentTime().GetTime();
    // A few seconds of leeway allow for a slow machine and coarse file times.
    EXPECT_LE(std::abs(status.m_mtime.GetTime() - now), 5);
    EXPECT_LE(status.m_ctime, status.m_mtime);

    ASSERT_TRUE(platform::SetReadOnly(path.c_str(), true));
    // The same status object is filled again, so the old attribute must be replaced and not merely
    // added to.
    ASSERT_TRUE(CFile::GetStatus(path.c_str(), status));
    EXPECT_EQ(status.m_attribute, CFile::readOnly);

    ASSERT_TRUE(CFile::GetStatus(dir.path().c_str(), status));
    // A mask is used here because a folder may carry further bits beside this one.
    EXPECT_TRUE(status.m_attribute & CFile::directory);

    EXPECT_FALSE(CFile::GetStatus((dir / "missing").c_str(), status));
    EXPECT_FALSE(CFile::GetStatus("", status));

    // The file is still read-only at this point, so it can be opened for reading only. The member
    // GetStatus answers for the open file without being given a path.
    CFile open(path.c_str(), CFile::modeRead);
    ASSERT_TRUE(open.GetStatus(status));
    EXPECT_EQ(status.m_size, 5u);
}

TEST(FileSystem, ReadOnlyFilesAreNeitherDeletedNorReplaced)
{
    ScratchFolder dir;
    std::string tmpl = dir / "default.dov";
    std::string copy = dir / "copy.dov";
    ScratchFolder::Write(tmpl, "template");
    ASSERT_TRUE(platform::SetReadOnly(tmpl.c_str(), true));
    EXPECT_TRUE(platform::IsReadOnly(tmpl.c_str()));
    // On POSIX, removing a name depends on the folder's permissions and not the file's, so this
    // refusal has to come from an explicit check in DeleteFile.
    EXPECT_FALSE(platform::DeleteFile(tmpl.c_str()));
    EXPECT_TRUE(platform::FileExists(tmpl.c_str()));

    // The copy keeps the permissions, so it is read-only too, and cannot be copied over.
    ASSERT_TRUE(platform::CopyFile(tmpl.c_str(), copy.c_str(), true));
    EXPECT_EQ(ScratchFolder::Read(copy), "template");
    EXPECT_TRUE(platform::IsReadOnly(copy.c_str()));
    CString error;
    // Passing false permits replacing an existing target, but not a read-only one. The error text
    // has to name the target, as the next check shows.
    EXPECT_FALSE(platform::CopyFile(tmpl.c_str(), copy.c_str(), false, &error));
    EXPECT_NE(error.Find(copy.c_str()), -1);

    ASSERT_TRUE(platform::SetReadOnly(tmpl.c_str(), false));
    EXPECT_FALSE(platform::IsReadOnly(tmpl.c_str()));
    EXPECT_TRUE(platform::DeleteFile(tmpl.c_str()));
    EXPECT_FALSE(platform::PathExists(tmpl.c_str()));
    // Deleting what is already gone counts as a failure, and so does deleting a folder.
    EXPECT_FALSE(platform::DeleteFile(tmpl.c_str()));
    EXPECT_FALSE(platform::DeleteFile(dir.path().c_str()));
}

TEST(FileSystem, CopyRespectsFailIfExists)
{
    ScratchFolder dir;
    std::string from = dir / "a.txt", to = dir / "b.txt";
    ScratchFolder::Write(from, "new");
    ScratchFolder::Write(to, "old");
    // The third argument is the fail-if-exists flag: with true the existing target must keep its
    // "old" contents, with false it is replaced.
    EXPECT_FALSE(platform::CopyFile(from.c_str(), to.c_str(), true));
    EXPECT_EQ(ScratchFolder::Read(to), "old");
    EXPECT_TRUE(platform::CopyFile(from.c_str(), to.c_str(), false));
    EXPECT_EQ(ScratchFolder::Read(to), "new");
    // Three ways to fail even when replacing is allowed: the source is missing, the source is a
    // folder, or the target's folder does not exist.
    EXPECT_FALSE(platform::CopyFile((dir / "missing").c_str(), to.c_str(), false));
    EXPECT_FALSE(platform::CopyFile(dir.path().c_str(), (dir / "c").c_str(), false));
    EXPECT_FALSE(platform::CopyFile(from.c_str(), (dir / "no/such/folder/c").c_str(), false));
    // No temporary files are left behind.
    CFileFind find;
    int files = 0;
    for (bool more = find.FindFile((dir / "*").c_str()); more;) {
        more = find.FindNextFile();
        // IsDots is false for real entries, so each of them adds 1 while "." and ".." add 0.
        files += !find.IsDots();
    }
    // Just a.txt and b.txt: the failed copies must not leave a half-made "c" either.
    EXPECT_EQ(files, 2);
}

TEST(FileSystem, CreatesNestedFolders)
{
    ScratchFolder dir;
    std::string nested = dir / "Veltrane Data/Backup/Measurements";
    EXPECT_TRUE(platform::CreateFolders(nested.c_str()));
    EXPECT_TRUE(platform::FolderExists(nested.c_str()));
    // Folders that already exist count as success, and a trailing slash does not matter.
    EXPECT_TRUE(platform::CreateFolders((nested + "/").c_str()));
    std::string file = dir / "file";
    ScratchFolder::Write(file, "x");
    // A regular file in the middle of the path cannot become a folder, so the call has to fail.
    EXPECT_FALSE(platform::CreateFolders((file + "/sub").c_str()));
    EXPECT_FALSE(platform::CreateFolders(""));
}

TEST(FileSystem, AtomicWriteReplacesWholeFile)
{
    ScratchFolder dir;
    std::string path = dir / "settings.ini";
    // The old text is longer than the new on purpose: writing over it without cutting the file
    // would leave a tail behind "new".
    ScratchFolder::Write(path, "old contents that are longer");
    ::chmod(path.c_str(), 0640);
    ASSERT_TRUE(platform::WriteFileAtomically(path.c_str(), "new"));
    EXPECT_EQ(ScratchFolder::Read(path), "new");
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    // The mask strips the file type bits. A replacement file made with default permissions would
    // lose the 0640 set above.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    CString error;
    // The target's folder is missing, so no file can be made there, and the caller gets a text
    // saying so.
    EXPECT_FALSE(platform::WriteFileAtomically((dir / "missing/x").c_str(), "x", &error));
    EXPECT_FALSE(error.IsEmpty());
}

// The mode of what is written: a new file takes the user's umask, a regular file keeps its own or
// a narrower one for the user's own data, and a link to a device lends nothing.
TEST(FileSystem, AtomicWritesNeverWidenAMode)
{
    ScratchFolder dir;
    // The umask belongs to the whole process, so the previous one is kept and put back at the end.
    // With 027 a new shared file gets 0666 & ~027 = 0640, which differs from every other expected
    // mode in the table.
    const mode_t umask = ::umask(027);
    const auto mode = [](const std::string& path) {
        struct stat st {};
        // lstat does not follow links: if the write had left the link in place, the link's own
        // mode would show up here instead of the new file's.
        EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
        return st.st_mode & 07777;
    };
    // Each case prepares the path with make before the write. An existing 0604 is kept for shared
    // access, though the umask would have taken the others' read bit, while ownerOnly narrows 0666
    // to 0600. For a link to a device the result is the same as for a new file.
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        platform::FileAccess access;
        mode_t expected;
    } cases[] = {
        {"new file", [](const std::string&) {}, platform::FileAccess::shared, 0640},
        {"new file of the user's own", [](const std::string&) {}, platform::FileAccess::ownerOnly, 0600},
        {"regular file", [](const std::string& p) { ScratchFolder::Write(p, "x"); ::chmod(p.c_str(), 0604); },
         platform::FileAccess::shared, 0604},
        {"regular file of the user's own", [](const std::string& p) { ScratchFolder::Write(p, "x"); ::chmod(p.c_str(), 0666); },
         platform::FileAccess::ownerOnly, 0600},
        {"link to a device", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/null", p.c_str()), 0); },
         platform::FileAccess::shared, 0640},
        {"link to a device of the user's own", [](const std::string& p) { ASSERT_EQ(::symlink("/dev/null", p.c_str()), 0); },
         platform::FileAccess::ownerOnly, 0600},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The counter gives each case a path of its own, f0, f1 and so on, so nothing is inherited
        // from the case before.
        const std::string path = dir / ("f" + std::to_string(n++));
        c.make(path);
        ASSERT_TRUE(platform::WriteFileAtomically(path.c_str(), "new", nullptr, c.access));
        // Through a link to /dev/null this would read back empty, so the text also proves that the
        // link was replaced by a regular file.
        EXPECT_EQ(ScratchFolder::Read(path), "new");
        EXPECT_EQ(mode(path), c.expected);
    }
    struct stat device {};
    ASSERT_EQ(::stat("/dev/null", &device), 0);
    EXPECT_TRUE(S_ISCHR(device.st_mode)); // the device itself is left alone
    ::umask(umask);
}

TEST(FileSystem, ReadFileBytesHasALimit)
{
    ScratchFolder dir;
    std::string path = dir / "f";
    ScratchFolder::Write(path, "123456");
    std::string bytes;
    // The limit is inclusive: six bytes pass with a limit of 6 and fail with 5.
    EXPECT_TRUE(platform::ReadFileBytes(path.c_str(), bytes, 6));
    EXPECT_EQ(bytes, "123456");
    EXPECT_FALSE(platform::ReadFileBytes(path.c_str(), bytes, 5));
    // The string still held "123456" from the first call; a refused read clears it, so stale or
    // partial bytes are not mistaken for the file.
    EXPECT_TRUE(bytes.empty());
    EXPECT_FALSE(platform::ReadFileBytes(dir.path().c_str(), bytes, 100));
}

TEST(Wildcards, MatchAsWindowsDoes)
{
    struct Row {
        const char* name;
        const char* mask;
        bool matches;
    };
    // Case is ignored, "*.*" also takes names without a dot, and "?" stands for exactly one
    // character, so "job12.dov" fails "job?.dov". A mask has to use up the whole name: "*.dov"
    // does not take "job.dov.bak", and in "acb" no "c" is left after the "b".
    const Row rows[] = {
        {"job.dov", "*.dov", true},     {"JOB.DOV", "*.dov", true},    {"job.dov.bak", "*.dov", false},
        {"noext", "*.*", true},         {"a.b.c", "*.*", true},        {"job1.dov", "job?.dov", true},
        {"job12.dov", "job?.dov", false}, {"x", "*", true},            {"", "*", true},
        {"abc", "a*b*c", true},         {"aXbYc", "a*b*c", true},      {"acb", "a*b*c", false},
        {"profile.vxprofile", "*.vxprofile", true},
    };
    for (const Row& row : rows)
        EXPECT_EQ(platform::MatchesWildcard(row.name, row.mask), row.matches) << row.name << " " << row.mask;
}

TEST(CFileFind, ListsMatchesInNameOrder)
{
    ScratchFolder dir;
    // Created out of name order, so the sorted result cannot come from the order of creation.
    for (const char* name : {"b.dov", "A.dov", "c.txt", "d.DOV"})
        ScratchFolder::Write(dir / name, "x");
    ::mkdir((dir / "sub.dov").c_str(), 0755);

    CFileFind find;
    std::vector<CString> names;
    bool more = find.FindFile((dir / "*.dov").c_str());
    ASSERT_TRUE(more);
    // FindFile has found a match but not stepped onto it, so there is no current entry to name
    // yet.
    EXPECT_THROW(find.GetFileName(), CInvalidArgException);
    // FindNextFile returns whether another entry follows the one it just loaded. The last entry
    // therefore comes with false and must still be collected, which is why the call stands before
    // the push.
    while (more) {
        more = find.FindNextFile();
        names.push_back(find.GetFileName() + (find.IsDirectory() ? "/" : ""));
    }
    EXPECT_EQ(names, (std::vector<CString>{"A.dov", "b.dov", "d.DOV", "sub.dov/"}));
    // After the loop the search still stands on its last entry, so path, root and title can be
    // asked of it.
    EXPECT_EQ(find.GetFilePath(), CString(dir / "sub.dov"));
    EXPECT_EQ(find.GetRoot(), CString(dir.path() + "/"));
    EXPECT_EQ(find.GetFileTitle(), "sub");
    EXPECT_FALSE(find.FindNextFile());
}

TEST(CFileFind, ReportsDotsSizesTimesAndMisses)
{
    ScratchFolder dir;
    ScratchFolder::Write(dir / "one.txt", "12345");
    CFileFind find;
    std::vector<CString> names;
    for (bool more = find.FindFile((dir / "*.*").c_str()); more;) {
        more = find.FindNextFile();
        // "*.*" matches the "." and ".." entries too; their sizes and times are those of folders
        // and would upset the checks below.
        if (find.IsDots())
            continue;
        names.push_back(find.GetFileName());
        EXPECT_EQ(find.GetLength(), 5u);
        CTime created, written;
        EXPECT_TRUE(find.GetCreationTime(created));
        EXPECT_TRUE(find.GetLastWriteTime(written));
        EXPECT_LE(std::abs(written.GetTime() - CTime::GetCurrentTime().GetTime()), 5);
        EXPECT_FALSE(find.IsReadOnly());
    }
    EXPECT_EQ(names, (std::vector<CString>{"one.txt"}));

    EXPECT_FALSE(find.FindFile((dir / "*.dov").c_str()));
    EXPECT_FALSE(find.FindFile((dir / "missing/*.*").c_str()));
    EXPECT_FALSE(find.FindFile((dir / "").c_str()));
    // Case is ignored even for a full name without wildcards, although the file on disk is
    // "one.txt".
    EXPECT_TRUE(find.FindFile((dir / "ONE.TXT").c_str()));
}

// A name starting with a dot is hidden; a link lists as what it points to, a dangling one not at all.
TEST(CFileFind, ShowsHiddenNamesAndLinksAsTheirTargets)
{
    ScratchFolder dir;
    ScratchFolder::Write(dir / "one.txt", "12345");
    ScratchFolder::Write(dir / ".hidden", "x");
    // The link's target is relative to the folder that holds the link, so it resolves whatever the
    // working directory is.
    ASSERT_EQ(::symlink("one.txt", (dir / "link.txt").c_str()), 0);
    ASSERT_EQ(::symlink("missing.txt", (dir / "dangling.txt").c_str()), 0);
    CFileFind find;
    std::vector<CString> names;
    for (bool more = find.FindFile((dir / "*").c_str()); more;) {
        more = find.FindNextFile();
        if (find.IsDots())
            continue;
        // The length tells whether the link was followed: the target holds 5 bytes, while the link
        // itself would report 7, the length of the text "one.txt".
        names.push_back(find.GetFileName() + (find.IsHidden() ? " hidden" : "") + " " +
                        CString(std::to_string(find.GetLength()).c_str()));
    }
    EXPECT_EQ(names, (std::vector<CString>{".hidden hidden 1", "link.txt 5", "one.txt 5"}));
}

} // namespace
