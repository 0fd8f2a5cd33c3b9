// Points computed from their measurements: direct points averaged, observation rays intersected,
// the intersection's quality, and the job-wide rebuild, recompute and activation.
#include "document/JobWindowObserver.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "document/measuring/CollectionInstruments.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "instruments/devices/xyz/XYZDevice.h"
#include "instruments/devices/xyz/XyzShot.h"
#include "instruments/tests/InstrumentTestJob.h"
#include "objects/Container.h"
#include "objects/Target.h"
#include "olmarek/Ray.h"
#include "reports/TextBox.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{

// An angle observation of a station: where the station saw the point (world coordinates).
class RayShot : public Measurement
{
public:
    void SetToPoint(const Vector& point) override { observed = point; }
    // Kept as a point, not as angles: the station works out direction and distance from it when a
    // ray is asked for.
    Vector observed;
};

// A station that observes its points as rays (a theodolite, or with distances an EDM theodolite).
class StationStub : public XYZDevice
{
public:
    // With distances the station's rays carry a measured length; without, a length of -1 marks
    // them as directions alone.
    explicit StationStub(bool distances) : m_distances(distances) {}

    Measurement* MakeMeasurementToPoint(const Vector& point) override
    {
        auto* record = new RayShot;
        record->SetInstrument(this);
        record->SetToPoint(point);
        return record;
    }
    // Returning 0 offers no direct point, so a computation can use this station through its rays
    // alone.
    int PointAtTarget(const MeasurementIndex&, Vector&) override { return 0; }
    // Returns the number of rays made, 1 or 0. It gives 0 for an invalid index and for a record
    // that is not a RayShot, and leaves the ray untouched then.
    int RayToTarget(const MeasurementIndex& index, Ray& ray) override
    {
        auto* record =
            GetMeasurements().IsValidIndex(index) ? dynamic_cast<RayShot*>(GetMeasurements().GetAt(index)) : nullptr;
        if (!record)
            return 0;
        const Vector origin = GetPlacement().GetTranslation();
        // The ray starts at the station's placement and aims at the observed point. A station at
        // (10, 0, 0) that saw (3, 4, 1) gives the direction (-7, 4, 1) and, with distances, the
        // length sqrt(66), about 8.12.
        ray = Ray(origin, record->observed - origin, m_distances ? record->observed.Distance(origin) : -1.0);
        return 1;
    }

private:
    bool m_distances;
};

class TargetComputation : public ::testing::Test
{
protected:
    // Puts a station into the active collection with a placement that is a pure shift, so its axes
    // stay parallel to the world's and its origin is the start of its rays.
    XYZDevice& Station(const Vector& origin, bool distances)
    {
        auto* station = new StationStub(distances);
        job.ActiveCollection().GetInstruments().Add(station);
        station->GetMeasurements().EnsureLiveRecord();
        Transform placement;
        placement.SetTranslation(origin);
        station->SetPlacement(placement);
        return *station;
    }

    // The instrument observes the point at the world position; the record names "Points"::name.
    Measurement& Observe(XYZDevice& instrument, const Vector& position, const char* name = "P1")
    {
        Measurement* record = instrument.MakeMeasurementToPoint(position);
        // The names must be on the record before it is added: adding it brings about the point
        // they name, which Ref looks up later.
        record->SetNames(job.ActiveCollection().GetName(), "Points", name);
        const MeasurementIndex index = instrument.AddMeasurement(record, true);
        return *instrument.GetMeasurements().GetAt(index);
    }

    // The lookups use EXPECT because gtest's ASSERT macros return without a value and so do not
    // compile in a function that returns one. Call this after Observe has made the point.
    TargetRef Ref(const char* name = "P1")
    {
        BlobRef group;
        EXPECT_TRUE(job.doc.GetDatabase().FindGroup(job.ActiveCollection().GetName(), "Points", group));
        TargetIndex index;
        EXPECT_TRUE(job.doc.GetDatabase().GetTargetGroup(group)->GetTargets().FindTarget(name, index));
        return TargetRef(group, index);
    }
    Target& Point(const char* name = "P1") { return *job.doc.GetDatabase().GetTarget(Ref(name)); }

    InstrumentTestJob job;
};

