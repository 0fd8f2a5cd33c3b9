// Drawing that windows do beyond their own pictures: inverted lines on the screen that a second
// drawing takes away, 3-D frames, bitmaps from the resources with their 3-D greys mapped, and
// copies of a bitmap that leave out its transparent colour.
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CWindowDC.h"
#include "platform/gdi/ScreenLines.h"
#include "platform/ui/CWnd.h"

#include <gtest/gtest.h>

namespace
{

constexpr COLORREF kGrey = RGB(200, 200, 200);

class ScreenLines : public ::testing::Test
{
protected:
    void SetUp() override
    {
        platform::ClearScreenLines();
        platform::SetScreenLinesListener([this] { ++changes; });
    }
    void TearDown() override
    {
        platform::SetScreenLinesListener({});
        platform::ClearScreenLines();
    }
    static void Line(CDC& dc, int mode, CPoint from, CPoint to)
    {
        CPen pen(PS_SOLID, 1, kGrey);
        dc.SelectObject(&pen);
        dc.SetROP2(mode);
        dc.MoveTo(from.x, from.y);
        dc.LineTo(to.x, to.y);
    }
    int changes = 0;
};

TEST_F(ScreenLines, AnInvertedLineDrawnTwiceLeavesTheScreenAsItWas)
{
    for (int mode : {R2_NOTXORPEN, R2_XORPEN, R2_NOT}) {
        CWindowDC screen(nullptr);
        Line(screen, mode, CPoint(10, 20), CPoint(10, 80));
        ASSERT_EQ(platform::GetScreenLines().size(), 1u) << mode;
        const platform::ScreenLine shown = platform::GetScreenLines()[0];
        EXPECT_EQ(shown.from.x, 10);
        EXPECT_EQ(shown.from.y, 20);
        EXPECT_EQ(shown.to.y, 80);
        EXPECT_EQ(shown.color, kGrey);
        // The same line the other way round inverts the same pixels.
        Line(screen, mode, CPoint(10, 80), CPoint(10, 20));
        EXPECT_TRUE(platform::GetScreenLines().empty()) << mode;
    }
    EXPECT_EQ(changes, 6) << "the host heard of every change";
}

TEST_F(ScreenLines, OnlyInvertingModesReachTheScreenAndTwoLinesStaySeparate)
{
    CWindowDC screen(nullptr);
    Line(screen, R2_COPYPEN, CPoint(0, 0), CPoint(50, 0));
    EXPECT_TRUE(platform::GetScreenLines().empty());
    EXPECT_EQ(screen.GetROP2(), R2_COPYPEN);
    Line(screen, R2_NOTXORPEN, CPoint(30, 0), CPoint(30, 40));
    Line(screen, R2_NOTXORPEN, CPoint(32, 0), CPoint(32, 40));
    ASSERT_EQ(platform::GetScreenLines().size(), 2u);
    Line(screen, R2_NOTXORPEN, CPoint(30, 0), CPoint(30, 40));
    ASSERT_EQ(platform::GetScreenLines().size(), 1u);
    EXPECT_EQ(platform::GetScreenLines()[0].from.x, 32);
}

TEST_F(ScreenLines, AWindowsDeviceContextDrawsFromTheWindowsCornerOnTheScreen)
{
    CWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "", WS_POPUP, CRect(100, 200, 300, 400), nullptr, 0));
    CWindowDC dc(&window);
    Line(dc, R2_NOTXORPEN, CPoint(5, 0), CPoint(5, 10));
    ASSERT_EQ(platform::GetScreenLines().size(), 1u);
    EXPECT_EQ(platform::GetScreenLines()[0].from.x, 105);
    EXPECT_EQ(platform::GetScreenLines()[0].from.y, 200);
    EXPECT_EQ(platform::GetScreenLines()[0].to.y, 210);
}

TEST(DeviceContext3dFrame, TopAndLeftTakeTheFirstColourBottomAndRightTheSecond)
{
    CImageDC dc(10, 8);
    const COLORREF light = RGB(255, 255, 0), dark = RGB(0, 0, 128);
    const CRect frame(1, 1, 9, 7);
    dc.Draw3dRect(&frame, light, dark);
    EXPECT_EQ(dc.GetPixel(1, 1), light);
    EXPECT_EQ(dc.GetPixel(7, 1), light) << "the top edge up to the last column but one";
    EXPECT_EQ(dc.GetPixel(1, 5), light);
    EXPECT_EQ(dc.GetPixel(8, 1), dark) << "the right edge from the top";
    EXPECT_EQ(dc.GetPixel(8, 6), dark);
    EXPECT_EQ(dc.GetPixel(1, 6), dark) << "the bottom edge from the left";
    EXPECT_EQ(dc.GetPixel(4, 4), RGB(255, 255, 255)) << "the inside is left alone";
    EXPECT_EQ(dc.GetPixel(0, 0), RGB(255, 255, 255)) << "nothing outside";
    EXPECT_EQ(dc.GetPixel(9, 7), RGB(255, 255, 255));
}

constexpr UINT kStripes = 64001;
constexpr UINT kGreys = 64002;

