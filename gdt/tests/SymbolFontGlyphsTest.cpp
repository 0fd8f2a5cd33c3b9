// The GD&T symbol font the build makes: every symbol code of the frames, annotations and check texts
// draws a glyph of its own, and the letters, digits and punctuation of the texts around them are there.
#include "gdt/GDTSymbolFont.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/PrivateFonts.h"
#include "platform/ui/CFont.h"
#include "testsupport/platform/SymbolFont.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <vector>

namespace
{

// The code selects the glyph; the meaning serves only to name the symbol in failure messages.
struct Symbol
{
    unsigned code;
    const char* meaning;
};

// The codes as the program's texts use them.
const Symbol kSymbols[] = {
    {226, "diameter"},
    {227, "parallelism"},
    {228, "perpendicularity"},
    {229, "angularity"},
    {231, "straightness"},
    {232, "profile of a line"},
    {233, "profile of a surface"},
    {234, "flatness"},
    {235, "symmetry"},
    {236, "cylindricity"},
    {237, "circularity"},
    {238, "total runout"},
    {239, "circular runout"},
    {241, "position"},
    {243, "concentricity"},
    {245, "regardless of feature size"},
    {246, "maximum material condition"},
    {249, "least material condition"},
    {251, "projected tolerance zone"},
    {252, "tangent plane"},
    {162, "counterbore"},
    {242, "countersink"},
    {244, "depth"},
    {163, "own check"},
    {165, "hole check"},
    {161, "points-to-objects check"},
    {230, "thickness check"},
    {0x222B, "magnitude"},
    {0x220F, "x component"},
    {0x2211, "y component"},
    {0x2202, "z component"},
    {0x2210, "radial magnitude"},
    {0x00AA, "theta angle"},
    {0x00BA, "phi angle"},
    {0x00B5, "hole diameter"},
    {0x2126, "normal angle"},
    {0x00AC, "maximum"},
    {0x221A, "average"},
    {0x0192, "RMS"},
    {0x00D8, "minimum"},
    {0x00C6, "nominal thickness"},
    {0x2260, "opposite point radial distance"},
};

// Codes that mean the same and may share a drawing.
const std::map<unsigned, unsigned> kSameDrawing = {{0x00B5, 226}, {0x2126, 229}};

// A code point as UTF-8 text.
CString Text(unsigned code)
{
    // Codes from 0x800 up need three UTF-8 bytes, built here by hand: 0x2211 gives E2 88 91. Codes
    // above 0xFFFF would need four and must not be passed in.
    if (code < 0x800)
        return GDTSymbolChar(int(code));
    CString text;
    text.AppendChar(char(0xE0 | (code >> 12)));
    text.AppendChar(char(0x80 | ((code >> 6) & 0x3F)));
    text.AppendChar(char(0x80 | (code & 0x3F)));
    return text;
}

// The dark pixels of a text drawn large in a face, as offsets into the picture.
std::vector<int> Ink(const char* face, const CString& text)
{
    // Size, height and drawing position are the same for each call, so equal glyphs give equal
    // lists and two lists can be compared directly. A glyph of the same shape but shifted counts
    // as different.
    CImageDC image(140, 100);
    LOGFONT font;
    font.lfHeight = -64;
    std::strncpy(font.lfFaceName, face, sizeof font.lfFaceName - 1);
    CFont created;
    created.CreateFontIndirect(&font);
    image.SelectObject(&created);
    image.SetBkMode(TRANSPARENT);
    image.TextOut(20, 10, text);
    std::vector<int> ink;
    const unsigned char* data = image.GetData();
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            // Rows lie GetStride bytes apart and a pixel takes four bytes, of which the fourth is
            // ignored. The offset stored below counts by width instead, so row padding never
            // enters the comparison. The threshold of 128 drops the faint edges of smoothed
            // glyphs.
            const unsigned char* pixel = data + y * image.GetStride() + 4 * x;
            if (pixel[0] < 128 && pixel[1] < 128 && pixel[2] < 128)
                ink.push_back(y * image.GetWidth() + x);
        }
    return ink;
}

class SymbolFont : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { added = platform::AddPrivateFont(BuiltSymbolFontPath()); }
    void SetUp() override
    {
        // Checked before each test, because text drawn without the font would come out in some
        // other face and the comparisons would say nothing about this one.
        ASSERT_TRUE(added) << BuiltSymbolFontPath();
        ASSERT_TRUE(platform::HasPrivateFont("BKW_GDT2")) << "the file's family is BKW_GDT2";
        // The picture of a code that the font lacks is the reference for "no glyph". It must not
        // be blank, or a code that draws the empty box could not be told apart by comparing with
        // it.
        missing = Ink("BKW_GDT2", Text(0x4E00));
        ASSERT_FALSE(missing.empty()) << "a code the font lacks draws its empty box";
    }
    static bool added;
    std::vector<int> missing;
};
bool SymbolFont::added = false;

TEST_F(SymbolFont, EverySymbolCodeDrawsAGlyphOfItsOwn)
{
    std::map<unsigned, std::vector<int>> drawn;
    for (const Symbol& symbol : kSymbols) {
        const std::vector<int> ink = Ink("BKW_GDT2", Text(symbol.code));
        // More than 40 dark pixels rules out a blank glyph or a mere speck.
        EXPECT_GT(ink.size(), 40u) << symbol.meaning;
        EXPECT_NE(ink, missing) << symbol.meaning << ": the font has a glyph for the code";
        // An ordinary font has a letter or a mathematical sign at most of these codes.
        EXPECT_NE(ink, Ink("DejaVu Sans", Text(symbol.code))) << symbol.meaning << ": not the base font's glyph";
        drawn[symbol.code] = ink;
    }
    // Each pair is compared once, with the smaller code in a because the map is sorted. The table
    // of shared drawings must therefore be searched both ways: 0x00B5 (181) comes before 226 and
    // is found through a, while 0x2126 comes after 229 and is found through b.
    for (auto a = drawn.begin(); a != drawn.end(); ++a)
        for (auto b = std::next(a); b != drawn.end(); ++b) {
            const auto same = kSameDrawing.find(b->first);
            const bool mayShare = (same != kSameDrawing.end() && same->second == a->first) ||
                                  (kSameDrawing.count(a->first) && kSameDrawing.at(a->first) == b->first);
            if (mayShare)
                EXPECT_EQ(a->second, b->second) << a->first << " and " << b->first << " mean the same";
            else
                EXPECT_NE(a->second, b->second) << a->first << " and " << b->first << " look alike";
        }
}

TEST_F(SymbolFont, TheTextsAroundTheSymbolsHaveTheirCharacters)
{
    // The space is left out because it draws no ink and would fail the check below. The escapes at
    // the end are the degree and plus-minus signs, two UTF-8 bytes each.
    const CString characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789.,-+()[]/%:#<>=~\xC2\xB0\xC2\xB1";
    for (int i = 0; i < characters.GetLength();) {
        // A byte of 0xC0 or above starts a two-byte character, which is enough for this string. A
        // three-byte character added to it would be cut apart here.
        const int length = static_cast<unsigned char>(characters[i]) >= 0xC0 ? 2 : 1;
        const CString one = characters.Mid(i, length);
        i += length;
        const std::vector<int> ink = Ink("BKW_GDT2", one);
        EXPECT_FALSE(ink.empty()) << one.GetString();
        EXPECT_NE(ink, missing) << one.GetString();
    }
}

} // namespace
