/*
 * Checks how a measured point is stored, read from current and older records, copied, scaled and
 * kept in step when instruments, measurements or collections go away. The helpers at the top fill
 * a point, and a second set builds the same point's record by hand, so bytes and values can be
 * compared separately. Much of the work concerns the rarely used values (intersection data, notes,
 * uncertainty samples, auxiliary data, tolerance, measurements): a point without them must give
 * the blank form, and points sharing one archive must not pick up each other's values.
 */
#include "objects/Target.h"

#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Nests the collection, instrument and measurement indices into one reference, so the tests can
// write Shot(0, 1, 2).
MeasurementRef Shot(int collection, int instrument, int measurement)
{
    return MeasurementRef(InstrumentRef(CollectionRef(CollectionIndex(collection)), InstrumentIndex(instrument)),
                          MeasurementIndex(measurement));
}

// Hands back LoadRecord's result, which the tests expect to be 0 when the record has been read to
// its end.
ULONGLONG ReadInto(Target& target, const RecordBytes& bytes)
{
    return LoadRecord(bytes, [&](CArchive& ar) { target.Serialize(ar); });
}

// A measured point with every stored field set.
void Fill(Target& t)
{
    t.SetName("P7");
    t.SetMeasured(true);
    t.SetComputed(true);
    // The arguments are the intersection flag, the pointing error RMS and the apex angle. The
    // record stores them in another order, with the RMS before the flag.
    t.SetIntersectionResult(true, 0.25, 12.5);
    t.SetShown(false);
    t.SetOffsets(1.5, 2.5);
    t.GetNoteLines().Add("left");
    t.GetUncertaintyField().AddSample(Vector(0.5, 0, 0));
    t.SetHasElevation(true);
    t.GetMeasurementList().Add(new MeasurementRef(Shot(0, 1, 2)));
    t.GetMeasurementList().Add(new MeasurementRef(Shot(1, 0, 4)));
    *t.GetPosition() = Vector(1, 2, 3);
}
} // namespace

TEST(TargetRecord, WritesVersion10InTheOrderOfTheRecord)
{
    Target t;
    Fill(t);
    const RecordBytes bytes = Store(t);

    // Read the record back field by field as the record lays it out.
    BYTE version, measured, computed, intersection, shown, elevation;
    CString name;
    double rms, apex, offset1, offset2;
    CStringArray notes;
    TarvoUncertaintyField field;
    AuxiliaryDataWrapper aux;
    PointToleranceWrapper tolerance;
    TargetShotList shots;
    Vector position;
    EXPECT_EQ(LoadRecord(bytes,
                        [&](CArchive& ar) {
                            // The variables must be read in exactly this order and with these
                            // types. A single byte too many or too few would shift all the fields
                            // after it.
                            ar >> version >> name >> measured >> computed >> rms >> intersection >> apex >> shown >>
                                offset1;
                            // The notes lie between the two offsets, so the offsets cannot be read
                            // as a pair.
                            notes.Serialize(ar);
                            ar >> offset2;
                            field.Serialize(ar);
                            aux.Serialize(ar);
                            tolerance.Serialize(ar);
                            ar >> elevation;
                            // The list is read by the same SerializeObArray call that stores it,
                            // after the elevation flag and before the position.
                            shots.SerializeObArray(ar);
                            position.Serialize(ar);
                        }),
              0u);
    EXPECT_EQ(version, 10);
    EXPECT_EQ(name, "P7");
    EXPECT_EQ(measured, 1);
    EXPECT_EQ(computed, 1);
    EXPECT_EQ(rms, 0.25);
    EXPECT_EQ(intersection, 1);
    EXPECT_EQ(apex, 12.5);
    EXPECT_EQ(shown, 0);
    EXPECT_EQ(offset1, 1.5);
    EXPECT_EQ(notes[0], "left");
    EXPECT_EQ(offset2, 2.5);
    EXPECT_EQ(field.GetSampleCount(), 1);
    EXPECT_EQ(elevation, 1);
    EXPECT_EQ(shots.GetSize(), 2u);
    EXPECT_EQ(position, Vector(1, 2, 3)); // the position always comes last
}

