/*
 * Exercises a point group through its record, its point list and its editing operations. The
 * record tests build bytes, either field by field with Golden or by storing a group, and load them
 * through ReadInto. The remaining tests call the group directly and look at the points it holds,
 * mostly by index, since the order of the points is part of what is promised. The clone and rename
 * tests place the group in a TestJob, because their results depend on the neighbouring objects and
 * instruments of a collection.
 */
#include "objects/Container.h"

#include "document/measuring/CollectionInstruments.h"
#include "instruments/Instrument.h"
#include "instruments/InstrumentMeasurementArray.h"
#include "instruments/Measurement.h"
#include "platform/core/Exceptions.h"
#include "testsupport/app/TestJob.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{
// Passes on LoadRecord's result, which the tests expect to be 0 after a good read. Exceptions
// thrown while reading are not caught here, so a test can expect them.
ULONGLONG ReadInto(Container& group, const RecordBytes& bytes)
{
    return LoadRecord(bytes, [&](CArchive& ar) { group.Serialize(ar); });
}

// The object part of a version-5 object record, which carries no history and no layers.
Golden OldObjectPart(const char* name)
{
    // The chained calls append in call order, so the order here is the layout of the record. The
    // group's own version byte must come next, which is why callers append it first.
    Golden bytes;
    bytes.Byte(5).Word(1).Byte(1).Byte(1).Byte(0).String(name).Word(0).Int(0).Word(0);
    bytes.Vector3(0, 0, 0).Vector3(0, 0, 0).Word(0);
    return bytes;
}

// A version-0 point record.
Golden& OldPoint(Golden& bytes, const char* name, double x)
{
    // Returning the same buffer lets a caller chain the tag of the next point straight onto this
    // one. Only x varies between points; y and z are stored as 0.
    return bytes.Byte(0).String(name).Byte(0).Vector3(x, 0, 0);
}

// Lists the names in index order, so one comparison checks the count, the names and their order
// together.
std::vector<CString> Names(const Container& group)
{
    std::vector<CString> names;
    for (unsigned long i = 0; i < group.GetTargets().GetSize(); ++i)
        names.push_back(group.GetTargets().GetAt(i)->GetName());
    return names;
}

} // namespace

TEST(ContainerRecord, WritesVersion7InTheOrderOfTheRecord)
{
    Container group;
    group.SetName("G");
    group.AddTarget(Vector(1, 0, 0), "P1", 0.0);
    group.AddTarget(Vector(2, 0, 0), "P2", 0.0);
    group.SetExpanded(true);

    // The fields are taken out one at a time instead of through the group's own Serialize. A
    // reader and writer that changed their order together would still pass a round trip, but not
    // this test.
    Blob objectPart;
    BYTE version, listVersion, expanded;
    WeightWrapper weights;
    ContainerTargetArray targets;
    ReportOptionsXYZUncert options;
    EXPECT_EQ(LoadRecord(Store(group),
                        [&](CArchive& ar) {
                            objectPart.Serialize(ar);
                            ar >> version;
                            weights.Serialize(ar);
                            // The point list has a version byte of its own, expected to be 0,
                            // apart from the group's version 7.
                            ar >> listVersion;
                            targets.SerializeObArray(ar);
                            ar >> expanded;
                            options.Serialize(ar);
                        }),
              0u);
    EXPECT_EQ(objectPart.GetName(), "G");
    EXPECT_EQ(version, 7);
    EXPECT_EQ(listVersion, 0);
    EXPECT_EQ(targets.GetSize(), 2u);
    EXPECT_EQ(expanded, 1);
}

