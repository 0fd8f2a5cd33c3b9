/*
 * Runs a text import over files written to a scratch folder and checks the return value, the
 * counters, the error text and the entities handed on. The fixture's helper writes the source,
 * looks up the format by name, sets the unit and starts the import, which delivers its results
 * through the overridden ProcessEntity. One import object serves a whole test, so recorded
 * entities pile up across imports until a test clears them, while the counters and the error
 * describe the latest run. The larger tests build sources of about 3 MB to check lines that
 * straddle read blocks.
 */
#include "platform/core/Exceptions.h"
#include "quillon/TextImport.h"
#include "testsupport/platform/ScratchFolder.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Keeps what the reader hands on.
class RecordingImport : public TextImport
{
public:
    // Stores a copy, because the argument is just a reference held for the call. Appending keeps
    // the order of arrival, which the tests with large sources rely on.
    int ProcessEntity(const TextImportEntity& entity) override
    {
        entities.push_back(entity);
        return 1;
    }
    std::vector<TextImportEntity> entities;
};

class TextImportReader : public ::testing::Test
{
protected:
    // Imports the text as a file with the named format and unit.
    int Import(const std::string& text, const char* format, int units = TextImport::Metres)
    {
        // Each call in a test reuses this one file name, so a source replaces the one before it.
        const std::string path = folder / "points.txt";
        ScratchFolder::Write(path, text);
        import.SetFileDataSource(path.c_str());
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function returning int. An unknown format name is therefore recorded as a
        // failure and the import still runs.
        EXPECT_TRUE(import.FindFormatByName(format, import.m_nFormat)) << format;
        import.m_nUnits = units;
        return import.ImportNow();
    }

    // Declared before the import, so it is destroyed after it.
    ScratchFolder folder;
    RecordingImport import;
};

TEST_F(TextImportReader, ReadsColumnsByFormatAndConvertsLengthsToMetres)
{
    // The source has five lines, of which the two comments and the blank one are skipped, leaving
    // two entities. The byte order mark must be dropped first, or the opening # would not be
    // recognised as a comment.
    ASSERT_EQ(1, Import("\xEF\xBB\xBF# measured 2026\r\n"
                        "P1, 10 20 30 ;1.5\t-2\r\n"
                        "\r\n"
                        "// spare\n"
                        "\"Hole 2\" +1e1 0 -5 0 0\n",
                        "Name X Y Z Offset1 Offset2", TextImport::Millimetres));
    EXPECT_EQ(5, import.m_nLines);
    EXPECT_EQ(3, import.m_nSkipped);
    EXPECT_EQ(2, import.m_nEntities);
    ASSERT_EQ(2u, import.entities.size());
    const TextImportEntity& first = import.entities[0];
    EXPECT_EQ("P1", first.m_strName);
    // 10 mm becomes 0.010 m. The offsets are lengths too, so 1.5 becomes 0.0015.
    EXPECT_DOUBLE_EQ(0.010, first.m_position.x);
    EXPECT_DOUBLE_EQ(0.030, first.m_position.z);
    EXPECT_DOUBLE_EQ(0.0015, first.m_offset1);
    EXPECT_DOUBLE_EQ(-0.002, first.m_offset2);
    // The quotes keep the space inside the name and are themselves removed. Without them the line
    // would have seven values for six columns.
    EXPECT_EQ("Hole 2", import.entities[1].m_strName);
    EXPECT_DOUBLE_EQ(0.010, import.entities[1].m_position.x);
}

TEST_F(TextImportReader, EachUnitHasItsLengthInMetres)
{
    const struct
    {
        int units;
        double metres;
    } cases[] = {{TextImport::Inches, 0.0254}, {TextImport::Metres, 1}, {TextImport::Millimetres, 0.001},
                 {TextImport::Centimetres, 0.01}, {TextImport::Feet, 0.3048}};
    for (const auto& c : cases) {
        import.entities.clear();
        // A source value of 2 tells scaling from a constant: in inches it must give 2 * 0.0254 =
        // 0.0508 m.
        ASSERT_EQ(1, Import("2 0 0\n", "X Y Z", c.units));
        EXPECT_DOUBLE_EQ(2 * c.metres, import.entities.at(0).m_position.x) << c.units;
    }
}

