/*
 * Checks a group of named vectors through edits, copies, moves, display queries and its stored
 * record. One rule runs through most tests: the colour scale holds one signed length per vector,
 * in vector order, and the statistics follow from those values. ExpectStatisticsOf recomputes them
 * from expected lengths after a change. The record tests compose the expected bytes by hand, then
 * read current and older layouts back, and also cut them short.
 */
#include "objects/VectorContainer.h"

#include "instruments/NamedVectorArray.h"
#include "objects/GVector.h"
#include "olmarek/ProjectorPoints.h"
#include "reports/ReportOptionsABDelta.h"
#include "testsupport/olmarek/ExpectVector.h"
#include "testsupport/platform/StoredRecord.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace
{
// Takes out-of-range positions as they are, so tests can pass -1 or a position past the end.
VectorIndex At(int position)
{
    return VectorIndex(ArrayIndex(position));
}

// Three vectors: A of length 3, B of length 4 with the negative direction flag, C of length 12.
void AddThree(VectorContainer& group)
{
    group.AddNamedVector("A", Vector(1, 2, 3), Vector(3, 0, 0));
    // Direction 0 makes a signed length negative, so this vector of length 4 counts as -4.
    // AddNamedVector is given no direction, and its vectors count as positive.
    group.AddVectorBetweenPoints("B", Vector(0, 0, 0), Vector(0, 4, 0), 0);
    group.AddNamedVector("C", Vector(5, 5, 5), Vector(0, 0, 12));
}

// The list must not be empty, because its size is the divisor. For {3, -4, 12} the average is 11 /
// 3, about 3.667, the RMS is sqrt(169 / 3), about 7.506, and the largest magnitude is 12.
void ExpectStatisticsOf(const VectorContainer& group, std::initializer_list<double> signedLengths)
{
    double sum = 0, squares = 0, absMax = 0;
    for (double v : signedLengths) {
        sum += v;
        squares += v * v;
        absMax = std::max(absMax, std::fabs(v));
    }
    const double n = double(signedLengths.size());
    EXPECT_NEAR(group.GetValueAverage(), sum / n, 1e-9);
    EXPECT_NEAR(group.GetValueRms(), std::sqrt(squares / n), 1e-9);
    EXPECT_NEAR(group.GetValueAbsMax(), absMax, 1e-9);
    // One value per vector: a leftover or missing entry is caught here even where the statistics
    // happen to agree.
    ASSERT_EQ(group.GetColorScale().GetValues().GetSize(), INT_PTR(signedLengths.size()));
}

// These bytes open each group record, so tests use them as the expected start and their size as
// the offset of the version byte.
RecordBytes BlobPart(VectorContainer& group)
{
    return StoreRecord([&](CArchive& ar) { group.Blob::Serialize(ar); });
}

TEST(VectorGroupList, SignedLengthsAndStatisticsFollowEveryChange)
{
    VectorContainer group;
    AddThree(group);
    EXPECT_EQ(group.GetVectors().GetCount(), 3);
    ExpectStatisticsOf(group, {3, -4, 12});
    EXPECT_DOUBLE_EQ(group.GetColorScale().GetValues()[1], -4.0);

    // An existing name is changed in place, and its value follows.
    EXPECT_EQ(group.SetVectorBetweenPoints("b", Vector(1, 1, 1), Vector(1, 1, 6), 1).GetIndex(), 1);
    // Names match regardless of case, so "b" changed B instead of adding a fourth vector. From (1,
    // 1, 1) to (1, 1, 6) is (0, 0, 5), and direction 1 makes its value +5.
    EXPECT_EQ(group.GetVectors().GetCount(), 3);
    ExpectVectorNear(group.GetVectors().GetVector(At(1))->m_vector, Vector(0, 0, 5));
    ExpectStatisticsOf(group, {3, 5, 12});

    // A new name is appended.
    EXPECT_EQ(group.SetVectorBetweenPoints("D", Vector(0, 0, 0), Vector(0, 0, -2.5), 0).GetIndex(), 3);
    // The minus sign comes from direction 0, not from the vector pointing down; with direction 1
    // the same vector would count as +2.5.
    ExpectStatisticsOf(group, {3, 5, 12, -2.5});

    // Reversing keeps lengths and direction flags, so the values stay right.
    group.ReverseAllVectors();
    ExpectVectorNear(group.GetVectors().GetVector(At(0))->m_vector, Vector(-3, 0, 0));
    ExpectStatisticsOf(group, {3, 5, 12, -2.5});

    // The result is the number of vectors removed. Those behind the gap move down, so C is now at
    // position 1 and any index held from before is out of date.
    EXPECT_EQ(group.RemoveVector(At(1)), 1);
    EXPECT_EQ(group.GetVectors().GetVector(At(1))->m_name, CString("C"));
    ExpectStatisticsOf(group, {3, 12, -2.5});

    group.RemoveAllVectors();
    EXPECT_EQ(group.GetVectors().GetCount(), 0);
    // The size is checked directly because ExpectStatisticsOf cannot take an empty list.
    EXPECT_EQ(group.GetColorScale().GetValues().GetSize(), 0);
}

TEST(VectorGroupList, RemovingABadPositionChangesNothing)
{
    VectorContainer group;
    EXPECT_EQ(group.RemoveVector(At(0)), 0);
    AddThree(group);
    // With three vectors, 3 is the first position past the end.
    for (int position : {3, -1, 7})
        EXPECT_EQ(group.RemoveVector(At(position)), 0) << position;
    ExpectStatisticsOf(group, {3, -4, 12});
    // Removal answers a bad position with 0, whereas reading one throws, so callers of GetVector
    // need a valid index.
    EXPECT_THROW(group.GetVectors().GetVector(At(3)), CInvalidArgException);
    EXPECT_THROW(group.GetVectors().GetVector(At(-1)), CInvalidArgException);
}

TEST(VectorGroupList, FindVectorReturnsTheFirstOfANameAndLeavesTheIndexWhenMissing)
{
    VectorContainer group;
    AddThree(group);
    // Adding does not look for an existing name, so the group now has an "A" at 0 and another at
    // 3. The search has to return the first.
    group.AddNamedVector("A", Vector(), Vector(1, 0, 0));
    VectorIndex found = At(9);
    EXPECT_TRUE(group.GetVectors().FindVector("a", &found));
    EXPECT_EQ(found.GetIndex(), 0);
    // Reset to a position that no vector has, so that a write by the failed search would be
    // noticed.
    found = At(9);
    EXPECT_FALSE(group.GetVectors().FindVector("Z", &found));
    EXPECT_EQ(found.GetIndex(), 9);
}

TEST(VectorGroupList, ToleranceLimitsAreInside)
{
    VectorContainer group;
    ColorObOpt& options = group.GetColorScale().GetOptions();
    // The limits apply to the signed length: values from -0.5 to 1.0 are in tolerance, both ends
    // included.
    options.m_dHighTolerance = 1.0;
    options.m_dLowTolerance = -0.5;
    const struct {
        double length;
        int direction;
        int out;
    } cases[] = {{1.0, 1, 0}, {1.0001, 1, 1}, {0.5, 0, 0}, {0.5001, 0, 1}, {0.0, 1, 0}};
    // Direction 0 tests the low side: length 0.5 counts as -0.5 and is exactly on the limit, while
    // 0.5001 counts as -0.5001 and is out.
    for (const auto& c : cases) {
        // The vector is never added to the group; the check needs only its signed length and the
        // group's tolerances.
        GVector vector("V", Vector(), Vector(c.length, 0, 0), c.direction);
        EXPECT_EQ(group.IsOutOfTolerance(&vector), c.out) << c.length << " " << c.direction;
    }
}

TEST(VectorGroupList, CopiedVectorsRebuildTheValues)
{
    VectorContainer source, target;
    AddThree(source);
    source.GetVectors().GetVector(At(0))->m_notes.Add("note");
    target.AddNamedVector("X", Vector(), Vector(0, 1, 0));
    target.CopyVectorsFrom(source);
    // Copying appends. X stays at position 0 with length 1, and A arrives at position 1 together
    // with its note.
    EXPECT_EQ(target.GetVectors().GetCount(), 4);
    EXPECT_EQ(target.GetVectors().GetVector(At(1))->m_notes.GetSize(), 1);
    ExpectStatisticsOf(target, {1, 3, -4, 12});
}

TEST(VectorGroupRecord, GoldenFirstBytesRoundTripAndCutShortRecords)
{
    VectorContainer group;
    group.SetName("Deviations");
    group.AddVectorBetweenPoints("P1", Vector(1, 2, 3), Vector(1, 2, 5), 0);
    group.GetVectors().GetVector(At(0))->m_notes.Add("n");
    group.AddNamedVector("P2", Vector(0, 0, 0), Vector(0, 3, 4));
    group.SetHighlighted(true);
    // Style, width and magnification are set away from their defaults of arrows, 1 and 100, so a
    // field that was not stored would read back differently.
    group.m_nRenderStyle = VectorContainerDisplayOpt::tubes;
    group.m_dBlotchSize = 0.25;
    group.m_nVectorWidth = 3;
    group.m_bOutOfToleranceOnly = 1;
    group.m_bIndicateValues = 1;
    group.m_dMagnification = 20.0;
    group.m_bShowColorBar = true;
    group.m_bShowFractions = false;
    group.m_bHexagonRings = true;
    group.m_endLabel = "Tip";
    group.GetColorScale().GetOptions().m_dHighTolerance = 0.7;
    group.GetReportOptions().m_nFormat = ReportOptionsABDelta::multiLineVertical;
    group.m_bAreaProfileResult = true;

    const RecordBytes bytes = Store(group);
    Transform identity;
    Golden expected;
    // The group's own part starts with the version byte 14, an integer and the placement; the
    // vector array follows as a count, a class tag and the first vector.
    expected.Bytes(BlobPart(group)).Byte(14).Int(1).Bytes(Store(identity));
    expected.Byte(0).Word(2).NewClass("GVector");
    // The vector's last integer is its direction flag, 0 for P1. The expected bytes stop here,
    // before the second vector; the fields after that are covered by reading the record back.
    expected.Byte(1).String("P1").Int(1).Int(0).Vector3(1, 2, 3).Vector3(0, 0, 2).Word(1).String("n").Int(0);
    const RecordBytes& prefix = expected.bytes();
    // Checked first because the comparison below takes an iterator at prefix.size(), which must
    // lie within the record.
    ASSERT_GE(bytes.size(), prefix.size());
    EXPECT_EQ(RecordBytes(bytes.begin(), bytes.begin() + prefix.size()), prefix);

    VectorContainer read;
    Load(bytes, read);
    EXPECT_EQ(read.GetName(), CString("Deviations"));
    ASSERT_EQ(read.GetVectors().GetCount(), 2);
    const GVector& first = *read.GetVectors().GetVector(At(0));
    EXPECT_EQ(first.m_direction, 0);
    // Although the group was highlighted when it was stored, the vector comes back without a
    // highlight.
    EXPECT_EQ(first.m_highlighted, 0);
    EXPECT_EQ(first.m_notes.GetSize(), 1);
    ExpectStatisticsOf(read, {-2, 5});
    EXPECT_EQ(read.m_nRenderStyle, VectorContainerDisplayOpt::tubes);
    EXPECT_DOUBLE_EQ(read.m_dBlotchSize, 0.25);
    EXPECT_EQ(read.m_nVectorWidth, 3);
    EXPECT_EQ(read.m_bOutOfToleranceOnly, 1);
    EXPECT_EQ(read.m_bIndicateValues, 1);
    EXPECT_DOUBLE_EQ(read.m_dMagnification, 20.0);
    EXPECT_TRUE(read.m_bShowColorBar);
    EXPECT_TRUE(read.m_bShowPercentages);
    EXPECT_FALSE(read.m_bShowFractions);
    EXPECT_TRUE(read.m_bHexagonRings);
    EXPECT_EQ(read.m_endLabel, CString("Tip"));
    EXPECT_DOUBLE_EQ(read.GetColorScale().GetOptions().m_dHighTolerance, 0.7);
    // The colour scale points back at its group, so after loading it must name this object and not
    // the one that was stored.
    EXPECT_EQ(read.GetColorScale().GetOwner(), &read);
    EXPECT_EQ(read.GetReportOptions().m_nFormat, ReportOptionsABDelta::multiLineVertical);
    EXPECT_TRUE(read.m_bAreaProfileResult);
    // Storing the group again gives the same bytes, which also covers stored fields that are not
    // compared one by one above.
    EXPECT_EQ(Store(read), Store(group));

    // A record cut off at whatever point must throw, so a shortened file cannot pass for a
    // complete group.
    EXPECT_TRUE(EveryPrefixThrows<VectorContainer>(bytes));
}

TEST(VectorGroupRecord, TheAreaProfileFlagTakesTheIntegerThatIsZeroInOtherGroups)
{
    for (bool result : {true, false}) {
        VectorContainer group;
        group.AddNamedVector("V", Vector(), Vector(0, 0, 2));
        group.m_dMagnification = 20.0;
        group.m_bAreaProfileResult = result;
        const RecordBytes bytes = Store(group);
        Transform identity;
        Golden expected;
        expected.Bytes(BlobPart(group)).Byte(14).Int(1).Bytes(Store(identity));
        expected.Byte(0).Word(1).NewClass("GVector").Byte(1).String("V").Int(1).Int(0).Vector3(0, 0, 0).Vector3(0, 0, 2);
        // No notes, then direction flag 1, which ends the vector's record.
        expected.Word(0).Int(1);
        // The flag shares the integer that follows the vectors: 1 for an area profile result and 0
        // otherwise. Five doubles and the magnification come after it.
        expected.Int(result ? 1 : 0).Double(0).Double(0).Double(0).Double(0).Double(0).Double(20.0);
        const RecordBytes& prefix = expected.bytes();
        ASSERT_GE(bytes.size(), prefix.size());
        EXPECT_EQ(RecordBytes(bytes.begin(), bytes.begin() + prefix.size()), prefix) << result;
        VectorContainer read;
        Load(bytes, read);
        EXPECT_EQ(read.m_bAreaProfileResult, result);

        // Earlier builds of this program wrote the same record as version 15.
        RecordBytes earlier = bytes;
        // The version byte comes right after the base part, so the size of that part is its
        // offset. Nothing else changes, which shows that versions 14 and 15 are read alike.
        earlier[BlobPart(group).size()] = 15;
        VectorContainer readEarlier;
        Load(earlier, readEarlier);
        EXPECT_EQ(readEarlier.m_bAreaProfileResult, result);
        EXPECT_DOUBLE_EQ(readEarlier.m_dMagnification, 20.0);
    }
}

// The group's own part of an old record, up to and including the given version's last field.
Golden OldRecord(VectorContainer& blobSource, BYTE version, const RecordBytes& vectors)
{
    Transform identity;
    Golden record;
    // Fields are appended in the order the versions introduced them, so each condition below
    // extends the previous layout. Moving one would shift the bytes of every field after it.
    record.Bytes(BlobPart(blobSource)).Byte(version).Int(0).Bytes(Store(identity));
    // This byte goes in front of the vectors, unlike the other version-dependent fields, which
    // follow them.
    if (version >= 7)
        record.Byte(0);
    record.Bytes(vectors);
    // Version 14 writes 0 in the integer before the magnification; older versions drop it.
    if (version >= 1)
        record.Int(version >= 14 ? 0 : 1).Double(0).Double(0).Double(0).Double(0).Double(0).Double(50.0);
    if (version >= 2)
        record.String("B").String("E").String("D");
    if (version >= 3)
        record.Int(2).Int(0);
    if (version >= 4)
        record.Double(0.5).Int(1); // the legacy blotch flag is set
    if (version >= 5) {
        ColorOb scale;
        scale.GetValues().Add(99.0); // a stored value that no longer matches the vector
        record.Bytes(Store(scale));
    }
    if (version >= 8)
        record.Byte(1);
    if (version >= 9)
        record.Byte(0).Byte(1);
    if (version >= 10) {
        ReportOptionsABDelta options;
        record.Bytes(Store(options));
    }
    // Versions 6 and 11 add no bytes here. What changes at 11 is the reading: from then on the
    // stored colour values are used instead of being rebuilt.
    if (version >= 12)
        record.Byte(0);
    // The out-of-tolerance flag. Records before version 13 lack it and read back as 0.
    if (version >= 13)
        record.Int(1);
    // Version 14 stores the render style itself. In versions 4 to 13 the legacy blotch flag
    // decides it, and before that the style stays at arrows.
    if (version >= 14)
        record.Int(VectorContainerDisplayOpt::tubes);
    return record;
}

TEST(VectorGroupRecord, OlderVersionsReadTheirFieldsAndKeepTheRestAtDefaults)
{
    VectorContainer blobSource;
    // One vector (0, 0, 2) as the object array: count, class tag, the vector's version 1 record.
    Golden vectors;
    vectors.Word(1).NewClass("GVector").Byte(1).String("V").Int(1).Int(0).Vector3(0, 0, 0).Vector3(0, 0, 2).Word(0).Int(
        1);

    // The rows sit around the versions where a result changes. Magnification 50 arrives with
    // version 1 and width 2 with version 3, so version 0 shows the defaults 100 and 1. The blotch
    // flag of version 4 explains blotches at 6 and arrows at 3.
    const struct {
        BYTE version;
        int renderStyle;
        int outOfToleranceOnly;
        double magnification;
        int width;
        bool colorBar;
    } cases[] = {
        {14, VectorContainerDisplayOpt::tubes, 1, 50.0, 2, true},
        {13, VectorContainerDisplayOpt::blotches, 1, 50.0, 2, true},
        {12, VectorContainerDisplayOpt::blotches, 0, 50.0, 2, true},
        {7, VectorContainerDisplayOpt::blotches, 0, 50.0, 2, false},
        {6, VectorContainerDisplayOpt::blotches, 0, 50.0, 2, false},
        {3, VectorContainerDisplayOpt::arrows, 0, 50.0, 2, false},
        {0, VectorContainerDisplayOpt::arrows, 0, 100.0, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.version));
        const Golden record = OldRecord(blobSource, c.version, vectors);
        VectorContainer read;
        Load(record, read);
        ASSERT_EQ(read.GetVectors().GetCount(), 1);
        EXPECT_EQ(read.m_nRenderStyle, c.renderStyle);
        EXPECT_EQ(read.m_bOutOfToleranceOnly, c.outOfToleranceOnly);
        EXPECT_DOUBLE_EQ(read.m_dMagnification, c.magnification);
        EXPECT_EQ(read.m_nVectorWidth, c.width);
        EXPECT_EQ(read.m_bShowColorBar, c.colorBar);
        // Before version 14 the integer before the magnification is dropped, whatever it holds.
        EXPECT_FALSE(read.m_bAreaProfileResult);
        // From version 11 on the stored colour values are taken as they stand; older ones are rebuilt.
        ExpectStatisticsOf(read, {c.version >= 11 ? 99.0 : 2.0});
        // Each old layout ends with its own version's last field, so it too must be refused when a
        // single byte is missing.
        EXPECT_TRUE(EveryPrefixThrows<VectorContainer>(record));
    }
}

