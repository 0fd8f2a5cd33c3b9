/*
 * Checks the stored byte layout of the automatic inspection filter and its settings, along with
 * their copy behaviour. Hand-built golden bytes are compared with what an object stores, then
 * loaded into another object whose fields are checked. Shorter records of earlier versions go
 * through the same loading path, into objects that were given marker values beforehand. Both
 * record tests also demand that a truncated record throws instead of leaving a half-read object.
 */
#include "testsupport/platform/StoredRecord.h"
#include "gdt/InspAutoFilter.h"
#include "gdt/InspAutoFilterSettings.h"

#include <gtest/gtest.h>

namespace
{

// Bytes of a default-constructed thinner, nested at the end of each settings record. The golden
// test loads them and compares the result with CloudThinner(), so a changed default there must be
// matched here.
RecordBytes ThinnerBytes()
{
    return Golden().Byte(0).Byte(3).Dword(5).Dword(100).Dword(20000);
}

TEST(InspAutoFilterSettingsRecord, GoldenBytesWithModeAsItsLowByte)
{
    InspAutoFilter::Settings settings;
    settings.m_dSurfaceOffset = 0.1;
    settings.m_dEdgeOffset = 0.2;
    // Only the low byte reaches the record: 0x101 is stored as 1, which reads back as
    // featureInspection.
    settings.m_nMode = 0x101;
    settings.m_nGrouping = InspAutoFilter::Settings::combined;
    settings.m_nOffsetDirection = InspAutoFilter::Settings::negativeOnly;
    settings.m_bEnforceMaxPoints = 1;
    settings.m_nMaxPointsPerFace = 500;
    RecordBytes expected =
        Golden().Byte(2).Double(0.1).Double(0.2).Byte(1).Byte(2).Byte(3).Int(1).Dword(500).Bytes(ThinnerBytes());
    EXPECT_EQ(Store(settings), expected);

    InspAutoFilter::Settings read;
    Load(expected, read);
    EXPECT_EQ(read.m_nMode, InspAutoFilter::Settings::featureInspection);
    EXPECT_EQ(read.m_nGrouping, InspAutoFilter::Settings::combined);
    EXPECT_EQ(read.m_nMaxPointsPerFace, 500u);
    EXPECT_TRUE(read.m_thinning == CloudThinner());
    EXPECT_TRUE(EveryPrefixThrows<InspAutoFilter::Settings>(expected));
}

TEST(InspAutoFilterSettingsRecord, OlderVersionsKeepTheValuesHeldBeforeReading)
{
    InspAutoFilter::Settings v0;
    // Version 0 has no direction, switch or point limit, so these three markers must survive the
    // load.
    v0.m_nOffsetDirection = InspAutoFilter::Settings::positiveOnly;
    v0.m_bEnforceMaxPoints = 1;
    v0.m_nMaxPointsPerFace = 9;
    Load(Golden().Byte(0).Double(1).Double(2).Byte(2).Byte(1).Bytes(ThinnerBytes()), v0);
    EXPECT_EQ(v0.m_dEdgeOffset, 2.0);
    EXPECT_EQ(v0.m_nMode, InspAutoFilter::Settings::faces);
    EXPECT_EQ(v0.m_nOffsetDirection, InspAutoFilter::Settings::positiveOnly);
    EXPECT_EQ(v0.m_bEnforceMaxPoints, 1);
    EXPECT_EQ(v0.m_nMaxPointsPerFace, 9u);

    InspAutoFilter::Settings v1;
    v1.m_nMaxPointsPerFace = 9;
    Load(Golden().Byte(1).Double(1).Double(2).Byte(2).Byte(1).Byte(3).Bytes(ThinnerBytes()), v1);
    EXPECT_EQ(v1.m_nOffsetDirection, InspAutoFilter::Settings::negativeOnly);
    EXPECT_EQ(v1.m_nMaxPointsPerFace, 9u);

    // A later version reads as version 2.
    InspAutoFilter::Settings v5;
    Load(Golden().Byte(5).Double(1).Double(2).Byte(1).Byte(1).Byte(1).Int(0).Dword(4).Bytes(ThinnerBytes()), v5);
    EXPECT_EQ(v5.m_nMaxPointsPerFace, 4u);
}

TEST(InspAutoFilterSettingsRecord, CopyAndScale)
{
    InspAutoFilter::Settings settings;
    settings.m_dSurfaceOffset = 0.1;
    settings.m_dEdgeOffset = 0.2;
    settings.m_thinning.m_nIncrement = 9;
    InspAutoFilter::Settings copy(settings);
    EXPECT_TRUE(copy == settings);
    const InspAutoFilter::Settings& same = copy;
    copy = same; // assignment to itself
    EXPECT_TRUE(copy == settings);
    copy.ScaleLengths(25.4);
    EXPECT_DOUBLE_EQ(copy.m_dSurfaceOffset, 2.54);
    EXPECT_DOUBLE_EQ(copy.m_dEdgeOffset, 5.08);
    EXPECT_EQ(InspAutoFilter::Settings::GetThisClass()->m_lpszClassName, std::string("InspAutoFilter::Settings"));
}

TEST(InspAutoFilterRecord, AVersionByteBeforeTheSettingsAndNoFaces)
{
    InspAutoFilter filter;
    filter.GetSettings().m_dSurfaceOffset = 0.5;
    // The id 17 must not show up in the expected bytes, since faces are not part of the record.
    filter.GetFaceIds().Add(17);
    const RecordBytes settings = Store(filter.GetSettings());
    const RecordBytes expected = Golden().Byte(0).Bytes(settings);
    EXPECT_EQ(Store(filter), expected);
    InspAutoFilter read;
    Load(expected, read);
    EXPECT_TRUE(read.GetSettings() == filter.GetSettings());
    EXPECT_TRUE(EveryPrefixThrows<InspAutoFilter>(expected));

    // Copies take the settings and leave the faces.
    InspAutoFilter copy(filter);
    EXPECT_TRUE(copy.GetSettings() == filter.GetSettings());
    EXPECT_EQ(copy.GetFaceIds().GetSize(), 0);
    // Assignment from a copy without faces must leave this one in place, so the count stays 1.
    read.GetFaceIds().Add(3);
    read = copy;
    EXPECT_EQ(read.GetFaceIds().GetSize(), 1);
}

} // namespace
