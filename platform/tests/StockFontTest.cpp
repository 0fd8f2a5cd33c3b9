// The stock GUI font's size for the screen and the rounding of MulDiv.
#include "platform/ui/StockFont.h"

#include <gtest/gtest.h>

#include <climits>

TEST(StockFont, MulDivRoundsHalfAwayFromZeroWithoutOverflow)
{
    // INT_MAX * 2 / 4 is 1073741823.5, which rounds up to 1073741824. A zero denominator gives -1
    // instead of a division fault.
    const struct {
        int number, numerator, denominator, expected;
    } cases[] = {
        {11, 72, 96, 8}, // 8.25
        {12, 96, 72, 16},
        {1, 1, 2, 1},                // 0.5
        {-1, 1, 2, -1},              // -0.5
        {3, 1, -2, -2},              // -1.5
        {7, 3, 4, 5},                // 5.25
        {INT_MAX, 2, 4, 1073741824}, // the product needs 64 bits
        {5, 1, 0, -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
}

TEST(StockFont, TheDefaultGuiFontIsEightPointsOnTheScreen)
{
    const LOGFONT font = DefaultGuiFont();
    EXPECT_STREQ(font.lfFaceName, "MS Shell Dlg");
    // lfHeight is negative because it gives the character height, so it is negated before going
    // back to points: at 96 pixels per inch, 11 pixels give 8.25, rounded to 8.
    EXPECT_EQ(MulDiv(-int(font.lfHeight), 72, ScreenPixelsPerInchY()), 8);
}
