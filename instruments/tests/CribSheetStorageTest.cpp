// Crib sheets in the job file: the stored form of a sheet and its steps, version bytes read without
// comparing them, sheet numbers given anew in reading order, and cut or hostile records refused.
#include "instruments/CribItem.h"
#include "instruments/CribSheet.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace CribSheetStorageTest
{

CribItem* Step(const char* target, const char* mode, LONG autoIncrement, LONG status,
               std::initializer_list<const char*> notes)
{
    auto* item = new CribItem;
    item->collection = "Part";
    item->group = "Holes";
    item->target = target;
    item->mode = mode;
    item->autoIncrement = autoIncrement;
    item->status = status;
    for (const char* line : notes)
        item->notes.Add(line);
    return item;
}

TEST(CribSheetStorage, ASheetIsItsNameAndItsStepsAsObjects)
{
    CribSheet sheet;
    sheet.SetName("Sheet");
    sheet.GetItems().Add(Step("H1", "Fine", 1, CribItem::kFailed, {"deburr first"}));
    const RecordBytes expected = Golden()
                                     .Byte(0)
                                     .String("Sheet")
                                     .Word(1)
                                     .NewClass("CribItem")
                                     .Byte(0)
                                     .String("")
                                     .String("Part")
                                     .String("Holes")
                                     .String("H1")
                                     .String("Fine")
                                     .Int(1)
                                     .Int(CribItem::kFailed)
                                     .Word(1)
                                     .String("deburr first");
    EXPECT_EQ(Store(sheet), expected);
}

TEST(CribSheetStorage, ReadingKeepsEveryFieldAndGivesNewNumbersInReadingOrder)
{
    BKWObArray<CribSheet> written;
    for (const char* name : {"A", "B"}) {
        auto* sheet = new CribSheet;
        sheet->SetName(name);
        sheet->GetItems().Add(Step("H1", "Fine", 1, CribItem::kMeasured, {"one", "two"}));
        sheet->GetItems().Add(Step("H2", "", 0, CribItem::kDone, {}));
        sheet->GetItems()[1].spare = "kept";
        written.Add(sheet);
    }
    RecordBytes bytes = StoreRecord([&](CArchive& ar) { written.SerializeObArray(ar); });

    BKWObArray<CribSheet> read;
    EXPECT_EQ(LoadRecord(bytes, [&](CArchive& ar) { read.SerializeObArray(ar); }), 0u);
    ASSERT_EQ(read.GetSize(), 2u);
    EXPECT_GT(read[0].GetNumber(), written[1].GetNumber());
    EXPECT_EQ(read[1].GetNumber(), read[0].GetNumber() + 1);
    for (unsigned long s = 0; s < 2; ++s) {
        EXPECT_EQ(read[s].GetName(), written[s].GetName());
        ASSERT_EQ(read[s].GetItems().GetSize(), 2u);
        const CribItem& a = read[s].GetItems()[0];
        const CribItem& b = read[s].GetItems()[1];
        EXPECT_EQ(a.target, "H1");
        EXPECT_EQ(a.mode, "Fine");
        EXPECT_EQ(a.autoIncrement, 1);
        EXPECT_EQ(a.status, CribItem::kMeasured);
        ASSERT_EQ(a.notes.GetSize(), 2);
        EXPECT_EQ(a.notes[1], "two");
        EXPECT_EQ(b.spare, "kept");
        EXPECT_EQ(b.status, CribItem::kDone);
        EXPECT_EQ(b.notes.GetSize(), 0);
    }
}

TEST(CribSheetStorage, TheVersionByteIsReadWithoutComparingIt)
{
    CribSheet written;
    written.SetName("Sheet");
    written.GetItems().Add(Step("H1", "Fine", 0, 0, {}));
    RecordBytes bytes = Store(written);
    bytes[0] = 7;
    CribSheet read;
    Load(bytes, read);
    EXPECT_EQ(read.GetName(), "Sheet");
    EXPECT_EQ(read.GetItems().GetSize(), 1u);
}

TEST(CribSheetStorage, CutAndHostileRecordsAreRefused)
{
    CribSheet written;
    written.SetName("Sheet");
    written.GetItems().Add(Step("H1", "Fine", 1, 0, {"note"}));
    EXPECT_TRUE(EveryPrefixThrows<CribSheet>(Store(written)));

    // A sheet that claims 60 000 steps, and a step that claims 60 000 note lines, in a few bytes.
    const RecordBytes manySteps = Golden().Byte(0).String("S").Word(60000).NewClass("CribItem");
    const RecordBytes manyNotes = Golden()
                                      .Byte(0)
                                      .String("S")
                                      .Word(1)
                                      .NewClass("CribItem")
                                      .Byte(0)
                                      .String("")
                                      .String("")
                                      .String("")
                                      .String("")
                                      .String("")
                                      .Int(0)
                                      .Int(0)
                                      .Word(60000);
    for (const RecordBytes* hostile : {&manySteps, &manyNotes}) {
        CribSheet read;
        EXPECT_THROW(LoadRecord(*hostile, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
    }
}

} // namespace CribSheetStorageTest
