#include "testsupport/platform/ScratchFolder.h"
#include "platform/core/CFileFind.h"
#include "platform/core/FileSystem.h"
#include "platform/paths/AppFolders.h"
#include "platform/settings/BackgroundSettingsWrite.h"
#include "platform/settings/SettingsStore.h"

#include <csignal>
#include <gtest/gtest.h>
#include <memory>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

using platform::SettingsStore;

namespace {

class SettingsTest : public ::testing::Test {
protected:
    ScratchFolder m_home{true};
    CString m_file = SettingsStore::ApplicationFile("Brackwater", "Veltrane");
};

TEST_F(SettingsTest, LivesUnderTheMakersKey)
{
    EXPECT_EQ(m_file, CString(m_home / "config/Brackwater/Veltrane.ini"));
}

TEST_F(SettingsTest, ValuesRoundTripThroughTheFile)
{
    const BYTE rect[] = {0x2C, 0x00, 0xFF, 0x10};
    {
        SettingsStore store(m_file);
        EXPECT_TRUE(store.WriteProfileString("Directories", "Data Files", "/data/Veltrane Data/"));
        EXPECT_TRUE(store.WriteProfileInt("Log", "Executions", 3));
        EXPECT_TRUE(store.WriteProfileInt("Settings", "Negative", -2));
        EXPECT_TRUE(store.WriteProfileString("Log", "Hour Meter", "12.500000"));
        EXPECT_TRUE(store.WriteProfileBinary("windows", "CircleDialog", rect, sizeof rect));
        EXPECT_TRUE(store.WriteProfileString("Reports", "Byline", "Line 1\r\n\t\"Quoted\" \\ \x01 é"));
        EXPECT_TRUE(store.WriteProfileString("Reports", "", "default value"));
    }
    SettingsStore store(m_file);
    EXPECT_EQ(store.GetProfileString("Directories", "Data Files"), "/data/Veltrane Data/");
    EXPECT_EQ(store.GetProfileInt("Log", "Executions", 0), 3u);
    EXPECT_EQ(int(store.GetProfileInt("Settings", "Negative", 0)), -2);
    EXPECT_EQ(store.GetProfileString("Log", "Hour Meter", "0.0"), "12.500000");
    EXPECT_EQ(store.GetProfileString("Reports", "Byline"), "Line 1\r\n\t\"Quoted\" \\ \x01 é");
    EXPECT_EQ(store.GetProfileString("Reports", ""), "default value");
    std::vector<BYTE> bytes;
    ASSERT_TRUE(store.GetProfileBinary("windows", "CircleDialog", bytes));
    EXPECT_EQ(bytes, std::vector<BYTE>(std::begin(rect), std::end(rect)));
    BYTE* raw = nullptr;
    UINT size = 0;
    ASSERT_TRUE(store.GetProfileBinary("Windows", "circledialog", &raw, &size));
    std::unique_ptr<BYTE[]> owned(raw);
    ASSERT_EQ(size, 4u);
    EXPECT_EQ(raw[2], 0xFF);
    EXPECT_TRUE(store.GetLoadProblems().IsEmpty());

    // The file is for people to read too.
    std::string text = ScratchFolder::Read(m_file.str());
    EXPECT_NE(text.find("[Log]\n\"Executions\"=dword:00000003\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"CircleDialog\"=hex:2c,00,ff,10\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Byline\"=\"Line 1\\r\\n\\t\\\"Quoted\\\" \\\\ \\x01 é\"\n"), std::string::npos) << text;
}

TEST_F(SettingsTest, MissingValuesAndOtherKindsGiveDefaults)
{
    SettingsStore store(m_file);
    EXPECT_EQ(store.GetProfileInt("GUI", "VX-GUI-UITheme", 100), 100u);
    EXPECT_EQ(store.GetProfileString("Directories", "Reports", "C:\\"), "C:\\");
    std::vector<BYTE> bytes;
    EXPECT_FALSE(store.GetProfileBinary("windows", "x", bytes));

    ASSERT_TRUE(store.WriteProfileString("Log", "Hour Meter", "1.5"));
    ASSERT_TRUE(store.WriteProfileInt("Log", "Executions", 4));
    EXPECT_EQ(store.GetProfileInt("Log", "Hour Meter", 7), 7u);
    EXPECT_EQ(store.GetProfileString("Log", "Executions", "none"), "none");
    EXPECT_EQ(store.GetProfileString(nullptr, "Executions", "none"), "none");
    EXPECT_EQ(store.GetProfileString("Log", nullptr, "none"), "none");
    EXPECT_FALSE(store.WriteProfileInt(nullptr, "x", 1));
    EXPECT_FALSE(store.WriteProfileInt("bad\nsection", "x", 1));
}

TEST_F(SettingsTest, NamesIgnoreLetterCaseAndKeepTheirFirstSpelling)
{
    SettingsStore store(m_file);
    ASSERT_TRUE(store.WriteProfileInt("windows", "DHover", 1));
    ASSERT_TRUE(store.WriteProfileInt("Windows", "dhover", 2));
    EXPECT_EQ(store.GetProfileInt("WINDOWS", "DHOVER", 0), 2u);
    EXPECT_EQ(store.GetSectionNames(), (std::vector<CString>{"windows"}));
    EXPECT_EQ(store.GetEntryNames("Windows"), (std::vector<CString>{"DHover"}));
}

TEST_F(SettingsTest, DeletesEntriesAndSectionsWithSubsections)
{
    SettingsStore store(m_file);
    ASSERT_TRUE(store.WriteProfileInt("GUI", "A", 1));
    ASSERT_TRUE(store.WriteProfileInt("GUI", "B", 2));
    ASSERT_TRUE(store.WriteProfileInt("ProfUIS290", "x", 1));
    ASSERT_TRUE(store.WriteProfileInt("ProfUIS290\\Bars\\Main", "y", 1));
    ASSERT_TRUE(store.WriteProfileInt("ProfUIS2900", "z", 1));
    ASSERT_TRUE(store.WriteProfileInt("ProfUIS280", "w", 1));

    EXPECT_TRUE(store.WriteProfileString("GUI", "A", nullptr));
    EXPECT_FALSE(store.DeleteEntry("GUI", "A"));
    EXPECT_EQ(store.GetEntryNames("GUI"), (std::vector<CString>{"B"}));

    EXPECT_TRUE(store.DeleteSection("profuis290"));
    EXPECT_EQ(store.GetSectionNames(), (std::vector<CString>{"GUI", "ProfUIS2900", "ProfUIS280"}));
    EXPECT_FALSE(store.DeleteSection("ProfUIS290"));
    EXPECT_TRUE(store.WriteProfileString("GUI", nullptr, nullptr));
    EXPECT_EQ(store.GetSectionNames(), (std::vector<CString>{"ProfUIS2900", "ProfUIS280"}));

    SettingsStore reread(m_file);
    EXPECT_EQ(reread.GetSectionNames(), (std::vector<CString>{"ProfUIS2900", "ProfUIS280"}));
}

TEST_F(SettingsTest, WritesOfAnotherCopyAreKept)
{
    SettingsStore first(m_file), second(m_file);
    ASSERT_TRUE(first.WriteProfileInt("Log", "Executions", 1));
    EXPECT_EQ(second.GetProfileInt("Log", "Executions", 0), 1u);
    ASSERT_TRUE(second.WriteProfileString("windows", "DTargetInfo", "x"));
    ASSERT_TRUE(first.WriteProfileInt("Log", "Executions", 2));
    EXPECT_EQ(first.GetProfileString("windows", "DTargetInfo"), "x");
    EXPECT_EQ(second.GetProfileInt("Log", "Executions", 0), 2u);
}

TEST_F(SettingsTest, BatchWritesOnceAndMergesWithOtherCopies)
{
    SettingsStore store(m_file), other(m_file);
    ASSERT_TRUE(store.WriteProfileInt("Log", "Executions", 1));
    std::string before = ScratchFolder::Read(m_file.str());

    store.BeginBatch();
    EXPECT_TRUE(store.WriteProfileInt("Log", "Executions", 2));
    store.BeginBatch();
    EXPECT_TRUE(store.WriteProfileString("Directories", "Data Files", "/d/"));
    EXPECT_TRUE(store.EndBatch());
    EXPECT_TRUE(store.DeleteEntry("Log", "Executions"));
    EXPECT_TRUE(store.WriteProfileInt("Log", "Executions", 3));
    EXPECT_EQ(store.GetProfileInt("Log", "Executions", 0), 3u); // reads see the batch
    EXPECT_EQ(ScratchFolder::Read(m_file.str()), before);      // the file does not yet
    ASSERT_TRUE(other.WriteProfileInt("windows", "DHover", 7));
    EXPECT_TRUE(store.EndBatch());

    SettingsStore reread(m_file);
    EXPECT_EQ(reread.GetProfileInt("Log", "Executions", 0), 3u);
    EXPECT_EQ(reread.GetProfileString("Directories", "Data Files"), "/d/");
    EXPECT_EQ(reread.GetProfileInt("windows", "DHover", 0), 7u);
    EXPECT_TRUE(store.EndBatch()); // unbalanced: nothing to do
}

// A write on a thread of its own lands whole beside what the program's store writes meanwhile, and the
// program's store sees it once the write is done.
TEST_F(SettingsTest, ABackgroundWriteMergesWithTheWritesOfTheProgramsStore)
{
    SettingsStore store(m_file);
    ASSERT_TRUE(store.WriteProfileInt("Log", "Executions", 1));
    {
        platform::BackgroundSettingsWrite count(m_file, [](SettingsStore& counter) {
            counter.WriteProfileInt("Log", "Executions", 2);
            counter.WriteProfileString("Log", "EXE Path", "/opt/veltrane/veltrane.exe");
        });
        for (int i = 0; i < 20; ++i)
            EXPECT_TRUE(store.WriteProfileInt("Recent File List", ("File" + std::to_string(i)).c_str(), i));
        count.Wait();
        EXPECT_EQ(store.GetProfileInt("Log", "Executions", 0), 2u);
    }
    SettingsStore reread(m_file);
    EXPECT_EQ(reread.GetProfileInt("Log", "Executions", 0), 2u);
    EXPECT_EQ(reread.GetProfileString("Log", "EXE Path"), "/opt/veltrane/veltrane.exe");
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(reread.GetProfileInt("Recent File List", ("File" + std::to_string(i)).c_str(), -1), UINT(i));
}

// Runs the writes with files limited to a few bytes more than the settings file holds.
template <class Writes>
void WithSmallFileLimit(std::size_t bytes, Writes writes)
{
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    small.rlim_cur = bytes + 16;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    writes();
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
}

// A write that fails leaves the old file and the values in memory as they were.
TEST_F(SettingsTest, FailedWriteKeepsTheOldFile)
{
    SettingsStore store(m_file);
    ASSERT_TRUE(store.WriteProfileString("Directories", "Data Files", "/old/"));
    std::string before = ScratchFolder::Read(m_file.str());
    std::string big(4096, 'x');

    bool written = true, batchWritten = true;
    WithSmallFileLimit(before.size(), [&] {
        written = store.WriteProfileString("Directories", "Data Files", big.c_str());
        store.BeginBatch();
        store.WriteProfileString("Directories", "Reports", big.c_str());
        batchWritten = store.EndBatch();
    });

    EXPECT_FALSE(written);
    EXPECT_FALSE(batchWritten);
    EXPECT_EQ(ScratchFolder::Read(m_file.str()), before);
    EXPECT_EQ(store.GetProfileString("Directories", "Data Files"), "/old/");
    EXPECT_EQ(store.GetProfileString("Directories", "Reports", "none"), "none");
    CFileFind find;
    int files = 0;
    for (bool more = find.FindFile((m_home / "config/Brackwater/*").c_str()); more;) {
        more = find.FindNextFile();
        files += !find.IsDots();
    }
    EXPECT_EQ(files, 2); // the file and its lock, no temporary left behind
}

TEST_F(SettingsTest, DamagedFileGivesDefaultsAndIsKept)
{
    std::string damaged = "[Log]\n\"Executions\"=dword:00000005\nnot a value\n\"Bad\"=dword:xyz\n"
                          "\"Open=\"unterminated\n[]\n[GUI]\n\"VX-GUI-UITheme\"=dword:00000065\n"
                          "\"Short\"=hex:0\n\"Escape\"=\"\\q\"\n\"Spaced\" = \"ok\"\r\n";
    platform::CreateFolders((m_home / "config/Brackwater").c_str());
    ScratchFolder::Write(m_file.str(), damaged);

    SettingsStore store(m_file);
    EXPECT_EQ(store.GetProfileInt("Log", "Executions", 0), 5u);
    EXPECT_EQ(store.GetProfileInt("GUI", "VX-GUI-UITheme", 100), 101u);
    EXPECT_EQ(store.GetProfileInt("Log", "Bad", 9), 9u);
    EXPECT_EQ(store.GetProfileString("GUI", "Spaced"), "ok");
    CString problems = store.GetLoadProblems();
    for (const char* line : {"line 3", "line 4", "line 5", "line 6", "line 9", "line 10"})
        EXPECT_NE(problems.Find(line), -1) << line << " in " << problems.GetString();
    EXPECT_EQ(problems.Find("line 11"), -1);

    ASSERT_TRUE(store.WriteProfileInt("Log", "Executions", 6));
    EXPECT_EQ(ScratchFolder::Read(m_file.str() + ".bad"), damaged);
    EXPECT_TRUE(store.GetLoadProblems().IsEmpty());
    SettingsStore reread(m_file);
    EXPECT_EQ(reread.GetProfileInt("Log", "Executions", 0), 6u);
    EXPECT_EQ(reread.GetProfileInt("GUI", "VX-GUI-UITheme", 100), 101u);
}

TEST_F(SettingsTest, UnreadableFilesGiveDefaults)
{
    platform::CreateFolders((m_home / "config/Brackwater").c_str());
    std::string garbage(4096, '\0');
    for (std::size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = char(i * 37 + 11);
    ScratchFolder::Write(m_file.str(), garbage);
    SettingsStore store(m_file);
    EXPECT_EQ(store.GetProfileInt("Log", "Executions", 0), 0u);
    EXPECT_FALSE(store.GetLoadProblems().IsEmpty());

    // A folder where the file should be: defaults, and writes fail without harm.
    platform::CreateFolders((m_home / "folder").c_str());
    SettingsStore folder(CString(m_home / "folder"));
    EXPECT_EQ(folder.GetProfileString("a", "b", "d"), "d");
    EXPECT_FALSE(folder.WriteProfileInt("a", "b", 1));
}

} // namespace

namespace {

// What is no regular file reads as empty at once, and the first write puts a file in its place
// without copying anything to ".bad": a FIFO would block the start, an endless device fill memory.
TEST_F(SettingsTest, ANodeThatIsNoRegularFileGivesDefaultsAndIsReplaced)
{
    platform::CreateFolders((m_home / "config/Brackwater").c_str());
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"FIFO", [](const std::string& path) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        {"link to an endless device", [](const std::string& path) { ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_file.str());
        c.make(m_file.str());
        SettingsStore store(m_file);
        EXPECT_EQ(store.GetProfileInt("Log", "Executions", 3), 3u);
        EXPECT_NE(store.GetLoadProblems().Find("not a regular file"), -1) << store.GetLoadProblems().GetString();
        ASSERT_TRUE(store.WriteProfileInt("Log", "Executions", 4));
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(m_file.str())));
        EXPECT_FALSE(std::filesystem::exists(m_file.str() + ".bad"));
        EXPECT_EQ(SettingsStore(m_file).GetProfileInt("Log", "Executions", 0), 4u);
    }
}

