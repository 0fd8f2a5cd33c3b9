// The token reader of numeric text files with "//" comments, its typed readers, and the copying of
// one text file onto the end of another.
#include "cad/TextFile.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/MessageBoxTypes.h"
#include "testsupport/platform/ScratchFolder.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <string>
#include <vector>

namespace
{
class TextFileReading : public ::testing::Test
{
protected:
    // The file is written first and then opened for reading. The check is an EXPECT because a
    // function that returns a value cannot use ASSERT.
    TextFile& Open(const std::string& text)
    {
        const std::string path = folder / "numbers.txt";
        ScratchFolder::Write(path, text);
        EXPECT_TRUE(file.Open(path.c_str(), CFile::modeRead | CFile::typeText));
        return file;
    }
    // Every token to the end with its code.
    std::vector<std::pair<std::string, int>> Tokens()
    {
        std::vector<std::pair<std::string, int>> tokens;
        CString token;
        // The code is tested before the token is stored, so whatever the token holds at the end of
        // the file is not listed.
        for (int code; (code = file.NextToken(token)) != TextFile::kEnd;)
            tokens.emplace_back(token.GetString(), code);
        return tokens;
    }

    // Declared before the file, so at the end of a test the file object is destroyed first.
    ScratchFolder folder{true};
    TextFile file;
};

using TokenList = std::vector<std::pair<std::string, int>>;

TEST_F(TextFileReading, TokensSkipCommentLinesAndTellNumbersFromWords)
{
    Open("// header line 1 2 3\n"
         "1.5 -2 +3 .5\tname\r\n"
         "   //indented comment\n"
         "4//not-a-comment x9 // the rest 7 8\n"
         "//\n"
         "last");
    // A comment starts only where a token would start, so the slashes inside "4//not-a-comment"
    // belong to the token, which counts as numeric because it begins with a number. "last" is
    // returned although no line end follows it.
    const TokenList expected = {{"1.5", 1}, {"-2", 1},  {"+3", 1}, {".5", 1}, {"name", 0}, {"4//not-a-comment", 1},
                                {"x9", 0},  {"last", 0}};
    EXPECT_EQ(expected, Tokens());
}

TEST_F(TextFileReading, CommentsAreTokensWhenSkippingIsOff)
{
    Open("// a\n1\n");
    // Skipping is on by default, as the test above relies on it.
    file.m_skipComments = false;
    const TokenList expected = {{"//", 0}, {"a", 0}, {"1", 1}};
    EXPECT_EQ(expected, Tokens());
}

TEST_F(TextFileReading, TypedReadersConvertNumericTokensOnly)
{
    // Each read below takes exactly one of these six tokens, whether or not it can be converted.
    Open("2.25 word 7 99999999999 3e39 -12abc");
    double d = -1;
    EXPECT_EQ(TextFile::kNumeric, file.ReadDouble(d));
    EXPECT_EQ(2.25, d);
    int i = -1;
    EXPECT_EQ(TextFile::kNotNumeric, file.ReadInt(i));
    // The output is overwritten even when the token is a word, so a caller has to go by the code
    // and not expect its old value to survive.
    EXPECT_EQ(0, i) << "a word gives 0";
    float f = -1;
    EXPECT_EQ(TextFile::kNumeric, file.ReadFloat(f));
    EXPECT_EQ(7.0f, f);
    EXPECT_EQ(TextFile::kNumeric, file.ReadInt(i));
    // 99999999999 is above 2147483647, and the result stops at that limit instead of wrapping
    // round.
    EXPECT_EQ(INT_MAX, i) << "held to the int range";
    EXPECT_EQ(TextFile::kNumeric, file.ReadFloat(f));
    EXPECT_EQ(std::numeric_limits<float>::infinity(), f) << "beyond the float range: infinity";
    EXPECT_EQ(TextFile::kNumeric, file.ReadInt(i));
    // A number at the start is enough: conversion stops at the "a" and the token still counts as
    // numeric.
    EXPECT_EQ(-12, i);
    d = -1;
    EXPECT_EQ(TextFile::kEnd, file.ReadDouble(d));
    // The end of the file also sets the output to zero.
    EXPECT_EQ(0, d);
}

TEST_F(TextFileReading, PushedBackTokenComesAgain)
{
    Open("1 2\nrest of line\nnext\n");
    double d = 0;
    file.ReadDouble(d);
    // Makes the next read return the last token again, without moving in the file.
    file.PushBack();
    EXPECT_EQ(TextFile::kNumeric, file.ReadDouble(d));
    EXPECT_EQ(1, d);
    CString text;
    file.PushBack();
    EXPECT_EQ(TextFile::kNotNumeric, file.ReadRestOfLine(text));
    // The pushed-back token uses up the whole call. The file still stands just behind "1", so the
    // next call returns " 2 " with the blank before the 2.
    EXPECT_EQ("1", text) << "the pushed-back token instead of the line";
    // The rest of the current line, its line end a blank; then the next whole line.
    EXPECT_EQ(TextFile::kNotNumeric, file.ReadRestOfLine(text));
    EXPECT_EQ(" 2 ", text);
    EXPECT_EQ(TextFile::kNotNumeric, file.ReadRestOfLine(text));
    EXPECT_EQ("rest of line ", text);
    // This call takes the line "next"; only the one after it meets the end.
    EXPECT_EQ(TextFile::kNotNumeric, file.ReadRestOfLine(text));
    EXPECT_EQ(TextFile::kEnd, file.ReadRestOfLine(text));
}

TEST_F(TextFileReading, LongTokensAndCommentsStayBounded)
{
    // A token longer than the buffer comes in pieces; a long comment is dropped to its line end.
    Open(std::string(1000, '7') + "\n//" + std::string(1000, 'c') + " 5\n6\n");
    const TokenList tokens = Tokens();
    ASSERT_EQ(4u, tokens.size());
    // The 1000 digits come as 399 + 399 + 202, each piece a token of its own. A caller that
    // converts such tokens gets three numbers, not one.
    EXPECT_EQ(std::string(399, '7'), tokens[0].first);
    EXPECT_EQ(std::string(399, '7'), tokens[1].first);
    EXPECT_EQ(std::string(202, '7'), tokens[2].first);
    // The comment is longer than the buffer too, and its last part " 5" must not come out as a
    // token.
    EXPECT_EQ("6", tokens[3].first);
}

TEST(TextFileParsing, ParsersGiveZeroForText)
{
    double d = -1;
    TextFile::ParseDouble("abc", d);
    EXPECT_EQ(0, d);
    TextFile::ParseDouble("-1.5e3xyz", d);
    // Reading stops at the first character that cannot belong to the number: -1.5e3 is -1500 and
    // "xyz" is ignored.
    EXPECT_EQ(-1500, d);
    int i = -1;
    TextFile::ParseInt("x", i);
    EXPECT_EQ(0, i);
    TextFile::ParseInt("-99999999999", i);
    // The lower limit holds as the upper one does, so the value does not wrap.
    EXPECT_EQ(INT_MIN, i);
}

TEST(TextFilePath, NullPathIsRefused)
{
    TextFile file;
    EXPECT_THROW(file.SetFilePath(nullptr), CInvalidArgException);
    file.SetFilePath("/tmp/x.txt");
    EXPECT_EQ("/tmp/x.txt", file.GetFilePath());
}

TEST(TextFileAppend, CopiesTheOtherFileOntoTheEnd)
{
    platform::testing::ScriptedUi ui;
    ScratchFolder folder{true};
    const std::string target = folder / "target.txt";
    const std::string source = folder / "source.txt";
    ScratchFolder::Write(target, "head\n");
    ScratchFolder::Write(source, "a\tb\n\tc\n");
    {
        TextFile file;
        ASSERT_TRUE(file.Open(target.c_str(), CFile::modeReadWrite | CFile::typeText));
        // Each tab becomes one blank, so "a\tb\n\tc\n" is added as "a b\n c\n". The second copy is
        // made with the switch off and keeps its tabs.
        file.m_tabsToBlanks = true;
        EXPECT_TRUE(file.AppendFile(source.c_str()));
        file.m_tabsToBlanks = false;
        EXPECT_TRUE(file.AppendFile(source.c_str()));
        const std::string missing = folder / "missing.txt";
        // The missing source raises a message box, so its answer has to be waiting before the
        // call.
        ui.AnswerMessageBox(IDOK, CString("Could not open Text File: ") + missing.c_str());
        EXPECT_FALSE(file.AppendFile(missing.c_str()));
        // Closed before the contents are compared, so that everything written has reached the
        // file.
        file.Close();
    }
    EXPECT_EQ("head\na b\n c\na\tb\n\tc\n", ScratchFolder::Read(target));
    // A file that is not open takes nothing.
    TextFile closed;
    EXPECT_FALSE(closed.AppendFile(source.c_str()));
}
} // namespace