TEST_F(TextImportReader, UncertaintiesTolerancesAndSignsAreHandedOnAsWritten)
{
    // The recorded entities are not cleared in this test, so the three imports are found at
    // indexes 0, 1 and 2.
    ASSERT_EQ(1, Import("A 1 2 3 0.1 0.2 0.3\n", "Name X Y Z Ux Uy Uz", TextImport::Millimetres));
    // The unit applies to positions but not to uncertainties: under millimetres 0.2 stays 0.2,
    // while the Y coordinate 2 on the same line becomes 0.002. The tolerances below follow the
    // same rule.
    EXPECT_DOUBLE_EQ(0.2, import.entities.at(0).m_vector.y);
    EXPECT_DOUBLE_EQ(0.002, import.entities.at(0).m_position.y);

    ASSERT_EQ(1, Import("B 1 2 3 0.5 0 0 0.7\n", "Name X Y Z TolX TolY TolZ Tol", TextImport::Millimetres));
    EXPECT_TRUE(import.entities.at(1).m_bTolerance);
    EXPECT_DOUBLE_EQ(0.5, import.entities.at(1).m_tolerance.x);
    EXPECT_DOUBLE_EQ(0.7, import.entities.at(1).m_dTolerance);

    ASSERT_EQ(1, Import("C 1 2 3 0 0 1 -4\n", "Name X Y Z I J K Size (planes)"));
    // The size keeps its minus sign and is flagged as signed.
    EXPECT_TRUE(import.entities.at(2).m_bSigned);
    EXPECT_DOUBLE_EQ(-4, import.entities.at(2).m_dSigned);
    // Also shows that the tolerance flag set by the previous import does not carry over to this
    // entity.
    EXPECT_FALSE(import.entities.at(2).m_bTolerance);
}

// Numbers in quotes, with a plus sign or an exponent, between any of the separators, are read whole,
// on the first line as on later ones.
TEST_F(TextImportReader, NumbersAreReadWholeWhateverSeparatesThem)
{
    const struct
    {
        const char* line;
        double x, y, z;
    } cases[] = {
        {"\"1.5\" 2;3", 1.5, 2, 3},   {"+1e1,\t-2.5E-1 ; 0", 10, -0.25, 0}, {"  7 8 9  ", 7, 8, 9},
        {"1,,,2;;;3", 1, 2, 3},         {"-0 .5 5.", -0.0, 0.5, 5},
    };
    // Each case runs nine times: as the first line or after a plain line of numbers ending in LF
    // or CR LF, and itself ending in LF, CR LF or nothing.
    for (const auto& c : cases)
        for (const char* before : {"", "4 5 6\n", "4 5 6\r\n"}) {
            const std::string text = std::string(before) + c.line;
            for (const char* end : {"\n", "\r\n", ""}) {
                SCOPED_TRACE(text + end);
                import.entities.clear();
                ASSERT_EQ(1, Import(text + end, "X Y Z")) << import.GetError().str();
                ASSERT_FALSE(import.entities.empty());
                // The line under test comes last, whether or not another entity precedes it.
                const TextImportEntity& last = import.entities.back();
                // Exact comparison is possible because the unit is metres and the factor is 1.
                EXPECT_EQ(c.x, last.m_position.x);
                EXPECT_EQ(c.y, last.m_position.y);
                EXPECT_EQ(c.z, last.m_position.z);
                // -0.0 == 0.0 holds, so the equality check above cannot notice a lost minus sign.
                // This one can.
                EXPECT_EQ(std::signbit(c.x), std::signbit(last.m_position.x));
            }
        }
    EXPECT_EQ(0, Import("1.5x 2 3\n", "X Y Z"));
    EXPECT_EQ("Line 1: \"1.5x\" is not a number.", import.GetError().str());
    EXPECT_EQ(0, Import("1 2 3\n1.5x 2 3\n", "X Y Z"));
    EXPECT_EQ("Line 2: \"1.5x\" is not a number.", import.GetError().str());
}

