// What the device browser says of an instrument.
#include "document/CTDoc.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"

#include <gtest/gtest.h>

// Type codes and families are separate numberings: 58 is a type code of family 12 and also the
// family of type code 57. Several codes may share a family.
TEST(InstrumentBrowse, FamiliesOfTypeCodes)
{
    const struct {
        WORD typeCode;
        short family;
    } cases[] = {
        {42, 7},  {6, 7},   {87, 88}, {8, 9},   {43, 9},  {89, 9},  {11, 12}, {22, 12}, {58, 12}, {79, 12},
        {84, 12}, {92, 12}, {103, 12}, {104, 105}, {5, 6}, {41, 6},  {47, 48}, {56, 48}, {57, 58}, {21, 46},
        {36, 46}, {45, 46}, {1, 2},   {78, 79},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Instrument::BrowseFamilyOf(c.typeCode), c.family) << "type code " << c.typeCode;
}

TEST(InstrumentBrowse, AnInstrumentDescribesItself)
{
    InstrumentTestJob job;
    job.doc.SetTitle("Wing Jig");
    XYZDevice& tracker = job.AddTracker(true);
    short category = 0, code = 0;
    CString kind, description;
    UINT port = 0;
    // Starts at 9 so that the 0 expected below must come from the call.
    BYTE flag = 9;
    tracker.GetBrowseInfo(category, code, kind, port, flag, description);
    EXPECT_EQ(category, 2);
    // The code is the family from the table above, 42 giving 7, not the type code itself.
    EXPECT_EQ(code, 7) << "a laser tracker, type code 42";
    EXPECT_EQ(kind, tracker.GetFullName());
    EXPECT_EQ(port, tracker.GetListeningPort());
    // Without this, two ports of 0 would pass the comparison.
    EXPECT_NE(port, 0u);
    EXPECT_EQ(flag, 0) << "not connected";
    EXPECT_EQ(description, "Wing Jig");
}
