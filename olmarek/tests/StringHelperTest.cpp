/*
 * Checks the text helpers for names, wildcards, CSV rows, paths and numbers, mostly with tables of
 * inputs and expected results. The helpers are called as static functions and keep nothing between
 * the calls tested here, so the order of the tests does not matter. Many of them change their
 * argument in place or fill output arguments, and the return value then tells success, a count or
 * whether something changed. The loops print the failing input, since a line number alone would
 * not identify the table row.
 */
#include "olmarek/StringHelper.h"

#include <gtest/gtest.h>

namespace
{

TEST(StringHelper, NameCompareIgnoresCaseAndOuterBlanks)
{
    // Tabs count as outer blanks, but inner blanks matter: "P 1" differs from "P1". Numbers are
    // compared as text here, so "P1" is not "P01". Only case differences in plain ASCII letters
    // are ignored, which keeps "Ä" and "ä" apart.
    struct Case {
        const char* a;
        const char* b;
        BOOL same;
    } cases[] = {
        {"P1", "P1", TRUE},   {"p1", "P1", TRUE},   {" Nominals ", "nominals", TRUE},
        {"\tA", "a\t", TRUE}, {"P 1", "P1", FALSE}, {"P1", "P01", FALSE},
        {"", "  ", TRUE},     {"Ä", "ä", FALSE},    {"Größe", "Größe", TRUE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.same, StringHelper::NameCompare(c.a, c.b)) << c.a << " / " << c.b;
}

TEST(StringHelper, NumberedNameCompareOrdersNumbersByValue)
{
    // Runs of digits compare by value, so "P2" comes before "P10". With equal values the one with
    // more leading zeros comes first, which keeps "P007" and "P7" distinct and the order definite.
    // The 22-digit number does not fit into 64 bits, so the comparison cannot rest on a conversion
    // to an integer.
    struct Case {
        const char* a;
        const char* b;
        int order;
    } cases[] = {
        {"P2", "P10", -1},
        {"P10", "P2", 1},
        {"P10", "P10", 0},
        {"p3", "P4", -1},
        {"A", "B", -1},
        {"P", "P1", -1},
        {"P1a", "P1b", -1},
        {"P007", "P7", -1},
        {"P7", "P007", 1},
        {"Pt 9", "Pt 10", -1},
        {"1000000000000000000000", "999", 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.order, StringHelper::NumberedNameCompare(c.a, c.b)) << c.a << " / " << c.b;
}

TEST(StringHelper, IncrementNameRaisesTheTrailingNumber)
{
    // The width of the number is kept where possible: "P09" gives "P10", and "P10" less 1 gives
    // "P09". A name that does not end in a digit gets the step appended, as "Frame" with 5 gives
    // "Frame5"; a trailing blank counts as such an end. Going below zero leaves "P0" unchanged. In
    // "1.5" only the digits after the dot are raised. The twenty nines exceed 64 bits and must
    // still carry correctly.
    struct Case {
        const char* name;
        int step;
        const char* next;
    } cases[] = {
        {"P0", 1, "P1"},
        {"P9", 1, "P10"},
        {"P09", 1, "P10"},
        {"P099", 1, "P100"},
        {"9", 1, "10"},
        {"P1 ", 1, "P1 1"},
        {"Hole 7", 1, "Hole 8"},
        {"Datum LH", 1, "Datum LH1"},
        {"Frame", 5, "Frame5"},
        {"P10", -1, "P09"},
        {"P0", -1, "P0"},
        {"1.5", 2, "1.7"},
        {"A19", 100, "A119"},
        {"", 1, "1"},
        {"P99999999999999999999", 1, "P100000000000000000000"},
    };
    for (const Case& c : cases) {
        // The helper changes its argument, so each row works on a copy of its own.
        CString name = c.name;
        StringHelper::IncrementName(name, c.step);
        EXPECT_EQ(CString(c.next), name) << c.name << " + " << c.step;
    }
}

TEST(StringHelper, IncrementAlphaRunsThroughTheAlphabet)
{
    // Counts as spreadsheet columns do: in "AZ" the Z wraps to A and carries into the next letter,
    // giving "BA"; in "ZZ" the carry runs out of letters and adds one, giving "AAA". The carry
    // stops at a character that is no letter, so "Col Z" becomes "Col AA". Without a trailing
    // letter an "A" is appended. Lower case stays lower case.
    struct Case {
        const char* name;
        const char* next;
    } cases[] = {{"A", "B"},  {"Z", "AA"},         {"AZ", "BA"},  {"ZZ", "AAA"}, {"b", "c"},
                 {"z", "aa"}, {"Col Z", "Col AA"}, {"A1", "A1A"}, {"", "A"}};
    for (const Case& c : cases) {
        CString name = c.name;
        StringHelper::IncrementAlpha(name);
        EXPECT_EQ(CString(c.next), name) << c.name;
    }
}

TEST(StringHelper, WildCardTest)
{
    // "?" takes exactly one character and "*" a run of any length, including none. The pattern
    // must cover the whole text, so "a*b" does not match "abc". "*1*3" against "A1B2C3" needs the
    // stars to stretch over "A" and "B2C". "é" counts as one character although UTF-8 uses two
    // bytes for it. The last flag drops the outer blanks of the pattern.
    struct Case {
        const char* pattern;
        const char* text;
        BOOL ignoreCase;
        BOOL ignoreBlanks;
        BOOL match;
    } cases[] = {
        {"*", "", TRUE, TRUE, TRUE},          {"*", "anything", TRUE, TRUE, TRUE},
        {"P?", "P1", TRUE, TRUE, TRUE},       {"P?", "P10", TRUE, TRUE, FALSE},
        {"P*", "p10", TRUE, TRUE, TRUE},      {"P*", "p10", FALSE, TRUE, FALSE},
        {"*1*3", "A1B2C3", TRUE, TRUE, TRUE}, {"*1*3", "A1B2C4", TRUE, TRUE, FALSE},
        {"a*b*c", "abbbc", TRUE, TRUE, TRUE}, {"a*b", "abc", TRUE, TRUE, FALSE},
        {" P1 ", "P1", TRUE, TRUE, TRUE},     {" P1 ", "P1", TRUE, FALSE, FALSE},
        {"?", "é", TRUE, TRUE, TRUE},         {"**x", "yx", TRUE, TRUE, TRUE},
        {"", "", TRUE, TRUE, TRUE},           {"", "a", TRUE, TRUE, FALSE},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.match, StringHelper::WildCardTest(c.pattern, c.text, c.ignoreCase, c.ignoreBlanks))
            << c.pattern << " / " << c.text;
}

TEST(StringHelper, WildCardTestStaysFastOnPathologicalPatterns)
{
    // The text has no "b", so the match must fail. A matcher that tried each way of spreading the
    // eight stars over 5000 letters would practically never finish.
    CString text(std::string(5000, 'a'));
    EXPECT_FALSE(StringHelper::WildCardTest("*a*a*a*a*a*a*a*b", text, TRUE, TRUE));
}

TEST(StringHelper, BlankAndStripping)
{
    EXPECT_TRUE(StringHelper::IsBlank(""));
    EXPECT_TRUE(StringHelper::IsBlank(" \t\r\n"));
    EXPECT_FALSE(StringHelper::IsBlank(" x "));
    CString text = "  My Collection \t";
    StringHelper::StripSpaces(text);
    EXPECT_EQ(CString("My Collection"), text);
}

TEST(StringHelper, PointNameDissection)
{
    CString collection, group, point;
    EXPECT_TRUE(StringHelper::DissectPointName("A::Nominals::P1", collection, group, point));
    EXPECT_EQ(CString("A"), collection);
    EXPECT_EQ(CString("Nominals"), group);
    EXPECT_EQ(CString("P1"), point);
    // Parts are trimmed, and an empty collection is accepted.
    EXPECT_TRUE(StringHelper::DissectPointName(" :: G :: P ", collection, group, point));
    EXPECT_EQ(CString(""), collection);
    EXPECT_EQ(CString("G"), group);
    // This overload needs exactly three parts; two or four are refused, and so is an empty group
    // between two separators.
    EXPECT_FALSE(StringHelper::DissectPointName("Nominals::P1", collection, group, point));
    EXPECT_FALSE(StringHelper::DissectPointName("A::B::C::D", collection, group, point));
    EXPECT_FALSE(StringHelper::DissectPointName("A::::P1", collection, group, point));

    // The overload without a collection takes exactly two parts, so a full three-part name fails.
    EXPECT_TRUE(StringHelper::DissectPointName("Nominals::P1", group, point));
    EXPECT_EQ(CString("P1"), point);
    EXPECT_FALSE(StringHelper::DissectPointName("A::Nominals::P1", group, point));
    EXPECT_FALSE(StringHelper::DissectPointName("P1", group, point));

    CString name;
    EXPECT_TRUE(StringHelper::DissectOptionalCollectionAndGroupName("Col::plan.mp", collection, name));
    EXPECT_EQ(CString("Col"), collection);
    EXPECT_EQ(CString("plan.mp"), name);
    EXPECT_TRUE(StringHelper::DissectOptionalCollectionAndGroupName("::plan.mp", collection, name));
    EXPECT_EQ(CString(""), collection);
    // A single colon, as after a drive letter, is not a separator, so a path is not mistaken for a
    // collection and a name. An empty name after the separator is refused too.
    EXPECT_FALSE(StringHelper::DissectOptionalCollectionAndGroupName("C:\\plans\\plan.mp", collection, name));
    EXPECT_FALSE(StringHelper::DissectOptionalCollectionAndGroupName("Col::", collection, name));
    EXPECT_FALSE(StringHelper::DissectOptionalCollectionAndGroupName("a::b::c", collection, name));
}

TEST(StringHelper, CSVRowsRoundTrip)
{
    CStringArray items;
    // Unquoted items lose their outer blanks, a comma inside quotes does not separate, and a
    // doubled quote stands for one. The comma at the end opens a fourth, empty item.
    EXPECT_EQ(4, StringHelper::GetCSVItems(" a , \"b, c\" ,\"say \"\"hi\"\"\",", items));
    EXPECT_EQ(CString("a"), items[0]);
    EXPECT_EQ(CString("b, c"), items[1]);
    EXPECT_EQ(CString("say \"hi\""), items[2]);
    EXPECT_EQ(CString(""), items[3]);
    EXPECT_EQ(0, StringHelper::GetCSVItems("   ", items));
    // A missing closing quote lets the item run to the end of the row instead of failing.
    EXPECT_EQ(1, StringHelper::GetCSVItems("\"unterminated", items));
    EXPECT_EQ(CString("unterminated"), items[0]);

    CString item;
    // Items are numbered from 1, which is why 0 fails below. The carriage return left over from a
    // line ending is trimmed.
    EXPECT_TRUE(StringHelper::GetCSVItem("g, p, 12.5\r", 3, item));
    EXPECT_EQ(CString("12.5"), item);
    EXPECT_FALSE(StringHelper::GetCSVItem("g, p", 3, item));
    EXPECT_FALSE(StringHelper::GetCSVItem("g, p", 0, item));

    CStringArray original;
    for (const char* s : {"Name", "a,b", "say \"x\"", " padded ", ""})
        original.Add(s);
    CString row;
    StringHelper::SetCSVItemsIntoRow(original, row);
    // Only items that would otherwise read back differently are quoted: those with a comma, a
    // quote or outer blanks. The empty last item leaves just its comma, which is enough to bring
    // it back as the fifth item.
    EXPECT_EQ(CString("Name,\"a,b\",\"say \"\"x\"\"\",\" padded \","), row);
    StringHelper::GetCSVItems(row, items);
    ASSERT_EQ(original.GetSize(), items.GetSize());
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        EXPECT_EQ(original[i], items[i]);
}

TEST(StringHelper, JoiningAndSplitting)
{
    CStringArray lines;
    lines.Add("one");
    lines.Add("two");
    CString text;
    StringHelper::ArrayToMultiLineString(lines, text);
    // Here the last line gets its line ending too, while the single-string form puts "; " only
    // between items. Both replace the former text.
    EXPECT_EQ(CString("one\r\ntwo\r\n"), text);
    StringHelper::ArrayToSingleString(lines, text);
    EXPECT_EQ(CString("one; two"), text);

    CStringArray tokens;
    StringHelper::Tokenize("  1.0  2.0 3.0 ", " ", tokens);
    // Leading, trailing and repeated delimiters produce no empty tokens.
    ASSERT_EQ(3, tokens.GetSize());
    EXPECT_EQ(CString("2.0"), tokens[1]);

    CString head, rest;
    EXPECT_TRUE(StringHelper::SplitString("A-B-C", "-", head, rest));
    EXPECT_EQ(CString("A"), head);
    EXPECT_EQ(CString("B-C"), rest);
    // Without a separator the call fails, yet the whole text is still placed in the first part.
    EXPECT_FALSE(StringHelper::SplitString("A", "-", head, rest));
    EXPECT_EQ(CString("A"), head);

    CString between;
    int end = -1;
    // The opening "/" is at index 1 and the closing "/../" at 5. It is four characters long, so
    // the end is 5 + 4 = 9.
    EXPECT_TRUE(StringHelper::GetStringBetween("x/dir/../y", "/", "/../", between, 0, end));
    EXPECT_EQ(CString("dir"), between);
    EXPECT_EQ(9, end) << "just past the closing marker";
    // The search starts at index 1, behind the first brace, so the pair at 3 and 5 is found and
    // the end is 6.
    EXPECT_TRUE(StringHelper::GetStringBetween("{a}{b}", "{", "}", between, 1, end));
    EXPECT_EQ(CString("b"), between) << "from the start position on";
    EXPECT_EQ(6, end);
    EXPECT_FALSE(StringHelper::GetStringBetween("{a}", "{", "}", between, 1, end));
    // The nearest opening marker before the first closing one.
    EXPECT_TRUE(StringHelper::GetStringBetween("/a/b/../c", "/", "/../", between, 0, end, true));
    // The closing marker is at 4. The slashes at 0 and 2 lie before it, and the nearer one gives
    // "b" instead of "a/b".
    EXPECT_EQ(CString("b"), between);
    EXPECT_EQ(8, end);
    // The only slash before the dots belongs to the closing marker and cannot also serve as the
    // opening one.
    EXPECT_FALSE(StringHelper::GetStringBetween("a/../c", "/", "/../", between, 0, end, true));
    int position = -1;
    CString escaped = "ab<%sym%>cd";
    EXPECT_TRUE(StringHelper::RemoveStringBetweenIncludingBounds(escaped, "<%", "%>", position));
    EXPECT_EQ(CString("abcd"), escaped);
    // The position is where the removed part began, so a replacement could be inserted there.
    EXPECT_EQ(2, position);
    EXPECT_FALSE(StringHelper::RemoveStringBetweenIncludingBounds(escaped, "<%", "%>", position));
}

TEST(StringHelper, CharactersAndLists)
{
    CString name = "a\\b/c:d";
    EXPECT_EQ(3, StringHelper::RemoveCharacters(name, "\\/:"));
    EXPECT_EQ(CString("abcd"), name);
    name = "#A,B#";
    EXPECT_EQ(3, StringHelper::ReplaceCharacters(name, "#,", ' '));
    EXPECT_EQ(CString(" A B "), name);

    CStringArray list;
    for (const char* s : {"P10", "P2", "P2", "p1"})
        list.Add(s);
    EXPECT_EQ(1, StringHelper::RemoveDuplicateStrings(list));
    // The order goes by number and ignores case: p1, P2, P10. Plain character order would put
    // "P10" first and "p1" last.
    StringHelper::SortStringArray(list);
    ASSERT_EQ(3, list.GetSize());
    EXPECT_EQ(CString("p1"), list[0]);
    EXPECT_EQ(CString("P10"), list[2]);
}

TEST(StringHelper, NumbersAndPrintableText)
{
    // Digits may be missing on one side of the dot but not on both, and an exponent needs digits
    // before and after its "e". Outer blanks are allowed, hexadecimal is not.
    for (const char* good : {"1", "-2.5", "+.5", "3.", " 1e-3 ", "6.02E23"})
        EXPECT_TRUE(StringHelper::IsValidNumString(good)) << good;
    for (const char* bad : {"", ".", "-", "1e", "1.2.3", "12a", "0x10", "e5"})
        EXPECT_FALSE(StringHelper::IsValidNumString(bad)) << bad;
    EXPECT_TRUE(StringHelper::isPrintableString("Mesa Intel® UHD"));
    EXPECT_FALSE(StringHelper::isPrintableString("bad\x01"));
    // This byte begins a two-byte UTF-8 sequence whose second byte is absent, so the text is
    // malformed, unlike the complete "®" above.
    EXPECT_FALSE(StringHelper::isPrintableString("\xC3"));

    CString text = "  ";
    StringHelper::AppendString(text, 1.5);
    // A double is appended with six decimals, and the blanks already there stay.
    EXPECT_EQ(CString("  1.500000"), text);
}

TEST(StringHelper, Paths)
{
    // Both slash directions separate directories, whichever platform the test runs on.
    EXPECT_EQ(CString("part.igs"), StringHelper::ExtractFilenameFromPathname("C:\\jobs\\part.igs"));
    EXPECT_EQ(CString("part.igs"), StringHelper::ExtractFilenameFromPathname("/jobs/part.igs"));
    EXPECT_EQ(CString("part.v2"), StringHelper::ExtractBasenameFromPath("/jobs/part.v2.igs"));
    EXPECT_EQ(CString("igs"), StringHelper::ExtractExtensionFromPathname("/jobs/part.v2.igs"));
    // The dot belongs to the directory, not to the file name, so there is no extension.
    EXPECT_EQ(CString(""), StringHelper::ExtractExtensionFromPathname("/jobs.d/README"));
    CString directory, file;
    StringHelper::ExtractDirectoryAndFilenameFromPath("/data/templates/default.dov", directory, file);
    EXPECT_EQ(CString("/data/templates/"), directory);
    EXPECT_EQ(CString("default.dov"), file);

    // Characters that file names cannot hold on common platforms are removed, not replaced.
    // Dropping the slashes turns "../../etc/passwd" into one plain name. ".." contains none of
    // these characters but would name the parent directory, so it becomes "_".
    struct Case {
        const char* name;
        const char* clean;
        BOOL changed;
    } cases[] = {{"report.txt", "report.txt", FALSE},
                 {"a/b\\c:d*e?f\"g<h>i|j", "abcdefghij", TRUE},
                 {"../../etc/passwd", "....etcpasswd", TRUE},
                 {"..", "_", TRUE},
                 {"line\nfeed", "linefeed", TRUE}};
    for (const Case& c : cases) {
        CString name = c.name;
        EXPECT_EQ(c.changed, StringHelper::PurifyPathname(name)) << c.name;
        EXPECT_EQ(CString(c.clean), name) << c.name;
    }
}

TEST(StringHelper, TimeIntervals)
{
    EXPECT_EQ(CString("0 seconds"), StringHelper::GetTimeIntervalString(0));
    EXPECT_EQ(CString("1 second"), StringHelper::GetTimeIntervalString(1));
    // At most two units are shown: 3661 is 3600 + 60 + 1, and the last second is dropped.
    EXPECT_EQ(CString("1 hour 1 minute"), StringHelper::GetTimeIntervalString(3661));
    // The unit after the days is zero hours and is left out; the 59 seconds are not moved up to
    // fill its place.
    EXPECT_EQ(CString("3 days"), StringHelper::GetTimeIntervalString(3 * 86400 + 59));
    EXPECT_EQ(CString("2 minutes 5 seconds"), StringHelper::GetTimeIntervalString(125));
    // The text depends on the clock, so only its length can be checked.
    EXPECT_EQ(19, StringHelper::GetCurrentTimeString().GetLength());
}

} // namespace
