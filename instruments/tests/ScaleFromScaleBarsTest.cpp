// An instrument's scale correction from the job's scale bars.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/Measurement.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"

#include <gtest/gtest.h>

namespace scale_from_scale_bars_test
{

// Builds a job with two instruments and one group, then asks the job's scale bars for the
// tracker's factor. Points and bars meet only by name: a bar finds its ends through the group "G"
// and the point names, so a name that no point carries leaves a bar without an end. The second
// instrument is there to own points that must not count for the first.
class ScaleFromScaleBars : public ::testing::Test
{
protected:
    void SetUp() override
    {
        group = new Container;
        group->SetName("G");
        job.ActiveCollection().GetBlobs().Add(group);
        tracker = &job.AddTracker();
        other = &job.AddTracker();
    }
    // A point measured by the instrument at its position.
    TargetRef Point(const char* name, const Vector& at, XYZDevice* by)
    {
        // The target has to exist first, since the measurement is made for its reference.
        const TargetRef point(group->GetRef(), group->AddTarget(at, name, 0.0));
        by->FabricateMeasurement(point);
        return point;
    }
    void Bar(const char* begin, const char* end, double length, double uncertainty)
    {
        auto* bar = new ScaleBar;
        bar->m_strBeginGroup = bar->m_strEndGroup = "G";
        bar->m_strBeginPoint = begin;
        bar->m_strEndPoint = end;
        bar->m_dLength = length;
        bar->m_dUncertainty = uncertainty;
        job.doc.m_pScaleBars->m_bars.Add(bar);
    }
    // The factor and the report lines come back through the arguments; the result is false when no
    // bar could be used.
    bool Adjust(double& factor, CStringArray& lines)
    {
        return job.doc.m_pScaleBars->AdjustInstrumentScale(tracker->GetRef(), factor, lines);
    }

    InstrumentTestJob job;
    Container* group = nullptr;
    XYZDevice* tracker = nullptr;
    XYZDevice* other = nullptr;
};

TEST_F(ScaleFromScaleBars, BarsWeighByTheMeanUncertaintyOverTheirOwn)
{
    Point("A", {0, 0, 0}, tracker);
    Point("B", {10, 0, 0}, tracker);
    Point("C", {0, 5, 0}, tracker);
    Point("D", {20, 5, 0}, tracker);
    Point("E", {0, 9, 0}, other); // measured by the other instrument only
    Point("F", {30, 9, 0}, other);
    // Only the first two bars count. If the last two did, their uncertainty of 0.5 would raise the
    // mean from 0.02 to 0.26.
    Bar("A", "B", 10.1, 0.01);
    Bar("C", "D", 19.8, 0.03);
    Bar("E", "F", 1.0, 0.5);
    Bar("A", "Missing", 1.0, 0.5);
    double factor = 0.0;
    CStringArray lines;
    ASSERT_TRUE(Adjust(factor, lines));
    // Mean uncertainty 0.02: weights 2 and 2/3.
    const double expected = (2.0 * (10.1 / 10.0) + (2.0 / 3.0) * (19.8 / 20.0)) / (2.0 + 2.0 / 3.0);
    // This is 1.005, while equal weights would give 1.000, so a lost weighting shows.
    EXPECT_NEAR(factor, expected, 1e-12);
    // A header, one row for each of the two counted bars, and the average.
    ASSERT_EQ(lines.GetSize(), 4);
    EXPECT_EQ(lines[0], "Weight,\tScale Adjustment,\tNominal Length,\tActual Length,\tDelta,\t\tDelta w/ new Scale,\t\tPoints");
    EXPECT_EQ(lines[1].Left(9), "   2.000,");
    // The ratio 19.8 / 20, then nominal, actual, and actual minus nominal.
    EXPECT_NE(lines[2].Find("0.990000,\t19.800000,\t20.000000,\t0.200000,"), -1) << lines[2].GetString();
    EXPECT_EQ(lines[3].Left(35), "Weighted average scale adjustment: ");
}

TEST_F(ScaleFromScaleBars, WithoutUncertaintiesTheFactorIsTheMeanRatioAndAZeroLengthBarCountsOne)
{
    Point("A", {0, 0, 0}, tracker);
    Point("B", {10, 0, 0}, tracker);
    Bar("A", "B", 12.0, 0.0);
    // A ratio taken from the zero length would be 0 and pull the mean to 0.6; counted as one it
    // gives 1.1.
    Bar("A", "B", 0.0, 0.0);
    double factor = 0.0;
    CStringArray lines;
    ASSERT_TRUE(Adjust(factor, lines));
    EXPECT_NEAR(factor, (1.2 + 1.0) / 2.0, 1e-12);
}

TEST_F(ScaleFromScaleBars, OnlyActiveMeasurementsOfTheInstrumentCount)
{
    Point("A", {0, 0, 0}, tracker);
    const TargetRef b = Point("B", {10, 0, 0}, tracker);
    Bar("A", "B", 10.1, 0.0);
    // B's record of this instrument is switched off.
    InstrumentMeasurementArray& records = tracker->GetMeasurements();
    for (unsigned long i = 1; i < records.GetSize(); ++i)
        if (records.GetAt(i)->GetTargetRef() == b)
            records.GetAt(i)->SetActive(false);
    double factor = 0.0;
    CStringArray lines;
    EXPECT_FALSE(Adjust(factor, lines));
    // The 0.0 passed in is replaced by a neutral factor even on failure.
    EXPECT_EQ(factor, 1.0);
    ASSERT_EQ(lines.GetSize(), 1);
    EXPECT_EQ(lines[0], "No scale bars were measured by this instrument!");
}

TEST_F(ScaleFromScaleBars, TheOperatorConfirmsBeforeTheFactorIsApplied)
{
    // A start other than 1 shows that the bar's ratio multiplies the current factor: 2.0 * 10.5 /
    // 10 = 2.1.
    tracker->SetScaleFactor(2.0);
    // No bar: the one failure line is shown and nothing changes.
    job.host.AnswerMessageBox(IDOK, "No scale bars were measured by this instrument!");
    EXPECT_FALSE(tracker->SetScaleFromScaleBars());

    Point("A", {0, 0, 0}, tracker);
    Point("B", {10, 0, 0}, tracker);
    Bar("A", "B", 10.5, 0.0);
    job.host.AnswerMessageBox(IDNO, "Current Scale Factor = 2.0000000000, New Scale Factor = 2.1000000000");
    EXPECT_FALSE(tracker->SetScaleFromScaleBars());
    EXPECT_EQ(tracker->GetScaleFactor(), 2.0);

    // The factor is still 2.0, so the same question comes again; Yes leads to a second box that
    // reports the change.
    job.host.AnswerMessageBox(IDYES, "\nApply to instrument?");
    job.host.AnswerMessageBox(IDOK, "Instrument scale changed.");
    EXPECT_TRUE(tracker->SetScaleFromScaleBars());
    EXPECT_NEAR(tracker->GetScaleFactor(), 2.1, 1e-12);
}

} // namespace scale_from_scale_bars_test
