// Fabricated measurements and Monte Carlo uncertainty fields of points.
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/InstrumentRef.h"
#include "instruments/devices/xyz/UncertXyzShot.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "uncertainty/UncertaintyStatistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

namespace
{

// Has trackers fabricate measurements of known points, then checks the records and the uncertainty
// fields drawn from them. The fixture makes three nominal points and keeps references to them. A
// test adds trackers, calls SimulateMeasurements, gives the stored records an uncertainty where
// spread is wanted, and then builds a field. That order is needed because a field can be made only
// for a point with measurements, and the uncertainty is set on records that already exist.
class MeasurementSimulation : public ::testing::Test
{
protected:
    MeasurementSimulation()
    {
        // Works on the job's active collection; job is a member and so already built when this
        // body runs.
        Collection& collection = job.ActiveCollection();
        Container& group = *static_cast<Container*>(
            collection.GetBlobs().GetAt(collection.GetBlobs().FindOrCreateGroup("Nominals", false)));
        for (int i = 0; i < 3; ++i) {
            CString name;
            name.Format("N%d", i);
            // The points are N0 at (0, 0, 1), N1 at (1, 2, 1) and N2 at (2, 4, 1), with the array
            // index equal to the number in the name.
            points.Add(new TargetRef(group.GetRef(), group.AddTarget(Vector(i, 2.0 * i, 1), name, 0.0)));
        }
    }
    Target& Point(int i) { return *job.doc.GetDatabase().GetTarget(*points.GetAt(static_cast<unsigned long>(i))); }
    // Every stored record gets this uncertainty.
    static void SetUncertainty(XYZDevice& tracker, const Vector& sigma)
    {
        // Starts at 1 to pass over the live record. The cast is unchecked and needs every stored
        // record to be an UncertXyzShot, which holds for those the trackers fabricate here.
        // Records added later are not touched.
        for (unsigned long m = 1; m < tracker.GetMeasurements().GetSize(); ++m)
            static_cast<UncertXyzShot*>(tracker.GetMeasurements().GetAt(m))->SetUncertainty(sigma);
    }