TEST(TargetRecord, RoundTripKeepsTheMeasuredPoint)
{
    Target t;
    Fill(t);
    Target read;
    EXPECT_EQ(ReadInto(read, Store(t)), 0u);
    EXPECT_EQ(read.GetName(), "P7");
    EXPECT_TRUE(read.IsMeasured());
    EXPECT_TRUE(read.HasIntersectionResult());
    EXPECT_FALSE(read.IsShown());
    EXPECT_EQ(read.GetOffset2(), 2.5);
    EXPECT_TRUE(read.HasElevation());
    // An ASSERT, because the next line indexes entry 1 and must not run on a shorter list.
    ASSERT_EQ(read.GetMeasurementList().GetSize(), 2u);
    EXPECT_EQ(read.GetMeasurementList()[1], Shot(1, 0, 4));
    EXPECT_EQ(*read.GetPosition(), Vector(1, 2, 3));
}

TEST(TargetRecord, ReadsOlderForms)
{
    // The version 0 form has just the name, the measured flag and the position.
    const RecordBytes v0 = Golden().Byte(0).String("T1").Byte(1).Vector3(1, 2, 3);
    Target first;
    EXPECT_EQ(ReadInto(first, v0), 0u);
    EXPECT_EQ(first.GetName(), "T1");
    EXPECT_TRUE(first.IsMeasured());
    // The old record has no shown flag, and such a point counts as shown. The other missing fields
    // come out as false, zero or empty.
    EXPECT_TRUE(first.IsShown());
    EXPECT_FALSE(first.IsComputed());
    EXPECT_EQ(first.GetOffset1(), 0.0);
    EXPECT_FALSE(first.HasMeasurements());
    EXPECT_EQ(*first.GetPosition(), Vector(1, 2, 3));

    // Version 4 already has the intersection values, the shown flag, the first offset and the
    // notes, but the position follows straight after the notes.
    const RecordBytes v4 = Golden()
                         .Byte(4)
                         .String("T2")
                         .Byte(0)
                         .Byte(1)
                         .Double(0.5)
                         .Byte(1)
                         .Double(30)    // computed, RMS, intersection, apex
                         .Byte(0)       // shown
                         .Double(0.125) // offset 1
                         .Word(1)
                         .String("n") // notes
                         .Vector3(4, 5, 6);
    Target second;
    EXPECT_EQ(ReadInto(second, v4), 0u);
    EXPECT_TRUE(second.IsComputed());
    // The flag 1 together with the apex angle 30 is enough for a valid intersection result.
    EXPECT_TRUE(second.HasIntersectionResult());
    EXPECT_FALSE(second.IsShown());
    EXPECT_EQ(second.GetOffset1(), 0.125);
    EXPECT_EQ(second.GetOffset2(), 0.0);
    EXPECT_EQ(second.GetNoteLines()[0], "n");
    EXPECT_FALSE(second.GetUncertaintyField().HasSamples());
    EXPECT_EQ(*second.GetPosition(), Vector(4, 5, 6));
}

