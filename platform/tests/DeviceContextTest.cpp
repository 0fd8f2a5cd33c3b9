// The cairo device context: what its drawing calls put into the pixels, how it measures text and
// how the mapping modes place logical units.
#include "platform/gdi/CDC.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);

TEST(DeviceContext, RectangleIsFilledWithTheBrushAndOutlinedWithThePen)
{
    CImageDC dc(40, 40);
    CPen pen(PS_SOLID, 1, kRed);
    CBrush brush(kBlue);
    dc.SelectObject(&pen);
    dc.SelectObject(&brush);
    dc.Rectangle(10, 10, 30, 30);
    EXPECT_EQ(dc.GetPixel(10, 10), kRed);
    EXPECT_EQ(dc.GetPixel(29, 20), kRed);
    EXPECT_EQ(dc.GetPixel(20, 20), kBlue);
    EXPECT_EQ(dc.GetPixel(30, 20), kWhite) << "right edge is outside";
    EXPECT_EQ(dc.GetPixel(5, 5), kWhite);
}

TEST(DeviceContext, SelectingThePreviousObjectRestoresIt)
{
    CImageDC dc(20, 20);
    CPen red(PS_SOLID, 1, kRed);
    CPen previous = *dc.SelectObject(&red);
    dc.SelectObject(&previous);
    dc.MoveTo(0, 5);
    dc.LineTo(19, 5);
    EXPECT_EQ(dc.GetPixel(10, 5), RGB(0, 0, 0));
}

TEST(DeviceContext, DottedPenLeavesGaps)
{
    CImageDC dc(40, 10);
    CPen dotted(PS_DOT, 1, kRed);
    dc.SelectObject(&dotted);
    dc.MoveTo(0, 5);
    dc.LineTo(39, 5);
    int red = 0;
    for (int x = 0; x < 39; ++x)
        red += dc.GetPixel(x, 5) == kRed;
    EXPECT_GT(red, 5);
    EXPECT_LT(red, 30);
}

// The lengths of the runs of the colour along row y, in order.
std::vector<int> RunsAlong(const CImageDC& dc, int y, int width, COLORREF colour)
{
    std::vector<int> runs;
    int run = 0;
    for (int x = 0; x < width; ++x) {
        if (dc.GetPixel(x, y) == colour) {
            ++run;
        } else if (run > 0) {
            runs.push_back(run);
            run = 0;
        }
    }
    return runs;
}

TEST(DeviceContext, DashDotAndDashDotDotPensRepeatADashWithOneOrTwoDots)
{
    const struct {
        int style;
        int dots;
    } cases[] = {{PS_DASHDOT, 1}, {PS_DASHDOTDOT, 2}};
    for (const auto& c : cases) {
        CImageDC dc(120, 10);
        CPen pen(c.style, 1, kRed);
        dc.SelectObject(&pen);
        dc.MoveTo(0, 5);
        dc.LineTo(119, 5);
        const std::vector<int> runs = RunsAlong(dc, 5, 119, kRed);
        ASSERT_GE(runs.size(), std::size_t(3 * (c.dots + 1))) << c.style;
        // A long dash, then the dots, period after period.
        for (std::size_t i = 0; i + 1 < runs.size(); ++i) {
            const bool dash = i % std::size_t(c.dots + 1) == 0;
            if (dash)
                EXPECT_GE(runs[i], 4) << c.style << " run " << i;
            else
                EXPECT_LE(runs[i], 2) << c.style << " run " << i;
        }
    }
}

TEST(DeviceContext, TextExtentGrowsWithTheFontAndOpaqueTextFillsItsBackground)
{
    CImageDC dc(200, 60);
    LOGFONT small, large;
    small.lfHeight = -10;
    large.lfHeight = -20;
    CFont smallFont, largeFont;
    smallFont.CreateFontIndirect(&small);
    largeFont.CreateFontIndirect(&large);
    dc.SelectObject(&smallFont);
    CSize a = dc.GetTextExtent("Height");
    dc.SelectObject(&largeFont);
    CSize b = dc.GetTextExtent("Height");
    EXPECT_GT(a.cx, 0);
    EXPECT_GT(b.cx, a.cx);
    EXPECT_GT(b.cy, a.cy);
    EXPECT_EQ(dc.GetTextExtent("").cx, 0);

    dc.SetBkMode(OPAQUE);
    dc.SetBkColor(kBlue);
    dc.TextOut(0, 0, "....");
    EXPECT_EQ(dc.GetPixel(1, 1), kBlue);
}

