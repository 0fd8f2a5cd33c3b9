// The perimeter walks on planted scans (the layer filter and the bucket filter): a square sampled at the spatial increment is walked point by
// point counter-clockwise, thinned to its corners, and offset inside or outside by the asked distance.
#include "hullbay/filter/LookAheadFilter.h"
#include "document/CTDoc.h"
#include "document/database/Collection.h"
#include "document/database/CollectionArray.h"
#include "document/database/CollectionBlobs.h"
#include "hullbay/filter/KelvorFilteredPts.h"
#include "hullbay/filter/KelvorLookAheadFilter.h"
#include "objects/Container.h"
#include "objects/Cylinder.h"
#include "objects/Frame.h"
#include "objects/Target.h"
#include "platform/ui/MessageBeep.h"
#include "platform/ui/MessageBoxTypes.h"
#include "surfacing/Cloud.h"
#include "testsupport/platform/StoredRecord.h"
#include "testsupport/platform/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace look_ahead_filter_test
{

// Gives each test a document with one empty scan, which the test fills with points before it runs
// a filter. The filter receives the addresses of the fixture's members, so these must not be
// replaced while it is in use.
class PerimeterWalk : public ::testing::Test
{
protected:
    // Tests add points through the plain cloud pointer, while the filter finds the same cloud
    // through the reference in clouds.
    void SetUp() override
    {
        auto* scans = new Collection;
        scans->SetName("Scans");
        document.GetDatabase().AddCollection(scans);
        cloud = new Cloud;
        cloud->SetName("Scan");
        scans->GetBlobs().Add(cloud);
        clouds.Add(cloud->GetRef());
        // The player calls back into this fixture, so the previous one is kept for TearDown to
        // restore. Left installed, it would write to a destroyed object at the next beep.
        previousBeep = platform::SetBeepPlayer([this](UINT type) { beeps += type == 0xFFFFFFFF; }); // simple beeps
    }
    void TearDown() override { platform::SetBeepPlayer(previousBeep); }

    // The square from (-2, -2) to (2, 2), a point every 0.25 of its sides, at the height.
    void AddSquare(double z = 0.0)
    {
        // One point goes on each side per pass. As s stops at 1.75, each corner is added once, by
        // the side that starts there, which makes 64 points.
        for (int i = 0; i < 16; ++i) {
            const double s = -2.0 + 0.25 * i;
            cloud->AddPoint(Vector(2, s, z));
            cloud->AddPoint(Vector(-s, 2, z));
            cloud->AddPoint(Vector(-2, -s, z));
            cloud->AddPoint(Vector(s, -2, z));
        }
    }

    // Settings in inches whatever the job's unit.
    std::unique_ptr<LookAheadFilter> MakeFilter(bool adaptive)
    {
        // Thinning is the one setting that varies between tests. The increment matches the planted
        // spacing of 0.25, so a walk without thinning can step from neighbour to neighbour.
        auto filter = std::make_unique<LookAheadFilter>(&document, &clouds, &cutFrame, &name);
        filter->m_dSpatialIncrement = 0.25;
        filter->m_dFilterHeight = 0.25;
        filter->m_dSearchCubeSize = 4.0;
        filter->m_dSpatialMultiplier = 0.25;
        filter->m_bAdaptiveFilter = adaptive;
        return filter;
    }

    // Gives null both when the object is missing and when it isn't a container, so one ASSERT_NE
    // covers the two cases.
    Container* Group(const char* collection, const CString& group)
    {
        return dynamic_cast<Container*>(Object(collection, group));
    }

    // Goes through the collections by hand instead of using FindOrCreateCollection, so a lookup
    // adds nothing to the document. The search goes on if a collection of the right name lacks the
    // object.
    Blob* Object(const char* collection, const CString& group)
    {
        CollectionArray& database = document.GetDatabase();
        for (unsigned long c = 0; c < database.GetSize(); ++c) {
            if (database.GetAt(c)->GetName() != CString(collection))
                continue;
            BlobIndex found;
            if (database.GetAt(c)->GetBlobs().FindByName(group, found))
                return database.GetAt(c)->GetBlobs().GetAt(found);
        }
        return nullptr;
    }

    // Keeps the order of the targets in the group, so a comparison checks both the numbering and
    // the sequence.
    std::vector<std::string> TargetNames(const Container& group)
    {
        std::vector<std::string> names;
        for (unsigned long i = 0; i < group.GetTargets().GetSize(); ++i)
            names.emplace_back(group.GetTargets().GetAt(i)->GetName().GetString());
        return names;
    }

    platform::testing::ScriptedUi ui;
    CTDoc document;
    Cloud* cloud = nullptr;
    BKWObArray<BlobRef> clouds;
    Transform cutFrame;
    CString name = "Layer_1";
    int beeps = 0;
    std::function<void(UINT)> previousBeep;
};

TEST_F(PerimeterWalk, WithoutThinningEveryScanPointOfTheSquareIsAStepCounterClockwise)
{
    AddSquare();
    auto filter = MakeFilter(false);
    VectorArray out;
    ASSERT_TRUE(filter->Run(out));
    ASSERT_EQ(out.GetSize(), 64); // the start and 63 steps; the last one is 0.25 short of the start
    // The start is the point where the +X side crosses the X axis, not a corner of the square.
    EXPECT_EQ(out[0].x, 2.0);
    EXPECT_EQ(out[0].y, 0.0);
    EXPECT_EQ(out[1].y, 0.25); // up the +X side first
    EXPECT_EQ(out[8].x, 2.0);
    // Eight steps of 0.25 lead from (2, 0) to the corner (2, 2); the next step turns left along
    // the top to x = 1.75.
    EXPECT_EQ(out[8].y, 2.0);
    EXPECT_EQ(out[9].x, 1.75);
    EXPECT_EQ(out[63].y, -0.25);
    // The beep count stands for the number of times the wider search was needed, which leaves no
    // trace in the returned points.
    EXPECT_EQ(beeps, 4) << "each corner needs the search that looks behind";

    const Container* group = Group("Strakel Filtered Cloud Points", name);
    ASSERT_NE(group, nullptr);
    const std::vector<std::string> names = TargetNames(*group);
    ASSERT_EQ(names.size(), 64u);
    EXPECT_EQ(names.front(), "P0");
    EXPECT_EQ(names.back(), "P63");
    // A successful walk hides the scan it was made from.
    EXPECT_FALSE(cloud->IsVisible());
    // The walk also leaves a frame beside the points, named from T_, the walk's name and a number.
    EXPECT_NE(dynamic_cast<Frame*>(Object("Strakel Filtered Cloud Points", "T_Layer_1_1")), nullptr);
}

// A tail from the start up into a ring that does not hold the start: the walk goes round the ring and
// never comes back near the start, so it stops after a bounded number of steps instead of running on.
TEST_F(PerimeterWalk, AWalkThatNeverComesBackToItsStartStopsAndFails)
{
    // The passes plant 31 ring points, as the bottom has one fewer than the other sides, and the
    // next loop adds 7 for the tail. The ring's lowest points are at y = 2, which keeps it away
    // from the start at (2, 0).
    for (int k = 0; k < 8; ++k) {
        cloud->AddPoint(Vector(2, 2.25 + 0.25 * k, 0)); // the ring: right side up to its top corner,
        cloud->AddPoint(Vector(1.75 - 0.25 * k, 4, 0));  // the top,
        cloud->AddPoint(Vector(0, 3.75 - 0.25 * k, 0));  // the left side down to its bottom corner,
        if (k < 7)
            cloud->AddPoint(Vector(0.25 + 0.25 * k, 2, 0)); // the bottom
    }
    for (int k = 0; k < 7; ++k)
        cloud->AddPoint(Vector(2, 0.25 * k, 0)); // the tail from the start below the ring
    auto filter = MakeFilter(false);
    VectorArray out;
    // The result is false, yet the walked points can still be read from the filter, and the checks
    // below depend on that.
    EXPECT_FALSE(filter->Run(out));
    const FilteredPtList& walked = filter->GetPerimeter();
    // The limit grows with the scan: ten steps for each candidate and 100 more, plus one entry for
    // the start. With 38 candidates that is 10 * 38 + 100 + 1 = 481 points.
    ASSERT_EQ(walked.GetSize(), 10 * filter->GetCandidates().GetSize() + 100 + 1);
    EXPECT_EQ(walked.GetAt(0).y, 0.0);
    double nearest = 1e9;
    // The first seven entries are left out because the tail itself lies near the start. The
    // closest ring point, (1.75, 2), is about 2.02 away, so 2.0 works as the lower limit.
    for (int i = 7; i < walked.GetSize(); ++i)
        nearest = std::min(nearest, std::hypot(walked.GetAt(i).x - 2.0, walked.GetAt(i).y));
    EXPECT_GE(nearest, 2.0) << "round the ring, never back at the start";
}

TEST_F(PerimeterWalk, TheAdaptiveFilterKeepsTheCornersNumberedByTheirFinalPlace)
{
    AddSquare();
    auto filter = MakeFilter(true);
    VectorArray out;
    ASSERT_TRUE(filter->Run(out));
    // Four corners and the start. The start lies in the middle of a straight side but is kept all
    // the same.
    ASSERT_EQ(out.GetSize(), 5);
    const double expected[5][2] = {{2, 0}, {2, 2}, {-2, 2}, {-2, -2}, {2, -2}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(out[i].x, expected[i][0]) << i;
        EXPECT_EQ(out[i].y, expected[i][1]) << i;
    }
    // Thinning changes the filter's own perimeter too, so its indexes agree with those of the
    // returned array.
    EXPECT_EQ(filter->GetPerimeter().GetSize(), 5);
    const Container* group = Group("Strakel Filtered Cloud Points", name);
    ASSERT_NE(group, nullptr);
    // The names follow the thinned order: the corner (2, 2) was step 8 of the full walk and is P1
    // here.
    EXPECT_EQ(TargetNames(*group), (std::vector<std::string>{"P0", "P1", "P2", "P3", "P4"}));
}

TEST_F(PerimeterWalk, OnlyPointsWithinTheFilterHeightOfTheCutPlaneAreCandidates)
{
    cloud->AddPoint(Vector(1, 0, 0.25));  // on the limit: kept
    cloud->AddPoint(Vector(1, 1, -0.25)); // on the limit: kept
    // The limit counts on both sides of the plane, so -0.25 is kept just as 0.25 is.
    cloud->AddPoint(Vector(1, 2, 0.26));
    cloud->AddPoint(Vector(-1, 0, -1.0));
    cutFrame.SetTranslation(Vector(0, 0, 0));
    auto filter = MakeFilter(false);
    VectorArray out;
    // The result is ignored on purpose: two candidates don't form a ring, and the test is about
    // which points were collected before the walk.
    filter->Run(out);
    ASSERT_EQ(filter->GetCandidates().GetSize(), 2);
    // The kept point was planted at z = 0.25; candidates are flattened onto the cut plane.
    EXPECT_EQ(filter->GetCandidates().GetAt(0).z, 0.0);
    EXPECT_FALSE(filter->GetCandidates().HasSurfacePoint());
}

TEST_F(PerimeterWalk, TheCutFrameMovesTheWalkIntoItsPlaneAndPointsBackToTheJob)
{
    // The scan and the cut frame are raised by the same 5.0, so the square lies in the cut plane
    // again and the walk has the same 64 points.
    AddSquare(5.0);
    cutFrame.SetTranslation(Vector(0, 0, 5.0));
    auto filter = MakeFilter(false);
    VectorArray out;
    ASSERT_TRUE(filter->Run(out));
    ASSERT_EQ(out.GetSize(), 64);
    EXPECT_EQ(out[0].z, 5.0);
    // The filter works in the coordinates of the cut frame, where the plane is z = 0, while the
    // returned array is in those of the job. Don't mix points from the two.
    EXPECT_EQ(filter->GetPerimeter().GetAt(0).z, 0.0);
}

TEST_F(PerimeterWalk, NoCandidateOnThePlusXSideMeansNoStartAndNoMessage)
{
    // The x values run from -1 to -10, so there are candidates, but none from which this walk may
    // start.
    for (int i = 0; i < 10; ++i)
        cloud->AddPoint(Vector(-1.0 - i, 0.5 * i, 0));
    auto filter = MakeFilter(false);
    VectorArray out;
    EXPECT_FALSE(filter->Run(out));
    EXPECT_EQ(out.GetSize(), 0);
}

TEST_F(PerimeterWalk, OffsetsLieLeftOfTravelInsideTheRingAndRightOfItOutside)
{
    AddSquare();
    auto filter = MakeFilter(false);
    VectorArray out;
    ASSERT_TRUE(filter->Run(out));
    // The sign picks the side: 0.5 must give a square reaching to 2.0 - 0.5 = 1.5 and -0.5 one
    // reaching to 2.0 + 0.5 = 2.5. Both runs use the same walked perimeter, so the first must
    // leave it unchanged.
    for (const double offset : {0.5, -0.5}) {
        VectorArray offsetPoints;
        ASSERT_TRUE(filter->OffsetPerimeter(offsetPoints, offset, "Strakel Spacer", offset > 0 ? "In" : "Out"));
        ASSERT_GT(offsetPoints.GetSize(), 40) << offset;
        for (INT_PTR i = 0; i < offsetPoints.GetSize(); ++i) {
            const Vector& p = offsetPoints[i];
            EXPECT_NEAR(std::max(std::fabs(p.x), std::fabs(p.y)), 2.0 - offset, 1e-9) << offset << " " << i;
        }
        const Container* group =
            Group("Strakel Spacer", CString("Layer_1_") + (offset > 0 ? "In" : "Out") + "_Offset Perimeter Pts");
        // The group is named from the walk's name, the given label and a fixed ending. The
        // differing labels keep the targets of the two runs apart.
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetTargets().GetSize(), unsigned(offsetPoints.GetSize()));
    }
    VectorArray none;
    // Clears the refresh still waiting from the earlier offsets; without this the last check on
    // the deferred update could not tell whose request it sees.
    document.ProcessDeferredUpdates();
    // A zero offset over the whole ring succeeds and gives no points.
    EXPECT_TRUE(filter->OffsetPerimeter(none, 0.0, "Strakel Spacer", "Zero"));
    EXPECT_EQ(none.GetSize(), 0);
    EXPECT_FALSE(document.IsViewUpdateDeferred()) << "a refresh is asked for with each target written";
    // For a range, a zero offset is a failure, unlike the call for the whole ring above.
    EXPECT_FALSE(filter->OffsetPerimeterRange(none, 0, 10, 0.0));
}

