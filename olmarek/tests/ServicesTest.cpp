/*
 * Checks the language table, progress displays and operation log by driving their real objects and
 * comparing what comes back. The language tests share the process-wide BKWLang, which the fixture
 * unloads after each test. The progress tests share two other globals, the installed ProgressSink
 * and StopNow, and read the event strings that a recording sink collects. The log tests build
 * their own LogWrapper objects, so they need no cleanup. Text files are written to the temporary
 * directory; records pass through StoreRecord and LoadRecord in memory.
 */
#include "olmarek/BKWLanguageSupport.h"
#include "olmarek/BKWProgress.h"
#include "olmarek/LogWrapper.h"
#include "olmarek/ProgressSink.h"
#include "olmarek/StopNow.h"

#include "platform/core/Exceptions.h"

#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{

// Gives a test one temporary language file. Since BKWLang outlives the test, the fixture is also
// responsible for leaving it without a language.
class LanguageFile : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Without this, a language loaded here would go on translating texts in whichever test
        // runs next.
        BKWLang.Unload();
        std::filesystem::remove(m_path);
    }
    // Replaces the whole file on each call, so a test can load several contents in turn. The
    // temporary stream is destroyed at the end of its statement, which flushes and closes the file
    // before the path is handed out. Binary mode keeps "\r\n" and "\n" as written.
    CString Write(const std::string& content)
    {
        std::ofstream(m_path, std::ios::binary) << content;
        return m_path.string();
    }
    // The process id keeps test processes running at the same time from overwriting each other's
    // file.
    std::filesystem::path m_path =
        std::filesystem::temp_directory_path() / ("olmarek-lang-" + std::to_string(::getpid()) + ".txt");
};

TEST_F(LanguageFile, TextsPassUnchangedUntilALanguageIsLoaded)
{
    EXPECT_EQ(CString("Blank names not allowed."), BKWLang.Get("Blank names not allowed."));
    EXPECT_EQ(CString("MS Shell Dlg"), BKWLang.GetFontName());
    EXPECT_EQ(8, BKWLang.GetFontSize());

    // One content covers the line forms: a "#" line, a font line ending in "\r\n", an empty line,
    // and entries of English text, tab, translation. The doubled backslashes put the two
    // characters \n into the file, not a real line break.
    CString path = Write("# German\n@font\tArial\t9\r\nBlank names not allowed.\tLeere Namen sind nicht erlaubt.\n"
                         "\nTwo\\nlines\tZwei\\nZeilen\\t\\\\\n");
    CString error;
    ASSERT_TRUE(BKWLang.LoadLanguage(path, &error)) << error.GetString();
    EXPECT_EQ(CString("Leere Namen sind nicht erlaubt."), BKWLang.Get("Blank names not allowed."));
    EXPECT_EQ(CString("Zwei\nZeilen\t\\"), BKWLang.Get("Two\nlines"));
    // A text without an entry comes back as it was, outer blanks included, so only HasTranslation
    // can tell it from a translated one.
    EXPECT_EQ(CString(" Select Line "), BKWLang.Get(" Select Line "));
    EXPECT_TRUE(BKWLang.HasTranslation("Two\nlines"));
    EXPECT_FALSE(BKWLang.HasTranslation(" Select Line "));
    EXPECT_EQ(CString("Arial"), BKWLang.GetFontName());
    EXPECT_EQ(9, BKWLang.GetFontSize());

    BKWLang.Unload();
    EXPECT_EQ(CString("Two\nlines"), BKWLang.Get("Two\nlines"));
}

// A text as shown leads back to the English text it translates; where two texts share a translation,
// the one the file names first; with no language, or for a text that is no translation, nothing.
TEST_F(LanguageFile, AShownTextLeadsBackToItsEnglishText)
{
    // The preset value makes it visible whether a failed lookup touches the output argument.
    CString english = "unchanged";
    EXPECT_FALSE(BKWLang.GetEnglishFromTranslation("Ja", english));
    // "Ja" stands for both "Yes" and "OK", and "No" is given twice, which sets up the two
    // ambiguous directions: one translation for two texts, and two translations for one text.
    ASSERT_TRUE(BKWLang.LoadLanguage(Write("Yes\tJa\nOK\tJa\nNo\tNein\nNo\tNee\nTwo\\nlines\tZwei\\nZeilen\n")));
    EXPECT_TRUE(BKWLang.GetEnglishFromTranslation("Ja", english));
    EXPECT_EQ(english, CString("Yes"));
    EXPECT_TRUE(BKWLang.GetEnglishFromTranslation("Zwei\nZeilen", english));
    EXPECT_EQ(english, CString("Two\nlines"));
    EXPECT_TRUE(BKWLang.GetEnglishFromTranslation("Nee", english)); // the later line replaced "Nein"
    EXPECT_EQ(english, CString("No"));
    english = "unchanged";
    // "Nein" was replaced and "Yes" is an English key, not a translation. Both lookups fail and
    // must leave the preset text alone.
    EXPECT_FALSE(BKWLang.GetEnglishFromTranslation("Nein", english));
    EXPECT_FALSE(BKWLang.GetEnglishFromTranslation("Yes", english));
    EXPECT_EQ(english, CString("unchanged"));
    BKWLang.Unload();
    EXPECT_FALSE(BKWLang.GetEnglishFromTranslation("Ja", english));
}