// Four columns: magenta, red, magenta, blue.
const platform::BitmapRegistration stripes(kStripes, 4, 2, [](CDC& dc) {
    const COLORREF columns[] = {RGB(255, 0, 255), RGB(255, 0, 0), RGB(255, 0, 255), RGB(0, 0, 255)};
    for (int x = 0; x < 4; ++x)
        dc.FillSolidRect(x, 0, 1, 2, columns[x]);
});

// The three 3-D greys and one other grey.
const platform::BitmapRegistration greys(kGreys, 4, 1, [](CDC& dc) {
    const COLORREF columns[] = {RGB(128, 128, 128), RGB(192, 192, 192), RGB(223, 223, 223), RGB(100, 100, 100)};
    for (int x = 0; x < 4; ++x)
        dc.FillSolidRect(x, 0, 1, 1, columns[x]);
});

COLORREF PixelOf(const CBitmap& bitmap, int x, int y)
{
    const BYTE* p = bitmap.GetPixels().data() + (std::size_t(y) * std::size_t(bitmap.GetSize().cx) + std::size_t(x)) * 4;
    return RGB(p[2], p[1], p[0]);
}

TEST(Bitmaps, AResourceLoadsWithItsSizeAndAnUnknownOneLoadsNothing)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(kStripes));
    BITMAP description;
    ASSERT_NE(bitmap.GetBitmap(&description), 0);
    EXPECT_EQ(description.bmWidth, 4);
    EXPECT_EQ(description.bmHeight, 2);
    EXPECT_EQ(PixelOf(bitmap, 1, 1), RGB(255, 0, 0));
    EXPECT_EQ(PixelOf(bitmap, 3, 0), RGB(0, 0, 255));
    EXPECT_FALSE(bitmap.LoadBitmap(64999));
    EXPECT_FALSE(bitmap.IsLoaded()) << "the old picture went first";
    EXPECT_EQ(bitmap.GetBitmap(&description), 0);
}

TEST(Bitmaps, Mapping3dColoursReplacesExactlyTheThreeGreys)
{
    CBitmap plain, mapped;
    ASSERT_TRUE(plain.LoadImage(kGreys, LR_DEFAULTCOLOR));
    ASSERT_TRUE(mapped.LoadImage(kGreys, LR_LOADMAP3DCOLORS));
    EXPECT_EQ(PixelOf(plain, 0, 0), RGB(128, 128, 128));
    EXPECT_EQ(PixelOf(mapped, 0, 0), GetSysColor(COLOR_3DSHADOW));
    EXPECT_EQ(PixelOf(mapped, 1, 0), GetSysColor(COLOR_3DFACE));
    EXPECT_EQ(PixelOf(mapped, 2, 0), GetSysColor(COLOR_3DLIGHT));
    EXPECT_EQ(PixelOf(mapped, 3, 0), RGB(100, 100, 100));
}

constexpr UINT kCounted = 64003;
int countedDrawings = 0;
const platform::BitmapRegistration counted(kCounted, 2, 2, [](CDC& dc) {
    ++countedDrawings;
    dc.FillSolidRect(0, 0, 2, 2, RGB(0, 128, 0));
});

TEST(Bitmaps, APictureIsDrawnOnceWhenItsPixelsAreFirstAskedFor)
{
    countedDrawings = 0;
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(kCounted));
    EXPECT_EQ(bitmap.GetSize(), CSize(2, 2));
    EXPECT_EQ(countedDrawings, 0) << "loading gives the size alone";
    EXPECT_EQ(PixelOf(bitmap, 1, 1), RGB(0, 128, 0));
    BITMAP description;
    ASSERT_NE(bitmap.GetBitmap(&description), 0);
    EXPECT_EQ(static_cast<const BYTE*>(description.bmBits), bitmap.GetPixels().data());
    EXPECT_EQ(countedDrawings, 1);
    ASSERT_TRUE(bitmap.LoadBitmap(kCounted));
    EXPECT_EQ(PixelOf(bitmap, 0, 0), RGB(0, 128, 0)) << "a picture loaded again is drawn again";
    EXPECT_EQ(countedDrawings, 2);
}

TEST(Bitmaps, ATransparentCopyLeavesOutTheKeyColourAndStretchesThePart)
{
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(kStripes));
    CImageDC memory(bitmap);
    CImageDC target(8, 4);
    target.FillSolidRect(0, 0, 8, 4, RGB(0, 255, 0));
    // Columns 0 to 1 (magenta, red) stretched to four pixels wide.
    ASSERT_TRUE(target.TransparentBlt(2, 1, 4, 2, &memory, 0, 0, 2, 2, RGB(255, 0, 255)));
    EXPECT_EQ(target.GetPixel(2, 1), RGB(0, 255, 0)) << "magenta left out";
    EXPECT_EQ(target.GetPixel(3, 2), RGB(0, 255, 0));
    EXPECT_EQ(target.GetPixel(4, 1), RGB(255, 0, 0));
    EXPECT_EQ(target.GetPixel(5, 2), RGB(255, 0, 0));
    EXPECT_EQ(target.GetPixel(6, 1), RGB(0, 255, 0)) << "nothing beyond the rectangle";
    EXPECT_EQ(target.GetPixel(4, 3), RGB(0, 255, 0));
    // A source that is no image copies nothing.
    CWindowDC screen(nullptr);
    EXPECT_FALSE(target.TransparentBlt(0, 0, 2, 2, &screen, 0, 0, 2, 2, 0));
}

} // namespace