// A setting of a bounded range refuses a stored value outside it with one line naming it, and its
// default is used; a value of its range, its bounds included, is taken as stored.
TEST_F(SettingsTest, AValueOutsideItsSettingsRangeIsRefusedByName)
{
    const struct {
        UINT stored;
        UINT read;
    } cases[] = {{0u, 0u}, {65535u, 65535u}, {65536u, 901u}, {0xFFFFFu, 901u}, {0xFFFFFFFFu, 901u}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SettingsStore store(m_file);
        ASSERT_TRUE(store.WriteProfileInt("Networking", "Portal Port", int(c.stored)));
        EXPECT_EQ(store.GetProfileInt("Networking", "Portal Port", 901u, 0u, 65535u), c.read);
        EXPECT_EQ(store.GetProfileInt("Networking", "Portal Port", 901u, 0u, 65535u), c.read);
        const std::string refused = "The setting \"Portal Port\" of [Networking] holds " + std::to_string(c.stored) +
                                    ", outside 0 to 65535: its default 901 is used.";
        EXPECT_EQ(std::string(store.TakeRangeNotices().GetString()), c.read == c.stored ? "" : refused);
        EXPECT_TRUE(store.TakeRangeNotices().IsEmpty()) << "each refusal is told once";
    }
}

// A number written as text reads as that number; text that is no number, or bytes, is refused by name
// as a number out of range is.
TEST_F(SettingsTest, ATextOrBytesValueOfANumberSettingIsReadAsANumberOrRefusedByName)
{
    const struct {
        const char* stored;
        UINT read;
        const char* held; // empty when taken
    } cases[] = {{"3", 3u, ""},
                 {" 120 ", 120u, ""},
                 {"86401", 86400u, "\"86401\", outside 0 to 86400"},
                 {"3 hours", 86400u, "\"3 hours\", not a number"},
                 {"-3", 86400u, "\"-3\", not a number"},
                 {"", 86400u, "\"\", not a number"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SettingsStore store(m_file);
        ASSERT_TRUE(store.WriteProfileString("Plans", "Headless Time Limit", c.stored));
        EXPECT_EQ(store.GetProfileInt("Plans", "Headless Time Limit", 86400u, 0u, 86400u), c.read);
        const std::string refused = std::string("The setting \"Headless Time Limit\" of [Plans] holds ") + c.held +
                                    ": its default 86400 is used.";
        EXPECT_EQ(std::string(store.TakeRangeNotices().GetString()), *c.held ? refused : "");
    }
    SettingsStore store(m_file);
    const BYTE bytes[] = {3, 0, 0, 0};
    ASSERT_TRUE(store.WriteProfileBinary("Plans", "Headless Time Limit", bytes, 4));
    EXPECT_EQ(store.GetProfileInt("Plans", "Headless Time Limit", 86400u, 0u, 86400u), 86400u);
    EXPECT_EQ(std::string(store.TakeRangeNotices().GetString()),
              "The setting \"Headless Time Limit\" of [Plans] holds 4 bytes, not a number: its default 86400 is used.");
}

// A link to a settings file elsewhere stays a link: the file it leads to is written.
TEST_F(SettingsTest, ALinkToTheSettingsFileStaysALink)
{
    platform::CreateFolders((m_home / "config/Brackwater").c_str());
    const std::string kept = m_home / "dotfiles/Veltrane.ini";
    platform::CreateFolders((m_home / "dotfiles").c_str());
    ASSERT_TRUE(SettingsStore(kept.c_str()).WriteProfileInt("Log", "Executions", 2));
    ASSERT_EQ(::symlink("../../dotfiles/Veltrane.ini", m_file), 0);
    {
        SettingsStore store(m_file);
        EXPECT_EQ(store.GetProfileInt("Log", "Executions", 0), 2u);
        ASSERT_TRUE(store.WriteProfileInt("Log", "Executions", 4)) << store.GetWriteProblem().GetString();
    }
    EXPECT_TRUE(std::filesystem::is_symlink(m_file.str()));
    EXPECT_EQ(SettingsStore(kept.c_str()).GetProfileInt("Log", "Executions", 0), 4u);
}

// The settings are the user's alone, whatever stood at the file's place: a link to a device that
// anyone may write, a file a careless program left open to all, or nothing.
TEST_F(SettingsTest, TheSettingsFileIsTheUsersAlone)
{
    platform::CreateFolders((m_home / "config/Brackwater").c_str());
    const mode_t umask = ::umask(022);
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"no file", [](const std::string&) {}},
        {"link to a device", [](const std::string& path) { ASSERT_EQ(::symlink("/dev/null", path.c_str()), 0); }},
        {"file open to all", [](const std::string& path) {
             ScratchFolder::Write(path, "[Log]\nExecutions=2\n");
             ::chmod(path.c_str(), 0666);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(m_file.str());
        c.make(m_file.str());
        SettingsStore store(m_file);
        ASSERT_TRUE(store.WriteProfileInt("Log", "Executions", 4));
        struct stat st {};
        ASSERT_EQ(::lstat(m_file, &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
    ::umask(umask);
}

// A settings file that cannot be read is no silent start from the defaults: the store says what
// stood in its way, and a write that fails says why.
TEST_F(SettingsTest, ASettingsFileThatCannotBeReadOrWrittenSaysSo)
{
    const struct {
        const char* name;
        std::function<void()> make;
        const char* readProblem;
        bool writes;
    } cases[] = {
        {"folder", [this] { platform::CreateFolders(m_file); }, "", false},
        {"dangling link", [this] {
             platform::CreateFolders((m_home / "config/Brackwater").c_str());
             ASSERT_EQ(::symlink((m_home / "nowhere.ini").c_str(), m_file), 0);
         }, "a link to a missing file", true},
        {"file in the place of a folder", [this] { ScratchFolder::Write(m_home / "config", "not a folder"); },
         "Not a directory", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_home / "config");
        c.make();
        SettingsStore store(m_file);
        EXPECT_EQ(store.GetProfileInt("Log", "Executions", 3), 3u);
        const CString problems = store.GetLoadProblems();
        EXPECT_FALSE(problems.IsEmpty());
        EXPECT_NE(problems.Find(c.readProblem), -1) << problems.GetString();
        EXPECT_EQ(store.WriteProfileInt("Log", "Executions", 4), c.writes);
        EXPECT_EQ(store.GetWriteProblem().IsEmpty(), c.writes) << store.GetWriteProblem().GetString();
    }
}

// A file larger than the loader reads is moved aside whole rather than read into memory to be copied.
TEST_F(SettingsTest, AnOversizedFileIsKeptWholeAsBad)
{
    platform::CreateFolders((m_home / "config/Brackwater").c_str());
    const std::string huge = "[Log]\n" + std::string((16u << 20) + 1, ';');
    ScratchFolder::Write(m_file.str(), huge);
    SettingsStore store(m_file);
    EXPECT_FALSE(store.GetLoadProblems().IsEmpty());
    ASSERT_TRUE(store.WriteProfileInt("Log", "Executions", 1));
    EXPECT_EQ(std::filesystem::file_size(m_file.str() + ".bad"), huge.size());
    EXPECT_EQ(SettingsStore(m_file).GetProfileInt("Log", "Executions", 0), 1u);
}

// Lookups go through the name indices: they must stay right after entries and sections are removed.
TEST_F(SettingsTest, RemovalsKeepTheOtherNamesFound)
{
    SettingsStore store(m_file);
    store.BeginBatch();
    for (int s = 0; s < 50; ++s)
        for (int e = 0; e < 5; ++e)
            store.WriteProfileInt(("Section" + std::to_string(s)).c_str(), ("Key" + std::to_string(e)).c_str(),
                                  s * 10 + e);
    store.WriteProfileInt("Section7\\Sub", "Key0", 1);
    ASSERT_TRUE(store.EndBatch());
    ASSERT_TRUE(store.DeleteEntry("SECTION3", "key1"));
    ASSERT_TRUE(store.DeleteSection("section7"));

    SettingsStore reread(m_file);
    for (SettingsStore* s : {&store, &reread}) {
        EXPECT_EQ(s->GetProfileInt("section3", "KEY0", -1), 30u);
        EXPECT_EQ(s->GetProfileInt("Section3", "Key1", -1), UINT(-1));
        EXPECT_EQ(s->GetProfileInt("Section3", "Key4", -1), 34u);
        EXPECT_EQ(s->GetProfileInt("Section7", "Key0", -1), UINT(-1));
        EXPECT_EQ(s->GetProfileInt("Section7\\Sub", "Key0", -1), UINT(-1));
        EXPECT_EQ(s->GetProfileInt("Section8", "Key2", -1), 82u);
        EXPECT_EQ(s->GetProfileInt("Section49", "Key4", -1), 494u);
        EXPECT_EQ(s->GetSectionNames().size(), 49u);
    }
}

} // namespace

namespace {

// The operator is told once that a damaged file was set aside, where it is kept and what was wrong.
TEST_F(SettingsTest, ADamagedFileSetAsideIsReportedOnce)
{
    platform::CreateFolders((m_home / "config/Brackwater").c_str());
    ScratchFolder::Write(m_file.str(), "[Log]\n\"Executions\"=dword:00000005\nnot a value\n");
    SettingsStore store(m_file);
    EXPECT_TRUE(store.TakeSetAsideNotice().IsEmpty()); // nothing is set aside before a write
    ASSERT_TRUE(store.WriteProfileInt("Log", "Executions", 6));
    const CString notice = store.TakeSetAsideNotice();
    for (const CString& part : {m_file, m_file + ".bad", CString("defaults"), CString("line 3")})
        EXPECT_NE(notice.Find(part), -1) << part.GetString() << " in " << notice.GetString();
    EXPECT_TRUE(store.TakeSetAsideNotice().IsEmpty());
    ASSERT_TRUE(store.WriteProfileInt("Log", "Executions", 7));
    EXPECT_TRUE(store.TakeSetAsideNotice().IsEmpty());
}

// A damaged file of many bad lines names the first few and counts the others.
TEST_F(SettingsTest, TheNoticeOfAFileOfManyBadLinesStaysShort)
{
    platform::CreateFolders((m_home / "config/Brackwater").c_str());
    std::string damaged = "[Log]\n";
    for (int i = 0; i < 1000; ++i)
        damaged += "not a value\n";
    ScratchFolder::Write(m_file.str(), damaged);
    SettingsStore store(m_file);
    ASSERT_TRUE(store.WriteProfileInt("Log", "Executions", 1));
    const CString notice = store.TakeSetAsideNotice();
    EXPECT_NE(notice.Find("line 2:"), -1) << notice.GetString();
    EXPECT_EQ(notice.Find("line 1001:"), -1) << notice.GetString();
    EXPECT_NE(notice.Find(" more"), -1) << notice.GetString();
}

// Another program that holds the lock keeps a write waiting only so long: the write fails, the file
// keeps its values, the store names the lock, and the next write does not wait again. Once the lock
// is free, writes go through.
TEST_F(SettingsTest, AHeldLockEndsTheWriteAfterABoundedWait)
{
    SettingsStore store(m_file);
    ASSERT_TRUE(store.WriteProfileInt("Log", "Executions", 1));
    const int holder = ::open((m_file + ".lock").GetString(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);

    EXPECT_FALSE(store.WriteProfileInt("Log", "Executions", 2));
    EXPECT_EQ(store.GetHeldLock(), m_file + ".lock");
    EXPECT_EQ(store.GetProfileInt("Log", "Executions", 0), 1u);
    store.BeginBatch();
    store.WriteProfileInt("Log", "Executions", 3);
    EXPECT_FALSE(store.EndBatch());
    EXPECT_EQ(store.GetProfileInt("Log", "Executions", 0), 1u) << "a batch that was not written goes back";
    EXPECT_EQ(SettingsStore(m_file).GetProfileInt("Log", "Executions", 0), 1u);

    ::close(holder);
    EXPECT_TRUE(store.WriteProfileInt("Log", "Executions", 4));
    EXPECT_TRUE(store.GetHeldLock().IsEmpty());
    EXPECT_EQ(SettingsStore(m_file).GetProfileInt("Log", "Executions", 0), 4u);
}

// Writing what the file already holds leaves it alone; a change by another copy still reaches the
// store before its next write, and is kept.
TEST_F(SettingsTest, AWriteOfTheSameValueLeavesTheFileAlone)
{
    SettingsStore store(m_file);
    ASSERT_TRUE(store.WriteProfileString("Directories", "Data Files", "/data/"));
    struct stat before {};
    ASSERT_EQ(::stat(m_file.GetString(), &before), 0);
    EXPECT_TRUE(store.WriteProfileString("Directories", "Data Files", "/data/"));
    EXPECT_FALSE(store.DeleteEntry("Directories", "Missing"));
    store.BeginBatch();
    store.WriteProfileString("Directories", "Data Files", "/data/");
    EXPECT_TRUE(store.EndBatch());
    struct stat after {};
    ASSERT_EQ(::stat(m_file.GetString(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "the file was written again";

    SettingsStore other(m_file);
    ASSERT_TRUE(other.WriteProfileInt("Log", "Executions", 9));
    ASSERT_TRUE(store.WriteProfileString("Directories", "Data Files", "/elsewhere/"));
    SettingsStore reread(m_file);
    EXPECT_EQ(reread.GetProfileInt("Log", "Executions", 0), 9u);
    EXPECT_EQ(reread.GetProfileString("Directories", "Data Files"), "/elsewhere/");
}

} // namespace
