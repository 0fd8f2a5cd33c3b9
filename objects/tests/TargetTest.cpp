#include "objects/Target.h"

#include "platform/core/Exceptions.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{
MeasurementRef Shot(int collection, int instrument, int measurement)
{
    return MeasurementRef(InstrumentRef(CollectionRef(CollectionIndex(collection)), InstrumentIndex(instrument)),
                          MeasurementIndex(measurement));
}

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
                            ar >> version >> name >> measured >> computed >> rms >> intersection >> apex >> shown >>
                                offset1;
                            notes.Serialize(ar);
                            ar >> offset2;
                            field.Serialize(ar);
                            aux.Serialize(ar);
                            tolerance.Serialize(ar);
                            ar >> elevation;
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
    ASSERT_EQ(read.GetMeasurementList().GetSize(), 2u);
    EXPECT_EQ(read.GetMeasurementList()[1], Shot(1, 0, 4));
    EXPECT_EQ(*read.GetPosition(), Vector(1, 2, 3));
}

TEST(TargetRecord, ReadsOlderForms)
{
    const RecordBytes v0 = Golden().Byte(0).String("T1").Byte(1).Vector3(1, 2, 3);
    Target first;
    EXPECT_EQ(ReadInto(first, v0), 0u);
    EXPECT_EQ(first.GetName(), "T1");
    EXPECT_TRUE(first.IsMeasured());
    EXPECT_TRUE(first.IsShown());
    EXPECT_FALSE(first.IsComputed());
    EXPECT_EQ(first.GetOffset1(), 0.0);
    EXPECT_FALSE(first.HasMeasurements());
    EXPECT_EQ(*first.GetPosition(), Vector(1, 2, 3));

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
    Target broken;
    EXPECT_THROW(ReadInto(broken, cutShort), CArchiveException);
    EXPECT_EQ(ReadInto(third, notedBytes), 0u);
    EXPECT_EQ(ReadInto(fourth, plainBytes), 0u);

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
    t.GetMeasurementList().Add(static_cast<MeasurementRef*>(nullptr));
    Target read;
    EXPECT_THROW(ReadInto(read, Store(t)), CArchiveException);
}

TEST(Target, IntersectionResultNeedsAnApexAngle)
{
    Target t;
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
    values.SetShown(true);
    values.CopyValues(t);
    EXPECT_EQ(values.GetName(), "P7");
    EXPECT_TRUE(values.IsShown());
    EXPECT_EQ(values.GetOffset2(), 2.5);
    EXPECT_EQ(values.GetNotesText(), "left;");
}

TEST(Target, ScalesPositionOffsetsAndUncertainty)
{
    Target t;
    Fill(t);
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

    EXPECT_FALSE(t.OnMeasurementRemoved(Shot(0, 1, 0))); // an earlier measurement of the same instrument
    EXPECT_EQ(t.GetMeasurementList()[0], Shot(0, 1, 0));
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
    EXPECT_EQ(t.OnInstrumentMoved(InstrumentRef(CollectionRef(CollectionIndex(1)), InstrumentIndex(0)),
                                  InstrumentRef(CollectionRef(CollectionIndex(3)), InstrumentIndex(5))),
              2);
    EXPECT_EQ(t.GetMeasurementList()[0], Shot(3, 5, 0));

    EXPECT_TRUE(t.OnCollectionRemoved(CollectionRef(CollectionIndex(2))));
    ASSERT_EQ(t.GetMeasurementList().GetSize(), 1u);
    EXPECT_EQ(t.GetMeasurementList()[0], Shot(2, 5, 0));
}

TEST(Target, ClearingTheMeasuredFlagCanKeepTheMeasurements)
{
    Target nominal;
    nominal.ClearMeasuredFlag(false);
    EXPECT_FALSE(nominal.IsMeasured());

    Target measured;
    measured.SetMeasured(true);
    measured.GetMeasurementList().Add(new MeasurementRef(Shot(0, 0, 1)));
    measured.ClearMeasuredFlag(true);
    EXPECT_FALSE(measured.IsMeasured());
    EXPECT_TRUE(measured.HasMeasurements());
}

TEST(Target, ProjectsOntoItsPosition)
{
    Target t;
    *t.GetPosition() = Vector(1, 1, 1);
    Vector closest, direction;
    EXPECT_TRUE(t.ProjectPoint(Vector(1, 1, 5), closest, direction));
    EXPECT_EQ(closest, Vector(1, 1, 1));
    EXPECT_EQ(direction, Vector(0, 0, 1));
}