TEST(VectorGroupCopies, CloneKeepsVectorsAndOptionsButNotRingsOrMoves)
{
    VectorContainer group;
    AddThree(group);
    group.SetName("G");
    group.m_bHexagonRings = true;
    group.m_dMagnification = 7.0;
    group.m_nRenderStyle = VectorContainerDisplayOpt::blotchesAndArrows;
    group.GetColorScale().GetOptions().m_dLowTolerance = -3.0;
    // A finished move before cloning separates two things: the moved positions, which the clone
    // takes over, and the record of the move, which it does not.
    group.BeginMove();
    Transform shift;
    shift.SetTranslation(1, 0, 0);
    group.MoveScaledFromOriginal(shift, 1.0, Vector());
    group.EndMove();

    std::unique_ptr<Blob> copy(group.Clone());
    auto* clone = DYNAMIC_DOWNCAST(VectorContainer, copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->GetName(), CString("G"));
    EXPECT_EQ(clone->GetVectors().GetCount(), 3);
    // The clone holds vectors of its own, so editing or deleting one group's vectors leaves the
    // other's alone.
    EXPECT_NE(clone->GetVectors().GetVector(At(0)), group.GetVectors().GetVector(At(0)));
    // A's base started at (1, 2, 3) and was shifted by 1 in x before the clone was made.
    ExpectVectorNear(clone->GetVectors().GetVector(At(0))->m_base, Vector(2, 2, 3));
    ExpectStatisticsOf(*clone, {3, -4, 12});
    EXPECT_FALSE(clone->m_bHexagonRings);
    EXPECT_DOUBLE_EQ(clone->m_dMagnification, 7.0);
    EXPECT_EQ(clone->m_nRenderStyle, VectorContainerDisplayOpt::blotchesAndArrows);
    EXPECT_DOUBLE_EQ(clone->GetColorScale().GetOptions().m_dLowTolerance, -3.0);
    EXPECT_EQ(clone->GetColorScale().GetOwner(), clone);
    EXPECT_TRUE(clone->GetMoveTransform() == Transform());
    // EndMove keeps the move transform on the source; only the clone starts again from identity.
    EXPECT_FALSE(group.GetMoveTransform() == Transform());
}