// A source with any bad line hands on nothing, even the good lines before it, and says where.
TEST_F(TextImportReader, BadSourcesHandOnNothingAndSayWhy)
{
    // The text is a std::string because one case holds a NUL, which would end a C string early;
    // its length of 18 is given explicitly. The last two cases have 4097 characters before the LF:
    // 5 + 4092 spaces, and 5 + 4091 spaces plus the CR, which therefore counts towards the limit.
    const struct
    {
        std::string text;
        const char* format;
        const char* reason;
    } cases[] = {
        {"P1 1 2 3\nP2 1 2\n", "Name X Y Z", "Line 2: 4 values expected, 3 found."},
        {"P1 1 2 3 4\n", "Name X Y Z", "Line 1: 4 values expected, 5 found."},
        {"P1 1 2 3\nP2 1 two 3\n", "Name X Y Z", "Line 2: \"two\" is not a number."},
        {"1 2 nan\n", "X Y Z", "Line 1: \"nan\" is not a number."},
        {"1 2 1e999\n", "X Y Z", "Line 1: \"1e999\" is not a number."},
        {"1 2 3\n1 2 0x10\n", "X Y Z", "Line 2: \"0x10\" is not a number."},
        {std::string("P1 1 2 3\nP\0 1 2 3\n", 18), "Name X Y Z", "Line 2: the line holds characters that are not text."},
        {"\"P1 1 2 3\n", "Name X Y Z", "Line 1: a quoted name is not closed."},
        {"V 1 2 3 0 0 0\n", "Name X Y Z I J K", "Line 1: the direction has no length."},
        {"1 2 3\n" + std::string(5000, '7') + "\n", "X Y Z", "Line 2 is longer than 4096 characters."},
        // Lines of numbers only after the first.
        {"1 2 3\n1 2 nan\n", "X Y Z", "Line 2: \"nan\" is not a number."},
        {"1 2 3\n1 2 -inf\n", "X Y Z", "Line 2: \"-inf\" is not a number."},
        {"1 2 3\n1 2\n", "X Y Z", "Line 2: 3 values expected, 2 found."},
        {"1 2 3\n1 2 3 4\n", "X Y Z", "Line 2: 3 values expected, 4 found."},
        {"1 2 3\n1 2 3 \"4\"\n", "X Y Z", "Line 2: 3 values expected, 4 found."},
        {"1 2 3\n1 2 3\r \n", "X Y Z", "Line 2: the line holds characters that are not text."},
        {"1 2 3\n1\r2 3\n", "X Y Z", "Line 2: the line holds characters that are not text."},
        {"1 2 3\n1 2 3\r\r\n", "X Y Z", "Line 2: the line holds characters that are not text."},
        {"1 2 3\n1 2 3" + std::string(4092, ' ') + "\n", "X Y Z", "Line 2 is longer than 4096 characters."},
        {"1 2 3\n1 2 3" + std::string(4091, ' ') + "\r\n", "X Y Z", "Line 2 is longer than 4096 characters."},
    };
    // Clearing first lets the emptiness check cover this case alone. As several cases start with a
    // good line, it holds only if entities are kept back until the whole source has been accepted.
    for (const auto& c : cases) {
        import.entities.clear();
        EXPECT_EQ(0, Import(c.text, c.format)) << c.reason;
        EXPECT_TRUE(import.entities.empty()) << c.reason;
        EXPECT_EQ(c.reason, import.GetError());
        EXPECT_EQ(0, import.m_nEntities) << c.reason;
    }
}

// A source of several megabytes, read a block at a time: lines of many lengths, some ending in CR LF,
// come whole and in order wherever a block ends, up to a last line of the longest length allowed
// and without a line end; one character more is refused, with its line's number, far into the file.
TEST_F(TextImportReader, LinesAcrossBlocksComeWholeAndInOrder)
{
    std::string text;
    std::vector<std::string> names;
    for (int i = 0; text.size() < 3'000'000; ++i) {
        // The run of x varies between 0 and 96 characters, so line starts drift against any fixed
        // block size. For i = 98 the line is "Px98 98 -98 0.5" and ends in LF.
        names.push_back("P" + std::string(size_t(i % 97), 'x') + std::to_string(i));
        text += names.back() + " " + std::to_string(i) + " " + std::to_string(-i) + " 0.5" + (i % 2 ? "\r\n" : "\n");
    }
    // The six characters of " 1 2 3" are taken off the name, so the line is exactly kMaxLineLength
    // long.
    const std::string longest = std::string(size_t(TextImport::kMaxLineLength) - 6, 'L') + " 1 2 3";
    ASSERT_EQ(1, Import(text + longest, "Name X Y Z", TextImport::Millimetres));
    ASSERT_EQ(names.size() + 1, import.entities.size());
    EXPECT_EQ(int(names.size()) + 1, import.m_nLines);
    for (size_t i = 0; i < names.size(); ++i) {
        const TextImportEntity& entity = import.entities[i];
        ASSERT_EQ(names[i], entity.m_strName.str()) << i;
        // Compared exactly, so the reader must produce the same double as a multiplication by
        // 0.001. Dividing by 1000 can round differently in the last bit.
        ASSERT_EQ(0.001 * double(i), entity.m_position.x) << i;
        ASSERT_EQ(-0.001 * double(i), entity.m_position.y) << i;
        ASSERT_EQ(0.0005, entity.m_position.z) << i;
    }
    EXPECT_EQ(size_t(TextImport::kMaxLineLength) - 6, import.entities.back().m_strName.str().size());

    import.entities.clear();
    // One more L takes the last line over the limit. The thousands of good lines before it must
    // then be withheld as well.
    EXPECT_EQ(0, Import(text + "L" + longest + "\n", "Name X Y Z"));
    EXPECT_TRUE(import.entities.empty());
    EXPECT_EQ("Line " + std::to_string(names.size() + 1) + " is longer than 4096 characters.",
              import.GetError().str());
}