TEST(ContainerRecord, RoundTripKeepsTheTargetsInOrder)
{
    Container group;
    group.SetName("G");
    // The names are deliberately out of alphabetical order, so a list that sorted itself on
    // reading would fail. Each x is the character code of the name: 90, 65 and 77.
    for (const char* name : {"Z", "A", "M"})
        group.AddTarget(Vector(name[0], 0, 0), name, 0.5);
    group.GetReportOptions().m_bNotes = 1;

    Container read;
    EXPECT_EQ(ReadInto(read, Store(group)), 0u);
    EXPECT_EQ(read.GetName(), "G");
    EXPECT_EQ(Names(read), (std::vector<CString>{"Z", "A", "M"}));
    EXPECT_EQ(*read.GetTargets().GetAt(2)->GetPosition(), Vector('M', 0, 0));
    // The last argument of AddTarget comes back as the second offset.
    EXPECT_EQ(read.GetTargets().GetAt(0)->GetOffset2(), 0.5);
    EXPECT_EQ(read.GetReportOptions().m_bNotes, 1);
    // The points must belong to the group that was read into, not to the one that was stored.
    EXPECT_EQ(read.GetTargets().GetOwner(), &read);
}

TEST(ContainerRecord, ReadsVersion4WithTheOldTargetList)
{
    Golden bytes = OldObjectPart("Old");
    // The group's own version, which follows directly on the object part.
    bytes.Byte(4);
    bytes.Byte(1).Byte(0).Byte(0).Int(0).Byte(0).Byte(0).Int(0).Word(0); // weights, version 1, none
    bytes.Word(2).NewClass("Target");                                    // two points, no version byte
    // In an MFC archive the high bit of the tag marks a class already seen in this archive, and
    // the low bits give its index. 0x8001 thus refers back to the Target class introduced as the
    // first entry, so its name is not repeated.
    OldPoint(bytes, "T1", 1).Word(0x8001);
    OldPoint(bytes, "T2", 2);

    Container group;
    // The bytes end with the second point and hold no expanded flag, so the group is set to
    // collapsed beforehand and must still be collapsed after the read.
    group.SetExpanded(false);
    EXPECT_EQ(ReadInto(group, bytes), 0u);
    EXPECT_EQ(group.GetName(), "Old");
    EXPECT_EQ(Names(group), (std::vector<CString>{"T1", "T2"}));
    EXPECT_FALSE(group.IsExpanded());
}

TEST(ContainerRecord, ReadsTheGroupNameOfVersion0AndSkipsThePlacementOfVersion3)
{
    // The object part has an empty name and the group's section carries its own string, so the
    // expected name can only come from that string. Version 0 goes from the name straight to the
    // point count, with no weights between.
    Golden v0 = OldObjectPart("");
    v0.Byte(0).String("Nominals").Word(0);
    Container first;
    EXPECT_EQ(ReadInto(first, v0), 0u);
    EXPECT_EQ(first.GetName(), "Nominals");

    Golden v3 = OldObjectPart("Actuals");
    // Version 3 has a placement between the version byte and the weights. The reader must consume
    // exactly its bytes; otherwise the weights and the point count would be read from the wrong
    // position and Q would not be found.
    v3.Byte(3);
    Transform placement;
    placement.SetTranslation(9, 9, 9);
    v3.Bytes(Store(placement));
    v3.Byte(1).Byte(0).Byte(0).Int(0).Byte(0).Byte(0).Int(0).Word(0);
    v3.Word(1).NewClass("Target");
    OldPoint(v3, "Q", 3);
    Container second;
    EXPECT_EQ(ReadInto(second, v3), 0u);
    EXPECT_EQ(Names(second), (std::vector<CString>{"Q"}));
}

TEST(ContainerRecord, RejectsAnEmptyPointEntry)
{
    Container group;
    // The cast passes a null pointer typed as Target, so the list has one entry with no point
    // behind it.
    group.GetTargets().Add(static_cast<Target*>(nullptr));
    Container read;
    EXPECT_THROW(ReadInto(read, Store(group)), CArchiveException);
}