TEST_F(PerimeterWalk, ARangeOfTheRingWrapsPastItsEnd)
{
    AddSquare();
    auto filter = MakeFilter(false);
    VectorArray out;
    ASSERT_TRUE(filter->Run(out));
    VectorArray stretch;
    // The ring has 64 points, so the range runs from 60 to 63 and on from 0 to 3. Point 60 is four
    // steps short of the start, at y = -1.0, and point 3 is at y = 0.75, which gives the limits
    // checked below.
    ASSERT_TRUE(filter->OffsetPerimeterRange(stretch, 60, 3, 0.5)); // the +X side around the start
    ASSERT_GT(stretch.GetSize(), 4);
    for (INT_PTR i = 0; i < stretch.GetSize(); ++i) {
        // All of the stretch lies on the side x = 2, so an inside offset of 0.5 puts it at x =
        // 1.5.
        EXPECT_NEAR(stretch[i].x, 1.5, 1e-9);
        EXPECT_GE(stretch[i].y, -1.0 - 1e-9);
        EXPECT_LE(stretch[i].y, 0.75 + 1e-9);
    }
    VectorArray outOfRange;
    // The end index 500 lies beyond the 64 points. It is refused, not wrapped round.
    EXPECT_FALSE(filter->OffsetPerimeterRange(outOfRange, 0, 500, 0.5));
}

