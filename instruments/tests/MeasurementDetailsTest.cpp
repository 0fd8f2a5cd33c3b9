// The description lines of a measurement record, as the device records' edit dialogs show them.
#include "document/database/CollectionArray.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "objects/TargetRef.h"

#include <gtest/gtest.h>

TEST(MeasurementDetails, TheTargetLineNamesThePointAsTheJobNamesItNow)
{
    InstrumentTestJob job;
    XYZDevice& tracker = job.AddTracker();
    const BlobRef groupRef = job.doc.GetOrCreateGroup("G", true);
    Container& group = *job.doc.GetDatabase().GetTargetGroup(groupRef);
    const TargetRef point(groupRef, group.AddTarget(Vector(1, 2, 3), "P", 0.0));
    tracker.FabricateMeasurement(point);
    ASSERT_EQ(tracker.GetMeasurements().GetSize(), 2u);

    // The record keeps the names it was filed under; the line follows the point and the separator.
    group.GetTargets().GetAt(0ul)->SetName("Renamed");
    job.doc.m_strNameSeparator = "/";
    CStringArray lines;
    tracker.GetMeasurements().GetAt(1ul)->GetDetailLines(lines);
    ASSERT_GE(lines.GetSize(), 4);
    EXPECT_EQ(lines[2], "Target:");
    EXPECT_EQ(lines[3], "\tA/G/Renamed");
}