TEST(DeviceContext, AlignmentPlacesTheTextAroundThePoint)
{
    const struct {
        UINT align;
        int left, right; // columns that must hold ink (left) and must not (right)
    } cases[] = {{TA_LEFT, 105, 95}, {TA_RIGHT, 95, 105}};
    for (const auto& c : cases) {
        CImageDC dc(200, 30);
        dc.SetBkMode(TRANSPARENT);
        dc.SetTextAlign(c.align);
        dc.TextOut(100, 5, "MMMMM");
        bool inkLeft = false, inkRight = false;
        for (int y = 0; y < 30; ++y) {
            inkLeft |= dc.GetPixel(c.left, y) != kWhite;
            inkRight |= dc.GetPixel(c.right, y) != kWhite;
        }
        EXPECT_TRUE(inkLeft) << c.align;
        EXPECT_FALSE(inkRight) << c.align;
    }
}

TEST(DeviceContext, WordBreakMeasuresOneLineMorePerWrap)
{
    CImageDC dc(100, 100);
    int line = dc.GetTextExtent("X").cy;
    CRect wide(0, 0, 1000, 0), narrow(0, 0, dc.GetTextExtent("word").cx + 2, 0);
    EXPECT_EQ(dc.DrawText("word word word", &wide, DT_CALCRECT | DT_WORDBREAK), line);
    EXPECT_EQ(dc.DrawText("word word word", &narrow, DT_CALCRECT | DT_WORDBREAK), 3 * line);
    EXPECT_EQ(narrow.bottom, 3 * line);
}

TEST(DeviceContext, AnisotropicModeScalesLogicalUnits)
{
    CImageDC dc(100, 100);
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(10, 10);
    dc.SetViewportExt(100, 100);
    dc.FillSolidRect(2, 2, 3, 3, kRed); // pixels 20 .. 49
    EXPECT_EQ(dc.GetPixel(25, 25), kRed);
    EXPECT_EQ(dc.GetPixel(48, 48), kRed);
    EXPECT_EQ(dc.GetPixel(51, 51), kWhite);
    EXPECT_EQ(dc.GetDeviceCaps(HORZRES), 100);
}

} // namespace

namespace device_context_pixels_test
{

TEST(DeviceContextPixels, AnImageIsStretchedOverTheRectangleInTheMappingAndAShortOneIsRefused)
{
    // Two pixels, blue then red, as B, G, R, A bytes.
    const std::vector<BYTE> pixels = {255, 0, 0, 255, 0, 0, 255, 255};
    CImageDC text(40, 40);
    text.StretchPixels(pixels, 2, 1, CRect(0, 0, 20, 10));
    EXPECT_EQ(text.GetPixel(5, 5), RGB(0, 0, 255));
    EXPECT_EQ(text.GetPixel(15, 5), RGB(255, 0, 0));
    EXPECT_EQ(text.GetPixel(25, 5), RGB(255, 255, 255));

    // With y up the rectangle's top is the larger y: it lands at rows 10 to 30 below the origin.
    CImageDC english(40, 40);
    english.SetMapMode(MM_LOENGLISH);
    english.StretchPixels(pixels, 2, 1, CRect(0, -10, 20, -30));
    EXPECT_EQ(english.GetPixel(5, 20), RGB(0, 0, 255));
    EXPECT_EQ(english.GetPixel(5, 5), RGB(255, 255, 255));

    CImageDC untouched(40, 40);
    untouched.StretchPixels(pixels, 2, 2, CRect(0, 0, 20, 10));
    untouched.StretchPixels(pixels, 0, 1, CRect(0, 0, 20, 10));
    EXPECT_EQ(untouched.GetPixel(5, 5), RGB(255, 255, 255));
}

} // namespace device_context_pixels_test