TEST(ContainerTargets, NamesAreMadeUniqueWithStars)
{
    Container group;
    // On an empty list the wanted name comes back unchanged. The call only proposes a name and
    // adds nothing, so P1 is still free for the next line.
    EXPECT_EQ(group.GetTargets().MakeUniqueTargetName("P1"), "P1");
    group.AddTarget(Vector(), "P1", 0.0);
    group.AddTarget(Vector(), "p1* ", 0.0); // names compare without case and outer blanks
    // P1 is taken, and P1* is taken by "p1* " once case and blanks are ignored, so a second star
    // is needed.
    EXPECT_EQ(group.GetTargets().MakeUniqueTargetName("P1"), "P1**");
    // The same answer as before shows that asking for a name did not reserve it.
    // AddTargetWithUniqueName applies the same rule and returns the index of the new point.
    EXPECT_EQ(group.GetTargets().GetAt(group.AddTargetWithUniqueName(Vector(), "P1").GetIndex())->GetName(), "P1**");
}

TEST(ContainerTargets, FindsByNameAndByObject)
{
    Container group;
    group.AddTarget(Vector(), "A", 0.0);
    group.AddTarget(Vector(), "B", 0.0);
    group.AddTarget(Vector(), "b", 0.0);
    TargetIndex found;
    // Both B at index 1 and b at index 2 match this search, and the first one in the list is
    // returned.
    EXPECT_TRUE(group.GetTargets().FindTarget(" B", found));
    EXPECT_EQ(found.GetIndex(), 1);
    EXPECT_FALSE(group.GetTargets().FindTarget("C", found));
    // Searching by pointer goes by identity, so it reaches the third point, which a search by name
    // would never return while B stands before it.
    EXPECT_TRUE(group.GetTargets().FindTargetByPointer(group.GetTargets().GetAt(2), found));
    EXPECT_EQ(found.GetIndex(), 2);
    // This point was never added to the group, so it must not be found.
    Target stranger;
    EXPECT_FALSE(group.GetTargets().FindTargetByPointer(&stranger, found));
    // With three points the valid indices are 0 to 2. An index one past the end throws instead of
    // giving null.
    EXPECT_THROW(group.GetTargets().GetTarget(TargetIndex(3)), CInvalidArgException);

    // The order is now b, B, A. That is why "a" is found at index 2 below, after New has been
    // appended at 3.
    group.GetTargets().Swap(0, 2);
    EXPECT_EQ(group.GetTargets().FindOrAddTarget("New").GetIndex(), 3); // appended, never sorted in
    EXPECT_EQ(group.GetTargets().FindOrAddTarget("a").GetIndex(), 2);
}

TEST(Container, SetOrAddMovesAnExistingPointAndKeepsItsMeasurements)
{
    Container group;
    group.AddTarget(Vector(), "P1", 0.0);
    // This reference is used after the move below, so the checks also show that SetOrAddTarget
    // changes the existing point in place and does not replace it.
    Target& point = *group.GetTargets().GetAt(0);
    point.SetMeasured(true);
    point.GetMeasurementList().Add(new MeasurementRef);
    EXPECT_EQ(group.SetOrAddTarget(Vector(5, 5, 5), "P1").GetIndex(), 0);
    EXPECT_EQ(*point.GetPosition(), Vector(5, 5, 5));
    // A position typed in is no longer a measured one, so the flag goes, while the list of
    // measurements stays attached.
    EXPECT_FALSE(point.IsMeasured());
    EXPECT_TRUE(point.HasMeasurements());
    // A name not yet in the group is appended, here behind P1 at index 1.
    EXPECT_EQ(group.SetOrAddTarget(Vector(), "P2").GetIndex(), 1);
}