// Points read one after another: plain ones between points with notes, samples and measurements, and
// a point cut short in the middle. Each keeps exactly its own rarely used values.
TEST(TargetRecord, PointsReadInARowKeepOnlyTheirOwnValues)
{
    Target full;
    Fill(full);
    Target plain;
    plain.SetName("plain");
    Target noted;
    noted.GetNoteLines().Add("right");
    const RecordBytes fullBytes = Store(full), plainBytes = Store(plain), notedBytes = Store(noted);
    // The 30 bytes cut off lie behind the notes and the uncertainty samples, so both have been
    // read by the time the data runs out.
    const RecordBytes cutShort(fullBytes.begin(), fullBytes.end() - 30);

    auto expectPlain = [](const Target& t) {
        EXPECT_EQ(t.GetNoteLines().GetSize(), 0u);
        EXPECT_FALSE(t.IsIntersectionResult());
        EXPECT_FALSE(t.GetUncertaintyField().HasSamples());
        EXPECT_FALSE(t.HasMeasurements());
    };
    Target first, second, third, fourth;
    EXPECT_EQ(ReadInto(first, plainBytes), 0u);
    EXPECT_EQ(ReadInto(second, fullBytes), 0u);
    // The failed read stands between the full point and the noted one on purpose: values left over
    // from it would turn up in third or fourth.
    Target broken;
    EXPECT_THROW(ReadInto(broken, cutShort), CArchiveException);
    EXPECT_EQ(ReadInto(third, notedBytes), 0u);
    EXPECT_EQ(ReadInto(fourth, plainBytes), 0u);

    // The checks wait until all five reads are done, so a later read that disturbed an earlier
    // point would be noticed as well.
    expectPlain(first);
    expectPlain(fourth);
    ASSERT_EQ(second.GetNoteLines().GetSize(), 1u);
    EXPECT_EQ(second.GetNoteLines()[0], "left");
    EXPECT_EQ(second.GetMeasurementList().GetSize(), 2u);
    EXPECT_TRUE(second.GetUncertaintyField().HasSamples());
    ASSERT_EQ(third.GetNoteLines().GetSize(), 1u);
    EXPECT_EQ(third.GetNoteLines()[0], "right");
    EXPECT_FALSE(third.IsIntersectionResult());
    EXPECT_FALSE(third.GetUncertaintyField().HasSamples());
    EXPECT_FALSE(third.HasMeasurements());
}

TEST(TargetRecord, RejectsAnEmptyMeasurementReference)
{
    Target t;
    // The list accepts a null entry in memory. Storing the point and reading it back, taken as one
    // step, has to end in a CArchiveException.
    t.GetMeasurementList().Add(static_cast<MeasurementRef*>(nullptr));
    Target read;
    EXPECT_THROW(ReadInto(read, Store(t)), CArchiveException);
}

namespace
{
// A point of its own fields only, each set apart from its default.
void FillOwn(Target& t, const std::string& name, double base)
{
    // The number base tells points apart: base 4 gives offsets 4.5 and 5.5 and position (4, 5, 6).
    // Halves and small whole numbers are exact as doubles, so ExpectOwn can compare without a
    // tolerance.
    t.SetName(CString(name));
    t.SetMeasured(true);
    t.SetComputed(true);
    t.SetShown(false);
    t.SetOffsets(base + 0.5, base + 1.5);
    t.SetHasElevation(true);
    *t.GetPosition() = Vector(base, base + 1, base + 2);
}

// Counterpart of FillOwn. Its formulas and those of FillOwn and OwnRecord have to change together.
void ExpectOwn(const Target& t, const std::string& name, double base)
{
    EXPECT_EQ(t.GetName(), CString(name));
    EXPECT_TRUE(t.IsMeasured());
    EXPECT_TRUE(t.IsComputed());
    EXPECT_FALSE(t.IsShown());
    EXPECT_EQ(t.GetOffset1(), base + 0.5);
    EXPECT_EQ(t.GetOffset2(), base + 1.5);
    EXPECT_TRUE(t.HasElevation());
    EXPECT_EQ(*t.GetPosition(), Vector(base, base + 1, base + 2));
}

// The record of such a point, by hand: its fields with a blank rarely used part between them.
Golden OwnRecord(const std::string& name, double base)
{
    // The blank part is not one block: it surrounds the shown flag, both offsets and the elevation
    // flag. An empty list shows as a zero count, and the uncertainty field, auxiliary data and
    // tolerance each keep a version byte of 0.
    return Golden()
        .Byte(10)
        .String(name)
        .Byte(1)
        .Byte(1)
        .Double(0)
        .Byte(0)
        .Double(0) // RMS, intersection, apex
        .Byte(0)
        .Double(base + 0.5)
        .Word(0) // notes
        .Double(base + 1.5)
        .Byte(0)
        .Word(0)
        .Byte(0)
        .Word(0)
        .Byte(0)
        .Int(0) // uncertainty field, auxiliary data, tolerance
        .Byte(1)
        .Word(0) // measurements
        .Vector3(base, base + 1, base + 2);
}
} // namespace

