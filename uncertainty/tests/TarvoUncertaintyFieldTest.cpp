/*
 * Exercises a field of sample vectors through its public calls: filling, copying, archiving,
 * transforming, limiting and measuring. The archive tests share two helpers that pass a field
 * through an in-memory file, so one test can check the exact byte layout and another can alter the
 * bytes before loading them. Expected values follow from each sample's index, which shows at once
 * when a sample is lost or out of order.
 */
#include "uncertainty/TarvoUncertaintyField.h"

#include "olmarek/Transform.h"
#include "platform/archive/CArchive.h"
#include "platform/core/CMemFile.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
std::vector<BYTE> Write(TarvoUncertaintyField& field)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        field.Serialize(ar);
        // Closing flushes the archive's buffer into the file, so this must come before the bytes
        // are detached.
        ar.Close();
    }
    return file.Detach();
}

void Read(const std::vector<BYTE>& bytes, TarvoUncertaintyField& field)
{
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    field.Serialize(ar);
}
} // namespace

TEST(TarvoUncertaintyField, FillsBlocksOfAHundred)
{
    TarvoUncertaintyField field;
    EXPECT_FALSE(field.HasSamples());
    for (int i = 0; i < 100; ++i)
        field.AddSample(Vector(i, 0, 0));
    EXPECT_EQ(field.GetSampleCount(), 100);
    field.AddSample(Vector(0, 0, 7));
    EXPECT_EQ(field.GetSampleCount(), 101);
    EXPECT_EQ(field.GetSample(99), Vector(99, 0, 0));
    EXPECT_EQ(field.GetSample(100), Vector(0, 0, 7));
    EXPECT_EQ(field.GetSample(250), Vector()); // past the last block

    TarvoUncertaintyField copy;
    copy = field;
    EXPECT_EQ(copy.GetSampleCount(), 101);
    // Emptying the source shows that the assigned copy holds its own blocks; shared ones would
    // lose sample 100 here.
    field.DeleteAll();
    EXPECT_EQ(copy.GetSample(100), Vector(0, 0, 7));
}

TEST(TarvoUncertaintyField, StoresFixedSizeBlocksInSinglePrecision)
{
    TarvoUncertaintyField field;
    for (int i = 0; i < 150; ++i)
        field.AddSample(Vector(0.1 * i, 1.0 / 3.0, -i));
    const std::vector<BYTE> bytes = Write(field);
    // version, count, class tag of the first block, then per block a version, a count and 1200 bytes
    const std::size_t classTag = 2 + 2 + 2 + sizeof("TarvoUncertaintyFieldPointBlock") - 1;
    // 150 samples need two blocks, and the half-filled second one still writes all 100 * 3 floats
    // of 4 bytes. The lone 2 is the second block's short tag, since the class name is written just
    // once: 1 + 2 + 37 + 2 + 2410 = 2452.
    EXPECT_EQ(bytes.size(), 1 + 2 + classTag + 2 + 2 * (1 + 4 + 1200));

    TarvoUncertaintyField read;
    Read(bytes, read);
    EXPECT_EQ(read.GetSampleCount(), 150);
    EXPECT_EQ(read.GetSample(120).x, double(float(12.0)));
    EXPECT_EQ(read.GetSample(7).y, double(float(1.0 / 3.0)));
}

TEST(TarvoUncertaintyField, RefusesSampleCountsOutsideTheBlock)
{
    TarvoUncertaintyField field;
    field.AddSample(Vector(1, 1, 1));
    const std::vector<BYTE> written = Write(field);
    // The single block ends the stream, so its count is the four bytes before the 1200 of
    // coordinates.
    const std::size_t countAt = written.size() - 1200 - 4;
    const struct {
        std::int32_t count;
        bool accepted;
    } cases[] = {{0, true}, {100, true}, {101, false}, {-1, false}, {0x7fffffff, false}, {-0x7fffffff - 1, false}};
    for (const auto& c : cases) {
        std::vector<BYTE> bytes = written;
        // Low byte first; the unsigned cast turns -1 into four 0xFF bytes.
        for (int b = 0; b < 4; ++b)
            bytes[countAt + std::size_t(b)] = BYTE(std::uint32_t(c.count) >> (8 * b));
        TarvoUncertaintyField read;
        if (c.accepted) {
            Read(bytes, read);
            EXPECT_EQ(read.GetSampleCount(), c.count);
        } else {
            EXPECT_THROW(Read(bytes, read), CArchiveException) << c.count;
        }
    }
}

TEST(TarvoUncertaintyField, MovesAndScalesItsSamples)
{
    TarvoUncertaintyField field;
    field.AddSample(Vector(1, 0, 0));
    Transform turn;
    turn.SetRotation(0, 0, 90);
    turn.SetTranslation(10, 0, 0);
    field.Transform(turn, true);
    EXPECT_NEAR(field.GetSample(0).y, 1.0, 1e-7);
    EXPECT_NEAR(field.GetSample(0).x, 0.0, 1e-7);
    // The first call left the translation out. This one turns (0, 1, 0) to (-1, 0, 0) and then
    // adds 10, giving x = 9.
    field.Transform(turn, false);
    EXPECT_NEAR(field.GetSample(0).x, 9.0, 1e-6);
    field.Scale(2.0);
    EXPECT_NEAR(field.GetSample(0).x, 18.0, 1e-5);
}

TEST(TarvoUncertaintyField, LimitsWrapsAndMeasuresItsSamples)
{
    auto fieldOf = [](int count) {
        TarvoUncertaintyField field;
        for (int i = 0; i < count; ++i)
            field.AddSample(Vector(i, 0, 0));
        return field;
    };
    // The limits fall inside a block, on block boundaries, above the sample count and at or below
    // zero; a negative one empties the field as 0 does.
    const struct {
        int samples, limit, kept;
    } cases[] = {{250, 120, 120}, {250, 200, 200}, {250, 100, 100}, {80, 100, 80}, {250, 0, 0}, {250, -5, 0}};
    for (const auto& c : cases) {
        TarvoUncertaintyField field = fieldOf(c.samples);
        field.LimitSamples(c.limit);
        EXPECT_EQ(field.GetSampleCount(), c.kept) << c.samples << " to " << c.limit;
        EXPECT_EQ(field.HasSamples(), c.kept > 0);
        if (c.kept > 0) {
            EXPECT_EQ(field.GetSample(c.kept - 1), Vector(c.kept - 1, 0, 0));
        }
    }
    TarvoUncertaintyField field = fieldOf(120);
    field.LimitSamples(110);
    field.AddSample(Vector(0, 5, 0)); // the next sample follows the kept ones
    EXPECT_EQ(field.GetSample(110), Vector(0, 5, 0));

    const TarvoUncertaintyField hundred = fieldOf(100);
    // 250 modulo 100 is 50; the empty field has no count to divide by and answers a zero vector.
    EXPECT_EQ(hundred.GetSampleWrapped(250), Vector(50, 0, 0));
    EXPECT_EQ(TarvoUncertaintyField().GetSampleWrapped(3), Vector());
    // Measured from zero, not from the mean: about the mean of 49.5 the result would be 49.5.
    EXPECT_EQ(hundred.GetMaxDeviation(), 99.0);
    EXPECT_EQ(TarvoUncertaintyField().GetMaxDeviation(), 0.0);
}