TEST(FilteredPointRecords, RoundTripKeepsFlagsAndAShortRecordThrows)
{
    // The two points differ in both flags, so a loader that swapped points or lost a flag would be
    // noticed.
    SK_PlaneFilteredPts stored;
    stored.Append(true, Vector(1, 2, 3));
    stored.Append(false, Vector(4, 5, 6));
    stored.GetAt(1).active = false;
    const RecordBytes bytes = Store(stored);
    SK_PlaneFilteredPts read;
    Load(bytes, read);
    ASSERT_EQ(read.GetSize(), 2);
    EXPECT_TRUE(read.GetAt(0).surface);
    EXPECT_TRUE(read.GetAt(0).active);
    EXPECT_FALSE(read.GetAt(1).surface);
    EXPECT_FALSE(read.GetAt(1).active);
    EXPECT_EQ(read.GetAt(1).y, 5.0);
    EXPECT_TRUE(EveryPrefixThrows<SK_PlaneFilteredPts>(bytes));
    // The inactive point has index 1, so removing it leaves one point and makes index 1 invalid.
    read.RemoveInactive();
    EXPECT_EQ(read.GetSize(), 1);
    EXPECT_THROW(read.GetAt(1), CInvalidArgException);
}

// The four kinds of point, each at its own place: from a surface or a scan, active or switched off.
struct PlantedPoint {
    // The position is planted along with the flags, so a test can see whether the two stay
    // attached to each other.
    bool surface, active;
    Vector position;
};
const PlantedPoint kPlanted[] = {
    {true, true, Vector(1, 2, 3)}, {true, false, Vector(-4, 5, 0.5)}, {false, true, Vector(7, -8, 9)},
    {false, false, Vector(0.25, 0, -1)}};