// A point without its rarely used part and one whose part is there but empty, each written after an
// object the archive has mapped: both give the blank form, which reads back, and no cut of it does.
TEST(TargetRecord, APointWithoutItsRarelyUsedPartWritesTheBlankForm)
{
    MeasurementRef shot = Shot(0, 1, 2);
    // The bytes of the mapped object by itself, to be put in front of the expected point.
    const RecordBytes before = StoreRecord([&](CArchive& ar) { ar << &shot; });
    const RecordBytes expected = Golden().Bytes(before).Bytes(OwnRecord("P1", 4));
    Target bare, emptied;
    FillOwn(bare, "P1", 4);
    FillOwn(emptied, "P1", 4);
    // Adding a note and removing it again leaves the point with its rarely used part in place but
    // no value in it.
    emptied.GetNoteLines().Add("gone");
    emptied.GetNoteLines().RemoveAll();
    for (Target* t : {&bare, &emptied}) {
        const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
            // Writing the object first means the archive's object map is no longer empty when the
            // point is stored. The point's bytes must not depend on that.
            ar << &shot;
            t->Serialize(ar);
        });
        EXPECT_EQ(bytes, expected);
    }
    Target read;
    EXPECT_EQ(LoadRecord(expected,
                         [&](CArchive& ar) {
                             // Reads past the leading object. ReadObject returns a new object that
                             // the caller owns, so it is deleted at once.
                             delete ar.ReadObject(nullptr);
                             read.Serialize(ar);
                         }),
              0u);
    ExpectOwn(read, "P1", 4);
    EXPECT_EQ(read.GetNoteLines().GetSize(), 0u);
    EXPECT_TRUE(EveryPrefixThrows<Target>(OwnRecord("P1", 4)));
}

// Points whose rarely used part holds one value, each between two plain points: written and read
// through the same code, it keeps its value and the plain points around it keep theirs.
TEST(TargetRecord, EachRarelyUsedValueSurvivesBetweenPlainPoints)
{
    struct Case {
        const char* what;
        // Sets one rarely used value on a point that FillOwn has already filled.
        std::function<void(Target&)> set;
        // Tells whether a point has that value. It must hold for the middle point and fail for
        // both neighbours.
        std::function<bool(const Target&)> has;
    };
    // The lambda for the auxiliary reading captures this object by reference, so it has to outlive
    // the loop over the cases.
    AuxiliaryShotData reading;
    reading.m_name = "T";
    reading.m_value = 2.5;
    const Case cases[] = {
        {"intersection flag", [](Target& t) { t.SetIntersectionResult(true, 0, 0); },
         [](const Target& t) { return t.IsIntersectionResult(); }},
        {"pointing error", [](Target& t) { t.SetIntersectionResult(false, 0.25, 0); },
         [](const Target& t) { return t.GetPointingErrorRms() == 0.25; }},
        {"apex angle", [](Target& t) { t.SetIntersectionResult(false, 0, 12.5); },
         [](const Target& t) { return t.GetApexAngle() == 12.5; }},
        {"note", [](Target& t) { t.GetNoteLines().Add("n"); },
         [](const Target& t) { return t.GetNoteLines().GetSize() == 1 && t.GetNoteLines()[0] == "n"; }},
        {"uncertainty sample", [](Target& t) { t.GetUncertaintyField().AddSample(Vector(0.5, 0, 0)); },
         [](const Target& t) { return t.GetUncertaintyField().GetSampleCount() == 1; }},
        {"auxiliary reading", [&](Target& t) { t.GetAuxiliaryData().SetOrAdd(reading); },
         [](const Target& t) { return t.GetAuxiliaryData().GetSize() == 1 && t.GetAuxiliaryData()[0].m_value == 2.5; }},
        {"tolerance", [](Target& t) { t.GetTolerance().CreateTolerance(); },
         [](const Target& t) { return t.GetTolerance().HasTolerance() != 0; }},
        {"measurement", [](Target& t) { t.GetMeasurementList().Add(new MeasurementRef(Shot(0, 1, 2))); },
         [](const Target& t) { return t.HasMeasurements() && t.GetMeasurementList()[0] == Shot(0, 1, 2); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Target first, odd, last;
        FillOwn(first, "A", 1);
        FillOwn(odd, "B", 2);
        // Has to come after FillOwn and touch none of the fields that ExpectOwn checks, or the
        // middle point would fail there.
        c.set(odd);
        FillOwn(last, "C", 3);
        // The three points share one archive, so a wrong length in the middle record would also
        // spoil the last point.
        const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
            for (Target* t : {&first, &odd, &last})
                t->Serialize(ar);
        });
        Target a, b, z;
        EXPECT_EQ(LoadRecord(bytes,
                             [&](CArchive& ar) {
                                 for (Target* t : {&a, &b, &z})
                                     t->Serialize(ar);
                             }),
                  0u);
        ExpectOwn(a, "A", 1);
        ExpectOwn(b, "B", 2);
        ExpectOwn(z, "C", 3);
        EXPECT_TRUE(c.has(b));
        // Neither neighbour may show the value: the first was handled before it was set, the last
        // after it.
        EXPECT_FALSE(c.has(a) || c.has(z));
    }
}

