/*
 * Pins the stored byte form of a FitReportItem against a hand-built byte sequence, then loads the
 * same bytes back, so a format change shows even when writing and reading still agree with each
 * other.
 */
#include "testsupport/platform/StoredRecord.h"
#include "fitting/FitReportItem.h"

#include <gtest/gtest.h>

namespace
{

TEST(FitReportItemRecord, DefaultsAndGoldenBytes)
{
    FitReportItem item;
    EXPECT_EQ(item.m_strName, CString("Unspecified Name"));
    EXPECT_EQ(item.m_strKind, CString("Fit"));
    item.m_strName = "BF1";
    item.m_strKind = "Query";
    item.m_lines.Add("RMS 0.1");
    item.m_lines.Add("");
    RecordBytes expected = Golden().Byte(0).String("BF1").String("Query").Word(2).String("RMS 0.1").String("");
    EXPECT_EQ(Store(item), expected);

    FitReportItem read;
    // A line that is there beforehand: the size of 2 after loading proves the list is replaced,
    // not extended to 3.
    read.m_lines.Add("replaced");
    Load(expected, read);
    EXPECT_EQ(read.m_strName, CString("BF1"));
    EXPECT_EQ(read.m_strKind, CString("Query"));
    ASSERT_EQ(read.m_lines.GetSize(), 2);
    EXPECT_EQ(read.m_lines[0], CString("RMS 0.1"));
    EXPECT_TRUE(read.m_lines[1].IsEmpty());
    EXPECT_TRUE(EveryPrefixThrows<FitReportItem>(expected));
}

TEST(FitReportItemRecord, HostileLineCountIsRefused)
{
    // The word 0xFFFF announces that a 32-bit count follows, here 2147483647 lines with no data
    // behind it.
    RecordBytes bytes = Golden().Byte(0).String("a").String("b").Word(0xFFFF).Dword(0x7FFFFFFF);
    FitReportItem read;
    EXPECT_THROW(LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
}

} // namespace