// Append takes the surface flag but not the active one, so the active flag is set afterwards
// through the index that Append returns.
template <class List> void Plant(List& list)
{
    for (const PlantedPoint& p : kPlanted)
        list.GetAt(list.Append(p.surface, p.position)).active = p.active;
}

// Every point of the list has the position, the flags and the class, and the array's elements are
// the positions.
template <class List>
void ExpectPoints(const List& list, const std::vector<PlantedPoint>& expected, const char* pointClass)
{
    // The same list is read through its VectorArray base as well, because code that knows just the
    // array must see the positions the points have.
    const VectorArray& array = list;
    ASSERT_EQ(list.GetSize(), int(expected.size()));
    ASSERT_EQ(array.GetSize(), INT_PTR(expected.size()));
    for (int i = 0; i < list.GetSize(); ++i) {
        const StrakelFilteredPt& point = list.GetAt(i);
        EXPECT_EQ(Vector(point.x, point.y, point.z), expected[i].position) << i;
        EXPECT_EQ(array[i], expected[i].position) << i;
        EXPECT_EQ(point.surface, expected[i].surface) << i;
        EXPECT_EQ(point.active, expected[i].active) << i;
        // The class name matters because it is written into the stored record.
        EXPECT_STREQ(point.GetRuntimeClass()->m_lpszClassName, pointClass) << i;
    }
}