// A copy takes the flags, points and name and appends the other's notes; a new copy is not
// highlighted, while Copy leaves the highlight of the vector it copies onto.
TEST(VectorCopies, CopiesAppendNotesAndNewCopiesAreNotHighlighted)
{
    GVector source("V1", Vector(1, 2, 3), Vector(0, 0, 2), 0);
    source.m_notes.Add("from source");
    source.m_highlighted = 1;
    source.m_visible = 0;
    source.m_spare = 7;

    const GVector made(source);
    std::unique_ptr<GVector> cloned(source.Clone());
    ASSERT_NE(cloned, nullptr);
    // The copy constructor and Clone have to agree, so both results go through the same checks.
    for (const GVector* copy : {&made, static_cast<const GVector*>(cloned.get())}) {
        EXPECT_EQ(copy->m_name, CString("V1"));
        EXPECT_EQ(copy->m_highlighted, 0);
        EXPECT_EQ(copy->m_visible, 0);
        EXPECT_EQ(copy->m_spare, 7);
        EXPECT_DOUBLE_EQ(copy->GetSignedLength(), -2.0);
        ASSERT_EQ(copy->m_notes.GetSize(), 1);
        EXPECT_EQ(copy->m_notes[0], CString("from source"));
    }

    GVector target;
    target.m_notes.Add("own");
    target.m_highlighted = 1;
    // Copy adds the source's notes behind the target's own, so copying the same source twice would
    // list them twice.
    target.Copy(source);
    ASSERT_EQ(target.m_notes.GetSize(), 2);
    EXPECT_EQ(target.m_notes[0], CString("own"));
    EXPECT_EQ(target.m_notes[1], CString("from source"));
    EXPECT_EQ(target.m_highlighted, 1);
}