TEST_F(LanguageFile, ABadFileChangesNothing)
{
    // A working language comes first so that the failed loads below have something to preserve.
    ASSERT_TRUE(BKWLang.LoadLanguage(Write("Yes\tJa\n")));
    struct Case {
        const char* content;
        const char* why;
    } cases[] = {{"No\tNein\nmissing tab\n", "line without a tab"},
                 {"Bad\\q\tx\n", "unknown escape"},
                 {"@font\tArial\n", "font without a size"},
                 {"@font\tArial\t900\n", "font size out of range"}};
    for (const Case& c : cases) {
        CString error;
        EXPECT_FALSE(BKWLang.LoadLanguage(Write(c.content), &error)) << c.why;
        // Find gives -1 when the text is absent, so this requires the message to contain the word
        // "Line".
        EXPECT_NE(-1, error.Find("Line")) << c.why;
        EXPECT_EQ(CString("Ja"), BKWLang.Get("Yes")) << c.why;
    }
    CString error;
    // A file that cannot be opened has no line to point at; here the message only has to be
    // non-empty.
    EXPECT_FALSE(BKWLang.LoadLanguage("/no/such/language.txt", &error));
    EXPECT_FALSE(error.IsEmpty());
}

TEST_F(LanguageFile, TextsTheLanguageLacksAreAddedToTheMissingFileOnceAsEntriesOfTheirOwn)
{
    const std::filesystem::path missing = m_path.string() + ".missing";
    BKWLang.Get("Asked before any language");
    EXPECT_FALSE(BKWLang.HasMissingStrings()) << "without a language nothing is missing";

    ASSERT_TRUE(BKWLang.LoadLanguage(Write("Yes\tJa\n")));
    BKWLang.Get("Yes");
    // Tab, backslash and line break all have a meaning in the file format, so this text proves
    // that saving escapes them. It is asked for twice below but may be listed once.
    BKWLang.Get("Two\tcolumns\\and\nlines");
    BKWLang.Get("No");
    BKWLang.Get("Two\tcolumns\\and\nlines");
    ASSERT_TRUE(BKWLang.HasMissingStrings());
    ASSERT_TRUE(BKWLang.SaveMissingStrings(missing.string().c_str()));
    // A second run lacking one more text adds only that one.
    ASSERT_TRUE(BKWLang.LoadLanguage(Write("Yes\tJa\n")));
    // Loading empties the list in memory, while the file saved before stays on disk.
    EXPECT_FALSE(BKWLang.HasMissingStrings()) << "a language loaded again starts its own list";
    BKWLang.Get("No");
    BKWLang.Get("Cancel");
    // "No" is already in the file from the first save and must not be written again; "Cancel" is
    // added behind the older entries.
    ASSERT_TRUE(BKWLang.SaveMissingStrings(missing.string().c_str()));

    std::ifstream file(missing);
    std::vector<std::string> entries;
    // Skipping empty and "#" lines keeps the comparison independent of any heading in the file.
    for (std::string line; std::getline(file, line);)
        if (!line.empty() && line[0] != '#')
            entries.push_back(line);
    EXPECT_EQ(entries, (std::vector<std::string>{"Two\\tcolumns\\\\and\\nlines\tTwo\\tcolumns\\\\and\\nlines",
                                                 "No\tNo", "Cancel\tCancel"}));
    // The file is a language file that translates each text as itself.
    CString error;
    ASSERT_TRUE(BKWLang.LoadLanguage(missing.string().c_str(), &error)) << error.GetString();
    // An entry that translates a text as itself still counts as a translation, so such a text is
    // no longer missing.
    EXPECT_TRUE(BKWLang.HasTranslation("Two\tcolumns\\and\nlines"));
    EXPECT_EQ(BKWLang.Get("Cancel"), CString("Cancel"));
    std::filesystem::remove(missing);
}

TEST_F(LanguageFile, AMissingFileThatCannotBeWrittenIsReported)
{
    ASSERT_TRUE(BKWLang.LoadLanguage(Write("Yes\tJa\n")));
    BKWLang.Get("No");
    // The folder does not exist, so the file cannot be created and the result must be false.
    EXPECT_FALSE(BKWLang.SaveMissingStrings("/no/such/folder/MissingStrings.txt"));
}