// One distance covers all three coordinates, so the tolerance bounds the length of the error
// vector, not each axis. The coordinates are printed on failure, since the distance alone does not
// show the direction.
void ExpectNear(const Vector& actual, const Vector& expected, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.Distance(expected), 0.0, tolerance) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(TargetComputation, PointWithoutUsableMeasurementsKeepsPositionAndClearsFlags)
{
    XYZDevice& tracker = job.AddTracker();
    Measurement& record = Observe(tracker, Vector(1, 2, 3));
    record.SetOffsets(0.5, 0.25);
    Target& point = Point();
    // A first successful computation sets the flags, so the checks at the end show that they are
    // cleared and not merely unset.
    ASSERT_TRUE(job.doc.RecomputeTarget(Ref()));
    // Values unlike the record's 0.5 and 0.25 reveal whether the second computation copies the
    // offsets of an inactive record.
    point.SetOffsets(7, 8);

    record.SetActive(false);
    EXPECT_FALSE(job.doc.RecomputeTarget(Ref()));
    ExpectNear(*point.GetPosition(), Vector(1, 2, 3));
    EXPECT_EQ(point.GetOffset1(), 7); // no usable record: the offsets stay
    EXPECT_EQ(point.GetOffset2(), 8);
    EXPECT_FALSE(point.IsMeasured());
    EXPECT_FALSE(point.IsComputed());
    EXPECT_FALSE(point.IsIntersectionResult());
}

TEST_F(TargetComputation, DirectPointsAreAveragedAndOffsetsAreTheLargest)
{
    XYZDevice& first = job.AddTracker();
    XYZDevice& second = job.AddTracker();
    XYZDevice& unused = job.AddTracker();
    job.doc.SetMeasurementUseMode(2); // every record stays active
    // The three usable records average to ((0 + 2 + 4) / 3, (0 + 0 + 6) / 3, 0) = (2, 2, 0). Each
    // record weighs the same: averaging per instrument first would give (2.5, 3, 0).
    Observe(first, Vector(0, 0, 0)).SetOffsets(0.1, 0.9);
    Observe(first, Vector(2, 0, 0)).SetOffsets(0.3, 0.2);
    Observe(second, Vector(4, 6, 0)).SetOffsets(0.2, 0.1);
    // One point far off is switched off by its record, the next through its whole instrument.
    // Either would shift the average visibly if it were counted.
    Observe(second, Vector(100, 100, 100)).SetActive(false);
    Observe(unused, Vector(-100, 0, 0)).SetOffsets(5, 5);
    unused.SetMeasurementsUsed(false);

    ASSERT_TRUE(job.doc.RecomputeTarget(Ref()));
    Target& point = Point();
    ExpectNear(*point.GetPosition(), Vector(2, 2, 0));
    // The largest offsets are picked separately: 0.3 comes from the second record, 0.9 from the
    // first. The 5 of the unused instrument does not count.
    EXPECT_DOUBLE_EQ(point.GetOffset1(), 0.3);
    EXPECT_DOUBLE_EQ(point.GetOffset2(), 0.9);
    EXPECT_TRUE(point.IsMeasured());
    EXPECT_TRUE(point.IsComputed());
    EXPECT_FALSE(point.IsIntersectionResult());
    // No rays met here, so there is no apex angle to report.
    EXPECT_EQ(point.GetApexAngle(), 0.0);
}

TEST_F(TargetComputation, RaysOfTwoStationsIntersect)
{
    const Vector target(10, 10, 2);
    Observe(Station(Vector(0, 0, 0), false), target);
    Observe(Station(Vector(20, 0, 0), false), target);

    ASSERT_TRUE(job.doc.RecomputeTarget(Ref()));
    Target& point = Point();
    ExpectNear(*point.GetPosition(), target);
    EXPECT_TRUE(point.IsIntersectionResult());
    EXPECT_TRUE(point.IsMeasured());
    // The apex is the angle between the two lines of sight, each taken from its station to the
    // target: (10, 10, 2) from the first and (-10, 10, 2) from the second. Its cosine is 4 / 204,
    // so the angle is nearly a right one.
    const double expectedApex = Vector(10, 10, 2).AngleBetween(Vector(-10, 10, 2));
    EXPECT_NEAR(point.GetApexAngle(), expectedApex, 1e-9);
    EXPECT_NEAR(point.GetPointingErrorRms(), 0.0, 1e-6);
}