TEST(VectorGroupGeometry, MirrorReflectsBasesAndTipsThroughTheFramesXYPlane)
{
    VectorContainer group;
    AddThree(group);
    group.Mirror(Transform());
    // With an identity frame the plane is z = 0: the base goes from z = 3 to z = -3, and C's
    // vector from +12 to -12.
    ExpectVectorNear(group.GetVectors().GetVector(At(0))->m_base, Vector(1, 2, -3));
    ExpectVectorNear(group.GetVectors().GetVector(At(2))->m_vector, Vector(0, 0, -12));
    // The direction flag is not flipped along with the vector, so the signed length keeps its
    // sign.
    EXPECT_EQ(group.GetVectors().GetVector(At(1))->m_direction, 0);

    // The plane x = 2 (a frame at (2, 0, 0) whose Z axis is X): p -> (4 - x, y, z).
    VectorContainer other;
    AddThree(other);
    Transform frame;
    frame.Set(Vector(2, 0, 0), Vector(1, 0, 0));
    other.Mirror(frame);
    // The base at x = 1 goes to 4 - 1 = 3, and C's base at x = 5 to -1. A's tip goes from 4 to 0,
    // so its vector becomes 0 - 3 = -3: the plane's offset cancels out of the difference.
    ExpectVectorNear(other.GetVectors().GetVector(At(0))->m_base, Vector(3, 2, 3));
    ExpectVectorNear(other.GetVectors().GetVector(At(0))->m_vector, Vector(-3, 0, 0));
    ExpectVectorNear(other.GetVectors().GetVector(At(2))->m_base, Vector(-1, 5, 5));
    ExpectStatisticsOf(other, {3, -4, 12});
}