TEST(Container, AddsCopiesAndRenames)
{
    Container group;
    Target source;
    source.SetName("S");
    *source.GetPosition() = Vector(1, 2, 3);
    source.SetOffsets(0.1, 0.2);
    source.GetNoteLines().Add("n");
    // The copy takes position and offsets from the source but its name from the second argument.
    TargetIndex index = group.AddTargetCopy(source, "C");
    // The reference is held across the rename below, which changes the name on the same object.
    const Target& copy = *group.GetTargets().GetTarget(index);
    EXPECT_EQ(copy.GetName(), "C");
    EXPECT_EQ(*copy.GetPosition(), Vector(1, 2, 3));
    EXPECT_EQ(copy.GetOffset2(), 0.2);

    EXPECT_TRUE(group.RenameTarget(index, "D"));
    EXPECT_EQ(copy.GetName(), "D");
    // The group has one point, so index 1 is out of range. RenameTarget reports that with false,
    // where GetTarget throws.
    EXPECT_FALSE(group.RenameTarget(TargetIndex(1), "E"));
}

TEST(Container, CountsNeighboursWithinHalfTheSpacing)
{
    Container group;
    int maximum, minimum;
    // Both outputs are uninitialised here, so the call has to set them to 0 even when there are no
    // points.
    EXPECT_TRUE(group.CountNeighbours(10, maximum, minimum));
    EXPECT_EQ(maximum, 0);
    EXPECT_EQ(minimum, 0);
    // Half of the spacing 10 is 5. The points at 0 and 4 lie 4 apart and count each other, while
    // the point at 20 is 16 from its nearest and counts none, giving a maximum of 1 and a minimum
    // of 0. All three share the name P, which AddTarget accepts.
    for (double x : {0.0, 4.0, 20.0})
        group.AddTarget(Vector(x, 0, 0), "P", 0.0);
    EXPECT_TRUE(group.CountNeighbours(10, maximum, minimum));
    EXPECT_EQ(maximum, 1);
    EXPECT_EQ(minimum, 0);
}

TEST(Container, MirrorNegatesZInThePlaneAndLeavesPointsNominal)
{
    Container group;
    group.AddTarget(Vector(1, 2, 3), "P1", 0.0);
    group.GetTargets().GetAt(0)->SetMeasured(true);
    // The mirror plane is the XY plane of the given transform. The identity puts it at z = 0, so 3
    // becomes -3.
    group.Mirror(Transform());
    EXPECT_EQ(*group.GetTargets().GetAt(0)->GetPosition(), Vector(1, 2, -3));
    EXPECT_FALSE(group.GetTargets().GetAt(0)->IsMeasured());

    Transform raised;
    raised.SetTranslation(0, 0, 10);
    // The plane is now z = 10 and the point starts from the mirrored z of -3: 2 * 10 - (-3) = 23.
    group.Mirror(raised);
    ExpectVectorNear(*group.GetTargets().GetAt(0)->GetPosition(), Vector(1, 2, 23));
}

TEST(Container, ShowingAGroupShowsEveryPoint)
{
    Container group;
    group.AddTarget(Vector(), "P1", 0.0);
    group.AddTarget(Vector(), "P2", 0.0);
    // Hidden on its own, so that showing the group later has something to undo.
    group.GetTargets().GetAt(1)->SetShown(false);
    group.SetVisible(false, true);
    EXPECT_TRUE(group.IsHidden());
    EXPECT_TRUE(group.GetTargets().GetAt(0)->IsShown()); // hiding leaves the points alone
    group.SetVisible(true, true);
    EXPECT_FALSE(group.IsHidden());
    EXPECT_TRUE(group.GetTargets().GetAt(1)->IsShown());

    // Highlighting, like showing, is passed on to the points, and the toggle further down clears
    // it from them as well.
    group.SetHighlighted(true);
    EXPECT_TRUE(group.IsHighlighted());
    EXPECT_TRUE(group.GetTargets().GetAt(1)->IsHighlighted());

    // The tree's "Show" and "Highlight" turn the group over, points and all.
    group.ToggleShow();
    EXPECT_TRUE(group.IsHidden());
    group.ToggleShow();
    EXPECT_FALSE(group.IsHidden());
    group.ToggleHighlight();
    EXPECT_FALSE(group.IsHighlighted());
    EXPECT_FALSE(group.GetTargets().GetAt(0)->IsHighlighted());
}

