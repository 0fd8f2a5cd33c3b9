/*
 * Checks that the settings in StrakelModuleWrapper survive being stored and loaded, and that a
 * record of an older version still loads. One test stores a changed object, looks at its version
 * byte and loads the bytes into a second object. The other loads bytes built by hand for version
 * 4, where fields the record lacks must keep the values their constructor gave them. The records
 * have no field names, so the order of the hand-built values has to match the order in which the
 * loader reads them.
 */
#include "testsupport/platform/StoredRecord.h"
#include "hullbay/StrakelModuleWrapper.h"

#include <gtest/gtest.h>

namespace
{

// Builds the record value by value, older groups first, as each version added its fields behind
// those of the one before.
RecordBytes VersionFourBytes()
{
    Golden g;
    // The version comes first because it tells the loader how many groups follow.
    g.Byte(4);
    // Gives the perimeter gaps 1.0 to 8.0, so index 0 must load as 1.0 and index 7 as 8.0.
    for (int i = 0; i < 8; ++i)
        g.Double(1.0 + i);
    g.Double(0.5).Double(0.2).Double(8.0).Double(0.3); // spatial increment .. multiplier
    g.Byte(1).Double(30.0).Byte(0);                    // stored flag, stored value, print full text
    g.Double(0.2).Double(0.3).Double(0.4);             // clearances (version 1)
    g.Double(1.25);                                    // spacer gap (version 2)
    // The order changes within this group: the X flag is the first byte, but of the two distances
    // Y (2.0) comes before X (3.0). The closing 6 is the X expansion gap pattern.
    g.Byte(1).Byte(0).Double(2.0).Double(3.0).Int(6);  // staggers and X pattern (version 3)
    g.Byte(0).Byte(1);                                 // expansion and perimeter gaps (version 4)
    return g;
}

TEST(StrakelModuleWrapperRecord, RoundTripOfTheCurrentVersion)
{
    // Several values differ from the initial ones, such as pattern 6 against 8 and 75 update
    // points against 50. A field missing from the record would come back with its initial value
    // and fail.
    StrakelModuleWrapper stored;
    stored.m_strConfigurationPath = "bay.csv";
    stored.m_strMaterialsPath = "sheets.csv";
    stored.m_dPerimeterGap[7] = 0.9;
    stored.m_bStoredFlag = true;
    stored.m_bPrintFullText = false;
    stored.m_nYExpansionGapPattern = 6;
    stored.m_dYExpansionGapDistance = 2.5;
    stored.m_bUpdateGraphicsDuringFilter = true;
    stored.m_nGraphicsUpdatePoints = 75;
    stored.m_strSingleCutCollection = "Plate";
    RecordBytes bytes = Store(stored);
    EXPECT_EQ(bytes[0], 9);

    StrakelModuleWrapper read;
    Load(bytes, read);
    EXPECT_EQ(read.m_strConfigurationPath, CString("bay.csv"));
    EXPECT_EQ(read.m_strMaterialsPath, CString("sheets.csv"));
    EXPECT_EQ(read.m_dPerimeterGap[7], 0.9);
    EXPECT_TRUE(read.m_bStoredFlag);
    EXPECT_FALSE(read.m_bPrintFullText);
    EXPECT_EQ(read.m_nYExpansionGapPattern, 6);
    EXPECT_EQ(read.m_dYExpansionGapDistance, 2.5);
    EXPECT_TRUE(read.m_bUpdateGraphicsDuringFilter);
    EXPECT_EQ(read.m_nGraphicsUpdatePoints, 75);
    EXPECT_EQ(read.m_strSingleCutCollection, CString("Plate"));
    // A record cut short at any length has to throw, so a damaged job can't load as a partly
    // filled object.
    EXPECT_TRUE(EveryPrefixThrows<StrakelModuleWrapper>(bytes));
}

TEST(StrakelModuleWrapperRecord, VersionFourLeavesTheLaterFieldsAtTheirInitialValues)
{
    // An untouched object supplies the expected materials path, of which the test itself knows
    // just the ending.
    StrakelModuleWrapper fresh;
    StrakelModuleWrapper read;
    Load(VersionFourBytes(), read);
    EXPECT_EQ(read.m_dPerimeterGap[0], 1.0);
    EXPECT_EQ(read.m_dPerimeterGap[7], 8.0);
    EXPECT_EQ(read.m_dSearchCubeSize, 8.0);
    EXPECT_TRUE(read.m_bStoredFlag);
    EXPECT_EQ(read.m_dStoredValue, 30.0);
    EXPECT_FALSE(read.m_bPrintFullText);
    EXPECT_EQ(read.m_dWeldBevelClearance, 0.4);
    EXPECT_EQ(read.m_dSpacerPerimeterGap, 1.25);
    EXPECT_TRUE(read.m_bXStaggerStartSet);
    EXPECT_EQ(read.m_dYStaggerStart, 2.0);
    EXPECT_EQ(read.m_dXStaggerStart, 3.0);
    EXPECT_EQ(read.m_nXExpansionGapPattern, 6);
    EXPECT_FALSE(read.m_bCalculateExpansionGaps);

    EXPECT_TRUE(read.m_strConfigurationPath.IsEmpty());
    EXPECT_EQ(read.m_strMaterialsPath, fresh.m_strMaterialsPath);
    EXPECT_TRUE(read.m_strMaterialsPath.view().ends_with("Strakel/Materials/Available Materials.csv"));
    EXPECT_TRUE(read.m_bUseAdaptiveFilter);
    EXPECT_EQ(read.m_dAdaptiveFilterMinAngle, 2.0);
    // The stored X pattern is 6, so 8 shows that the Y pattern isn't taken over from X.
    EXPECT_EQ(read.m_nYExpansionGapPattern, 8);
    EXPECT_EQ(read.m_dXExpansionGapDistance, 1.5);
    EXPECT_FALSE(read.m_bPromptForExtentsOverrides);
    EXPECT_EQ(read.m_nGraphicsUpdatePoints, 50);
    EXPECT_EQ(read.m_strSingleCutCollection, CString("Closure Plate"));
}

} // namespace
