// An instrument's scale from the job's scale bars: only bars whose two ends this instrument measured
// with active measurements take part, weighted by the inverse of their uncertainty; the operator
// confirms before the factor is applied and the instrument's points are recomputed.
#include <gtest/gtest.h>

#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/Measurement.h"
#include "instruments/ScaleBarWrapper.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Target.h"
#include "platform/core/Arrays.h"

#include <string>

namespace
{
// Makes the job's document the current one for the length of a test. TearDown clears it before the
// job member is destroyed, so the current document never outlives its job.
class ScaleFromBars : public ::testing::Test
{
protected:
    void SetUp() override
    {
        job.host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        SetCurrentDoc(&job.doc);
    }
    void TearDown() override
    {
        // An answer left in the queue means that an expected message box did not appear, which
        // would otherwise go unnoticed.
        job.host.VerifyAllAnswersUsed();
        SetCurrentDoc(nullptr);
    }

    Measurement& Measure(Instrument& instrument, const char* point, const Vector& at)
    {
        Measurement* record = instrument.MakeMeasurementToPoint(at);
        // The names are set before the record is added, so it enters the instrument already tied
        // to its target in the group that the bars refer to.
        record->SetNames(job.ActiveCollection().GetName(), "Bars", point);
        // AddMeasurement returns an index, through which the stored record is fetched.
        return *instrument.GetMeasurements().GetAt(instrument.AddMeasurement(record, true));
    }
    ScaleBar& AddBar(const char* begin, const char* end, double length, double uncertainty)
    {
        // The bar is handed over to the job's scale bars below; nothing here deletes it.
        auto* bar = new ScaleBar;
        // Has to be the group name that Measure uses, since a bar finds its ends by group and
        // point name.
        bar->m_strBeginGroup = bar->m_strEndGroup = "Bars";
        bar->m_strBeginPoint = begin;
        bar->m_strEndPoint = end;
        bar->m_dLength = length;
        bar->m_dUncertainty = uncertainty;
        Bars().m_bars.Add(bar);
        return *bar;
    }
    ScaleBarWrapper& Bars() { return *job.doc.m_pScaleBars; }
    // Returns a copy, so a position taken before a change can be compared with the one after it.
    Vector Position(const char* name)
    {
        TargetRef ref;
        EXPECT_TRUE(job.doc.GetDatabase().FindTarget("", "Bars", name, ref));
        return *job.doc.GetDatabase().GetTarget(ref)->GetPosition();
    }
    // Two bars 100 and 200 long, with uncertainties 0.01 and 0.03, measured 100.1 and 200.6 long.
    void MeasureTwoBars(Instrument& tracker)
    {
        // One bar lies along x and the other along z, so each measured length is simply the one
        // coordinate that differs between its ends.
        Measure(tracker, "A1", Vector(0, 0, 0));
        Measure(tracker, "B1", Vector(100.1, 0, 0));
        Measure(tracker, "A2", Vector(0, 50, 0));
        Measure(tracker, "B2", Vector(0, 50, 200.6));
        AddBar("A1", "B1", 100.0, 0.01);
        AddBar("A2", "B2", 200.0, 0.03);
    }

