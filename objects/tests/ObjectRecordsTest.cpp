/*
 * Checks the records and the behaviour of three small settings objects: a colour, a vector
 * tolerance and the display options of a vector container. Each record is compared with bytes
 * written out by hand, and cutting it short has to make loading throw. Hand-built records with
 * other version bytes show which fields a reader takes and which it leaves as they were. The
 * colour is also checked as a display material and through the colour chooser, whose answers come
 * from a scripted host.
 */
#include "testsupport/platform/StoredRecord.h"
#include "objects/ObjectColor.h"
#include "objects/VectorContainerDisplayOpt.h"
#include "objects/VectorTolerance.h"
#include "platform/ui/ScriptedUiHost.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace
{

TEST(ObjectColorRecord, ChannelsAndGoldenBytes)
{
    ObjectColor red;
    EXPECT_EQ(red.GetRed(), 255);
    EXPECT_EQ(red.GetGreen(), 0);
    EXPECT_EQ(red.GetBlue(), 0);

    // A channel keeps only its low eight bits, so 256 becomes 0 and does not spill over into
    // green.
    ObjectColor masked(256, 1, 2);
    EXPECT_EQ(masked.GetRed(), 0);
    EXPECT_EQ(masked.GetGreen(), 1);
    EXPECT_EQ(masked.GetBlue(), 2);

    ObjectColor color(0x11, 0x22, 0x33);
    // Red sits in the lowest byte of the colour value, so 0x11, 0x22, 0x33 become 0x332211, behind
    // a version byte of 0.
    RecordBytes expected = Golden().Byte(0).Dword(0x332211);
    EXPECT_EQ(Store(color), expected);
    EXPECT_TRUE(EveryPrefixThrows<ObjectColor>(expected));
}

TEST(ObjectColorRecord, AnyVersionByteIsAccepted)
{
    ObjectColor read;
    Load(Golden().Byte(7).Dword(0x00FF00), read);
    EXPECT_EQ(read.GetColorRef(), 0x00FF00u);
}

TEST(ObjectColor, MaterialIsTheColourWithFixedSpecularShininessAndEmission)
{
    float diffuse[4], specular[4], emission[4], shininess = 0;
    ObjectColor(0, 128, 255).GetMaterial(diffuse, specular, shininess, emission);
    // Each channel is divided by 255, so 128 gives about 0.502. The fourth value is the opacity,
    // fixed at 1.
    const float expectedDiffuse[4] = {0.0f, 128 / 255.0f, 1.0f, 1.0f};
    const float expectedSpecular[4] = {1, 1, 1, 1};
    const float expectedEmission[4] = {0, 0, 0, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(diffuse[i], expectedDiffuse[i]) << i;
        EXPECT_FLOAT_EQ(specular[i], expectedSpecular[i]) << i;
        EXPECT_FLOAT_EQ(emission[i], expectedEmission[i]) << i;
    }
    EXPECT_FLOAT_EQ(shininess, 75.0f);
}

// The chooser opens in full on the current colour, without an owner; only OK changes the colour.
TEST(ObjectColor, TheChooserReplacesTheColourOnlyOnOk)
{
    // The override notes the colour it was offered and then leaves the answer to the scripted
    // host, so both the request and its outcome can be checked.
    struct Host : platform::ScriptedUiHost {
        bool ChooseColor(platform::ColorRequest& request) override
        {
            offered.push_back(request.color);
            EXPECT_TRUE(request.fullOpen);
            EXPECT_EQ(request.owner, nullptr);
            return ScriptedUiHost::ChooseColor(request);
        }
        std::vector<COLORREF> offered;
    } host;
    ObjectColor color(10, 20, 30);
    // An answer without a value stands for cancelling: the call returns 0 and the colour stays.
    host.AnswerColor(std::nullopt);
    EXPECT_EQ(color.ChooseColor(), 0);
    EXPECT_EQ(color.GetColorRef(), RGB(10, 20, 30));
    host.AnswerColor(RGB(1, 2, 3));
    EXPECT_EQ(color.ChooseColor(), 1);
    EXPECT_EQ(color.GetColorRef(), RGB(1, 2, 3));
    // The second request still offers (10, 20, 30), which shows that the cancelled one left
    // nothing behind.
    EXPECT_EQ(host.offered, (std::vector<COLORREF>{RGB(10, 20, 30), RGB(10, 20, 30)}));
    host.VerifyAllAnswersUsed();
}

TEST(VectorToleranceRecord, FourToleranceRecordsInOrder)
{
    VectorTolerance tolerance;
    EXPECT_EQ(tolerance.IsActive(), 0);
    tolerance.m_tolerance[VectorTolerance::x].m_dHigh = 0.5;
    tolerance.m_tolerance[VectorTolerance::x].m_bHighOn = 1;
    tolerance.m_tolerance[VectorTolerance::magnitude].m_dLow = -1.0;
    tolerance.m_tolerance[VectorTolerance::magnitude].m_bLowOn = 1;
    EXPECT_EQ(tolerance.IsActive(), 1);

    Golden expected;
    // The outer version byte comes first. Each of the four tolerances then brings a version byte
    // of its own, the high limit with its switch and the low limit with its switch.
    expected.Byte(0);
    expected.Byte(0).Double(0.5).Int(1).Double(0).Int(0);
    // The two tolerances between x and magnitude were not touched and are stored with zeros. An
    // inactive entry still takes its full space.
    for (int i = 0; i < 2; ++i)
        expected.Byte(0).Double(0).Int(0).Double(0).Int(0);
    expected.Byte(0).Double(0).Int(0).Double(-1.0).Int(1);
    EXPECT_EQ(Store(tolerance), expected.bytes());

    VectorTolerance read;
    Load(expected, read);
    EXPECT_TRUE(read == tolerance);
    EXPECT_TRUE(EveryPrefixThrows<VectorTolerance>(expected));
}

TEST(VectorContainerDisplayOptRecord, RoundTripAndOlderVersions)
{
    VectorContainerDisplayOpt stored;
    stored.m_nRenderStyle = VectorContainerDisplayOpt::tubes;
    stored.m_bOutOfToleranceOnly = 1;
    stored.m_bLegacyBlotches = 1;
    stored.m_bProjectorArrowheads = 0;
    stored.m_bIndicateValues = 1;
    stored.m_dMagnification = 250.0;
    stored.m_nVectorWidth = 7;
    stored.m_dBlotchSize = 0.5;
    stored.m_bShowColorBar = 1;
    stored.m_bShowPercentages = 0;
    stored.m_bShowFractions = 0;
    RecordBytes bytes = Store(stored);
    // The render style closes the record, with tubes stored as 2. Since new fields were appended
    // at the end, an older record is a shorter one with the same beginning.
    EXPECT_EQ(bytes, Golden()
                         .Byte(2)
                         .Int(1)
                         .Int(0)
                         .Int(1)
                         .Double(250.0)
                         .Int(7)
                         .Double(0.5)
                         .Int(1)
                         .Int(1)
                         .Int(0)
                         .Int(0)
                         .Int(2)
                         .bytes());
    VectorContainerDisplayOpt read;
    Load(bytes, read);
    EXPECT_TRUE(read == stored);
    EXPECT_TRUE(EveryPrefixThrows<VectorContainerDisplayOpt>(bytes));

    // Version 0 ends after the blotch size; the later fields keep their defaults.
    VectorContainerDisplayOpt old;
    Load(Golden().Byte(0).Int(1).Int(1).Int(0).Double(10.0).Int(3).Double(2.0), old);
    EXPECT_EQ(old.m_dMagnification, 10.0);
    EXPECT_EQ(old.m_nVectorWidth, 3);
    EXPECT_EQ(old.m_bShowPercentages, 1);
    EXPECT_EQ(old.m_nRenderStyle, VectorContainerDisplayOpt::arrows);

    // Version 1 has the colour-bar fields but no render style.
    VectorContainerDisplayOpt v1;
    // The style is set to something other than the default before loading. That it is still there
    // afterwards shows the reader leaves a field it does not find alone and does not reset it.
    v1.m_nRenderStyle = VectorContainerDisplayOpt::blotches;
    Load(Golden().Byte(1).Int(0).Int(1).Int(0).Double(1.0).Int(1).Double(1.0).Int(1).Int(1).Int(0).Int(1), v1);
    EXPECT_EQ(v1.m_bOutOfToleranceOnly, 1);
    EXPECT_EQ(v1.m_bShowPercentages, 0);
    EXPECT_EQ(v1.m_nRenderStyle, VectorContainerDisplayOpt::blotches);
}

} // namespace
