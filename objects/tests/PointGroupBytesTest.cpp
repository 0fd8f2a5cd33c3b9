// Two point groups of every kind of point, as a job file stores them: the bytes written must stay
// those of the checked-in record, and the record must read back to the same points and bytes.
#include "objects/Container.h"
#include "objects/tests/PointGroupBytes.h"

#include "instruments/AuxiliaryShotData.h"
#include "instruments/MeasurementRef.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

namespace
{
// The arguments run from the outermost index inward, so Shot(0, 1, 2) is collection 0, instrument
// 1, measurement 2.
MeasurementRef Shot(int collection, int instrument, int measurement)
{
    return MeasurementRef(InstrumentRef(CollectionRef(CollectionIndex(collection)), InstrumentIndex(instrument)),
                          MeasurementIndex(measurement));
}

// Pairs a point's name with the change that makes it special; the name's pointer also serves
// MakeGroup as the mark of which point gets the change.
struct Kind {
    const char* name;
    std::function<void(Target&)> set;
};

// One point of each kind, named after it, each between plain points.
const Kind kKinds[] = {
    {"plain", [](Target&) {}},
    {"a name longer than a short string keeps in place", [](Target&) {}},
    {"measured", [](Target& t) { t.SetMeasured(true); }},
    {"computed", [](Target& t) { t.SetComputed(true); }},
    {"hidden", [](Target& t) { t.SetShown(false); }},
    {"offsets", [](Target& t) { t.SetOffsets(1.5, -2.25); }},
    {"elevation", [](Target& t) { t.SetHasElevation(true); }},
    {"intersection", [](Target& t) { t.SetIntersectionResult(true, 0.125, 33.5); }},
    {"notes",
     [](Target& t) {
         t.GetNoteLines().Add("first");
         t.GetNoteLines().Add("second");
     }},
    {"uncertainty", [](Target& t) { t.GetUncertaintyField().AddSample(Vector(0.5, -0.25, 0.125)); }},
    {"auxiliary",
     [](Target& t) {
         AuxiliaryShotData reading;
         reading.m_name = "T";
         reading.m_value = 21.5;
         t.GetAuxiliaryData().SetOrAdd(reading);
     }},
    {"tolerance", [](Target& t) { t.GetTolerance().CreateTolerance(); }},
    {"measurements",
     [](Target& t) {
         t.SetMeasured(true);
         // The list is handed objects made with new, and nothing here deletes them. The indices
         // within a reference all differ, so two written in swapped order would change the bytes.
         t.GetMeasurementList().Add(new MeasurementRef(Shot(0, 1, 2)));
         t.GetMeasurementList().Add(new MeasurementRef(Shot(1, 0, 7)));
     }},
    {"emptied part",
     [](Target& t) {
         // Ends with no notes, like a plain point, but by way of a list that was filled first; the
         // fixture pins the bytes for that state too.
         t.GetNoteLines().Add("gone");
         t.GetNoteLines().RemoveAll();
     }},
};

// Builds the same group on every call, since the byte comparisons depend on it: 14 kinds with two
// points apiece give 28 points. Groups differ only in name and in the z shared by their points.
std::unique_ptr<Container> MakeGroup(const char* name, double z)
{
    auto group = std::make_unique<Container>();
    group->SetName(name);
    group->GetHistory().Clear(); // its entry holds the time it was made
    // Runs on across both loops, so no two points of a group share a position: i = 0 gives (0,
    // -1/3, z), i = 1 gives (0.5, -0.25, z) and i = 27 gives (13.5, -1/30, z). Adding a kind in
    // the middle of the table shifts the positions after it and so the stored bytes.
    int i = 0;
    for (const Kind& kind : kKinds) {
        for (const char* pointName : {kind.name, "between"}) {
            auto* point = new Target;
            point->SetName(pointName);
            *point->GetPosition() = Vector(0.5 * i, -1.0 / (i + 3), z);
            // Compares pointers, not text: true on the first pass, where pointName is kind.name
            // itself, and false for the "between" literal.
            if (pointName == kind.name)
                kind.set(*point);
            group->GetTargets().Add(point);
            ++i;
        }
    }
    return group;
}

// Both groups, and a later reference to the first group's third point.
RecordBytes StoreGroups(const Container& a, const Container& b)
{
    // Index 2 is the point with the long name, as points 0 and 1 come from the first kind. It was
    // already written as part of the first group, so this checks how the archive stores an object
    // it meets again.
    return StoreRecord([&](CArchive& ar) { ar << &a << &b << a.GetTargets().GetAt(2); });
}

RecordBytes Fixture() { return RecordBytes(std::begin(kPointGroupBytes), std::end(kPointGroupBytes)); }
} // namespace

