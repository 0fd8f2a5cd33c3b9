// The cluster file and the cluster list: their stored forms, reading damaged files, marking the
// list on save, and the tie-in checks of a session.
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"
#include "instruments/cluster/ClusterFile.h"
#include "instruments/cluster/ClusterList.h"
#include "platform/ui/MessageBoxTypes.h"
#include "platform/ui/ScriptedUiHost.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace cluster_file_test
{
namespace
{

// Returns a raw pointer; callers add the point to a group's m_points and nothing in these tests
// deletes it.
TPoint* NewPoint(const char* description, const char* tieIn)
{
    auto* point = new TPoint;
    point->m_Description = description;
    point->m_TieIn = tieIn;
    return point;
}

// Makes one point per code and names it after the group with a running digit: NewGroup("G1",
// {"111", "010"}) gives points "G11" and "G12". The digit comes from '1' + n, so names are digits
// for up to nine points. Without codes the group has no points, which is the form EmptyGroupRecord
// describes.
TMeas* NewGroup(const char* id, std::initializer_list<const char*> tieIns = {})
{
    auto* group = new TMeas;
    group->m_MeasurementID = id;
    int n = 0;
    for (const char* code : tieIns) {
        const CString name = CString(id) + char('1' + n++);
        group->m_points.Add(NewPoint(name, code));
    }
    return group;
}

TAdapters* NewAdapter(const char* id, const char* type)
{
    auto* adapter = new TAdapters;
    adapter->m_AdapterID = id;
    adapter->m_Type = type;
    return adapter;
}

// A TMeas record of version 4 with no points and every field at its construction value but the id.
Golden& EmptyGroupRecord(Golden& out, const char* id)
{
    // The order and widths here are the stored layout itself, so a changed field in TMeas has to
    // be followed here. The closing Word(0) is the point count and must stay last:
    // DamagedFilesAreRefusedWhole patches its low byte by position from the end.
    out.Byte(4).Int(0).String(id).Int(0);
    for (int i = 0; i < 15; ++i)
        out.String("");
    out.Int(0).Int(0).Int(0).Int(99999).Int(0);
    for (int i = 0; i < 4; ++i)
        out.String("");
    for (int i = 0; i < 8; ++i)
        out.Double(0);
    return out.Int(0).Byte(0).String("").String("").Int(0).String("").Int(0).Int(0).Word(0);
}

// Returns the same Golden it was given, so a caller can go straight on with the class tag of the
// next object or the count of the next array.
Golden& AdapterRecord(Golden& out, const char* id, const char* type)
{
    out.Byte(0).String(id).String(type).String("");
    for (int i = 0; i < 12; ++i)
        out.Double(0);
    return out;
}

// The fields of a cluster file before its arrays, at version 1.
Golden& FileHeader(Golden& out, BYTE version = 1)
{
    // Version 0 ends after the folder text; version 1 adds one Int for m_CADImported. That Int has
    // to remain the last field, because the version-0 test cuts it off by length.
    out.Byte(version).String("job.dov").String("part.igs").Byte(1).String("list.bin").Int(42).String("spare");
    out.String("/jobs/");
    if (version >= 1)
        out.Int(1);
    return out;
}

// These values have to match the ones FileHeader writes, since the storage test compares both byte
// for byte.
void FillHeader(ClusterFile& file)
{
    file.m_JobFile = "job.dov";
    file.m_CADFile = "part.igs";
    file.m_Processed = 1;
    file.m_ListFile = "list.bin";
    file.m_EntryID = 42;
    file.m_SpareText = "spare";
    file.m_JobFolder = "/jobs/";
    file.m_CADImported = 1;
}

TEST(ClusterFileStorage, FieldsArraysAndClassTagsStandAsStored)
{
    ClusterFile file;
    FillHeader(file);
    file.m_Adapters.Add(NewAdapter("A1", "SMR"));
    file.m_Adapters.Add(NewAdapter("A2", "SHIFT"));
    file.m_Measurements.Add(NewGroup("G1"));
    file.m_Measurements.Add(NewGroup("G2"));

    // Class TAdapters takes index 1 and its objects 2 and 3; class TMeas 4, its objects 5 and 6.
    Golden expected;
    // Each array starts with its count as a Word. The first object of a class carries the full
    // class tag, later ones only 0x8000 plus the class index, so the second adapter has 0x8001 and
    // the second group 0x8004. Indexes run on through both arrays: a third adapter would take
    // index 4, move TMeas to 5 and turn its short tag into 0x8005.
    FileHeader(expected).Word(2).NewClass("TAdapters");
    AdapterRecord(expected, "A1", "SMR").Word(0x8001);
    AdapterRecord(expected, "A2", "SHIFT").Word(2).NewClass("TMeas");
    EmptyGroupRecord(expected, "G1").Word(0x8004);
    EmptyGroupRecord(expected, "G2");
    const RecordBytes bytes = Store(file);
    EXPECT_EQ(bytes, expected.bytes());

    ClusterFile read;
    Load(bytes, read);
    // Storing the loaded file again compares every stored field in one step, including those not
    // checked by name below.
    EXPECT_EQ(Store(read), bytes);
    EXPECT_EQ(read.m_EntryID, 42);
    EXPECT_EQ(read.m_JobFolder, "/jobs/");
    ASSERT_EQ(read.m_Adapters.GetSize(), 2);
    EXPECT_EQ(read.m_Adapters[1]->m_Type, "SHIFT");
    ASSERT_EQ(read.m_Measurements.GetSize(), 2);
    EXPECT_EQ(read.m_Measurements[1]->m_MeasurementID, "G2");
}

TEST(ClusterFileStorage, AVersionZeroFileHasNoAdaptersAndIsWrittenBackAsVersionOne)
{
    Golden older;
    FileHeader(older, 0).Word(1).NewClass("TMeas");
    EmptyGroupRecord(older, "G1");
    ClusterFile read;
    // The old flag and adapter are set beforehand to show that loading clears what a version-0
    // file does not hold, rather than leaving earlier values in place.
    read.m_CADImported = 7;
    read.m_Adapters.Add(NewAdapter("old", "SMR"));
    Load(older.bytes(), read);
    EXPECT_EQ(read.m_CADImported, 0);
    EXPECT_EQ(read.m_Adapters.GetSize(), 0);
    ASSERT_EQ(read.m_Measurements.GetSize(), 1);

    Golden expected;
    FileHeader(expected, 1);
    // The version-0 header read CADImported as 0, so the version-1 form holds 0 in its place.
    RecordBytes header = expected.bytes();
    // Takes off the four bytes of the closing Int(1) so that Int(0) can follow. After it come an
    // empty adapter array, Word(0), which version 0 lacks, and the single group.
    header.resize(header.size() - 4);
    Golden rewritten;
    rewritten.Bytes(header).Int(0).Word(0).Word(1).NewClass("TMeas");
    EmptyGroupRecord(rewritten, "G1");
    EXPECT_EQ(Store(read), rewritten.bytes());
}

TEST(ClusterFileStorage, ListAndEntriesStandAsStored)
{
    ClusterList list;
    list.m_Counter = 10123;
    auto* entry = new ClusterEntry;
    entry->m_EntryID = 42;
    entry->m_Value = -3;
    entry->m_Text1 = "t1";
    entry->m_Text4 = "t4";
    // A new entry already has a creation time above zero, so a fixed one is set here to make the
    // stored bytes predictable; it is written as a 32-bit count of seconds.
    entry->m_Created = CTime(86400);
    entry->m_Reviewed = 1;
    list.m_Entries.Add(entry);

    Golden expected;
    expected.Byte(0).Int(10123).Word(1).NewClass("ClusterEntry");
    expected.Byte(0).String("t1").Int(42).Int(-3).String("").String("").Int(86400).Int(0).String("t4");
    expected.Byte(0).Byte(1).Byte(1);
    const RecordBytes bytes = Store(list);
    EXPECT_EQ(bytes, expected.bytes());
    ClusterList read;
    Load(bytes, read);
    EXPECT_EQ(read.m_Counter, 10123);
    // FindEntry returns the position in m_Entries, not the ID: entry 42 stands at index 0, and an
    // unknown ID gives -1.
    EXPECT_EQ(read.FindEntry(42), 0);
    EXPECT_EQ(read.FindEntry(43), -1);
    EXPECT_EQ(Store(read), bytes);
}

TEST(ClusterFileStorage, NewObjectsHoldTheirDefaults)
{
    const ClusterFile file;
    EXPECT_EQ(file.m_EntryID, -1);
    EXPECT_EQ(file.m_CADImported, 0);
    EXPECT_EQ(ClusterList().m_Counter, 10000);
    const ClusterEntry entry;
    EXPECT_EQ(entry.m_Enabled, 1);
    EXPECT_EQ(entry.m_Completed, 0);
    EXPECT_GT(entry.m_Created.GetTime(), 0);
}

// Damaged or hostile files: a clear archive error and nothing of them kept.
TEST(ClusterFileStorage, DamagedFilesAreRefusedWhole)
{
    // Hands out a fresh header on each call, so every damaged record is built on its own copy.
    const auto header = [] {
        Golden g;
        FileHeader(g);
        return g;
    };
    struct Case {
        const char* what;
        RecordBytes bytes;
    };
    // A count Word of 0xFFFF announces a 32-bit count after it, here 4294967295. The read has to
    // fail with an archive exception instead of trying to make room for that many elements.
    Golden hugeCount = header();
    hugeCount.Word(0xFFFF).Dword(0xFFFFFFFF);
    // The count promises three adapters but the data ends after one, so reading fails at the
    // second.
    Golden countBeyondData = header();
    countBeyondData.Word(3).NewClass("TAdapters");
    AdapterRecord(countBeyondData, "A", "SMR");
    Golden wrongClass = header();
    wrongClass.Word(1).NewClass("TMeas");
    EmptyGroupRecord(wrongClass, "G");
    Golden unknownClass = header();
    unknownClass.Word(1).NewClass("Nothing");
    Golden backReference = header();
    backReference.Word(2).NewClass("TAdapters");
    AdapterRecord(backReference, "A", "SMR").Word(0x8002);
    // One element is announced, and its tag 0 stands for a null object. It is refused, so code
    // that walks a loaded m_Adapters does not meet a null from the file.
    Golden nullEntry = header();
    nullEntry.Word(1).Word(0);
    Golden hugeText;
    // After the version byte comes the long form of a text length: the wide-character mark, then
    // 0xFF and 0xFFFF as steps to a 32-bit length of 2147483647. No characters follow.
    hugeText.Byte(1).Byte(0xFF).Word(0xFFFE).Byte(0xFF).Word(0xFFFF).Dword(0x7FFFFFFF);
    Golden pointsCut = header();
    pointsCut.Word(0).Word(1).NewClass("TMeas");
    // EmptyGroupRecord returns the whole Golden, so this copy holds the complete file and not just
    // the group. Its last two bytes are the point count, low byte first; 0x10 in the first of them
    // turns 0 into 16.
    RecordBytes group = EmptyGroupRecord(pointsCut, "G").bytes();
    group[group.size() - 2] = 0x10; // the group claims 16 points and the file ends
    const Case cases[] = {
        {"a 32-bit count of four thousand million adapters", hugeCount.bytes()},
        {"more adapters than the file holds", countBeyondData.bytes()},
        {"a measurement group where an adapter stands", wrongClass.bytes()},
        {"a class this program does not know", unknownClass.bytes()},
        {"the same adapter twice", backReference.bytes()},
        {"an empty adapter", nullEntry.bytes()},
        {"a text longer than the file", hugeText.bytes()},
        {"a group whose points are missing", group},
    };
    for (const Case& c : cases) {
        // The target is filled before the load so that a partial takeover would show. In most
        // cases the header is readable and holds "job.dov", so writing it straight into the
        // members before the arrays are checked would fail the m_JobFile test.
        ClusterFile file;
        file.m_JobFile = "kept.dov";
        file.m_Measurements.Add(NewGroup("kept"));
        EXPECT_THROW(LoadRecord(c.bytes, [&](CArchive& ar) { file.Serialize(ar); }), CArchiveException) << c.what;
        EXPECT_EQ(file.m_JobFile, "kept.dov") << c.what;
        ASSERT_EQ(file.m_Measurements.GetSize(), 1) << c.what;
        EXPECT_EQ(file.m_Measurements[0]->m_MeasurementID, "kept") << c.what;
        EXPECT_EQ(file.m_Adapters.GetSize(), 0) << c.what;
    }

    ClusterFile whole;
    FillHeader(whole);
    whole.m_Adapters.Add(NewAdapter("A1", "SMR"));
    // An adapter and a group with two points make the record long enough for cuts to fall inside
    // the header, both arrays and the nested points.
    TMeas* withPoints = NewGroup("G", {"111", "010"});
    whole.m_Measurements.Add(withPoints);
    EXPECT_TRUE(EveryPrefixThrows<ClusterFile>(Store(whole)));
}

// Gives each test its own scratch folder and a cluster file tied to entry 7 of a list there. SetUp
// only sets the list's path; a test that needs the list on disk calls WriteList first, and
// AMissingOrDamagedListCannotBeMarked depends on its absence.
class ClusterFileOnDisk : public testing::Test
{
protected:
    void SetUp() override
    {
        m_file.m_ListFile = (m_folder / "clusters.lst").c_str();
        m_file.m_EntryID = 7;
        m_file.m_Measurements.Add(NewGroup("G1", {"111"}));
    }
    // A list with entries 5 and 7 and a counter the program does not change.
    void WriteList()
    {
        ClusterList list;
        list.m_FilePath = m_file.m_ListFile;
        list.m_Counter = 10002;
        for (LONG id : {5, 7}) {
            auto* entry = new ClusterEntry;
            // Entry 5 lands at index 0 and entry 7, the one m_file points to, at index 1. Both
            // start as reviewed, so clearing that flag on the wrong entry would be noticed.
            entry->m_EntryID = id;
            entry->m_Text2 = "kept";
            entry->m_Reviewed = 1;
            list.m_Entries.Add(entry);
        }
        // A failed ASSERT_TRUE returns from this helper only, and the macro needs a function
        // returning void.
        ASSERT_TRUE(list.Save());
    }
    CString Path(const char* name) const { return (m_folder / name).c_str(); }

    ScratchFolder m_folder;
    ClusterFile m_file;
};

TEST_F(ClusterFileOnDisk, SavingWritesTheFileAndMarksOnlyItsListEntry)
{
    WriteList();
    ASSERT_TRUE(m_file.Save(Path("part.mcf")));
    ClusterFile read;
    ASSERT_TRUE(read.Load(Path("part.mcf")));
    EXPECT_EQ(read.m_FilePath, Path("part.mcf"));
    EXPECT_EQ(read.m_EntryID, 7);
    ASSERT_EQ(read.m_Measurements.GetSize(), 1);
    EXPECT_EQ(read.m_Measurements[0]->m_points[0]->m_TieIn, "111");

    ClusterList list;
    list.m_FilePath = m_file.m_ListFile;
    ASSERT_TRUE(list.Load());
    EXPECT_EQ(list.m_Counter, 10002);
    ASSERT_EQ(list.m_Entries.GetSize(), 2);
    // Marking sets m_Completed and clears m_Reviewed on entry 7 alone; its text, entry 5 and the
    // counter come back as WriteList stored them.
    EXPECT_EQ(list.m_Entries[1]->m_Completed, 1);
    EXPECT_EQ(list.m_Entries[1]->m_Reviewed, 0);
    EXPECT_EQ(list.m_Entries[1]->m_Text2, "kept");
    EXPECT_EQ(list.m_Entries[0]->m_Completed, 0);
    EXPECT_EQ(list.m_Entries[0]->m_Reviewed, 1);
}

TEST_F(ClusterFileOnDisk, AnEntryMissingFromTheListFailsTheSaveAfterTheFileWasWritten)
{
    WriteList();
    const std::string listBefore = ScratchFolder::Read(m_file.m_ListFile.GetString());
    // The list holds only 5 and 7, so 6 is not found.
    m_file.m_EntryID = 6;
    platform::ScriptedUiHost host;
    // The answer is queued before Save because the box opens inside that call.
    host.AnswerMessageBox(IDOK, "Unable to mark the cluster list file.\nContact Administrator");
    EXPECT_FALSE(m_file.Save(Path("part.mcf")));
    EXPECT_EQ(ScratchFolder::Read(m_file.m_ListFile.GetString()), listBefore);
    // Save writes the cluster file before it marks the list, so a false return does not mean that
    // nothing was written: the new file is there, with ID 6.
    ClusterFile read;
    ASSERT_TRUE(read.Load(Path("part.mcf")));
    EXPECT_EQ(read.m_EntryID, 6);
}

TEST_F(ClusterFileOnDisk, AMissingOrDamagedListCannotBeMarked)
{
    EXPECT_FALSE(m_file.MarkInList(1, 0)); // no list: an empty one
    ClusterList missing;
    missing.m_FilePath = m_file.m_ListFile;
    // A list file that does not exist loads successfully as an empty list, so marking fails
    // because the entry is not found and not because the load fails.
    EXPECT_TRUE(missing.Load());
    EXPECT_EQ(missing.m_Entries.GetSize(), 0);

    // The length 7 is needed because the text contains zero bytes. In the list's layout these are
    // version 0, the counter 0x2710 (10000) and a count of 5 entries, none of which follow. The
    // failed marking must not write the list back.
    ScratchFolder::Write(m_file.m_ListFile.GetString(), std::string("\0\x10\x27\0\0\x05\0", 7));
    const std::string damaged = ScratchFolder::Read(m_file.m_ListFile.GetString());
    EXPECT_FALSE(m_file.MarkInList(1, 0));
    EXPECT_EQ(ScratchFolder::Read(m_file.m_ListFile.GetString()), damaged);
}

TEST_F(ClusterFileOnDisk, LoadingAMissingOrDamagedFileChangesNothing)
{
    m_file.m_FilePath = "before.mcf";
    EXPECT_FALSE(m_file.Load(Path("absent.mcf")));
    // A version-1 file that breaks off inside its first text: the length says nine characters and
    // the data ends there.
    ScratchFolder::Write((m_folder / "cut.mcf"), std::string("\x01\xFF\xFE\xFF\x09", 5));
    EXPECT_FALSE(m_file.Load(Path("cut.mcf")));
    // Load sets m_FilePath to the new path only on success; after a failure the file still carries
    // its former path and content.
    EXPECT_EQ(m_file.m_FilePath, "before.mcf");
    EXPECT_EQ(m_file.m_EntryID, 7);
    EXPECT_EQ(m_file.m_Measurements.GetSize(), 1);
}

TEST(ClusterFileAdapters, AdaptersAreFoundByNameComparison)
{
    ClusterFile file;
    file.m_Adapters.Add(NewAdapter("SMR-1", "SMR"));
    file.m_Adapters.Add(NewAdapter("Shift", "SHIFT"));
    file.m_Adapters.Add(NewAdapter("shift", "SMRCENTER"));
    EXPECT_EQ(file.FindAdapter("SMR-1"), file.m_Adapters[0]);
    // "SHIFT" equals neither stored ID exactly; it finds "Shift" at index 1 and not "shift" at
    // index 2, so case is ignored and the first match wins.
    EXPECT_EQ(file.FindAdapter("SHIFT"), file.m_Adapters[1]);
    EXPECT_EQ(file.FindAdapter("SMR-2"), nullptr);
    EXPECT_EQ(file.FindAdapter(""), nullptr);
}

TEST(ClusterFileTieIn, TheFirstTieInGroupMovesToTheFront)
{
    ClusterFile file;
    // Neither code makes A a tie-in group: "000" constrains nothing and "11" is shorter than three
    // characters. B is the first that counts; it moves ahead of A, and the others keep their order
    // although C would qualify too.
    file.m_Measurements.Add(NewGroup("A", {"000", "11"}));
    file.m_Measurements.Add(NewGroup("B", {"001"}));
    file.m_Measurements.Add(NewGroup("C", {"100"}));
    ASSERT_TRUE(file.MoveTieInGroupFirst());
    EXPECT_EQ(file.m_Measurements[0]->m_MeasurementID, "B");
    EXPECT_EQ(file.m_Measurements[1]->m_MeasurementID, "A");
    EXPECT_EQ(file.m_Measurements[2]->m_MeasurementID, "C");

    ClusterFile none;
    none.m_Measurements.Add(NewGroup("A", {"000"}));
    EXPECT_FALSE(none.MoveTieInGroupFirst());
}

TEST(ClusterFileTieIn, TheCheckNeedsOneGroupWithSixConstraintsOnThreePoints)
{
    // A code adds one constraint for each 1 among its first three characters. "111", "110", "000",
    // "100" give 3 + 2 + 0 + 1 = 6 from three constraining points and pass; "111" twice also gives
    // 6, but from two points, and fails. The long codes "1111", "0111", "1001" are read as 111,
    // 011, 100, again 3 + 2 + 1 = 6.
    struct Case {
        const char* what;
        std::vector<std::vector<const char*>> groups;
        const char* message; // null when the check passes
    } cases[] = {
        {"no tie-in group", {{"000", "11"}}, "No TieIn measurments in cluster file!\n\tContact Administrator"},
        {"two groups", {{"111", "111", "111"}, {"100"}},
         "Too many TieIn measurement groups in cluster file!\n\tContact Administrator"},
        {"sum 5 from two points", {{"111", "110", "000"}},
         "Insufficient constraints to uniquely TieIn to part!\n\tContact Administrator"},
        {"sum 6 from three points", {{"111", "110", "000", "100"}}, nullptr},
        {"sum 6 from two points", {{"111", "111"}},
         "Insufficient constraints to uniquely TieIn to part!\n\tContact Administrator"},
        {"long codes count their first three characters", {{"1111", "0111", "1001"}}, nullptr},
    };
    for (const Case& c : cases) {
        ClusterFile file;
        for (const auto& codes : c.groups) {
            TMeas* group = NewGroup("G");
            for (const char* code : codes)
                group->m_points.Add(NewPoint("P", code));
            file.m_Measurements.Add(group);
        }
        platform::ScriptedUiHost host;
        // A box is scripted only for failing cases; the count of texts below also proves that a
        // passing check shows none.
        if (c.message)
            host.AnswerMessageBox(IDOK, c.message);
        EXPECT_EQ(file.CheckTieIn(), c.message == nullptr) << c.what;
        EXPECT_EQ(host.MessageTexts().size(), c.message ? 1u : 0u) << c.what;
    }
}

} // namespace
} // namespace cluster_file_test