TEST(ContainerMove, MovesFromTheSavedPositionsAndCancels)
{
    Container group;
    group.AddTarget(Vector(1, 0, 0), "P1", 0.0);
    Target& point = *group.GetTargets().GetAt(0);
    point.SetMeasured(true);
    point.GetMeasurementList().Add(new MeasurementRef);
    point.GetUncertaintyField().AddSample(Vector(1, 0, 0));

    Transform turn; // a quarter turn about Z and a shift along Z
    turn.SetRotation(0, 0, 90);
    turn.SetTranslation(0, 0, 5);
    // Saves the positions and uncertainty samples that each following move starts from. It has to
    // come before the first move.
    group.BeginMove();
    group.MoveScaledFromOriginal(turn, 1.0, Vector());
    // The second call replaces the first and does not add to it. From the saved (1, 0, 0), scaling
    // gives (2, 0, 0), the turn (0, 2, 0) and the shift (0, 2, 5). Starting from the first call's
    // (0, 1, 5) would end up elsewhere.
    group.MoveScaledFromOriginal(turn, 2.0, Vector());
    ExpectVectorNear(*point.GetPosition(), Vector(0, 2, 5));
    ExpectVectorNear(point.GetUncertaintyField().GetSample(0), Vector(0, 1, 0)); // turned, not shifted
    EXPECT_FALSE(point.IsMeasured());
    EXPECT_TRUE(point.HasMeasurements());

    group.CancelMove();
    // Compared exactly, without a tolerance: the saved values are put back, not worked out by
    // turning backwards, which would leave rounding errors.
    EXPECT_EQ(*point.GetPosition(), Vector(1, 0, 0));
    EXPECT_EQ(point.GetUncertaintyField().GetSample(0), Vector(1, 0, 0));
    // Drops the saved states, after which a further move has nothing to start from.
    group.EndMove();

    group.AddTarget(Vector(7, 0, 0), "Later", 0.0);
    group.MoveScaledFromOriginal(turn, 1.0, Vector()); // no move states left: nothing moves
    EXPECT_EQ(*group.GetTargets().GetAt(1)->GetPosition(), Vector(7, 0, 0));
}

TEST(Container, ProjectsOntoTheNearestPoint)
{
    Container group;
    // Values other than zero, so outputs left untouched by the call would be noticed.
    Vector closest(9, 9, 9), normal(9, 9, 9);
    // An empty group still reports success and sets both outputs to zero. A caller cannot tell
    // from the return value that there was no point.
    EXPECT_TRUE(group.ProjectPoint(Vector(1, 1, 1), closest, normal));
    EXPECT_EQ(closest, Vector());
    EXPECT_EQ(normal, Vector());

    group.AddTarget(Vector(0, 0, 0), "A", 0.0);
    group.AddTarget(Vector(4, 0, 0), "B", 0.0);
    group.AddTarget(Vector(2, 3, 0), "C", 0.0);
    // A and B are both 2 away and C is 3 away.
    EXPECT_TRUE(group.ProjectPoint(Vector(2, 0, 0), closest, normal));
    EXPECT_EQ(closest, Vector(0, 0, 0)); // A and B are equally near: the first wins
    // The normal is the unit vector from the nearest point towards the given one, here from (0, 0,
    // 0) to (2, 0, 0).
    EXPECT_EQ(normal, Vector(1, 0, 0));
}

