// Plain lines, text and size taken out of the RTF texts of CAD notes.
#include "platform/core/Arrays.h"
#include "reports/outputs/rtf/RTFExtractor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> Lines(const char* rtf)
{
    CStringArray lines;
    EXPECT_TRUE(RTFExtractor(rtf).GetLines(lines));
    std::vector<std::string> out;
    for (INT_PTR i = 0; i < lines.GetSize(); ++i)
        out.emplace_back(lines[i].GetString());
    return out;
}

std::string Text(const char* rtf)
{
    CString text;
    EXPECT_TRUE(RTFExtractor(rtf).GetText(text));
    return text.GetString();
}

TEST(RtfExtractor, LinesAreTheGroupTextsFromTheirFirstBlankSplitAtParagraphs)
{
    struct Case {
        const char* rtf;
        std::vector<std::string> lines;
    } cases[] = {
        {"{\\rtf1\\ansi plain}", {""}},
        {"{\\rtf1{\\ql\\f0 A\\par}{\\ql\\f0 B}}", {" A", " B"}},
        {"{\\ql\\b\\i Hole\\par Depth\\par}", {" Hole", " Depth", ""}},
        // Control words alone, and a lone blank, add nothing.
        {"{\\ql\\f0\\fs70}{\\ql }{\\ql\\f1 Text}", {" Text"}},
        // A mark right after the blank still splits: the blank is a line of its own.
        {"{\\ql \\par two}", {" ", " two"}},
        // A Unicode escape glued to the control words still starts the text.
        {"{\\ql\\f0\\u8960?10}", {" \\u8960?10"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Lines(c.rtf), c.lines) << c.rtf;
}

TEST(RtfExtractor, TextJoinsTheGroupsAndIsTrimmed)
{
    EXPECT_EQ(Text("{\\rtf1\\ansi plain}"), "");
    EXPECT_EQ(Text("{\\ql\\f0 0.25 }{\\ql\\f0 A}"), "0.25  A");
    EXPECT_EQ(Text("{\\rtf1\\pard\\ql\\f0  M8 x 1.25}"), "M8 x 1.25") << "\\ql opens a group here even without a brace";
}

TEST(RtfExtractor, SizeIsTheFontSizeControlOverThirtyFive)
{
    double size = -1;
    EXPECT_TRUE(RTFExtractor("{\\ql\\fs35\\b X}").GetTextSize(size));
    EXPECT_DOUBLE_EQ(size, 1.0);
    EXPECT_TRUE(RTFExtractor("{\\ql\\f0\\fs20\\cf1 X}").GetTextSize(size));
    EXPECT_DOUBLE_EQ(size, 20.0 / 35.0);
    size = -1;
    for (const char* rtf : {"{\\ql\\f0 X}", "{\\ql\\fs20 X}", "{\\ql\\fsx\\b X}"})
        EXPECT_FALSE(RTFExtractor(rtf).GetTextSize(size)) << rtf;
    EXPECT_EQ(size, -1);
}

} // namespace