// Turns each callback into a string at the moment it arrives. The progress object is passed by
// reference and changes afterwards, so keeping a pointer would show only its last state.
class RecordingSink : public ProgressSink
{
public:
    void OnProgressOpened(const BKWProgress& p) override { events.push_back("open " + p.GetTitle().str()); }
    void OnProgressChanged(const BKWProgress& p) override
    {
        // An empty message leaves two blanks in a row, as in "change  0/0".
        events.push_back("change " + p.GetMsg().str() + " " + std::to_string(p.GetPosition()) + "/" +
                         std::to_string(p.GetTotal()));
    }
    void OnProgressClosed(const BKWProgress& p) override { events.push_back("close " + p.GetTitle().str()); }
    std::vector<std::string> events;
};

// Installs a fresh recording sink for each test, so the event lists start empty.
class Progress : public ::testing::Test
{
protected:
    void SetUp() override { ProgressSink::Install(&m_sink); }
    void TearDown() override
    {
        // The sink is a member of the fixture and dies with it, so the global pointer must be
        // cleared first. StopNow is reset for the same reason: it would carry over into later
        // tests.
        ProgressSink::Install(nullptr);
        StopNow = 0;
    }
    RecordingSink m_sink;
};

TEST_F(Progress, ReportsToTheInstalledSink)
{
    {
        // The inner scope ends before the events are compared, so a second close from the
        // destructor after Kill would show up in the list.
        BKWProgress progress("Copying Objects");
        EXPECT_TRUE(progress.IsOpen());
        progress.SetMsg("A");
        progress.Update(3, 10);
        progress.Kill();
        progress.Update(4, 10); // closed: ignored
        EXPECT_FALSE(progress.IsOpen());
    }
    // The message arrives before any Update, hence 0/0. The Update after Kill adds nothing.
    std::vector<std::string> expected = {"open Copying Objects", "change A 0/0", "change A 3/10",
                                         "close Copying Objects"};
    EXPECT_EQ(expected, m_sink.events);
}

TEST_F(Progress, ClosesWhenDestroyedAndStartsAgain)
{
    {
        BKWProgress progress;
        EXPECT_FALSE(progress.IsOpen());
        progress.Start("Populating Grid...");
        // Starting an open display again changes it instead of opening a second one. The single
        // close event then carries the newer title.
        progress.Start("Again");
    }
    std::vector<std::string> expected = {"open Populating Grid...", "change  0/0", "close Again"};
    EXPECT_EQ(expected, m_sink.events);
}

TEST_F(Progress, TheFirstDisplayOfAnOperationClearsAStaleStop)
{
    StopNow = 1;
    BKWProgress outer("Outer");
    EXPECT_EQ(0, StopNow);
    StopNow = 1; // the operator presses Stop
    // A nested display must leave the flag alone, or the stop request would be lost before the
    // outer operation could see it.
    BKWProgress inner("Inner");
    EXPECT_EQ(1, StopNow);
}

TEST_F(Progress, EstimatesTheTimeRemaining)
{
    BKWProgress progress("Long");
    // -1 means that there is no estimate, either because no progress was made yet or because the
    // estimate is suppressed. Halfway through, at 5 of 10, hardly any time has passed, so zero is
    // accepted too.
    EXPECT_EQ(-1.0, progress.GetSecondsRemaining());
    progress.Update(5, 10);
    EXPECT_GE(progress.GetSecondsRemaining(), 0.0);
    progress.SuppressTimeRemaining(TRUE);
    EXPECT_EQ(-1.0, progress.GetSecondsRemaining());
}

TEST(ProgressWithoutSink, ShowsNothingAndStillWorks)
{
    ProgressSink::Install(nullptr);
    BKWProgress progress("Quiet");
    progress.Update(1, 2);
    EXPECT_TRUE(progress.IsOpen());
    progress.Kill();
}