TEST(VectorGroupGeometry, MovesStartFromTheSavedStateAndCancelRestoresIt)
{
    VectorContainer group;
    AddThree(group);
    group.GetColorScale().GetOptions().m_dHighTolerance = 0.5;
    Transform turn;
    turn.SetRotation(Vector(0, 0, 1), 90.0);
    turn.SetTranslation(10, 0, 0);

    // BeginMove saves the state that each later call starts from. Two calls with the same
    // arguments must therefore give the result of one, as when a drag reports its total movement
    // again and again.
    group.BeginMove();
    for (int call = 0; call < 2; ++call)
        group.MoveScaledFromOriginal(turn, 2.0, Vector(1, 2, 3));
    // This reference is used again after CancelMove, so the test also relies on the vectors being
    // changed in place and not replaced.
    const GVector& a = *group.GetVectors().GetVector(At(0));
    // (1, 2, 3) scaled about itself stays, then turns about Z and shifts.
    ExpectVectorNear(a.m_base, Vector(8, 1, 3));
    // The vector (3, 0, 0) doubles to (6, 0, 0) and turns to (0, 6, 0); the translation applies to
    // the base only.
    ExpectVectorNear(a.m_vector, Vector(0, 6, 0));
    // Scaled once, not once per call.
    EXPECT_DOUBLE_EQ(group.GetColorScale().GetOptions().m_dHighTolerance, 1.0);
    ExpectStatisticsOf(group, {6, -8, 24});

    // Cancelling brings back the tolerances and the move transform as well as the points, and the
    // statistics return with them.
    group.CancelMove();
    ExpectVectorNear(a.m_base, Vector(1, 2, 3));
    ExpectVectorNear(a.m_vector, Vector(3, 0, 0));
    EXPECT_DOUBLE_EQ(group.GetColorScale().GetOptions().m_dHighTolerance, 0.5);
    ExpectStatisticsOf(group, {3, -4, 12});
    EXPECT_TRUE(group.GetMoveTransform() == Transform());
    group.EndMove();
}

