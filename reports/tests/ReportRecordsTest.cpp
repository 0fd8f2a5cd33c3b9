#include "document/tests/StoredRecord.h"
#include "reports/ReportOptionsABDelta.h"
#include "reports/ReportOptionsAxis.h"
#include "reports/ReportOptionsFrame.h"
#include "reports/ReportOptionsInstrument.h"
#include "reports/ReportOptionsXYZUncert.h"

#include <gtest/gtest.h>

namespace
{

TEST(ReportOptionsABDeltaRecord, GoldenBytesInStoredOrder)
{
    ReportOptionsABDelta options;
    options.m_bPointA = 0;
    options.m_bToleranceFields = 0;
    options.m_nFormat = ReportOptionsABDelta::multiLineVertical;
    options.m_bY = 0;
    options.m_bSummaryTable = 0;
    RecordBytes expected =
        Golden().Byte(6).Int(0).Int(1).Int(1).Int(0).Int(2).Int(1).Int(1).Int(0).Int(1).Int(1).Int(0);
    EXPECT_EQ(Store(options), expected);

    ReportOptionsABDelta read;
    Load(expected, read);
    EXPECT_TRUE(read == options);
    EXPECT_TRUE(EveryPrefixThrows<ReportOptionsABDelta>(expected));
}

TEST(ReportOptionsABDeltaRecord, OlderVersionsConvertTheToleranceValueIntoTheFormat)
{
    struct Case {
        const char* name;
        RecordBytes bytes;
        int format;
        BOOL toleranceFields;
        BOOL sortByName;
    };
    const Case cases[] = {
        {"version 0: no tolerance value, format unchanged", Golden().Byte(0).Int(1).Int(1).Int(1),
         ReportOptionsABDelta::noFormat, 0, 0},
        {"version 1, non-zero value: multi-line", Golden().Byte(1).Int(1).Int(1).Int(1).Int(1),
         ReportOptionsABDelta::multiLineHorizontal, 0, 0},
        {"version 2, zero value: single line", Golden().Byte(2).Int(1).Int(1).Int(1).Int(0).Int(1),
         ReportOptionsABDelta::singleLine, 0, 1},
        {"version 3: format read after the value", Golden().Byte(3).Int(1).Int(1).Int(1).Int(1).Int(2).Int(1),
         ReportOptionsABDelta::multiLineVertical, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReportOptionsABDelta read;
        read.m_nFormat = ReportOptionsABDelta::noFormat;
        read.m_bSortByName = 0;
        read.m_bX = 0; // versions below 4 keep X, Y, Z as they were
        Load(c.bytes, read);
        EXPECT_EQ(read.m_nFormat, c.format);
        EXPECT_EQ(read.m_bToleranceFields, c.toleranceFields);
        EXPECT_EQ(read.m_bSortByName, c.sortByName);
        EXPECT_EQ(read.m_bX, 0);
    }
}

TEST(ReportOptionsAxisRecord, FlagsAreStoredInReverseOrder)
{
    ReportOptionsAxis axis;
    axis.m_bShowNormal = 0;
    axis.m_bShowProjectedAngles = 1;
    RecordBytes expected = Golden().Byte(0).Int(1).Int(0);
    EXPECT_EQ(Store(axis), expected);
    ReportOptionsAxis read;
    Load(expected, read);
    EXPECT_EQ(read.m_bShowNormal, 0);
    EXPECT_EQ(read.m_bShowProjectedAngles, 1);
    EXPECT_TRUE(EveryPrefixThrows<ReportOptionsAxis>(expected));
}

TEST(ReportOptionsFrameRecord, AxesFollowInTheirOwnRecords)
{
    ReportOptionsFrame frame;
    frame.m_bShowFixedAngles = 0;
    frame.m_axis[1].m_bShowNormal = 0;
    frame.m_axis[2].m_bShowProjectedAngles = 0;
    RecordBytes expected = Golden().Byte(0).Int(0).Byte(0).Int(1).Int(1).Byte(0).Int(1).Int(0).Byte(0).Int(0).Int(1);
    EXPECT_EQ(Store(frame), expected);
    ReportOptionsFrame read;
    Load(expected, read);
    EXPECT_TRUE(read == frame);
    EXPECT_TRUE(EveryPrefixThrows<ReportOptionsFrame>(expected));
}

TEST(ReportOptionsXYZUncertRecord, GoldenBytesAndOlderVersions)
{
    ReportOptionsXYZUncert options;
    options.m_bOffsets = 1;
    options.m_nCoordinateSystem = ReportOptionsXYZUncert::polar;
    options.m_bNotes = 1;
    RecordBytes expected =
        Golden().Byte(5).Int(1).Int(1).Int(1).Int(1).Int(1).Int(3).Int(0).Int(1).Int(0).Int(1).Int(1);
    EXPECT_EQ(Store(options), expected);
    ReportOptionsXYZUncert read;
    Load(expected, read);
    EXPECT_TRUE(read == options);
    EXPECT_TRUE(EveryPrefixThrows<ReportOptionsXYZUncert>(expected));

    ReportOptionsXYZUncert v0;
    v0.m_nCoordinateSystem = ReportOptionsXYZUncert::cylindrical;
    v0.m_bMeasurements = 1;
    Load(Golden().Byte(0).Int(0).Int(1).Int(0).Int(1).Int(0), v0);
    EXPECT_EQ(v0.m_nCoordinateSystem, ReportOptionsXYZUncert::cartesian);
    EXPECT_EQ(v0.m_bComponent1, 0);
    EXPECT_EQ(v0.m_bSortByName, 0);
    EXPECT_EQ(v0.m_bMeasurements, 1);

    ReportOptionsXYZUncert v3;
    Load(Golden().Byte(3).Int(1).Int(1).Int(1).Int(1).Int(1).Int(2).Int(1).Int(0).Int(1), v3);
    EXPECT_EQ(v3.m_nCoordinateSystem, ReportOptionsXYZUncert::cylindrical);
    EXPECT_EQ(v3.m_bMeasurements, 1);
    EXPECT_EQ(v3.m_bMeasurementDetails, 0);
    EXPECT_EQ(v3.m_bPointingError, 1);
    EXPECT_EQ(v3.m_bNotes, 0);
}

TEST(ReportOptionsInstrumentRecord, GoldenBytes)
{
    ReportOptionsInstrument options;
    options.m_bMeasurementDetails = 0;
    RecordBytes expected = Golden().Byte(0).Int(0);
    EXPECT_EQ(Store(options), expected);
    ReportOptionsInstrument read;
    Load(expected, read);
    EXPECT_EQ(read.m_bMeasurementDetails, 0);
    EXPECT_TRUE(EveryPrefixThrows<ReportOptionsInstrument>(expected));
}

TEST(ReportOptionsDefaults, NewInstancesCopyTheProgramWideDefault)
{
    ReportOptionsAxis& axisDefault = ReportOptionsAxis::GetDefault();
    ReportOptionsAxis saved = axisDefault;
    axisDefault.m_bShowNormal = 0;
    EXPECT_EQ(ReportOptionsAxis().m_bShowNormal, 0);
    axisDefault = saved;
    EXPECT_EQ(ReportOptionsAxis().m_bShowNormal, 1);

    ReportOptionsXYZUncert& xyzDefault = ReportOptionsXYZUncert::GetDefault();
    EXPECT_EQ(xyzDefault.m_bOffsets, 0);
    EXPECT_EQ(xyzDefault.m_bUncertainty, 1);
    EXPECT_EQ(xyzDefault.m_nCoordinateSystem, ReportOptionsXYZUncert::cartesian);
    EXPECT_EQ(ReportOptionsABDelta::GetDefault().m_nFormat, ReportOptionsABDelta::singleLine);
    EXPECT_EQ(ReportOptionsFrame::GetDefault().m_axis[2].m_bShowNormal, 1);
    EXPECT_EQ(ReportOptionsInstrument::GetDefault().m_bMeasurementDetails, 1);
}

} // namespace