TEST_F(TargetComputation, OneStationLocatesOnlyWithDistance)
{
    const Vector target(3, 4, 1);
    XYZDevice& theodolite = Station(Vector(0, 0, 0), false);
    job.doc.SetMeasurementUseMode(2);
    Observe(theodolite, target);
    // Two rays from the same origin have no baseline between them. However many such rays there
    // are, their directions cannot fix how far away the point is.
    Observe(theodolite, target + Vector(0, 0, 0.001)); // the second face
    EXPECT_FALSE(job.doc.RecomputeTarget(Ref()));
    EXPECT_FALSE(Point().IsMeasured());

    // Direction and length together fix the point, so a single ray is enough here. The result
    // still counts as an intersection, though no second ray took part.
    Observe(Station(Vector(10, 0, 0), true), target, "P2");
    ASSERT_TRUE(job.doc.RecomputeTarget(Ref("P2")));
    ExpectNear(*Point("P2").GetPosition(), target, 1e-9);
    EXPECT_TRUE(Point("P2").IsIntersectionResult());
}

TEST_F(TargetComputation, IntersectionCountsAsOneDirectPoint)
{
    Observe(Station(Vector(0, 0, 0), false), Vector(10, 10, 2));
    Observe(Station(Vector(20, 0, 0), false), Vector(10, 10, 2));
    // The rays are solved first and their solution then enters the average once: x = (10 + 12) / 2
    // = 11. Counting each ray as a point would give 10.67.
    Observe(job.AddTracker(), Vector(12, 10, 2));
    ASSERT_TRUE(job.doc.RecomputeTarget(Ref()));
    ExpectNear(*Point().GetPosition(), Vector(11, 10, 2));
    EXPECT_TRUE(Point().IsIntersectionResult());
}

TEST_F(TargetComputation, IgnoringDistancesUsesAnglesOfSeveralStationsOnly)
{
    // The stations' distances read 1 unit long: with them the solution is pulled away from the target.
    class LongStation : public StationStub
    {
    public:
        LongStation() : StationStub(true) {}
        int RayToTarget(const MeasurementIndex& index, Ray& ray) override
        {
            // The base class must fill in the ray first, since its true length is what gets
            // extended: from (0, 0, 0) to (10, 10, 0), 14.14 becomes 15.14.
            const int made = StationStub::RayToTarget(index, ray);
            ray.SetLength(ray.GetLength() + 1.0);
            return made;
        }
    };
    const Vector target(10, 10, 0);
    for (const Vector& origin : {Vector(0, 0, 0), Vector(20, 0, 0)}) {
        // Built here step by step because Station makes plain stubs, which would report true
        // distances.
        auto* station = new LongStation;
        job.ActiveCollection().GetInstruments().Add(station);
        station->GetMeasurements().EnsureLiveRecord();
        Transform placement;
        placement.SetTranslation(origin);
        station->SetPlacement(placement);
        Observe(*station, target);
    }
    ASSERT_TRUE(job.doc.RecomputeTarget(Ref()));
    // The lengthened rays end at about (10.71, 10.71, 0) and (9.29, 10.71, 0). They err in
    // opposite directions along x but both overshoot in y, so the errors cannot cancel out.
    EXPECT_GT(Point().GetPosition()->Distance(target), 0.1);

    // The setting takes effect at the next computation; the records themselves stay as they are.
    job.doc.m_bIgnoreDistanceMeasurements = 1;
    ASSERT_TRUE(job.doc.RecomputeTarget(Ref()));
    ExpectNear(*Point().GetPosition(), target);

    // One station alone still uses its distance.
    auto* alone = DYNAMIC_DOWNCAST(XYZDevice, job.ActiveCollection().GetInstruments().GetAt(0ul));
    // A new name gives a point seen by this station alone, while P1 keeps its two rays.
    Observe(*alone, target, "P2");
    ASSERT_TRUE(job.doc.RecomputeTarget(Ref("P2")));
    // The extra unit lies along the line of sight from (0, 0, 0), so the point lands at about
    // (10.71, 10.71, 0). Ignoring the distance here would leave no solution at all.
    ExpectNear(*Point("P2").GetPosition(), target + Vector(1, 1, 0) / std::sqrt(2.0));
}

TEST_F(TargetComputation, WorstApexIsThePairClosestToParallel)
{
    const Vector target(0, 50, 0);
    // Seen from the target, the stations lie about 31 degrees to one side, 31 to the other and 22
    // on the first side. The pairs enclose about 62, 53 and 9 degrees, and the 9 of the first and
    // third is the worst.
    const Vector stations[] = {Vector(-30, 0, 0), Vector(30, 0, 0), Vector(-20, 0, 0)};
    for (const Vector& origin : stations)
        Observe(Station(origin, false), target);
    ASSERT_TRUE(job.doc.RecomputeTarget(Ref()));
    ExpectNear(*Point().GetPosition(), target);
    // The two western stations see the target under the smallest angle.
    EXPECT_NEAR(Point().GetApexAngle(), (target - stations[0]).AngleBetween(target - stations[2]), 1e-9);
}

