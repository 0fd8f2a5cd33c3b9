// Lines of text laid out as browsers and word processors lay them: right-to-left scripts in visual
// order, Arabic letters joined, the PDF's text layer in reading order, measured as drawn. The faces the
// machine holds are asked of fontconfig, so the tests hold with any fonts installed.
#include "MachineFaces.h"
#include "platform/gdi/CDC.h"
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"
#include "testsupport/platform/CommandOutput.h"
#include "testsupport/platform/PrintedWords.h"
#include "testsupport/platform/ScratchFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{

const std::string kHole = "\xD7\x97\xD7\x95\xD7\xA8";          // חור
const std::string kBore = "\xD8\xAB\xD9\x82\xD8\xA8";          // ثقب
const std::string kPeace = "\xD8\xB3\xD9\x84\xD8\xA7\xD9\x85"; // سلام: its lam and alef are one glyph
const std::string kBeh = "\xD8\xA8";                           // ب

// Why the test cannot run here: no face has Hebrew, Arabic or Chinese; empty when one has each.
std::string MissingScript()
{
    for (unsigned code : {0x05D7u, 0x0628u, 0x5B54u})
        if (!SomeFaceHas(code)) {
            std::ostringstream reason;
            reason << "no face here has U+" << std::hex << code;
            return reason.str();
        }
    return "";
}

// A PDF file of pages of lines, each line drawn by the print context into a box of its own.
void WritePdf(const std::string& path, const std::vector<std::vector<std::string>>& pages)
{
    CPdfDocument pdf;
    ASSERT_TRUE(pdf.BeginDoc(CString(path)));
    const CPrintFont font;
    for (const std::vector<std::string>& lines : pages) {
        std::unique_ptr<CPrintDC> page = pdf.StartPage();
        for (size_t i = 0; i < lines.size(); ++i)
            page->DrawText(CString(lines[i]), RECT{100, LONG(100 + 150 * i), 2000, LONG(240 + 150 * i)}, 0, font);
        pdf.EndPage(*page);
    }
    ASSERT_TRUE(pdf.EndDoc());
}

// The lines pdftotext reads from the PDF, blank ones left out, without the embedding marks it puts
// around each line of a page that reads from the right (U+202A to U+202C).
std::vector<std::string> TextLines(const std::string& pdf)
{
    std::istringstream text(CommandOutput("pdftotext '" + pdf + "' - 2>/dev/null"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        for (const char* mark : {"\u202A", "\u202B", "\u202C"})
            for (size_t at = line.find(mark); at != std::string::npos; at = line.find(mark))
                line.erase(at, 3);
        const size_t first = line.find_first_not_of(" \f");
        if (first != std::string::npos)
            lines.push_back(line.substr(first, line.find_last_not_of(' ') + 1 - first));
    }
    return lines;
}

// A reader takes a page's lines in the direction most of its letters read: the right-to-left names on a
// page of their own.
TEST(TextLayout, EveryScriptReadsInItsOrderInThePdfTextLayer)
{
    if (const std::string missing = MissingScript(); !missing.empty())
        GTEST_SKIP() << missing;
    const std::vector<std::vector<std::string>> pages = {
        {kHole, "\xD7\xA7\xD7\x93\xD7\x97 \xD7\xA2\xD7\x9C\xD7\x99\xD7\x95\xD7\x9F", kBore, kPeace,
         "\xD7\xA7\xD7\x93\xD7\x97 12"},
        {"Bore A-12", "\xE5\xAD\x94\xE4\xBD\x8D Bore"},
    };
    ScratchFolder folder;
    const std::string path = folder / "names.pdf";
    WritePdf(path, pages);
    std::vector<std::string> expected = pages[0];
    expected.insert(expected.end(), pages[1].begin(), pages[1].end());
    EXPECT_EQ(TextLines(path), expected);
}

// A line that reads left to right places a right-to-left word's letters from the right, the number
// after it on its left (it belongs to the word) and brackets round it as the line's own. The words come
// left to right, each with its characters as placed.
TEST(TextLayout, ALineOfBothDirectionsIsPlacedInVisualOrder)
{
    if (const std::string missing = MissingScript(); !missing.empty())
        GTEST_SKIP() << missing;
    ScratchFolder folder;
    const std::string path = folder / "mixed.pdf";
    WritePdf(path, {{"Bore " + kHole + " 3", "Hole (" + kBore + ") 7"}});
    std::vector<std::string> words;
    for (const PrintedWord& word : PrintedWordsOf(path))
        words.push_back(word.text);
    const std::vector<std::string> expected = {
        "Bore", "3", "\xD7\xA8\xD7\x95\xD7\x97", "Hole", "(\xD8\xA8\xD9\x82\xD8\xAB)", "7"};
    EXPECT_EQ(words, expected);
}

struct Drawn {
    std::vector<int> inked; // the columns with ink
    int advance = 0;
};

constexpr int kWidth = 400, kHeight = 80, kLeft = 40;

Drawn Draw(const std::string& text)
{
    CImageDC dc(kWidth, kHeight);
    LOGFONT logFont{};
    logFont.lfHeight = -48;
    CFont font;
    font.CreateFontIndirect(&logFont);
    dc.SelectObject(&font);
    dc.TextOut(kLeft, 4, CString(text));
    Drawn drawn;
    for (int x = 0; x < kWidth; ++x)
        for (int y = 0; y < kHeight; ++y)
            if (dc.GetPixel(x, y) != RGB(255, 255, 255)) {
                drawn.inked.push_back(x);
                break;
            }
    drawn.advance = dc.GetTextExtent(CString(text)).cx;
    return drawn;
}

// Letters that join take their joining forms, one stroke along the baseline with no gap between the
// letters; apart, each is drawn alone with room on either side. The text's measure is what is drawn.
TEST(TextLayout, ArabicLettersJoinAndMeasureAsDrawn)
{
    if (const std::string missing = MissingScript(); !missing.empty())
        GTEST_SKIP() << missing;
    const auto gaps = [](const Drawn& drawn) {
        int gaps = 0;
        for (size_t i = 1; i < drawn.inked.size(); ++i)
            gaps += drawn.inked[i] != drawn.inked[i - 1] + 1;
        return gaps;
    };
    const Drawn joined = Draw(kBeh + kBeh + kBeh);
    const Drawn apart = Draw(kBeh + " " + kBeh + " " + kBeh);
    ASSERT_FALSE(joined.inked.empty());
    EXPECT_EQ(gaps(joined), 0);
    EXPECT_EQ(gaps(apart), 2);
    EXPECT_LT(joined.advance, Draw(kBeh).advance * 3);

    for (const std::string& text : {kBeh + kBeh + kBeh, kPeace, kHole, "Bore " + kHole + " 3"}) {
        SCOPED_TRACE(text);
        const Drawn drawn = Draw(text);
        ASSERT_FALSE(drawn.inked.empty());
        EXPECT_GE(drawn.inked.front(), kLeft - 2);
        EXPECT_LE(drawn.inked.back(), kLeft + drawn.advance + 2);
        EXPECT_GT(drawn.inked.back(), kLeft + drawn.advance - drawn.advance / 8);
    }
}

} // namespace
