/*
 * Checks calendar times and time spans against fixed numbers: building from local fields,
 * formatting, arithmetic and storage in an archive. The expected values depend on the time zone,
 * so the fixture sets TZ before a test body runs and puts the old value back afterwards. Times are
 * compared as seconds since 1970 in UTC, while the field getters and Format give local time. The
 * archive test writes to a memory file, checks the raw bytes and reads the same file back.
 */
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/CTime.h"
#include "platform/core/Exceptions.h"

#include <cstdlib>
#include <ctime>
#include <gtest/gtest.h>
#include <string>

namespace {

// Runs each test in a fixed time zone with daylight saving (US Eastern), restored afterwards.
class TimeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* tz = std::getenv("TZ");
        m_hadTz = tz != nullptr;
        // The text is copied before setenv, which may invalidate the pointer getenv returned.
        m_oldTz = tz ? tz : "";
        ::setenv("TZ", "EST5EDT,M3.2.0,M11.1.0", 1);
        ::tzset();
    }
    void TearDown() override
    {
        // An unset TZ and an empty one mean different zones to the C library, so the flag decides
        // between restoring and removing it.
        if (m_hadTz)
            ::setenv("TZ", m_oldTz.c_str(), 1);
        else
            ::unsetenv("TZ");
        ::tzset();
    }

private:
    bool m_hadTz = false;
    std::string m_oldTz;
};

TEST_F(TimeTest, LocalFieldsRoundTrip)
{
    // 14:30:05 at UTC-4 is 18:30:05 UTC, the instant 1247682605 stands for.
    CTime t(2009, 7, 15, 14, 30, 5); // summer: UTC-4
    EXPECT_EQ(t.GetTime(), 1247682605);
    EXPECT_EQ(t.GetYear(), 2009);
    EXPECT_EQ(t.GetMonth(), 7);
    EXPECT_EQ(t.GetDay(), 15);
    EXPECT_EQ(t.GetHour(), 14);
    EXPECT_EQ(t.GetMinute(), 30);
    EXPECT_EQ(t.GetSecond(), 5);
    // Days of the week count from 1 for Sunday.
    EXPECT_EQ(t.GetDayOfWeek(), 4); // Wednesday

    CTime winter(2009, 1, 15, 14, 30, 5); // UTC-5
    EXPECT_EQ(winter.GetTime(), 1232047805);
    EXPECT_EQ(winter.FormatGmt("%H:%M"), "19:30");
}

TEST_F(TimeTest, FieldsOutOfRangeAreRejected)
{
    EXPECT_THROW(CTime(1899, 12, 31, 0, 0, 0), CInvalidArgException);
    EXPECT_THROW(CTime(2009, 13, 1, 0, 0, 0), CInvalidArgException);
    EXPECT_THROW(CTime(2009, 1, 0, 0, 0, 0), CInvalidArgException);
    EXPECT_THROW(CTime(2009, 1, 1, 24, 0, 0), CInvalidArgException);
    EXPECT_THROW(CTime(2009, 1, 1, 0, 60, 0), CInvalidArgException);
}

TEST_F(TimeTest, FormatUsesTheFrameworkForms)
{
    CTime t(2009, 7, 5, 9, 3, 7);
    struct Row {
        const char* format;
        const char* expected;
    };
    // The # flag drops leading zeros from numeric fields, so 09 becomes 9, and turns %c and %x
    // into their long forms.
    const Row rows[] = {
        {"%Y.%m.%d %H.%M", "2009.07.05 09.03"},
        {"%m/%d/%y %H:%M:%S", "07/05/09 09:03:07"},
        {"%#m/%#d/%Y", "7/5/2009"},
        {"%A, %B %d, %Y      %H:%M", "Sunday, July 05, 2009      09:03"},
        {"(%c)", "(07/05/09 09:03:07)"},
        {"%x|%X", "07/05/09|09:03:07"},
        {"%#c", "Sunday, July 5, 2009, 09:03:07"},
        {"%#x", "Sunday, July 5, 2009"},
        {"%#H:%#M:%#S", "9:3:7"},
        {"100%%", "100%"},
        {"", ""},
    };
    for (const Row& row : rows)
        EXPECT_EQ(t.Format(row.format), row.expected) << row.format;
    EXPECT_EQ(t.Format(nullptr), "");

    // The result is 304 characters long, so a fixed buffer of 256 would cut it off.
    std::string longFormat(300, 'x');
    EXPECT_EQ(t.Format((longFormat + "%Y").c_str()), CString(longFormat + "2009"));
}

