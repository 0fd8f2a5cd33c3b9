/*
 * Stores records into bytes, reads them back and compares, then cuts the same bytes at each
 * shorter length to see that loading throws. The byte layout itself is held fixed by a size for
 * one record and by exact bytes for the other. Scaling is checked apart from storage.
 */
#include "olmarek/ColorObOpt.h"
#include "olmarek/packets/VXIPUserInteractionMode.h"
#include "testsupport/platform/StoredRecord.h"
#include "platform/core/Exceptions.h"

#include <gtest/gtest.h>

namespace
{

// Every strict prefix of the bytes must end in an archive exception.
template <class T> void ExpectEveryPrefixThrows(const std::vector<BYTE>& bytes)
{
    // Starts with no bytes at all and stops one short of the whole record, which would load.
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        std::vector<BYTE> prefix(bytes.begin(), bytes.begin() + std::ptrdiff_t(length));
        EXPECT_THROW(LoadRecord(prefix,
                                [](CArchive& ar) {
                                    T record;
                                    record.Serialize(ar);
                                }),
                     CArchiveException)
            << "cut to " << length << " bytes";
    }
}

TEST(ColorObOptRecord, RoundTripOfEveryField)
{
    ColorObOpt stored;
    stored.m_nRangingMethod = ColorObOpt::toleranceContinuous;
    stored.m_dHighSaturation = 2.0;
    stored.m_dLowSaturation = -3.0;
    stored.m_dHighTolerance = 0.25;
    stored.m_dLowTolerance = -0.5;
    stored.m_highColor = Vector(1, 0.5, 0);
    stored.m_midColor = Vector(0.25, 1, 0.75);
    stored.m_lowColor = Vector(0, 0, 0.5);
    stored.m_bMarkOutOfRange = 1;
    std::vector<BYTE> bytes = Store(stored);
    // One leading byte, the 4 byte method, four doubles, three colors of three doubles and the 4
    // byte flag: 1 + 4 + 32 + 72 + 4 = 113.
    EXPECT_EQ(bytes.size(), 1 + 4 + 4 * 8 + 3 * 24 + 4u);

    ColorObOpt read;
    LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_TRUE(read == stored);
    ExpectEveryPrefixThrows<ColorObOpt>(bytes);
}

TEST(ColorObOptRecord, ScaleTakesTheLimitsOnly)
{
    ColorObOpt options;
    // With the default limits of 1 and -1 for saturation and 0.1 and -0.1 for tolerance, ten times
    // gives the values below, and the range is 10 - (-10) = 20.
    options.Scale(10.0);
    EXPECT_EQ(options.m_dHighSaturation, 10.0);
    EXPECT_EQ(options.m_dLowSaturation, -10.0);
    EXPECT_DOUBLE_EQ(options.m_dHighTolerance, 1.0);
    EXPECT_DOUBLE_EQ(options.m_dLowTolerance, -1.0);
    EXPECT_EQ(options.GetSatRange(), 20.0);
    EXPECT_EQ(options.m_highColor, Vector(1, 0, 0));
}

TEST(VXIPUserInteractionModeRecord, GoldenBytes)
{
    VXIPUserInteractionMode mode;
    mode.m_mode = VXIPUserInteractionMode::silent;
    std::vector<BYTE> bytes = Store(mode);
    // After the leading byte the mode is stored as four bytes, the least significant first.
    EXPECT_EQ(bytes, (std::vector<BYTE>{0, 2, 0, 0, 0}));
    VXIPUserInteractionMode read;
    LoadRecord(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.m_mode, VXIPUserInteractionMode::silent);
    ExpectEveryPrefixThrows<VXIPUserInteractionMode>(bytes);
}

} // namespace