// Runs the same checks for either list type; the class name is a parameter because it is what
// differs between them.
template <class List> void CopyKeepsEveryFlag(const char* pointClass)
{
    // Adds the class name to each failure, which would otherwise not show which list type was
    // being tested.
    SCOPED_TRACE(pointClass);
    List source;
    Plant(source);
    EXPECT_TRUE(source.IsKindOf(RUNTIME_CLASS(VectorArray)));
    const std::vector<PlantedPoint> planted(std::begin(kPlanted), std::end(kPlanted));

    List copy;
    copy.Append(true, Vector(100, 100, 100)); // emptied by the copy
    // Assign is called through the base type, so the copy must still create points of the class
    // that belongs to the list.
    FilteredPtList& asList = copy;
    asList.Assign(source);
    ExpectPoints(copy, planted, pointClass);

    // The copy owns its points.
    copy.GetAt(0).active = false;
    // Points 0 and 3 are changed because they start with the opposite values, active and not from
    // a surface. Had the two lists shared points, the source would show the change.
    copy.GetAt(3).surface = true;
    EXPECT_TRUE(source.GetAt(0).active);
    EXPECT_FALSE(source.GetAt(3).surface);

    // Positions moved on the array travel with their flags into a copy.
    Transform shift;
    shift.SetTranslation(Vector(10, 0, 0));
    // Moves the positions through the array base, which knows nothing of flags. The copy that
    // follows must pick up the new places and not the ones the points were appended with.
    static_cast<VectorArray&>(source).TransformAll(shift);
    List moved;
    moved.Assign(source);
    std::vector<PlantedPoint> shifted = planted;
    for (PlantedPoint& p : shifted)
        p.position.x += 10;
    ExpectPoints(moved, shifted, pointClass);
    // The average is computed on the array side, so it shows whether the copy's array holds the
    // moved positions too.
    EXPECT_EQ(static_cast<const VectorArray&>(moved).Average(), static_cast<const VectorArray&>(source).Average());
}

TEST(FilteredPointLists, ACopyOfEitherListKeepsEveryPointsFlagsPositionAndClass)
{
    CopyKeepsEveryFlag<SK_PlaneFilteredPts>("StrakelFilteredPt");
    CopyKeepsEveryFlag<KelvorPlaneFilteredPts>("KelvorFilteredPt");
}

TEST(FilteredPointLists, PositionsAndFlagsStayTogetherThroughEveryChange)
{
    SK_PlaneFilteredPts list;
    Plant(list);
    // This plain vector is changed in step with the list, and after each change the whole list is
    // compared with it.
    std::vector<PlantedPoint> expected(std::begin(kPlanted), std::end(kPlanted));

    // Moved on the array: the point handed out has the new place and its flags.
    static_cast<VectorArray&>(list)[2] = Vector(6, 6, 6);
    expected[2].position = Vector(6, 6, 6);
    ExpectPoints(list, expected, "StrakelFilteredPt");

    // Moved on the point (coordinates only): the array follows at the next access.
    list.GetAt(1) = Vector(-1, -1, -1);
    expected[1].position = Vector(-1, -1, -1);
    // Assigning a Vector to a point replaces the coordinates and leaves the flags alone. Point 1
    // was planted as a surface point and must still be one.
    EXPECT_TRUE(list.GetAt(1).surface);
    ExpectPoints(list, expected, "StrakelFilteredPt");

    // Stored with the moves, read back whole.
    list.GetAt(3) = Vector(3, 3, 3);
    expected[3].position = Vector(3, 3, 3);
    SK_PlaneFilteredPts read;
    // The list is stored while it has moves made through the array and through the points, so both
    // kinds must reach the record.
    Load(Store(list), read);
    ExpectPoints(read, expected, "StrakelFilteredPt");

    // Removing points takes their positions with them.
    list.RemoveAt(0);
    expected.erase(expected.begin());
    ExpectPoints(list, expected, "StrakelFilteredPt");
    list.RemoveInactive();
    // Of the three points left, the middle one is active. The braces copy that element before the
    // vector's contents are replaced.
    expected = {expected[1]};
    ExpectPoints(list, expected, "StrakelFilteredPt");
    list.DeactivateAll();
    // Activate takes an index into the list; with a single point left, 1 is already out of range.
    list.Activate(0);
    EXPECT_TRUE(list.GetAt(0).active);
    EXPECT_THROW(list.Activate(1), CInvalidArgException);
    list.RemoveAll();
    EXPECT_EQ(static_cast<const VectorArray&>(list).GetSize(), 0);
}