TEST_F(TimeTest, AbsurdStoredTimesFormatAsEmpty)
{
    // The year of this time does not fit the int in struct tm, so the conversion fails and the
    // getters fall back to empty, 0 and null.
    CTime t(0x7FFFFFFFFFFFFFFFLL);
    EXPECT_EQ(t.Format("%Y"), "");
    EXPECT_EQ(t.GetYear(), 0);
    struct tm fields {};
    EXPECT_EQ(t.GetLocalTm(&fields), nullptr);
}

TEST_F(TimeTest, SpansAndArithmetic)
{
    CTime start(2009, 3, 7, 12, 0, 0);
    CTime later = start + CTimeSpan(1, 2, 3, 4);
    CTimeSpan span = later - start;
    // 86400 + 7200 + 180 + 4 = 93784. GetHours gives what is left after whole days, 2, while
    // GetTotalHours counts the days in, 24 + 2 = 26.
    EXPECT_EQ(span.GetTotalSeconds(), 93784);
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 2);
    EXPECT_EQ(span.GetMinutes(), 3);
    EXPECT_EQ(span.GetSeconds(), 4);
    EXPECT_EQ(span.GetTotalHours(), 26);
    EXPECT_EQ(span.GetTotalMinutes(), 1563);
    EXPECT_EQ(span.Format("%D days %H:%M:%S %%"), "1 days 02:03:04 %");
    EXPECT_TRUE(start < later);
    EXPECT_TRUE(later - span == start);
    later -= CTimeSpan(1, 2, 3, 4);
    EXPECT_EQ(later, start);

    // Across the spring change of daylight saving a local day is 23 hours long.
    CTime next(2009, 3, 8, 12, 0, 0);
    // Noon on the 7th is 17:00 UTC and noon on the 8th is 16:00 UTC.
    EXPECT_EQ((next - start).GetTotalHours(), 23);
}

TEST_F(TimeTest, CurrentTimeIsNow)
{
    // Read before the call, so that the clock can only have moved on; five seconds allow for a
    // slow machine.
    LONGLONG before = std::time(nullptr);
    LONGLONG now = CTime::GetCurrentTime().GetTime();
    EXPECT_GE(now, before);
    EXPECT_LE(now, before + 5);
}

TEST_F(TimeTest, ArchiveStoresSignedSixtyFourBitSeconds)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << CTime(1247682605) << CTime(-1) << CTimeSpan(-90);
        ar.Close();
    }
    const std::vector<BYTE>& bytes = file.Data();
    ASSERT_EQ(bytes.size(), 24u);
    // 1247682605 is 0x4A5E202D, stored low byte first in eight bytes.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin(), bytes.begin() + 8),
              (std::vector<BYTE>{0x2D, 0x20, 0x5E, 0x4A, 0, 0, 0, 0}));
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 8, bytes.begin() + 16), std::vector<BYTE>(8, 0xFF));

    // Storing left the position at the end of the file, so loading has to start with a rewind.
    file.SeekToBegin();
    CArchive ar(&file, CArchive::load);
    CTime a, b;
    CTimeSpan span;
    ar >> a >> b >> span;
    EXPECT_EQ(a.GetTime(), 1247682605);
    EXPECT_EQ(b.GetTime(), -1);
    EXPECT_EQ(span.GetTotalSeconds(), -90);
    CTime c;
    // The three values used up the 24 bytes, so a fourth read meets the end of the file and
    // throws.
    EXPECT_THROW(ar >> c, CArchiveException);
}

} // namespace