TEST(LogWrapper, EntriesKeepTitleLinesAndCode)
{
    LogWrapper log;
    log.AddEntry("Working Frame Set to Datum", LogEntry::eReferenceChange);
    CStringArray lines;
    lines.Add("Constructed From 3 Points");
    lines.Add("Origin: 0, 0, 0");
    // In this overload the first line becomes the title and the remaining ones the details, so two
    // lines give one detail.
    log.AddEntry(lines, LogEntry::eStep);
    CStringArray details;
    details.Add("Lines: 3");
    log.AddEntry("ASCII Import (3 entities): pts.txt", details, LogEntry::eFileEvent);

    ASSERT_EQ(3, log.GetCount());
    EXPECT_EQ(CString("Constructed From 3 Points"), log.GetEntry(1).GetTitle());
    ASSERT_EQ(1, log.GetEntry(1).GetLines().GetSize());
    EXPECT_EQ(CString("Origin: 0, 0, 0"), log.GetEntry(1).GetLines()[0]);
    EXPECT_EQ(LogEntry::eFileEvent, log.GetEntry(2).GetSignificance());
    EXPECT_GT(log.GetEntry(0).GetTime(), 0);
    // Valid indexes are 0 to 2 here; an index equal to the count already throws.
    EXPECT_THROW(log.GetEntry(3), CInvalidArgException);

    CStringArray summary;
    log.GetLogSummary(summary);
    ASSERT_EQ(3, summary.GetSize());
    // The summary starts with the entry added last, the reverse of GetEntry, where index 0 is the
    // oldest.
    EXPECT_NE(-1, summary[0].Find("ASCII Import"));
}

TEST(LogWrapper, TheViewerListsEntriesOldestFirstWithTheirDetailsWhenAsked)
{
    LogWrapper log;
    log.AddEntry("First", LogEntry::eHistory);
    CStringArray details;
    details.Add("a detail");
    log.AddEntry("Second", details, LogEntry::eStep);
    CStringArray titles, full;
    log.GetViewLines(titles, false);
    log.GetViewLines(full, true);
    ASSERT_EQ(2, titles.GetSize());
    EXPECT_NE(-1, titles[0].Find("  First"));
    EXPECT_NE(-1, titles[1].Find("  Second"));
    // Two titles and one detail make three lines. The detail follows its own title, indented by
    // four blanks.
    ASSERT_EQ(3, full.GetSize());
    EXPECT_EQ(titles[1], full[1]);
    EXPECT_EQ(CString("    a detail"), full[2]);
}

TEST(LogWrapper, LongDetailListsAreCutAndNoted)
{
    LogWrapper log;
    CStringArray details;
    // The loop adds the maximum plus 6 lines. The maximum is kept and one closing note counts the
    // 6 that were cut.
    for (int i = 0; i <= LogWrapper::GetMaxDetailLines() + 5; ++i)
        details.Add("line");
    log.AddEntry("File Contents", details, LogEntry::eFileEvent);
    const CStringArray& kept = log.GetEntry(0).GetLines();
    ASSERT_EQ(LogWrapper::GetMaxDetailLines() + 1, kept.GetSize());
    EXPECT_EQ(CString("... (6 more lines)"), kept[kept.GetUpperBound()]);
}

TEST(LogWrapper, SnapshotsAndRecords)
{
    LogWrapper log;
    for (int i = 0; i < 30; ++i) {
        CString text;
        text.Format("entry %d", i);
        log.AddEntry(text, LogEntry::eOperation);
    }
    LogWrapper snapshot;
    // The newest 20 of 30 entries are kept, so the first is number 30 - 20 = 10.
    snapshot.CopyLog(log, 20);
    ASSERT_EQ(20, snapshot.GetCount());
    EXPECT_EQ(CString("entry 10"), snapshot.GetEntry(0).GetTitle());
    // Copying a log onto itself must not clear the source before reading it. Entries 10 to 29
    // shrink to the last five, 25 to 29.
    snapshot.CopyLog(snapshot, 5);
    ASSERT_EQ(5, snapshot.GetCount());
    EXPECT_EQ(CString("entry 25"), snapshot.GetEntry(0).GetTitle());
    // A limit above the size copies what there is, and the earlier five entries are replaced, not
    // added to.
    snapshot.CopyLog(log, 100);
    EXPECT_EQ(30, snapshot.GetCount());

    LogWrapper back;
    // This entry has to disappear: loading replaces the content, so the count below is 30 and not
    // 31.
    back.AddEntry("old", LogEntry::eHistory);
    std::vector<BYTE> bytes = StoreRecord([&](CArchive& ar) { snapshot.Serialize(ar); });
    LoadRecord(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    ASSERT_EQ(30, back.GetCount());
    EXPECT_EQ(CString("entry 29"), back.GetEntry(29).GetTitle());
    EXPECT_EQ(LogEntry::eOperation, back.GetEntry(29).GetSignificance());
    EXPECT_EQ(snapshot.GetEntry(5).GetTime(), back.GetEntry(5).GetTime());

    // The record announces 60000 entries and then ends.
    std::vector<BYTE> hostile = StoreRecord([](CArchive& ar) {
        ar << BYTE(0);
        ar.WriteCount(60000);
    });
    EXPECT_THROW(LoadRecord(hostile, [&](CArchive& ar) { back.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(30, back.GetCount()); // a failed load keeps the log
}

} // namespace
