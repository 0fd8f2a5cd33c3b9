// Characters the selected font has no glyph for are drawn from a face of the machine that has them;
// the faces the machine holds are asked of fontconfig here, so the tests hold with any fonts installed.
#include "MachineFaces.h"
#include "platform/archive/TextEncoding.h"
#include "platform/gdi/CDC.h"
#include "platform/print/CPdfDocument.h"
#include "platform/print/CPrintDC.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

namespace
{

std::string Utf8(unsigned code)
{
    std::string out;
    platform::AppendUtf8(out, code);
    return out;
}

bool SansSerifHas(unsigned code)
{
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("sans-serif"));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    FcCharSet* chars = nullptr;
    const bool has = match && FcPatternGetCharSet(match, FC_CHARSET, 0, &chars) == FcResultMatch &&
                     FcCharSetHasChar(chars, code);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return has;
}

// A character of another script that the sans-serif face lacks and another face has; 0 when the
// machine has none such.
unsigned FallbackCharacter()
{
    // Chinese, Japanese kana, Devanagari, Thai, mathematical script and bold capitals.
    for (unsigned code : {0x4E2Du, 0x3042u, 0x0915u, 0x0E01u, 0x1D49Cu, 0x1D400u})
        if (!SansSerifHas(code) && SomeFaceHas(code))
            return code;
    return 0;
}

// The columns of the image with ink in them.
std::vector<int> InkedColumns(const CImageDC& dc, int width, int height)
{
    std::vector<int> columns;
    for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y)
            if (dc.GetPixel(x, y) != RGB(255, 255, 255)) {
                columns.push_back(x);
                break;
            }
    return columns;
}

struct Drawn {
    std::vector<COLORREF> pixels;
    int advance = 0;
};

constexpr int kWidth = 200, kHeight = 60;

void SelectLargeFont(CDC& dc)
{
    LOGFONT logFont{};
    logFont.lfHeight = -40;
    CFont font;
    font.CreateFontIndirect(&logFont);
    dc.SelectObject(&font);
}

Drawn Draw(const std::string& text)
{
    CImageDC dc(kWidth, kHeight);
    SelectLargeFont(dc);
    dc.TextOut(4, 4, CString(text));
    Drawn drawn;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            drawn.pixels.push_back(dc.GetPixel(x, y));
    drawn.advance = dc.GetTextExtent(CString(text)).cx;
    return drawn;
}

TEST(FontFallback, CharacterTheFontLacksIsDrawnFromAFaceThatHasIt)
{
    const unsigned code = FallbackCharacter();
    if (code == 0)
        GTEST_SKIP() << "no face here has a character the sans-serif face lacks";
    // The highest private-use code point: a face for it would be a private font of someone's.
    constexpr unsigned kNowhere = 0x10FFFD;
    if (SomeFaceHas(kNowhere))
        GTEST_SKIP() << "a face here has U+10FFFD";
    const Drawn fallback = Draw(Utf8(code));
    const Drawn box = Draw(Utf8(kNowhere));
    EXPECT_NE(fallback.pixels, box.pixels) << "U+" << std::hex << code << " is drawn as the missing-glyph box";
    EXPECT_GT(fallback.advance, 0);

    // Text around the character keeps its own glyphs and advances past the character.
    const Drawn a = Draw("A");
    const Drawn mixed = Draw("A" + Utf8(code) + "A");
    EXPECT_NEAR(mixed.advance, 2 * a.advance + fallback.advance, 2);
    CImageDC last(kWidth, kHeight), shifted(kWidth, kHeight);
    SelectLargeFont(last);
    SelectLargeFont(shifted);
    last.TextOut(4, 4, CString("A" + Utf8(code) + "A"));
    shifted.TextOut(4 + mixed.advance - a.advance, 4, CString("A"));
    const std::vector<int> lastInk = InkedColumns(last, kWidth, kHeight), shiftedInk = InkedColumns(shifted, kWidth, kHeight);
    ASSERT_FALSE(lastInk.empty());
    ASSERT_FALSE(shiftedInk.empty());
    EXPECT_NEAR(lastInk.back(), shiftedInk.back(), 2) << "the last letter is not where the text's advance puts it";
}

// Bytes that are no UTF-8 are drawn as the replacement character and leave the context drawing.
TEST(FontFallback, MalformedTextLeavesLaterTextDrawn)
{
    CImageDC dc(kWidth, kHeight);
    for (const char* bad : {"\xff", "\xc3", "\xe4\xb8", "\xed\xa0\x80", "\xc0\xaf"})
        dc.TextOut(4, 4, CString(bad));
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    dc.TextOut(4, 4, CString("AB"));
    EXPECT_FALSE(InkedColumns(dc, kWidth, kHeight).empty());
    EXPECT_GT(dc.GetTextExtent(CString("AB")).cx, 0);

    const std::string path = (std::filesystem::temp_directory_path() /
                              ("malformed-text-" + std::to_string(getpid()) + ".pdf")).string();
    CPdfDocument pdf;
    ASSERT_TRUE(pdf.BeginDoc(CString(path)));
    std::unique_ptr<CPrintDC> page = pdf.StartPage();
    const CPrintFont font;
    page->DrawText(CString("name \xff\xfe"), RECT{0, 0, 2000, 200}, 0, font);
    EXPECT_GT(page->MeasureTextWidth(CString("AB"), 0, font), 0);
    pdf.EndPage(*page);
    EXPECT_TRUE(pdf.EndDoc());
    std::filesystem::remove(path);
}

} // namespace