TEST(VectorGroupGeometry, ScaleLeavesMagnificationAndWidth)
{
    VectorContainer group;
    AddThree(group);
    group.Scale(25.4);
    ExpectVectorNear(group.GetVectors().GetVector(At(0))->m_base, Vector(25.4, 50.8, 76.2));
    // The blotch size is a length and scales from 1 to 25.4. Magnification is a ratio and width is
    // a drawing setting, so converting units must leave both alone.
    EXPECT_DOUBLE_EQ(group.m_dBlotchSize, 25.4);
    EXPECT_DOUBLE_EQ(group.m_dMagnification, 100.0);
    EXPECT_EQ(group.m_nVectorWidth, 1);
    ExpectStatisticsOf(group, {3 * 25.4, -4 * 25.4, 12 * 25.4});
}

TEST(VectorGroupGeometry, BoundsReachTheMagnifiedTipsAndNoLocationOrProjection)
{
    VectorContainer group;
    group.m_dMagnification = 10.0;
    group.AddNamedVector("A", Vector(1, 2, 3), Vector(0.5, 0, 0));
    group.AddNamedVector("B", Vector(-1, 0, 0), Vector(0, -0.2, 0));
    // A hidden vector still counts towards the bounds: B supplies the whole low corner in x and y.
    group.GetVectors().GetVector(At(1))->m_visible = 0;
    // An inverted box, so the first point merged in sets both corners.
    Vector minimum(1e9, 1e9, 1e9), maximum(-1e9, -1e9, -1e9);
    group.GetBounds(Transform(), minimum, maximum);
    // With magnification 10, A's tip is at x = 1 + 0.5 x 10 = 6 and B's at y = -0.2 x 10 = -2. The
    // unmagnified tips would give only 1.5 and -0.2.
    ExpectVectorNear(minimum, Vector(-1, -2, 0));
    ExpectVectorNear(maximum, Vector(6, 2, 3));

    Vector untouched(7, 7, 7), projected, normal;
    // A group has no single location; it returns false and leaves the caller's point as it was.
    EXPECT_FALSE(group.GetLocation(untouched));
    ExpectVectorNear(untouched, Vector(7, 7, 7));
    EXPECT_FALSE(group.ProjectPoint(Vector(1, 2, 3), projected, normal));

    NamedVectorArray named;
    EXPECT_TRUE(group.GetNamedPoints(named));
    // There is one named point for each vector, placed at its base, and the hidden one is
    // included.
    ASSERT_EQ(named.GetSize(), 2);
    EXPECT_EQ(named[1]->m_name, CString("B"));
    ExpectVectorNear(named.GetAt(0), Vector(1, 2, 3));
}