TEST_F(TargetComputation, PointingErrorCountsActiveRaysOnly)
{
    const Vector target(10, 10, 0);
    Observe(Station(Vector(0, 0, 0), false), target);
    // The second ray passes 0.2 above the first one's target, so the two no longer meet and
    // neither points exactly at the solution.
    Observe(Station(Vector(20, 0, 0), false), target + Vector(0, 0, 0.2)); // a pointing error
    ASSERT_TRUE(job.doc.RecomputeTarget(Ref()));
    // A copy, because the next computation writes to the same point.
    const Vector located = *Point().GetPosition();
    const double rms = Point().GetPointingErrorRms();
    EXPECT_GT(rms, 0.01);

    // A third station far off, switched off: same point, same error.
    Observe(Station(Vector(10, 0, 0), false), target + Vector(3, 0, 0)).SetActive(false);
    // The third ray aims 3 units beside the target. If it were counted, both the position and the
    // RMS would change.
    ASSERT_TRUE(job.doc.RecomputeTarget(Ref()));
    ExpectNear(*Point().GetPosition(), located, 1e-9);
    EXPECT_NEAR(Point().GetPointingErrorRms(), rms, 1e-9);

    // Independent check: the RMS of the angles between each active ray and the located point.
    double sum = 0.0;
    // Repeats the origins and observations of the two active stations above; the pairs must be
    // changed together with them.
    for (const auto& [origin, observed] :
         {std::pair{Vector(0, 0, 0), target}, std::pair{Vector(20, 0, 0), target + Vector(0, 0, 0.2)}}) {
        const double angle = (observed - origin).AngleBetween(located - origin);
        sum += angle * angle;
    }
    // Divided by 2, the number of active rays, before the root is taken.
    EXPECT_NEAR(rms, std::sqrt(sum / 2), 1e-9);
}

// A window with a voice that keeps what it was asked to say.
class ListeningWindow : public JobWindowObserver
{
public:
    // Registered for exactly its own lifetime: the destructor takes the window off again, so no
    // notice goes to a destroyed object.
    ListeningWindow() { RegisterJobWindow(); }
    ~ListeningWindow() override { UnregisterJobWindow(); }
    bool Speak(const CString& text) override
    {
        spoken.push_back(text);
        return true;
    }
    std::vector<CString> spoken;
};

TEST_F(TargetComputation, ReadoutOfAnIntersectionWarnsOfAPointingErrorAboveTolerance)
{
    // The text boxes read below by index have to exist before the first notification fills them.
    job.doc.CreateDefaultWatchWindows();
    job.doc.m_dAngularPointingTolerance = 0.0;
    ListeningWindow window;
    const Vector target(10, 10, 0);
    XYZDevice& first = Station(Vector(0, 0, 0), false);
    XYZDevice& second = Station(Vector(20, 0, 0), false);
    Observe(first, target);
    Observe(second, target + Vector(0, 0, 0.2));
    first.NotifyTargetMeasured(Ref(), true);
    // Read after the notification, so that the tolerances below can be set relative to the error:
    // twice the RMS is within, half of it is exceeded.
    const double rms = Point().GetPointingErrorRms();
    TextBox& pointing = job.doc.m_textBoxes[2];
    CString expected;
    expected.Format("RMS Pt Err=%1.5f deg.", rms);
    EXPECT_EQ(pointing.m_lines[0], expected);
    // A result of 0 means that the line begins with this text; the angle after it is not checked.
    EXPECT_EQ(job.doc.m_textBoxes[3].m_lines[0].Find("Worst Apex ="), 0);

    job.doc.m_dAngularPointingTolerance = rms * 2; // within
    first.NotifyTargetMeasured(Ref(), true);
    EXPECT_FALSE(pointing.m_bHighlighted);
    EXPECT_TRUE(window.spoken.empty());

    job.doc.m_dAngularPointingTolerance = rms / 2;
    first.NotifyTargetMeasured(Ref(), true);
    EXPECT_TRUE(pointing.m_bHighlighted);
    ASSERT_EQ(window.spoken.size(), 1u);
    EXPECT_EQ(window.spoken[0], CString("Pointing error out of range for group Points, target P1."));

    // Zero switches the check off instead of making every error too large. The highlight of the
    // previous step is taken back and nothing is spoken, so the count stays at 1.
    job.doc.m_dAngularPointingTolerance = 0.0; // none
    first.NotifyTargetMeasured(Ref(), true);
    EXPECT_FALSE(pointing.m_bHighlighted);
    EXPECT_EQ(window.spoken.size(), 1u);
}

