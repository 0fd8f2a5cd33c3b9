#include "document/Layer.h"
#include "document/NamedDouble.h"
#include "document/NamedVector.h"
#include "document/PLElement.h"
#include "document/PointList.h"
#include "document/Tolerance.h"
#include "document/ToleranceColorZones.h"
#include "document/UserDefaultParameters.h"
#include "document/VXLayerManager.h"
#include "document/tests/StoredRecord.h"

#include <gtest/gtest.h>

namespace
{

// ---- Tolerances and colour zones ----

TEST(ToleranceRecord, TwentyFiveBytesWithoutStatistics)
{
    Tolerance tolerance;
    tolerance.m_dHigh = 0.1;
    tolerance.m_bHighOn = 1;
    tolerance.m_dLow = -0.2;
    tolerance.m_nEvaluated = 7; // statistics are not stored
    RecordBytes expected = Golden().Byte(0).Double(0.1).Int(1).Double(-0.2).Int(0);
    ASSERT_EQ(expected.size(), 25u);
    EXPECT_EQ(Store(tolerance), expected);

    Tolerance read;
    Load(expected, read);
    EXPECT_TRUE(read == tolerance);
    EXPECT_EQ(read.m_nEvaluated, 0);
    EXPECT_TRUE(EveryPrefixThrows<Tolerance>(expected));
}

TEST(ToleranceColorZonesRecord, DefaultsAndGoldenBytes)
{
    ToleranceColorZones zones;
    RecordBytes expected = Golden()
                               .Byte(0)
                               .Double(0.02)
                               .Double(0.04)
                               .Double(0.06)
                               .Dword(RGB(255, 255, 179))
                               .Dword(RGB(179, 217, 255))
                               .Dword(RGB(255, 176, 176))
                               .Int(4);
    EXPECT_EQ(Store(zones), expected);
    EXPECT_TRUE(EveryPrefixThrows<ToleranceColorZones>(expected));

    zones.SetFromZone1(0.5);
    zones.m_color[1] = 0x123456;
    zones.m_nDecimals = 2;
    ToleranceColorZones read;
    Load(Store(zones), read);
    EXPECT_TRUE(read == zones);
    EXPECT_EQ(read.m_dThreshold[2], 1.5);
}

// ---- User default parameters ----

RecordBytes BackgroundBytes()
{
    return Golden().Byte(0).Int(1).Int(0).Dword(0x111111).Dword(0x222222).Dword(0x333333).Dword(0x444444);
}

void ExpectBackgroundFromBytes(const GLBackground& background)
{
    EXPECT_EQ(background.m_bSolid, 1);
    EXPECT_EQ(background.m_bVertical, 0);
    EXPECT_EQ(background.m_solidColor, 0x111111u);
    EXPECT_EQ(background.m_startColor, 0x222222u);
    EXPECT_EQ(background.m_endColor, 0x333333u);
    EXPECT_EQ(background.m_highlightColor, 0x444444u);
}

TEST(UserDefaultParametersRecord, GoldenBytesOfVersionFive)
{
    UserDefaultParameters params;
    params.m_bAutoscaleWhenRotating = 1;
    params.m_fWindowUsageFactor = 0.5f;
    params.m_fLinearSpinStep = 2.5f;
    params.m_fAngularSpinStep = 45.0f;
    params.m_nCountSpinStep = 3;
    params.m_background.m_bSolid = 1;
    params.m_background.m_bVertical = 0;
    params.m_background.m_solidColor = 0x111111;
    params.m_background.m_startColor = 0x222222;
    params.m_background.m_endColor = 0x333333;
    params.m_background.m_highlightColor = 0x444444;

    RecordBytes expected =
        Golden().Byte(5).Byte(1).Float(0.5f).Float(2.5f).Float(45.0f).Byte(3).Bytes(BackgroundBytes());
    EXPECT_EQ(Store(params), expected);
    EXPECT_EQ(expected.size(), 1 + 1 + 4 + 4 + 4 + 1 + 25u);

    UserDefaultParameters read;
    Load(expected, read);
    EXPECT_EQ(read.m_bAutoscaleWhenRotating, 1);
    EXPECT_EQ(read.m_fWindowUsageFactor, 0.5f);
    EXPECT_EQ(read.m_fLinearSpinStep, 2.5f);
    EXPECT_EQ(read.m_fAngularSpinStep, 45.0f);
    EXPECT_EQ(read.m_nCountSpinStep, 3);
    ExpectBackgroundFromBytes(read.m_background);
    EXPECT_TRUE(EveryPrefixThrows<UserDefaultParameters>(expected));
}

TEST(UserDefaultParametersRecord, OlderVersionsSkipTheirRetiredFields)
{
    auto head = [](BYTE version, bool retiredByte) {
        Golden g;
        g.Byte(version).Byte(1).Float(0.75f);
        if (retiredByte)
            g.Byte(99);
        g.Float(4.0f).Float(15.0f).Byte(5);
        return g;
    };
    Golden fourVectors;
    for (int i = 0; i < 12; ++i)
        fourVectors.Double(i);

    struct Case {
        const char* name;
        RecordBytes bytes;
        bool hasBackground;
    };
    const Case cases[] = {
        {"version 1: retired byte and four vectors", Golden().Bytes(head(1, true)).Bytes(fourVectors), false},
        {"version 3: retired byte and integer", Golden().Bytes(head(3, true)).Int(42), false},
        {"version 4: integer and background", Golden().Bytes(head(4, false)).Int(42).Bytes(BackgroundBytes()), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UserDefaultParameters read;
        Load(c.bytes, read);
        EXPECT_EQ(read.m_fWindowUsageFactor, 0.75f);
        EXPECT_EQ(read.m_fLinearSpinStep, 4.0f);
        EXPECT_EQ(read.m_fAngularSpinStep, 15.0f);
        EXPECT_EQ(read.m_nCountSpinStep, 5);
        if (c.hasBackground)
            ExpectBackgroundFromBytes(read.m_background);
        else
            EXPECT_TRUE(read.m_background == GLBackground());
    }
}

// ---- Layers ----

TEST(LayerManagerRecord, NewManagerHoldsTheDefaultLayer)
{
    VXLayerManager layers;
    ASSERT_EQ(layers.m_layers.GetSize(), 1u);
    EXPECT_EQ(layers.m_layers[0].m_strName, CString("Default"));
    EXPECT_EQ(layers.m_layers[0].m_nId, 0);
    EXPECT_EQ(layers.m_nNextId, 1);
}

TEST(LayerManagerRecord, GoldenBytesAndRoundTrip)
{
    VXLayerManager layers;
    layers.m_layers.Add(new LayerItem("Top", 4));
    layers.m_nNextId = 5;
    RecordBytes expected = Golden()
                               .Byte(1)
                               .Int(5)
                               .Word(2)
                               .Word(0xFFFF)
                               .Word(0)
                               .Word(9)
                               .Bytes(RecordBytes{'L', 'a', 'y', 'e', 'r', 'I', 't', 'e', 'm'})
                               .Byte(0)
                               .String("Default")
                               .Int(1)
                               .Int(0)
                               .Word(0x8001) // the class again, by its index
                               .Byte(0)
                               .String("Top")
                               .Int(1)
                               .Int(4);
    EXPECT_EQ(Store(layers), expected);

    VXLayerManager read;
    Load(expected, read);
    ASSERT_EQ(read.m_layers.GetSize(), 2u);
    EXPECT_EQ(read.m_layers[1].m_strName, CString("Top"));
    EXPECT_EQ(read.m_layers[1].m_nId, 4);
    EXPECT_EQ(read.m_nNextId, 5);
    EXPECT_TRUE(EveryPrefixThrows<VXLayerManager>(expected));
}

TEST(LayerManagerRecord, VersionZeroGetsTheDefaultLayerName)
{
    VXLayerManager first;
    first.m_layers[0].m_strName = "Zero";
    RecordBytes renamed = Store(first);
    renamed[0] = 0;
    VXLayerManager read;
    Load(renamed, read);
    EXPECT_EQ(read.m_layers[0].m_strName, CString("Default"));

    VXLayerManager empty;
    empty.m_layers.DeleteAll();
    empty.m_nNextId = 3;
    RecordBytes none = Store(empty);
    none[0] = 0;
    VXLayerManager fromEmpty;
    Load(none, fromEmpty);
    ASSERT_EQ(fromEmpty.m_layers.GetSize(), 1u);
    EXPECT_EQ(fromEmpty.m_layers[0].m_nId, 0);
    EXPECT_EQ(fromEmpty.m_nNextId, 4);

    // Version 1 is taken as stored.
    RecordBytes asStored = Store(first);
    VXLayerManager kept;
    Load(asStored, kept);
    EXPECT_EQ(kept.m_layers[0].m_strName, CString("Zero"));
}

TEST(LayerManagerRecord, ResetLeavesTheDefaultLayerAlone)
{
    VXLayerManager layers;
    layers.m_layers.Add(new LayerItem("Top", 1));
    layers.m_nNextId = 9;
    layers.Reset();
    ASSERT_EQ(layers.m_layers.GetSize(), 1u);
    EXPECT_EQ(layers.m_nNextId, 1);
}

// ---- Records of old job files ----

TEST(LegacyRecords, GoldenBytesOfTheOldListElements)
{
    Layer layer;
    EXPECT_EQ(layer.m_strName, CString("All"));
    layer.m_wValue = 3;
    layer.m_strName = "L";
    layer.m_nValue = -2;
    RecordBytes layerBytes = Golden().Byte(0).Word(3).String("L").Int(-2);
    EXPECT_EQ(Store(layer), layerBytes);
    EXPECT_TRUE(EveryPrefixThrows<Layer>(layerBytes));

    NamedDouble value;
    value.m_strName = "d";
    value.m_dValue = 2.5;
    RecordBytes valueBytes = Golden().Byte(0).String("d").Double(2.5);
    EXPECT_EQ(Store(value), valueBytes);
    EXPECT_TRUE(EveryPrefixThrows<NamedDouble>(valueBytes));

    NamedVector vector;
    vector.m_strName = "v";
    vector.m_vector = Vector(1, 2, 3);
    RecordBytes vectorBytes = Golden().Byte(0).String("v").Double(1).Double(2).Double(3);
    EXPECT_EQ(Store(vector), vectorBytes);
    EXPECT_TRUE(EveryPrefixThrows<NamedVector>(vectorBytes));

    PLElement element;
    element.m_strFirst = "a";
    element.m_strSecond = "b";
    element.m_flag = 1;
    RecordBytes elementBytes = Golden().Byte(0).String("a").String("b").Byte(1);
    EXPECT_EQ(Store(element), elementBytes);
    EXPECT_TRUE(EveryPrefixThrows<PLElement>(elementBytes));
}

TEST(LegacyRecords, PointListReadsItsElementsByClassName)
{
    PointList list;
    list.m_strName = "P";
    auto* element = new PLElement;
    element->m_strFirst = "x";
    list.m_elements.Add(element);
    list.m_elements.Add(new PLElement);
    RecordBytes bytes = Store(list);

    PointList read;
    Load(bytes, read);
    EXPECT_EQ(read.m_strName, CString("P"));
    ASSERT_EQ(read.m_elements.GetSize(), 2);
    auto* first = DYNAMIC_DOWNCAST(PLElement, read.m_elements[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_strFirst, CString("x"));
    EXPECT_TRUE(EveryPrefixThrows<PointList>(bytes));
}

} // namespace