TEST(PointGroupBytes, SavedGroupsKeepTheirStoredBytes)
{
    const auto a = MakeGroup("A", 1.25);
    const auto b = MakeGroup("B", -3.5);
    EXPECT_EQ(StoreGroups(*a, *b), Fixture());
}

TEST(PointGroupBytes, StoredGroupsReadBackToTheSamePointsAndBytes)
{
    // Extraction follows the order of StoreGroups: group, group, point. The groups are owned here,
    // while later only refers to a point that belongs to a.
    std::unique_ptr<Container> a, b;
    CObject* later = nullptr;
    EXPECT_EQ(LoadRecord(Fixture(),
                         [&](CArchive& ar) {
                             a = ReadOwned<Container>(ar);
                             b = ReadOwned<Container>(ar);
                             later = ar.ReadObject(nullptr);
                         }),
              0u);
    ASSERT_TRUE(a && b);
    // Identity, not equality: the later reference must resolve to the very object in the group,
    // not to a second copy of it.
    EXPECT_EQ(later, a->GetTargets().GetAt(2));
    // Only the first group is compared field by field; the second is covered by the byte
    // comparison at the end.
    const auto expected = MakeGroup("A", 1.25);
    ASSERT_EQ(a->GetTargets().GetSize(), expected->GetTargets().GetSize());
    for (unsigned long i = 0; i < expected->GetTargets().GetSize(); ++i) {
        const Target& read = *a->GetTargets().GetAt(i);
        const Target& made = *expected->GetTargets().GetAt(i);
        SCOPED_TRACE(made.GetName().GetString());
        EXPECT_EQ(read.GetName(), made.GetName());
        EXPECT_EQ(*read.GetPosition(), *made.GetPosition());
        EXPECT_EQ(read.IsMeasured(), made.IsMeasured());
        EXPECT_EQ(read.IsComputed(), made.IsComputed());
        EXPECT_EQ(read.IsShown(), made.IsShown());
        EXPECT_EQ(read.HasElevation(), made.HasElevation());
        EXPECT_EQ(read.GetOffset1(), made.GetOffset1());
        EXPECT_EQ(read.GetOffset2(), made.GetOffset2());
        EXPECT_EQ(read.IsIntersectionResult(), made.IsIntersectionResult());
        EXPECT_EQ(read.GetPointingErrorRms(), made.GetPointingErrorRms());
        EXPECT_EQ(read.GetApexAngle(), made.GetApexAngle());
        // For the lists only the sizes are compared here; a wrong entry inside one shows up when
        // the groups are stored again below.
        EXPECT_EQ(read.GetNoteLines().GetSize(), made.GetNoteLines().GetSize());
        EXPECT_EQ(read.GetUncertaintyField().GetSampleCount(), made.GetUncertaintyField().GetSampleCount());
        EXPECT_EQ(read.GetAuxiliaryData().GetSize(), made.GetAuxiliaryData().GetSize());
        EXPECT_EQ(read.GetTolerance().HasTolerance(), made.GetTolerance().HasTolerance());
        EXPECT_EQ(read.GetMeasurementList().GetSize(), made.GetMeasurementList().GetSize());
    }
    EXPECT_EQ(StoreGroups(*a, *b), Fixture());
}

