// Degrees, minutes and seconds: the split of decimal degrees and the two texts, with the carries
// of seconds and minutes that round up to 60.
#include "controls/DegMinSec.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace
{

TEST(DegMinSec, SplitsTheAbsoluteValueAndKeepsTheSign)
{
    double angle = -12.5125;
    DegMinSec value;
    value.FromDecimal(angle);
    EXPECT_EQ(angle, 12.5125) << "the caller's variable is made positive";
    EXPECT_EQ(value.m_negative, 1);
    EXPECT_EQ(value.m_degrees, 12);
    EXPECT_EQ(value.m_minutes, 30);
    EXPECT_NEAR(value.m_seconds, 45.0, 1e-9);
}

TEST(DegMinSec, TextsRoundAndCarry)
{
    struct Case {
        double degrees;
        int decimals;
        const char* dms;
        const char* dm;
    };
    const Case cases[] = {
        {12.5, 2, "12\u00B0 30' 00.00''", "12\u00B0 30.00'"},
        {-12.5125, 2, "-12\u00B0 30' 45.00''", "-12\u00B0 30.75'"},
        {10.99999999, 2, "11\u00B0 00' 00.00''", "11\u00B0 00.00'"},
        {0.0, 0, "0\u00B0 00' 000''", "0\u00B0 000'"},
        {0.0, 2, "0\u00B0 00' 00.00''", "0\u00B0 00.00'"},
        // 30 degrees 59.96 minutes: the minutes round up to 60 at one decimal and carry.
        {30.0 + 59.96 / 60.0, 1, "30\u00B0 59' 57.6''", "31\u00B0 00.0'"},
        // Seconds of 5 with no decimals are three digits wide.
        {1.0 + 5.0 / 3600.0, 0, "1\u00B0 00' 005''", "1\u00B0 000'"},
        // 59 minutes whose seconds round to 60 carry into the degrees.
        {-(20.0 + 59.0 / 60.0 + 59.999 / 3600.0), 2, "-21\u00B0 00' 00.00''", "-21\u00B0 00.00'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dms);
        double angle = c.degrees;
        DegMinSec value;
        value.FromDecimal(angle);
        EXPECT_EQ(std::string(value.FormatDegMinSec(c.decimals).GetString()), c.dms);
        EXPECT_EQ(std::string(value.FormatDegMin(c.decimals).GetString()), c.dm);
    }
}

TEST(DegMinSec, AnglesBeyondAnIntOrNotANumberNeitherWrapNorPassForZero)
{
    // Angles from a plan's variables may be anything a double holds.
    for (double huge : {1e60, -1e60, std::numeric_limits<double>::infinity(), 2147483648.0}) {
        SCOPED_TRACE(huge);
        double angle = huge;
        DegMinSec value;
        value.FromDecimal(angle);
        EXPECT_EQ(value.m_degrees, INT_MAX);
        EXPECT_EQ(value.m_minutes, 0);
        EXPECT_EQ(value.m_seconds, 0.0);
        EXPECT_EQ(value.m_negative, huge < 0 ? 1 : 0);
        const std::string sign = huge < 0 ? "-" : "";
        EXPECT_EQ(std::string(value.FormatDegMinSec(1).GetString()), sign + "2147483647\u00B0 00' 00.0''");
    }
    // The last whole degree an int holds, with seconds that round up: the carry goes past it.
    double edge = 2147483647.0 + (59.0 + 59.99 / 60.0) / 60.0;
    DegMinSec top;
    top.FromDecimal(edge);
    EXPECT_EQ(top.m_degrees, INT_MAX);
    EXPECT_EQ(std::string(top.FormatDegMin(0).GetString()), "2147483648\u00B0 000'");

    double missing = std::nan("");
    DegMinSec none;
    none.FromDecimal(missing);
    EXPECT_EQ(none.m_degrees, 0);
    EXPECT_NE(std::string(none.FormatDegMinSec(2).GetString()).find("nan"), std::string::npos)
        << "not shown as a zero angle";
}

} // namespace