TEST(FilteredPointRecords, EachListIsItsVersionByteThenItsPointsAsObjects)
{
    // Each case holds a function and not finished bytes, as the two lists have different types and
    // share no variable.
    const struct {
        const char* pointClass;
        std::function<RecordBytes()> store;
    } cases[] = {{"StrakelFilteredPt",
                  [] {
                      SK_PlaneFilteredPts list;
                      Plant(list);
                      return Store(list);
                  }},
                 {"KelvorFilteredPt", [] {
                      KelvorPlaneFilteredPts list;
                      Plant(list);
                      return Store(list);
                  }}};
    for (const auto& each : cases) {
        Golden expected;
        // A version byte of 0 and then the number of points, 4, as a word.
        expected.Byte(0).Word(4);
        for (std::size_t i = 0; i < std::size(kPlanted); ++i) {
            const PlantedPoint& p = kPlanted[i];
            // The archive writes a class in full at its first object. Later objects of the class
            // refer back to it with a tag: 0x8000 marks a class and 1 is its place among those
            // stored, which gives 0x8001.
            if (i == 0)
                expected.NewClass(each.pointClass);
            else
                expected.Word(0x8001);
            // The surface flag comes before the active flag. The planted points hold all four
            // combinations, so a change in that order would alter the bytes.
            expected.Vector3(p.position.x, p.position.y, p.position.z).Byte(1).Byte(p.surface).Byte(p.active);
        }
        EXPECT_EQ(each.store(), expected.bytes()) << each.pointClass;
    }
}

} // namespace look_ahead_filter_test

namespace kelvor_filter_test
{

// The counterpart of PerimeterWalk for the bucket filter. The tests leave the filter's settings as
// the constructor made them and use round scans, whose size and spacing they choose.
class BucketWalk : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto* scans = new Collection;
        scans->SetName("Scans");
        document.GetDatabase().AddCollection(scans);
        cloud = new Cloud;
        cloud->SetName("Scan");
        scans->GetBlobs().Add(cloud);
        clouds.Add(cloud->GetRef());
    }

    // Plants a circle about (cx, 0), starting on the X axis at cx + radius. The number of points
    // is rounded down, so the true spacing is a little wider than asked: radius 2 and spacing
    // 0.125 give 100 points for a calculated 100.5.
    void AddRing(double cx, double radius, double spacing)
    {
        const int n = int(2 * M_PI * radius / spacing);
        for (int i = 0; i < n; ++i) {
            const double a = 2 * M_PI * i / n;
            cloud->AddPoint(Vector(cx + radius * std::cos(a), radius * std::sin(a), 0));
        }
    }

    // Returns null if the object is missing or isn't a container. A collection that doesn't exist
    // yet is created by the lookup.
    Container* Group(const char* collection, const CString& group)
    {
        CollectionArray& database = document.GetDatabase();
        BlobIndex found;
        Collection* c = database.GetCollection(database.FindOrCreateCollection(collection));
        return c->GetBlobs().FindByName(group, found) ? dynamic_cast<Container*>(c->GetBlobs().GetAt(found)) : nullptr;
    }

    platform::testing::ScriptedUi ui;
    CTDoc document;
    Cloud* cloud = nullptr;
    BKWObArray<BlobRef> clouds;
    Transform cutFrame;
    CString name = "B3 L1";
};

TEST_F(BucketWalk, TheWalkMayStartOnTheMinusXSideAndWritesItsStartPoint)
{
    // The ring spans x from -12 to -8, so the whole scan lies on the side where the layer filter
    // finds no start.
    AddRing(-10.0, 2.0, 0.125);
    KelvorLookAheadFilter filter(&document, &clouds, &cutFrame, &name);
    VectorArray out;
    ASSERT_TRUE(filter.Run(out));
    EXPECT_GT(out.GetSize(), 40);
    EXPECT_NEAR(out[0].x, -8.0, 1e-9) << "the candidate nearest the X axis, x < 0";
    const Container* group = Group("Tarnhold Filtered Cloud Points", name);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetTargets().GetAt(0)->GetName(), CString("P0"));
    // Equal counts show that the start point has a target as well as the steps after it.
    EXPECT_EQ(int(group->GetTargets().GetSize()), int(out.GetSize()));
    EXPECT_FALSE(cloud->IsVisible());
}