    InstrumentTestJob job;
};

// Average uncertainty 0.02: weights 2 and 2/3.
const double kRatio1 = 100.0 / 100.1;
// Nominal over measured length, about 0.999001 for the first bar and 0.997009 for this one. Both
// are below one because both bars were measured too long.
const double kRatio2 = 200.0 / 200.6;
// A bar's weight is the average uncertainty divided by its own. The shares come to three quarters
// and one quarter, so the factor is about 0.998503, nearer to the more certain bar.
const double kWeighted = (2.0 * kRatio1 + (2.0 / 3.0) * kRatio2) / (2.0 + 2.0 / 3.0);

TEST_F(ScaleFromBars, WeightsBarsByTheInverseOfTheirUncertainty)
{
    XYZDevice& tracker = job.AddTracker();
    MeasureTwoBars(tracker);

    // Starts at a value the call never gives here, so an unwritten factor would show.
    double factor = 0.0;
    CStringArray lines;
    ASSERT_TRUE(Bars().AdjustInstrumentScale(tracker.GetRef(), factor, lines));
    EXPECT_NEAR(factor, kWeighted, 1e-12);
    // A heading, one line for each of the two bars, and the average at the end.
    ASSERT_EQ(lines.GetSize(), 4);
    EXPECT_EQ(lines[0], "Weight,\tScale Adjustment,\tNominal Length,\tActual Length,\tDelta,\t\tDelta w/ new Scale,"
                        "\t\tPoints");
    CString first;
    // The last number is the remaining error under the new scale: 100.1 times 0.998503 is about
    // 99.950, so the error goes from 0.1 to about -0.050.
    first.Format("%8.3f,\t%f,\t%f,\t%f,\t%f,\t%f,\t", 2.0, kRatio1, 100.0, 100.1, 0.1, 100.1 * kWeighted - 100.0);
    // Only the start is compared, because the names of the points follow and are looked for
    // separately.
    EXPECT_EQ(lines[1].Left(first.GetLength()), first);
    EXPECT_NE(lines[1].Find("A1 - "), -1) << lines[1];
    EXPECT_NE(lines[1].Find("B1 "), -1) << lines[1];
    // The weight 2/3 printed eight wide with three decimals gives three spaces and 0.667.
    EXPECT_NE(lines[2].Find("   0.667,"), -1) << lines[2];
    CString average;
    average.Format("Weighted average scale adjustment:  %f", kWeighted);
    EXPECT_EQ(lines[3], average);
}

TEST_F(ScaleFromBars, BarsWithoutUncertaintyWeighOneAndZeroLengthBarsGiveRatioOne)
{
    XYZDevice& tracker = job.AddTracker();
    Measure(tracker, "A1", Vector(0, 0, 0));
    Measure(tracker, "B1", Vector(100.5, 0, 0));
    Measure(tracker, "A2", Vector(0, 10, 0));
    // Measured 2 long against a nominal length of 0. A plain quotient would be 0 and would pull
    // the factor down by half, so the ratio is taken as one.
    Measure(tracker, "B2", Vector(0, 12, 0));
    AddBar("A1", "B1", 100.0, 0.0);
    AddBar("A2", "B2", 0.0, 0.0); // ratio 1
    double factor = 0.0;
    CStringArray lines;
    ASSERT_TRUE(Bars().AdjustInstrumentScale(tracker.GetRef(), factor, lines));
    // With equal weights the result is the plain mean of 0.995025 and 1, about 0.997512.
    EXPECT_NEAR(factor, (100.0 / 100.5 + 1.0) / 2.0, 1e-12);
}

TEST_F(ScaleFromBars, OnlyBarsThisInstrumentMeasuredActivelyTakePart)
{
    struct Case {
        const char* what;
        bool otherInstrument; // the bar's ends are measured by a second tracker
        bool inactiveEnd;     // one end's only measurement of this tracker is switched off
        bool missingEnd;      // the bar names a point that does not exist
    };
    // The first row has no bar; each of the others builds one bar that fails for a single reason.
    const Case cases[] = {
        {"no bar at all", false, false, false},
        {"measured by another instrument", true, false, false},
        {"an end measured only inactively", false, true, false},
        {"an end that does not exist", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        InstrumentTestJob fresh;
        // Each case in its own job.
        SetCurrentDoc(&fresh.doc);
        fresh.host.SetFailureHandler([](const std::string& message) { ADD_FAILURE() << message; });
        XYZDevice& tracker = fresh.AddTracker();
        XYZDevice& other = fresh.AddTracker();
        // When the other tracker measures both ends, the tracker under test has no measurements at
        // all, though the points exist in the job.
        Instrument& measuring = c.otherInstrument ? static_cast<Instrument&>(other) : tracker;
        // Does what the fixture's Measure does, but in this case's own job and with the chosen
        // tracker.
        const auto measure = [&](const char* name, const Vector& at) -> Measurement& {
            Measurement* record = measuring.MakeMeasurementToPoint(at);
            record->SetNames(fresh.ActiveCollection().GetName(), "Bars", name);
            return *measuring.GetMeasurements().GetAt(measuring.AddMeasurement(record, true));
        };
        // The row is recognised by its text, so rewording the first row means changing this line
        // as well.
        if (std::string(c.what) != "no bar at all") {
            measure("A1", Vector(0, 0, 0));
            Measurement& end = measure("B1", Vector(100.1, 0, 0));
            // A1 keeps its active measurement: one inactive end is enough to leave the bar out.
            if (c.inactiveEnd)
                end.SetActive(false);
            auto* bar = new ScaleBar;
            bar->m_strBeginGroup = bar->m_strEndGroup = "Bars";
            bar->m_strBeginPoint = "A1";
            bar->m_strEndPoint = c.missingEnd ? "Gone" : "B1";
            bar->m_dLength = 100.0;
            fresh.doc.m_pScaleBars->m_bars.Add(bar);
        }
        double factor = 0.0;
        CStringArray lines;
        EXPECT_FALSE(fresh.doc.m_pScaleBars->AdjustInstrumentScale(tracker.GetRef(), factor, lines));
        // Even on failure the factor is written, as one, so multiplying by it would change
        // nothing.
        EXPECT_EQ(factor, 1.0);
        ASSERT_EQ(lines.GetSize(), 1);
        EXPECT_EQ(lines[0], "No scale bars were measured by this instrument!");

        // The command shows the failure and leaves the scale alone.
        fresh.host.AnswerMessageBox(IDOK, "No scale bars were measured by this instrument!");
        EXPECT_FALSE(tracker.SetScaleFromScaleBars());
        EXPECT_EQ(tracker.GetScaleFactor(), 1.0);
        fresh.host.VerifyAllAnswersUsed();
        // Switched back before the fresh job goes out of scope, so the current document does not
        // point into a destroyed job.
        SetCurrentDoc(&job.doc);
    }
}

TEST_F(ScaleFromBars, ConfirmedFactorMultipliesTheScaleAndRecomputesThePoints)
{
    XYZDevice& tracker = job.AddTracker();
    // The new factor multiplies the current one. Starting from one, the result equals the weighted
    // factor itself.
    tracker.SetScaleFactor(1.0);
    MeasureTwoBars(tracker);
    // Both logs may already hold entries, so the searches below start at these counts.
    const int jobLogBefore = job.doc.GetJobLog().GetCount();
    const int ownLogBefore = tracker.GetLog().GetCount();

    CString change;
    change.Format("Current Scale Factor = %.10f, New Scale Factor = %.10f", 1.0, kWeighted);
    // Answers are queued in the order of the boxes: first the question with both factors, then the
    // notice that follows a yes.
    job.host.AnswerMessageBox(IDYES, change);
    job.host.AnswerMessageBox(IDOK, "Instrument scale changed.");
    ASSERT_TRUE(tracker.SetScaleFromScaleBars());
    EXPECT_NEAR(tracker.GetScaleFactor(), kWeighted, 1e-12);
    ASSERT_EQ(job.host.MessageTexts().size(), 2u);
    EXPECT_NE(job.host.MessageTexts()[0].Find("\nApply to instrument?"), -1);

    // The tracker sits at the origin: its points move with the scale.
    EXPECT_NEAR(Position("B1").x, 100.1 * kWeighted, 1e-9);
    // The first bar now ends at about x = 99.950 and this one at about z = 200.300, measured from
    // the instrument.
    EXPECT_NEAR(Position("B2").z, 200.6 * kWeighted, 1e-9);

    // Compared as a whole with the entries' titles, so the wording and the double space have to
    // match exactly.
    const CString title = "Instrument scale changed based in scale bar measurements.  Measured targets recomputed.";
    ASSERT_GT(job.doc.GetJobLog().GetCount(), jobLogBefore);
    bool logged = false;
    for (int i = jobLogBefore; i < job.doc.GetJobLog().GetCount(); ++i)
        logged = logged || job.doc.GetJobLog().GetEntry(i).GetTitle() == title;
    EXPECT_TRUE(logged);
    bool ownLogged = false;
    for (int i = ownLogBefore; i < tracker.GetLog().GetCount(); ++i) {
        const LogEntry& entry = tracker.GetLog().GetEntry(i);
        if (entry.GetTitle() == title) {
            ownLogged = true;
            // The instrument's own entry closes with the old and new factor, in the same text as
            // the question.
            EXPECT_EQ(entry.GetLines()[entry.GetLines().GetSize() - 1], change);
        }
    }
    EXPECT_TRUE(ownLogged);
}

TEST_F(ScaleFromBars, DeclinedFactorChangesNothing)
{
    XYZDevice& tracker = job.AddTracker();
    // A scale other than one, so that a reset to one would be noticed as well as a multiplication.
    tracker.SetScaleFactor(1.5);
    MeasureTwoBars(tracker);
    const Vector before = Position("B1");
    // No second answer is queued: after a no, the notice of a changed scale must not appear.
    job.host.AnswerMessageBox(IDNO, "Apply to instrument?");
    EXPECT_FALSE(tracker.SetScaleFromScaleBars());
    EXPECT_EQ(tracker.GetScaleFactor(), 1.5);
    EXPECT_EQ(Position("B1"), before);
}
} // namespace