TEST(Container, BoundsAndLocation)
{
    Container group;
    Vector minimum(1, 1, 1), maximum(1, 1, 1);
    group.GetBounds(Transform(), minimum, maximum);
    // Without points the minimum passed in is left as it was.
    EXPECT_EQ(minimum, Vector(1, 1, 1));
    group.AddTarget(Vector(-2, 5, 0), "A", 0.0);
    group.AddTarget(Vector(3, 0, 4), "B", 0.0);
    group.GetBounds(Transform(), minimum, maximum);
    // Each axis is taken separately: the lowest x comes from A and the lowest y from B, so the
    // corner need not be a point of the group.
    EXPECT_EQ(minimum, Vector(-2, 0, 0));
    EXPECT_EQ(maximum, Vector(3, 5, 4));
    Vector location;
    // A group has no single location, even when it holds points.
    EXPECT_FALSE(group.GetLocation(location));
    EXPECT_EQ(group.GetTypeName(), "Point Group");
}

TEST(Container, CloneCopiesThePointsUnderAUniqueName)
{
    TestJob job;
    Collection& a = job.AddCollection("A");
    Container& group = job.AddGroup(a, "G", 3);
    group.GetTargets().GetAt(0)->GetMeasurementList().Add(new MeasurementRef);
    // A plane already called G* stands in the same collection. Names need to be unique only among
    // groups, so the clone may still take that name.
    job.AddObject<TestPlane>(a, "G*");

    // Clone hands over a new object that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<Blob> copy(group.Clone());
    auto* clone = DYNAMIC_DOWNCAST(Container, copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), "G*"); // a plane of that name does not count
    EXPECT_EQ(Names(*clone), Names(group));
    // Names and points are copied, but the links to measurements stay with the original.
    EXPECT_FALSE(clone->GetTargets().GetAt(0)->HasMeasurements());
}

TEST(Container, RenamingAPointRenamesItsMeasurements)
{
    TestJob job;
    Collection& a = job.AddCollection("A");
    Container& group = job.AddGroup(a, "G", 2);
    auto* instrument = new Instrument;
    a.GetInstruments().Add(instrument);
    for (const char* name : {"P1", "q ", "P2"}) {
        auto* measurement = new Measurement;
        measurement->SetTargetName(name);
        // The array's size before the addition is used, so the three times are 1000, 1001 and 1002
        // in index order.
        measurement->SetTime(1000 + instrument->GetMeasurements().GetSize());
        instrument->GetMeasurements().Add(measurement);
    }
    Target& point = *group.GetTargets().GetAt(0);
    // The references go in as measurement 1, then 0, so the first in the point's list is not the
    // earliest. P2 gets no reference and must keep its name.
    for (int i : {1, 0})
        point.GetMeasurementList().Add(new MeasurementRef(instrument->GetRef(), MeasurementIndex(i)));

    EXPECT_TRUE(group.RenameTarget(TargetIndex(0), "Q"));
    EXPECT_EQ(instrument->GetMeasurements().GetAt(0)->GetTargetName(), "Q");
    EXPECT_EQ(instrument->GetMeasurements().GetAt(1)->GetTargetName(), "q "); // already the same name
    EXPECT_EQ(instrument->GetMeasurements().GetAt(2)->GetTargetName(), "P2");
    // Measurement 1 heads the list, so its time of 1001 is returned and not the earlier 1000.
    EXPECT_EQ(point.GetTime(job.database), 1001); // the time of the first measurement in the list
}

TEST(Container, RandomPointsAreNamedByTheirIndexAndLieInTheBox)
{
    Container group;
    group.AddTarget(Vector(), "A", 0.0);
    group.AddTarget(Vector(), "B", 0.0);
    // The numbers in the names are list indices, so with two points present they start at r2. The
    // box has no depth in z, so z must be exactly 10.
    group.AddRandomTargets(3, Vector(-1, 0, 10), Vector(1, 2, 10));
    EXPECT_EQ(Names(group), (std::vector<CString>{"A", "B", "r2", "r3", "r4"}));
    for (unsigned long i = 2; i < 5; ++i) {
        const Vector& p = *group.GetTargets().GetAt(i)->GetPosition();
        EXPECT_TRUE(p.x >= -1 && p.x <= 1 && p.y >= 0 && p.y <= 2 && p.z == 10) << i;
    }
}