TEST_F(BucketWalk, SidePlanesSwitchNothingOffWithoutSurfacePoints)
{
    AddRing(0.0, 2.0, 0.125);
    BKWObArray<Transform> planes;
    Transform inboard;
    // The plane at x = 1 cuts through the ring, which reaches to x = 2, so there are candidates on
    // both sides of it.
    inboard.SetTranslation(Vector(1.0, 0, 0));
    planes.Add(inboard);
    CStringArray sides;
    // Planes and side names are parallel lists: the name at an index belongs to the plane at that
    // index.
    sides.Add("IB");
    KelvorLookAheadFilter filter(&document, &clouds, &cutFrame, &name);
    // The planes must be set before Run, which decides which candidates are switched off.
    filter.SetSurfacesAndPlanes(BKWObArray<BlobRef>(), planes, sides);
    VectorArray out;
    ASSERT_TRUE(filter.Run(out));
    filter.AddUsedPlanePoints();
    const Container* used = Group("Tarnhold USED Plane Pts", name);
    ASSERT_NE(used, nullptr);
    // The group holds the candidates still active. A count equal to that of all candidates means
    // that the plane removed none.
    EXPECT_EQ(int(used->GetTargets().GetSize()), filter.GetCandidates().GetSize());
}

TEST_F(BucketWalk, ASidePlaneSwitchesOffTheCandidatesBeyondItWhenTheBucketHasSurfacePoints)
{
    AddRing(0.0, 2.0, 0.125); // scan points around the origin
    // Repeats the calculation in AddRing, so the two must change together. It gives 100 here.
    const int scanPoints = int(2 * M_PI * 2.0 / 0.125);
    auto* tube = new Cylinder; // its section is a circle of radius 2 about (10, 0)
    tube->SetName("Hull");
    Transform placement;
    // The tube starts at z = -5 and is 20 long, so it passes through the cut plane at z = 0. Its
    // section covers x from 8 to 12, clear of the scan ring, which ends at x = 2.
    placement.Set(Vector(10, 0, -5), Vector(0, 0, 1));
    tube->SetTransform(placement);
    tube->m_diameter = 4.0;
    tube->m_length = 20.0;
    Collection* scans = document.GetDatabase().GetCollection(document.GetDatabase().FindOrCreateCollection("Scans"));
    scans->GetBlobs().Add(tube);
    BKWObArray<BlobRef> surfaces;
    // The reference is created empty, as a slot for CreateTubeSurface to fill.
    surfaces.Add(new BlobRef);
    ASSERT_TRUE(document.CreateTubeSurface("Skin", scans, *tube, false, false, *surfaces.GetAt(0)));

    const struct {
        const char* side;
        // The plane is the same in both cases and the side name alone decides: OB switches off the
        // surface points, Port leaves them active.
        bool surfaceSwitchedOff;
    } cases[] = {{"OB", true}, {"Port", false}};
    for (const auto& each : cases) {
        BKWObArray<Transform> planes;
        Transform outboard; // its x axis along the cut frame's, at x = 5
        outboard.SetTranslation(Vector(5, 0, 0));
        planes.Add(outboard);
        CStringArray sides;
        sides.Add(each.side);
        // A name for each case gives each its own group of used points, so the second count isn't
        // mixed with the first.
        const CString filterName = CString("Walk ") + each.side;
        KelvorLookAheadFilter filter(&document, &clouds, &cutFrame, &filterName);
        filter.SetSurfacesAndPlanes(surfaces, planes, sides);
        VectorArray out;
        ASSERT_TRUE(filter.Run(out)) << each.side;
        const FilteredPtList& candidates = filter.GetCandidates();
        // Makes sure that the surface was cut at all; without surface points the planes have no
        // effect and the OB case would prove nothing.
        ASSERT_TRUE(candidates.HasSurfacePoint());
        int active = 0, activeBeyond = 0;
        for (int i = 0; i < candidates.GetSize(); ++i) {
            active += candidates.GetAt(i).active ? 1 : 0;
            activeBeyond += candidates.GetAt(i).active && candidates.GetAt(i).x > 5.0 ? 1 : 0;
        }
        // With OB the 100 scan points stay active. With Port the surface points are active as
        // well, so the number is that of all candidates.
        EXPECT_EQ(active, each.surfaceSwitchedOff ? scanPoints : candidates.GetSize()) << each.side;
        // Scan points end at x = 2 and the tube starts at x = 8, so the active candidates beyond 5
        // are exactly the surface points.
        EXPECT_EQ(activeBeyond, each.surfaceSwitchedOff ? 0 : candidates.GetSize() - scanPoints) << each.side;
        filter.AddUsedPlanePoints();
        const Container* used = Group("Tarnhold USED Plane Pts", filterName);
        ASSERT_NE(used, nullptr);
        EXPECT_EQ(int(used->GetTargets().GetSize()), active);
        // Holds for Port too, where the tube's points are active: the gap from x = 2 to x = 8 is
        // too wide for the walk to cross.
        for (INT_PTR i = 0; i < out.GetSize(); ++i)
            EXPECT_LT(out[i].x, 5.0) << "the walk keeps to the scan ring";
    }
}

