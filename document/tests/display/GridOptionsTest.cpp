/*
 * Checks how GridOptions is stored, read back and set to its defaults, across record versions 0, 1
 * and 2 and a later one. The expected records are built by hand with Golden, so a change in field
 * order or width fails here even where storing and reading would still agree with each other.
 * Shortened records must throw and leave the options untouched. The last test loads languages into
 * the global BKWLang, because the default font face depends on the loaded language, and unloads it
 * at the end.
 */
#include "document/display/GridOptions.h"
#include "olmarek/BKWLanguageSupport.h"
#include "platform/core/Exceptions.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>


namespace
{

// A font record of version 0: face, size, bold and italic.
Golden FontBytes(const std::string& face, double size, bool bold, bool italic)
{
    Golden g;
    g.Byte(0).String(face).Double(size).Byte(bold).Byte(italic);
    return g;
}

// The font record as it is written now: version 1 adds underline and strike-out.
Golden StoredFontBytes(const std::string& face, double size, bool bold, bool italic, bool underline, bool strikeOut)
{
    Golden g;
    // The two newer flags come last, so the fields in front of them follow each other as in
    // version 0.
    g.Byte(1).String(face).Double(size).Byte(bold).Byte(italic).Byte(underline).Byte(strikeOut);
    return g;
}

TEST(GridOptionsRecord, DefaultsAndGoldenBytes)
{
    GridOptions options;
    EXPECT_EQ(options.m_font.GetFaceName(), CString("Arial"));
    EXPECT_EQ(options.m_font.GetSize(), 8.0);
    EXPECT_TRUE(options.m_font.GetBold());
    EXPECT_EQ(options.m_nValue3, 1);
    options.m_columnWidths.Add(120);
    options.m_columnWidths.Add(80);
    // Version 2 holds the version byte, the font with a version byte of its own, the text colour
    // 0, the background 0xFFFFFF, m_nValue1 and m_nValue2 (4 each), m_nValue3 (1), then a 16-bit
    // count and one 32-bit value for each width.
    RecordBytes expected = Golden()
                               .Byte(2)
                               .Bytes(StoredFontBytes("Arial", 8, true, false, false, false))
                               .Dword(0)
                               .Dword(0xFFFFFF)
                               .Int(4)
                               .Int(4)
                               .Int(1)
                               .Word(2)
                               .Dword(120)
                               .Dword(80);
    EXPECT_EQ(Store(options), expected);
    EXPECT_TRUE(EveryPrefixThrows<GridOptions>(expected));
}

TEST(GridOptionsRecord, RoundTripOfChangedValues)
{
    GridOptions stored;
    stored.m_font.SetFaceName("Lucida Sans Unicode").SetSize(11).SetBold(false).SetItalic(true).SetUnderline(true)
        .SetStrikeOut(true);
    stored.m_textColor = 0x0000FF;
    stored.m_backgroundColor = 0x00FFFF;
    stored.m_nValue1 = 9;
    stored.m_nValue2 = -3;
    stored.m_nValue3 = 5;
    stored.m_nAngleDisplay = 2; // not stored
    stored.m_columnWidths.Add(33);

    GridOptions read;
    Load(Store(stored), read);
    EXPECT_EQ(read.m_font, stored.m_font);
    EXPECT_EQ(read.m_textColor, stored.m_textColor);
    EXPECT_EQ(read.m_backgroundColor, stored.m_backgroundColor);
    EXPECT_EQ(read.m_nValue1, 9);
    EXPECT_EQ(read.m_nValue2, -3);
    EXPECT_EQ(read.m_nValue3, 5);
    // The 2 set above stays behind: the object read into keeps the 0 it was constructed with.
    EXPECT_EQ(read.m_nAngleDisplay, 0);
    ASSERT_EQ(read.m_columnWidths.GetSize(), 1);
    EXPECT_EQ(read.m_columnWidths[0], 33u);
}

TEST(GridOptionsRecord, VersionZeroKeepsTheThirdValueAndHasNoWidths)
{
    GridOptions read;
    read.m_columnWidths.Add(5); // not touched by a version-0 record
    // Version 0 ends after the second integer, so m_nValue3 keeps its constructed 1 and the width
    // list its one entry.
    Load(Golden().Byte(0).Bytes(FontBytes("Arial", 8, true, false)).Dword(1).Dword(2).Int(6).Int(7), read);
    EXPECT_EQ(read.m_textColor, 1u);
    EXPECT_EQ(read.m_nValue2, 7);
    EXPECT_EQ(read.m_nValue3, 1);
    EXPECT_EQ(read.m_columnWidths.GetSize(), 1);
    EXPECT_FALSE(read.m_font.GetUnderline()) << "a font of version 0 has neither underline nor strike-out";
    EXPECT_FALSE(read.m_font.GetStrikeOut());

    GridOptions v1;
    // Version 1 adds one integer, the 8 for m_nValue3, and ends before the width count. The font
    // inside still has version 0, as the two version numbers are independent.
    Load(Golden().Byte(1).Bytes(FontBytes("Arial", 8, true, false)).Dword(1).Dword(2).Int(6).Int(7).Int(8), v1);
    EXPECT_EQ(v1.m_nValue3, 8);
    EXPECT_EQ(v1.m_columnWidths.GetSize(), 0);
}

TEST(GridOptionsRecord, ABrokenRecordLeavesTheOptionsAsTheyWere)
{
    GridOptions stored;
    stored.m_textColor = 0x123456;
    stored.m_nValue1 = 9;
    stored.m_columnWidths.Add(33);
    const RecordBytes whole = Store(stored);
    EXPECT_TRUE(EveryPrefixThrows<GridOptions>(whole));

    // Cut inside the widths: nothing of the record is taken.
    RecordBytes cut(whole.begin(), whole.end() - 2);
    // Two missing bytes leave half of the single 32-bit width, so the exception comes when the
    // colour and the integers have already been read. Serialize may therefore take values over
    // only once the whole record is in.
    GridOptions partly;
    EXPECT_THROW(LoadRecord(cut, [&](CArchive& ar) { partly.Serialize(ar); }), CArchiveException);
    EXPECT_EQ(partly.m_textColor, 0u);
    EXPECT_EQ(partly.m_nValue1, 4);
    EXPECT_EQ(partly.m_columnWidths.GetSize(), 0);
}

// A later version allows the third value and the widths as version 2 does.
TEST(GridOptionsRecord, ALaterVersionReadsTheThirdValueAndTheWidths)
{
    GridOptions stored;
    stored.m_nValue3 = 6;
    stored.m_columnWidths.Add(33);
    RecordBytes later = Store(stored);
    // The version is the record's first byte, so this turns 2 into 3 and leaves the body alone.
    later[0] = 3;
    GridOptions read;
    LoadRecord(later, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.m_nValue3, 6);
    ASSERT_EQ(read.m_columnWidths.GetSize(), 1);
    EXPECT_EQ(read.m_columnWidths[0], 33u);
}

TEST(GridOptionsRecord, SetDefaultsLeavesTheThirdValueAndWidths)
{
    GridOptions options;
    options.m_nValue1 = 1;
    options.m_nValue3 = 9;
    options.m_nAngleDisplay = 1;
    options.m_columnWidths.Add(1);
    options.m_textColor = 5;
    // Resets m_nValue1 and the text colour among others, while m_nValue3, m_nAngleDisplay and the
    // widths keep what they hold.
    options.SetDefaults();
    EXPECT_EQ(options.m_nValue1, 4);
    EXPECT_EQ(options.m_textColor, 0u);
    EXPECT_EQ(options.m_nValue3, 9);
    EXPECT_EQ(options.m_nAngleDisplay, 1);
    EXPECT_EQ(options.m_columnWidths.GetSize(), 1);
}

TEST(GridOptionsRecord, OnlyALucidaSansUnicodeLanguageKeepsItsFace)
{
    ScratchFolder folder;
    struct Case {
        const char* face;
        const char* expected;
    } cases[] = {{"Lucida Sans Unicode", "Lucida Sans Unicode"}, {"Tahoma", "Arial"}, {"Arial Unicode MS", "Arial"}};
    for (const Case& c : cases) {
        const std::string path = folder / "language.txt";
        ScratchFolder::Write(path, std::string("@font\t") + c.face + "\t9\n");
        ASSERT_TRUE(BKWLang.LoadLanguage(path.c_str()));
        GridOptions options;
        // Courier is expected in none of the cases, so a SetDefaults that left the face alone
        // would fail in each of them.
        options.m_font.SetFaceName("Courier");
        options.SetDefaults();
        EXPECT_EQ(options.m_font.GetFaceName(), CString(c.expected)) << c.face;
        EXPECT_EQ(GridOptions().m_font.GetFaceName(), CString(c.expected)) << "constructed under " << c.face;
    }
    // BKWLang is global and would otherwise carry the last language into later tests.
    BKWLang.Unload();
}

} // namespace