// A blank form with one byte of its rarely used part changed is read in full: the value is taken, or
// a version byte is passed over, and the next point still reads right.
TEST(TargetRecord, ARecordOneByteOffTheBlankFormIsReadInFull)
{
    // The rest of the record after the version and the name: measured, computed, RMS at 2, the
    // intersection flag at 10, the apex angle at 11, shown, offset 1, notes, offset 2, the versions of
    // the uncertainty field at 38, the auxiliary data at 41 and the tolerance at 44.
    const std::size_t rest = Golden().Byte(10).String("B").bytes().size();
    struct Case {
        const char* what;
        // Offset counted from the measured flag, which is 0.
        std::size_t at;
        BYTE value;
        std::function<bool(const Target&)> check;
    };
    // The two doubles are changed in their highest byte, the last one in little-endian order. RMS
    // fills offsets 2 to 9, and 0x3F at 9 gives 2 to the power -15; the apex angle fills 11 to 18,
    // and 0x40 at 18 gives 2.0.
    const Case cases[] = {
        {"intersection flag", 10, 1, [](const Target& t) { return t.IsIntersectionResult(); }},
        {"pointing error", 9, 0x3F, [](const Target& t) { return t.GetPointingErrorRms() == std::ldexp(1.0, -15); }},
        {"apex angle", 18, 0x40, [](const Target& t) { return t.GetApexAngle() == 2.0; }},
        {"uncertainty field version", 38, 1, [](const Target& t) { return !t.GetUncertaintyField().HasSamples(); }},
        {"auxiliary data version", 41, 1, [](const Target& t) { return t.GetAuxiliaryData().GetSize() == 0; }},
        {"tolerance version", 44, 1, [](const Target& t) { return !t.GetTolerance().HasTolerance(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RecordBytes bytes = Golden().Bytes(OwnRecord("B", 2)).Bytes(OwnRecord("C", 3));
        // The changed byte falls in the first of the two records; the second stays blank and shows
        // whether the first read stopped at the right place.
        bytes[rest + c.at] = c.value;
        Target b, z;
        EXPECT_EQ(LoadRecord(bytes,
                             [&](CArchive& ar) {
                                 b.Serialize(ar);
                                 z.Serialize(ar);
                             }),
                  0u);
        ExpectOwn(b, "B", 2);
        ExpectOwn(z, "C", 3);
        EXPECT_TRUE(c.check(b));
    }
}

// Plain points with names of many lengths: their records fall across the archive's flushes on
// writing and its refills on reading at every offset, and each is the blank form and reads back.
TEST(TargetRecord, PlainPointsAcrossTheBufferRefillsReadBack)
{
    // Lengths run from 1 to 90 and the letter cycles through the alphabet: 0 gives one a, 89 gives
    // 90 letters, 90 starts again with a single m.
    auto name = [](int i) { return std::string(std::size_t(i % 90 + 1), char('a' + i % 26)); };
    std::vector<std::unique_ptr<Target>> points;
    Golden expected;
    for (int i = 0; i < 300; ++i) {
        points.push_back(std::make_unique<Target>());
        // The index also serves as base, so neighbouring points differ in their offsets and
        // position as well as in name.
        FillOwn(*points.back(), name(i), i);
        expected.Bytes(OwnRecord(name(i), i));
    }
    const RecordBytes bytes = StoreRecord([&](CArchive& ar) {
        for (auto& point : points)
            point->Serialize(ar);
    });
    // Reading on makes sense only if the bytes are right, so a mismatch ends the test here.
    ASSERT_EQ(bytes, expected.bytes());

    CMemFile file(bytes);
    // A buffer of 512 bytes holds just a few of these records, each over 70 bytes long, so the
    // loop goes through many refills.
    CArchive ar(&file, CArchive::load, 512);
    // The loop stops at the first point that fails, since one wrong length would make the points
    // after it fail too.
    for (int i = 0; i < 300 && !HasFailure(); ++i) {
        SCOPED_TRACE(i);
        Target read;
        read.Serialize(ar);
        ExpectOwn(read, name(i), i);
    }
    EXPECT_EQ(ar.BytesLeft(), 0u);
}

TEST(Target, IntersectionResultNeedsAnApexAngle)
{
    Target t;
    // The flag is set, but an apex angle of 1e-9 counts as none. With 0.5 the result is valid, and
    // clearing the flag makes it invalid again whatever the angle.
    t.SetIntersectionResult(true, 0.1, 1e-9);
    EXPECT_FALSE(t.HasIntersectionResult());
    t.SetIntersectionResult(true, 0.1, 0.5);
    EXPECT_TRUE(t.HasIntersectionResult());
    t.SetIntersectionResult(false, 0.1, 0.5);
    EXPECT_FALSE(t.HasIntersectionResult());
}

TEST(Target, CloneAndCopyTakeTheNominalValuesOnly)
{
    Target t;
    Fill(t);
    // Clone returns a new object that the caller owns. Name, position, notes, shown flag and
    // offsets come along; the measured flag, measurements and uncertainty samples do not.
    std::unique_ptr<Target> copy(t.Clone());
    EXPECT_EQ(copy->GetName(), "P7");
    EXPECT_EQ(*copy->GetPosition(), Vector(1, 2, 3));
    EXPECT_EQ(copy->GetNoteLines()[0], "left");
    EXPECT_FALSE(copy->IsShown());
    EXPECT_EQ(copy->GetOffset1(), 1.5);
    EXPECT_FALSE(copy->IsMeasured());
    EXPECT_FALSE(copy->HasMeasurements());
    EXPECT_FALSE(copy->GetUncertaintyField().HasSamples());

    Target values;
    // Set to the opposite of the source, which is hidden, to show that CopyValues leaves the
    // receiver's shown flag alone whereas Clone copies it.
    values.SetShown(true);
    values.CopyValues(t);
    EXPECT_EQ(values.GetName(), "P7");
    EXPECT_TRUE(values.IsShown());
    EXPECT_EQ(values.GetOffset2(), 2.5);
    // The text form puts a semicolon after the note even when there is just one.
    EXPECT_EQ(values.GetNotesText(), "left;");
}

TEST(Target, ScalesPositionOffsetsAndUncertainty)
{
    Target t;
    Fill(t);
    // Factor 2 turns position (1, 2, 3) into (2, 4, 6), the offsets 1.5 and 2.5 into 3 and 5, and
    // the sample (0.5, 0, 0) into (1, 0, 0).
    t.Scale(2.0);
    EXPECT_EQ(*t.GetPosition(), Vector(2, 4, 6));
    EXPECT_EQ(t.GetOffset1(), 3.0);
    EXPECT_EQ(t.GetOffset2(), 5.0);
    EXPECT_EQ(t.GetUncertaintyField().GetSample(0), Vector(1, 0, 0));
}

TEST(Target, LosesItsMeasuredFlagWithItsLastMeasurement)
{
    Target t;
    t.SetMeasured(true);
    t.GetMeasurementList().Add(new MeasurementRef(Shot(0, 1, 0)));
    t.GetMeasurementList().Add(new MeasurementRef(Shot(0, 1, 2)));
    t.GetMeasurementList().Add(new MeasurementRef(Shot(0, 2, 1)));

    // Instrument 1 leaves collection 0: its references go, the later instrument's move down.
    EXPECT_TRUE(t.OnInstrumentRemoved(InstrumentRef(CollectionRef(CollectionIndex(0)), InstrumentIndex(1))));
    ASSERT_EQ(t.GetMeasurementList().GetSize(), 1u);
    EXPECT_EQ(t.GetMeasurementList()[0], Shot(0, 1, 1));
    EXPECT_TRUE(t.IsMeasured());

    // Returns false because no reference was dropped; the held measurement index merely moves from
    // 1 to 0.
    EXPECT_FALSE(t.OnMeasurementRemoved(Shot(0, 1, 0))); // an earlier measurement of the same instrument
    EXPECT_EQ(t.GetMeasurementList()[0], Shot(0, 1, 0));
    // The same argument now names the held reference itself. It is dropped, the call returns true,
    // and with the list empty the measured flag goes too.
    EXPECT_TRUE(t.OnMeasurementRemoved(Shot(0, 1, 0)));
    EXPECT_FALSE(t.HasMeasurements());
    EXPECT_FALSE(t.IsMeasured());
    EXPECT_EQ(*t.GetPosition(), Vector()); // the position is not recomputed
}

TEST(Target, FollowsRelocatedAndRemovedCollections)
{
    Target t;
    t.GetMeasurementList().Add(new MeasurementRef(Shot(1, 0, 0)));
    t.GetMeasurementList().Add(new MeasurementRef(Shot(2, 0, 0)));
    // Only the first entry names instrument 0 of collection 1, and it is rewritten to instrument 5
    // of collection 3.
    EXPECT_EQ(t.OnInstrumentMoved(InstrumentRef(CollectionRef(CollectionIndex(1)), InstrumentIndex(0)),
                                  InstrumentRef(CollectionRef(CollectionIndex(3)), InstrumentIndex(5))),
              2);
    EXPECT_EQ(t.GetMeasurementList()[0], Shot(3, 5, 0));

    // Removing collection 2 drops the second entry, while the relocated one moves down from
    // collection 3 to 2 and keeps instrument 5.
    EXPECT_TRUE(t.OnCollectionRemoved(CollectionRef(CollectionIndex(2))));
    ASSERT_EQ(t.GetMeasurementList().GetSize(), 1u);
    EXPECT_EQ(t.GetMeasurementList()[0], Shot(2, 5, 0));
}

TEST(Target, ClearingTheMeasuredFlagCanKeepTheMeasurements)
{
    Target nominal;
    // Clearing the flag on a point that was never measured changes nothing about it.
    nominal.ClearMeasuredFlag(false);
    EXPECT_FALSE(nominal.IsMeasured());

    Target measured;
    measured.SetMeasured(true);
    measured.GetMeasurementList().Add(new MeasurementRef(Shot(0, 0, 1)));
    // With true the references stay in the list, so a point can hold measurements without being
    // flagged as measured.
    measured.ClearMeasuredFlag(true);
    EXPECT_FALSE(measured.IsMeasured());
    EXPECT_TRUE(measured.HasMeasurements());
}

TEST(Target, ProjectsOntoItsPosition)
{
    Target t;
    *t.GetPosition() = Vector(1, 1, 1);
    Vector closest, direction;
    // For a point the closest spot is its own position. The direction runs from there to the given
    // point and has unit length: (0, 0, 4) becomes (0, 0, 1).
    EXPECT_TRUE(t.ProjectPoint(Vector(1, 1, 5), closest, direction));
    EXPECT_EQ(closest, Vector(1, 1, 1));
    EXPECT_EQ(direction, Vector(0, 0, 1));
}
