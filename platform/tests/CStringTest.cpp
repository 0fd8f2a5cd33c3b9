/*
 * Checks the string class by running small calls and comparing their results with literal text.
 * Most checks sit in one table of named lambdas that a single test walks. Integer results are
 * turned into text first, so every row returns the same type. The separate tests cover what a row
 * cannot express: a position updated through a reference, exceptions, and comparison operators
 * with a literal on either side.
 */
#include "platform/core/CString.h"
#include "platform/core/Exceptions.h"

#include <functional>
#include <gtest/gtest.h>
#include <vector>

namespace {

// One row of the table. The call is stored as a function, so it runs inside the test loop and not
// while the table is built; the label is printed when the comparison fails.
struct Case {
    const char* what;
    std::function<CString()> run;
    const char* expected;
};

// Lets a call that returns an index or a count share the table with calls that return text. It
// relies on Format itself, so a broken "%d" makes the numeric rows fail as well.
CString Num(int n)
{
    CString s;
    s.Format("%d", n);
    return s;
}

// Each case is what the framework's string gives for the same call.
const std::vector<Case>& Cases()
{
    // Built on the first call and kept until the program ends, which keeps the returned reference
    // valid.
    static const std::vector<Case> cases = {
        {"Mid inside", [] { return CString("abcdef").Mid(2, 3); }, "cde"},
        {"Mid to the end", [] { return CString("abcdef").Mid(4); }, "ef"},
        {"Mid count past the end", [] { return CString("abcdef").Mid(4, 100); }, "ef"},
        {"Mid negative first", [] { return CString("abcdef").Mid(-3, 2); }, "ab"},
        {"Mid negative count", [] { return CString("abcdef").Mid(1, -1); }, ""},
        {"Mid first past the end", [] { return CString("abc").Mid(7, 2); }, ""},
        {"Left too long", [] { return CString("abc").Left(10); }, "abc"},
        {"Left negative", [] { return CString("abc").Left(-1); }, ""},
        {"Right", [] { return CString("abcdef").Right(2); }, "ef"},
        {"Right too long", [] { return CString("abc").Right(9); }, "abc"},
        {"Right negative", [] { return CString("abc").Right(-2); }, ""},
        {"Find char", [] { return Num(CString("a,b,c").Find(',')); }, "1"},
        {"Find char from start", [] { return Num(CString("a,b,c").Find(',', 2)); }, "3"},
        {"Find char start at length", [] { return Num(CString("abc").Find('c', 3)); }, "-1"},
        {"Find char negative start", [] { return Num(CString("abc").Find('a', -1)); }, "-1"},
        {"Find text", [] { return Num(CString("one two two").Find("two")); }, "4"},
        {"Find text from start", [] { return Num(CString("one two two").Find("two", 5)); }, "8"},
        {"Find empty text", [] { return Num(CString("abc").Find("", 1)); }, "1"},
        {"Find missing", [] { return Num(CString("abc").Find("x")); }, "-1"},
        {"ReverseFind", [] { return Num(CString("a\\b\\c").ReverseFind('\\')); }, "3"},
        {"FindOneOf", [] { return Num(CString("name.ext").FindOneOf("./")); }, "4"},
        {"Replace text", [] {
             // Appending the count checks text and return value in one comparison: "a+b+c"
             // followed by 2 replacements.
             CString s("a--b--c");
             int n = s.Replace("--", "+");
             return s + Num(n);
         }, "a+b+c2"},
        {"Replace grows without rescanning", [] {
             // The search must go on after the inserted text. Three matches give six letters and a
             // count of 3; scanning the new "aa" again would never end.
             CString s("aaa");
             int n = s.Replace("a", "aa");
             return s + Num(n);
         }, "aaaaaa3"},
        {"Replace with nothing", [] {
             CString s("x.y.z");
             s.Replace(".", "");
             return s;
         }, "xyz"},
        {"Replace empty pattern", [] {
             // An empty pattern matches nothing, so the count 0 comes first and the text follows
             // unchanged.
             CString s("abc");
             return Num(s.Replace("", "x")) + s;
         }, "0abc"},
        {"Replace char", [] {
             CString s("C:\\a\\b");
             int n = s.Replace('\\', '/');
             return s + Num(n);
         }, "C:/a/b2"},
        {"Remove", [] {
             CString s("a b c");
             int n = s.Remove(' ');
             return s + Num(n);
         }, "abc2"},
        {"Trim white space", [] { return CString(" \t a b \r\n").Trim(); }, "a b"},
        {"TrimLeft set", [] { return CString("xxyabcx").TrimLeft("xy"); }, "abcx"},
        {"TrimRight char", [] { return CString("0.500000").TrimRight('0'); }, "0.5"},
        {"Trim all", [] { return CString("   ").Trim(); }, ""},
        {"Insert past the end", [] {
             // An index beyond the length is pulled back to it: 10 becomes 2, so the text is
             // appended.
             CString s("ab");
             s.Insert(10, "c");
             return s;
         }, "abc"},
        {"Insert negative", [] {
             // A negative index is treated as 0, so the character goes in front.
             CString s("bc");
             s.Insert(-4, 'a');
             return s;
         }, "abc"},
        {"Delete clipped", [] {
             // Only two characters follow index 4, so the count of 10 is cut to 2.
             CString s("abcdef");
             s.Delete(4, 10);
             return s;
         }, "abcd"},
        {"Delete past the end", [] {
             CString s("abc");
             s.Delete(5, 1);
             return s;
         }, "abc"},
        {"SpanIncluding", [] { return CString("123abc").SpanIncluding("0123456789"); }, "123"},
        {"SpanExcluding", [] { return CString("key=value").SpanExcluding("="); }, "key"},
        {"MakeUpper leaves UTF-8 alone", [] { return CString("straße").MakeUpper(); }, "STRAßE"},
        {"MakeReverse", [] { return CString("abc").MakeReverse(); }, "cba"},
        {"Format string argument", [] {
             // The string object itself is passed for %s, without GetString, so Format has to
             // accept it as an argument.
             CString s, name("Plane1");
             s.Format("%s has %d points", name, 12);
             return s;
         }, "Plane1 has 12 points"},
        {"Format reals", [] {
             // Covers rounding (1.23456 to 1.235), padding on the left to width 8, padding on the
             // right to width 6, and the exponent form of %g.
             CString s;
             s.Format("%.3f|%8.2f|%-6d|%g", 1.23456, -2.5, 42, 1e-7);
             return s;
         }, "1.235|   -2.50|42    |1e-07"},
        {"Format long text", [] {
             // The result is long enough to show up a small fixed buffer or a truncated result.
             // Returning just the length keeps the expected text short.
             CString s;
             s.Format("%s", CString('x', 5000).GetString());
             return Num(s.GetLength());
         }, "5000"},
        {"Format percent", [] {
             CString s;
             s.Format("%d%%", 100);
             return s;
         }, "100%"},
        {"Format onto itself", [] {
             // Target and format are the same object, so the format must be read to its end before
             // the old text is overwritten.
             CString s("%d-%d");
             s.Format(s, 1, 2);
             return s;
         }, "1-2"},
        {"AppendFormat", [] {
             CString s("n=");
             s.AppendFormat("%03d", 7);
             return s;
         }, "n=007"},
        {"Compare", [] { return Num(CString("abc").Compare("abd") < 0); }, "1"},
        {"CompareNoCase", [] { return Num(CString("ABC").CompareNoCase("abc")); }, "0"},
        {"Concatenation", [] { return "a" + CString("b") + 'c' + "d"; }, "abcd"},
        {"Repeated char", [] { return CString('-', 3); }, "---"},
        {"Counted constructor", [] { return CString("abcdef", 3); }, "abc"},
        {"Buffer", [] {
             CString s;
             char* p = s.GetBuffer(10);
             p[0] = 'h', p[1] = 'i', p[2] = '\0';
             // Without an argument the new length is taken from the terminator written above,
             // giving 2 and not the 10 requested.
             s.ReleaseBuffer();
             return s + Num(s.GetLength());
         }, "hi2"},
        {"Buffer with length", [] {
             CString s("abcdef");
             s.GetBuffer();
             // An explicit length cuts the text there, with no terminator written by the caller.
             s.ReleaseBuffer(2);
             return s;
         }, "ab"},
    };
    return cases;
}

TEST(CString, OperationsMatchTheFramework)
{
    // EXPECT_EQ does not stop the test, so one failing row still lets the rest run.
    for (const Case& c : Cases())
        EXPECT_EQ(c.run(), c.expected) << c.what;
}

// Tokenize: each token, and the position that follows it.
TEST(CString, TokenizeSkipsRunsOfDelimiters)
{
    CString text(";;a;b,,c;");
    std::vector<CString> tokens;
    int pos = 0;
    // The loop tests the position and not the token. After "c" the position is still not -1, so
    // that token is kept; the next call finds just the end and sets -1.
    for (CString token = text.Tokenize(";,", pos); pos != -1; token = text.Tokenize(";,", pos))
        tokens.push_back(token);
    EXPECT_EQ(tokens, (std::vector<CString>{"a", "b", "c"}));

    pos = 0;
    // The text is a new temporary in each call, so the position alone carries the progress. After
    // "x" it is 2, one past the delimiter at index 1.
    EXPECT_EQ(CString("x y").Tokenize(" ", pos), "x");
    EXPECT_EQ(pos, 2);
    EXPECT_EQ(CString("x y").Tokenize(" ", pos), "y");
    EXPECT_EQ(CString("x y").Tokenize(" ", pos), "");
    EXPECT_EQ(pos, -1);

    // Empty text, text made up of delimiters, and a start beyond the end all finish the same way:
    // an empty token and position -1.
    pos = 0;
    EXPECT_EQ(CString("").Tokenize(" ", pos), "");
    EXPECT_EQ(pos, -1);
    pos = 0;
    EXPECT_EQ(CString("   ").Tokenize(" ", pos), "");
    EXPECT_EQ(pos, -1);
    pos = 9;
    EXPECT_EQ(CString("abc").Tokenize(" ", pos), "");
    EXPECT_EQ(pos, -1);
}

TEST(CString, IndexingAllowsTheTerminatorOnly)
{
    CString s("ab");
    EXPECT_EQ(s[1], 'b');
    EXPECT_EQ(s.GetAt(2), '\0'); // the framework lets the terminator be read
    EXPECT_THROW(s.GetAt(3), CInvalidArgException);
    EXPECT_THROW(s.GetAt(-1), CInvalidArgException);
    // Index 2 may be read but not written, because a character stored there would replace the
    // terminator.
    EXPECT_THROW(s.SetAt(2, 'c'), CInvalidArgException);
    s.SetAt(0, 'x');
    EXPECT_EQ(s, "xb");
}

TEST(CString, NegativeCountedLengthIsRejected)
{
    EXPECT_THROW(CString("abc", -1), CInvalidArgException);
    // A null pointer gives an empty string even with a positive count, so the count must not cause
    // a read from it.
    EXPECT_EQ(CString(nullptr, 4), "");
}

TEST(CString, ComparesWithLiteralsOnEitherSide)
{
    CString s("abc");
    EXPECT_TRUE(s == "abc");
    EXPECT_TRUE("abc" == s);
    EXPECT_TRUE("abd" != s);
    EXPECT_TRUE(s != "abd");
    EXPECT_TRUE(CString("a") < CString("b"));
    // A null pointer of type const char* compares as equal to the empty string.
    const char* none = nullptr;
    EXPECT_TRUE(CString() == none);
}

} // namespace