TEST_F(TargetComputation, SyncRecreatesMissingItemsAndComputesOnlyNewPoints)
{
    XYZDevice& tracker = job.AddTracker();
    Observe(tracker, Vector(1, 1, 1));
    // The record still says (1, 1, 1), so a recomputation of this point would show up as a return
    // to that position.
    Point().GetPosition()->Set(9, 9, 9); // an existing point keeps its position
    Measurement* lost = tracker.MakeMeasurementToPoint(Vector(5, 6, 7));
    lost->SetNames("Elsewhere", "Lost group", "P7");
    // Added straight to the instrument's array and not through AddMeasurement, so the record names
    // a collection, group and point that do not exist yet.
    tracker.GetMeasurements().Add(lost);

    job.doc.SyncTargetsAndMeasurements();
    CollectionArray& database = job.doc.GetDatabase();
    BlobRef group;
    ASSERT_TRUE(database.FindGroup("Elsewhere", "Lost group", group));
    TargetIndex index;
    ASSERT_TRUE(database.GetTargetGroup(group)->GetTargets().FindTarget("P7", index));
    const TargetRef recreated(group, index);
    ExpectNear(*database.GetTarget(recreated)->GetPosition(), Vector(5, 6, 7));
    // The link has to run both ways: the record refers to the new point, and the point lists the
    // record.
    EXPECT_TRUE(lost->GetTargetRef() == recreated);
    EXPECT_EQ(database.GetTarget(recreated)->GetMeasurementList().GetSize(), 1ul);
    ExpectNear(*Point().GetPosition(), Vector(9, 9, 9));
    // Still one entry: the sync does not list an already linked record again.
    EXPECT_EQ(Point().GetMeasurementList().GetSize(), 1ul);
}

TEST_F(TargetComputation, ActivatingAllRecomputesEveryPoint)
{
    XYZDevice& tracker = job.AddTracker();
    job.doc.SetMeasurementUseMode(2);
    Observe(tracker, Vector(0, 0, 0));
    Observe(tracker, Vector(4, 0, 0));
    // Comes before "Bare" is observed, so it reaches the two records of P1 and not the later one.
    tracker.SetMeasurementsActive(false);
    Observe(tracker, Vector(0, 0, 0), "Bare");
    Target& bare = Point("Bare");
    // With its list emptied but still marked as measured, the point loses the mark only if the
    // job-wide run visits points without measurements too.
    bare.GetMeasurementList().DeleteAll();
    bare.SetMeasured(true);

    job.doc.ActivateAllMeasurements();
    ExpectNear(*Point().GetPosition(), Vector(2, 0, 0));
    EXPECT_TRUE(Point().IsMeasured());
    EXPECT_FALSE(bare.IsMeasured()); // recomputed too, without measurements
}

TEST(ThermalScalePoint, ScalesAboutTheCentreAndReturns)
{
    const Vector centre(1, 1, 1), point(11, 1, 1);
    struct Case {
        double from, to;
        double x;
    };
    const double k = 1e-3;
    // Distances from the centre grow by 1 + 10k = 1.01 on warming by 10 degrees, so x = 1 + 10 *
    // 1.01 = 11.1. Cooling divides by the same factor and gives about 10.901; multiplying by 0.99
    // would give 10.9 and miss the tolerance.
    for (const Case& c : {Case{20, 20, 11}, Case{20, 30, 1 + 10 * (1 + 10 * k)}, Case{30, 20, 1 + 10 / (1 + 10 * k)}}) {
        Vector result;
        CTDoc::ThermalScalePoint(centre, point, c.from, c.to, k, result);
        ExpectNear(result, Vector(c.x, 1, 1), 1e-12);
    }
    Vector there, back;
    CTDoc::ThermalScalePoint(centre, point, 20, 30, k, there);
    // Division on the way back undoes the multiplication: 1 + 10.1 / 1.01 = 11, the starting
    // value.
    CTDoc::ThermalScalePoint(centre, there, 30, 20, k, back);
    ExpectNear(back, point, 1e-12);
}

} // namespace