// The same for lines of numbers only, whose numbers and line ends fall across the blocks' ends, with
// blank and comment lines between them.
TEST_F(TextImportReader, LinesOfNumbersAcrossBlocksComeWholeAndInOrder)
{
    std::string text = "# numbers\n";
    // The count of lines starts at 1 for the heading comment, which is a line but not a point.
    int lines = 1, points = 0;
    for (int i = 0; text.size() < 3'000'000; ++i, ++lines) {
        // The continue still runs the loop's increments, so this line counts in lines but not in
        // points. That difference is the expected m_nSkipped.
        if (i % 1000 == 999) {
            text += i % 2 ? "\n" : "// part\r\n";
            continue;
        }
        // Padding, separator and line end change with different periods, so many combinations meet
        // the block ends. For i = 14 the line is one space, then "14,-14 0.5" and LF.
        text += std::string(size_t(i % 13), ' ') + std::to_string(i) + (i % 3 ? "," : "\t") + std::to_string(-i) +
                " 0.5" + std::string(size_t(i % 7), ' ') + (i % 2 ? "\r\n" : "\n");
        ++points;
    }
    // Padded with blanks to exactly the limit. It is used twice below, once with a line end and
    // once as the unterminated end of the file.
    const std::string longest = "1 2 3" + std::string(size_t(TextImport::kMaxLineLength) - 5, ' ');
    ASSERT_EQ(1, Import(text + longest + "\n" + longest, "X Y Z", TextImport::Millimetres)) << import.GetError().str();
    ASSERT_EQ(size_t(points) + 2, import.entities.size());
    EXPECT_EQ(lines + 2, import.m_nLines);
    EXPECT_EQ(lines - points, import.m_nSkipped);
    // i follows the generated lines and k the entities. At i = 999 nothing was delivered, so k
    // stays at 999 and the line for i = 1000 is checked against entities[999].
    for (int k = 0, i = 0; k < points; ++i) {
        if (i % 1000 == 999)
            continue;
        const TextImportEntity& entity = import.entities[size_t(k++)];
        ASSERT_EQ(0.001 * double(i), entity.m_position.x) << i;
        ASSERT_EQ(-0.001 * double(i), entity.m_position.y) << i;
        ASSERT_EQ(0.0005, entity.m_position.z) << i;
    }
    EXPECT_DOUBLE_EQ(0.003, import.entities.back().m_position.z);

    import.entities.clear();
    // A single extra blank makes the line too long, even though its three numbers are valid. The
    // good line after it does not rescue the import.
    EXPECT_EQ(0, Import(text + longest + " \n" + longest, "X Y Z"));
    EXPECT_TRUE(import.entities.empty());
    EXPECT_EQ("Line " + std::to_string(lines + 1) + " is longer than 4096 characters.", import.GetError().str());
}

TEST_F(TextImportReader, MissingFileAndUnknownFormatsAreRefused)
{
    import.SetFileDataSource((folder / "absent.txt").c_str());
    EXPECT_EQ(0, import.ImportNow());
    // Find gives -1 when the text is absent, so this asks for the phrase anywhere in the message.
    EXPECT_NE(-1, import.GetError().Find("cannot be opened"));
    // A path that opens but cannot be read (a folder) is a failure, not an empty source.
    import.SetFileDataSource(folder.path().c_str());
    EXPECT_EQ(0, import.ImportNow());
    EXPECT_EQ("The file " + folder.path() + " cannot be read.", import.GetError().str());
    EXPECT_EQ(0, import.m_nEntities);

    int index = -1;
    EXPECT_EQ(0, import.FindFormatByName("No Such Format", index));
    EXPECT_EQ(-1, index);
    import.m_nFormat = int(TextImportFormat::Predefined().size());
    // Predefined().size() is the first index past the end and -1 lies just before the start. Both
    // raise an exception, unlike a bad file, which makes ImportNow return 0.
    EXPECT_THROW(import.ImportNow(), CInvalidArgException);
    import.m_nFormat = -1;
    EXPECT_THROW(import.GetCurrentFormat(), CInvalidArgException);
}

} // namespace
