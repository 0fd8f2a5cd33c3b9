/*
 * Pins the stored byte layout of four option records, together with their defaults and the methods
 * that reset, copy or scale them. A test sets members, compares what Store writes with bytes
 * spelled out field by field through Golden, and loads such bytes into a fresh record to check the
 * way back. The fields carry no names in the stream, so their order and width are the format:
 * moving one breaks records already stored. EveryPrefixThrows adds that a record cut short must
 * raise an error instead of loading in part.
 */
#include "testsupport/platform/StoredRecord.h"
#include "surfacing/CloudDisplayProps.h"
#include "surfacing/CloudThinner.h"
#include "surfacing/SurfProjOpts.h"
#include "surfacing/TessOptions.h"

#include <gtest/gtest.h>

namespace
{

TEST(CloudDisplayPropsRecord, DefaultsStrideAndGoldenBytes)
{
    CloudDisplayProps props;
    EXPECT_EQ(props.GetPointSize(), 1u);
    EXPECT_EQ(props.GetStride(), 8u);
    // A stride of 0 is accepted but reads back as 1, so the stride in use is at least 1.
    props.SetStride(0);
    EXPECT_EQ(props.GetStride(), 1u);
    props.SetPointSize(3);
    props.SetStride(25);
    // The layout is a version byte, the point size and then the stride.
    RecordBytes expected = Golden().Byte(0).Dword(3).Dword(25);
    EXPECT_EQ(Store(props), expected);

    CloudDisplayProps read;
    Load(Golden().Byte(9).Dword(3).Dword(25), read); // the version byte is ignored
    EXPECT_EQ(read.GetPointSize(), 3u);
    EXPECT_EQ(read.GetStride(), 25u);
    EXPECT_TRUE(EveryPrefixThrows<CloudDisplayProps>(expected));
}

TEST(CloudThinnerRecord, ModeTravelsAsItsLowByte)
{
    CloudThinner thinner;
    EXPECT_EQ(thinner.m_nMode, CloudThinner::everyNth);
    EXPECT_EQ(thinner.m_nIncrement, 5u);
    EXPECT_EQ(thinner.m_nMinimum, 100u);
    EXPECT_EQ(thinner.m_nMaximum, 20000u);

    // 0x102 is 258; its low byte is 2, so the record holds 2 and loads as randomSample. A mode
    // above 255 would not survive storing.
    thinner.m_nMode = 0x102; // only the low byte is stored
    thinner.m_nIncrement = 7;
    thinner.m_nMinimum = 0;
    // 70000 does not fit in 16 bits, so the maximum needs its full double word.
    thinner.m_nMaximum = 70000;
    RecordBytes expected = Golden().Byte(0).Byte(2).Dword(7).Dword(0).Dword(70000);
    EXPECT_EQ(Store(thinner), expected);

    CloudThinner read;
    Load(expected, read);
    EXPECT_EQ(read.m_nMode, CloudThinner::randomSample);
    EXPECT_EQ(read.m_nMaximum, 70000u);
    EXPECT_TRUE(EveryPrefixThrows<CloudThinner>(expected));

    // The record still holds the loaded 7, 0 and 70000 here, so the checks show that SetNoThinning
    // resets the increment and the maximum as well as the mode.
    read.SetNoThinning();
    EXPECT_EQ(read.m_nMode, CloudThinner::noThinning);
    EXPECT_EQ(read.m_nIncrement, 1u);
    EXPECT_EQ(read.m_nMinimum, 0u);
    EXPECT_EQ(read.m_nMaximum, 0u);
    read.SetDefaults();
    EXPECT_EQ(read, CloudThinner());
}

TEST(TessOptionsRecord, DefaultsGoldenBytesAndScale)
{
    TessOptions options;
    // After the version byte come the edge angle, the chordal deviation and the two limits, as
    // doubles.
    RecordBytes expected = Golden().Byte(0).Double(15.0).Double(0.05).Double(0.0).Double(0.0);
    EXPECT_EQ(Store(options), expected);
    EXPECT_TRUE(EveryPrefixThrows<TessOptions>(expected));

    options.m_dMaxEdgeLength = 2.0;
    options.m_dMaxAspectRatio = 4.0;
    // Scale converts lengths alone: the maximum edge length goes from 2.0 to 50.8, while the angle
    // and the aspect ratio have no length unit and must stay.
    options.Scale(25.4);
    EXPECT_EQ(options.m_dEdgeAngle, 15.0);
    EXPECT_DOUBLE_EQ(options.m_dChordalDeviation, 0.05 * 25.4);
    EXPECT_DOUBLE_EQ(options.m_dMaxEdgeLength, 50.8);
    EXPECT_EQ(options.m_dMaxAspectRatio, 4.0);

    // The scaled deviation is no round number, so an exact match after the round trip shows that
    // the doubles are stored at full precision.
    TessOptions read;
    Load(Store(options), read);
    EXPECT_EQ(read.m_dChordalDeviation, options.m_dChordalDeviation); // bit-identical
    EXPECT_EQ(read.m_dMaxEdgeLength, options.m_dMaxEdgeLength);
    EXPECT_EQ(read.m_dMaxAspectRatio, 4.0);
}

TEST(SurfProjOptsRecord, GoldenBytesOfTheCurrentVersion)
{
    SurfProjOpts options;
    options.m_bOutput[4] = 1;
    options.m_bAddExtraThickness = 1;
    options.m_dExtraThickness = 0.25;
    options.m_dTolerance = 0.5;
    options.m_strResultsPrefix = "Q";
    options.m_bSingleResult = 1;
    // Version 2 writes the seven outputs and the extra thickness flag as eight ints, then the
    // thickness, the override flag and value, the arrow flag and the tolerance. The edge flag, the
    // two texts and the single result flag close the record. The second output and the arrow flag
    // are 1 without being set above: they are on by default.
    RecordBytes expected = Golden()
                               .Byte(2)
                               .Int(0)
                               .Int(1)
                               .Int(0)
                               .Int(0)
                               .Int(1)
                               .Int(0)
                               .Int(0)
                               .Int(1)
                               .Double(0.25)
                               .Int(0)
                               .Double(0)
                               .Int(1)
                               .Double(0.5)
                               .Int(0)
                               .String("Q")
                               .String("")
                               .Int(1);
    EXPECT_EQ(Store(options), expected);
    EXPECT_TRUE(EveryPrefixThrows<SurfProjOpts>(expected));

    SurfProjOpts read;
    Load(expected, read);
    EXPECT_EQ(read.m_bOutput[4], 1);
    EXPECT_EQ(read.m_dExtraThickness, 0.25);
    EXPECT_EQ(read.m_strResultsPrefix, CString("Q"));
    EXPECT_EQ(read.m_bSingleResult, 1);
}

TEST(SurfProjOptsRecord, VersionZeroHasNoEdgeFlagTextsOrSingleResult)
{
    Golden v0;
    v0.Byte(0);
    // The seven outputs and the extra thickness flag, all on. The record ends with the tolerance,
    // so a reader that ignored the version would run past its end.
    for (int i = 0; i < 8; ++i)
        v0.Int(1);
    v0.Double(1.0).Int(1).Double(2.0).Int(0).Double(3.0);
    SurfProjOpts read;
    Load(v0, read);
    EXPECT_EQ(read.m_bIgnoreEdgeProjections, 0);
    EXPECT_TRUE(read.m_strResultsPrefix.IsEmpty());
    EXPECT_EQ(read.m_bSingleResult, 0);
    EXPECT_EQ(read.m_dOverrideValue, 2.0);
    // The arrow flag is on in a fresh record, so this 0 was read from the stream.
    EXPECT_EQ(read.m_bDrawArrow, 0);
    EXPECT_EQ(read.m_dTolerance, 3.0);
}

TEST(SurfProjOptsRecord, CopyKeepsPrefixNoteAndSingleResultAndScaleTakesTheLengths)
{
    SurfProjOpts source;
    source.m_bOutput[0] = 1;
    source.m_dOverrideValue = 2.0;
    source.m_strResultsPrefix = "source";
    source.m_bSingleResult = 1;
    SurfProjOpts target;
    target.m_strResultsPrefix = "target";
    target.m_strOffsetsNote = "note";
    // Copy takes the projection settings but leaves the target its own prefix, note and single
    // result flag, so it is no full assignment: the source's 1 for the single result does not
    // arrive.
    target.Copy(source);
    EXPECT_EQ(target.m_bOutput[0], 1);
    EXPECT_EQ(target.m_dOverrideValue, 2.0);
    EXPECT_EQ(target.m_strResultsPrefix, CString("target"));
    EXPECT_EQ(target.m_strOffsetsNote, CString("note"));
    EXPECT_EQ(target.m_bSingleResult, 0);

    target.m_dExtraThickness = 1.0;
    target.m_dTolerance = 0.5;
    // The three lengths are multiplied, the tolerance from 0.5 to 12.7; the outputs are flags and
    // stay.
    target.Scale(25.4);
    EXPECT_DOUBLE_EQ(target.m_dExtraThickness, 25.4);
    EXPECT_DOUBLE_EQ(target.m_dOverrideValue, 50.8);
    EXPECT_DOUBLE_EQ(target.m_dTolerance, 12.7);
    EXPECT_EQ(target.m_bOutput[0], 1);
}

// The indicator style lives in the first four outputs; the point-group outputs are no style.
TEST(SurfProjOptsRecord, DefaultStyleChoosesTheFirstIndicatorAndLeavesThePointOutputs)
{
    SurfProjOpts options;
    options.m_bOutput[0] = 0;
    options.m_bOutput[2] = 1;
    options.m_bOutput[3] = 1;
    options.m_bOutput[5] = 1;
    options.SetDefaultStyle();
    // Outputs 2 and 3 were switched on above and must be cleared, as must output 1, which is on by
    // default. Output 5 lies beyond the first four and keeps its 1.
    const BOOL expected[7] = {1, 0, 0, 0, 0, 1, 0};
    for (int output = 0; output < 7; ++output)
        EXPECT_EQ(options.m_bOutput[output], expected[output]) << "output " << output + 1;
}

} // namespace