    InstrumentTestJob job;
    BKWObArray<TargetRef> points;
};

TEST_F(MeasurementSimulation, FabricatedRecordsObserveThePointsExactly)
{
    XYZDevice& first = job.AddTracker();
    XYZDevice& second = job.AddTracker();
    BKWObArray<InstrumentRef> instruments;
    instruments.Add(new InstrumentRef(first.GetRef()));
    instruments.Add(new InstrumentRef(second.GetRef()));
    job.doc.SimulateMeasurements(instruments, points, false);

    EXPECT_EQ(first.GetMeasurements().GetSize(), 4ul); // the live record and one per point
    EXPECT_EQ(second.GetMeasurements().GetSize(), 4ul);
    EXPECT_EQ(first.GetMeasurements().GetAt(1ul)->GetUser(), CString("Fabricated"));
    for (int i = 0; i < 3; ++i) {
        // The fabricated readings lead back to the nominal position, so adding measurements does
        // not move the point beyond rounding.
        EXPECT_NEAR(Point(i).GetPosition()->Distance(Vector(i, 2.0 * i, 1)), 0.0, 1e-12);
        EXPECT_TRUE(Point(i).IsMeasured());
        // One from each tracker.
        EXPECT_EQ(Point(i).GetMeasurementList().GetSize(), 2ul);
    }
}

TEST_F(MeasurementSimulation, RandomErrorIsReproducibleFromTheSeed)
{
    // Records made from a reading carry its uncertainty: perturb them as the simulation does.
    auto run = [](std::uint64_t seed) {
        // Everything is built anew on each run, so two runs can differ through the seed alone.
        InstrumentTestJob fresh;
        XYZDevice& tracker = fresh.AddTracker();
        Collection& collection = fresh.ActiveCollection();
        Container& group = *static_cast<Container*>(
            collection.GetBlobs().GetAt(collection.GetBlobs().FindOrCreateGroup("Nominals", false)));
        BKWObArray<TargetRef> nominal;
        nominal.Add(new TargetRef(group.GetRef(), group.AddTarget(Vector(1, 1, 1), "N", 0.0)));
        BKWObArray<InstrumentRef> instruments;
        instruments.Add(new InstrumentRef(tracker.GetRef()));
        fresh.doc.SimulateMeasurements(instruments, nominal, false);
        SetUncertainty(tracker, Vector(0.01, 0.01, 0.01));
        // Seeded right before the field is built, so random numbers drawn during the setup cannot
        // shift the sequence.
        fresh.doc.GetRandomGenerator().Seed(seed);
        TarvoUncertaintyField field;
        // Has to be set before the build, which takes its number of samples from here.
        fresh.doc.m_nSensitivitySamples = 5;
        EXPECT_TRUE(fresh.doc.BuildUncertaintyField(*nominal.GetAt(0ul), field));
        // The last of the five samples, numbered from 0.
        return field.GetSample(4);
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(MeasurementSimulation, UncertaintyFieldSpreadsAsTheMeasurementsAndLeavesThemExact)
{
    XYZDevice& tracker = job.AddTracker();
    BKWObArray<InstrumentRef> instruments;
    instruments.Add(new InstrumentRef(tracker.GetRef()));
    job.doc.SetMeasurementUseMode(2); // both records of a point count: sigma / sqrt(2)
    // Simulated twice to give each point two records, so that there is something to average.
    job.doc.SimulateMeasurements(instruments, points, false);
    job.doc.SimulateMeasurements(instruments, points, false);
    SetUncertainty(tracker, Vector(0.02, 0.04, 0.0));
    const Vector before = *Point(1).GetPosition();
    // Index 2 is a record from the first run, which filled slots 1 to 3. Its reading is kept to
    // show that the random errors do not remain in it.
    const Vector reading = static_cast<UncertXyzShot*>(tracker.GetMeasurements().GetAt(2ul))->GetReading();

    ASSERT_TRUE(job.doc.CreateUncertaintyField(*points.GetAt(1ul)));
    const TarvoUncertaintyField& field = Point(1).GetUncertaintyField();
    EXPECT_EQ(field.GetSampleCount(), 1000);
    // Compared for exact equality: the records are disturbed for each sample, and afterwards point
    // and reading must be back at their old values, not merely close.
    EXPECT_EQ(*Point(1).GetPosition(), before);
    EXPECT_EQ(static_cast<UncertXyzShot*>(tracker.GetMeasurements().GetAt(2ul))->GetReading(), reading);

    UncertaintyStatistics statistics;
    job.doc.m_nConfidenceIndex = 2; // 1 sigma
    ASSERT_TRUE(job.doc.GetUncertaintyStatistics(field, statistics));
    // Averaging two records gives 0.02 / 1.414, about 0.0141. For 1000 normally distributed
    // samples the rms itself scatters by about 0.0003, so the tolerance of 0.0015 leaves room for
    // chance without hiding a missing square root of 2.
    EXPECT_NEAR(statistics.rms.x, 0.02 / std::sqrt(2.0), 0.0015);
    EXPECT_NEAR(statistics.rms.y, 0.04 / std::sqrt(2.0), 0.003);
    // A sigma of 0 adds no error at all, so z must be exactly zero.
    EXPECT_EQ(statistics.rms.z, 0.0);
    UncertaintyStatistics wide;
    job.doc.m_nConfidenceIndex = 5; // 1.96 sigma
    ASSERT_TRUE(job.doc.GetUncertaintyStatistics(field, wide));
    // Both statistics come from the same samples and differ in the factor alone, so the tolerance
    // covers rounding and not chance.
    EXPECT_NEAR(wide.rmsMagnitude, 1.96 * statistics.rmsMagnitude, 1e-12);

    job.doc.DeleteAllUncertaintyFields();
    EXPECT_FALSE(Point(1).GetUncertaintyField().HasSamples());
    // The point still exists, but with its samples gone there is nothing to evaluate and the call
    // reports failure.
    EXPECT_FALSE(job.doc.GetUncertaintyStatistics(Point(1).GetUncertaintyField(), statistics));
}

TEST_F(MeasurementSimulation, FieldWithoutSamplesOrMeasurements)
{
    // Asked before any tracker exists, so the point has no records to disturb.
    EXPECT_FALSE(job.doc.CreateUncertaintyField(*points.GetAt(0ul))); // no measurements
    XYZDevice& tracker = job.AddTracker();
    BKWObArray<InstrumentRef> instruments;
    instruments.Add(new InstrumentRef(tracker.GetRef()));
    job.doc.SimulateMeasurements(instruments, points, false);
    job.doc.m_nSensitivitySamples = 0;
    // With measurements present but zero samples requested the call succeeds and leaves an empty
    // field, so a caller has to ask HasSamples and not rely on the return value.
    EXPECT_TRUE(job.doc.CreateUncertaintyField(*points.GetAt(0ul)));
    EXPECT_FALSE(Point(0).GetUncertaintyField().HasSamples());
}

} // namespace