TEST_F(BucketWalk, ItsPointsAndListsAreRecordedUnderTheirOwnClassNames)
{
    AddRing(0.0, 2.0, 0.125);
    KelvorLookAheadFilter filter(&document, &clouds, &cutFrame, &name);
    VectorArray out;
    ASSERT_TRUE(filter.Run(out));
    // The filter hands out its candidates as const; the cast lets the test switch one point off
    // and store the filter's own list, not a copy.
    auto& candidates = const_cast<FilteredPtList&>(filter.GetCandidates());
    ASSERT_GT(candidates.GetSize(), 0);
    EXPECT_STREQ(candidates.GetRuntimeClass()->m_lpszClassName, "KelvorPlaneFilteredPts");
    EXPECT_STREQ(filter.GetPerimeter().GetRuntimeClass()->m_lpszClassName, "KelvorPlaneFilteredPts");
    for (int i = 0; i < candidates.GetSize(); ++i)
        ASSERT_STREQ(candidates.GetAt(i).GetRuntimeClass()->m_lpszClassName, "KelvorFilteredPt");

    // One point differs from the rest, so the loaded list must have taken its flags from the
    // record and not from the defaults.
    candidates.GetAt(0).active = false;
    const RecordBytes bytes = Store(candidates);
    KelvorPlaneFilteredPts read;
    Load(bytes, read);
    ASSERT_EQ(read.GetSize(), candidates.GetSize());
    EXPECT_FALSE(read.GetAt(0).active);
    EXPECT_EQ(read.GetAt(1).x, candidates.GetAt(1).x);
    EXPECT_TRUE(EveryPrefixThrows<KelvorPlaneFilteredPts>(bytes));
    // The layer module's points are not the bucket's.
    SK_PlaneFilteredPts layerList;
    // This list has the same layout but names StrakelFilteredPt in its record, so the bucket list
    // must refuse it by class.
    layerList.Append(true, Vector(1, 2, 3));
    const RecordBytes layerBytes = Store(layerList);
    EXPECT_THROW(LoadRecord(layerBytes, [&](CArchive& ar) { read.Serialize(ar); }), CArchiveException);
    // The failed load must leave the list as the earlier one filled it, so a caller that catches
    // the exception still has its points.
    EXPECT_EQ(read.GetSize(), candidates.GetSize()) << "nothing half-read replaces the list";
}

TEST_F(BucketWalk, ItsOffsetPerimeterAsksForOneRefreshAfterWritingItsTargets)
{
    AddRing(0.0, 2.0, 0.125);
    KelvorLookAheadFilter filter(&document, &clouds, &cutFrame, &name);
    VectorArray out;
    ASSERT_TRUE(filter.Run(out));
    // Clears the refresh requested by Run, so the flag checked at the end can come from
    // OffsetPerimeter alone.
    document.ProcessDeferredUpdates();
    VectorArray none;
    ASSERT_TRUE(filter.OffsetPerimeter(none, 0.0, "Tarnhold Offsets", "Zero"));
    EXPECT_EQ(none.GetSize(), 0);
    // The layer filter behaves differently: it asks with each target, so a zero offset there
    // leaves no refresh waiting.
    EXPECT_TRUE(document.IsViewUpdateDeferred()) << "also when no target was written";
}

TEST_F(BucketWalk, MoreThan999StepsAreReportedButTheRingIsReturned)
{
    // The circumference is about 282.7, and at a spacing of 0.25 that makes 1130 points, well past
    // the limit of 999.
    AddRing(0.0, 45.0, 0.25); // about 1130 steps
    KelvorLookAheadFilter filter(&document, &clouds, &cutFrame, &name);
    // The answer must be queued before Run, which shows the message. The step count in the message
    // isn't fixed by the test; the text before it is checked separately below.
    ui.AnswerMessageBox(IDOK, "points.\n999 is the limit.\n\nYou must adjust parameters and run again.");
    VectorArray out;
    // Going over the limit is a warning and not a failure, so a true result doesn't mean that the
    // ring is within 999 points.
    EXPECT_TRUE(filter.Run(out));
    EXPECT_GT(out.GetSize(), 1000);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    // Find returns -1 when the text is absent, so any other result shows that the message names
    // the walk.
    EXPECT_NE(ui.Prompts()[0].text.Find(CString("'B3 L1' contains ")), -1);
}

} // namespace kelvor_filter_test