TEST(VectorGroupDisplay, ProjectionPointsOfVisibleVectorsWithNarrowArrowheads)
{
    VectorContainer group;
    group.m_dMagnification = 100.0;
    group.m_bOutOfToleranceOnly = 1; // not applied to the projection
    group.AddNamedVector("A", Vector(0, 0, 0), Vector(0, 0, 0.1));
    group.AddNamedVector("Hidden", Vector(5, 0, 0), Vector(1, 0, 0));
    group.GetVectors().GetVector(At(1))->m_visible = 0;
    EXPECT_EQ(group.HasProjectionPoints(), 1);

    BKWObArray<ProjectorPoints> lines;
    group.GetProjectionPoints(lines);
    // The visible vector gives five lines, its shaft and four arrowhead strokes; the hidden one
    // gives none.
    ASSERT_EQ(lines.GetSize(), 5u);
    ExpectVectorNear(lines[0].m_points[0].m_point, Vector(0, 0, 0));
    // The shaft is drawn at magnified length, 0.1 x 100 = 10.
    ExpectVectorNear(lines[0].m_points[1].m_point, Vector(0, 0, 10));
    // Depth t = 10 x 0.05 = 0.5 behind the tip, lateral offset t / 3 on both axes.
    for (unsigned long i = 1; i < 5; ++i) {
        const Vector& from = lines[i].m_points[0].m_point;
        EXPECT_NEAR(from.z, 9.5, 1e-12);
        // Equal offsets of 0.5 / 3 on both axes put each stroke's start about 0.236 from the
        // shaft.
        EXPECT_NEAR(std::hypot(from.x, from.y), std::sqrt(2.0) * 0.5 / 3.0, 1e-12);
        ExpectVectorNear(lines[i].m_points[1].m_point, Vector(0, 0, 10));
    }

    group.m_bProjectorArrowheads = 0;
    BKWObArray<ProjectorPoints> bare;
    group.GetProjectionPoints(bare);
    // With the arrowheads switched off, only the shaft remains.
    EXPECT_EQ(bare.GetSize(), 1u);
    group.RemoveAllVectors();
    EXPECT_EQ(group.HasProjectionPoints(), 0);
}

TEST(VectorGroupDisplay, OptionsGoBothWaysAndClearTheRings)
{
    VectorContainerDisplayOpt options;
    options.m_nRenderStyle = VectorContainerDisplayOpt::blotches;
    options.m_dMagnification = 3.0;
    options.m_nVectorWidth = 5;
    options.m_bShowColorBar = 1;
    options.m_bShowPercentages = 0;
    options.m_bOutOfToleranceOnly = 1;
    options.m_bProjectorArrowheads = 0;
    VectorContainer group;
    group.m_bHexagonRings = true;
    group.m_beginLabel = "x";
    group.SetDisplayOptions(options);
    EXPECT_FALSE(group.m_bHexagonRings);
    // The labels belong to the options too, so the group's "x" is replaced by the default "Begin"
    // of an options object that never set one.
    EXPECT_EQ(group.m_beginLabel, CString("Begin"));
    VectorContainerDisplayOpt back;
    group.GetDisplayOptions(&back);
    // Comparing whole objects covers the fields not set above, provided that the options' equality
    // operator includes them.
    EXPECT_TRUE(back == options);
}

} // namespace
